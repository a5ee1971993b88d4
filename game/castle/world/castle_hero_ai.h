#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Camera;
class Material;
class NavMeshAgent;
class Renderer;
class Text;
class Transform;
}  // namespace engine
class Hero_Material_Manager;

// An owned hero placed in the castle: it walks to random points of its room on the navigation mesh and
// stands a while, or sits on its chair and replays sit animations. Spoken to, it turns to the player's
// figure and reacts; picked for a special story it is held until the story ends.
class CastleHeroAI : public engine::Behaviour {
public:
    // The act states of `actIdx`.
    static constexpr int32_t kWalk = 0;
    static constexpr int32_t kIdle = 1;
    static constexpr int32_t kReact = 2;
    static constexpr int32_t kSeated = 3;
    // A new destination lies farther than this from the hero.
    static constexpr float kMinDestinationDistance = 5.0f;
    // The crowd halts an agent at its stopping distance give or take rounding.
    static constexpr float kArrivalTolerance = 0.001f;
    // Destination draws before the farthest corner of the area is taken instead.
    static constexpr int32_t kDestinationTries = 64;

    int32_t heroIdx = 0;
    int32_t type = 0;  // 0: "Sit" and "Sit1"; otherwise "Sit2" and "Sit3"
    int32_t roomIdx = 0;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> myAnimator;
    engine::Vector3 desPos;
    bool isWalk = false;
    bool isTimer = false;
    int32_t actIdx = -1;
    bool endAni = true;
    float tempTime = 0.0f;
    engine::CoroutineHandle container;
    float areaMinZ = -25.0f, areaMaxZ = 25.0f, areaMinX = -25.0f, areaMaxX = 25.0f;
    float calcFloatX = 0.0f, calcFloatZ = 0.0f;
    std::array<engine::Vector2, 4> faceOffset{engine::Vector2(0.0f, 0.5f), engine::Vector2(0.5f, 0.5f),
                                              engine::Vector2(0.0f, 0.0f), engine::Vector2(0.5f, 0.0f)};
    engine::Ref<engine::Renderer> myFace;
    std::shared_ptr<engine::Material> faceMaterial;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Transform> nameTR;
    engine::Ref<engine::Text> nameText;
    engine::Ref<Hero_Material_Manager> chroma_manager;

    void StartMove();
    void PlaySitAni();
    void LockAtCamera(bool _isSpecialStory);
    void PlayerAni(int32_t _idx);
    void ChangeHeroFace(int32_t _idx);
    void SetIdle();
    void StartAct();
    // The delayed restart: after 1.5 s a seated hero sits again, any other walks on.
    void StartActDelayCoroutine();
    void ChangeDes();
    void StartRandomAct() { StartMove(); }
    void SetHeroArea(int32_t _areaIdx);
    void Set_Chroma(int32_t index);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine RandomActCoroutineTimer();
    engine::Routine StartActDelay();
    void StartTimer();
    void StopTimer();
    void StopAgent();
    void TurnToPlayer();
};
