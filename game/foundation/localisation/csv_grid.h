#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A table of texts addressed as [column, line]; a cell that no field filled is absent.
class CsvGrid {
public:
    CsvGrid() = default;
    CsvGrid(int32_t width, int32_t height);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The cell, or absent when it is empty of a field or outside the grid.
    const std::optional<std::string>& At(int32_t column, int32_t line) const;
    void Set(int32_t column, int32_t line, std::string text);

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<std::optional<std::string>> cells_;  // line by line
};
