#pragma once

#include <cstdint>

#include "engine/core/transform.h"

class OptionManager;

namespace content::scenes {

// The lobby's options screen under `parent`: the three tabs with the eleven switches, the sliders, the
// language buttons, the account tab with its link buttons and popups, coupons, nickname change and the
// support inquiry list. The holder serves scene `scene`.
OptionManager* BuildOptionsPanel(engine::Transform* parent, int32_t scene);

// The stage scenes' short form inside the pause window `window`: the vibration, effects and music
// switches and the dash sensitivity, which a running stick takes at once. The holder serves the scene
// the scene flow is in.
OptionManager* BuildStageOptions(engine::Transform* window);

}  // namespace content::scenes
