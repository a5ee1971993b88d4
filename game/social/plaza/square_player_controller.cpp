#include "game/social/plaza/square_player_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/text.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_manager.h"

void SquarePlayerController::SetUserName(const std::string& name) {
    userName = name;
    nameColor = isMine ? "#FFE388" : "#BCB2F1";
}

void SquarePlayerController::PlayAnimation() {
    ChangeHeroFace(2);
}

void SquarePlayerController::ChangeHeroFace(int32_t faceNumber) {
    if (faceNumber < 0 || faceNumber > 3) return;
    face = faceNumber;
}

void SquarePlayerController::SetTalkText(const std::string& text) {
    talkText = engine::Text::EscapeRichText(text);
}

void SquarePlayerController::set_seat() {
    if (!isMine) return;
    bool sitting = false;
    if (seated) {
        // Standing up: movement comes back with the stand-up animation's end event.
        sitting = false;
    } else {
        playerState = State::Sit;
        canMove = false;
        sitting = true;
    }
    if (SquareManager::instance) SquareManager::instance->UpdateSitButton(sitting);
    if (SquareConnectionManager::instance && SquareConnectionManager::instance->Room())
        SquareConnectionManager::instance->Room()->SendCall("set_Seat", engine::RoomTarget::All, {sitting});
}

void SquarePlayerController::JumpTo(const engine::Vector3& position) {
    if (isMine) return;
    transform()->SetPosition(position);
    _netPos = position;
}

void SquarePlayerController::FixedUpdate() {
    if (isMine) {
        // The joystick is not built yet: the own avatar stands.
        if (playerState == State::Walk || playerState == State::Sit) {
            playerState = State::Idle;
            PlayAnimation();
        }
        return;
    }
    engine::Transform* tr = transform();
    const engine::Vector3 position = tr->position();
    if ((position - _netPos).sqrMagnitude() < 1e-10f) {
        if (playerState == State::Walk || playerState == State::Sit) {
            playerState = State::Idle;
            PlayAnimation();
        }
        return;
    }
    if (playerState != State::Walk) {
        playerState = State::Walk;
        PlayAnimation();
    }
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 moved = engine::Vector3::MoveTowards(position, _netPos, 5.0f * step);
    tr->SetPosition(moved);
    const engine::Vector3 direction = _netPos - moved;
    if (direction.sqrMagnitude() >= 1e-10f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
        tr->SetRotation(engine::Quaternion::Slerp(tr->rotation(), look, std::min(1.0f, 40.0f * step)));
    }
}
