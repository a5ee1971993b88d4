/*
 * Drives the hero on the battle stage: stick input becomes movement and dashes, the nearest enemy
 * becomes the marked target, and the hero's state picks the animation. Update handles flick
 * dashes, skill timers and attacks from a standstill, while FixedUpdate handles walking,
 * retargeting and the room limits. Both work through playerStatus->state, which has to be set
 * before PlayerAnimControl reads it, and through the shared target, which FindTarget picks and
 * Update drops at death. Further methods respond to deaths, room changes and resets, and animation
 * events reach the methods registered at the end.
 */
#include "game/hero/player_controller.h"

#include <string>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"
#include "game/hero/player_sword.h"
#include "game/hero/ultimate_joystick.h"

namespace {

using State = CharacterStatus::CharacterState;

BattleStage* Stage() {
    return BattleStage::Current();
}

// With no stage this gives Loading, which keeps the skill timers in Update from running.
GameState StageState() {
    const BattleStage* stage = Stage();
    return stage ? stage->gameState : GameState::Loading;
}

bool InterfaceHolds() {
    return BattleEvents::Paused() || BattleEvents::storyHoldsBoss();
}

// A missing account or a list too short for the index reads as false.
bool ServerFlag(size_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index < server->serverFlags.size() && server->serverFlags[index];
}

// Drops the height, so distances to enemies are measured to their spot on the floor.
engine::Vector3 Ground(const engine::Vector3& at) {
    return engine::Vector3(at.x, 0.0f, at.z);
}

}  // namespace

// ---- helpers ----

int32_t PlayerController::AttackClass() const {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().playerAttackType : -1;
}

// The -1 falls outside 1 to 6, so Start stops early when there is no record.
int32_t PlayerController::WeaponType() const {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().playerWeaponType : -1;
}

int32_t PlayerController::CurrentHero() const {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
}

bool PlayerController::HasSkill(int32_t id) const {
    // The range is tested before the cast, since a negative id would turn into a huge index.
    return playerStatus && id >= 0 && id < PlayerStatus::kSkillCount &&
           playerStatus->playerSkills[static_cast<size_t>(id)] >= 1;
}

// An enemy in its Jump state cannot be picked at all, while an invincible one can still be
// targeted and marked; CanShootAt is what holds back the attack on it.
bool PlayerController::Qualifies(const BattleEnemy* candidate) {
    return candidate && candidate->gameObject()->activeInHierarchy() && candidate->living &&
           candidate->state != State::Jump;
}

bool PlayerController::CanShootAt(const BattleEnemy* candidate) {
    return Qualifies(candidate) && !candidate->isInvincibility;
}

void PlayerController::ZeroVelocity() {
    if (rigidbody) rigidbody->velocity = engine::Vector3::zero;
}

void PlayerController::SetMoveDust(float rate) {
    if (playerMoveParticle) playerMoveParticle->emission()->rateOverTime = rate;
    if (playerMoveParticle2) playerMoveParticle2->emission()->rateOverTime = rate;
}

float PlayerController::AttackSpeedOf(float baseAttackSpeed, int32_t sumPercent) {
    // The bonus is a sum of percents: a base of 0.8 with 25 gives 1.0, before the cap.
    const float speed = baseAttackSpeed * (1.0f + static_cast<float>(sumPercent) / 100.0f);
    return speed >= kMaxAttackSpeed ? kMaxAttackSpeed : speed;
}

// ---- creation and first frame ----

void PlayerController::BindSticks() {
    // Awake and Start both call this; the second call does nothing if the first found the stick,
    // and otherwise binds one created in between.
    if (joyStick || !JoyStick::instance) return;
    joyStick = JoyStick::instance;
    ultimateStick = joyStick->ultimateJoystick;
    // The sticks outlive a hero the raid swaps out: their actions hold the controller weakly.
    const engine::Ref<PlayerController> self(this);
    joyStick->playerController = this;
    joyStick->CharacterUltimate = [self] {
        if (self) self->UseUltimate();
    };
    // The action is chosen by the hero at binding time; heroes without a case leave HeroActive as
    // it was.
    switch (CurrentHero()) {
        case 14:
            joyStick->HeroActive = [self] {
                if (self) self->StartHeroActive14();
            };
            break;
        case 15:
            joyStick->HeroActive = [self] {
                if (self) self->StartHeroActive15();
            };
            break;
        case 16:
            joyStick->HeroActive = [self] {
                if (self) self->StartHeroActive16();
            };
            break;
        case 19:
            joyStick->HeroActive = [self] {
                if (self) self->StartHeroActive19();
            };
            break;
        case 20:
            joyStick->HeroActive = [self] {
                if (self) self->StartHeroActive20();
            };
            break;
        case 21:
            joyStick->HeroActive = [self] {
                if (self) self->StartHeroActive21();
            };
            break;
        default:
            break;
    }
    if (ultimateStick) {
        ultimateStick->playerController = this;
        ultimateStick->CharacterUltimate = [self] {
            if (self) self->UseUltimate();
        };
    }
}

void PlayerController::Awake() {
    rigidbody = GetComponent<engine::Rigidbody>();
    animator = GetComponent<engine::Animator>();
    playerStatus = GetComponent<PlayerStatus>();
    if (!myCollider) myCollider = GetComponent<engine::CapsuleCollider>();
    BindSticks();
    MakeHeroObjectsOnAwake();
    // The attack class follows the weapon unless the server says a weapon is always equipped.
    if (!ServerFlag(11) && PlayerInfo::instance) {
        const int32_t attackClass = PlayerInfo::AttackTypeOfWeapon(WeaponType());
        // A result below 1 is not stored, so the recorded class stays.
        if (attackClass >= 1) PlayerInfo::instance->SetAttackType(attackClass);
    }
}

void PlayerController::Start() {
    BindSticks();
    const int32_t weapon = WeaponType();
    // The range also guards the weapon - 1 indexing below. Outside it the hero gets no model,
    // controller, target layers or ultimate object from here.
    if (weapon < 1 || weapon > 6) return;
    // 1. The weapon model: the unique look from grade 4 on.
    const PlayerInfo* record = PlayerInfo::instance;
    const int32_t weaponIdx = record && !record->Record().equippedItemInvenIdx.empty()
                                  ? record->Record().equippedItemInvenIdx[0]
                                  : 0;
    // Index 0 counts as nothing equipped unless server flag 11 is on, when item 0 is looked up
    // like the others.
    const InvenItem* equipped =
        record && (weaponIdx >= 1 || ServerFlag(11)) ? record->Item(weaponIdx) : nullptr;
    const bool unique = equipped && equipped->itemGrade >= 4;
    // The model names count from 0: weapon 3 of grade 2 loads Items/Weapon/Normal/2.
    const std::string model =
        std::string(unique ? "Items/Weapon/Unique/" : "Items/Weapon/Normal/") + std::to_string(weapon - 1);
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(model)) {
        engine::Transform* hand = weapon == 3 ? weaponPos[1].get() : weaponPos[0].get();
        weaponModel = engine::Instantiate(*prefab, hand ? hand : transform());
    }
    // 2. The animation set and the targeting layers.
    if (animator && controllers[static_cast<size_t>(weapon - 1)])
        animator->SetRuntimeAnimatorController(controllers[static_cast<size_t>(weapon - 1)]);
    // The stage computes the attack speed when it shows the hero, before this first frame has given the
    // animator its controller; the controller starts from its defaults, so the speed is written again.
    UpdatePlayerAttackSpeed();
    // Taken from the weapon type rather than from AttackClass(), whose stored value Awake leaves
    // alone when server flag 11 is on.
    const int32_t attackClass = PlayerInfo::AttackTypeOfWeapon(weapon);
    targetLayer = attackClass == 1   ? kMeleeTargetLayers
                  : attackClass == 2 ? kRangedTargetLayers
                                     : kMagicTargetLayers;
    // 3 to 5. The ultimate object of the weapon type, and the class's range marks and aiming sizes.
    const std::string ultimatePath = "Ultimate/" + std::to_string(weapon - 1);
    const engine::Prefab* ultimate = engine::Resources::LoadPrefab(ultimatePath);
    // A melee ultimate is a child of the hero and moves along; the others start at the world
    // origin, free of the hero's transform.
    if (attackClass == 1) {
        if (attackRange) attackRange->SetActive(true);
        if (jumpAttackRange) jumpAttackRange->SetActive(true);
        if (ultimate) playerUltimate = engine::Instantiate(*ultimate, transform());
    } else if (ultimate) {
        playerUltimate = engine::Instantiate(*ultimate, engine::Vector3::zero, engine::Quaternion::identity);
    }
    if (playerUltimate) playerUltimate->SetActive(false);
    InitAttacks(weapon);
    // Weapon types 1, 2 and 4 get no scale here.
    if (aimingMarks[0]) {
        if (weapon == 3) aimingMarks[0]->transform()->SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.0f));
        if (weapon == 5) aimingMarks[0]->transform()->SetLocalScale(engine::Vector3(1.35f, 1.35f, 1.0f));
        if (weapon == 6) aimingMarks[0]->transform()->SetLocalScale(engine::Vector3(1.5f, 1.5f, 1.0f));
    }
    ApplyFiveStarUltimateSizes();
    MakeHeroObjectsOnStart();
}

// ---- every frame ----

void PlayerController::Update() {
    // 1, 2.
    ZeroVelocity();
    const GameState stage = StageState();
    if (stage == GameState::End) return;
    if (InterfaceHolds() || stage == GameState::MoveNextStage) return;
    if (!playerStatus) return;
    // 3. The one-hand flick dash.
    JoyStick* stick = joyStick.get();
    // A flick counts once isTouch is false, from Idle only, and with a dash direction long enough
    // to give a heading.
    if (playerStatus->state == State::Idle && stick && stick->isOneHand && stick->canDash &&
        !stick->isTouch && !useUltimate && stick->dashDir.sqrMagnitude() >= 1e-10f) {
        playerStatus->state = State::Dash;
        PlayerAnimControl();
        stick->UseDash();
        if (dashEffect) {
            // Off and on again restarts an effect that is still showing from the last dash.
            dashEffect->SetActive(false);
            dashEffect->SetActive(true);
        }
        ZeroVelocity();
        // An older dash sequence must not run on beside the new one.
        StopCoroutine(dash_);
        dash_ = StartCoroutine(DashSequence(true));
        if (CurrentHero() == 18 && hero_shot::CurrentSkin() == 21) HeroSkin21();
        return;
    }
    // 4.
    if (stage == GameState::Ready) return;
    // 5. Skill timers, in the Start state only.
    if (stage == GameState::Start) {
        const float dt = engine::Time::deltaTime();
        // Counts up to 10 seconds and then stops, so the shield is given once until skill57Time is
        // set back: 9.99 plus a frame of 0.02 passes 10 and fires, and the next frame fails the
        // first test.
        if (HasSkill(57) && skill57Time < 10.0f) {
            skill57Time += dt;
            if (skill57Time >= 10.0f) playerStatus->SetMagicShield();
        }
        if (HasSkill(58) && skill58Time < 3.0f) {
            skill58Time += dt;
            if (skill58Time >= 3.0f) playerStatus->MagicBasicAttackUp();
        }
        UpdateSkillCasts(dt);
        if (CurrentHero() == 8 && HeroSkin12()) UpdateHeroSkin12(dt);
    }
    // 6. A dead target is dropped.
    if (target && !target->living) target = nullptr;
    // 7.
    if (CurrentHero() == 9 && hero_shot::CurrentSkin() == 3) UpdateHeroSkin3();
    // 8. The idle hero seeks a target and attacks it.
    if (playerStatus->state == State::Idle) {
        // This search runs only with no target in hand; switching to a nearer enemy is left to
        // FixedUpdate.
        if (!target) FindTarget();
        // Tested after the search, so a hero aiming an ultimate still gets a marked target but
        // does not attack.
        if (useUltimate) return;
        if (target) {
            // Melee checks the distance inside TryAttack; the other classes attack from wherever
            // they stand.
            if (AttackClass() == 1) {
                TryAttack();
            } else if (CanShootAt(target.get())) {
                LookAtTarget();
                playerStatus->state = State::Attack;
                PlayerAnimControl();
            }
        }
    }
    // 9.
    ZeroVelocity();
}

// ---- every physics step ----

void PlayerController::FixedUpdate() {
    // 1.
    ZeroVelocity();
    // Makes the body solid again in each step outside a jump attack, should something have left it
    // a trigger.
    if (!jumpAttackCoroutine && myCollider) myCollider->isTrigger = false;
    // 2.
    if (!playerStatus || !playerStatus->living) return;
    const GameState stage = StageState();
    if (stage == GameState::End || stage == GameState::MoveNextStage || InterfaceHolds()) return;
    // 3. A dash disarms the jump attack.
    if (isDash) {
        // The armed jump is cancelled together with its mark on the enemy, and walking is skipped
        // until the dash ends.
        if (target) target->UnsetJumpTarget();
        canJumpAttack = false;
        return;
    }
    // 4. Walking with the stick.
    if (canMove) {
        if (joyStick && joyStick->isDrag) {
            // While an ultimate is aimed the hero stands still, but the target is still refreshed
            // below.
            if (!useUltimate) {
                playerStatus->state = State::Move;
                PlayerAnimControl();
                Move();
            }
            ZeroVelocity();
            SetElementalPos();
            SetSwordPos();
            // In Ready the hero may walk, but no target is sought yet.
            if (stage == GameState::Ready) return;
            // Searching in each step of a drag keeps the target on the nearest enemy as the hero
            // moves.
            FindTarget();
            if (AttackClass() == 1 && !useUltimate) TryJumpAttack();
        } else if (playerStatus->state != State::Idle) {
            // Letting go of the stick leads back to Idle, the state in which Update seeks and
            // attacks.
            playerStatus->state = State::Idle;
            PlayerAnimControl();
        }
    }
    // 5. A melee hero out of reach looks again.
    if (AttackClass() == 1 && target) {
        // Measured against attackRange alone, while TryAttack adds the target's width: with a
        // range of 2, a width of 0.5 and 2.3 between them the hero can strike and still looks for
        // a nearer enemy.
        const engine::Vector3 offset = transform()->position() - Ground(target->transform()->position());
        if (offset.magnitude() >= playerStatus->attackRange) FindTarget();
    }
    // 6. The room box.
    CheckRoomBounds();
}

void PlayerController::CheckRoomBounds() {
    if (BattleStage::Mode() != GameMode::Normal) return;
    BattleStage* stage = Stage();
    if (!stage || !stage->currentStageInfo || !playerStatus->living || !gameObject()->activeInHierarchy())
        return;
    // The box is 15 units wide and 25.5 deep (21 for the small room), bounds included, around the
    // centre of the arena slot the room stands in: the rooms of this content are centred on their slot.
    const bool small = stage->currentStageInfo->size == 0;
    // Slot 0 belongs to the small room and slot 1 to the others, in mapPos and startPos alike.
    const engine::Vector3 centre = stage->mapPos[small ? 0 : 1];
    const float halfDepth = small ? 10.5f : 12.75f;
    const engine::Vector3 at = transform()->position() - centre;
    // In the small room a depth of 10.5 from the centre is still inside and 10.6 is out.
    if (at.x >= -7.5f && at.x <= 7.5f && at.z >= -halfDepth && at.z <= halfDepth) return;
    MovePlayerNextStage(stage->startPos[small ? 0 : 1]);
    // The move cuts a jump attack short, so its flags and the trigger collider are put back as
    // well.
    if (AttackClass() == 1) EndJumpAttack();
}

// ---- movement, targeting and attack speed ----

void PlayerController::Move() {
    if (!joyStick || !playerStatus) return;
    // The stick's up and down become depth in the world, and its length scales the speed, since it
    // is not normalised here.
    moveDir = engine::Vector3(joyStick->dir.x, 0.0f, joyStick->dir.y);
    // A zero vector gives LookRotation no heading, so the hero keeps the last one.
    if (canRotate && moveDir.sqrMagnitude() >= 1e-10f)
        transform()->SetRotation(engine::Quaternion::LookRotation(moveDir));
    const engine::Vector3 next = transform()->position() +
                                 moveDir * (playerStatus->currentMoveSpeed * engine::Time::smoothDeltaTime());
    if (rigidbody)
        rigidbody->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void PlayerController::LookAtTarget() {
    if (!canRotate || !target) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 to = target->transform()->position();
    // Height is left out so the hero turns without tilting.
    const engine::Vector3 offset(to.x - at.x, 0.0f, to.z - at.z);
    if (offset.sqrMagnitude() < 1e-10f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(offset));
}

void PlayerController::FindTarget() {
    BattleStage* stage = Stage();
    std::vector<engine::Ref<BattleEnemy>>* list = stage ? stage->GetCurrentStageEnemyList() : nullptr;
    // Returning here leaves the old target and its mark untouched.
    if (!list || !stage->currentStageInfo || stage->currentStageInfo->livingEnemyCount <= 0) return;
    // A copy of the room's list, so targetIdx indexes into this member until the next search.
    enemy = *list;
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 eye = at + transform()->up();
    // Takes the marks off the old target when another was chosen, so it has to run after targetIdx
    // is set and before target is overwritten.
    auto loseMarks = [this] {
        if (target && target->enemyListIdx != targetIdx) {
            target->UnsetJumpTarget();
            target->UnsetTargetMark();
        }
    };
    // 2. First pass: the nearest enemy in sight.
    targetIdx = -1;
    minDistance = 100000000.0f;
    for (size_t i = 0; i < enemy.size(); ++i) {
        BattleEnemy* candidate = enemy[i].get();
        if (!Qualifies(candidate)) continue;
        findTargetPos = Ground(candidate->transform()->position());
        const engine::Vector3 toward = (findTargetPos - eye).normalized();
        // The ray runs from one unit above the hero towards the enemy's spot on the floor, and
        // what it meets first within 30 units decides.
        if (!engine::Physics::Raycast(eye, toward, hitInfo, 30.0f, targetLayer)) continue;
        // It may be any enemy: one standing behind another still counts as in sight.
        if (!hitInfo.collider || !hitInfo.collider->gameObject()->CompareTag("Enemy")) continue;
        // Squared distances are enough to find the smallest, and minDistance holds the square: 9
        // for an enemy 3 units away.
        const float distance = (at - findTargetPos).sqrMagnitude();
        if (distance < minDistance) {
            minDistance = distance;
            targetIdx = static_cast<int32_t>(i);
        }
    }
    if (targetIdx != -1) {
        loseMarks();
        target = enemy[static_cast<size_t>(targetIdx)];
    } else {
        // 4. Second pass: the nearest enemy, seen or not.
        minDistance = 100000.0f;
        // No ray here, so a hero with every enemy behind cover still gets a target to face.
        for (size_t i = 0; i < enemy.size(); ++i) {
            BattleEnemy* candidate = enemy[i].get();
            if (!Qualifies(candidate)) continue;
            const float distance = (at - Ground(candidate->transform()->position())).sqrMagnitude();
            if (distance < minDistance) {
                minDistance = distance;
                targetIdx = static_cast<int32_t>(i);
            }
        }
        loseMarks();
        if (targetIdx != -1) target = enemy[static_cast<size_t>(targetIdx)];
    }
    // 5.
    if (target) target->SetTargetMark();
}

void PlayerController::TryAttack() {
    BattleEnemy* aim = target.get();
    if (!CanShootAt(aim) || !playerStatus) return;
    const float d = engine::Vector3::Distance(transform()->position(), aim->transform()->position());
    const float reach = playerStatus->attackRange + aim->width;
    if (!canJumpAttack) {
        if (d > reach) return;
        LookAtTarget();
        playerStatus->state = State::Attack;
        PlayerAnimControl();
        return;
    }
    // The armed jump tests no distance here. The mark is refreshed even during a jump, but a
    // second jump does not start.
    aim->SetJumpTarget();
    if (jumpAttackCoroutine) return;
    LookAtTarget();
    playerStatus->state = State::Attack;
    // canJumpAttack is still set, so this fires the JumpAttack trigger rather than the ordinary
    // attack.
    PlayerAnimControl();
    StopCoroutine(jump_);
    jump_ = StartCoroutine(JumpAttackSequence());
    // EndJumpAttack turns the button back on, except in one-hand mode.
    BattleEvents::dashButton(false);
}

void PlayerController::UpdatePlayerAttackSpeed() {
    if (!playerStatus) return;
    const int32_t sum = playerStatus->Stats().SumCalc(21);
    float speed = 0.0f;
    if (CurrentHero() == 7 && playerStatus->HeroPassive7()) {
        // The 20 joins the other percents instead of multiplying them: a sum of 30 gives 1.5 times
        // the base, not 1.56.
        speed = AttackSpeedOf(playerStatus->baseAttackSpeed, sum + 20);
    } else if (CurrentHero() == 14 && isOnHeroActive) {
        // During this hero's active the speed already set is left alone.
        return;
    } else {
        speed = AttackSpeedOf(playerStatus->baseAttackSpeed, sum);
    }
    playerStatus->attackSpeed = speed;
    // Until Start has given the animator the weapon's controller there is no parameter to write; Start
    // computes and writes the speed then.
    if (animator && animator->runtimeAnimatorController()) animator->SetFloat("AttackSpeed", speed);
}

// ---- animation state ----

void PlayerController::PlayerAnimControl() {
    if (!playerStatus) return;
    engine::Animator* anim = animator.get();
    SoundManager* sound = SoundManager::instance;
    // Callers set the state first; states without a case change nothing here.
    switch (playerStatus->state) {
        case State::Idle:
            if (anim) {
                anim->SetBool("Idle", true);
                anim->SetBool("Move", false);
                anim->SetBool("Attack", false);
            }
            if (sound) sound->PauseRun();
            SetMoveDust(0.0f);
            break;
        case State::Attack:
            // HeroPassive7 is asked again at each attack, so the speed follows its present answer.
            if (CurrentHero() == 7) UpdatePlayerAttackSpeed();
            if (anim) {
                if (AttackClass() == 1 && canJumpAttack)
                    anim->SetTrigger("JumpAttack");
                else
                    anim->SetBool("Attack", true);
                anim->SetBool("Move", false);
                anim->SetBool("Idle", false);
            }
            if (sound) sound->PauseRun();
            SetMoveDust(0.0f);
            break;
        case State::Move:
            // While movement is locked the animator, sound and dust stay as they were.
            if (!canMove) return;
            if (anim) {
                anim->SetBool("Move", true);
                anim->SetBool("Idle", false);
                anim->SetBool("Attack", false);
            }
            if (sound) sound->PlayRun();
            SetMoveDust(7.0f);
            break;
        case State::Dash: {
            if (anim) {
                anim->SetBool("Move", false);
                anim->SetBool("Idle", false);
                anim->SetBool("Attack", false);
                const int32_t hero = CurrentHero();
                anim->SetTrigger(hero == 2 || hero == 5 || hero == 9 || hero == 10 ? "Dash" : "Dash1");
            }
            if (sound) sound->PlayDash();
            SetMoveDust(7.0f);
            break;
        }
        default:
            break;
    }
}

// ---- dash ----

void PlayerController::EndJumpAttack() {
    // This also runs from ResetPlayerFlag and CheckRoomBounds, so it must work with no jump under
    // way; a dead hero is not put back to Idle.
    if (playerStatus && playerStatus->living) {
        playerStatus->state = State::Idle;
        PlayerAnimControl();
    }
    if (target) target->UnsetJumpTarget();
    canJumpAttack = false;
    jumpAttackCoroutine = isJumpAttackCoroutine = false;
    if (myCollider) myCollider->isTrigger = false;
    canRotate = canMove = true;
    OffJumpAttackInvincibility();
    if (joyStick) {
        // The release that launched the jump is not taken as a flick dash.
        joyStick->canDash = false;
        if (!joyStick->isOneHand) BattleEvents::dashButton(true);
    }
    if (playerStatus) playerStatus->canJumpAttackElec = true;
}

void PlayerController::RecheckUltimate() {
    if (joyStick) joyStick->CanUseUltimate();
}

// ---- the stage's calls ----

void PlayerController::Set_Chroma(int32_t order) {
    // The order is kept as well as passed on, so chromaOrder holds the last one even with no
    // chroma_manager set.
    chromaOrder = order;
    if (chroma_manager) chroma_manager(order);
}

void PlayerController::MovePlayerNextStage(const engine::Vector3& position) {
    transform()->SetPosition(position);
    // Elementals and swords are placed by position, so they have to be brought along by hand.
    if (elementals && elementals->activeSelf()) SetElementalPos();
    if (swords && swords->activeSelf()) SetSwordPos();
    if (playerUltimate && playerUltimate->activeSelf()) playerUltimate->SetActive(false);
}

void PlayerController::SetElementalPos() {
    const engine::Vector3 at = transform()->position();
    // The height is fixed at 0.2 whatever the hero's own height.
    elementalsPos = engine::Vector3(at.x, 0.2f, at.z);
    if (elementals) elementals->transform()->SetPosition(elementalsPos);
}

void PlayerController::SetSwordPos() {
    const engine::Vector3 at = transform()->position();
    // Writes the same member as SetElementalPos; both derive it from the hero's position, so the
    // order of the two calls does not matter.
    elementalsPos = engine::Vector3(at.x, 0.2f, at.z);
    if (swords) swords->transform()->SetPosition(elementalsPos);
}

void PlayerController::OffElemental() {
    if (elementals) elementals->SetActive(false);
    if (swords) swords->SetActive(false);
}

void PlayerController::PlayIdleAni() {
    // The state is set whether or not the hero lives; RaidDeadPlayer uses this.
    if (playerStatus) playerStatus->state = State::Idle;
    PlayerAnimControl();
}

void PlayerController::PlayDeathAni() {
    if (animator) {
        // The three bools are cleared so that none is left set beside the trigger.
        animator->SetBool("Idle", false);
        animator->SetBool("Move", false);
        animator->SetBool("Attack", false);
        animator->SetTrigger("Death");
    }
    if (SoundManager::instance) SoundManager::instance->PauseRun();
    SetMoveDust(0.0f);
}

void PlayerController::DeadPlayer() {
    // A death while an ultimate is aimed leaves neither the slowed time nor the aim behind.
    if (useUltimate || engine::Time::timeScale() != 1.0f) engine::Time::SetTimeScale(1.0f);
    useUltimate = false;
    for (const auto& mark : aimingMarks) {
        if (mark) mark->SetActive(false);
    }
    if (sword) sword->SetEnabled(false);
    if (joyStick) joyStick->EndDrag();
    if (ultimateStick) ultimateStick->EndDrag();
    PlayDeathAni();
    OffElemental();
    if (playerUltimate) playerUltimate->SetActive(false);
    BattleEvents::dashButton(false);
    StopHeroSkin4();
    if (isOnHeroActive) StopHeroActive();
    // A dead raid hero's shooter fires no more.
    if (BattleStage::Mode() == GameMode::Raid && hero19Passive) hero19Passive->gameObject()->SetActive(false);
}

// Unlike DeadPlayer this shows the idle pose and does not itself touch the time scale, the aiming
// marks or the hero actives.
void PlayerController::RaidDeadPlayer() {
    PlayIdleAni();
    if (joyStick) joyStick->EndDrag();
    if (ultimateStick) ultimateStick->EndDrag();
    OffElemental();
    if (playerUltimate) playerUltimate->SetActive(false);
    BattleEvents::dashButton(false);
}

void PlayerController::PlayResurrectionAni(bool playAnimation) {
    if (animator) {
        animator->SetBool("Idle", false);
        animator->SetBool("Move", false);
        animator->SetBool("Attack", false);
        if (playAnimation) animator->SetTrigger("Resurrect");
    }
}

void PlayerController::ResetPlayerFlag() {
    // Sequences are stopped first and may be cut off halfway, so the movement, dash and collider
    // flags are put back by hand below.
    StopAllCoroutines();
    // Runs after the stop so the jump sequence cannot change these flags again.
    if (AttackClass() == 1) EndJumpAttack();
    canRotate = canMove = true;
    useUltimate = false;
    if (playerUltimate) playerUltimate->SetActive(false);
    if (myCollider) myCollider->isTrigger = false;
    isEndDashAni = true;
    isDash = false;
    engine::Time::SetTimeScale(1.0f);
    // Skills 24 to 27 bring back the elementals and 28 to 31 the swords; one of the group is
    // enough.
    if (elementals && (HasSkill(24) || HasSkill(25) || HasSkill(26) || HasSkill(27)))
        elementals->SetActive(true);
    if (swords && (HasSkill(28) || HasSkill(29) || HasSkill(30) || HasSkill(31))) swords->SetActive(true);
    StopHeroSkin4();
    if (isOnHeroActive) StopHeroActive();
    if (joyStick) joyStick->EndDrag();
    if (ultimateStick) ultimateStick->EndDrag();
    // EndJumpAttack sent this for melee already; here it reaches the other classes too.
    if (joyStick && !joyStick->isOneHand) BattleEvents::dashButton(true);
    for (const auto& mark : aimingMarks) {
        if (mark) mark->SetActive(false);
    }
}

void PlayerController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = PlayerController;
    // The string is the name an event is registered under, so a method can be renamed while its
    // string stays as spelled, FlyColliderEnalbeFalse included.
    AnimationEvents::Register<Self>("EndDashAni", &Self::EndDashAni);
    AnimationEvents::Register<Self>("MeleeAttack1", &Self::MeleeAttack1);
    AnimationEvents::Register<Self>("EndMeleeAttack1", &Self::EndMeleeAttack1);
    AnimationEvents::Register<Self>("MeleeAttack2", &Self::MeleeAttack2);
    AnimationEvents::Register<Self>("EndMeleeAttack2", &Self::EndMeleeAttack2);
    AnimationEvents::Register<Self>("SetLongDistanceAttackPos", &Self::SetLongDistanceAttackPos);
    AnimationEvents::Register<Self>("LongDistanceAttack", &Self::LongDistanceAttack);
    AnimationEvents::Register<Self>("SetMagicAttackPos", &Self::SetMagicAttackPos);
    AnimationEvents::Register<Self>("MagicAttack", &Self::MagicAttack);
    AnimationEvents::Register<Self>("JumpAttackInvincibility", &Self::JumpAttackInvincibility);
    AnimationEvents::Register<Self>("ResetJumpAttackSpeed", &Self::ResetJumpAttackSpeed);
    AnimationEvents::Register<Self>("FlyColliderEnalbeFalse", &Self::FlyColliderEnalbeFalse);
    AnimationEvents::Register<Self>("EndJumpAttack", &Self::EndJumpAttack);
    AnimationEvents::Register<Self>("SwordUltimateAttack", &Self::SwordUltimateAttack);
    AnimationEvents::Register<Self>("EndSwordUltimate", &Self::EndSwordUltimate);
    AnimationEvents::Register<Self>("StartWhirlwind", &Self::StartWhirlwind);
    AnimationEvents::Register<Self>("WhirlwindAttack", &Self::WhirlwindAttack);
    AnimationEvents::Register<Self>("EndWhirlwind", &Self::EndWhirlwind);
    AnimationEvents::Register<Self>("InstantiateBowUltimate", &Self::InstantiateBowUltimate);
    AnimationEvents::Register<Self>("EndBowUltimate", &Self::EndBowUltimate);
    AnimationEvents::Register<Self>("StartCrossbowUltimate", &Self::StartCrossbowUltimate);
    AnimationEvents::Register<Self>("EndCrossbowUltimate", &Self::EndCrossbowUltimate);
    AnimationEvents::Register<Self>("StartIceNova", &Self::StartIceNova);
    AnimationEvents::Register<Self>("EndNova", &Self::EndNova);
    AnimationEvents::Register<Self>("StartMeteor", &Self::StartMeteor);
    AnimationEvents::Register<Self>("EndMeteor", &Self::EndMeteor);
}
