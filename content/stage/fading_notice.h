#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

namespace content::stage {

// The look of a brief notice played by its animator's state `stateName`: shown at full strength, then
// fading out over the clip's last part, and not drawn at all once the clip has ended (the state machine
// is back in any other state), so that the notice never lingers over the battlefield.
class FadingNotice : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> group;
    std::string stateName = "On";
    // The share of the clip after which the notice fades.
    float fadeFrom = 0.6f;
    // Whether the notice takes the taps that fall on it while it is seen (and none once it has faded).
    bool takesTapsWhileSeen = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace content::stage
