#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

// Overrides the sizes its object reports to a layout (priority 1 by default, above texts and images).
// A negative size means "not set". With ignoreLayout the object is left out of its parent's group.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int32_t layoutPriority() const override { return layoutPriority_; }
    bool ignoreLayout() const override { return ignoreLayout_; }

    // Each setter marks the layout for rebuild when the value changes.
    void SetMinWidth(float value) { Set(minWidth_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    void SetLayoutPriority(int32_t value);
    void SetIgnoreLayout(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);
    void SetDirty();

    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int32_t layoutPriority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
