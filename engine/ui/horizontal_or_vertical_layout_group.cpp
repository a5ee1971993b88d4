/*
 * Measures and places children in a line, with one pair of methods serving rows and columns on
 * both axes. CalcAlongAxis adds up the children's sizes and stores the totals in the base class;
 * SetChildrenAlongAxis reads those totals back, so it must run after the calculation for the same
 * axis. Along the line, children share the space one after another; across it, each is fitted on
 * its own. Both methods take child sizes from GetChildSizes and treat scale alike, so that
 * measured and placed sizes agree.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include "engine/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Clamp with the lower bound winning when the bounds cross, as layout sizes need.
float ClampLowWins(float value, float low, float high) {
    if (value > high) value = high;
    // Tested last so that low wins: value 50 with low 80 and high 60 passes the first test and
    // comes out as 80.
    if (value < low) value = low;
    return value;
}
}  // namespace

// Without controlSize the current size serves as both min and preferred, so interpolating between
// them later gives that same size whatever the factor.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int32_t axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = AxisValue(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their share of the space grows, while the child keeps
    // its size and is aligned inside that share.
    if (forceExpand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int32_t axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: axis 1 for a row, axis 0 for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Flexible is scaled as well because placement multiplies the grown size by the scale.
        // With surplus 100, flexible 1 and scale 2, the total is 2, the child grows by 50 and
        // takes up 100.
        if (useScale) {
            const float scale = axis == 0 ? child->localScale().x : child->localScale().y;
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        // Across the line children do not add up, so the largest one decides and spacing plays no
        // part.
        if (alongOtherAxis) {
            totalMin = Mathf::Max(min + combinedPadding, totalMin);
            totalPreferred = Mathf::Max(preferred + combinedPadding, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, so the last is taken off: three children of 100 with
    // spacing 10 and padding 20 give 20 + 330 - 10 = 340. An empty group has no gap to remove and
    // reports its padding alone.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below min, so the range that SetChildrenAlongAxis divides by is
    // not negative.
    totalPreferred = Mathf::Max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int32_t axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (!self) return;
    const float size = AxisValue(self->rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const std::vector<RectTransform*>& children = rectChildren();
    const auto count = static_cast<int32_t>(children.size());
    auto childAt = [&](int32_t i) { return children[static_cast<size_t>(reverseArrangement ? count - 1 - i : i)]; };

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int32_t i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? AxisValue(Vector2(child->localScale().x, child->localScale().y), axis) : 1.0f;
            // A flexible child may fill the inner size, while others stop at preferred. With size
            // 200, inner size 180, min 20 and preferred 50, a flexible child gets 180 and an
            // inflexible one 50.
            const float requiredSpace = ClampLowWins(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, requiredSpace * scale);
            if (controlSize) {
                SetChildAlongAxisWithSize(child, axis, startOffset, requiredSpace, scale);
            } else {
                const float offsetInCell = (requiredSpace - AxisValue(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nothing can grow, so the whole block is aligned instead. Padding is taken off
            // because GetStartOffset adds it again.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // Space per unit of flexible size: a surplus of 90 over a total of 3 gives 30, so a
            // child with flexible 2 grows by 60.
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // The test avoids dividing by zero. With total min 100, total preferred 300 and size 200 the
    // factor is 0.5, so a child with min 20 and preferred 80 gets 50. Below the total min it stays
    // 0, and the children overflow at their min sizes.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (int32_t i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? AxisValue(Vector2(child->localScale().x, child->localScale().y), axis) : 1.0f;
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithSize(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - AxisValue(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // The child's size counts scaled, the spacing unscaled, as in CalcAlongAxis.
        pos += childSize * scale + spacing;
    }
}

// A new field that affects the layout must be added here too, or changing it leaves the hash as it
// was.
void HorizontalOrVerticalLayoutGroup::HashParameters(LayoutHash& hash) const {
    hash.Add(spacing).Add(childForceExpandWidth).Add(childForceExpandHeight).Add(childControlWidth);
    hash.Add(childControlHeight).Add(childScaleWidth).Add(childScaleHeight).Add(reverseArrangement);
}

}  // namespace engine
