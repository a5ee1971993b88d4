/*
 * Drives one plaza avatar on this client in two modes chosen by isMine: the stick moves the own
 * avatar in each physics step, while a copy walks towards _netPos. playerState holds the kind of
 * movement and PlayAnimation turns it into the "run" flag, so the state has to be set before that
 * call. Sitting is split in two: set_seat sends the room call and leaves the seat flag alone, and
 * ApplySeat writes the flag that IsSeated reads. Faces go through ChangeHeroFace, which writes
 * into faceMaterial, so the material has to be taken before a face can show.
 */
#include "game/social/plaza/square_player_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/hero_material_manager.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_joystick.h"
#include "game/social/plaza/square_manager.h"

namespace {

// The name label's colours: #FFE388 for the own avatar, #BCB2F1 for the others.
const engine::Color kOwnNameColor(1.0f, 0.8901961f, 0.5333334f);
const engine::Color kOtherNameColor(0.7372549f, 0.6980392f, 0.945098f);

}  // namespace

// isMine must be set before this runs: the name colour, the hero record and the choice between
// dust and trigger collider all depend on it. References that are already filled are kept; the
// avatar's own components serve where they are empty.
void SquarePlayerController::OnAvatarCreated(const std::string& ownerName) {
    SM_SC = SquareManager::instance;
    tr = transform();
    if (!mainCam) mainCam = engine::Camera::main();
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
    if (!myAnimationController) myAnimationController = GetComponent<engine::Animator>();
    SetUserName(ownerName);
    if (isMine) {
        if (PlayerInfo::instance) myHeroInfo = PlayerInfo::instance->Record().squareHeroInfo;
        SetDust(0.0f);
    } else {
        if (myCollider) myCollider->isTrigger = true;
        for (engine::ParticleSystem* dust : {playerMoveParticle.get(), playerMoveParticle2.get()})
            if (dust) dust->gameObject()->SetActive(false);
    }
    if (myCanvas && mainCam)
        if (auto* canvas = myCanvas->GetComponent<engine::Canvas>()) canvas->worldCamera = mainCam.get();
    // Taken before the face call below, since without a material ChangeHeroFace just records the
    // number and the model keeps its old texture offset.
    if (myFace) faceMaterial = myFace->material();
    ChangeHeroFace(2);
}

// userName keeps the raw name, while the label gets the escaped one so that markup in a nickname
// shows as plain text. The hex string and the label colour state the same colour twice and have to
// change together: E3 is 227, and 227 / 255 gives the 0.8902 in kOwnNameColor.
void SquarePlayerController::SetUserName(const std::string& name) {
    userName = name;
    nameColor = isMine ? "#FFE388" : "#BCB2F1";
    if (nameText) {
        nameText->text = engine::Text::EscapeRichText(name);
        nameText->color = isMine ? kOwnNameColor : kOtherNameColor;
    }
}

void SquarePlayerController::SetRunFlag(bool run) {
    if (myAnimationController) myAnimationController->SetBool("run", run);
}

// Motion and Sit leave the "run" flag as it was; the face goes back to 2 in every state, which
// also ends an emote's face when walking starts or stops.
void SquarePlayerController::PlayAnimation() {
    if (playerState == State::Idle || playerState == State::Walk) SetRunFlag(playerState == State::Walk);
    ChangeHeroFace(2);
}

// A number outside 0 to 3 is ignored and the current face stays, which also keeps the array index
// in range. Face 1, for example, moves the texture by (0.5, 0.5), and face 2 by (0, 0).
void SquarePlayerController::ChangeHeroFace(int32_t faceNumber) {
    if (faceNumber < 0 || faceNumber > 3) return;
    face = faceNumber;
    if (faceMaterial) faceMaterial->SetTextureOffset("_MainTex", faceOffset[static_cast<size_t>(faceNumber)]);
}

// The trigger is named by the plain number, so emote 3 fires "3". It fires before the table
// checks, so an avatar without design data or with an unknown hero still gets its trigger and just
// keeps its face.
void SquarePlayerController::PlayEmotionAnimation(int32_t emote) {
    if (myAnimationController) myAnimationController->SetTrigger(std::to_string(emote));
    if (!DataManager::instance) return;
    const auto faces = DataManager::instance->squareHeroFaceInfo.find(heroIdx);
    if (faces == DataManager::instance->squareHeroFaceInfo.end() || emote < 0 ||
        emote >= static_cast<int32_t>(faces->second.heroFaceTypes.size()))
        return;
    ChangeHeroFace(faces->second.heroFaceTypes[static_cast<size_t>(emote)]);
}

void SquarePlayerController::Change_Face_Material() {
    if (myFace) faceMaterial = myFace->material();
    ChangeHeroFace(2);
}

// The materials are swapped first and the face material is taken afterwards; in the other order
// the face offset would go to the material the renderer had before the swap.
void SquarePlayerController::ApplyChroma(int32_t chroma_order) {
    chromaOrder = chroma_order;
    if (chroma_manager) chroma_manager->Set_Materials(chroma_order);
    Change_Face_Material();
}

// The animation flag decides when there is a controller; the seated field stands in for a template
// without one. ApplySeat writes both, so the two agree after each call.
bool SquarePlayerController::IsSeated() const {
    return myAnimationController ? myAnimationController->GetBool("seat") : seated;
}

void SquarePlayerController::ApplySeat(bool seat) {
    ChangeHeroFace(2);
    seated = seat;
    if (myAnimationController) myAnimationController->SetBool("seat", seat);
}

void SquarePlayerController::SetTalkText(const std::string& text) {
    talkLine = engine::Text::EscapeRichText(text);
    if (myTalk && !myTalk->activeSelf()) myTalk->SetActive(true);
    if (talkText) talkText->text = talkLine;
    if (talkAnimationController) talkAnimationController->SetTrigger("On");
}

void SquarePlayerController::SetDust(float perSecond) {
    for (engine::ParticleSystem* dust : {playerMoveParticle.get(), playerMoveParticle2.get()})
        if (dust) dust->emission()->rateOverTime = perSecond;
}

// The seat flag is not changed here, so IsSeated still gives the old answer until ApplySeat runs.
// The button, by contrast, is switched at once.
void SquarePlayerController::set_seat() {
    if (!isMine) return;
    bool sitting = false;
    if (IsSeated()) {
        // Standing up: movement comes back with the stand-up animation's end event.
        sitting = false;
    } else {
        playerState = State::Sit;
        // Locks the stick branch of OwnStep. The next physics step then turns Sit into Idle and
        // clears "run", while the "seat" flag is untouched, so playerState does not tell whether
        // the avatar sits; IsSeated does.
        canMove = false;
        sitting = true;
    }
    if (SquareManager::instance) SquareManager::instance->UpdateSitButton(sitting);
    if (SquareConnectionManager::instance && SquareConnectionManager::instance->Room())
        SquareConnectionManager::instance->Room()->SendCall("set_Seat", engine::RoomTarget::All, {sitting});
    if (SoundManager::instance) SoundManager::instance->PauseRun();
    SetDust(0.0f);
}

// Position and target are set together. With the old target left in place, the next FixedUpdate
// would see a distance and walk the copy back towards it.
void SquarePlayerController::JumpTo(const engine::Vector3& position) {
    if (isMine) return;
    transform()->SetPosition(position);
    _netPos = position;
}

// Runs once per physics step. Sound, dust and the run animation change just on entering or leaving
// the walk, so holding the stick does not restart them in each step.
void SquarePlayerController::OwnStep() {
    engine::Rigidbody* body = tarnHallRB ? tarnHallRB.get() : GetComponent<engine::Rigidbody>();
    if (joystick && joystick->isDrag && canMove) {
        if (playerState != State::Walk) {
            playerState = State::Walk;
            PlayAnimation();
            if (SoundManager::instance) SoundManager::instance->PlayRun();
            SetDust(7.0f);
        }
        engine::Transform* turned = tarnHallTF ? tarnHallTF.get() : transform();
        turned->SetRotation(engine::Quaternion::LookRotation(joystick->moveDir));
        engine::Vector3 angles = turned->localEulerAngles();
        // Removes the pitch from the look rotation, so a slanted stick direction cannot tip the
        // avatar, and forward, read below, stays level.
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
        SetDust(0.0f);
    }
    // Clears any speed left by contacts or forces, so the body does not slide on between the steps
    // taken here.
    if (body) body->velocity = engine::Vector3::zero;
}

void SquarePlayerController::FixedUpdate() {
    if (isMine) {
        OwnStep();
        return;
    }
    engine::Transform* tr = transform();
    const engine::Vector3 position = tr->position();
    // The limit is on the squared length, so 1e-10 means a distance of 0.00001 units. Closer than
    // that counts as arrived, which keeps rounding noise from flipping the copy between Walk and
    // Idle.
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
    // MoveTowards stops at the target instead of passing it. With a step of 0.02 s the copy covers
    // at most 0.1 units, and a target 0.04 units away is reached exactly.
    const engine::Vector3 moved = engine::Vector3::MoveTowards(position, _netPos, 5.0f * step);
    tr->SetPosition(moved);
    const engine::Vector3 direction = _netPos - moved;
    // Once the target is reached there is no direction left to look in, so the last rotation
    // stays.
    if (direction.sqrMagnitude() >= 1e-10f) {
        const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
        // Turns a share of the remaining angle: 40 * 0.02 gives 0.8. From a step of 0.025 s the
        // share is capped at 1, a full turn.
        tr->SetRotation(engine::Quaternion::Slerp(tr->rotation(), look, std::min(1.0f, 40.0f * step)));
    }
}

void SquarePlayerController::LateUpdate() {
    engine::Camera* cam = mainCam ? mainCam.get() : engine::Camera::main();
    if (!myCanvas || !cam) return;
    const engine::Transform* eye = cam->transform();
    // Aims along the camera's view direction instead of at the camera's position, so the labels of
    // all avatars lie parallel to the screen, even near its edges.
    myCanvas->LookAt(myCanvas->position() + eye->forward(), eye->up());
}
