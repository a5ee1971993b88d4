// The moves the player triggers: the dash, and the ultimate with its aiming at a tenth of the game's
// speed, its charges and invincibility, and the sword slash and axe whirlwind the controller deals
// itself (the other weapons' ultimate objects deal their own damage).
#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/run_save.h"
#include "game/foundation/services/vibrate_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"
#include "game/hero/player_ultimates.h"
#include "game/hero/ultimate_joystick.h"

namespace {

using State = CharacterStatus::CharacterState;

// The longest a dash waits for its animation's end event.
constexpr float kDashEndLimit = 1.0f;
// The longest an aim is held (in unscaled seconds) before it is taken as released.
constexpr float kAimLimit = 30.0f;

BattleStage* Stage() {
    return BattleStage::Current();
}

// Null without a player record or without an entry for the current hero. Stars and
// UltimateWeaponBonus turn that into 0.
const userHeroInfo* CurrentHeroInfo() {
    const PlayerInfo* record = PlayerInfo::instance;
    return record ? record->Hero(record->Record().currentHeroIdx) : nullptr;
}

// A missing hero counts as 0 stars, which switches off the five-star bonuses, radii and sizes
// below.
int32_t Stars() {
    const userHeroInfo* hero = CurrentHeroInfo();
    return hero ? hero->heroStar : 0;
}

// A missing stick counts as one-hand mode. The aim helpers then find no stick to read and report
// no aim.
bool OneHand(const JoyStick* stick) {
    return !stick || stick->isOneHand;
}

// Without an option manager the vibration still goes ahead; it takes the player's setting to turn
// it off.
void Vibrate() {
    if (OptionManager::instance && OptionManager::instance->isOffVibrate) return;
    if (VibrateManager::instance) VibrateManager::instance->Vibrate(100);
}

// Removes height, so rotations built from the result stay level.
engine::Vector3 Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}

}  // namespace

// ---- dash ----

void PlayerController::StartDash() {
    // Refused during an ultimate, a jump attack or while movement is held. useUltimate covers the
    // aiming phase, when canMove can still be true.
    if (!playerStatus || !playerStatus->living || useUltimate || jumpAttackCoroutine || !canMove) return;
    if (joyStick && joyStick->isDashCool) return;
    // This flag is false while a dash runs, so a second dash has to wait for EndDashAni.
    if (!isEndDashAni) return;
    playerStatus->state = State::Dash;
    PlayerAnimControl();
    if (joyStick) joyStick->UseDash();
    ZeroVelocity();
    // Ends an earlier sequence first, so two loops can't both move the body.
    StopCoroutine(dash_);
    dash_ = StartCoroutine(DashSequence(false));
    if (dashEffect) {
        // Off and on again restarts an effect that is still active from the last dash.
        dashEffect->SetActive(false);
        dashEffect->SetActive(true);
    }
    if (CurrentHero() == 18 && hero_shot::CurrentSkin() == 21) HeroSkin21();
}

engine::Routine PlayerController::DashSequence(bool oneHand) {
    // 1. The direction: the flick, or the stick's direction (the hero's facing when it is idle).
    engine::Vector3 direction = transform()->forward();
    if (joyStick) {
        // The stick's x and y become x and z on the ground. A stick shorter than about 0.00001 is
        // treated as idle and leaves the hero's facing in place.
        const engine::Vector3 stick = oneHand ? joyStick->dashDir : joyStick->dir;
        const engine::Vector3 ground(stick.x, 0.0f, stick.y);
        if (ground.sqrMagnitude() >= 1e-10f) direction = ground;
    }
    // Fixed once for the whole dash, so later stick movement doesn't steer it. The vector keeps
    // its length, which scales the speed.
    direction = Flat(direction);
    // 2.
    isEndDashAni = false;
    isDash = true;
    if (direction.sqrMagnitude() >= 1e-10f)
        transform()->SetRotation(engine::Quaternion::LookRotation(direction));
    // 3. Every frame until the animation's end event (or its time limit), death or a hold.
    const float started = engine::Time::time();
    // Checked anew each frame, since death, the end event or a cleared canMove can come between
    // frames. StartUltimate clears canMove, which also stops this loop.
    while (playerStatus && playerStatus->living && !isEndDashAni && canMove) {
        // A clip without an end event would hold the loop open. After one second of game time the
        // sequence calls EndDashAni itself, so the flags and the skin effect there are handled the
        // same way.
        if (engine::Time::time() - started > kDashEndLimit) {
            EndDashAni();
            break;
        }
        // With a unit direction and a move speed of 5, the dash covers 5 * 1.2 = 6 units per
        // second.
        MoveBodyBy(direction * (playerStatus->currentMoveSpeed * 1.2f * engine::Time::smoothDeltaTime()));
        ZeroVelocity();
        SetElementalPos();
        SetSwordPos();
        co_await engine::NextFrame();
    }
}

// Moves the hero by a step, through the rigidbody when there is one. MovePosition takes effect at
// the next physics step, so several frames may ask for a move before the body has gone anywhere.
void PlayerController::MoveBodyBy(const engine::Vector3& step) {
    if (!rigidbody) {
        transform()->SetPosition(transform()->position() + step);
        return;
    }
    const engine::Vector3 now = rigidbody->position();
    // A body that hasn't left moveFrom_ still has its last move waiting, and the new step is added
    // to that target. With the body at 0 and two frames of 0.1, the targets are 0.1 and then 0.2.
    // Measured from the body each time, the second request would be 0.1 again and a step would be
    // lost.
    const bool pending = movePending_ && (now - moveFrom_).sqrMagnitude() < 1e-12f;
    moveFrom_ = now;
    moveTarget_ = (pending ? moveTarget_ : now) + step;
    movePending_ = true;
    rigidbody->MovePosition(moveTarget_);
}

// Reached from DashSequence at its time limit, or from the animation's end event. Setting
// isEndDashAni ends the loop at its next check and lets StartDash accept a new dash.
void PlayerController::EndDashAni() {
    isEndDashAni = true;
    isDash = false;
    if (CurrentHero() == 11 && hero_shot::CurrentSkin() == 4) HeroSkin4();
}

// ---- reach and bonus ----

float PlayerController::SwordUltimateRadius(int32_t hero, int32_t stars) {
    // The larger radii need five stars and a listed hero. Hero 18 reaches 6.3 with five stars and
    // 4.5 with four, and an unlisted hero stays at 4.5.
    if (stars > 4) {
        switch (hero) {
            case 2:
            case 13:
                return 5.9f;
            case 18:
                return 6.3f;
            case 20:
                return 7.0f;
            default:
                break;
        }
    }
    return 4.5f;
}

float PlayerController::WhirlwindRadius(int32_t hero, int32_t stars) {
    // Same rule as the sword's radius, with its own table: hero 18 gets 5.0 with five stars and
    // 3.5 below that.
    if (stars > 4) {
        switch (hero) {
            case 2:
            case 13:
                return 4.6f;
            case 18:
                return 5.0f;
            case 20:
                return 7.0f;
            default:
                break;
        }
    }
    return 3.5f;
}

int32_t PlayerController::UltimateWeaponBonus() {
    const PlayerInfo* record = PlayerInfo::instance;
    const userHeroInfo* hero = CurrentHeroInfo();
    // A weapon index below 1 means none is equipped, and so gives no bonus.
    if (!record || !hero || hero->hero_weapon < 1) return 0;
    const InvenItem* weapon = record->Item(hero->hero_weapon);
    if (!weapon) return 0;
    // Grade 3 at level 5 gives (3 * 10 + 10) * 5 = 200. The product is made in 64 bits and
    // clamped, so large values can't wrap round to a negative bonus.
    const int64_t bonus = (static_cast<int64_t>(weapon->itemGrade) * 10 + 10) * weapon->itemLv;
    return static_cast<int32_t>(std::clamp<int64_t>(bonus, 0, std::numeric_limits<int32_t>::max()));
}

// ---- using and aiming ----

bool PlayerController::AimHeld() const {
    // One-hand mode reads the movement stick, two-stick mode the separate ultimate stick. If the
    // chosen stick is missing the aim counts as released, and the aiming loop ends at its first
    // check.
    if (OneHand(joyStick.get())) return joyStick && joyStick->tryUseUltimate;
    return ultimateStick && ultimateStick->tryUseUltimate;
}

// Must pick the stick the same way as AimHeld and AimDir, or the hold and the direction would come
// from different sticks.
bool PlayerController::AimCanTarget() const {
    if (OneHand(joyStick.get())) return joyStick && joyStick->canTargeting;
    return ultimateStick && ultimateStick->canTargeting;
}

// The stick's y becomes z on the ground. The length is kept, so a small push gives a small vector.
engine::Vector3 PlayerController::AimDir() const {
    const engine::Vector3 d = OneHand(joyStick.get())
                                  ? (joyStick ? joyStick->dir : engine::Vector3::zero)
                                  : (ultimateStick ? ultimateStick->dir : engine::Vector3::zero);
    return engine::Vector3(d.x, 0.0f, d.y);
}

// Compares squared distances, which gives the same order without a square root. On a tie the
// earlier enemy in the list wins, and null means no living enemy was found.
BattleEnemy* PlayerController::NearestLivingEnemy() const {
    BattleEnemy* nearest = nullptr;
    float best = 10000000.0f;
    const engine::Vector3 at = transform()->position();
    for (const engine::Ref<BattleEnemy>& e : enemy) {
        if (!e || !e->living) continue;
        const float d = (e->transform()->position() - at).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = e.get();
        }
    }
    return nearest;
}

void PlayerController::UseUltimate() {
    // 1.
    if (!playerStatus || !playerStatus->living) return;
    // 2.
    engine::Time::SetTimeScale(0.1f);
    // Blocks StartDash from here until EndOfUltimate clears it, through both the aiming and the
    // move itself. The slow time scale ends earlier, in StartUltimate.
    useUltimate = true;
    BattleEvents::dashButton(false);
    // 3.
    if (joyStick && !joyStick->isOneHand && joyStick->isDrag && playerStatus->state == State::Move) {
        // In two-stick mode the hero may be walking when the aim starts, so the walk is turned to
        // idle first.
        playerStatus->state = State::Idle;
        PlayerAnimControl();
    }
    // 4.
    if (BattleStage* stage = Stage()) {
        // Refreshed before the aim starts because the aiming picks its nearest enemy from this
        // list, and the hits later run over it too.
        if (std::vector<engine::Ref<BattleEnemy>>* list = stage->GetCurrentStageEnemyList()) enemy = *list;
    }
    // Two aiming sequences at once would each call StartUltimate and spend charges twice.
    StopCoroutine(aim_);
    const int32_t weapon = WeaponType();
    // These weapons strike a spot and use ultimatePos. The others work from ultimateDir, or strike
    // around the hero.
    if (weapon == 3 || weapon == 5 || weapon == 6)
        aim_ = StartCoroutine(PointAimingSequence());
    else
        aim_ = StartCoroutine(DirectionAimingSequence());
    // 5.
    if (SoundManager::instance) SoundManager::instance->PlayUltimateReady();
    BattleEvents::ultimateTried();
}

engine::Routine PlayerController::PointAimingSequence() {
    engine::GameObject* mark = aimingMarks[0].get();
    // 1. The circle starts under the nearest living enemy, or under shot point 0.
    if (mark) mark->SetActive(true);
    // The hero's own position is the last fallback. It also serves as the target when there is no
    // mark to read.
    engine::Vector3 start = transform()->position();
    if (BattleEnemy* nearest = NearestLivingEnemy())
        start = nearest->transform()->position();
    else if (!spawnPos.empty() && spawnPos[0])
        start = spawnPos[0]->position();
    if (mark) mark->transform()->SetPosition(engine::Vector3(start.x, 0.02f, start.z));
    // 2. The circle follows the stick per displayed frame, kept on screen.
    const float began = engine::Time::unscaledTime();
    // Measured in unscaled time because the game runs at a tenth of its speed here: 30 seconds of
    // scaled time would last 300 real seconds.
    while (AimHeld() && engine::Time::unscaledTime() - began < kAimLimit) {
        if (AimCanTarget() && mark) {
            ultimateDir = AimDir();
            // The step is per frame and not scaled by time: a full push at 60 frames per second
            // moves the circle 6 units per second.
            engine::Vector3 at = mark->transform()->position() + ultimateDir * 0.1f;
            if (engine::Camera* cam = engine::Camera::main()) {
                // Clamping x and y between 0 and 1 keeps the point inside the view, while the
                // untouched z holds its depth for the way back to world space. The height that
                // comes back is replaced by 0.02 below.
                engine::Vector3 view = cam->WorldToViewportPoint(at);
                view.x = std::clamp(view.x, 0.0f, 1.0f);
                view.y = std::clamp(view.y, 0.0f, 1.0f);
                at = cam->ViewportToWorldPoint(view);
            }
            mark->transform()->SetPosition(engine::Vector3(at.x, 0.02f, at.z));
        }
        co_await engine::NextFrame();
    }
    // 3. Release.
    ultimatePos = mark ? mark->transform()->position() : Flat(start);
    // An aim on the hero's own spot gives no direction to look along, so the hero then keeps the
    // current rotation.
    const engine::Vector3 facing = Flat(ultimatePos - transform()->position());
    if (facing.sqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(facing));
    StartUltimate();
    if (mark) {
        // The mark goes back to its resting place after ultimatePos has been read from it. Doing
        // this earlier would lose the aimed point.
        mark->transform()->SetLocalPosition(engine::Vector3(1.0f, 0.01f, 1.0f));
        mark->SetActive(false);
    }
}

engine::Routine PlayerController::DirectionAimingSequence() {
    engine::GameObject* mark = aimingMarks[1].get();
    // Turns the arrow along a direction. A zero vector leaves it as it was, since no rotation can
    // be built from it.
    const auto pointMark = [mark](const engine::Vector3& direction) {
        if (mark && direction.sqrMagnitude() >= 1e-10f)
            mark->transform()->SetRotation(engine::Quaternion::LookRotation(direction.normalized()));
    };
    // 1. Towards the nearest living enemy, or along shot point 0.
    if (mark) mark->SetActive(true);
    // Taken once before the loop, as the fallback for the start and again for the release.
    const engine::Vector3 shotForward =
        !spawnPos.empty() && spawnPos[0] ? spawnPos[0]->forward() : transform()->forward();
    if (BattleEnemy* nearest = NearestLivingEnemy())
        ultimateDir = Flat(nearest->transform()->position() - transform()->position());
    else
        ultimateDir = shotForward;
    pointMark(ultimateDir);
    // 2.
    const float began = engine::Time::unscaledTime();
    while (AimHeld() && engine::Time::unscaledTime() - began < kAimLimit) {
        const engine::Vector3 aim = AimDir();
        // A centred stick is ignored, so the last direction holds, or the one towards the nearest
        // enemy if the player hasn't aimed yet.
        if (AimCanTarget() && aim.sqrMagnitude() >= 1e-10f) ultimateDir = aim;
        pointMark(ultimateDir);
        co_await engine::NextFrame();
    }
    // 3. Release: a zero aim goes to the target, or along shot point 0.
    if (ultimateDir.sqrMagnitude() < 1e-10f) {
        // The direction can still be zero here, for example when the nearest enemy stood on the
        // hero's spot and the stick wasn't used.
        ultimateDir = target ? Flat(target->transform()->position() - transform()->position()).normalized()
                             : shotForward;
    }
    if (Flat(ultimateDir).sqrMagnitude() >= 1e-10f)
        transform()->SetRotation(engine::Quaternion::LookRotation(Flat(ultimateDir)));
    StartUltimate();
    if (mark) {
        // Clears the aimed rotation, so the arrow is in line with its parent again before the next
        // use.
        mark->transform()->SetLocalRotation(engine::Quaternion::identity);
        mark->SetActive(false);
    }
}

// ---- the ultimate ----

void PlayerController::StartUltimate() {
    // Both aiming sequences end here, after they have stored the aim and turned the hero. The
    // order matters: the weapon is set up first, then the charge is spent, and the five-star bonus
    // comes last because it may give a charge back.
    if (!playerStatus) return;
    // 1.
    BattleEvents::ultimateReleased();
    // 2. By weapon type, back at full speed.
    engine::Time::SetTimeScale(1.0f);
    // The hero may have died while aiming. The game's speed is restored either way, but the
    // animation needs a living hero.
    if (playerStatus->living && animator) animator->SetTrigger("Ultimate");
    SoundManager* sound = SoundManager::instance;
    switch (WeaponType()) {
        case 1:
            if (animator) animator->SetFloat("UltimateSpeed", 1.3f);
            if (playerUltimate) playerUltimate->SetActive(true);
            if (sound) sound->PlayUltimate(0);
            break;
        case 2:
            if (animator) animator->SetFloat("UltimateSpeed", 1.5f);
            // Normalized so the whirlwind's speed doesn't depend on how far the stick was pushed.
            // A zero aim makes it spin on the spot.
            whirlwindDir =
                ultimateDir.magnitude() > 0.00001f ? ultimateDir.normalized() : engine::Vector3::zero;
            break;
        case 4:
            // Sets the rotation alone; the position comes later, from StartCrossbowUltimate.
            if (playerUltimate && ultimateDir.sqrMagnitude() >= 1e-10f)
                playerUltimate->transform()->SetRotation(engine::Quaternion::LookRotation(ultimateDir));
            break;
        case 5:
            if (sound) sound->PlayUltimateStart(0);
            break;
        case 6:
            if (animator) animator->SetFloat("UltimateSpeed", 1.0f);
            if (sound) sound->PlayUltimateStart(0);
            break;
        default:
            break;
    }
    // Holds the hero in place until EndOfUltimate gives both back.
    canRotate = canMove = false;
    // 3. Charges.
    playerStatus->SetCurrentUltimateCount(HasSkill(73) ? -2 : -1, true);
    // The count has just changed, so the bar and the save both take the new number. Skill 73 makes
    // the ultimate cost two charges instead of one, in return for the longer reach in
    // UltimateAreaHit.
    if (playerStatus->myHpBar) playerStatus->myHpBar->UpdatePlayerUltimateBar();
    if (RunSave* saves = RunSave::Current()) saves->SaveUltimateCount();
    // 4, 5.
    playerStatus->StartUltimateInvincibilityCoroutine();
    Vibrate();
    // 6. The five-star bonus of the hero.
    if (Stars() <= 4) return;
    // Applies an effect to each enemy that is alive and active in the scene, at whatever distance.
    const auto everyLiving = [this](auto&& apply) {
        for (const engine::Ref<BattleEnemy>& e : enemy) {
            if (e && e->living && e->gameObject()->activeInHierarchy()) apply(*e);
        }
    };
    switch (CurrentHero()) {
        case 1:
            everyLiving([this](BattleEnemy& e) { e.PoisonAttack(playerStatus->Damage); });
            break;
        case 3:
            // One chance in ten to get a charge back. That cancels a cost of one and halves the
            // cost of two under skill 73. The bar and the save are brought up to date again.
            if (engine::Random::Range(0.0f, 1.0f) < 0.1f) {
                playerStatus->SetCurrentUltimateCount(1, true);
                if (playerStatus->myHpBar) playerStatus->myHpBar->UpdatePlayerUltimateBar();
                if (RunSave* saves = RunSave::Current()) saves->SaveUltimateCount();
            }
            break;
        case 4:
            // Three chances in ten. Both sticks are reset because either may be the one in use,
            // depending on the control mode.
            if (engine::Random::Range(0.0f, 1.0f) < 0.3f) {
                if (joyStick) joyStick->ResetUltimateCoolTime();
                if (ultimateStick) ultimateStick->ResetUltimateCoolTime();
            }
            break;
        case 5:
            // Heals a tenth of the maximum, with the fraction dropped: 1234 gives 123.
            playerStatus->IncreasePlayerCurrentHp(
                static_cast<int32_t>(static_cast<float>(playerStatus->MaxHp()) * 0.1f));
            break;
        case 6:
            everyLiving([](BattleEnemy& e) { e.IceAttack(); });
            break;
        case 10:
            everyLiving([this](BattleEnemy& e) { e.FireAttack(playerStatus->Damage); });
            break;
        default:
            break;
    }
}

// Deals one hit to each enemy in a circle round the hero. The sword calls it once per strike and
// the whirlwind once per hit, each with its own radius and factor.
void PlayerController::UltimateAreaHit(float radius, float factor) {
    if (!playerStatus) return;
    // With a radius of 4.5 and skill 73 the reach is 6.0, and an enemy of width 0.5 is hit up to
    // 6.5 units away.
    const float reach = radius + (HasSkill(73) ? 1.5f : 0.0f);
    // A weapon bonus of 200, Damage of 300 and UltimageDamage of 50 give 200 + 150 + 50 = 400. The
    // sum is made in 64 bits and clamped to the 32-bit range before it is passed on. The factor
    // isn't included here; it goes to Damaged separately.
    const int64_t sum =
        static_cast<int64_t>(UltimateWeaponBonus()) + playerStatus->Damage / 2 + playerStatus->UltimageDamage;
    const int32_t damage =
        static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    const engine::Vector3 at = transform()->position();
    // The list can change under a hit (a death), so the hits go to a copy.
    const std::vector<engine::Ref<BattleEnemy>> targets = enemy;
    for (const engine::Ref<BattleEnemy>& e : targets) {
        // Enemies in the air are passed over. The living check is made at each turn because an
        // earlier hit in this loop may have killed one further on.
        if (!e || !e->living || e->state == State::Jump || !e->gameObject()->activeInHierarchy()) continue;
        if ((e->transform()->position() - at).magnitude() > reach + e->width) continue;
        e->Damaged(engine::Vector3::zero, playerStatus->UltimateDamageFactor * factor, damage, 7, 0, false,
                   0.0f);
    }
}

// The common end of all the ultimates: it gives back movement and rotation and lets StartDash work
// again. Without this call the hero would stay locked after StartUltimate.
void PlayerController::EndOfUltimate() {
    canRotate = canMove = true;
    useUltimate = false;
    // A dead hero keeps the current state, so the idle animation doesn't replace it.
    if (playerStatus && playerStatus->living) {
        playerStatus->state = State::Idle;
        PlayerAnimControl();
    }
    // UseUltimate turned the dash button off in both modes, but it comes back just for two-stick
    // play.
    if (joyStick && !joyStick->isOneHand) BattleEvents::dashButton(true);
}

void PlayerController::SwordUltimateAttack() {
    UltimateAreaHit(SwordUltimateRadius(CurrentHero(), Stars()), 1.7f);
}

void PlayerController::EndSwordUltimate() {
    // Switched off so that StartUltimate's next SetActive(true) starts the slash again.
    if (playerUltimate) playerUltimate->SetActive(false);
    EndOfUltimate();
}

void PlayerController::StartWhirlwind() {
    engine::Time::SetTimeScale(1.0f);
    if (animator) animator->SetFloat("UltimateSpeed", 1.0f);
    // WhirlwindAttack counts its hits from here; a count left over from the last use would end the
    // new whirlwind early.
    cnt = 0;
    // An earlier loop still running would add its own steps to the movement.
    StopCoroutine(whirlwind_);
    whirlwind_ = StartCoroutine(WhirlwindSequence());
}

engine::Routine PlayerController::WhirlwindSequence() {
    // Cleared before the loop, as the last whirlwind left it true.
    isEndWhirlwind = false;
    // Bounded by the whirlwind's own end (the fifth hit or its end event); a clip without them still
    // stops after a few seconds.
    const float started = engine::Time::time();
    while (!isEndWhirlwind && playerStatus && playerStatus->living && engine::Time::time() - started < 5.0f) {
        // 3 units per second along the aimed direction, so about 15 units at most within the
        // five-second limit. It moves the body even though canMove is false, since that flag isn't
        // checked here.
        MoveBodyBy(whirlwindDir * 3.0f * engine::Time::deltaTime());
        SetElementalPos();
        SetSwordPos();
        co_await engine::NextFrame();
    }
}

// Runs once per hit of the spin. The first hit shows the effect, the first two play the sound and
// the fifth ends the movement. Five hits at a factor of 0.9 add up to 4.5.
void PlayerController::WhirlwindAttack() {
    ++cnt;
    if ((cnt == 1 || cnt == 2) && SoundManager::instance) SoundManager::instance->PlayUltimate(1);
    if (cnt == 1 && playerUltimate) playerUltimate->SetActive(true);
    UltimateAreaHit(WhirlwindRadius(CurrentHero(), Stars()), 0.9f);
    if (cnt >= 5) {
        // Stops the loop in WhirlwindSequence at its next check. The hero gets control back later,
        // in EndWhirlwind.
        isEndWhirlwind = true;
        if (playerUltimate) playerUltimate->SetActive(false);
    }
}

void PlayerController::EndWhirlwind() {
    // Set here too, because the animation can end before the fifth hit.
    isEndWhirlwind = true;
    EndOfUltimate();
}

void PlayerController::InstantiateBowUltimate() {
    if (SoundManager::instance) SoundManager::instance->PlayUltimate(2);
    // A rain still falling keeps going; the new one is a second object from the template.
    if (playerUltimate && playerUltimate->activeSelf()) {
        // The field moves on to the new object while the old one stays in the scene. If the
        // template can't be loaded, the current object is moved and used again.
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("Ultimate/2"))
            playerUltimate = engine::Instantiate(*prefab, ultimatePos, engine::Quaternion::identity);
    }
    if (playerUltimate) {
        playerUltimate->transform()->SetPosition(ultimatePos);
        playerUltimate->SetActive(true);
    }
    // Back to normal from the speed of the release, so the rest of the animation isn't affected.
    if (animator) animator->SetFloat("UltimateSpeed", 1.0f);
}

void PlayerController::StartCrossbowUltimate() {
    if (SoundManager::instance) SoundManager::instance->PlayUltimate(3);
    // The volley starts at shot point 0, or at the hero's position when there is no such point.
    const engine::Vector3 muzzle =
        !spawnPos.empty() && spawnPos[0] ? spawnPos[0]->position() : transform()->position();
    if (playerUltimate && playerUltimate->activeSelf()) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("Ultimate/3"))
            playerUltimate = engine::Instantiate(*prefab, muzzle, engine::Quaternion::identity);
    }
    if (playerUltimate) {
        playerUltimate->transform()->SetPosition(muzzle);
        playerUltimate->SetActive(true);
    }
}

void PlayerController::StartIceNova() {
    if (!playerUltimate) return;
    // Placed before it is switched on, so the nova starts at the aimed point and not where it was
    // last used.
    playerUltimate->transform()->SetPosition(ultimatePos);
    playerUltimate->SetActive(true);
}

void PlayerController::StartMeteor() {
    // StartUltimate has already restored full speed; setting it again here has no further effect
    // unless something slowed the game in between.
    engine::Time::SetTimeScale(1.0f);
    if (!playerUltimate) return;
    playerUltimate->SetActive(true);
    playerUltimate->transform()->SetPosition(ultimatePos);
}

// Frees the hero but leaves the rain active, which is why InstantiateBowUltimate has to deal with
// one that is still falling.
void PlayerController::EndBowUltimate() {
    EndOfUltimate();
}

void PlayerController::EndCrossbowUltimate() {
    EndOfUltimate();
}

// Like the bow's end, this gives back control and doesn't switch the ultimate object off.
void PlayerController::EndNova() {
    EndOfUltimate();
}

void PlayerController::EndMeteor() {
    EndOfUltimate();
}

// ---- five-star sizes ----

void PlayerController::ApplyFiveStarUltimateSizes() {
    // Below five stars the marks and objects keep their sizes. The values set below are absolute,
    // not factors, so calling this twice gives the same result.
    if (Stars() <= 4) return;
    struct Row {
        // Hero and weapon type together are the key, and each pair appears once in the table.
        int32_t hero, weapon;
        float mark0, mark1, object;  // 0: unchanged
    };
    static constexpr Row kRows[] = {
        {2, 1, 0, 1.25f, 2.15f},  {2, 2, 0, 1.25f, 2.7f},  {12, 5, 2.15f, 0, 0.75f}, {12, 6, 2.0f, 0, 1.95f},
        {13, 1, 0, 1.25f, 2.15f}, {13, 2, 0, 0, 2.7f},     {17, 5, 2.25f, 0, 0.8f},  {17, 6, 2.1f, 0, 2.05f},
        {18, 1, 0, 1.5f, 2.7f},   {18, 2, 0, 1.25f, 3.0f}, {19, 5, 2.25f, 0, 0.8f},  {19, 6, 2.1f, 0, 2.05f},
        {20, 1, 0, 2.0f, 3.5f},   {20, 2, 0, 2.0f, 4.0f},  {21, 3, 1.9f, 0, 0.87f},
    };
    const int32_t hero = CurrentHero();
    const int32_t weapon = WeaponType();
    // Handled apart from the table because it changes the arrow's x scale and calls SetSize, and a
    // Row has no column for either.
    if (hero == 21 && weapon == 4) {
        // The volley is widened: the arrow mark along its width, the volley's box to 4 units.
        if (aimingMarks[1]) {
            engine::Vector3 scale = aimingMarks[1]->transform()->localScale();
            scale.x = 2.3f;
            aimingMarks[1]->transform()->SetLocalScale(scale);
        }
        if (playerUltimate) {
            if (CrossbowUltimate* volley = playerUltimate->GetComponent<CrossbowUltimate>())
                volley->SetSize(4.0f);
        }
        return;
    }
    // For hero 18 with weapon 1, mark0 is 0 and the circle is left alone, the arrow's z scale
    // becomes 1.5 and the object is scaled to 2.7. A pair that isn't listed changes nothing.
    for (const Row& row : kRows) {
        if (row.hero != hero || row.weapon != weapon) continue;
        if (row.mark0 > 0.0f && aimingMarks[0])
            aimingMarks[0]->transform()->SetLocalScale(engine::Vector3(row.mark0, row.mark0, row.mark0));
        if (row.mark1 > 0.0f && aimingMarks[1]) {
            engine::Vector3 scale = aimingMarks[1]->transform()->localScale();
            // Just z is changed, so the arrow gets longer while its width stays as it was.
            scale.z = row.mark1;
            aimingMarks[1]->transform()->SetLocalScale(scale);
        }
        if (row.object > 0.0f && playerUltimate)
            playerUltimate->transform()->SetLocalScale(engine::Vector3(row.object, row.object, row.object));
        return;
    }
}
