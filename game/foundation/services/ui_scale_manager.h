#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

// Holds the lobby's layout rectangles for screen-size adjustments; it performs nothing itself.
class UIScaleManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> rects;
};
