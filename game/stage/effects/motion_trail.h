#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/skinned_mesh_renderer.h"

// One ghost of a trail: a baked copy of the character's pose whose material number runs from 0 in steps
// of `ValueDetail` every `ValueTimeDelay` seconds; the ghost hides (back to its trail's pool) once the
// number would reach 1.1.
class MotionTrailRenderer : public engine::Behaviour {
public:
    engine::Ref<engine::SkinnedMeshRenderer> SkinMesh;
    std::string ValueName;
    float ValueDetail = 0.1f;
    float ValueTimeDelay = 0.1f;
    std::shared_ptr<engine::Mesh> BakedMeshResult;

protected:
    void OnEnable() override;

private:
    engine::Routine Fade();
    engine::CoroutineHandle fade_;
};

// A ghost trail of a skinned character: while shown, every `ExportSpeedDelay` seconds a free ghost (a
// hidden child after the first) takes the character's place and pose. The first child is the hidden
// template; when every ghost is busy a new one is made from `ghostPrefab`, the template's own description.
class MotionTrail : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> TargetSkinMesh;
    float ExportSpeedDelay = 0.1f;
    bool UseLifeTime = false;
    float EffectLifeTime = 3.0f;
    std::string ValueName;
    float ValueTimeDelay = 0.1f;
    float ValueDetail = 0.1f;
    bool NeedObject = false;
    // What the first child was made from, for the pool's new ghosts.
    const engine::Prefab* ghostPrefab = nullptr;

    // Places the ghost at child `ArrayNum`; false when that child is busy (or was just added).
    bool CreateTrailMotion(int32_t ArrayNum);
    // One pass of the ghost sequence: the first free ghost is placed, the pool grows by one when all
    // are busy. A pass looks at no more children than the trail had when it began, plus the one it adds.
    void PlaceGhost();

protected:
    void OnEnable() override;

private:
    engine::Routine GhostSequence();
    engine::Routine LifeTimeSequence();
    bool AddGhost();
};
