/*
 * Drives the raid dragon from one attack to the next. AttackCoroutine picks a pattern, raises the
 * damage and sets an animator trigger; the clip then calls the attack methods back through the
 * events registered at the end. Those methods spawn bullets or run the breath coroutines, and an
 * end event leads to StartRest, which idles the boss for a while before isAttackCoroutine is
 * cleared. A watch coroutine runs beside each attack and forces the end if the clip never reports
 * it. randomNum, resting_ and attackSerial_ tie these parts together.
 */
#include "game/enemies/raid/dragon_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/dragon_boss_bullet.h"
#include "game/enemies/projectiles/dragon_boss_expand_bullet.h"
#include "game/enemies/projectiles/dragon_boss_return_bullet.h"
#include "game/enemies/projectiles/dragon_boss_sword_bullet.h"
#include "game/enemies/projectiles/dragon_projectile.h"
#include "game/enemies/projectiles/dragon_wind_bullet.h"
#include "game/enemies/projectiles/meteor_bullet.h"
#include "game/enemies/raid/dragon_boss_meteor_ultimate.h"
#include "game/enemies/raid/dragon_boss_rules.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

namespace {

void PlayAttack(int32_t n) {
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossAttack(n);
}

void PlayBullet(int32_t n) {
    if (SoundManager* sound = SoundManager::instance) sound->PlayRaidBossBullet(n);
}

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
    enemy_projectile::SetShown(part, on);
}

// The longest a breath follows the hero without its clip's end.
constexpr float kBreathLimit = 10.0f;

// A copy of a template at a point, made active; null without the template.
engine::GameObject* Make(const engine::Prefab* prefab, const engine::Vector3& at,
                         const engine::Quaternion& rotation = engine::Quaternion::identity) {
    engine::GameObject* made = roster::Spawn(prefab, at, rotation);
    if (made) made->SetActive(true);
    return made;
}

}  // namespace

void DragonBossController::Start() {
    // No start delay: the raid's cut-scene holds the boss.
    isOnlyPeerAttack = true;
    useUltimateCnt = 0;
    totalAttackCnt = 0;
    // Remembered so that each breath can start from the effect's original angle and not from where
    // the last one stopped turning.
    if (breatheEffects[0]) breatheOriginAngle = breatheEffects[0]->transform()->eulerAngles();
    swordRandomArr.assign(swardSpawnPositions.size(), false);
    // Set before the first attack because GrowWithTurn works out each new damage from the current
    // one.
    if (enemyStatus) enemyStatus->damage = dragon_rules::kBaseDamage;
    SetTrapDamage(dragon_rules::kBaseDamage);
}

void DragonBossController::SetTrapDamage(int32_t dmg) {
    for (const TrapDamage& trap : breatheTraps)
        if (trap) trap(dmg);
}

void DragonBossController::SetVolume(size_t idx, bool on) {
    // The index check lets callers name a volume without knowing how many the scene supplies; an
    // unset one is skipped too.
    if (idx < breatheColliders.size())
        if (engine::Collider* c = breatheColliders[idx].get()) c->SetEnabled(on);
}

int32_t DragonBossController::LiveOrbCount() const {
    int32_t n = 0;
    // Spent or destroyed orbs stay in the list until ExplosionExpandBulelt clears it, so the
    // list's size would count too many. With five entries, one destroyed and one spent, the result
    // is 3.
    for (const engine::Ref<DragonBossExpandBullet>& orb : dragonBossExpandBullets)
        if (orb && !orb->Spent()) ++n;
    return n;
}

// ---- choosing an attack ----

engine::Routine DragonBossController::AttackCoroutine() {
    // 1. An attack runs.
    isAttackCoroutine = true;
    // Lowering resting_ lets StartRest work again for this attack. The new serial makes a watch
    // left from an earlier attack stop: one that captured 4 sees 5 and ends without touching this
    // attack.
    resting_ = false;
    ++attackSerial_;
    // 2 to 6, 10. The pattern.
    expandBulletCount = LiveOrbCount();
    // The choice works on a copy of the counters and may change them, so they are written back
    // below. The orb count is input only.
    dragon_rules::PatternState s;
    s.orbCount = expandBulletCount;
    s.attackCount = attackCount;
    s.useUltimateCnt = useUltimateCnt;
    s.preRandomNum = preRandomNum;
    s.isOnlyPeerAttack = isOnlyPeerAttack;
    randomNum =
        dragon_rules::ChoosePattern(s, [](int32_t lo, int32_t hi) { return engine::Random::Range(lo, hi); });
    // Written back before the count goes up; the other way round, this assignment would wipe out
    // the increment.
    attackCount = s.attackCount;
    useUltimateCnt = s.useUltimateCnt;
    preRandomNum = s.preRandomNum;
    isOnlyPeerAttack = s.isOnlyPeerAttack;
    // 8. The counts.
    ++attackCount;
    ++totalAttackCnt;
    // 7 and 9.
    GrowWithTurn();
    // 11. The attack goes on in the clip.
    if (enemyStatus) enemyStatus->state = CharacterState::Attack;
    // Needs both randomNum and the Attack state set above, since it picks the trigger from them.
    EnemyAnimatorControl();
    // Started after the serial and randomNum are final, because the watch captures the first and
    // picks its time limit from the second.
    watchRoutine_ = StartCoroutine(AttackWatchCoroutine());
    co_await engine::NextFrame{};
}

void DragonBossController::GrowWithTurn() {
    // 7. The difficulty from what the current hero has dealt.
    const dragon_rules::Difficulty d = dragon_rules::DifficultyFor(RaidBossHooks::heroDamage(heroCnt));
    currentDifficulty = d.level;
    maxHpDmgPercent = d.maxHpDmgPercent;
    // 9. The damage and the breath traps'.
    if (enemyStatus) {
        // Without a hero the maximum health counts as 0. totalAttackCnt already includes this
        // attack, so the first one passes 1.
        const int32_t maxHp = PlayerStatus::instance ? PlayerStatus::instance->MaxHp() : 0;
        enemyStatus->damage = dragon_rules::AttackDamage(enemyStatus->damage, totalAttackCnt, maxHpDmgPercent,
                                                         maxHp, enemyStatus->orignDamage != -1);
        // Keeps the breath traps equal to the boss's own damage after every change.
        SetTrapDamage(enemyStatus->damage);
    }
}

engine::Routine DragonBossController::AttackWatchCoroutine() {
    // Taken by value, so the test below compares this attack's number with whichever attack is
    // current later.
    const int32_t serial = attackSerial_;
    auto over = [this, serial] { return resting_ || serial != attackSerial_ || finalAttackRunning(); };
    const float limit = randomNum == dragon_rules::kUltimatePattern ? kUltimateLimit : kEventLimit;
    engine::WaitUntil<decltype(over)> wait(over, limit);
    // True when the attack ended by itself, was replaced or gave way to the final attack; false
    // when the limit ran out, and only then is the end forced.
    const bool ended = co_await wait;
    if (ended) co_return;
    ++forcedEnds;
    // The clip's own end event may not have come, so this releases a breath coroutine still
    // waiting on the flag.
    isEndBreathe = true;
    if (randomNum == dragon_rules::kUltimatePattern) {
        EndMeteorUltimate();
        // With no ultimate object alive, the watch lifts the invincibility itself. While one
        // exists, the flags are left alone here.
        if (!tempMeteorUltimate) SetIsEndUltimateTrue();
    } else {
        EndAttackAni();
    }
}

void DragonBossController::EnemyAnimatorControl() {
    if (!enemyStatus) return;
    if (enemyStatus->state == CharacterState::Attack) {
        engine::Animator* a = animator.get();
        switch (randomNum) {
            case 0:
                if (a) a->SetTrigger("NormalAttack");
                break;
            case 1:
                PlayAttack(1);
                if (a) a->SetTrigger("Meteor");
                break;
            case 2:
                // The hero's place is taken now, when the clip is triggered. BreatheAttakck later
                // points the effect at this spot, so a hero who has moved on since then is not hit
                // by the opening direction.
                roster::HeroPosition(playerTempPos);
                if (a) a->SetTrigger("Breathe");
                break;
            case 3:
                if (a) a->SetTrigger("Wind");
                break;
            case 4:
                if (a) a->SetTrigger("Return");
                break;
            case 5:
                if (a) a->SetTrigger("Sword");
                break;
            case 6:
                // This pattern warns first: its trigger is set only after bigBreatheDelay, and the
                // warning stays until BigBreatheAttakck hides it.
                roster::PlayWarningCircle();
                Show(bigBreatheWarning, true);
                bigBreatheDelay_ = StartCoroutine(BigBreatheDelayCoroutine());
                break;
            case 7:
                // Lowered here and raised again by SetIsEndUltimateTrue.
                isEndUltimate = false;
                RaidBossHooks::wideBossFraming();
                if (a) a->SetTrigger("MeteorUltimate");
                break;
            case 8:
                if (a) a->SetTrigger("DragonPeer");
                break;
            case 9:
                if (a) a->SetTrigger("Explosion");
                break;
            default:
                break;
        }
        // Reached by pattern 6 as well, so the boss leaves Idle at once although its trigger is
        // still to come.
        if (a) a->SetBool("Idle", false);
    } else if (enemyStatus->state == CharacterState::Idle) {
        if (animator) animator->SetBool("Idle", true);
    }
}

engine::Routine DragonBossController::BigBreatheDelayCoroutine() {
    co_await engine::WaitForSeconds{bigBreatheDelay};
    if (animator) animator->SetTrigger("BigBreathe");
}

void DragonBossController::OnTriggerEnter(engine::Collider& other) {
    // The body hurts nobody: only the hero's aura areas count.
    if (other.gameObject()->CompareTag("HeroPassive")) EnterPassiveArea();
}

// Left empty so that staying in contact with the body has no effect.
void DragonBossController::OnTriggerStay(engine::Collider& /*other*/) {}

// ---- the end of an attack ----

void DragonBossController::EndAttackAni() {
    // The per-clip counters start again, so the next meteor clip opens with its first meteor.
    meteorCount = 0;
    normalCount = 0;
    // The breath effects have played out.
    Show(breatheEffects[0], false);
    Show(breatheEffects[1], false);
    StartRest();
}

// Differs from EndAttackAni in leaving the breath effects alone. The invincibility is not lifted
// here but in SetIsEndUltimateTrue.
void DragonBossController::EndMeteorUltimate() {
    meteorCount = 0;
    normalCount = 0;
    StartRest();
}

void DragonBossController::StartRest() {
    // An attack can be ended by both its clip and the watch; resting_ lets only the first call
    // through, so a second one cannot start another rest. The flag also tells the watch that its
    // work is over.
    if (!enemyStatus || resting_) return;
    resting_ = true;
    // The state must change before the animator call, which chooses between trigger and Idle by
    // it.
    enemyStatus->state = CharacterState::Idle;
    EnemyAnimatorControl();
    enemyStatus->isWait = true;
    restRoutine_ = StartCoroutine(RestCoroutine());
}

engine::Routine DragonBossController::RestCoroutine() {
    // randomNum still names the attack that has just ended, so the ultimate gets its own rest
    // length.
    const float wait = randomNum == dragon_rules::kUltimatePattern ? kUltimateRest : attackDelay;
    co_await engine::WaitForSeconds{wait};
    if (enemyStatus) enemyStatus->isWait = false;
    // Cleared only after the pause, so the attack counts as running through its rest as well.
    isAttackCoroutine = false;
}

// ---- the patterns ----

void DragonBossController::NormalAttack() {
    engine::Vector3 hero;
    if (!enemyStatus || !roster::HeroPosition(hero)) return;
    const engine::Vector3 from = spawnPos ? spawnPos->position() : Root()->position();
    // 1. The straight bullet at the hero, at height 1.
    const engine::Vector3 aim(hero.x, 1.0f, hero.z);
    if (engine::GameObject* made = Make(bulletPrefab, from)) {
        tempBullet = made->GetComponent<DragonBossBullet>();
        if (tempBullet)
            tempBullet->InitBullet(enemyStatus->damage, dragon_projectile::Unit(aim - from),
                                   currentDifficulty);
    }
    // 2 and 3. The orb beside the hero.
    calcVec3 = aim;
    // The sideways shift is at least 1 and at most 4 either way, so the orb does not head straight
    // for the hero. With the hero at x 2 and a draw of -3, it aims at x -1.
    calcVec3.x += engine::Random::Range(0, 2) == 0 ? engine::Random::Range(1.0f, 4.0f)
                                                   : engine::Random::Range(-4.0f, -1.0f);
    // Three equal cases: 0 shifts the aim 1 to 3 back along z, 1 shifts it as far forward, and 2
    // leaves z as it is.
    const int32_t side = engine::Random::Range(0, 3);
    if (side == 0)
        calcVec3.z += engine::Random::Range(-3.0f, -1.0f);
    else if (side == 1)
        calcVec3.z += engine::Random::Range(1.0f, 3.0f);
    if (engine::GameObject* made = Make(expandBulletPrefab, from)) {
        tempExpandBullet = made->GetComponent<DragonBossExpandBullet>();
        if (tempExpandBullet) {
            tempExpandBullet->InitBullet(enemyStatus->damage, dragon_projectile::Unit(calcVec3 - from),
                                         static_cast<float>(currentDifficulty));
            // Kept so that LiveOrbCount can report it to the pattern choice and
            // ExplosionExpandBulelt can set it off.
            dragonBossExpandBullets.push_back(tempExpandBullet);
        }
    }
    // 4.
    PlayAttack(0);
}

void DragonBossController::MeteorAttack() {
    engine::Vector3 hero;
    if (!enemyStatus || !roster::HeroPosition(hero)) return;
    // Counted only once a hero is found, so a call without one does not use up a place in the
    // series.
    ++meteorCount;
    calcVec3 = engine::Vector3(hero.x, MeteorBullet::kGroundHeight, hero.z);
    if (meteorCount == 2 || meteorCount == 3) {
        // The first meteor falls on the hero, the second up to 2 away on each axis, the third up
        // to 4, and further ones on the hero again. A draw of 1.5 for the third gives a shift of
        // 3.
        const float spread = meteorCount == 2 ? 1.0f : 2.0f;
        calcVec3.x += engine::Random::Range(-2.0f, 2.0f) * spread;
        calcVec3.z += engine::Random::Range(-2.0f, 2.0f) * spread;
    }
    if (engine::GameObject* made = Make(meteorBulletPrefab, calcVec3)) {
        tempMeteorBullet = made->GetComponent<MeteorBullet>();
        if (tempMeteorBullet)
            tempMeteorBullet->InitBullet(enemyStatus->damage, meteorCount, currentDifficulty);
    }
}

void DragonBossController::ExplosionExpandBulelt() {
    for (const engine::Ref<DragonBossExpandBullet>& orb : dragonBossExpandBullets)
        if (DragonBossExpandBullet* o = orb.get()) o->Explosion(currentDifficulty);
    // Emptied after the explosions, so no orb is set off twice and the next count starts from
    // zero.
    dragonBossExpandBullets.clear();
    roster::PlayWarningCircle();
    PlayAttack(3);
}

void DragonBossController::BreatheAttakck() {
    // 1.
    isEndBreathe = false;
    engine::GameObject* effect = breatheEffects[0].get();
    // Back to the original angle first; if the hero's remembered place coincides with the effect,
    // the turn below is skipped and this angle stands.
    if (effect) effect->transform()->SetEulerAngles(breatheOriginAngle);
    RaidBossHooks::shake(1.5f);
    // 2. Turned at the hero's remembered place; the hide and show restart it.
    if (effect) {
        effect->SetActive(false);
        const engine::Vector3 d = playerTempPos - effect->transform()->position();
        if (d.sqrMagnitude() > 1e-8f)
            effect->transform()->SetRotation(engine::Quaternion::LookRotation(d, engine::Vector3::up));
        // 3.
        effect->SetActive(true);
    }
    PlayAttack(2);
    // An earlier breath's coroutine is stopped first, or two of them would turn the same effect
    // and switch the same volume.
    StopCoroutine(breatheRoutine_);
    breatheRoutine_ = StartCoroutine(BreatheCoroutine());
}

engine::Routine DragonBossController::BreatheCoroutine() {
    float elapsed = 0.0f;
    while (!isEndBreathe && elapsed <= kBreathLimit) {
        co_await engine::NextFrame{};
        // The end event can arrive during the frame just waited for, so the flag is tested again
        // before the volume or the effect is touched.
        if (isEndBreathe) break;
        // 4. The volume comes on after 0.2 s; the effect follows the hero by 3.5% of the way a frame.
        if (elapsed > 0.2f && breatheColliders[0] && !breatheColliders[0]->enabled()) SetVolume(0, true);
        engine::Vector3 hero;
        if (engine::GameObject* effect = breatheEffects[0].get(); effect && roster::HeroPosition(hero)) {
            engine::Transform* t = effect->transform();
            const engine::Vector3 d = hero - t->position();
            // A hero at the effect's own position gives no direction to look along, so the angle
            // is kept for that frame.
            if (d.sqrMagnitude() > 1e-8f) {
                const engine::Vector3 target =
                    engine::Quaternion::LookRotation(d, engine::Vector3::up).eulerAngles();
                const engine::Vector3 now = t->eulerAngles();
                t->SetEulerAngles(now + (target - now) * 0.035f);
            }
        }
        // Added at the end of a pass, so the first pass sees 0. With frames of 0.08 s the passes
        // see 0, 0.08, 0.16 and 0.24, and the volume comes on in the fourth.
        elapsed += engine::Time::deltaTime();
    }
    // 5.
    SetVolume(0, false);
}

void DragonBossController::EndBreatheAttack() {
    // Only raises the flag; the waiting breath coroutine switches the volume off when it next
    // runs.
    isEndBreathe = true;
}

void DragonBossController::BigBreatheAttakck() {
    Show(bigBreatheWarning, false);
    // Lowered before the coroutine starts, or the wait on this flag would be over at once and the
    // volumes would go off again.
    isEndBreathe = false;
    RaidBossHooks::shake(1.5f);
    Show(breatheEffects[1], false);
    // Unlike the first breath, both volumes are on from the start and nothing follows the hero.
    // The coroutine only switches them off, at the end event or after kBreathLimit.
    SetVolume(1, true);
    SetVolume(2, true);
    Show(breatheEffects[1], true);
    PlayAttack(4);
    StopCoroutine(breatheRoutine_);
    breatheRoutine_ = StartCoroutine(BigBreatheCoroutine());
}

engine::Routine DragonBossController::BigBreatheCoroutine() {
    auto ended = [this] { return isEndBreathe; };
    engine::WaitUntil<decltype(ended)> wait(ended, kBreathLimit);
    co_await wait;
    SetVolume(1, false);
    SetVolume(2, false);
}

void DragonBossController::EndBigBreatheAttack() {
    isEndBreathe = true;
}

void DragonBossController::WindAttack() {
    if (!enemyStatus) return;
    for (int32_t i = 0; i < 3; ++i) {
        const engine::Ref<engine::Transform>& point = windSpawnPositions[static_cast<size_t>(i)];
        if (!point) continue;
        // The first point gets type 0 and the last type 1. The middle one gets type 1 below
        // difficulty 1, and either type at random from there up.
        int32_t type = i == 0 ? 0 : 1;
        if (i == 1) type = currentDifficulty < 1 ? 1 : engine::Random::Range(0, 2);
        if (engine::GameObject* made = Make(windBulletPrefab, point->position())) {
            tempWindBullet = made->GetComponent<DragonWindBullet>();
            if (tempWindBullet) tempWindBullet->Init(enemyStatus->damage, type);
        }
    }
    RaidBossHooks::longShake(3.5f, 0.03f);
    StartCoroutine(WindBlurCoroutine());
    PlayAttack(3);
    PlayBullet(2);
}

engine::Routine DragonBossController::WindBlurCoroutine() {
    // The same 3.5 s that WindAttack gives to the long shake, so the amount is set as that time
    // runs out.
    co_await engine::WaitForSeconds{3.5f};
    RaidBossHooks::shakeAmount(0.15f);
}

void DragonBossController::ReturnAttack() {
    if (!enemyStatus) return;
    auto fire = [this](const engine::Transform& point, const engine::Vector3& dir) {
        if (engine::GameObject* made = Make(returnBulletPrefab, point.position())) {
            tempReturnBullet = made->GetComponent<DragonBossReturnBullet>();
            if (tempReturnBullet) tempReturnBullet->Init(dir, enemyStatus->damage);
        }
    };
    if (windSpawnPositions[0]) fire(*windSpawnPositions[0], windSpawnPositions[0]->forward());
    if (windSpawnPositions[2]) fire(*windSpawnPositions[2], windSpawnPositions[2]->forward());
    engine::Vector3 hero;
    // The outer points fire along their own forward direction at every difficulty. From difficulty
    // 2 up the middle point adds a third bullet aimed at the hero.
    if (currentDifficulty > 1 && windSpawnPositions[1] && roster::HeroPosition(hero))
        fire(*windSpawnPositions[1], dragon_projectile::Unit(hero - windSpawnPositions[1]->position()));
    PlayAttack(3);
    PlayBullet(3);
}

void DragonBossController::SwordAttack() {
    if (!enemyStatus) return;
    const size_t lanes = std::min<size_t>(kSwordLanes, swardSpawnPositions.size());
    swordRandomArr.assign(swardSpawnPositions.size(), false);
    // Difficulty 1 gives three swords and difficulty 2 four, but never more than there are lanes.
    const int32_t swords = std::min<int32_t>(currentDifficulty + 2, static_cast<int32_t>(lanes));
    for (int32_t k = 0; k < swords; ++k) {
        // A lane not yet used, drawn from the free ones.
        std::vector<size_t> free;
        // The list of free lanes is rebuilt for each sword, so one draw is enough and no lane
        // repeats. With lanes 0 to 3 and lane 1 taken, the list is 0, 2, 3, and a draw of 1 picks
        // lane 2.
        for (size_t i = 0; i < lanes; ++i)
            if (!swordRandomArr[i]) free.push_back(i);
        if (free.empty()) break;
        tempNum = static_cast<int32_t>(
            free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))]);
        // Marked before the lane is checked, so an unset lane uses up one sword and is not drawn
        // again.
        swordRandomArr[static_cast<size_t>(tempNum)] = true;
        const engine::Ref<engine::Transform>& lane = swardSpawnPositions[static_cast<size_t>(tempNum)];
        if (!lane) continue;
        const int32_t type = engine::Random::Range(0, 2);
        // True for draws of 50 to 99, an even chance.
        const bool hasDir = engine::Random::Range(0, 100) > 49;
        if (engine::GameObject* made = Make(swordBulletPrefab, lane->position(), lane->rotation())) {
            tempSwordBullet = made->GetComponent<DragonBossSwordBullet>();
            if (tempSwordBullet) tempSwordBullet->Init(type, enemyStatus->damage, hasDir);
        }
    }
    PlayAttack(3);
}

void DragonBossController::StartDragonPeer() {
    PlayAttack(6);
}

void DragonBossController::DragonPeer() {
    // The debuff lands on this clip event, separately from StartDragonPeer, which only plays the
    // sound.
    if (PlayerStatus* hero = PlayerStatus::instance) hero->DragonPeerDebuff();
}

void DragonBossController::EndDragonPeer() {}

void DragonBossController::MeteorUltimate() {
    roster::PlayWarningCircle();
    PlayAttack(5);
    if (enemyStatus && meteorUltimatePrefab) {
        if (engine::GameObject* made =
                Make(meteorUltimatePrefab, engine::Vector3(0.0f, 0.0f, 8.0f), engine::Quaternion::identity)) {
            tempMeteorUltimate = made->GetComponent<DragonBossMeteorUltimate>();
            if (tempMeteorUltimate) tempMeteorUltimate->StartGimmick(this, enemyStatus->damage);
        }
    }
    // The boss cannot be hurt from here until SetIsEndUltimateTrue or ResetForNextHero clears the
    // flag.
    if (enemyStatus) enemyStatus->isInvincibility = true;
}

void DragonBossController::SetIsEndUltimateTrue() {
    isEndUltimate = true;
    if (enemyStatus) enemyStatus->isInvincibility = false;
}

// ---- the final attack ----

void DragonBossController::PlayFinalAttackStart() {
    PlayAttack(8);
}

void DragonBossController::OnFinalAttackEffect() {
    Show(finalAttackEffect, true);
}

void DragonBossController::FinalBlow() {
    PlayAttack(9);
}

void DragonBossController::ResetForNextHero() {
    Show(finalAttackEffect, false);
    // The next hero's turn starts afresh; the orb list and the last pattern stay.
    isOnlyPeerAttack = true;
    currentDifficulty = 1;
    // Capped at 2, so it runs 0, 1, 2 and stays there. GrowWithTurn uses it to ask for the damage
    // dealt by the current hero.
    heroCnt = std::min(heroCnt + 1, 2);
    maxHpDmgPercent = 0.01f;
    SetTrapDamage(dragon_rules::kBaseDamage);
    if (enemyStatus) {
        // The damage falls back to its base, so growth starts over for the new hero, although
        // totalAttackCnt keeps counting from the whole fight.
        enemyStatus->damage = dragon_rules::kBaseDamage;
        enemyStatus->isInvincibility = false;
    }
}

void DragonBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = DragonBossController;
    // Handlers are found by these strings, so their spelling is part of the contract with the
    // clips: renaming a method must leave its string as it is.
    AnimationEvents::Register<Self>("NormalAttack", &Self::NormalAttack);
    AnimationEvents::Register<Self>("MeteorAttack", &Self::MeteorAttack);
    AnimationEvents::Register<Self>("BreatheAttakck", &Self::BreatheAttakck);
    AnimationEvents::Register<Self>("EndBreatheAttack", &Self::EndBreatheAttack);
    AnimationEvents::Register<Self>("BigBreatheAttakck", &Self::BigBreatheAttakck);
    AnimationEvents::Register<Self>("EndBigBreatheAttack", &Self::EndBigBreatheAttack);
    AnimationEvents::Register<Self>("WindAttack", &Self::WindAttack);
    AnimationEvents::Register<Self>("ReturnAttack", &Self::ReturnAttack);
    AnimationEvents::Register<Self>("SwordAttack", &Self::SwordAttack);
    AnimationEvents::Register<Self>("StartDragonPeer", &Self::StartDragonPeer);
    AnimationEvents::Register<Self>("DragonPeer", &Self::DragonPeer);
    AnimationEvents::Register<Self>("EndDragonPeer", &Self::EndDragonPeer);
    AnimationEvents::Register<Self>("MeteorUltimate", &Self::MeteorUltimate);
    AnimationEvents::Register<Self>("ExplosionExpandBulelt", &Self::ExplosionExpandBulelt);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
    AnimationEvents::Register<Self>("OnFinalAttackEffect", &Self::OnFinalAttackEffect);
    AnimationEvents::Register<Self>("FinalAttack", &Self::FinalAttack);
    AnimationEvents::Register<Self>("EndFinalAttackAni", &Self::EndFinalAttackAni);
}
