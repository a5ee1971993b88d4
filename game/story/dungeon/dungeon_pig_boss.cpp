/*
 * Runs the pig boss's fight, from the choice of an attack to the landing of its bouncing bomb.
 * AttackCoroutine draws a pattern and triggers its animation; the animation's events call the
 * attack methods and then EndAttackAni, which frees the boss after a pause. The status class takes
 * the hits and asks for the middle story once the boss's health is low enough. The bouncing bomb
 * flies by itself after its first Shoot, each landing starting the next hop until the third ends
 * it.
 */
#include "game/story/dungeon/dungeon_pig_boss.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_1_2/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_game_manager.h"
#include "game/story/dungeon/sub_story_manager.h"

namespace {

void AttackSound(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayEnemyAttack(n);
}

}  // namespace

// ---- controller ----

int32_t DungeonPigBossController::DrawPattern(int32_t previous, bool summonAllowed) {
    // Without the summon, the draw is cut off at kSummonPattern. That drops every number from
    // there up, so a pattern meant to stay available has to be numbered below it.
    const int32_t top = summonAllowed ? kPatternCount : kSummonPattern;
    std::vector<int32_t> candidates;
    for (int32_t p = 0; p < top; ++p) {
        // No pattern comes twice running. At least one other pattern must remain below `top`,
        // since the draw indexes into this list.
        if (p != previous) candidates.push_back(p);
    }
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

void DungeonPigBossController::Start() {
    BossStartDelay();
}

engine::Routine DungeonPigBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    engine::Vector3 hero;
    // Without a hero position the boss attacks in the direction it already faces.
    if (roster::HeroPosition(hero)) SetRotation(roster::Flat(hero - Root()->position()));
    randomNum = DrawPattern(preNum, canSummon);
    preNum = randomNum;
    ++attackCount;
    // Cleared before the animation is triggered: a value left over from the last attack would end
    // the wait below at once and make EndAttackAni ignore this attack's event.
    endEventCame_ = false;
    // EnemyAnimatorControl chooses by this state, so it has to be set before the call.
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    EnemyAnimatorControl();
    // Stays set, together with isAttackCoroutine, until EndAttackSequence releases both.
    if (enemyStatus) enemyStatus->isWait = true;
    co_await engine::NextFrame{};
    // The animation plays the action and ends the attack; an animation without its end event ends
    // after the limit, so the boss never stays frozen in its attack.
    const bool came = co_await engine::WaitUntil([this] { return endEventCame_; }, roster::kEventLimit);
    // The time limit takes the same way out as the event, so the boss is released in either case.
    if (!came) EndAttackAni();
}

// Idle and Attack are the only states that touch the animator here. The clamp keeps the pattern
// number inside the trigger list.
void DungeonPigBossController::EnemyAnimatorControl() {
    if (!animator || !enemyStatus) return;
    if (enemyStatus->state == CharacterState::Idle) {
        animator->SetBool("Idle", true);
    } else if (enemyStatus->state == CharacterState::Attack) {
        animator->SetBool("Idle", false);
        animator->SetTrigger(kTriggers[std::clamp(randomNum, 0, kPatternCount - 1)]);
    }
}

void DungeonPigBossController::EndAttackAni() {
    // Lets only the first call per attack through. An end event arriving after the time limit
    // would otherwise start a second pause, whose end could release the boss in the middle of its
    // next attack.
    if (endEventCame_) return;
    endEventCame_ = true;
    if (enemyStatus) enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    StartCoroutine(EndAttackSequence());
}

// The two waits add up, so the pause is twice attackDelay: a value of 1 gives 2 seconds. Only then
// are both flags released.
engine::Routine DungeonPigBossController::EndAttackSequence() {
    co_await engine::WaitForSeconds{attackDelay};
    co_await engine::WaitForSeconds{attackDelay};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// Fires one bullet from each spawn point that is set, along that point's own forward axis, so the
// spread of the slash comes from how the points are turned. The sound plays once per slash, not
// per bullet.
void DungeonPigBossController::Slash(const engine::Transform* const* points, size_t count) {
    AttackSound(55);
    if (!enemyStatus) return;
    for (size_t i = 0; i < count; ++i) {
        const engine::Transform* point = points[i];
        if (!point) continue;
        engine::GameObject* made = roster::Spawn(slashBulletPrefab, point->position(), point->rotation());
        TempBullet* bullet = made ? made->GetComponent<TempBullet>() : nullptr;
        if (!bullet) continue;
        bullet->UpdateDir(point->forward());
        bullet->SetSpeed(1.3f);
        bullet->damage = enemyStatus->damage;
        bullet->enemyType = enemyStatus->enemyType;
    }
}

void DungeonPigBossController::SlashAttack() {
    // Slash takes plain pointers and a count so that three and five points can share it. The array
    // lives only for the duration of the call.
    std::array<const engine::Transform*, 3> points{};
    for (size_t i = 0; i < points.size(); ++i) points[i] = slashSpawnPos[i].get();
    Slash(points.data(), points.size());
}

void DungeonPigBossController::SlashAttack2() {
    std::array<const engine::Transform*, 5> points{};
    for (size_t i = 0; i < points.size(); ++i) points[i] = slash2SpawnPos[i].get();
    Slash(points.data(), points.size());
}

void DungeonPigBossController::PoisonBulletAttack() {
    AttackSound(55);
    if (!enemyStatus) return;
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    engine::Vector3 to;
    // The hero's position is read once, at the throw. Without a hero the bomb is aimed at its own
    // starting point.
    if (!roster::HeroPosition(to)) to = from;
    engine::GameObject* made = roster::Spawn(poisonBulletPrefab, from);
    Bomb* bomb = made ? made->GetComponent<Bomb>() : nullptr;
    if (!bomb) return;
    bomb->damage = enemyStatus->damage;
    bomb->enemyType = enemyStatus->enemyType;
    bomb->InitBomb(from, to, 1, 1.0f, 1.5f);
}

// Spawns one pig at the ground position of each summon effect that is set, then bars the pattern
// for a while.
void DungeonPigBossController::SummonEnemy() {
    AttackSound(9);
    BattleStage* stage = roster::Stage();
    for (const auto& effect : summonEffects) {
        if (!effect) continue;
        // Switched off here and on again after the spawn, so an effect still active from an
        // earlier summon is activated anew.
        effect->SetActive(false);
        const engine::Vector3 at = effect->transform()->position();
        engine::GameObject* made = roster::SpawnInRoom(summonPrefab, engine::Vector3(at.x, 0.0f, at.z));
        EnemyStatus* pig = made ? made->GetComponent<EnemyStatus>() : nullptr;
        if (pig) {
            pig->isSummoned = true;
            // Fixed values replace those of the prefab; both health fields are set so that the pig
            // starts at full health.
            pig->damage = 500;
            pig->maxHp = 3000;
            pig->currentHp = 3000;
            if (stage) stage->AddMonster(pig);
        }
        effect->SetActive(true);
    }
    // DrawPattern leaves the summon out while this is false; SummonBarSequence lifts the bar after
    // summonDelay seconds.
    canSummon = false;
    StartCoroutine(SummonBarSequence());
}

engine::Routine DungeonPigBossController::SummonBarSequence() {
    co_await engine::WaitForSeconds{summonDelay};
    canSummon = true;
}

void DungeonPigBossController::BounceAttack() {
    AttackSound(55);
    if (!enemyStatus) return;
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    engine::GameObject* made = roster::Spawn(bounceBulletPrefab, from);
    PigBossBounceBullet* bomb = made ? made->GetComponent<PigBossBounceBullet>() : nullptr;
    if (!bomb) return;
    bomb->damage = enemyStatus->damage;
    bomb->enemyType = 1;
    engine::Vector3 hero;
    // The hero sets only the length of the first hop, not its direction, which is the boss's
    // forward. Without a hero the length is 0.
    const float distance = roster::HeroPosition(hero) ? (hero - from).magnitude() : 0.0f;
    const engine::Vector3 forward = Root()->forward();
    // Stores the direction that Bounce follows for the later hops, so it must be set before the
    // first landing.
    bomb->UpdateDir(forward.x, forward.y, forward.z);
    // A hero 9 away gives a first hop of 6. The next two are 5 and 4, as long as kMinHop is no
    // larger than that.
    const float d = std::min(distance, 6.0f);
    bomb->Shoot(from + roster::Flat(forward).normalized() * d, d);
}

// ---- status ----

void DungeonPigBossStatus::Damaged(const engine::Vector3& _dir, float _a, int32_t _dmg,
                                   int32_t _playerAttackType, int32_t _elemental, bool _isCri,
                                   float _criFactor) {
    const UIManager* ui = UIManager::instance;
    const PlayerStatus* hero = PlayerStatus::instance;
    // Taken before the hit is computed, so that it judges the state the hit met and not the one it
    // left behind.
    const bool refused = state == CharacterState::Jump || !living ||
                         (ui && (ui->OnUIPanel || ui->isOnPausePanel)) || (hero && !hero->living);
    // The combo counter does not count the boss's hits: it is out of reach while the hit is computed.
    ComboManager* combo = ComboManager::instance;
    // The pointer is shared by the whole game. Nothing may return between here and the line that
    // restores it, or combo counting would stay off.
    ComboManager::instance = nullptr;
    EnemyStatus::Damaged(_dir, _a, _dmg, _playerAttackType, _elemental, _isCri, _criFactor);
    ComboManager::instance = combo;
    // Every accepted hit that leaves the health at or below kMiddleHp gets past this line, not
    // just the first.
    if (refused || currentHp > kMiddleHp) return;
    ++middleStoryRequests;
    DungeonGameManager* dungeon = DungeonGameManager::Current();
    if (dungeon && dungeon->subStoryManager) {
        // The panel flag set in this branch is one that `refused` tests, so while it stays on,
        // further hits do not come back here.
        dungeon->subStoryManager->StartMiddleStory();
    } else if (UIManager* stageUi = UIManager::instance) {
        // No story panel to tell the middle: the boss at least stops taking hits.
        stageUi->OnUIPanel = true;
    }
}

// ---- bouncing bomb ----

PigBossBounceBullet::Flight PigBossBounceBullet::FlightOf(int32_t hop) {
    // Angle in degrees, gravity and landing height for each hop. The clamp gives hops past the
    // last one the last row.
    static constexpr Flight kFlights[3] = {
        {85.0f, 200.0f, 1.0f}, {83.0f, 250.0f, 1.0f}, {80.0f, 300.0f, 1.5f}};
    return kFlights[std::clamp(hop, 0, 2)];
}

void PigBossBounceBullet::UpdateDir(float x, float, float z) {
    dir = engine::Vector3(x, 0.0f, z);
    // A zero vector is left as it is, since it has no length to divide by.
    if (dir.sqrMagnitude() > 0.0f) dir = dir.normalized();
    transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

// Works out one hop from the bomb's present position to `target`. It is called for the first throw
// and again by Bounce, which has already raised bounceCnt to pick the next row of flight values.
void PigBossBounceBullet::Shoot(const engine::Vector3& target, float distance) {
    desPos = target;
    tempDis = std::max(distance, kMinHop);
    if (bounceCnt >= 0 && bounceCnt <= 2) {
        const Flight flight = FlightOf(bounceCnt);
        firingAngle = flight.angle;
        gravity = flight.gravity;
        // The height comes from the flight row and replaces the target's own y.
        desPos.y = flight.height;
    }
    // The flight: look and ground mark shown for the hop.
    if (eff_bullet) eff_bullet->SetActive(true);
    if (warningMark) {
        warningMark->SetActive(true);
        // The mark lies just above the floor at the landing point; the turn of 90 degrees about x
        // lays it flat.
        warningMark->transform()->SetPosition(engine::Vector3(desPos.x, 0.03f, desPos.z));
        warningMark->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    launchPos = transform()->position();
    target_Distance = (desPos - launchPos).magnitude();
    const float angle = firingAngle * engine::Mathf::Deg2Rad;
    // Holds the square of the launch speed, from range = v² · sin(2 · angle) / gravity. With
    // distance 6, angle 85 and gravity 200 it is about 6910, so v is about 83.1, Vx 7.2, Vy 82.8
    // and the flight 0.83 seconds.
    projectile_Velocity = target_Distance / (std::sin(2.0f * angle) / gravity);
    Vx = std::sqrt(projectile_Velocity) * std::cos(angle);
    Vy = std::sqrt(projectile_Velocity) * std::sin(angle);
    // At distance 0 both speeds are 0, so the duration is 0 and the next Update lands the bomb
    // instead of dividing by zero.
    flightDuration = Vx > 0.0f ? target_Distance / Vx : 0.0f;
    // Update moves along the bomb's own axes, so it has to face the landing point first. At
    // distance 0 there is no direction to face.
    if (target_Distance > 0.0f) transform()->LookAt(desPos);
    elapsed_ = 0.0f;
    isFlying = true;
}

void PigBossBounceBullet::Update() {
    if (!isFlying) return;
    const float dt = engine::Time::deltaTime();
    if (elapsed_ >= flightDuration) {
        // Has to come before Bounce, whose call to Shoot sets the flag again for the next hop; in
        // the other order the bomb would stop after one.
        isFlying = false;
        Bounce();
        return;
    }
    // Steps along the local axes: Vx forward, and Vy upward less what gravity has taken so far.
    transform()->Translate(engine::Vector3(0.0f, (Vy - gravity * elapsed_) * dt, Vx * dt));
    // Keeps physics from adding a movement of its own to the computed path.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    elapsed_ += dt;
}

void PigBossBounceBullet::Bounce() {
    ++bounceCnt;
    const engine::Vector3 at = transform()->position();
    if (eff_hit) roster::Spawn(eff_hit, at + engine::Vector3::up);
    // The third landing shows its hit effect but skips the blast below. The object stays one more
    // second before it is destroyed.
    if (bounceCnt >= 3) {
        if (eff_bullet) eff_bullet->SetActive(false);
        if (warningMark) warningMark->SetActive(false);
        engine::Destroy(gameObject(), 1.0f);
        return;
    }
    // Each hop is 1 shorter than the last, though never under kMinHop.
    tempDis = std::max(tempDis - 1.0f, kMinHop);
    engine::Vector3 hero;
    if (roster::HeroPosition(hero) && roster::Flat(hero - at).magnitude() < kExplosionRange) {
        ++explosionHits;
        enemy_projectile::HurtHero(enemyType, damage, 1);
    }
    if (warningMark) warningMark->SetActive(false);
    Shoot(at + dir * tempDis, tempDis);
    if (SoundManager::instance) SoundManager::instance->PlayEnemyBulletDestroy(11);
}

void PigBossBounceBullet::OnTriggerEnter(engine::Collider& other) {
    // Touching the bomb hurts apart from the landing blast, so one hop can do both. After the last
    // landing isFlying is off, and the bomb no longer hurts while it waits to be destroyed.
    if (!isFlying || !other.CompareTag("Player")) return;
    enemy_projectile::HurtHero(enemyType, damage, 1);
}

// Ties event names to the controller's methods. The strings have to match the names in the
// animations exactly; if the end event does not arrive, the attack ends only through the time
// limit in AttackCoroutine.
void RegisterDungeonAnimationEvents() {
    using engine::AnimationEvents;
    AnimationEvents::Register<DungeonPigBossController>("BounceAttack",
                                                        &DungeonPigBossController::BounceAttack);
    AnimationEvents::Register<DungeonPigBossController>("SlashAttack",
                                                        &DungeonPigBossController::SlashAttack);
    AnimationEvents::Register<DungeonPigBossController>("SlashAttack2",
                                                        &DungeonPigBossController::SlashAttack2);
    AnimationEvents::Register<DungeonPigBossController>("PoisonBulletAttack",
                                                        &DungeonPigBossController::PoisonBulletAttack);
    AnimationEvents::Register<DungeonPigBossController>("SummonEnemy",
                                                        &DungeonPigBossController::SummonEnemy);
    AnimationEvents::Register<DungeonPigBossController>("EndAttackAni",
                                                        &DungeonPigBossController::EndAttackAni);
}
