#pragma once

#include "engine/animation/skeleton_animation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Holds a box result's hero figure still: its animation time scale is 0 from creation.
class Spine_Controller : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> Box_Result_Hero_Skeleton;

protected:
    void Awake() override {
        if (Box_Result_Hero_Skeleton) Box_Result_Hero_Skeleton->timeScale = 0.0f;
    }
};
