/*
 * Runs the boss as a loop of attack and rest. Update starts AttackCoroutine when the boss is free,
 * the coroutine picks a pattern and sets its animator trigger, and animation events then call the
 * pattern's steps. The closing event leads to StartRest, whose coroutine frees the boss for the
 * next attack. randomNum holds the pattern for the whole cycle, and the ending and resting code
 * reads it. Dash and breath run as coroutines beside the clip and end through their isEnd flags. A
 * stun stops the stored routines and rejoins the loop at EndAttackAni.
 */
#include "game/enemies/raid/tiger_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/raid/tiger_boss_afterimage_ultimate.h"
#include "game/enemies/raid/tiger_boss_reflect_bullet.h"
#include "game/enemies/raid/tiger_boss_rules.h"
#include "game/enemies/raid/tiger_boss_trace_bullet.h"
#include "game/enemies/raid/tiger_boss_ultimate.h"
#include "game/foundation/scenes/game_mode.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {

void PlayTiger(int32_t n) {
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossAttack2(n);
}

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
    enemy_projectile::SetShown(part, on);
}

// The longest a jump's, a dash's or a breath's movement runs without its clip's end.
constexpr float kMoveLimit = 3.0f;
constexpr float kBreathLimit = 10.0f;

}  // namespace

// Reads the boss's damage and the hero's maximum at the moment of the call, so the growth made in
// AttackCoroutine reaches later hits without being passed along.
int32_t TigerBossController::HitDamage(int32_t percent) const {
    const int32_t maxHp = PlayerStatus::instance ? PlayerStatus::instance->MaxHp() : 0;
    return tiger_rules::HitDamage(enemyStatus ? enemyStatus->damage : 0, maxHp, percent);
}

void TigerBossController::HurtHero(int32_t dmg, int32_t attackType) {
    if (PlayerStatus* hero = PlayerStatus::instance)
        hero->Damaged(enemyStatus ? enemyStatus->enemyType : 1, dmg, attackType, true, false, false);
}

void TigerBossController::Start() {
    useUltimateCnt = 0;
    totalAttackCnt = 0;
    if (enemyStatus) enemyStatus->damage = tiger_rules::kBaseDamage;
}

void TigerBossController::Update() {
    // This comes before every return, so a push cannot leave the boss sliding while it is stunned
    // or the battle is paused. Jumps and dashes are not affected, as they move it with
    // SetPosition.
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
    if (!enemyStatus || isStun || enemyStatus->stunned) return;
    if (BattleStage::Mode() == GameMode::Raid) {
        engine::Transform* root = Root();
        const engine::Vector3 at = root->position();
        // The limits are tested in world space but the reset is local and keeps the height: at x =
        // 6.5 the boss goes back to its parent's x and z origin. That origin must lie inside the
        // limits, or the reset would repeat in every frame.
        if (at.x < -6.3f || at.x > 6.3f || at.z < -4.2f || at.z > 20.0f)
            root->SetLocalPosition(engine::Vector3(0.0f, root->localPosition().y, 0.0f));
    }
    if (BattleEvents::Paused()) return;
    if (const BattleStage* stage = BattleStage::Current();
        stage && (stage->gameState == GameState::MoveNextStage || stage->gameState == GameState::End))
        return;
    // The Idle state alone does not mean free: StartRest sets it at the beginning of the rest.
    // isWait and isAttackCoroutine hold the next attack back until RestCoroutine has finished.
    if (enemyStatus->living && !enemyStatus->isWait && !enemyStatus->iced &&
        enemyStatus->state == CharacterState::Idle && !isAttackCoroutine && !finalAttackRunning())
        attackRoutine_ = StartCoroutine(AttackCoroutine());
}

engine::Routine TigerBossController::AttackCoroutine() {
    // 1. An attack runs.
    isAttackCoroutine = true;
    ++attackCount;
    ++totalAttackCnt;
    // 2. Damage growth.
    enemyStatus->damage = tiger_rules::GrownDamage(enemyStatus->damage, totalAttackCnt, isRange,
                                                   enemyStatus->orignDamage != -1);
    // 3. Pattern choice.
    tiger_rules::PatternInput in;
    in.attackCount = attackCount;
    in.rageCnt = rageCnt;
    in.raging = isRange;
    engine::Vector3 hero;
    const bool seen = roster::HeroPosition(hero);
    // With no hero found the rules get 100, more than any distance possible inside the raid
    // limits, so the hero counts as far away.
    tempDis = seen ? engine::Vector3::Distance(Root()->position(), hero) : 100.0f;
    in.distance = tempDis;
    in.useUltimateCnt = useUltimateCnt;
    in.preRandomNum = preRandomNum;
    const tiger_rules::PatternChoice choice =
        tiger_rules::ChoosePattern(in, [](int32_t lo, int32_t hi) { return engine::Random::Range(lo, hi); });
    // The rage and ultimate counts returned by the rules replace the controller's own. The pattern
    // is also kept in preRandomNum, which the next choice receives as its previous pattern.
    randomNum = choice.pattern;
    rageCnt = choice.rageCnt;
    useUltimateCnt = choice.useUltimateCnt;
    preRandomNum = randomNum;
    // 4. Face the hero and attack.
    FaceHero();
    enemyStatus->state = CharacterState::Attack;
    // The watch starts before the wind-ups, so their waits count against kEventLimit too.
    watchRoutine_ = StartCoroutine(AttackWatchCoroutine());
    // 5. The wind-ups.
    if (randomNum == 5) {
        roster::PlayWarningCircle();
        Show(breatheWarning, true);
    } else if (randomNum == 4) {
        // The ultimate is switched on and given its damage and place before the wait; its
        // StartAttack comes later, from the clip through UltimateAttack.
        if (bossUltimate) {
            bossUltimate->gameObject()->SetActive(true);
            bossUltimate->StartUltimate(HitDamage(5), Root()->position());
        }
        co_await engine::WaitForSeconds{1.75f};
    } else if (randomNum == 0) {
        co_await engine::WaitForSeconds{warningDelay};
    }
    // 6. The clip.
    EnemyAnimatorControl();
    attackRoutine_.reset();
    co_await engine::NextFrame{};
}

engine::Routine TigerBossController::AttackWatchCoroutine() {
    // Done once the rest has begun (or the attack is over); otherwise the clip's end never came.
    auto restBegun = [this] {
        // The state is tested as well because isAttackCoroutine stays true until the rest is over.
        // In pattern 6 the state is Jump, so the watch goes on until EndAfterimageUltimate starts
        // the rest.
        return !isAttackCoroutine || (enemyStatus && enemyStatus->state == CharacterState::Idle);
    };
    engine::WaitUntil<decltype(restBegun)> wait(restBegun, kEventLimit);
    const bool ended = co_await wait;
    // A stun and the final attack break the clip off on purpose, so a forced end here would cut
    // into them.
    if (ended || isStun || finalAttackRunning()) co_return;
    ++forcedEnds;
    // A forced end calls the same methods as the clip's events would, in the same order. For
    // pattern 6 the colliders come back before the rest starts and invincibility ends.
    if (randomNum == 6) {
        EndAfterimageUltimateEndAttack();
        EndAfterimageUltimate();
    } else if (randomNum == 4) {
        EndUltimate();
    } else {
        // Dash and breath loops watch these flags; left open, they would go on moving the boss or
        // hurting the hero during the rest.
        if (!isEndDash) EndDash();
        isEndBreathe = true;
        EndAttackAni();
    }
}

void TigerBossController::EnemyAnimatorControl() {
    // The stun has its own triggers, and an attack or idle change sent now would compete with
    // them.
    if (!enemyStatus || isStun) return;
    if (enemyStatus->state == CharacterState::Attack) {
        switch (randomNum) {
            case 0:
                roster::PlayWarningCircle();
                Show(normalAttackWarning, true);
                if (animator) animator->SetTrigger("NormalAttack");
                break;
            case 1:
                PlayTiger(1);
                if (animator) animator->SetTrigger("JumpAttack");
                break;
            case 2:
                if (animator) animator->SetTrigger("DashAttack");
                break;
            case 3:
                if (animator) animator->SetTrigger("TraceAttack");
                break;
            case 4:
                if (animator) animator->SetTrigger("Ultimate");
                break;
            case 5:
                if (animator) animator->SetTrigger("BreatheAttack");
                break;
            case 6:
                // What is switched off here comes back in two steps:
                // EndAfterimageUltimateEndAttack restores the colliders, and EndAfterimageUltimate
                // leaves the Jump state and clears the invincibility.
                SetColliders(false);
                isEndUltimate = false;
                if (animator) animator->SetTrigger("AfterimageUltimate");
                // The boss is out of reach: the status takes no hits in this state.
                enemyStatus->state = CharacterState::Jump;
                PlayTiger(7);
                enemyStatus->isInvincibility = true;
                break;
            case 7:
                PlayTiger(9);
                if (animator) animator->SetTrigger("Rage");
                break;
            default:
                break;
        }
        if (animator) animator->SetBool("Idle", false);
    } else if (enemyStatus->state == CharacterState::Idle) {
        if (animator) animator->SetBool("Idle", true);
    }
}

void TigerBossController::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag("Player")) {
        if (PlayerStatus* hero = PlayerStatus::instance; hero && enemyStatus)
            hero->Damaged(enemyStatus->enemyType, HitDamage(5), enemyStatus->enemyAttackType,
                          enemyStatus->isSimple, false, false);
        // Touching the hero ends a running dash. The test matters because EndDash also shows
        // jumpEffect, which must not appear when the boss is merely touched outside a dash.
        if (!isEndDash) EndDash();
    } else if (go->CompareTag("HeroPassive")) {
        EnterPassiveArea();
    }
}

// ---- the rest ----

void TigerBossController::EndAttackAni() {
    // A pattern hides what its steps may have shown: ReflectBulletAttack shows normalAttackEffect
    // during a jump, and EndDash shows jumpEffect after a dash. Pattern 3 has nothing to hide; its
    // bullet gets leave to move only now. Patterns 4 and 6 normally end through their own methods
    // and come here only after a stun.
    switch (randomNum) {
        case 0:
            Show(normalAttackEffect, false);
            break;
        case 1:
            Show(jumpEffect, false);
            Show(normalAttackEffect, false);
            break;
        case 2:
            Show(jumpEffect, false);
            Show(dashEffect, false);
            break;
        case 3:
            if (traceBullets[0]) traceBullets[0]->canMove = true;
            break;
        case 5:
            Show(breatheEffect, false);
            break;
        default:
            break;
    }
    StartRest();
}

void TigerBossController::StartRest() {
    if (!enemyStatus) return;
    // The state has to change first, since EnemyAnimatorControl reads it to choose between an
    // attack trigger and Idle.
    enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    enemyStatus->isWait = true;
    restRoutine_ = StartCoroutine(RestCoroutine());
}

engine::Routine TigerBossController::RestCoroutine() {
    float wait = attackDelay;
    // Jump and dash are tested before rage, so a raging boss still rests for dashDelay after them.
    // rageAttackDelay applies to the other patterns except 7.
    if (randomNum == 1 || randomNum == 2)
        wait = dashDelay;
    else if (randomNum == 7)
        wait = rageDelay;
    else if (isRange)
        wait = rageAttackDelay;
    co_await engine::WaitForSeconds{wait};
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

// ---- the pattern steps ----

void TigerBossController::NormalAttack() {
    Show(normalAttackWarning, false);
    Show(normalAttackEffect, true);
    engine::Vector3 hero;
    if (roster::HeroPosition(hero)) {
        const engine::Vector3 at = Root()->position();
        const engine::Vector3 to = roster::DirTo(roster::Flat(at), roster::Flat(hero));
        // The hit covers the half circle in front, on flattened positions: a hero 6 units ahead is
        // hit, one 6 units behind is not, and exactly 7.5 units still counts.
        if (engine::Vector3::Dot(to, Root()->forward()) > 0.0f &&
            engine::Vector3::Distance(roster::Flat(at), roster::Flat(hero)) <= 7.5f)
            HurtHero(HitDamage(5), enemyStatus ? enemyStatus->enemyAttackType : 0);
    }
    ReflectBulletAttack();
}

void TigerBossController::ReflectBulletAttack() {
    PlayTiger(0);
    // In pattern 0 NormalAttack has already shown the effect; in a jump this event is what shows
    // it.
    if (randomNum == 1) Show(normalAttackEffect, true);
    // The lambda captures nothing and takes the controller as a parameter, because a coroutine
    // keeps its parameters in its own frame. A capture would live in the temporary lambda object
    // and be gone after the first wait.
    StartCoroutine([](TigerBossController* self) -> engine::Routine {
        for (size_t i = 0; i < self->reflectBulletSpawnPos.size(); ++i) {
            // The shots leave one after another: ten points would take 9 x 0.015 = 0.135 s. An
            // empty point loses its shot but keeps its place in the timing.
            if (i > 0) co_await engine::WaitForSeconds{0.015f};
            const engine::Ref<engine::Transform>& point = self->reflectBulletSpawnPos[i];
            if (!point || !self->enemyStatus) continue;
            engine::GameObject* made =
                roster::Spawn(self->reflectBulletPrefab, point->position(), point->rotation());
            self->reflectBullet = made ? made->GetComponent<TigerBossReflectBullet>() : nullptr;
            if (!self->reflectBullet) continue;
            made->SetActive(true);
            self->reflectBullet->UpdateDir(point->forward());
            self->reflectBullet->damage = self->HitDamage(5);
            self->reflectBullet->enemyType = self->enemyStatus->enemyType;
            self->reflectBullet->speed = 1.0f;
        }
    }(this));
}

void TigerBossController::StartJumpAttack() {
    PlayTiger(1);
    isEndJump = false;
    // The boss is light only while it moves. Each way out of the jump, and the stun that can stop
    // it midway, sets the mass back to 999999 so that contacts hardly shift it.
    if (rigidbody) rigidbody->mass = 100.0f;
    moveRoutine_ = StartCoroutine(JumpCoroutine());
}

engine::Routine TigerBossController::JumpCoroutine() {
    // Five steps of 0.6 units, one per frame, carry the boss 3 units at most. A wall within 4
    // units ahead ends the jump early, without the landing sound and jumpEffect.
    for (int32_t step = 0; step < 5; ++step) {
        engine::Transform* root = Root();
        if (engine::Physics::Raycast(root->position() + engine::Vector3::up, root->forward(), 4.0f,
                                     kWallMask)) {
            if (rigidbody) {
                rigidbody->velocity = engine::Vector3::zero;
                rigidbody->mass = 999999.0f;
            }
            isEndJump = true;
            co_return;
        }
        root->SetPosition(root->position() + root->forward() * 0.6f);
        if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
        co_await engine::NextFrame{};
    }
    PlayTiger(5);
    if (rigidbody) {
        rigidbody->velocity = engine::Vector3::zero;
        rigidbody->mass = 999999.0f;
    }
    Show(jumpEffect, true);
    isEndJump = true;
}

void TigerBossController::StartDashAttack() {
    Show(dashEffect, true);
    isEndDash = false;
    PlayTiger(2);
    if (rigidbody) rigidbody->mass = 100.0f;
    moveRoutine_ = StartCoroutine(DashCoroutine());
}

engine::Routine TigerBossController::DashCoroutine() {
    // The loop also ends when EndDash is called from outside, for example on contact with the
    // hero; the mass and effects are then already settled, so nothing follows the loop.
    for (float run = 0.0f; !isEndDash; run += engine::Time::deltaTime()) {
        engine::Transform* root = Root();
        if (run > kMoveLimit || engine::Physics::Raycast(root->position() + engine::Vector3::up,
                                                         root->forward(), 5.0f, kWallMask)) {
            EndDash();
            co_return;
        }
        // At 50 units per second a frame of 0.02 s moves the boss 1 unit, well inside the 5 units
        // the ray looks ahead.
        root->SetPosition(root->position() + root->forward() * (50.0f * engine::Time::deltaTime()));
        if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
        co_await engine::NextFrame{};
    }
}

void TigerBossController::EndDash() {
    if (rigidbody) {
        rigidbody->velocity = engine::Vector3::zero;
        rigidbody->mass = 999999.0f;
    }
    Show(jumpEffect, true);
    Show(dashEffect, false);
    isEndDash = true;
}

void TigerBossController::TraceAttack() {
    PlayTiger(3);
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    // The bullet appears up to 5 units from the hero on each axis, at the hero's height. It stays
    // in slot 0 so that EndAttackAni can release it and a stun can remove it.
    const engine::Vector3 at(hero.x + engine::Random::Range(-5.0f, 5.0f), hero.y,
                             hero.z + engine::Random::Range(-5.0f, 5.0f));
    engine::GameObject* made = roster::Spawn(traceBulletPrefab, at);
    traceBullets[0] = made ? made->GetComponent<TigerBossTraceBullet>() : nullptr;
    if (!traceBullets[0]) return;
    made->SetActive(true);
    traceBullets[0]->Init(HitDamage(5), 0);
}

void TigerBossController::UltimateAttack() {
    PlayTiger(3);
    if (bossUltimate) bossUltimate->StartAttack();
}

void TigerBossController::EndUltimateEffect() {
    // The boss turns before the closing clip is triggered. The rest does not start here but with
    // that ultimate's EndUltimate.
    FaceHero();
    if (animator) animator->SetTrigger("EndUltimate");
}

void TigerBossController::EndUltimate() {
    StartRest();
}

void TigerBossController::StartAfterimageUltimate() {
    if (!afterimageUltimate || !enemyStatus) return;
    afterimageUltimate->gameObject()->SetActive(true);
    afterimageUltimate->tigerBossController = this;
    // The plain damage is passed on, not a HitDamage figure, because SpawnBullet applies the hit
    // rule itself; doing it here too would apply it twice.
    afterimageUltimate->StartUltimate(enemyStatus->damage, 0);
}

void TigerBossController::EndAfterimageUltimateEndAttack() {
    SetColliders(true);
    PlayTiger(5);
}

void TigerBossController::EndAfterimageUltimate() {
    isEndUltimate = true;
    // StartRest takes the state from Jump to Idle, and isWait keeps Update from starting a new
    // attack at once.
    StartRest();
    if (enemyStatus) enemyStatus->isInvincibility = false;
}

void TigerBossController::OnWarningCircle() {
    Show(warningCircle, true);
    roster::PlayWarningCircle();
}

void TigerBossController::EndAfterimageUltimateEffect() {
    Show(warningCircle, false);
    FaceHero();
    if (animator) animator->SetTrigger("EndAfterimageUltimate");
}

void TigerBossController::StartBreatheAttack() {
    isEndBreathe = false;
    Show(breatheEffect, true);
    Show(breatheWarning, false);
    PlayTiger(6);
    // The handle is stored so that a stun can stop the breath even during its opening wait.
    moveRoutine_ = StartCoroutine(BreatheCoroutine());
}

engine::Routine TigerBossController::BreatheCoroutine() {
    co_await engine::WaitForSeconds{breatheWarningDelay};
    float reach = 5.0f;
    // If the breath is ended during the opening wait, the flag is already set and the loop never
    // runs.
    for (float run = 0.0f; !isEndBreathe && run <= kBreathLimit; run += engine::Time::deltaTime()) {
        engine::Vector3 hero;
        if (roster::HeroPosition(hero)) {
            const engine::Vector3 from =
                roster::Flat(breatheCalcTransform ? breatheCalcTransform->position() : Root()->position());
            const engine::Vector3 to = roster::Flat(hero);
            // For unit vectors a dot product of 0.988 is an angle of about 8.9 degrees, so the
            // breath is a narrow cone to either side of the boss's forward direction.
            if (engine::Vector3::Dot(roster::DirTo(from, to), Root()->forward()) > 0.988f &&
                engine::Vector3::Distance(from, to) <= reach)
                HurtHero(HitDamage(10), enemyStatus ? enemyStatus->enemyAttackType : 0);
        }
        co_await engine::NextFrame{};
        // The reach grows by 5 units per frame, 5, 10, 15 and so on, and stays at 30 from the
        // sixth pass, so a near hero is reached before a far one.
        reach = std::min(reach + 5.0f, 30.0f);
    }
}

void TigerBossController::EndBreathAttack() {
    isEndBreathe = true;
}

// ---- rage and stun ----

void TigerBossController::StartRange() {
    isRange = true;
    if (enemyStatus) enemyStatus->isRage = true;
    // Rage starts with a full count; UpdateRageCnt takes points off until it breaks.
    currentRageCnt = tiger_rules::kRagePoints;
    Show(startRageEffect, true);
}

void TigerBossController::UpdateRageCnt(int32_t value) {
    if (!isRange || isStun) return;
    // With 30 points left a value of 50 gives -20 and breaks the rage. isRange is cleared before
    // the stun starts, so further calls return at the top and cannot start a second one.
    currentRageCnt -= value;
    if (currentRageCnt > 0) return;
    isRange = false;
    if (enemyStatus) enemyStatus->isRage = false;
    Show(startRageEffect, false);
    Show(endRageEffect, true);
    StartCoroutine(StunCoroutine());
}

engine::Routine TigerBossController::StunCoroutine() {
    if (bossUltimate && bossUltimate->gameObject()->activeSelf()) bossUltimate->OffUltimate();
    HideAttackParts();
    // A rest left running would clear isWait and isAttackCoroutine in the middle of the stun.
    // Stopped, it leaves both as they are until the new rest at the end clears them.
    StopCoroutine(restRoutine_);
    StopCoroutine(attackRoutine_);
    StopCoroutine(moveRoutine_);
    StopCoroutine(watchRoutine_);
    // The movement coroutines were stopped before they could close their own flags. An open
    // isEndDash would make the next touch of the hero run EndDash.
    isEndDash = isEndJump = isEndBreathe = true;
    if (rigidbody) {
        rigidbody->velocity = engine::Vector3::zero;
        rigidbody->mass = 999999.0f;
    }
    if (traceBullets[0]) engine::Destroy(traceBullets[0]->gameObject());
    // The slot is emptied so that EndAttackAni, which follows the stun, finds no bullet to release
    // in pattern 3.
    traceBullets[0] = nullptr;
    isStun = true;
    if (enemyStatus) enemyStatus->stunned = true;
    if (animator) animator->SetTrigger("Stun");
    co_await engine::WaitForSeconds{stunDelay};
    Show(endRageEffect, false);
    // This must precede EndAttackAni: its call to EnemyAnimatorControl returns early while isStun
    // is set, and the animator would not be told to go idle.
    isStun = false;
    if (enemyStatus) enemyStatus->stunned = false;
    if (animator) animator->SetTrigger("EndStun");
    EndAttackAni();
}

// ---- the final attack ----

void TigerBossController::PlayFinalAttackStart() {
    PlayTiger(7);
}

void TigerBossController::FinalBlow() {
    engine::Vector3 hero;
    const bool seen = roster::HeroPosition(hero);
    for (const engine::Ref<engine::GameObject>& effect : finalAttackEffects) {
        if (!effect) continue;
        // The effects are moved onto the hero before they are switched on; without a hero they
        // play where they are.
        if (seen) effect->transform()->SetPosition(hero);
        effect->SetActive(true);
    }
    PlayTiger(4);
}

void TigerBossController::ClearFinalAttack() {
    for (const engine::Ref<engine::GameObject>& effect : finalAttackEffects) Show(effect, false);
    // The weakened damage of hero 20 goes back to its value (the weakening's own end then finds nothing).
    if (enemyStatus) {
        if (enemyStatus->orignDamage != -1) enemyStatus->damage = enemyStatus->orignDamage;
        // The value -1 means that no original damage is stored. AttackCoroutine passes this test
        // to GrownDamage, so an old value left here would make later growth count as weakened.
        enemyStatus->orignDamage = -1;
    }
    engine::Transform* root = Root();
    // The boss goes back to 15 units along its parent's z axis, turned to look back towards the
    // origin.
    root->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 15.0f));
    root->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
}

void TigerBossController::ResetForNextHero() {
    // Rage, damage and effects start over for the next hero, while the attack counters and the
    // previous pattern carry on; Start is where the counters are zeroed.
    rageCnt = 0;
    isRange = false;
    if (enemyStatus) {
        enemyStatus->damage = tiger_rules::kBaseDamage;
        enemyStatus->isRage = false;
        enemyStatus->isInvincibility = false;
    }
    HideAttackParts();
}

// ---- helpers ----

void TigerBossController::FaceHero() {
    engine::Vector3 hero;
    if (!roster::HeroPosition(hero)) return;
    // The height is dropped so that the boss turns only about the vertical axis. Directly above or
    // below the hero no direction is left, and the facing stays.
    const engine::Vector3 d = roster::Flat(hero - Root()->position());
    if (d.magnitude() > 0.00001f) SetRotation(d.normalized());
}

void TigerBossController::HideAttackParts() {
    // endRageEffect is left out of this list: UpdateRageCnt shows it just before the stun calls
    // this method, and it has to stay visible until the stun ends.
    Show(breatheEffect, false);
    Show(breatheWarning, false);
    Show(normalAttackWarning, false);
    Show(normalAttackEffect, false);
    Show(jumpEffect, false);
    Show(dashEffect, false);
    Show(warningCircle, false);
    Show(startRageEffect, false);
}

void TigerBossController::SetColliders(bool on) {
    for (const engine::Ref<engine::Collider>& c : myColliders)
        if (c) c->SetEnabled(on);
}

void TigerBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = TigerBossController;
    // The strings are the names under which clips call these methods, so renaming a method must
    // not change its string. Several steps, StartRange among them, are not called directly by the
    // code here and depend on their entry.
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("ReflectBulletAttack", &Self::ReflectBulletAttack);
    AnimationEvents::Register<Self>("StartJumpAttack", &Self::StartJumpAttack);
    AnimationEvents::Register<Self>("StartDashAttack", &Self::StartDashAttack);
    AnimationEvents::Register<Self>("TraceAttack", &Self::TraceAttack);
    AnimationEvents::Register<Self>("UltimateAttack", &Self::UltimateAttack);
    AnimationEvents::Register<Self>("EndUltimateEffect", &Self::EndUltimateEffect);
    AnimationEvents::Register<Self>("EndUltimate", &Self::EndUltimate);
    AnimationEvents::Register<Self>("StartAfterimageUltimate", &Self::StartAfterimageUltimate);
    AnimationEvents::Register<Self>("EndAfterimageUltimateEndAttack", &Self::EndAfterimageUltimateEndAttack);
    AnimationEvents::Register<Self>("EndAfterimageUltimate", &Self::EndAfterimageUltimate);
    AnimationEvents::Register<Self>("StartBreatheAttack", &Self::StartBreatheAttack);
    AnimationEvents::Register<Self>("EndBreathAttack", &Self::EndBreathAttack);
    AnimationEvents::Register<Self>("StartRange", &Self::StartRange);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
    AnimationEvents::Register<Self>("FinalAttack", &Self::FinalAttack);
    AnimationEvents::Register<Self>("EndFinalAttackAni", &Self::EndFinalAttackAni);
}
