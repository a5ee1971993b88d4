/*
 * Runs a castle hero as a small state machine on `actIdx`, driven by Update and by a timer
 * coroutine. StartMove sends the agent off, Update notices the arrival and starts the timer, and
 * the timer, after its wait, calls StartMove again, or PlaySitAni for a seated hero, which closes
 * the loop. Talking breaks in through LockAtCamera, which stops the timer of a hero that is not
 * seated, and PlayerAni, which starts a fresh one. `container` holds the handle that StopTimer
 * needs to cancel a wait.
 */
#include "game/castle/world/castle_hero_ai.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_state_info.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collision.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/text.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_user_controller.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/items/hero_material_manager.h"

namespace {

void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

void CastleHeroAI::Start() {
    if (myFace) {
        faceMaterial = myFace->material();
        // Half the scale on both axes shows a quarter of the texture, so each `faceOffset` entry
        // selects one face of a 2 by 2 sheet.
        if (faceMaterial) faceMaterial->SetTextureScale("_MainTex", engine::Vector2(0.5f, 0.5f));
    }
    if (nameText && DataManager::instance) {
        const auto hero = DataManager::instance->heroInfo.find(heroIdx);
        if (hero != DataManager::instance->heroInfo.end()) nameText->text = hero->second.heroLastName;
    }
    if (CastleManager::instance) mainCam = CastleManager::instance->mainCam;
}

void CastleHeroAI::Update() {
    // The tolerance lets an agent that halted a rounding error beyond its stopping distance count
    // as arrived; without it the hero could stay in the walk state and never start its idle timer.
    if (isWalk && actIdx == kWalk && navMeshAgent && navMeshAgent->enabled() &&
        navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance + kArrivalTolerance) {
        navMeshAgent->isStopped = true;
        navMeshAgent->SetVelocity(engine::Vector3::zero);
        isWalk = false;
        Trigger(myAnimator, "Idle");
        // Set before the timer starts, as the coroutine chooses its wait by `actIdx`: idle gives
        // 0.5 s plus 10 to 15 s.
        actIdx = kIdle;
        StartTimer();
    }
    const CastleUserController* figure = CastleUserController::instance;
    if (figure && figure->currentRoomIdx == roomIdx && nameTR && mainCam) {
        const engine::Transform* cam = mainCam->transform();
        // Looking at its own position plus the camera's forward keeps the name parallel to the
        // screen instead of tilting it towards the camera.
        nameTR->LookAt(nameTR->position() + cam->forward(), cam->up());
    }
}

void CastleHeroAI::StartMove() {
    actIdx = kWalk;
    // LockAtCamera and PlaySitAni switch the agent off, so it is switched on again before it gets
    // a destination.
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    const engine::Vector3 here = transform()->position();
    bool found = false;
    for (int32_t attempt = 0; attempt < kDestinationTries && !found; ++attempt) {
        calcFloatZ = engine::Random::Range(areaMinZ, areaMaxZ);
        calcFloatX = engine::Random::Range(areaMinX, areaMaxX);
        desPos = engine::Vector3(calcFloatX, 0.0f, calcFloatZ);
        found = engine::Vector3::Distance(here, desPos) > kMinDestinationDistance;
    }
    if (!found) {
        // Every draw fell near the hero: the corner of the area farthest from it.
        calcFloatX = here.x - areaMinX > areaMaxX - here.x ? areaMinX : areaMaxX;
        // With z bounds of -25 and 20 and the hero at z 10, the distances are 35 and 10, so -25 is
        // taken.
        calcFloatZ = here.z - areaMinZ > areaMaxZ - here.z ? areaMinZ : areaMaxZ;
        desPos = engine::Vector3(calcFloatX, 0.0f, calcFloatZ);
    }
    isWalk = true;
    if (navMeshAgent) {
        navMeshAgent->isStopped = false;
        navMeshAgent->SetDestination(desPos);
    }
    Trigger(myAnimator, "Walk");
}

// The timer started at the end calls this method again, so a seated hero draws a new pose after
// each wait of 15 to 29 s.
void CastleHeroAI::PlaySitAni() {
    actIdx = kSeated;
    endAni = true;
    if (navMeshAgent && navMeshAgent->enabled()) {
        isWalk = false;
        navMeshAgent->isStopped = false;
        navMeshAgent->SetEnabled(false);
    }
    const int32_t a = engine::Random::Range(0, 2);
    if (type == 0) {
        Trigger(myAnimator, a == 0 ? "Sit" : "Sit1");
    } else {
        Trigger(myAnimator, a == 0 ? "Sit2" : "Sit3");
    }
    container = StartCoroutine(RandomActCoroutineTimer());
}

void CastleHeroAI::TurnToPlayer() {
    const CastleUserController* figure = CastleUserController::instance;
    if (!figure) return;
    const engine::Vector3 target =
        figure->tarnHallTF ? figure->tarnHallTF->position() : figure->transform()->position();
    const engine::Vector3 look = target - transform()->position();
    // A zero vector has no direction to look along, so a hero standing on the very point keeps its
    // rotation.
    if (look.sqrMagnitude() > 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(look));
}

void CastleHeroAI::LockAtCamera(bool _isSpecialStory) {
    if (actIdx == kSeated) {
        TurnToPlayer();
        return;
    }
    // Must be tested before `actIdx` is overwritten. In an ordinary talk no idle trigger is
    // needed, because ChangeSpeech follows with PlayerAni and its own trigger.
    if (actIdx == kWalk && _isSpecialStory) Trigger(myAnimator, "Idle");
    actIdx = kIdle;
    if (navMeshAgent && navMeshAgent->enabled()) {
        StopAgent();
        navMeshAgent->SetEnabled(false);
    }
    TurnToPlayer();
    StopTimer();
}

// The number itself is the trigger's name. Stopping the old timer first makes a new touch extend
// the reaction; otherwise the earlier wait would end it too soon.
void CastleHeroAI::PlayerAni(int32_t _idx) {
    if (actIdx == kSeated) return;
    actIdx = kReact;
    endAni = false;
    Trigger(myAnimator, std::to_string(_idx));
    StopTimer();
    StartTimer();
}

void CastleHeroAI::ChangeHeroFace(int32_t _idx) {
    if (!myFace || !faceMaterial || _idx < 0 || _idx >= static_cast<int32_t>(faceOffset.size())) return;
    faceMaterial->SetTextureOffset("_MainTex", faceOffset[static_cast<size_t>(_idx)]);
}

// Leaves the hero in the react state with no timer running, so it stays held until another call,
// such as StartAct, sets it going.
void CastleHeroAI::SetIdle() {
    if (actIdx == kSeated) return;
    actIdx = kReact;
    endAni = false;
    StopTimer();
}

void CastleHeroAI::StartAct() {
    StartActDelayCoroutine();
}

void CastleHeroAI::StartActDelayCoroutine() {
    StartCoroutine(StartActDelay());
}

engine::Routine CastleHeroAI::StartActDelay() {
    co_await engine::WaitForSeconds(1.5f);
    if (actIdx == kSeated) {
        PlaySitAni();
    } else {
        StartMove();
    }
}

void CastleHeroAI::ChangeDes() {
    StopAgent();
    isWalk = false;
    StartMove();
}

void CastleHeroAI::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("HeroAI")) ChangeDes();
}

// An index other than 0 or 1 changes only `roomIdx` and keeps the bounds set before.
void CastleHeroAI::SetHeroArea(int32_t _areaIdx) {
    roomIdx = _areaIdx;
    if (_areaIdx == 0) {
        areaMinX = -25.0f;
        areaMaxX = 25.0f;
        areaMinZ = -25.0f;
        areaMaxZ = 20.0f;
    } else if (_areaIdx == 1) {
        areaMinX = -10.0f;
        areaMaxX = 10.0f;
        areaMinZ = 195.0f;
        areaMaxZ = 205.0f;
    }
}

void CastleHeroAI::Set_Chroma(int32_t index) {
    if (chroma_manager) chroma_manager->Set_Materials(index);
}

void CastleHeroAI::StartTimer() {
    container = StartCoroutine(RandomActCoroutineTimer());
}

void CastleHeroAI::StopTimer() {
    if (container) StopCoroutine(container);
    container.reset();
}

void CastleHeroAI::StopAgent() {
    if (!navMeshAgent || !navMeshAgent->enabled()) return;
    navMeshAgent->isStopped = true;
    navMeshAgent->SetVelocity(engine::Vector3::zero);
    isWalk = false;
}

engine::Routine CastleHeroAI::RandomActCoroutineTimer() {
    isTimer = true;
    // Gives the animator half a second to enter the state just triggered, so the length read below
    // belongs to the reaction. A 2 s clip thus holds the hero for 0.5 + 2 + 1 = 3.5 s.
    if (actIdx != kSeated) co_await engine::WaitForSeconds(0.5f);
    if (actIdx == kSeated) {
        tempTime = static_cast<float>(engine::Random::Range(15, 30));
        co_await engine::WaitForSeconds(tempTime);
    } else if (actIdx == kReact) {
        float length = 0.0f;
        if (myAnimator) length = myAnimator->GetCurrentAnimatorStateInfo(0).length;
        co_await engine::WaitForSeconds(length + 1.0f);
        endAni = true;
    } else if (actIdx == kIdle) {
        tempTime = engine::Random::Range(10.0f, 15.0f);
        co_await engine::WaitForSeconds(tempTime);
    }
    ChangeHeroFace(2);
    isTimer = false;
    // Dropped before the next act, because PlaySitAni stores a new handle here; a reset after it
    // would lose that one.
    container.reset();
    if (actIdx == kSeated) {
        PlaySitAni();
    } else {
        StartMove();
    }
}
