#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine
class CastleJoystick;
class CastleMiniMap;
struct CastleChairInfo;

// The player's figure in the castle: a body that walks by the on-screen stick, a model that turns to the
// walking direction and is lifted on the ramps of room 0, and the seats it can take.
class CastleUserController : public engine::Behaviour {
public:
    enum class State : int32_t { Idle = 0, Walk = 1, Sit = 2 };

    static CastleUserController* instance;

    State playerState = State::Idle;
    engine::Ref<CastleJoystick> joystick;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::Transform> tarnHallTF;
    engine::Ref<engine::Rigidbody> tarnHallRB;
    engine::Ref<engine::CapsuleCollider> myCollider;
    bool canMove = true;
    engine::Vector3 calcVec;
    int32_t currentRoomIdx = 0;
    engine::Vector3 originalPos;
    engine::Vector3 tempChairPos;
    engine::Ref<engine::ParticleSystem> playerMoveParticle;
    engine::Ref<CastleMiniMap> castleMiniMap;
    float moveSpeed = 10.0f;
    // The floor of each room (by room index) that the walking body keeps to, as the room's walls would
    // stop it: the body is moved to where the stick leads, not pushed back by physics. A room without an
    // area lets the body walk on.
    struct WalkArea {
        float minX, maxX, minZ, maxZ;
    };
    std::vector<WalkArea> walkAreas;

    void SetCannotMovePlayer();
    void SetCanMovePlayer() { canMove = true; }
    void MovePlayer(int32_t _preRoomIdx, int32_t _roomIdx, const engine::Vector3& _pos);
    void StartSit(const CastleChairInfo& _tempChir, bool _isSpecial);
    void EndSit();
    // The body's world position (the figure's position for every distance test).
    engine::Vector3 Position() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void SetDust(float rate);
    void SetAnimatorBool(const char* name, bool value);
};
