/*
 * Runs a boss that fights through its summons. AttackCoroutine is the hub: it counts the living
 * summons, chooses an action, starts a clip and then sleeps until an animation event sets
 * endAttackAni. Buffs take effect inside the coroutine, while summons and bombs are made by the
 * event handlers SummonEnemy and Attack. The parts share summondEnemyList, which SummonOne fills,
 * LivingSummons counts and BuffSummons walks.
 */
#include "game/enemies/chapters_1_2/summoner_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/rendering/particle_system.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hp_bar.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/bomb.h"

// With a previous action, u is spread over nine slots and slots at or above the excluded number
// shift up by one. For preRanNum 3, u = 0.3 gives slot 2 and stays 2, while u = 0.5 gives slot 4
// and becomes 5. A preRanNum outside 0 to 9, such as the initial -1, leaves all ten actions open.
int32_t SummonerBossController::DrawAction(int32_t preRanNum, float u) {
    const bool excluded = preRanNum >= 0 && preRanNum <= 9;
    const int32_t candidates = excluded ? 9 : 10;
    // The clamp keeps u = 1.0 in range: with nine candidates it would give 9, and the shift below
    // would make that 10.
    int32_t pick = std::clamp(static_cast<int32_t>(u * static_cast<float>(candidates)), 0, candidates - 1);
    if (excluded && pick >= preRanNum) ++pick;
    return pick;
}

engine::Vector3 SummonerBossController::NearSpot(const engine::Vector3& boss, const engine::Vector3& hero) {
    return boss + roster::DirTo(roster::Flat(boss), roster::Flat(hero)) * 3.0f;
}

// The distance is measured with height, the direction without it. On level ground with the hero 10
// units away this is 7 units out; under about 4.3 units it falls closer to the boss than
// NearSpot's fixed 3.
engine::Vector3 SummonerBossController::FarSpot(const engine::Vector3& boss, const engine::Vector3& hero) {
    const float d = engine::Vector3::Distance(boss, hero);
    return boss + roster::DirTo(roster::Flat(boss), roster::Flat(hero)) * (0.7f * d);
}

void SummonerBossController::Start() {
    summondEnemyList.clear();
    summonedEnemys = {};
    targetLayer = roster::kPlayerMask;
    waitTime = 1.5f;
    BossStartDelay();
}

void SummonerBossController::BuffSummons(int32_t action) {
    for (const auto& e : summondEnemyList) {
        if (!e || !e->living) continue;
        if (action == 0) {
            // The sum is made in 64 bits and capped, so repeated buffs saturate at INT32_MAX
            // instead of overflowing.
            e->damage =
                static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(e->damage) + 100, INT32_MAX));
            e->PlayBuffEffect(0);
        } else {
            // Healing may raise a summon above its maximum.
            e->currentHp =
                static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(e->currentHp) + 800, INT32_MAX));
            // A zero maxHp would divide by zero. The ratio passed can exceed 1, since healing is
            // not capped at maxHp.
            if (e->myHpBar && e->maxHp > 0)
                e->myHpBar->UpdateHpBar(static_cast<float>(e->currentHp) / static_cast<float>(e->maxHp),
                                        false);
            e->PlayBuffEffect(1);
        }
    }
}

// Dead or destroyed summons stay in the list, so both tests are needed to count only the living.
int32_t SummonerBossController::LivingSummons() const {
    int32_t n = 0;
    for (const auto& e : summondEnemyList) n += e && e->living ? 1 : 0;
    return n;
}

engine::Routine SummonerBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    summonEnemyCount = LivingSummons();
    engine::Vector3 hero;
    const bool seen = roster::HeroPosition(hero);
    if (summonEnemyCount <= 4 && canSummon) {
        if (seen) SetRotation(hero - Root()->position());
        // -1 stands for both clip-driven actions, summon and bomb. preRanNum is left alone here,
        // so the next draw still avoids the last drawn action, even across a summon.
        randomNum = -1;
    } else {
        randomNum = DrawAction(preRanNum, engine::Random::value());
        // Stored before a bomb draw is folded into -1. After a drawn 7, only 7 is barred next
        // time, and another bomb number may follow.
        preRanNum = randomNum;
        if (randomNum == 0 || randomNum == 1) {
            BuffSummons(randomNum);
        } else {
            if (seen) SetRotation(hero - Root()->position());
            randomNum = -1;
        }
    }
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    endAttackAni = false;
    // SummonEnemy, Attack and EndAni each end this wait. The limit keeps the boss from hanging if
    // the clip is cut short and no event arrives.
    co_await engine::WaitUntil([this] { return endAttackAni; }, roster::kEventLimit);
    if (enemyStatus) {
        // The wait may outlast the boss's life, so Idle must not overwrite the state of a dead
        // one.
        if (enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        enemyStatus->isWait = true;
    }
    co_await engine::WaitForSeconds{attackDelay};
    // Buffs rest for waitTime on top of attackDelay, 1.5 s more as Start sets it; a summon or bomb
    // adds just one frame.
    if (randomNum == -1) {
        co_await engine::NextFrame{};
    } else {
        if (enemyStatus && enemyStatus->living) enemyStatus->state = CharacterState::Idle;
        EnemyAnimatorControl();
        co_await engine::WaitForSeconds{waitTime};
    }
    isAttackCoroutine = false;
    if (enemyStatus) enemyStatus->isWait = false;
}

// The framework's walker, with the walk's bools switched off after the attack's clip.
constexpr roster::StateClip kSummonerBossClips[] = {
    {CharacterStatus::CharacterState::Attack, {}, {{{"Move", false}, {"Idle", false}}}},
    roster::kWalkerClips[0],
    roster::kWalkerClips[2],
    roster::kWalkerClips[3],
};

void SummonerBossController::EnemyAnimatorControl() {
    roster::AnimateByState(*this, kSummonerBossClips, [this](CharacterState state) {
        if (state != CharacterState::Attack) return;
        if (canSummon && summonEnemyCount <= 5) {
            animator->SetTrigger("Summon");
        } else if (randomNum != 0 && randomNum != 1) {
            animator->SetBool("Attack", true);
        } else {
            roster::PlayMoveSound(*enemyStatus);
            animator->SetTrigger("Buff");
            if (randomNum == 1 && healEffectParticleSystem) healEffectParticleSystem->Play();
            if (randomNum == 0 && rageEffectParticleSystem) rageEffectParticleSystem->Play();
        }
    });
}

void SummonerBossController::MoveState() {
    roster::Wander(*this);
}

// Started by the summon event and not by the choice to summon, so a clip interrupted before its
// event does not use up the cooldown.
engine::Routine SummonerBossController::SummonCooldown() {
    canSummon = false;
    co_await engine::WaitForSeconds{summonDelay};
    canSummon = true;
}

EnemyStatus* SummonerBossController::SummonOne(const engine::Prefab* prefab, const engine::Vector3& at) {
    EnemyStatus* status = roster::Summon(prefab, at, roster::SummonStats::FromStage());
    if (!status) return nullptr;
    // Listing the summon here is what lets LivingSummons count it and BuffSummons reach it.
    summondEnemyList.push_back(status);
    // Whatever the chapter or difficulty, a summon of this boss has 3000 HP.
    status->maxHp = kSummonHp;
    status->currentHp = kSummonHp;
    return status;
}

void SummonerBossController::SummonEnemy() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    ++summonEnemyCount;
    StartCoroutine(SummonCooldown());
    const engine::Vector3 at = Root()->position();
    // A point one unit ahead serves as the target unless HeroPosition writes a real one. Without a
    // hero the pair then stands 3 and 0.7 units in front of the boss.
    engine::Vector3 hero = at + Root()->forward();
    roster::HeroPosition(hero);
    const engine::Vector3 spots[] = {NearSpot(at, hero), FarSpot(at, hero)};
    for (size_t i = 0; i < 2; ++i) {
        summonedEnemys[i] = SummonOne(i < monsters.size() ? monsters[i] : nullptr, spots[i]);
        if (summonedEnemys[i] && summonEffects[i])
            summonEffects[i]->transform()->SetPosition(summonedEnemys[i]->transform()->position());
        // The slot is only a scratch reference for placing the effect; lasting ownership of the
        // record lies with summondEnemyList.
        summonedEnemys[i] = nullptr;
        if (summonEffectParticleSystems[i]) summonEffectParticleSystems[i]->Play();
    }
    endAttackAni = true;
}

// Fixes the bomb's target at this moment of the clip, so the hero can step away before Attack
// throws. Without a hero, desPos keeps its earlier value.
void SummonerBossController::SetAttackPos() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    SetRotation(hero - Root()->position());
    desPos = hero;
}

void SummonerBossController::Attack() {
    if (!enemyStatus) return;
    roster::PlayAttackNumber(4);
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    engine::GameObject* made = roster::Spawn(bullet, from);
    if (Bomb* bomb = made ? made->GetComponentInChildren<Bomb>(true) : nullptr) {
        bomb->InitBomb(from, desPos, 0, 0.5f, 1.5f);
        bomb->damage = enemyStatus->damage;
        bomb->enemyType = enemyStatus->enemyType;
    }
    // Set even when no bomb was made, so a missing prefab or component does not leave
    // AttackCoroutine waiting for its limit.
    endAttackAni = true;
}

void SummonerBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = SummonerBossController;
    // The strings must match the event names in the clips. SetAttackPos is the one handler here
    // that does not release AttackCoroutine.
    AnimationEvents::Register<Self>("SummonEnemy", &Self::SummonEnemy);
    AnimationEvents::Register<Self>("SetAttackPos", &Self::SetAttackPos);
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAni", &Self::EndAni);
}
