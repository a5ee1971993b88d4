/*
 * Runs one battle unit from Idle through Move, Attack and Skill. Update picks a target and a
 * state, and PlayHeroAni turns that state into animator parameters, so code here sets heroState
 * first and calls PlayHeroAni after it. The attack itself happens in animation events: for archers
 * and mages an aiming event stores position, direction and the castle flag, and a later firing
 * event launches arrows or balls from those stored values, so aiming has to come first. EndAttack
 * closes the cycle and chooses the next action at once. Death and the end of the battle stop the
 * coroutines and clear the targets and the castle flag.
 */
#include "game/pvp/units/pvp_hero_controller.h"

#include <string>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "game/account/record/player_info.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_skill_manager.h"
#include "game/pvp/skills/pvp_skill_objects.h"
#include "game/pvp/units/pvp_hero_arrow.h"
#include "game/pvp/units/pvp_hero_magic_ball.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

// The bit for layer 11 (value 2048), so the forward ray in Move ignores colliders on other layers.
constexpr int32_t kUnitLayerMask = 1 << 11;

// Units act in both the Draw and the Start state. No manager counts as not running, which leaves
// Update idle instead of reading a null pointer.
bool Running(const PvpGameManager* manager) {
    return manager && (manager->gameState == PvpGameState::Draw || manager->gameState == PvpGameState::Start);
}

// Unit vector between two points, or zero when they are closer than 0.00001, so no near-zero
// length is normalised. From (0, 0, 0) to (0, 0, 18) it gives (0, 0, 1).
engine::Vector3 Direction(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 offset = to - from;
    return offset.magnitude() < 0.00001f ? engine::Vector3::zero : offset.normalized();
}

}  // namespace

// Looks up only the references that are still empty, so ones assigned earlier are kept.
void PvpHeroController::Awake() {
    if (!myStatus) myStatus = gameObject()->GetComponent<PvpHeroStatus>();
    if (!myNavAgent) myNavAgent = gameObject()->GetComponent<engine::NavMeshAgent>();
    if (!myAnimationController) myAnimationController = gameObject()->GetComponent<engine::Animator>();
    if (!myCollider) myCollider = gameObject()->GetComponent<engine::Collider>();
}

// MakeAttackEffects reads attackType and heroIdx from the status, so both must be set before Start
// runs.
void PvpHeroController::Start() {
    if (myStatus) myStatus->heroState = PvpHeroState::Idle;
    PlayHeroAni();
    MakeAttackEffects();
}

// Without a status the unit counts as the opponent's, and the tags, the castle point and the
// walking direction below all follow from that answer.
bool PvpHeroController::IsMine() const {
    return myStatus && myStatus->isMyHero;
}

const char* PvpHeroController::CastleZoneTag() const {
    return IsMine() ? "PvpCastle1" : "PvpCastle0";
}

const char* PvpHeroController::EnemyTag() const {
    return IsMine() ? "PvpPlayer1" : "PvpPlayer0";
}

// The player's units attack the castle at z = 18, the opponent's the one at the origin. Move
// relies on the same layout when it sends units along +z or -z.
engine::Vector3 PvpHeroController::EnemyCastlePoint() const {
    return IsMine() ? engine::Vector3(0.0f, 0.0f, 18.0f) : engine::Vector3(0.0f, 0.0f, 0.0f);
}

// ---- model and weapon ------------------------------------------------------------------------------

void PvpHeroController::BindBone(std::shared_ptr<const engine::Avatar> avatar, engine::GameObject* firstBone,
                                 engine::GameObject* secondBone) {
    // The avatar is replaced before Rebind, so that the animator binds to the bones of the new
    // model.
    if (myAnimationController) {
        myAnimationController->SetAvatar(std::move(avatar));
        myAnimationController->Rebind();
    }
    weaponPos = {firstBone, secondBone};
    if (!myStatus) return;
    const int32_t type = myStatus->attackType;
    // The type is used below as an index (type - 1) into three-element tables, so anything outside
    // 1 to 3 must leave here. The bones are already stored by then.
    if (type < 1 || type > 3) return;
    int32_t model = 0;
    bool unique = false;
    if (IsMine()) {
        const PlayerInfo* player = PlayerInfo::instance;
        const userHeroInfo* hero = player ? player->Hero(myStatus->heroIdx) : nullptr;
        // The model used when no weapon is worn or the worn one is not in the inventory: 0 for
        // melee, 2 for archers, 4 for mages.
        model = (type - 1) * 2;
        if (hero && hero->hero_weapon >= 1) {
            const auto it = player->Record().invenItems.find(hero->hero_weapon);
            if (it != player->Record().invenItems.end()) {
                const int32_t first = (type - 1) * 2 + 1;  // 1 melee, 3 archer, 5 mage
                // Each type has two models, an even one and the odd one after it. For an archer
                // first is 3: an item with itemIdx 3 shows model 2, any other item shows model 3.
                model = it->second.itemIdx == first ? it->second.itemIdx - 1 : first;
                unique = it->second.itemGrade >= 5;
            }
        }
    } else {
        // The opponent's weapon model is drawn at random, not read from a record, and stays on the
        // normal path because unique is false. An archer gets model 3 on a roll above 49,
        // otherwise model 2.
        const bool high = engine::Random::Range(0, 100) > 49;
        static constexpr int32_t kHigh[3] = {0, 3, 5};
        static constexpr int32_t kLow[3] = {1, 2, 4};
        model = high ? kHigh[type - 1] : kLow[type - 1];
    }
    // Model 2 (the second archer bow) sits on the second bone; every other on the first.
    engine::GameObject* bone = model == 2 ? secondBone : firstBone;
    const std::string path =
        std::string(unique ? "Items/Weapon/Unique/" : "Items/Weapon/Normal/") + std::to_string(model);
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
        // Without a bone the weapon hangs on the unit's own transform.
        engine::Instantiate(*prefab, bone ? bone->transform() : transform());
    }
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && myAnimationController) {
        // The animation set depends on the model chosen above: melee takes slot 0, an archer with
        // model 2 slot 1, an archer with model 3 slot 2, a mage slot 3. An empty slot leaves the
        // current controller in place.
        const int32_t slot = type == 1 ? 0 : type == 3 ? 3 : (model == 2 ? 1 : 2);
        if (auto controller = manager->weaponAnimationControllers[static_cast<size_t>(slot)]) {
            myAnimationController->SetRuntimeAnimatorController(controller);
        }
    }
}

void PvpHeroController::SetChroma(int32_t chroma) {
    if (chromaManager) chromaManager(chroma);
}

// Creates the effects once, hidden, as children of the unit; the attacks then only switch them on
// and off. Archers fill slot 0, melee units slots 0 and 1 for their two swings, and mages none, so
// users of attackEffects must check for null.
void PvpHeroController::MakeAttackEffects() {
    if (!myStatus) return;
    auto make = [this](const char* path, const engine::Vector3& local) -> engine::GameObject* {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        if (!prefab) return nullptr;
        engine::GameObject* effect = engine::Instantiate(*prefab, transform());
        effect->transform()->SetLocalPosition(local);
        effect->SetActive(false);
        return effect;
    };
    if (myStatus->attackType == 2) {
        attackEffects[0] = make("Effects/Arrow_Attack_eff", engine::Vector3(0.0f, 1.35f, 1.5f));
    } else if (myStatus->attackType == 1) {
        const bool hero15 = myStatus->heroIdx == 15;
        attackEffects[0] = make(hero15 ? "Effects/Sword_Attack_eff_15_1" : "Effects/Sword_Attack_eff_1",
                                engine::Vector3(0.0f, 1.0f, 0.36f));
        attackEffects[1] = make(hero15 ? "Effects/Sword_Attack_eff_15_2" : "Effects/Sword_Attack_eff_2",
                                engine::Vector3(0.0f, 1.0f, 0.56f));
    }
}

void PvpHeroController::HideAttackEffects() {
    for (const auto& effect : attackEffects) {
        if (effect) effect->SetActive(false);
    }
}

// ---- decisions -------------------------------------------------------------------------------------

void PvpHeroController::Update() {
    PvpGameManager* manager = PvpGameManager::Current();
    // Leaving here also leaves stateTime_ as it is, so the time limit of an attack or skill pauses
    // while the unit is iced or charmed.
    if (!Running(manager) || !myStatus || !myStatus->isLiving || myStatus->iced || myStatus->isCharm) return;
    const PvpHeroState state = myStatus->heroState;
    // Seconds spent in Attack or Skill, zeroed in any other state. The limits below end the state
    // if the closing animation event does not arrive, which would otherwise hold the unit there.
    stateTime_ = (state == PvpHeroState::Attack || state == PvpHeroState::Skill)
                     ? stateTime_ + engine::Time::deltaTime()
                     : 0.0f;
    switch (state) {
        case PvpHeroState::Idle:
            SetNextAction();
            break;
        case PvpHeroState::Attack:
            if (stateTime_ > kAttackTimeLimit) EndAttack();
            break;
        case PvpHeroState::Skill:
            if (stateTime_ > kSkillTimeLimit) myStatus->EndHeroActiveAni();
            break;
        case PvpHeroState::Move: {
            // The target is refreshed before each step because Move steers by it. StopMove below
            // puts the unit in Idle, so the next Update chooses the attack.
            FindTarget();
            Move();
            // With no enemy to fight inside the castle zone, ranged units stop at once. Melee
            // units go on until the squared distance to movePos is below 10, about 3.2 units; Move
            // has just set movePos to the castle point for them.
            if (!target && canAttackCastle) {
                if (myStatus->attackType != 1) {
                    StopMove();
                } else if ((transform()->position() - movePos).sqrMagnitude() < 10.0f) {
                    StopMove();
                }
            } else if (target && myNavAgent && myNavAgent->hasPath() &&
                       myNavAgent->remainingDistance() <= myStatus->myEnemyAttackRange - 0.5f) {
                StopMove();
            }
            break;
        }
        default:
            break;
    }
}

// Chooses in a fixed order: the skill, an attack on a unit in range, an attack on the castle, and
// otherwise a walk. It runs from Idle and straight from EndAttack, so it searches for a target
// itself.
void PvpHeroController::SetNextAction() {
    PvpGameManager* manager = PvpGameManager::Current();
    if (!manager || manager->gameState == PvpGameState::End || !myStatus || !myStatus->isLiving) return;
    FindTarget();
    PvpPlayerInfo* enemy = manager->OtherSide(IsMine());
    const int32_t enemyCount = enemy ? enemy->GetSummonedHeroCnt() : 0;
    PvpHeroStatus* aim = target.get();
    // The skill needs at least one summoned enemy but no target of its own; the target only
    // decides whether the unit turns first.
    if (myStatus->canUseHeroActive() && myStatus->GetPassiveType() == 1 && enemyCount >= 1) {
        if (aim && aim->isLiving)
            SetRotation(Direction(transform()->position(), aim->transform()->position()));
        myStatus->heroState = PvpHeroState::Skill;
        PlayHeroAni();
        if (PvpSoundManager::instance) PvpSoundManager::instance->PlayHeroActiveVoiceClip(myStatus->heroIdx);
        return;
    }
    if (aim && aim->isLiving) {
        const float reach = myStatus->myEnemyAttackRange;
        // Both sides are squared, which saves a square root: a reach of 3 accepts squared
        // distances up to 9.
        if ((aim->transform()->position() - transform()->position()).sqrMagnitude() <= reach * reach) {
            SetRotation(Direction(transform()->position(), aim->transform()->position()));
            myStatus->heroState = PvpHeroState::Attack;
            PlayHeroAni();
            return;
        }
    }
    // Inside the castle zone FindTarget takes the nearest enemy at any distance, so getting here
    // without a target means the search found no enemy at all, and the castle is free to hit.
    if (!aim && canAttackCastle) {
        SetRotation(Direction(transform()->position(), EnemyCastlePoint()));
        myStatus->heroState = PvpHeroState::Attack;
        PlayHeroAni();
        return;
    }
    myStatus->heroState = PvpHeroState::Move;
    PlayHeroAni();
}

// The scan behind all the distance queries. It skips dead and jumping units and leaves the index
// in idx and the squared distance in minDistance, whichever end was searched. Strict comparisons
// keep the lower index on a tie. With no match it returns null and idx stays -1.
PvpHeroStatus* PvpHeroController::Search(bool enemySide, bool farthest, bool skipSelf) {
    idx = -1;
    minDistance = farthest ? 0.0f : 100000000.0f;
    PvpGameManager* manager = PvpGameManager::Current();
    PvpPlayerInfo* side =
        manager ? (enemySide ? manager->OtherSide(IsMine()) : manager->Side(IsMine())) : nullptr;
    if (!side) return nullptr;
    const engine::Vector3 here = transform()->position();
    PvpHeroStatus* best = nullptr;
    for (int32_t i = 0; i < side->HeroCount(); ++i) {
        PvpHeroStatus* unit = side->Hero(i);
        if (!unit || !unit->isLiving || unit->heroState == PvpHeroState::Jump) continue;
        if (skipSelf && unit == myStatus.get()) continue;
        const float d = (unit->transform()->position() - here).sqrMagnitude();
        if (farthest ? d > minDistance : d < minDistance) {
            minDistance = d;
            idx = i;
            best = unit;
        }
    }
    return best;
}

// Decides whether the nearest enemy is worth chasing. With two or more summoned enemies, and
// outside the castle zone, the squared distance must be below 65, about 8 units; otherwise the
// unit walks on towards the castle. An enemy 9 units away (81) is ignored when there are two, but
// chased when it is alone. minDistance comes from the Search just made, so no other search may
// come between.
void PvpHeroController::FindTarget() {
    if (!myStatus || !myStatus->isLiving) return;
    PvpHeroStatus* nearest = Search(true, false, false);
    PvpGameManager* manager = PvpGameManager::Current();
    PvpPlayerInfo* enemy = manager ? manager->OtherSide(IsMine()) : nullptr;
    const int32_t living = enemy ? enemy->GetSummonedHeroCnt() : 0;
    if (!nearest) {
        target = nullptr;
    } else if (living >= 2) {
        target = (canAttackCastle || minDistance < 65.0f) ? nearest : nullptr;
    } else {
        target = nearest;
    }
}

// Gives the plain nearest enemy without FindTarget's distance rule and leaves target alone, but it
// does overwrite idx and minDistance.
PvpHeroStatus* PvpHeroController::GetMinDisHero() {
    return Search(true, false, false);
}

PvpHeroStatus* PvpHeroController::GetMaxDisHero() {
    return Search(true, true, false);
}

// Skips the unit itself, which would otherwise win with a distance of 0.
PvpHeroStatus* PvpHeroController::GetMinDisMyHero() {
    return Search(false, false, true);
}

// ---- movement --------------------------------------------------------------------------------------

void PvpHeroController::Move() {
    // A disabled agent, or one that does not drive the position, is left alone along with the
    // unit's state.
    if (!myNavAgent || !myNavAgent->enabled() || !myNavAgent->updatePosition || !myStatus) return;
    // A walking unit has priority 50, a stopped or switched-off one 51 and one just switched on by
    // OnNavAgent 49, so avoidance can rank them differently.
    myNavAgent->avoidancePriority = 50;
    myStatus->heroState = PvpHeroState::Move;
    PlayHeroAni();
    myNavAgent->isStopped = false;
    const engine::Vector3 here = transform()->position();
    PvpHeroStatus* aim = target.get();
    const bool living = aim && aim->isLiving;
    if (living) {
        moveDir = Direction(here, aim->transform()->position());
    } else {
        moveDir = IsMine() ? engine::Vector3(0.0f, 0.0f, 1.0f) : engine::Vector3(0.0f, 0.0f, -1.0f);
        // Without a living target the unit keeps its lane: from (4, 0, 5) a player's unit heads
        // for (4, 0, 18). Melee units in the castle zone turn in to the castle point itself, since
        // they have to get close to hit it. Update measures its stopping distance to this point.
        movePos = (myStatus->attackType == 1 && canAttackCastle)
                      ? EnemyCastlePoint()
                      : engine::Vector3(here.x, here.y, EnemyCastlePoint().z);
    }
    // Turned back on each step, because the close-range branch below switches it off.
    myNavAgent->updateRotation = true;
    myNavAgent->SetDestination(living ? aim->transform()->position() : movePos);
    if (myStatus->attackType == 1) {
        engine::RaycastHit hit;
        // When a melee unit has an enemy within 4 units straight ahead, it is driven directly
        // along moveDir instead of along the agent's steering. The agent's own turning is switched
        // off so that it does not fight SetRotation. The ray starts one unit up from the unit's
        // position.
        if (engine::Physics::Raycast(here + transform()->up(), moveDir, hit, 4.0f, kUnitLayerMask) &&
            hit.collider && hit.collider->gameObject()->CompareTag(EnemyTag())) {
            myNavAgent->SetVelocity(moveDir * myStatus->currentMoveSpeed);
            myNavAgent->updateRotation = false;
            SetRotation(moveDir);
        }
    }
}

// Going to Idle hands the unit back to SetNextAction on the next Update. The agent is stopped only
// while enabled, so this can also be called on a unit whose agent is off.
void PvpHeroController::StopMove() {
    if (myNavAgent) myNavAgent->avoidancePriority = 51;
    if (myStatus) myStatus->heroState = PvpHeroState::Idle;
    PlayHeroAni();
    if (myNavAgent && myNavAgent->enabled()) {
        myNavAgent->isStopped = true;
        myNavAgent->SetVelocity(engine::Vector3::zero);
    }
}

// Drops the height so the unit stays upright. The small z offset keeps the vector usable when
// Direction returned zero: it becomes (0, 0, 0.001) and the unit faces +z.
void PvpHeroController::SetRotation(const engine::Vector3& direction) {
    const engine::Vector3 flat(direction.x, 0.0f, direction.z + 0.001f);
    transform()->SetRotation(engine::Quaternion::LookRotation(flat));
}

// Moves a charmed unit, which Update skips. It sets a velocity instead of a destination, so the
// direction should have length 1 for the unit to go at currentMoveSpeed; a length of 0.5 would
// halve it.
void PvpHeroController::MoveToCharm(const engine::Vector3& direction) {
    if (!myNavAgent || !myNavAgent->enabled() || !myNavAgent->updatePosition || !myStatus ||
        !myStatus->isLiving) {
        return;
    }
    if (myStatus->charmEffect && !myStatus->charmEffect->activeSelf()) myStatus->charmEffect->SetActive(true);
    SetRotation(direction);
    myNavAgent->avoidancePriority = 50;
    myStatus->heroState = PvpHeroState::Move;
    PlayHeroAni();
    myNavAgent->isStopped = false;
    myNavAgent->SetVelocity(direction * myStatus->currentMoveSpeed);
    myNavAgent->updateRotation = false;
}

// Enables the agent before stopping it, as the stop and the velocity are meant for an active
// agent. OffNavAgent runs the other way round: stop first, disable last.
void PvpHeroController::OnNavAgent() {
    if (!myNavAgent) return;
    myNavAgent->avoidancePriority = 49;
    if (myStatus) myStatus->heroState = PvpHeroState::Idle;
    PlayHeroAni();
    myNavAgent->SetEnabled(true);
    myNavAgent->isStopped = true;
    myNavAgent->SetVelocity(engine::Vector3::zero);
}

void PvpHeroController::OffNavAgent() {
    if (!myNavAgent) return;
    myNavAgent->avoidancePriority = 51;
    if (myNavAgent->enabled()) {
        myNavAgent->isStopped = true;
        myNavAgent->SetVelocity(engine::Vector3::zero);
    }
    myNavAgent->SetEnabled(false);
}

// The agent gets the real speed, the animator only a switch: a speed of 3.5 sets MoveSpeed to 1, a
// speed of 0 sets it to 0.
void PvpHeroController::SetMoveSpeed(float speed) {
    if (myNavAgent) myNavAgent->speed = speed;
    if (myAnimationController) myAnimationController->SetFloat("MoveSpeed", speed == 0.0f ? 0.0f : 1.0f);
}

// Copies the status value to the animator, so it has to be called again after myAttackSpeed
// changes.
void PvpHeroController::UpdateAttackSpeed() {
    if (myAnimationController && myStatus)
        myAnimationController->SetFloat("AttackSpeed", myStatus->myAttackSpeed);
}

// Freezing sets the speed to 0, and unfreezing does not bring it back: the caller restores it
// through SetMoveSpeed. The stop flag is cleared by the next Move.
void PvpHeroController::Freeze(bool frozen) {
    if (frozen) {
        SetMoveSpeed(0.0f);
        if (myNavAgent) {
            if (myNavAgent->enabled()) myNavAgent->isStopped = true;
            myNavAgent->SetVelocity(engine::Vector3::zero);
        }
    } else if (myNavAgent) {
        myNavAgent->updatePosition = true;
    }
}

// Keeps at most one of the three flags on. Dead units are skipped, so a late state change cannot
// disturb the death animation, and states without a case, such as Jump, leave the flags as they
// were.
void PvpHeroController::PlayHeroAni() {
    if (!myStatus || !myStatus->isLiving || !myAnimationController) return;
    engine::Animator& animator = *myAnimationController;
    switch (myStatus->heroState) {
        case PvpHeroState::Idle:
            animator.SetBool("Idle", true);
            animator.SetBool("Move", false);
            animator.SetBool("Attack", false);
            break;
        case PvpHeroState::Move:
            // A unit that cannot move keeps its previous flags, so it does not play a walk on the
            // spot.
            if (!myStatus->canMove) break;
            animator.SetBool("Idle", false);
            animator.SetBool("Move", true);
            animator.SetBool("Attack", false);
            break;
        case PvpHeroState::Attack:
            animator.SetBool("Idle", false);
            animator.SetBool("Move", false);
            animator.SetBool("Attack", true);
            break;
        case PvpHeroState::Skill:
            animator.SetBool("Idle", false);
            animator.SetBool("Move", false);
            animator.SetBool("Attack", false);
            // Unlike the flags, a trigger fires again with each call, so this should run once per
            // skill. Hero 0 uses its own trigger name.
            animator.SetTrigger(myStatus->heroIdx == 0 ? "Skill2" : "Skill");
            break;
        default:
            break;
    }
}

// ---- castle zone -----------------------------------------------------------------------------------

void PvpHeroController::OnTriggerEnter(engine::Collider& other) {
    // The flag follows the unit's stay in the zone of the castle it attacks; the zone of its own
    // castle has the other tag and is ignored.
    if (other.gameObject()->CompareTag(CastleZoneTag())) canAttackCastle = true;
}

void PvpHeroController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject()->CompareTag(CastleZoneTag())) canAttackCastle = false;
}

// ---- death, respawn, end ---------------------------------------------------------------------------

void PvpHeroController::DeadHero() {
    StopMove();
    if (myCollider) myCollider->SetEnabled(false);
    if (myAnimationController) {
        myAnimationController->SetBool("Idle", false);
        myAnimationController->SetBool("Move", false);
        myAnimationController->SetBool("Attack", false);
        myAnimationController->SetTrigger("Death");
    }
    // Cancels a pending second shot or cast. It must come before DeathSequence starts, or it would
    // stop that as well.
    StopAllCoroutines();
    HideAttackEffects();
    target = nullptr;
    target2 = nullptr;
    // Cleared by hand so that a respawned unit does not begin its next life believing it stands in
    // the castle zone.
    canAttackCastle = false;
    StartCoroutine(DeathSequence());
}

engine::Routine PvpHeroController::DeathSequence() {
    co_await engine::NextFrame{};
    if (myNavAgent) myNavAgent->SetEnabled(false);
    // Leaves two seconds for the death animation before the unit disappears.
    co_await engine::WaitForSeconds(2.0f);
    PvpGameManager* manager = PvpGameManager::Current();
    // Made on the first death and reused afterwards. It has no parent, so it stays visible when
    // the unit is deactivated below.
    if (!deathEffect && manager && manager->deathEffectTemplate) {
        deathEffect = engine::Instantiate(*manager->deathEffectTemplate, engine::Vector3::zero,
                                          engine::Quaternion::identity);
    }
    if (deathEffect) {
        deathEffect->transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, 0.3f, 0.0f) +
                                              transform()->forward());
        deathEffect->SetActive(true);
    }
    // The manager is told while the unit is still active and lies where it fell; only then is it
    // moved far off the field and switched off.
    if (manager && myStatus) manager->DeadHero(*myStatus, myStatus->isMyHero);
    transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1000.0f));
    gameObject()->SetActive(false);
}

// Undoes only the collider and agent changes of the death. Position, activation and status are
// left to the caller.
void PvpHeroController::RespawnHero() {
    if (myCollider) myCollider->SetEnabled(true);
    if (myNavAgent) myNavAgent->SetEnabled(true);
}

// Halts the unit where it stands, cancelling second shots still waiting. Unlike DeadHero it leaves
// the collider and the agent enabled and plays no death.
void PvpHeroController::SetHeroEndGame() {
    StopMove();
    StopAllCoroutines();
    if (myStatus) myStatus->heroState = PvpHeroState::Idle;
    PlayHeroAni();
    HideAttackEffects();
    target = nullptr;
    target2 = nullptr;
    canAttackCastle = false;
}

// ---- attack and skill events -------------------------------------------------------------------------

bool PvpHeroController::HasSkill(int32_t skill) const {
    // The number indexes mySkills directly and is not range-checked, so callers must pass a valid
    // skill index. Without a status the answer is no.
    return myStatus && myStatus->mySkills[static_cast<size_t>(skill)] >= 1;
}

// Skill 12 replaces the unit's own critical rate with 100. myStatus is read unchecked here, so
// callers test it first.
int32_t PvpHeroController::AttackCriRate() const {
    return myStatus->IsOnSkill12() ? 100 : myStatus->GetCriRate();
}

void PvpHeroController::MeleeAttack() {
    MeleeStrike(0);
}

void PvpHeroController::MeleeAttack2() {
    MeleeStrike(1);
}

// One swing, 0 or 1, which also selects the effect slot. With no target in the castle zone it
// damages the castle; otherwise it sweeps the enemies in front, so several can be hit at once.
// Hits on the castle do not advance the passive counter.
void PvpHeroController::MeleeStrike(int32_t swing) {
    PvpGameManager* manager = PvpGameManager::Current();
    if (!manager || !myStatus || !myStatus->isLiving) return;
    PvpHeroStatus* aim = target.get();
    if (!aim && canAttackCastle) {
        SetRotation(Direction(transform()->position(), EnemyCastlePoint()));
        if (PvpPlayerInfo* enemy = manager->OtherSide(IsMine()))
            enemy->AddCastleHp(myStatus->heroIdx, myStatus->GetDamage());
    } else {
        if (aim) SetRotation(Direction(transform()->position(), aim->transform()->position()));
        const engine::Vector3 here = transform()->position();
        const engine::Vector3 forward = transform()->forward();
        const float reach = myStatus->myEnemyAttackRange;
        if (PvpPlayerInfo* enemy = manager->OtherSide(IsMine())) {
            for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
                PvpHeroStatus* unit = enemy->Hero(i);
                if (!PvpHeroStatus::IsReachable(unit)) continue;
                const engine::Vector3 to = unit->transform()->position();
                // A dot product above 0.7 keeps enemies within about 45 degrees to either side of
                // the facing, which is why the unit turns to its target before forward is read.
                if (engine::Vector3::Dot(Direction(here, to), forward) <= 0.7f) continue;
                if ((to - here).magnitude() > reach) continue;
                // The target takes a factor of 0.5 and the others 0.25, so an attack with both
                // swings adds up to 1 on the target and 0.5 on a bystander.
                unit->Damaged(myStatus->heroIdx, unit == aim ? 0.5f : 0.25f, PvpHeroStatus::kMelee,
                              myStatus->GetDamage(), AttackCriRate(), myStatus->GetCriDamage(),
                              myStatus->myElementalType);
            }
        }
        // Both of these run once per swing, however many enemies it hit, even none.
        if (HasSkill(13)) Skill13Attack();
        myStatus->UpdatePassiveSkillCnt();
    }
    if (attackEffects[static_cast<size_t>(swing)]) attackEffects[static_cast<size_t>(swing)]->SetActive(true);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayheroAttackClips(0);
}

void PvpHeroController::Skill13Attack() {
    // A unit owns a single slash, made by StartSkill23. While it is still in use the swing goes
    // without one.
    if (!tempSlash || tempSlash->isUsed || !myStatus) return;
    tempSlash->transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, 0.35f, 0.0f));
    tempSlash->transform()->SetRotation(engine::Quaternion::LookRotation(transform()->forward()));
    tempSlash->SlashAttack(myStatus->isMyHero, myStatus->GetDamage(), myStatus->heroIdx);
}

// Can be called repeatedly: once the slash exists it returns at once. The new object stays hidden
// until it is needed.
void PvpHeroController::StartSkill23() {
    if (tempSlash) return;
    const PvpSkillManager* skills = PvpSkillManager::instance;
    if (!skills || !skills->skill13Template) return;
    engine::GameObject* made =
        engine::Instantiate(*skills->skill13Template, engine::Vector3::zero, engine::Quaternion::identity);
    tempSlash = made ? made->GetComponent<PvpSlashManager>() : nullptr;
    if (made && tempSlash) made->SetActive(false);
}

// The aiming event of an archer. It fixes position, direction and castle flag for the shots that
// follow, so arrows fly where the target stood at this moment, even if it moves before they leave.
void PvpHeroController::SetRangeAttackPos() {
    if (!myStatus || !myStatus->isLiving) return;
    PvpHeroStatus* aim = target.get();
    if (aim) {
        SetRotation(Direction(transform()->position(), aim->transform()->position()));
        tempIsOnlyCastle = false;
    } else if (canAttackCastle) {
        SetRotation(Direction(transform()->position(), EnemyCastlePoint()));
        tempIsOnlyCastle = true;
    } else {
        tempIsOnlyCastle = false;
    }
    // Read after the turn above, because the spawn point and forward both depend on the unit's
    // rotation. Without a spawn point the shot starts one unit above the unit's position.
    rangeAttackPos = spawnTransform ? spawnTransform->position()
                                    : transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    rangeAttackDir = transform()->forward();
}

// The firing event, using what SetRangeAttackPos stored. Shots at the castle do not advance the
// passive counter.
void PvpHeroController::RangeAttack() {
    if (!myStatus || !myStatus->isLiving) return;
    if (HasSkill(18)) {
        StartCoroutine(RepeatedShot());
    } else {
        ShootArrow();
    }
    if (myStatus->heroIdx == 21 && myStatus->isLiving) myStatus->HeroPassiveAttack();
    if (!tempIsOnlyCastle) myStatus->UpdatePassiveSkillCnt();
    if (attackEffects[0]) attackEffects[0]->SetActive(true);
}

engine::Routine PvpHeroController::RepeatedShot() {
    ShootArrow();
    // The second shot reuses the stored aim. ShootArrow checks again that the unit is alive, since
    // it may have died during the wait.
    co_await engine::WaitForSeconds(doubleAttackDelay);
    ShootArrow();
}

// Takes an arrow from a pool and sets it up for one shot. It returns null when the pool gives
// none, and that shot is dropped. myStatus is not checked here; ShootArrow has done so.
PvpHeroArrow* PvpHeroController::LaunchArrow(bool secondPool, const engine::Vector3& at,
                                             const engine::Vector3& direction) {
    PvpGameManager* manager = PvpGameManager::Current();
    PvpHeroArrow* arrow = manager ? (secondPool ? manager->GetArrow_16() : manager->GetArrow()) : nullptr;
    if (!arrow) return nullptr;
    tempArrow = arrow;
    arrow->transform()->SetPosition(at);
    arrow->gameObject()->SetActive(true);
    arrow->UpdateDir(direction);
    arrow->heroIdx = myStatus->heroIdx;
    arrow->isMyArrow = myStatus->isMyHero;
    arrow->damage = myStatus->GetDamage();
    arrow->criRate = AttackCriRate();
    arrow->criDamage = myStatus->GetCriDamage();
    arrow->speed = 40.0f;
    arrow->elementalType = myStatus->myElementalType;
    arrow->isOnlyCastle = tempIsOnlyCastle;
    // Every shot starts as a fresh arrow (full strength), whatever shot the pooled arrow served last.
    arrow->isOnSkill26 = HasSkill(16);
    // Two ricochets left and no unit pierced make the first hit's factor 0.7 to the power of 0,
    // which is 1. The count starts above ReflectFloor for both sides, 1 for the player and 0 for
    // the opponent.
    arrow->enemyReflectCount = 2;
    arrow->isOnSkill27 = HasSkill(17);
    arrow->penetrateCount = 0;
    return arrow;
}

void PvpHeroController::ShootArrow() {
    if (!myStatus || !myStatus->isLiving) return;
    // Arrows of a pair start 0.15 to either side of the stored point, 0.3 apart, and fly parallel.
    const engine::Vector3 right = transform()->right() * 0.15f;
    const int32_t hero = myStatus->heroIdx;
    // Hero 21 in its active phase fires six arrows: a forward pair and four more turned by 30 and
    // 90 degrees to both sides. Those four start one unit out from the unit along their own
    // direction. This replaces the normal volley, so skill 15 adds nothing here and the shot sound
    // is not played.
    if (hero == 21 && myStatus->GetIsOnActive()) {
        LaunchArrow(true, rangeAttackPos + right, rangeAttackDir);
        LaunchArrow(true, rangeAttackPos - right, rangeAttackDir);
        for (const float angle : {30.0f, -30.0f, 90.0f, -90.0f}) {
            const engine::Vector3 way =
                engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * rangeAttackDir;
            LaunchArrow(true, transform()->position() + way + engine::Vector3(0.0f, 1.0f, 0.0f), way);
        }
        return;
    }
    const bool secondPool = hero == 16 || hero == 21;
    // Skill 15 doubles the arrows of one shot and skill 18 in RangeAttack doubles the shots, so a
    // unit with both fires four arrows per attack.
    if (HasSkill(15)) {
        LaunchArrow(secondPool, rangeAttackPos + right, rangeAttackDir);
        LaunchArrow(secondPool, rangeAttackPos - right, rangeAttackDir);
    } else {
        LaunchArrow(secondPool, rangeAttackPos, rangeAttackDir);
    }
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayheroAttackClips(1);
}

// The aiming event of a mage. Besides position and direction it stores the landing point, which
// later casts use even if the target has moved.
void PvpHeroController::SetMagicAttackPos() {
    if (!myStatus || !myStatus->isLiving) return;
    PvpGameManager* manager = PvpGameManager::Current();
    PvpHeroStatus* aim = target.get();
    if (aim) {
        SetRotation(Direction(transform()->position(), aim->transform()->position()));
        magicDesPos = aim->transform()->position();
        tempIsOnlyCastle = false;
        // Cleared before the search, so that a second target from an earlier cast is not hit again
        // when this one finds none.
        target2 = nullptr;
        PvpPlayerInfo* enemy = manager ? manager->OtherSide(IsMine()) : nullptr;
        // Skill 21 adds the nearest other living enemy as a second target. The scan uses a local
        // best distance, so idx and minDistance keep the values of the last Search.
        if (HasSkill(21) && enemy && enemy->GetSummonedHeroCnt() >= 2) {
            const engine::Vector3 here = transform()->position();
            float best = 100000000.0f;
            for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
                PvpHeroStatus* unit = enemy->Hero(i);
                if (!unit || !unit->isLiving || unit->heroState == PvpHeroState::Jump || unit == aim)
                    continue;
                const float d = (unit->transform()->position() - here).sqrMagnitude();
                if (d < best) {
                    best = d;
                    target2 = unit;
                }
            }
            if (target2) magicDesPos2 = target2->transform()->position();
        }
    } else if (canAttackCastle) {
        magicDesPos = EnemyCastlePoint();
        tempIsOnlyCastle = true;
    } else {
        tempIsOnlyCastle = false;
    }
    rangeAttackPos = spawnTransform ? spawnTransform->position()
                                    : transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    rangeAttackDir = transform()->forward();
}

void PvpHeroController::MagicAttack() {
    if (!myStatus || !myStatus->isLiving) return;
    if (HasSkill(20)) {
        StartCoroutine(DoubleCast());
    } else {
        ShootMagicBall();
    }
    if (!tempIsOnlyCastle) myStatus->UpdatePassiveSkillCnt();
    // Hero 14 adds HeroActiveAttack to each normal attack, on the same landing point as the ball.
    if (myStatus->heroIdx == 14) myStatus->HeroActiveAttack(magicDesPos, tempIsOnlyCastle);
}

// The second cast keeps the stored direction and landing points, while the target pointers are
// read afresh when it fires.
engine::Routine PvpHeroController::DoubleCast() {
    ShootMagicBall();
    co_await engine::WaitForSeconds(doubleAttackDelay);
    ShootMagicBall();
}

// Hero 14 has a pool of its own. The ball is placed, activated and turned before InitMagicBall
// passes it the values of the cast. aim may be null, as in an attack on the castle. The caller
// must have checked myStatus.
PvpHeroMagicBall* PvpHeroController::LaunchBall(const engine::Vector3& direction, PvpHeroStatus* aim,
                                                const engine::Vector3& landing) {
    PvpGameManager* manager = PvpGameManager::Current();
    PvpHeroMagicBall* ball =
        manager ? (myStatus->heroIdx == 14 ? manager->GetMagicBall_14() : manager->GetMagicBall()) : nullptr;
    if (!ball) return nullptr;
    tempBall = ball;
    ball->transform()->SetPosition(rangeAttackPos);
    ball->gameObject()->SetActive(true);
    ball->UpdateDir(direction);
    if (HasSkill(22)) ball->SetIsSplit();
    ball->InitMagicBall(myStatus->heroIdx, myStatus->isMyHero, aim, myStatus->GetDamage(), tempIsOnlyCastle,
                        AttackCriRate(), myStatus->GetCriDamage(), landing, myStatus->magicExplosionRange,
                        myStatus->myElementalType);
    return ball;
}

void PvpHeroController::ShootMagicBall() {
    if (!myStatus || !myStatus->isLiving) return;
    LaunchBall(rangeAttackDir, target.get(), magicDesPos);
    if (HasSkill(21) && target2) {
        // The second ball needs its own direction, because rangeAttackDir points at the first
        // target. Together with the double cast of skill 20 an attack can launch four balls.
        LaunchBall(Direction(transform()->position(), magicDesPos2), target2.get(), magicDesPos2);
    }
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayheroAttackClips(2);
}

// Called by the animation event, or by Update when the attack runs past its limit. The state goes
// through Idle before SetNextAction, so the next action starts without waiting a frame. A jumping
// or dead unit keeps its state and only has its effects hidden.
void PvpHeroController::EndAttack() {
    stateTime_ = 0.0f;
    if (!myStatus) return;
    if (myStatus->attackType == 2) tempArrow = nullptr;
    if (myStatus->isLiving && myStatus->heroState != PvpHeroState::Jump) {
        // The next cycle: another attack, the skill or a walk.
        myStatus->heroState = PvpHeroState::Idle;
        SetNextAction();
    }
    // Switched off here so that SetActive(true) in the next attack shows the effect anew.
    if (attackEffects[0]) attackEffects[0]->SetActive(false);
    if (myStatus->attackType == 1 && attackEffects[1]) attackEffects[1]->SetActive(false);
}

void PvpHeroController::UseHeroActive() {
    if (myStatus) myStatus->UseHeroActive();
}

// Resets the timer before the status ends the skill, so a state that follows directly starts
// counting from zero.
void PvpHeroController::EndHeroActiveAni() {
    stateTime_ = 0.0f;
    if (myStatus) myStatus->EndHeroActiveAni();
}

// Binds the event names to the methods. The strings have to match the events in the animation
// clips, so renaming a method must leave its string unchanged.
void PvpHeroController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = PvpHeroController;
    AnimationEvents::Register<Self>("MeleeAttack", &Self::MeleeAttack);
    AnimationEvents::Register<Self>("MeleeAttack2", &Self::MeleeAttack2);
    AnimationEvents::Register<Self>("SetRangeAttackPos", &Self::SetRangeAttackPos);
    AnimationEvents::Register<Self>("RangeAttack", &Self::RangeAttack);
    AnimationEvents::Register<Self>("SetMagicAttackPos", &Self::SetMagicAttackPos);
    AnimationEvents::Register<Self>("MagicAttack", &Self::MagicAttack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
    AnimationEvents::Register<Self>("UseHeroActive", &Self::UseHeroActive);
    AnimationEvents::Register<Self>("EndHeroActiveAni", &Self::EndHeroActiveAni);
}
