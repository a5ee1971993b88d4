#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"

class LobbyHeroAIManager;

// A hero model that wanders a rectangle of floor on the navigation mesh, idles, plays a touch
// animation or sits, with a face sheet of four expressions. Nothing in the lobby places one; a model
// carrying the component behaves so on its own.
class LobbyHeroAI : public engine::Behaviour {
public:
    int32_t type = 0;
    engine::Ref<LobbyHeroAIManager> heroAIManager;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> myAnimator;
    engine::Vector3 desPos;
    bool isWalk = false;
    bool isTimer = false;
    // -1 at creation, 0 walking, 1 idle, 2 a touch animation, 3 seated.
    int32_t actIdx = -1;
    bool endAni = true;
    float areaMinZ = 0.0f, areaMaxZ = 0.0f;
    float areaMinX = -3.0f, areaMaxX = 1.5f;
    const std::array<engine::Vector2, 4> faceOffset{engine::Vector2(0.0f, 0.5f), engine::Vector2(0.5f, 0.5f),
                                                    engine::Vector2(0.0f, 0.0f), engine::Vector2(0.5f, 0.0f)};
    engine::Ref<engine::Renderer> myFace;
    std::shared_ptr<engine::Material> faceMaterial;
    int32_t face = -1;

    void StartRandomAct();
    void PlayerAni(int32_t n);
    void LockAtCamera();
    void PlaySitAni();
    void ChangeHeroFace(int32_t i);

protected:
    void Awake() override;
    void Update() override;

private:
    void StartMove();
    void StartTimer();
    engine::Routine TimedAction();
    engine::CoroutineHandle timer_;
};

// A chair of the room.
struct ChairInfo {
    bool isUsed = false;
    engine::Vector3 chairPos;
    engine::Vector3 chairRot;
};

// The data of a lobby room with wandering heroes; it has no operations of its own.
class LobbyHeroAIManager : public engine::Behaviour {
public:
    int32_t inputHeroIdx = -1;
    std::array<int32_t, 12> touchCountArr{};
    std::array<int32_t, 12> preRandomIdx{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const std::array<float, 4> areaValue2{-160.0f, -165.5f, -166.0f, -170.0f};
    const std::array<float, 6> areaValue3{-159.0f, -163.3f, -163.5f, -167.5f, -168.5f, -170.0f};
    std::vector<engine::Ref<LobbyHeroAI>> lobbyHeroAIs;
    std::vector<ChairInfo> chairInfos;
};
