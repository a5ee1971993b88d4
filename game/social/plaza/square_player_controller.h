#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "game/account/record/square_hero_info.h"

class SquareManager;
class SquareJoystick;

namespace engine {
class Rigidbody;
}  // namespace engine

// One avatar in the plaza: the own one or another player's copy. The owner is known by the seat the
// room's keeper gave it. A copy walks towards the positions its owner streams and never overshoots them.
class SquarePlayerController : public engine::Behaviour {
public:
    enum class State : int32_t { Idle = 0, Walk = 1, Motion = 2, Sit = 3 };

    int32_t heroIdx = 0;
    int32_t user_index = -1;
    std::string userName;
    State playerState = State::Idle;
    bool canMove = true;
    bool seated = false;  // the animation flag "seat"
    int32_t face = 2;
    int32_t chromaOrder = -1;
    // The owner's seat in the room and whether it is this client's own avatar.
    int32_t ownerSeat = -1;
    bool isMine = false;
    engine::Vector3 _netPos;
    // Own avatar only: the stick, the body it turns (the avatar's own transform when unset) and the physics
    // body it moves (the avatar's own when unset; the transform is moved when there is none).
    engine::Ref<SquareJoystick> joystick;
    engine::Ref<engine::Transform> tarnHallTF;
    engine::Ref<engine::Rigidbody> tarnHallRB;
    SquareHeroInfo myHeroInfo;
    // The talk bubble's text, escaped for the rich-text label.
    std::string talkText;
    // The name label's colour: #FFE388 for the own avatar, #BCB2F1 for the others.
    std::string nameColor;

    void SetUserName(const std::string& name);
    void PlayAnimation();
    void ChangeHeroFace(int32_t faceNumber);
    void EndAni() { ChangeHeroFace(2); }
    void EndStand() { canMove = true; }
    bool GetCanMove() const { return canMove; }
    void SetTalkText(const std::string& text);
    // Own avatar: sit down or stand up, and tell the room.
    void set_seat();
    // A copy jumps to its owner's position.
    void JumpTo(const engine::Vector3& position);

    // The walking speed of the own avatar, units per second.
    static constexpr float kWalkSpeed = 8.0f;

protected:
    void FixedUpdate() override;

private:
    void OwnStep();
};
