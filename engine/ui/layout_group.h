#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_offset.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class RectTransform;

// Base of the layout groups: places the active children of its object that do not ignore layout
// (inactive children are skipped), inside `padding`, aligned by `childAlignment`. Children are
// anchored to the group's upper-left corner and given anchored positions and sizes; the group's own
// min, preferred and flexible sizes are what its children need. Layout inputs are plain fields: the UI
// system notices changes to them, to the group's size and to its list of children, and rebuilds.
//
// Classes derived from LayoutGroup that override OnEnable or OnDisable call the base version.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public ILayoutWatched {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int32_t layoutPriority() const override { return 0; }

    uint64_t LayoutInputHash() const override;
    // Marks this group's layout for the end-of-frame rebuild.
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The fields of the derived group, for LayoutInputHash.
    virtual void HashParameters(LayoutHash& hash) const = 0;

    float GetTotalMinSize(int32_t axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
    float GetTotalPreferredSize(int32_t axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
    float GetTotalFlexibleSize(int32_t axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int32_t axis);
    // Where children needing `requiredSpaceWithoutPadding` start along the axis, by the alignment.
    float GetStartOffset(int32_t axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left, centre, right (axis 0) or top, middle, bottom (axis 1).
    float GetAlignmentOnAxis(int32_t axis) const;
    // Places a child `pos` from the group's left (axis 0) or top (axis 1) edge, keeping or setting its size.
    void SetChildAlongAxis(RectTransform* child, int32_t axis, float pos, float scaleFactor = 1.0f);
    void SetChildAlongAxisWithSize(RectTransform* child, int32_t axis, float pos, float size, float scaleFactor = 1.0f);

    // The children taking part, gathered by CalculateLayoutInputHorizontal for this rebuild.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

private:
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

}  // namespace engine
