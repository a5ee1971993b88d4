/*
 * Drives the tutorial hero: walking, dash, bow, staff, sword and ultimate, and moves the tutorial
 * on when each is first done. Update picks an action when the hero is idle and runs it as the one
 * coroutine in `action_`; FixedUpdate walks him while none runs. Each action waits for moments of
 * its animation clip through the `awaited_` mask and takes them itself when the clip is late.
 * Finishing an action calls EndCurrentTutorial, which advances the step and puts the game in its
 * explaining state, where Blocked stops the hero.
 */
#include "game/story/tutorial_player_controller.h"

#include <cmath>
#include <utility>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/rendering/particle_system.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_arrow.h"
#include "game/stage/ui_manager.h"
#include "game/story/tutorial_game_manager.h"
#include "game/story/tutorial_joystick.h"
#include "game/story/tutorial_magic_ball.h"

namespace {

constexpr float kDashSpeedFactor = 1.2f;

using ClipEvent = TutorialPlayerController::ClipEvent;

TutorialGameManager* Game() {
    return TutorialGameManager::instance;
}
SoundManager* Sound() {
    return SoundManager::instance;
}

// Drops the height, so distances and facings are measured on the ground whatever the height of the
// two objects.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

void TutorialPlayerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using TPC = TutorialPlayerController;
    // These names go through OnClipEvent, which ignores a moment no action is waiting for. The two
    // registered directly below do not belong to a wait and run whenever their clip raises them.
    auto awaited = [](const char* name, ClipEvent event) {
        AnimationEvents::RegisterCallable<TPC>(
            name, [event](TPC& hero, const engine::AnimationEvent&) { hero.OnClipEvent(event); });
    };
    awaited("SetLongDistanceAttackPos", ClipEvent::AimBow);
    awaited("LongDistanceAttack", ClipEvent::ShootBow);
    awaited("SetMagicAttackPos", ClipEvent::AimStaff);
    awaited("MagicAttack", ClipEvent::CastStaff);
    awaited("EndJumpAttack", ClipEvent::EndJump);
    awaited("SwordUltimateAttack", ClipEvent::UltimateHit);
    awaited("EndSwordUltimate", ClipEvent::UltimateEnd);
    awaited("EndDashAni", ClipEvent::DashEnd);
    awaited("MeleeAttack1", ClipEvent::SwingHit);
    awaited("EndMeleeAttack1", ClipEvent::SwingEnd);
    AnimationEvents::Register<TPC>("ResetJumpAttackSpeed", &TPC::ResetJumpAttackSpeed);
    AnimationEvents::Register<TPC>("JumpAttackInvincibility", &TPC::JumpAttackInvincibility);
}

// Replaces the whole mask instead of adding to it, so moments still open from an earlier action
// are forgotten. The events are combined as bits, so each enum value needs a bit of its own.
void TutorialPlayerController::Await(std::initializer_list<ClipEvent> events) {
    awaited_ = 0;
    for (ClipEvent event : events) awaited_ |= static_cast<uint32_t>(event);
}

// Tests and clears in one step. Clip and time limit both go through here, so whichever comes first
// handles the moment and the other finds the bit gone.
bool TutorialPlayerController::TakeAwaited(ClipEvent event) {
    if (!Awaits(event)) return false;
    awaited_ &= ~static_cast<uint32_t>(event);
    return true;
}

void TutorialPlayerController::OnClipEvent(ClipEvent event) {
    // The bit is cleared before the handler runs. A clip that raises the same event twice, or
    // raises it after the time limit, has no further effect.
    if (!TakeAwaited(event)) return;
    switch (event) {
        case ClipEvent::AimBow:
            SetLongDistanceAttackPos();
            break;
        case ClipEvent::ShootBow:
            LongDistanceAttack();
            break;
        case ClipEvent::AimStaff:
            SetMagicAttackPos();
            break;
        case ClipEvent::CastStaff:
            MagicAttack();
            break;
        case ClipEvent::EndJump:
            EndJumpAttack();
            break;
        case ClipEvent::UltimateHit:
            SwordUltimateAttack();
            break;
        case ClipEvent::UltimateEnd:
            EndSwordUltimate();
            break;
        case ClipEvent::DashEnd:
            EndDashAni();
            break;
        case ClipEvent::SwingHit:
            SwordSwingHit();
            break;
        case ClipEvent::SwingEnd:
            SetState(State::Idle);
            break;
    }
}

void TutorialPlayerController::Awake() {
    if (!joyStick) joyStick = TutorialJoystick::instance;
}

void TutorialPlayerController::Start() {
    // Looked up again because the stick fills `instance` in its own Awake, which may run after
    // this object's.
    if (!joyStick) joyStick = TutorialJoystick::instance;
    // The stick needs the way back: it reads `isEndDashAni` before it allows a flick and calls
    // ReleaseUltimate when a hold ends.
    if (joyStick) joyStick->playerController = this;
    // The hero starts with the bow.
    attackType = 2;
    SetWeaponTypes(2, 3);
    ShowWeapon("Items/Weapon/Normal/2", 1);
    MakeArrows();
    if (const engine::Prefab* muzzle = engine::Resources::LoadPrefab("Effects/Arrow_Attack_eff")) {
        playerAttackEffect = engine::Instantiate(*muzzle, transform());
        if (playerAttackEffect) {
            playerAttackEffect->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.35f, 1.5f));
            playerAttackEffect->SetActive(false);
        }
    }
    if (animator) animator->SetFloat("AttackSpeed", 1.0f);
    if (!mainCam) mainCam = engine::Camera::main();
    StartCoroutine(FollowHpBar());
}

// A missing controller keeps the current one, but the speed is still set. It is set after the swap
// so that it lands on the controller now in use.
void TutorialPlayerController::SetController(size_t idx, float attackSpeed) {
    if (!animator) return;
    if (idx < animators.size() && animators[idx]) animator->SetRuntimeAnimatorController(animators[idx]);
    animator->SetFloat("AttackSpeed", attackSpeed);
}

engine::Routine TutorialPlayerController::FollowHpBar() {
    // At the end of the frame the camera has made its move, so the bar sits where the hero is seen.
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        PlaceHpBar();
    }
}

void TutorialPlayerController::PlaceHpBar() {
    if (!hpBar) return;
    engine::Camera* camera = mainCam ? mainCam.get() : engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 over = transform()->position() + engine::Vector3(0.0f, kHpBarHeight, 0.0f);
    const engine::Vector3 screen = camera->WorldToScreenPoint(over);
    hpBar->SetPosition(engine::Vector3(screen.x, screen.y, 0.0f));
}

void TutorialPlayerController::OnDestroy() {
    // The listener captures `this`, so it must not outlive the hero. A negative id means it was
    // never added, which is the case until the sword is taken.
    if (joyStick && ultimateListener_ >= 0) joyStick->CharacterUltimate.RemoveListener(ultimateListener_);
}

// The zero `damage` is what arrows, magic balls and the ultimate are given when they strike.
void TutorialPlayerController::PrepareStatus() {
    maxHp = 1000;
    currentHp = 1000;
    damage = 0;
    criticalDamage = 150;
}

void TutorialPlayerController::SetWeaponTypes(int32_t attack, int32_t weapon) {
    if (PlayerInfo* player = PlayerInfo::instance) {
        player->SetWeaponClass(attack, weapon);
    }
}

// The old model goes first, so a missing prefab leaves the hero without a weapon model and not
// with the wrong one. `anchor` indexes `weaponPos` directly and must be within it; an empty anchor
// falls back to the hero's own transform.
void TutorialPlayerController::ShowWeapon(const char* path, int32_t anchor) {
    if (currentWeaponGO) engine::Destroy(currentWeaponGO.get());
    currentWeaponGO = nullptr;
    const engine::Prefab* model = engine::Resources::LoadPrefab(path);
    engine::Transform* parent =
        weaponPos[static_cast<size_t>(anchor)] ? weaponPos[static_cast<size_t>(anchor)].get() : transform();
    if (model) currentWeaponGO = engine::Instantiate(*model, parent);
}

// Index 0 gives the staff (attack type 3) and index 1 the sword (attack type 1); any other index
// changes nothing.
void TutorialPlayerController::SwapPlayerWeapon(int32_t idx) {
    if (idx == 0) {
        attackType = 3;
        SetWeaponTypes(3, 5);
        ShowWeapon("Items/Weapon/Normal/4", 0);
        SetController(0, 1.0f);
        magicExplosionRange = 2.0f;
        spawnPosList.resize(2);
        spawnDir.resize(2);
    } else if (idx == 1) {
        attackType = 1;
        SetWeaponTypes(1, 1);
        ShowWeapon("Items/Weapon/Normal/0", 0);
        SetController(1, 0.7f);
        if (attackRangeIndicator) attackRangeIndicator->SetActive(true);
        ShowSwordEffects();
        // Only the sword answers the ultimate gesture. The id check keeps a second swap from
        // adding a second listener, which would start the aim twice for one gesture.
        if (joyStick && ultimateListener_ < 0)
            ultimateListener_ = joyStick->CharacterUltimate.AddListener([this] { UseUltimate(); });
    }
}

// The sword's ultimate object and its two swing effects, made under the hero; a template that is missing
// leaves the scene's own placeholder or no effect.
void TutorialPlayerController::ShowSwordEffects() {
    if (const engine::Prefab* ultimate = engine::Resources::LoadPrefab("Ultimate/0")) {
        if (playerUltimate) engine::Destroy(playerUltimate.get());
        playerUltimate = engine::Instantiate(*ultimate, transform());
        if (playerUltimate) playerUltimate->SetActive(false);
    }
    // The swing effects are made once, whereas the ultimate object above is replaced on each call.
    if (!playerAttackEffectArr.empty()) return;
    const std::pair<const char*, float> effects[] = {{"Effects/Sword_Attack_eff_1", 0.36f},
                                                     {"Effects/Sword_Attack_eff_2", 0.56f}};
    for (const auto& [path, z] : effects) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        engine::GameObject* made = prefab ? engine::Instantiate(*prefab, transform()) : nullptr;
        if (!made) continue;
        made->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.0f, z));
        made->SetActive(false);
        playerAttackEffectArr.emplace_back(made);
    }
}

bool TutorialPlayerController::Blocked() const {
    const TutorialGameManager* game = Game();
    // A missing game manager counts as blocked, which is why Update may use Game() without a check
    // of its own once it is past this test.
    if (!game) return true;
    if (game->gameState == TutorialGameState::Explain || game->gameState == TutorialGameState::End)
        return true;
    if (game->gameState == TutorialGameState::MoveNextStage || game->IsRoomChanging()) return true;
    if (const UIManager* ui = UIManager::instance; ui && (ui->OnUIPanel || ui->isOnPausePanel)) return true;
    return false;
}

// Sets the state and the animator together. A refused attack falls back to Idle, so callers must
// look at `state` again before they start the attack's routine.
void TutorialPlayerController::SetState(State next) {
    state = next;
    engine::Animator* anim = animator.get();
    switch (next) {
        case State::Idle:
            if (anim) {
                anim->SetBool("Idle", true);
                anim->SetBool("Move", false);
                anim->SetBool("Attack", false);
            }
            break;
        case State::Attack:
            if (!canAttack) {
                SetState(State::Idle);
                return;
            }
            if (anim) {
                // The sword's leap is a one-time trigger; swings, shots and casts use the Attack
                // flag, which stays on until another state clears it.
                if (attackType == 1 && canJumpAttack)
                    anim->SetTrigger("JumpAttack");
                else
                    anim->SetBool("Attack", true);
                anim->SetBool("Move", false);
                anim->SetBool("Idle", false);
            }
            break;
        case State::Move:
            // The state is already Move here; only the animator keeps its pose when walking is
            // locked.
            if (!canMove) return;
            if (anim) {
                anim->SetBool("Move", true);
                anim->SetBool("Idle", false);
                anim->SetBool("Attack", false);
            }
            break;
        case State::Dash:
            if (anim) {
                anim->SetBool("Move", false);
                anim->SetBool("Idle", false);
                anim->SetBool("Attack", false);
                anim->SetTrigger("Dash1");
            }
            if (SoundManager* sound = Sound()) sound->PlayDash();
            break;
    }
}

void TutorialPlayerController::FaceTarget() {
    if (!target) return;
    const engine::Vector3 to = Flat(target->transform()->position() - transform()->position());
    // With the hero right on top of the target there is no direction to turn to, so he keeps his
    // facing.
    if (to.magnitude() > 0.0001f) transform()->SetForward(to);
}

void TutorialPlayerController::Update() {
    if (Blocked()) return;
    if (useUltimate && joyStick && joyStick->tryUseUltimate) {
        // The stick's up is the world's z: a `dir` of (0, 1) aims along +z. A centred stick keeps
        // the last aim.
        const engine::Vector3 aim(joyStick->dir.x, 0.0f, joyStick->dir.y);
        if (aim.magnitude() > 0.0001f) ultimateDir = aim;
        AimMark();
    }
    // Both tests are needed: the leap returns to Idle on landing while its routine still waits for
    // the end of the clip, and nothing new may start in that time.
    if (state == State::Idle && !action_.running()) {
        TutorialGameManager* game = Game();
        TutorialJoystick* stick = joyStick.get();
        if (game->tutorialIdx == 2 && stick && stick->isOneHand && stick->canDash && !stick->isTouch &&
            stick->dashDir.magnitude() > 0.0f) {
            SetState(State::Dash);
            // Uses up the flick and starts the cool-down before the routine runs, so one flick
            // gives one dash.
            stick->UseDash();
            action_ = StartCoroutine(Dash());
        } else if (!(stick && !stick->isOneHand && useUltimate) && canAttack && target && target->living &&
                   !useUltimate) {
            if (attackType == 2 || attackType == 3) {
                FaceTarget();
                SetState(State::Attack);
                if (state == State::Attack)
                    action_ = StartCoroutine(attackType == 2 ? BowAttack() : StaffAttack());
            } else if (attackType == 1) {
                TrySwordAttack();
            }
        }
    }
    // The hero moves by position only; clearing the velocity here and in FixedUpdate keeps
    // contacts from making him drift.
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
}

void TutorialPlayerController::FixedUpdate() {
    if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
    if (Blocked()) return;
    if (isDash) {
        // A dash changes the distance to the target, so a leap armed before it no longer holds.
        Disarm();
        return;
    }
    // A running action owns the hero's position and state. Without this return, the last branch
    // would set an attack back to Idle while the stick is at rest.
    if (!canMove || action_.running()) return;
    TutorialJoystick* stick = joyStick.get();
    // `isDrag` stays false while the ultimate is aimed, so the same stick turns the mark without
    // walking the hero.
    if (stick && stick->isDrag) {
        if (!useUltimate) SetState(State::Move);
        const engine::Vector3 direction(stick->dir.x, 0.0f, stick->dir.y);
        if (canRotate && direction.magnitude() > 0.0001f) transform()->SetForward(direction);
        const engine::Vector3 next =
            transform()->position() + direction * (moveSpeed * engine::Time::fixedDeltaTime());
        if (myRigidbody)
            myRigidbody->MovePosition(next);
        else
            transform()->SetPosition(next);
        // Leaps are armed while walking; letting go of the stick then brings Idle, and Update
        // performs the leap.
        if (attackType == 1 && !useUltimate) CheckJumpAttack();
    } else if (state != State::Idle) {
        SetState(State::Idle);
    }
}

// ---- bow and staff ----

// The bow's clip aims and shoots; each moment not heard within its limit is taken here.
engine::Routine TutorialPlayerController::BowAttack() {
    Await({ClipEvent::AimBow, ClipEvent::ShootBow});
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::AimBow); }, kBowAimLimit);
    // The wait ends either because the clip was heard or because the limit passed. If the event is
    // still open, it was the limit, and the aim is taken now so that the shot has a spawn point.
    if (TakeAwaited(ClipEvent::AimBow)) SetLongDistanceAttackPos();
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::ShootBow); }, kBowShotLimit);
    if (TakeAwaited(ClipEvent::ShootBow)) LongDistanceAttack();
    SetState(State::Idle);
}

// Freezes the shot's origin and direction at the aim and locks walking and turning;
// LongDistanceAttack unlocks them.
void TutorialPlayerController::SetLongDistanceAttackPos() {
    canRotate = false;
    canMove = false;
    spawnPosList.clear();
    spawnDir.clear();
    const engine::Transform* from = spawnPos ? spawnPos.get() : transform();
    spawnPosList.push_back(from->position());
    spawnDir.push_back(from->forward());
}

// Fills the pool once. An instance without a PlayerArrow is left out, so the pool may hold fewer
// than `kArrowCount`.
void TutorialPlayerController::MakeArrows() {
    if (!playerArrow || !playerArrowList.empty()) return;
    for (int32_t n = 0; n < kArrowCount; ++n) {
        engine::GameObject* made =
            engine::Instantiate(*playerArrow, engine::Vector3::zero, engine::Quaternion::identity, nullptr);
        PlayerArrow* arrow = made ? made->GetComponent<PlayerArrow>() : nullptr;
        if (!arrow) continue;
        made->SetActive(false);
        arrow->SetArrowIdx(n);
        playerArrowList.emplace_back(arrow);
    }
}

void TutorialPlayerController::ShootArrow(size_t slot) {
    for (const engine::Ref<PlayerArrow>& held : playerArrowList) {
        PlayerArrow* arrow = held.get();
        // The first free arrow is taken and marked at once, so a second slot in the same volley
        // gets another one. With none free, nothing is shot.
        if (!arrow || arrow->isUsed) continue;
        arrow->isUsed = true;
        arrow->transform()->SetPosition(spawnPosList[slot]);
        arrow->SetSpeed(kArrowSpeed);
        arrow->UpdateDir(spawnDir[slot]);
        arrow->damage = damage;
        arrow->ResetWeapon();
        arrow->gameObject()->SetActive(true);
        return;
    }
}

void TutorialPlayerController::LongDistanceAttack() {
    // Attack with walking locked means the aim was taken and nothing has interrupted it since.
    // After a room change the state is Idle, so a late event shoots no arrow.
    if (state == State::Attack && !canMove) {
        if (playerAttackEffect) {
            playerAttackEffect->SetActive(true);
            if (auto* particles = playerAttackEffect->GetComponent<engine::ParticleSystem>())
                particles->Play();
        }
        for (size_t slot = 0; slot < spawnPosList.size() && slot < spawnDir.size(); ++slot) ShootArrow(slot);
    }
    // The shot sounds even when every arrow is still in flight.
    if (SoundManager* sound = Sound()) sound->PlayAttack();
    canRotate = true;
    // Unlocked before the step ends, because EndCurrentTutorial locks walking again for the
    // explanation. In the other order the hero would be left free to move.
    canMove = true;
    if (Game() && Game()->tutorialIdx <= 4) EndCurrentTutorial(5);
}

// The staff's clip aims and casts; each moment not heard within its limit is taken here.
engine::Routine TutorialPlayerController::StaffAttack() {
    Await({ClipEvent::AimStaff, ClipEvent::CastStaff});
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::AimStaff); }, kStaffAimLimit);
    if (TakeAwaited(ClipEvent::AimStaff)) SetMagicAttackPos();
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::CastStaff); }, kStaffCastLimit);
    if (TakeAwaited(ClipEvent::CastStaff)) MagicAttack();
    SetState(State::Idle);
}

void TutorialPlayerController::SetMagicAttackPos() {
    canRotate = false;
    canMove = false;
    const engine::Transform* from = spawnPos ? spawnPos.get() : transform();
    // Only slot 0 is used by the staff, but it must exist before it is written.
    if (spawnPosList.empty()) spawnPosList.emplace_back();
    if (spawnDir.empty()) spawnDir.emplace_back();
    spawnPosList[0] = from->position();
    spawnDir[0] = from->forward();
    if (SoundManager* sound = Sound()) sound->PlayAttack();
    // The destination is fixed at the aim: an enemy that walks on before the cast is not followed.
    // Without a target, the last destination stays.
    if (target) targetPos = target->transform()->position();
}

void TutorialPlayerController::CastMagicBall() {
    if (spawnPosList.empty() || spawnDir.empty()) return;
    for (const engine::Ref<TutorialMagicBall>& held : playerMagicBallList) {
        TutorialMagicBall* ball = held.get();
        if (!ball || ball->isUsed) continue;
        ball->isUsed = true;
        ball->transform()->SetPosition(spawnPosList[0]);
        ball->SetSpeed(kMagicBallSpeed);
        ball->UpdateDir(spawnDir[0]);
        ball->damage = damage;
        ball->ResetWeapon();
        ball->gameObject()->SetActive(true);
        // The destination must be in place before StartFlight, since the flight works out its
        // speed from `desPos` and the ball's position.
        ball->desPos = targetPos;
        ball->StartFlight();
        return;
    }
}

void TutorialPlayerController::MagicAttack() {
    CastMagicBall();
    canRotate = true;
    canMove = true;
    if (Game() && Game()->tutorialIdx <= 6) EndCurrentTutorial(7);
}

// ---- sword ----

void TutorialPlayerController::Disarm() {
    // Takes the leap mark off the target as well as clearing the flag, so it must run while
    // `target` is still set.
    if (target) target->UnsetJumpTarget();
    canJumpAttack = false;
}

void TutorialPlayerController::CheckJumpAttack() {
    if (!target) return;
    jumpAttackPos = Flat(target->transform()->position());
    const float d = (jumpAttackPos - Flat(transform()->position())).magnitude();
    const float r = attackRange;
    // Arming and disarming use different distances so the leap does not flicker at the edge. With
    // an `attackRange` of 3 it arms from 3.5 up to 8; once armed it survives down to just above
    // 2.5, while an unarmed hero at 3 stays unarmed.
    if (canJumpAttack && d < r + 0.5f) {
        if (d <= r - 0.5f) Disarm();
    } else if (d >= r + 0.5f && d < r + 5.0f) {
        // Anything standing between the jump point and the hero keeps the leap from arming.
        const engine::Vector3 from = jumpAttackPos + engine::Vector3(0.0f, 1.0f, 0.0f);
        engine::Vector3 towards = transform()->position() - from;
        const float length = towards.magnitude();
        towards = length > 0.0001f ? towards * (1.0f / length) : engine::Vector3::zero;
        // The leap stops at `width` + 2.0 from the target, so the ray of `width` + 2.1 covers the
        // landing spot: for a width of 1 it checks 3.1 and the leap ends within 3.0.
        if (engine::Physics::Raycast(from, towards, target->width + 2.1f, kJumpBlockLayers)) {
            Disarm();
        } else {
            target->SetJumpTarget();
            canJumpAttack = true;
        }
    } else {
        Disarm();
    }
}

// Chooses between a swing and a leap. Unarmed, the hero swings only within `kSwordSwingRange` and
// otherwise waits; armed, he leaps whatever the distance.
void TutorialPlayerController::TrySwordAttack() {
    EnemyStatus* enemy = target.get();
    if (!enemy || !enemy->living || !enemy->gameObject()->activeInHierarchy()) return;
    const float d = (Flat(enemy->transform()->position()) - Flat(transform()->position())).magnitude();
    if (!canJumpAttack) {
        if (d > kSwordSwingRange) return;
        FaceTarget();
        SetState(State::Attack);
        if (state == State::Attack) action_ = StartCoroutine(SwordSwing());
        return;
    }
    enemy->SetJumpTarget();
    if (isJumpAttacking) return;
    FaceTarget();
    SetState(State::Attack);
    if (state == State::Attack) action_ = StartCoroutine(JumpAttack());
}

// The swing's clip strikes and ends it; a swing whose end is not heard within its limit ends here.
engine::Routine TutorialPlayerController::SwordSwing() {
    Await({ClipEvent::SwingHit, ClipEvent::SwingEnd});
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::SwingEnd); }, kSwingEndLimit);
    // Only the end is made up for. A strike the clip never raised just shows no effect, but a
    // missing end would leave the hero in Attack.
    if (TakeAwaited(ClipEvent::SwingEnd)) SetState(State::Idle);
}

// The tutorial's swings deal no damage: the strike only shows the sword's effects.
void TutorialPlayerController::SwordSwingHit() {
    for (const engine::Ref<engine::GameObject>& effect : playerAttackEffectArr) {
        if (!effect) continue;
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
}

engine::Routine TutorialPlayerController::JumpAttack() {
    if (!target) co_return;
    Await({ClipEvent::EndJump});
    if (SoundManager* sound = Sound()) sound->PlayJumpAttack();
    if (animator) animator->SetFloat("JumpAttackSpeed", 3.0f);
    isJumpAttacking = true;
    // The landing point and, below, the width are copied at the start, because a room change can
    // clear `target` while the leap is in the air.
    const engine::Vector3 point = Flat(target->transform()->position());
    engine::Vector3 direction = point - Flat(transform()->position());
    const float distance = direction.magnitude();
    direction = distance > 0.0001f ? direction * (1.0f / distance) : engine::Vector3::zero;
    // The hero's collider becomes a trigger and the second one is switched off for the flight, so
    // neither holds the leap back; both are restored on landing.
    if (myCollider) myCollider->isTrigger = true;
    if (flyCollider) flyCollider->SetEnabled(false);
    canRotate = false;
    canMove = false;
    jumpAttackSpeed = SetJumpAttackSpeed(distance);
    const float width = target->width;
    co_await engine::WaitForSeconds(0.1f);
    // The leap ends at the target's edge; the time limit stops a leap that cannot get there.
    for (float flown = 0.0f;
         (Flat(transform()->position()) - point).magnitude() > width + 2.0f && flown < 1.0f;
         flown += engine::Time::deltaTime()) {
        transform()->SetPosition(transform()->position() +
                                 direction * (engine::Time::deltaTime() * jumpAttackSpeed));
        co_await engine::NextFrame{};
    }
    if (myCollider) myCollider->isTrigger = false;
    if (flyCollider) flyCollider->SetEnabled(true);
    canRotate = true;
    canMove = true;
    if (SoundManager* sound = Sound()) sound->PlayEnemyDamaged();
    if (const engine::Prefab* effect = engine::Resources::LoadPrefab("Effects/Sword_Jump_Attack")) {
        engine::Vector3 at = transform()->position() + direction * 2.0f;
        at.y = 0.01f;
        if (engine::GameObject* made =
                engine::Instantiate(*effect, at, engine::Quaternion::identity, nullptr)) {
            made->SetActive(true);
            engine::Destroy(made, kJumpEffectLife);
        }
    }
    // The step can end on landing, but `action_` goes on until the clip's end or its limit, which
    // keeps the next attack waiting.
    SetState(State::Idle);
    if (Game() && Game()->tutorialIdx <= 8) EndCurrentTutorial(9);
    // The leap's clip plays on past the landing and ends the attack.
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::EndJump); }, kJumpEndLimit);
    if (TakeAwaited(ClipEvent::EndJump)) EndJumpAttack();
}

// Raised by the clip itself to undo the speed of 3 that JumpAttack set.
void TutorialPlayerController::ResetJumpAttackSpeed() {
    if (animator) animator->SetFloat("JumpAttackSpeed", 1.0f);
}

// The hero must walk into range again to arm the next leap.
void TutorialPlayerController::EndJumpAttack() {
    SetState(State::Idle);
    Disarm();
    isJumpAttacking = false;
    canRotate = true;
    canMove = true;
}

// ---- dash ----

engine::Routine TutorialPlayerController::Dash() {
    if (TutorialGameManager* game = Game()) game->StopSkipDashDelay();
    TutorialJoystick* stick = joyStick.get();
    // Uses `dashDir`, the copy made on release, because the stick has already zeroed `dir` by now.
    engine::Vector3 direction = stick ? engine::Vector3(stick->dashDir.x, 0.0f, stick->dashDir.y) : moveDir;
    isDash = true;
    // Held false for the whole dash, which also keeps the stick from readying another flick.
    isEndDashAni = false;
    Await({ClipEvent::DashEnd});
    if (direction.magnitude() > 0.0001f) transform()->SetForward(direction);
    // The dash runs until its clip ends it, or its limit.
    const double until = engine::Time::realtimeSinceStartup() + kDashEndLimit;
    while (!isEndDashAni && canMove && currentHp > 0 && engine::Time::realtimeSinceStartup() < until) {
        transform()->SetPosition(transform()->position() + direction * (currentMoveSpeed * kDashSpeedFactor *
                                                                        engine::Time::smoothDeltaTime()));
        if (myRigidbody) myRigidbody->velocity = engine::Vector3::zero;
        co_await engine::NextFrame{};
    }
    // Reached with the event still open when the limit passed, walking was locked or health ran
    // out. EndDashAni must run then too, or `isDash` would keep the hero from walking.
    if (TakeAwaited(ClipEvent::DashEnd)) EndDashAni();
}

void TutorialPlayerController::EndDashAni() {
    isDash = false;
    isEndDashAni = true;
    SetState(State::Idle);
    // Needs no step check here, since a dash at step 3 or later is turned away inside
    // EndCurrentTutorial.
    EndCurrentTutorial(3);
}

// Completes the step without a dash, and only while the dash is the current step, so a late press
// on the button does nothing.
void TutorialPlayerController::SkipDashTutorial() {
    TutorialGameManager* game = Game();
    if (!game || game->tutorialIdx != 2) return;
    game->OffSkipDashTutoButton();
    EndCurrentTutorial(3);
}

// ---- ultimate ----

void TutorialPlayerController::UseUltimate() {
    // Runs when the stick's hold completes. Time slows to a tenth until StartUltimate restores it,
    // and `useUltimate` keeps Update from starting attacks during the aim.
    if (currentHp <= 0) return;
    engine::Time::SetTimeScale(0.1f);
    useUltimate = true;
    if (TutorialGameManager* game = Game()) game->StopSkipUltimateDelay();
    // The aim starts at the target, so releasing without moving the stick still strikes towards
    // it.
    if (target) ultimateDir = Flat(target->transform()->position() - transform()->position());
    if (aimingMarks[1]) aimingMarks[1]->SetActive(true);
    AimMark();
    if (SoundManager* sound = Sound()) sound->PlayUltimateReady();
}

void TutorialPlayerController::AimMark() {
    // A zero direction has no rotation, so the mark keeps the one it has.
    if (!aimingMarks[1] || ultimateDir.magnitude() <= 0.0001f) return;
    aimingMarks[1]->transform()->SetRotation(engine::Quaternion::LookRotation(ultimateDir));
}

// Called by the stick's EndDrag after a completed hold. If UseUltimate refused the gesture,
// `useUltimate` is false and nothing is cast.
void TutorialPlayerController::ReleaseUltimate() {
    if (!useUltimate) return;
    if (ultimateDir.magnitude() > 0.0001f) transform()->SetForward(ultimateDir);
    StartUltimate();
    if (aimingMarks[1]) {
        aimingMarks[1]->transform()->SetLocalRotation(engine::Quaternion::identity);
        aimingMarks[1]->SetActive(false);
    }
}

void TutorialPlayerController::StartUltimate() {
    if (UIManager* ui = UIManager::instance) ui->PlayUltimateUIAni();
    if (TutorialGameManager* game = Game()) {
        if (game->ultimateExplain) game->ultimateExplain->SetActive(false);
    }
    // The skip button comes here without an aim, so the time scale and `useUltimate` are set
    // whether or not UseUltimate ran before.
    engine::Time::SetTimeScale(1.0f);
    useUltimate = true;
    if (animator) {
        animator->SetTrigger("Ultimate");
        animator->SetFloat("UltimateSpeed", 1.3f);
    }
    if (playerUltimate) playerUltimate->SetActive(true);
    canRotate = false;
    canMove = false;
    if (!OptionManager::instance || !OptionManager::instance->isOffVibrate)
        engine::Platform::Vibration().Vibrate(15);
    if (SoundManager* sound = Sound()) sound->PlayUltimate(0);
    if (TutorialGameManager* game = Game()) game->SetUseUltimateUI();
    // Ends whatever action was running; the new routine's Await then drops that action's open clip
    // events, so they cannot fire during the ultimate.
    StopCoroutine(action_);
    action_ = StartCoroutine(UltimateSequence());
}

// The ultimate's clip strikes and ends; each moment not heard within its limit is taken here.
engine::Routine TutorialPlayerController::UltimateSequence() {
    Await({ClipEvent::UltimateHit, ClipEvent::UltimateEnd});
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::UltimateHit); }, kUltimateHitLimit);
    if (TakeAwaited(ClipEvent::UltimateHit)) SwordUltimateAttack();
    co_await engine::WaitUntil([this] { return !Awaits(ClipEvent::UltimateEnd); }, kUltimateEndLimit);
    if (TakeAwaited(ClipEvent::UltimateEnd)) EndSwordUltimate();
}

void TutorialPlayerController::SwordUltimateAttack() {
    if (target) target->Damaged(engine::Vector3::zero, 0.85f, damage, 4, 0, false, 0.0f);
}

// Releases everything StartUltimate locked. After a skip the step is already 11, so the step does
// not end a second time.
void TutorialPlayerController::EndSwordUltimate() {
    canRotate = true;
    canMove = true;
    useUltimate = false;
    if (playerUltimate) playerUltimate->SetActive(false);
    SetState(State::Idle);
    if (Game() && Game()->tutorialIdx <= 10) EndCurrentTutorial(11);
}

void TutorialPlayerController::SkipUltiamteTutorial() {
    TutorialGameManager* game = Game();
    if (!game || game->tutorialIdx != 10) return;
    game->OffSkipUltimateTutoButton();
    // Started before the step ends, so the strike plays while the explanation is already on its
    // way.
    StartUltimate();
    EndCurrentTutorial(11);
}

// ---- step completion ----

void TutorialPlayerController::EndCurrentTutorial(int32_t idx) {
    TutorialGameManager* game = Game();
    // Steps only move forward: at step 8 a call with 9 goes through, and a second call with 9, or
    // a late one with 7, is ignored.
    if (!game || game->tutorialIdx >= idx) return;
    game->tutorialIdx = idx;
    canMove = false;
    // From here Blocked holds the hero and the stick refuses new presses, even before the canvas
    // appears.
    game->gameState = TutorialGameState::Explain;
    StopCoroutine(stepEnd_);
    stepEnd_ = StartCoroutine(EndCurrentTutorialSequence(idx));
}

engine::Routine TutorialPlayerController::EndCurrentTutorialSequence(int32_t idx) {
    // The steps ended by the bow (5) and the staff (7) wait `endDelay`, the others half a second,
    // before the explanation opens.
    const bool longWait = idx == 5 || idx == 7;
    co_await engine::WaitForSeconds(longWait ? endDelay : 0.5f);
    canAttack = false;
    if (TutorialGameManager* game = Game()) {
        if (game->tutorialCanvas) game->tutorialCanvas->SetActive(true);
        game->TouchInputPanel();
    }
    if (longWait) co_return;
    co_await engine::WaitForSeconds(0.3f);
    // Attacks may have been allowed again during the wait; in that case the hero is left in
    // whatever state he has reached.
    if (!canAttack) SetState(State::Idle);
}

void TutorialPlayerController::PrepareForRoomChange() {
    canMove = false;
    // Disarm reaches the enemy through `target`, so it has to come before the target is dropped.
    if (attackType == 1) Disarm();
    target = nullptr;
    SetState(State::Idle);
}
