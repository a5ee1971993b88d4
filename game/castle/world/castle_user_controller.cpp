/*
 * Moves the castle figure in fixed steps. Each FixedUpdate either halts the figure, when the stick
 * is idle or canMove is off, or turns the model to the stick, steps the body along the model's
 * forward and lifts the model on room 0's ramps. The body carries the position on the floor, while
 * the model carries only rotation and local height. StartSit and EndSit work as a pair: the first
 * stores the standing place and blocks walking, the second restores both.
 */
#include "game/castle/world/castle_user_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/particle_system.h"
#include "game/castle/world/castle_chair_info.h"
#include "game/castle/world/castle_joystick.h"
#include "game/castle/world/castle_manager.h"
#include "game/castle/world/castle_mini_map.h"
#include "game/foundation/sound/sound_manager.h"

CastleUserController* CastleUserController::instance = nullptr;

namespace {

// The raised area of room 0 (the dais behind the steps), where a lifted model keeps its height.
bool InRaisedArea(const engine::Vector3& p) {
    return p.x > -7.5f && p.x < 7.5f && p.z > 13.5f && p.z < 25.5f;
}

}  // namespace

void CastleUserController::Awake() {
    engine::ClaimInstance(instance, this);
}

void CastleUserController::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Falls back to this object's own transform when no rigid body is bound, the same choice the
// moving methods make for their body.
engine::Vector3 CastleUserController::Position() const {
    return tarnHallRB ? tarnHallRB->transform()->position() : transform()->position();
}

void CastleUserController::SetDust(float rate) {
    if (playerMoveParticle) playerMoveParticle->emission()->rateOverTime = rate;
}

void CastleUserController::SetAnimatorBool(const char* name, bool value) {
    if (myAnimator) myAnimator->SetBool(name, value);
}

// The block lasts until SetCanMovePlayer or EndSit sets canMove again; the running drag is ended
// with it.
void CastleUserController::SetCannotMovePlayer() {
    canMove = false;
    if (joystick) joystick->EndDrag();
}

void CastleUserController::FixedUpdate() {
    CastleManager* castle = CastleManager::instance;
    engine::Transform* body = tarnHallRB ? tarnHallRB->transform() : transform();
    if (!joystick || !joystick->isDrag || !canMove) {
        // A seated figure also lands in this branch, since StartSit clears canMove. Its state and
        // animation must be left alone here, or the next fixed step would stand it up.
        if (playerState != State::Sit) {
            playerState = State::Idle;
            SetAnimatorBool("Idle", true);
            SetAnimatorBool("Move", false);
            if (SoundManager::instance) SoundManager::instance->PauseRun();
            SetDust(0.0f);
            if (castle) castle->CanOnSitButton();
        }
        if (castle) castle->CanOnInterectButton();
        // A figure that halts off the dais gets its model put back on the floor; on the dais the
        // height from the ramps has to stay.
        if (tarnHallTF && tarnHallTF->position().y != 0.0f && !InRaisedArea(body->position()))
            tarnHallTF->SetLocalPosition(engine::Vector3::zero);
        if (tarnHallRB) tarnHallRB->velocity = engine::Vector3::zero;
        return;
    }

    playerState = State::Walk;
    if (tarnHallTF) {
        // A near-zero stick direction gives no usable look rotation, so the model keeps its last
        // facing and the step follows that.
        if (joystick->moveDir.sqrMagnitude() > 1e-10f)
            tarnHallTF->SetRotation(engine::Quaternion::LookRotation(joystick->moveDir));
        engine::Vector3 euler = tarnHallTF->localEulerAngles();
        euler.x = 0.0f;
        tarnHallTF->SetLocalEulerAngles(euler);
    }
    const engine::Vector3 forward = tarnHallTF ? tarnHallTF->forward() : joystick->moveDir;
    engine::Vector3 next = body->position() + forward * moveSpeed * engine::Time::smoothDeltaTime();
    // The target is clamped before the move, one axis at a time, so a figure walking slantwise
    // into an edge slides along it instead of stopping. With maxX 10, a target x of 10.3 becomes
    // 10 while z still advances.
    if (currentRoomIdx >= 0 && static_cast<size_t>(currentRoomIdx) < walkAreas.size()) {
        const WalkArea& area = walkAreas[static_cast<size_t>(currentRoomIdx)];
        next.x = std::clamp(next.x, area.minX, area.maxX);
        next.z = std::clamp(next.z, area.minZ, area.maxZ);
    }
    if (tarnHallRB) {
        tarnHallRB->MovePosition(next);
    } else {
        body->SetPosition(next);
    }
    // The ramps of room 0, read at the position the body moves to.
    if (tarnHallTF) {
        const float x = next.x, z = next.z;
        // The front ramp rises with z: at z = 13.5 the model stands 0.48 high, and just below z =
        // 15 nearly 1.2. It is tested first, so it wins in the corners it shares with the side
        // ramps. Those rise inward from the outer edges, from 0 at x = -7.5 or 7.5 towards 1.25 at
        // -5 or 5. On the flat middle no case applies and the last height is kept.
        if (x > -7.5f && x < 7.5f && z > 12.5f && z < 15.0f) {
            tarnHallTF->SetLocalPosition(engine::Vector3(0.0f, std::fabs((z - 12.5f) * 0.48f), 0.0f));
        } else if (z > 13.5f && z < 25.5f && x > -7.5f && x < -5.0f) {
            tarnHallTF->SetLocalPosition(engine::Vector3(0.0f, std::fabs((x + 7.5f) * 0.5f), 0.0f));
        } else if (z > 13.5f && z < 25.5f && x > 5.0f && x < 7.5f) {
            tarnHallTF->SetLocalPosition(engine::Vector3(0.0f, std::fabs((x - 7.5f) * 0.5f), 0.0f));
        }
    }
    SetAnimatorBool("Idle", false);
    SetAnimatorBool("Move", true);
    if (SoundManager::instance) SoundManager::instance->PlayRun();
    SetDust(7.0f);
    if (castle) {
        castle->OffInterectButton();
        castle->OffSitButton();
    }
    if (tarnHallRB) tarnHallRB->velocity = engine::Vector3::zero;
    if (castleMiniMap && tarnHallTF) castleMiniMap->SetPlayerRotation(tarnHallTF->localEulerAngles().y);
}

void CastleUserController::MovePlayer(int32_t _preRoomIdx, int32_t _roomIdx, const engine::Vector3& _pos) {
    // Room and position change together, because the next walking step clamps to the area of
    // currentRoomIdx and would otherwise pull the body back to the old room's floor.
    currentRoomIdx = _roomIdx;
    engine::Transform* body = tarnHallRB ? tarnHallRB->transform() : transform();
    body->SetPosition(_pos);
    if (tarnHallTF) {
        // The model faces into the room it enters. Only room 0 depends on where the figure came
        // from: 270 degrees from room 2, 90 from room 1, and its present facing from anywhere
        // else.
        if (_roomIdx == 1) {
            tarnHallTF->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
        } else if (_roomIdx != 0) {
            tarnHallTF->SetLocalEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
        } else if (_preRoomIdx == 2) {
            tarnHallTF->SetLocalEulerAngles(engine::Vector3(0.0f, 270.0f, 0.0f));
        } else if (_preRoomIdx == 1) {
            tarnHallTF->SetLocalEulerAngles(engine::Vector3(0.0f, 90.0f, 0.0f));
        }
        if (castleMiniMap) castleMiniMap->SetPlayerRotation(tarnHallTF->localEulerAngles().y);
    }
}

void CastleUserController::StartSit(const CastleChairInfo& _tempChir, bool _isSpecial) {
    playerState = State::Sit;
    engine::Transform* body = tarnHallRB ? tarnHallRB->transform() : transform();
    // Taken before the body moves to the seat, since EndSit returns the figure here. A second
    // StartSit without an EndSit between would store the seat itself as the way back.
    originalPos = body->position();
    tempChairPos = _tempChir.Point();
    // With the collider on, physics could push the figure out of the chair it overlaps.
    if (myCollider) myCollider->SetEnabled(false);
    engine::Vector3 f = engine::Vector3::forward;
    if (tarnHallTF) {
        tarnHallTF->SetLocalEulerAngles(_tempChir.chairRot);
        f = tarnHallTF->forward();
    }
    // k is the distance in front of the chair point and b the base height; the point's own y is
    // not used. For a chair at x 2, z 3 facing along +z, a shared seat gives (2, 0.2, 3.7) and a
    // special player-only one (2, 0.45, 4.3). On a shared seat _isSpecial has no effect.
    float k = 1.0f, b = 0.2f;
    if (!_tempChir.isOnlyPlayer) {
        k = 0.7f;
    } else if (_isSpecial) {
        k = 1.3f;
        b = 0.45f;
    }
    body->SetPosition(engine::Vector3(tempChairPos.x + f.x * k, b + f.y * k, tempChairPos.z + f.z * k));
    SetAnimatorBool("Idle", false);
    SetAnimatorBool("Move", false);
    if (myAnimator) myAnimator->SetTrigger("Sit");
    if (SoundManager::instance) SoundManager::instance->PauseRun();
    SetDust(0.0f);
    canMove = false;
}

void CastleUserController::EndSit() {
    if (tarnHallTF) {
        engine::Vector3 look = originalPos - transform()->position();
        look.y = 0.0f;
        // Without a level distance there is no direction to turn to, so the seated facing is kept.
        if (look.magnitude() >= 0.00001f) {
            tarnHallTF->SetRotation(engine::Quaternion::LookRotation(look));
            engine::Vector3 euler = tarnHallTF->eulerAngles();
            euler.x = 0.0f;
            tarnHallTF->SetEulerAngles(euler);
        }
    }
    engine::Transform* body = tarnHallRB ? tarnHallRB->transform() : transform();
    body->SetPosition(originalPos);
    if (myCollider) myCollider->SetEnabled(true);
    playerState = State::Idle;
    canMove = true;
    SetAnimatorBool("Idle", true);
    if (SoundManager::instance) SoundManager::instance->PauseRun();
    SetDust(0.0f);
}
