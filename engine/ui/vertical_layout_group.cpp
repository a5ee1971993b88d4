/*
 * Hands the inherited along-axis code the axis, 0 for horizontal and 1 for vertical, with true in
 * each call; the horizontal input pass runs LayoutGroup's own step first.
 */
#include "engine/ui/vertical_layout_group.h"

namespace engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
