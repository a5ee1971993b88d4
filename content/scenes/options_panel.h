#pragma once

#include <cstdint>

#include "engine/core/transform.h"

class OptionManager;

namespace content::scenes {

// The lobby's options screen under `parent`: the three tabs with the eleven switches, the sliders, the
// language buttons, the account tab with its link buttons and popups, coupons, nickname change and the
// support inquiry list. The holder serves scene `scene`.
OptionManager* BuildOptionsPanel(engine::Transform* parent, int32_t scene);

}  // namespace content::scenes
