#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace content::stage {

// The arrow that points the way to a gate once its room is cleared: the picture of one gate's arrow on
// the stage's canvas, drawn as an arrow while that gate's arrow is open (its animator in "Open", where the
// run's "Clear" puts it and its "Reset" takes it out) and hidden otherwise. It stands over the gate as the
// camera sees it, kept in the band between the HUD's rows and the battlefield's middle so that it covers
// neither, and turns towards the gate when the gate lies outside that band. It gives way to the hero:
// where the hero stands on the arrow's place, the arrow steps aside and points from there.
class GateArrow : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> gate;
    engine::Ref<engine::Image> image;

    // The band the arrow's centre keeps to, from the screen's centre (the screen is 1080 x 1920): its top
    // keeps the arrow (90 high) just under the HUD's top strip, over the gate the camera shows there.
    static constexpr float kLowest = 445.0f;
    static constexpr float kHighest = 690.0f;
    // How near the hero's place on the screen may come to the arrow's centre before the arrow gives way.
    static constexpr float kHeroClearance = 80.0f;
    static constexpr float kSideMost = 480.0f;

protected:
    void LateUpdate() override;
};

}  // namespace content::stage
