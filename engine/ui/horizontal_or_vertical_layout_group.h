#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group sets the
// children's sizes from their min, preferred and flexible sizes (between min and preferred as space
// allows, then sharing any surplus by flexible size); otherwise it keeps their sizes and only places
// them. childForceExpand counts every child as at least 1 flexible. With childScale the children's
// local scales count in their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int32_t axis, bool isVertical);
    void SetChildrenAlongAxis(int32_t axis, bool isVertical);
    void HashParameters(LayoutHash& hash) const override;

private:
    void GetChildSizes(const RectTransform* child, int32_t axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
