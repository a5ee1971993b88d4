/*
 * Lays children out in a grid of equal cells. The two Calculate methods report the space the grid
 * wants, and SetCellsAlongAxis then sizes and places the children. Horizontal steps come before
 * vertical ones, because a flexible grid derives its rows from the width it was given. Columns and
 * rows come from the constraint, or else from how many cells fit.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max();

// Rounds up: 7 children in 3 columns need 3 rows. The sum is 64-bit because by can be kUnbounded,
// which would overflow int32_t.
int32_t CeilDiv(int32_t value, int32_t by) {
    if (by <= 0) return 0;
    return static_cast<int32_t>((static_cast<int64_t>(value) + by - 1) / by);
}

// Cells of `cell` with `gap` between them that fit in `space`; at least 1.
int32_t CellsThatFit(float space, float cell, float gap) {
    if (cell + gap <= 0.0f) return kUnbounded;
    // A row of n cells has n - 1 gaps, so one gap is added to the space: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from losing the last cell.
    const float fit = std::floor((space + gap + 0.001f) / (cell + gap));
    // Written with a negation so that NaN also gives 1.
    if (!(fit >= 1.0f)) return 1;
    if (fit >= static_cast<float>(kUnbounded)) return kUnbounded;
    return static_cast<int32_t>(fit);
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const auto children = static_cast<int32_t>(rectChildren().size());
    int32_t minColumns = 0;
    int32_t preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(children, count());
    } else {
        minColumns = 1;
        // Prefers a square: 7 children give ceil(2.65) = 3 columns.
        preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(children))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each cell is counted with a gap and the last gap is taken off: 3 cells of 100 with gaps of
    // 10 give 330 - 10 = 320, plus the padding.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const auto children = static_cast<int32_t>(rectChildren().size());
    int32_t minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(children, count());
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count();
    } else {
        const RectTransform* self = rectTransform();
        const float width = self ? self->rect().width : 0.0f;
        const int32_t columns =
            std::max(1, CellsThatFit(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x));
        minRows = CeilDiv(children, columns);
    }
    const float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int32_t axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const auto childCount = static_cast<int32_t>(children.size());
    if (axis == 0) {
        // Sizes in the horizontal pass; both positions in the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors(Vector2::up, Vector2::up);
            child->SetSizeDelta(cellSize);
        }
        // Positions wait for the vertical pass because the number of columns in use can depend on
        // the height, through cellCountY.
        return;
    }
    const RectTransform* self = rectTransform();
    // Also keeps childCount at 1 or more for std::clamp below, whose upper bound must not be under
    // its lower one.
    if (!self || childCount == 0) return;
    const Vector2 size = self->rect().size();

    int32_t cellCountX = 1;
    int32_t cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count();
        if (childCount > cellCountX) cellCountY = CeilDiv(childCount, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count();
        if (childCount > cellCountY) cellCountX = CeilDiv(childCount, cellCountY);
    } else {
        cellCountX = CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellCountY = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }

    const int32_t cornerX = static_cast<int32_t>(startCorner) % 2;
    const int32_t cornerY = static_cast<int32_t>(startCorner) / 2;
    // Child indices are divided by cellsPerMainAxis, while the actual counts cover just the cells
    // in use: 5 children filling 3 columns row by row, with room for 4 rows, give 3 by 2.
    // Alignment and mirroring use the actual counts, so unused rows and columns take no space.
    int32_t cellsPerMainAxis = 0;
    int32_t actualCellCountX = 0;
    int32_t actualCellCountY = 0;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualCellCountX = std::clamp(cellCountX, 1, childCount);
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(childCount, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, childCount);
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(childCount, cellsPerMainAxis)));
    }

    const Vector2 requiredSpace(
        static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
        static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y);
    const Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));

    for (int32_t i = 0; i < childCount; ++i) {
        int32_t positionX = 0;
        int32_t positionY = 0;
        if (startAxis == Axis::Horizontal) {
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // A mirrored column counts from the far side: with 3 columns, positions 0, 1 and 2 become
        // 2, 1 and 0.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxisWithSize(child, 0, startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(positionX),
                                  cellSize.x);
        SetChildAlongAxisWithSize(child, 1, startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(positionY),
                                  cellSize.y);
    }
}

// Adds the settings that decide how the cells are laid out; a new one that affects this belongs
// here too.
void GridLayoutGroup::HashParameters(LayoutHash& hash) const {
    hash.Add(static_cast<int32_t>(startCorner)).Add(static_cast<int32_t>(startAxis)).Add(cellSize.x).Add(cellSize.y);
    hash.Add(spacing.x).Add(spacing.y).Add(static_cast<int32_t>(constraint)).Add(constraintCount);
}

}  // namespace engine
