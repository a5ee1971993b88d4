#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

// Returns a scroll list to its start whenever its panel is shown.
class ScrollViewEnable : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> myContent;

protected:
    void OnEnable() override;
};
