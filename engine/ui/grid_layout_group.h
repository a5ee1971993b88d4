#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of `cellSize`, `spacing` apart, filled from `startCorner` along `startAxis`.
// The number of columns or rows is fixed by `constraint`, or, when Flexible, as many as fit the group.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize = Vector2(100.0f, 100.0f);
    Vector2 spacing = Vector2::zero;
    Constraint constraint = Constraint::Flexible;
    // Values below 1 count as 1.
    int32_t constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void HashParameters(LayoutHash& hash) const override;

private:
    void SetCellsAlongAxis(int32_t axis);
    int32_t count() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace engine
