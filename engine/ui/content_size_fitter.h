#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class RectTransform;

// Sizes its own rectangle to the min or preferred size its object reports (from a layout group or a
// text on it), per axis. Runs before the layout group on the same object.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public ILayoutWatched {
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    uint64_t LayoutInputHash() const override;
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int32_t axis);
    RectTransform* rectTransform() const;
};

}  // namespace engine
