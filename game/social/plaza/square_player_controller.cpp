#include "game/social/plaza/square_player_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_joystick.h"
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

void SquarePlayerController::OwnStep() {
    engine::Rigidbody* body = tarnHallRB ? tarnHallRB.get() : GetComponent<engine::Rigidbody>();
    if (joystick && joystick->isDrag && canMove) {
        if (playerState != State::Walk) {
            playerState = State::Walk;
            PlayAnimation();
            if (SoundManager::instance) SoundManager::instance->PlayRun();
        }
        engine::Transform* turned = tarnHallTF ? tarnHallTF.get() : transform();
        turned->SetRotation(engine::Quaternion::LookRotation(joystick->moveDir));
        engine::Vector3 angles = turned->localEulerAngles();
        angles.x = 0.0f;
        turned->SetLocalEulerAngles(angles);
        // Per physics step, so the speed is the same at every frame rate.
        const engine::Vector3 step = turned->forward() * (kWalkSpeed * engine::Time::fixedDeltaTime());
        if (body) {
            body->MovePosition(body->position() + step);
        } else {
            transform()->SetPosition(transform()->position() + step);
        }
    } else if (playerState == State::Walk || playerState == State::Sit) {
        playerState = State::Idle;
        PlayAnimation();
        if (SoundManager::instance) SoundManager::instance->PauseRun();
    }
    if (body) body->velocity = engine::Vector3::zero;
}

void SquarePlayerController::FixedUpdate() {
    if (isMine) {
        OwnStep();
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
