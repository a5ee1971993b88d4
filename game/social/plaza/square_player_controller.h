#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/account/record/square_hero_info.h"

class Hero_Material_Manager;
class SquareManager;
class SquareJoystick;

namespace engine {
class Animator;
class Camera;
class Collider;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Text;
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
    engine::Ref<SquareJoystick> joystick;  // own avatar only
    // The model's animation controller: the flags "run" and "seat" and one trigger per emote number.
    engine::Ref<engine::Animator> myAnimationController;
    // Own avatar: the body the stick turns (the avatar's own transform when unset) and the physics body it
    // moves (the avatar's own when unset; the transform is moved when there is none).
    engine::Ref<engine::Transform> tarnHallTF;
    engine::Ref<engine::Rigidbody> tarnHallRB;
    // Made a trigger on the copies of other players' avatars.
    engine::Ref<engine::Collider> myCollider;
    bool canMove = true;
    engine::Vector3 calcVec;
    engine::Ref<engine::Camera> mainCam;
    // The world-space canvas above the avatar with the name and the talk bubble.
    engine::Ref<engine::Transform> myCanvas;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> myTalk;
    engine::Ref<engine::Animator> talkAnimationController;
    engine::Ref<engine::Text> talkText;
    // The face texture holds four faces, 2 by 2; face 2 is the normal one.
    std::array<engine::Vector2, 4> faceOffset{{engine::Vector2(0.0f, 0.5f), engine::Vector2(0.5f, 0.5f),
                                               engine::Vector2(0.0f, 0.0f), engine::Vector2(0.5f, 0.0f)}};
    engine::Ref<engine::Renderer> myFace;  // may be absent: then faces never change
    std::shared_ptr<engine::Material> faceMaterial;
    engine::Ref<engine::Transform> tr;
    // The owner's seat in the room and whether it is this client's own avatar.
    int32_t ownerSeat = -1;
    bool isMine = false;
    engine::Vector3 _netPos;
    SquareHeroInfo myHeroInfo;
    engine::Ref<SquareManager> SM_SC;
    // The running dust; the second system is optional.
    engine::Ref<engine::ParticleSystem> playerMoveParticle, playerMoveParticle2;
    engine::Ref<Hero_Material_Manager> chroma_manager;

    // What the avatar shows, for a template without the parts above as well: the face shown, the colour
    // variant applied, the seated flag, the talk bubble's text (escaped for the rich-text label) and the
    // name label's colour (#FFE388 for the own avatar, #BCB2F1 for the others).
    int32_t face = 2;
    int32_t chromaOrder = -1;
    bool seated = false;
    std::string talkLine;
    std::string nameColor;

    // The avatar's creation on this client, once its owner is known: the name, the own avatar's stick and
    // record or a copy's trigger collider, the dust, the canvas camera and the face material.
    void OnAvatarCreated(const std::string& ownerName);
    void SetUserName(const std::string& name);
    // The flag "run" in state Idle or Walk (set for Walk), and the normal face in every state.
    void PlayAnimation();
    void ChangeHeroFace(int32_t faceNumber);
    // Fires the emote's trigger and shows the emote's face of this hero.
    void PlayEmotionAnimation(int32_t emote);
    void EndAni() { ChangeHeroFace(2); }
    void EndStand() { canMove = true; }
    bool GetCanMove() const { return canMove; }
    void SetTalkText(const std::string& text);
    // Own avatar: sit down or stand up, and tell the room.
    void set_seat();
    // Takes the face material anew (after a colour variant changed the materials) and shows face 2.
    void Change_Face_Material();
    // The call handlers' effects on this copy.
    void ApplyChroma(int32_t chroma_order);
    void ApplySeat(bool seat);
    // Whether the model sits (the animation flag "seat").
    bool IsSeated() const;
    // A copy jumps to its owner's position.
    void JumpTo(const engine::Vector3& position);

    // The walking speed of the own avatar, units per second.
    static constexpr float kWalkSpeed = 8.0f;

protected:
    void FixedUpdate() override;
    // The canvas turns to face the camera after every frame.
    void LateUpdate() override;

private:
    void OwnStep();
    void SetDust(float perSecond);
    void SetRunFlag(bool run);
};
