/*
 * Runs the boss's attacks as a cycle of one coroutine and clip events. AttackCoroutine picks a
 * pattern into randomNum and fires that pattern's trigger; the clip's events then call the
 * handlers that dash, shoot, smash, summon or give the explosion order. EndAttackAni closes every
 * pattern, reached by its clip event or by the watch started with the attack, and ended_ lets only
 * the first of the two through. It hands over to RestCoroutine, which holds the busy flags until
 * the pause is over. The summon lists persist between attacks and feed the next choice of pattern.
 */
#include "game/enemies/chapters_7_8/zombie_king_boss_controller.h"

#include <algorithm>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_7_8/boss_clip.h"
#include "game/enemies/chapters_7_8/chapter7_minions.h"
#include "game/enemies/chapters_7_8/clip_watch.h"
#include "game/enemies/framework/roster_routines.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/curve_bullet2.h"

namespace {
using State = CharacterStatus::CharacterState;
constexpr int32_t kRoarShots = 4;
}  // namespace

int32_t ZombieKingBossController::ChoosePattern(bool ready, int32_t living, float draw,
                                                roster::RepeatGuard& guard_) {
    // A ready summon wins over everything else, and neither it nor the explosion order touches the
    // guard. With 3 living summons the order needs a draw below 45; with 7 the bound is 105, so
    // every draw passes.
    if (ready) return 4;
    if (OrdersExplosion(living, draw)) return 3;
    return roster::DrawGuarded(0, 2, guard_);
}

float ZombieKingBossController::SmashSpeed(float distance) {
    // Distances under 7 count as 7, which caps the speed at 2. A hero at 12 gives (17 - 12) x 0.1
    // + 1 = 1.5. SmashTargets clamps the same way, so radius and speed stay matched.
    const float r = std::max(distance, 7.0f);
    return (17.0f - r) * 0.1f + 1.0f;
}

std::array<engine::Vector3, ZombieKingBossController::kSmashBullets> ZombieKingBossController::SmashTargets(
    const engine::Vector3& fist, const engine::Vector3& forward, float distance) {
    const float r = std::max(distance, 7.0f);
    std::array<engine::Vector3, kSmashBullets> out{};
    // Eight steps of 45 degrees, from -45 to 270, close the full circle without a repeated
    // direction. With r = 7 and forward (0, 0, 1), i = 0 fills slot 1 with fist + (0, 1, 7).
    for (int32_t i = -1; i <= 6; ++i) {
        const engine::Vector3 dir = roster::TurnY(forward, static_cast<float>(i) * 45.0f);
        out[static_cast<size_t>(i + 1)] = fist + engine::Vector3(r * dir.x, 1.0f, r * dir.z);
    }
    return out;
}

int32_t ZombieKingBossController::LivingSummons() const {
    int32_t n = 0;
    // Dead or vanished summons stay in the list until the next explosion order, so they have to be
    // filtered out here.
    for (const auto& s : summonedEnemys)
        if (s && s->living) ++n;
    return n;
}

void ZombieKingBossController::Start() {
    BossStartDelay();
    // The pause after an attack is half a second longer against attack class 1.
    attackDelay = chapter7::PlayerAttackClass() == 1 ? 1.5f : 1.0f;
    canSummon = true;
}

engine::Routine ZombieKingBossController::AttackCoroutine() {
    isAttackCoroutine = true;
    roster::FaceHero(*this);
    // While a summon is ready the count cannot matter, so it is skipped. Below 2 living summons
    // the draw is fixed at 100 and no random number is used up.
    const int32_t living = canSummon ? 0 : LivingSummons();
    const float draw = living >= 2 ? engine::Random::Range(0.0f, 100.0f) : 100.0f;
    randomNum = ChoosePattern(canSummon, living, draw, guard);
    if (enemyStatus) {
        enemyStatus->state = State::Attack;
        enemyStatus->isWait = true;
    }
    // Must be cleared before the clip starts: EndAttackAni returns at once while this is true, and
    // the attack would never reach its rest.
    ended_ = false;
    StartCoroutine(chapter7::WatchClipEvent(
        ended_, [this] { EndAttackAni(); }, chapter7::kBossClipLimit));
    // Reads both randomNum and the state set above, so it comes after them; in any state but
    // Attack no pattern trigger is fired.
    EnemyAnimatorControl();
    co_await engine::NextFrame{};
}

void ZombieKingBossController::EnemyAnimatorControl() {
    if (roster::AnimateByState(*this, roster::kWalkingBossClips) != State::Attack) return;
    switch (randomNum) {
        case 0:
            animator->SetTrigger("BiteDash");
            break;
        case 1:
            animator->SetTrigger("RoraAttack");
            break;
        case 2:
            animator->SetTrigger("SmashAttack");
            break;
        case 3:
            animator->SetTrigger("ExplosionAttack");
            break;
        default:
            // Each summon clip starts again at the first marker; otherwise SummonEnemy would soon
            // run past the end of summonEffects and do nothing.
            summonEnemyCount = 0;
            animator->SetTrigger("Summon");
            break;
    }
}

// ---- bite dash ----

void ZombieKingBossController::StartBiteDash() {
    // Lowered before the coroutine starts, because the dash tests this flag on its first pass and
    // would stop without moving.
    isEndBiteDash = false;
    if (dahsEffect) dahsEffect->SetActive(true);
    StartCoroutine(BiteDashCoroutine());
    roster::PlayAttackNumber(70);
}

engine::Routine ZombieKingBossController::BiteDashCoroutine() {
    engine::Transform* root = roster::RootOf(*this);
    roster::BeginDrivenMove(rigidbody.get());
    bool first = true;
    while (true) {
        // The first step follows the direction already faced. Against attack class 1 the dash is
        // never steered and stays a straight line.
        if (!first && chapter7::PlayerAttackClass() != 1) {
            // Steers a tenth of the way to the hero every frame.
            engine::Vector3 hero;
            if (roster::HeroPosition(hero)) {
                const engine::Vector3 forward = root->forward();
                biteDashDir = roster::Flat(hero - root->position());
                biteDashDir = forward + (biteDashDir - forward) * 0.1f;
                SetRotation(biteDashDir);
            }
        }
        first = false;
        // The handlers only raise the flag; the driven move is ended here, on the next pass, so
        // that it is paired with the BeginDrivenMove above.
        if (isEndBiteDash) {
            roster::EndDrivenMove(rigidbody.get());
            co_return;
        }
        // Scaled by the frame time: at 60 frames a second, 20 units a second make a step of about
        // 0.33.
        roster::DrivenStep(rigidbody.get(), root, root->forward() * kBiteSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

void ZombieKingBossController::EndBiteDash() {
    isEndBiteDash = true;
    if (biteEffect) biteEffect->SetActive(true);
}

// ---- roar ----

void ZombieKingBossController::RoarAttack() {
    if (roarEffect) roarEffect->SetActive(true);
    StartCoroutine(RoarCoroutine());
}

engine::Routine ZombieKingBossController::RoarCoroutine() {
    for (int32_t shot = 0; shot < kRoarShots; ++shot) {
        // The first shot leaves at once and the others each wait and turn to the hero again, so
        // with a delay of 0.25 they come at about 0, 0.25, 0.5 and 0.75 seconds.
        if (shot > 0) {
            co_await engine::WaitForSeconds{roarAttackDelay};
            roster::FaceHero(*this);
        }
        // Tested for every shot, since the status may have gone during the wait and the damage is
        // read from it below.
        if (!enemyStatus) co_return;
        roster::PlayAttackNumber(72);
        engine::Transform* mouth = spawnPos ? spawnPos.get() : roster::RootOf(*this);
        engine::GameObject* made = roster::Spawn(roarBulletPrefeb, mouth->position());
        if (TempBullet* b = made ? made->GetComponent<TempBullet>() : nullptr) {
            b->UpdateDir(mouth->forward());
            b->SetSpeed(1.5f);
            b->damage = enemyStatus->damage;
            b->enemyType = 1;
            b->SetChangeSpeedBullet(0, 0.1f);
            tempRoraBullet = b;
        }
    }
}

// ---- smash ----

void ZombieKingBossController::CurveBulletAttack2() {
    if (!enemyStatus) return;
    if (craterEffect) craterEffect->SetActive(true);
    roster::CameraShake();
    // Side and angle are drawn once, so all eight bullets of a smash share the same curve.
    const int32_t side = engine::Random::Range(0, 2);
    const float angle = engine::Random::Range(30.0f, 60.0f);
    engine::Transform* root = roster::RootOf(*this);
    const engine::Vector3 fist = fistPos ? fistPos->position() : root->position();
    engine::Vector3 hero;
    // Without a hero the distance falls back to 7, the smallest radius, with speed 2.
    const float distance = roster::HeroPosition(hero) ? engine::Vector3::Distance(fist, hero) : 7.0f;
    const float speed = SmashSpeed(distance);
    const auto targets = SmashTargets(fist, root->forward(), distance);
    for (const engine::Vector3& target : targets) {
        calcVec = target - fist;
        engine::GameObject* made = roster::Spawn(bulletPrefab, fist);
        if (CurveBullet2* b = made ? made->GetComponent<CurveBullet2>() : nullptr) {
            b->Init(target, side, enemyStatus->damage, enemyStatus->enemyType, speed, angle);
            tempBullet = b;
        }
    }
    roster::PlayAttackNumber(71);
}

// ---- summon and explosion order ----

void ZombieKingBossController::SummonEnemy() {
    // A clip that calls for more enemies than there are markers gets nothing for the extra calls.
    if (summonEnemyCount < 0 || summonEnemyCount >= static_cast<int32_t>(summonEffects.size())) return;
    if (summonEffect) summonEffect->SetActive(true);
    roster::PlayAttackNumber(73);
    engine::Vector3 hero;
    const bool hasHero = roster::HeroPosition(hero);
    StageInfo* room = roster::CurrentRoom();
    const auto toWorld = [room](const engine::Vector3& local) {
        return room ? room->transform()->TransformPoint(local) : local;
    };
    const auto draw = [] {
        return engine::Vector3(engine::Random::Range(-5.0f, 5.0f), 0.0f, engine::Random::Range(-8.5f, 8.5f));
    };
    // The point is in room coordinates, up to 5 to either side in x and 8.5 in z. Only the
    // distance test and the spawn use the world position; without a room the two are the same.
    summonPos = draw();
    // The limit keeps a hero who covers the area from hanging the frame; after the last redraw the
    // point is accepted even if it is too close.
    for (int32_t redraw = 0; hasHero && redraw < kSummonRedraws &&
                             engine::Vector3::Distance(toWorld(summonPos), hero) < kSummonClearance;
         ++redraw)
        summonPos = draw();
    EnemyStatus* made =
        roster::Summon(summonEnemyPrefab, toWorld(summonPos), roster::SummonStats::FromStage());
    engine::GameObject* marker = summonEffects[static_cast<size_t>(summonEnemyCount)].get();
    // Counted even when the spawn fails, so the next call moves on to its own marker.
    ++summonEnemyCount;
    if (!made) return;
    made->gameObject()->SetActive(true);
    tempEnemy = made;
    // Both lists grow together, as ExplosionAttack pairs status and controller by index.
    summonedEnemys.push_back(made);
    summonedEnemyContoriller.push_back(made->GetComponent<FattyZombieController>());
    if (marker) {
        // Raised 0.03 above the spawn point, just clear of the ground the summon stands on.
        marker->transform()->SetPosition(made->transform()->position() + engine::Vector3(0.0f, 0.03f, 0.0f));
        marker->SetActive(true);
    }
}

void ZombieKingBossController::ExplosionAttack() {
    roster::PlayAttackNumber(74);
    for (size_t i = 0; i < summonedEnemys.size() && i < summonedEnemyContoriller.size(); ++i) {
        EnemyStatus* s = summonedEnemys[i].get();
        FattyZombieController* c = summonedEnemyContoriller[i].get();
        if (s && s->living && c) c->StartExplosionAttack();
    }
    // Emptying both lists keeps their indices paired and means a summon gets the order once.
    // LivingSummons is then 0, so the order cannot come again before new summons arrive.
    summonedEnemys.clear();
    summonedEnemyContoriller.clear();
}

engine::Routine ZombieKingBossController::SummonCoolDown() {
    // The delay runs from the end of the summon attack, not from its start.
    canSummon = false;
    co_await engine::WaitForSeconds{summonDelay};
    canSummon = true;
}

// ---- end ----

void ZombieKingBossController::EndAttackAni() {
    // The clip event and the watch can both arrive; a second pass would start another rest and
    // another cooldown.
    if (ended_) return;
    ended_ = true;
    // Stops a dash whose EndBiteDash event did not come, as when the watch ends the attack.
    isEndBiteDash = true;
    for (auto* fx :
         {roarEffect.get(), craterEffect.get(), summonEffect.get(), biteEffect.get(), dahsEffect.get()})
        if (fx) fx->SetActive(false);
    if (randomNum == 4) {
        for (auto& marker : summonEffects)
            if (marker) marker->SetActive(false);
        StartCoroutine(SummonCoolDown());
    }
    // A bite dash is followed by the much shorter dash pause, 0.1 seconds by default.
    StartCoroutine(RestCoroutine(randomNum == 0 ? dashDealy : attackDelay));
}

engine::Routine ZombieKingBossController::RestCoroutine(float pause) {
    // Idle is set before the animator is updated, so the call plays the state's clip rather than
    // firing the attack trigger again.
    if (enemyStatus) enemyStatus->state = State::Idle;
    EnemyAnimatorControl();
    co_await engine::WaitForSeconds{pause};
    // Both busy flags raised by AttackCoroutine stay up through the pause; the status is tested
    // again because it may go during the wait.
    if (enemyStatus) enemyStatus->isWait = false;
    isAttackCoroutine = false;
}

void ZombieKingBossController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = ZombieKingBossController;
    // The strings are the names the clips use, so a method can be renamed freely but a string only
    // together with its clips.
    AnimationEvents::Register<Self>("StartBiteDash", &Self::StartBiteDash);
    AnimationEvents::Register<Self>("EndBiteDash", &Self::EndBiteDash);
    AnimationEvents::Register<Self>("RoarAttack", &Self::RoarAttack);
    AnimationEvents::Register<Self>("CurveBulletAttack2", &Self::CurveBulletAttack2);
    AnimationEvents::Register<Self>("SummonEnemy", &Self::SummonEnemy);
    AnimationEvents::Register<Self>("ExplosionAttack", &Self::ExplosionAttack);
    AnimationEvents::Register<Self>("EndAttackAni", &Self::EndAttackAni);
}
