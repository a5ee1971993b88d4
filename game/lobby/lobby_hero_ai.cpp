/*
 * Drives a hero in the lobby through a cycle of walking, standing, acting and sitting, with actIdx
 * as the shared state: 0 walks, 1 stands, 2 plays a requested animation, 3 sits. StartMove picks a
 * destination, Update notices the arrival, and TimedAction waits before sending the hero off
 * again. Sitting repeats itself until StartMove is called, and PlayerAni and LockAtCamera leave a
 * sitting hero alone.
 */
#include "game/lobby/lobby_hero_ai.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace {
constexpr float kArrival = 0.3f;
constexpr float kNearArrival = 1.5f;
constexpr float kMinLeg = 2.0f;
// A walk picks its destination at most this many times; the last pick is taken as it is.
constexpr int32_t kDestinationTries = 64;

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Trigger(const engine::Ref<engine::Animator>& animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}
}  // namespace

void LobbyHeroAI::Awake() {
    // A scale of 0.5 in both directions shows a quarter of the texture, and the entries of
    // faceOffset choose which part.
    if (!myFace) return;
    faceMaterial = myFace->material();
    if (faceMaterial) faceMaterial->SetMainTextureScale(engine::Vector2(0.5f, 0.5f));
}

void LobbyHeroAI::ChangeHeroFace(int32_t i) {
    if (!myFace || !faceMaterial || i < 0 || i >= static_cast<int32_t>(faceOffset.size())) return;
    face = i;
    faceMaterial->SetMainTextureOffset(faceOffset[static_cast<size_t>(i)]);
}

void LobbyHeroAI::StartRandomAct() {
    StartMove();
}

void LobbyHeroAI::StartMove() {
    actIdx = 0;
    // The agent is enabled before it gets a destination, because PlaySitAni switches it off.
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    const engine::Vector3 here = transform()->position();
    for (int32_t attempt = 0; attempt < kDestinationTries; ++attempt) {
        const float z = engine::Random::Range(areaMinZ, areaMaxZ);
        // Within this band of z the x range narrows to -3 to -1.5: z = -166 uses it, while z =
        // -170 uses the full width of the area.
        const float x = z >= -168.0f && z <= -164.0f ? engine::Random::Range(-3.0f, -1.5f)
                                                     : engine::Random::Range(areaMinX, areaMaxX);
        desPos = engine::Vector3(x, 0.0f, z);
        if (Distance(desPos, here) > kMinLeg) break;
    }
    isWalk = true;
    if (navMeshAgent) {
        navMeshAgent->isStopped = false;
        navMeshAgent->SetDestination(desPos);
    }
    Trigger(myAnimator, "Walk");
}

void LobbyHeroAI::Update() {
    if (!isWalk || actIdx != 0) return;
    const float distance = Distance(transform()->position(), desPos);
    // An agent that reports its path as finished counts only within 1.5 units of the destination,
    // so one that stops 4 units away is not taken as arrived.
    const bool arrived =
        distance < kArrival ||
        (navMeshAgent && navMeshAgent->remainingDistance() <= navMeshAgent->stoppingDistance &&
         distance <= kNearArrival);
    if (!arrived) return;
    if (navMeshAgent) {
        navMeshAgent->isStopped = true;
        navMeshAgent->SetVelocity(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    isWalk = false;
    Trigger(myAnimator, "Idle");
    actIdx = 1;
    StartTimer();
}

void LobbyHeroAI::StartTimer() {
    StopCoroutine(timer_);
    timer_ = StartCoroutine(TimedAction());
}

engine::Routine LobbyHeroAI::TimedAction() {
    isTimer = true;
    // This pause gives the animator time to enter the triggered state, whose length is read
    // further down.
    if (actIdx == 2) co_await engine::WaitForSeconds(0.25f);
    if (actIdx == 3) {
        const float wait = static_cast<float>(engine::Random::Range(15, 30));
        co_await engine::WaitForSeconds(wait);
        ChangeHeroFace(2);
        isTimer = false;
        // The handle is cleared before PlaySitAni, which calls StartTimer. Otherwise StopCoroutine
        // would be given the routine that is still running.
        timer_.reset();
        PlaySitAni();
        co_return;
    }
    if (actIdx == 2) {
        const float length = myAnimator ? myAnimator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
        co_await engine::WaitForSeconds(length + 1.0f);
        endAni = true;
    } else if (actIdx == 1) {
        const float wait = engine::Random::Range(10.0f, 15.0f);
        co_await engine::WaitForSeconds(wait);
    }
    ChangeHeroFace(2);
    isTimer = false;
    timer_.reset();
    StartMove();
}

void LobbyHeroAI::PlayerAni(int32_t n) {
    if (actIdx == 3) return;
    actIdx = 2;
    endAni = false;
    Trigger(myAnimator, std::to_string(n));
    StartTimer();
}

void LobbyHeroAI::LockAtCamera() {
    if (actIdx == 3) return;
    actIdx = 1;
    if (navMeshAgent && navMeshAgent->enabled()) {
        navMeshAgent->isStopped = true;
        navMeshAgent->SetVelocity(engine::Vector3(0.0f, 0.0f, 0.0f));
        isWalk = false;
    }
    transform()->SetRotation(engine::Quaternion::identity);
    // No new timer is started, so the hero keeps standing until another call gives it something to
    // do.
    StopCoroutine(timer_);
    timer_.reset();
    isTimer = false;
}

void LobbyHeroAI::PlaySitAni() {
    actIdx = 3;
    endAni = true;
    isWalk = false;
    if (navMeshAgent && navMeshAgent->enabled()) {
        // The path is cleared while the agent is still enabled; afterwards the agent is off and
        // cannot move the sitting hero.
        navMeshAgent->ResetPath();
        navMeshAgent->SetEnabled(false);
    }
    const bool first = engine::Random::Range(0, 2) == 0;
    Trigger(myAnimator, type == 0 ? (first ? "Sit" : "Sit1") : (first ? "Sit2" : "Sit3"));
    StartTimer();
}
