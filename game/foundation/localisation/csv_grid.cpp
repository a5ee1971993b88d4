/*
 * Keeps a grid of optional texts in one flat array, line after line, and checks the bounds on each
 * read and write.
 */
#include "game/foundation/localisation/csv_grid.h"

#include <algorithm>
#include <utility>

CsvGrid::CsvGrid(int32_t width, int32_t height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

const std::optional<std::string>& CsvGrid::At(int32_t column, int32_t line) const {
    // At returns a reference, so a miss needs an empty value that outlives the call.
    static const std::optional<std::string> kNone;
    if (column < 0 || line < 0 || column >= width_ || line >= height_) return kNone;
    return cells_[static_cast<size_t>(line) * static_cast<size_t>(width_) + static_cast<size_t>(column)];
}

void CsvGrid::Set(int32_t column, int32_t line, std::string text) {
    if (column < 0 || line < 0 || column >= width_ || line >= height_) return;
    cells_[static_cast<size_t>(line) * static_cast<size_t>(width_) + static_cast<size_t>(column)] =
        std::move(text);
}
