#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"

// Sets a panel's anchors to the screen's safe area: minimum = its position / the screen size, maximum =
// (position + size) / the screen size.
void FitToSafeArea(engine::RectTransform& panel, const engine::Rect& safeArea);

// Fits its panel to the safe area once, at creation.
class NotchTest : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Change_Panel;

protected:
    void Awake() override;
};

// Keeps its panel fitted to the safe area, refitting only when the area changes.
class MobileResolution : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea;
    int32_t applyCount = 0;

    static engine::Rect GetSafeArea();

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
};
