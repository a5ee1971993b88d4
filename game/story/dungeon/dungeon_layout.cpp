/*
 * Turns the rows of the layout table into grids indexed [x][y], with y counted upward, and gives
 * up the whole table at its first fault. Load hands the rows to FromRows, which converts one block
 * of lines at a time and checks its doors and counts before going on to the next. Faults collect
 * in one DesignTable, whose text becomes the result's error. The door table is also what the map
 * builder and the node drawing use, so the checks and the picture agree on where a code's doors
 * are.
 */
#include "game/story/dungeon/dungeon_layout.h"

#include <optional>
#include <string>

#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/design_table.h"

namespace {

std::string ColumnName(int32_t c) {
    return "Row_" + std::to_string(c);
}

// Records on `table` the first fault of layout `cells` (number k, its first line at row `first`).
void CheckLayout(const DungeonLayouts::Cells& cells, int32_t k, size_t first, DesignTable& table) {
    constexpr int32_t n = DungeonLayouts::kSize;
    int32_t starts = 0;
    int32_t bosses = 0;
    for (int32_t x = 0; x < n; ++x) {
        for (int32_t y = 0; y < n; ++y) {
            const int32_t code = cells[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (code == 0) ++starts;
            if (code == 1) ++bosses;
            // Codes -1 to 2 have no doors of their own here, so the door test concerns only rooms
            // 3 to 17.
            const std::array<bool, 4> doors = DungeonLayouts::DoorsOfCode(code);
            for (size_t d = 0; d < 4; ++d) {
                if (!doors[d]) continue;
                const int32_t tx = x + DungeonLayouts::kDeltaDir[d][0];
                const int32_t ty = y + DungeonLayouts::kDeltaDir[d][1];
                const bool inside = tx >= 0 && tx < n && ty >= 0 && ty < n;
                // The bounds test comes first, so the neighbour is looked up only when its indexes
                // lie on the grid.
                if (!inside || cells[static_cast<size_t>(tx)][static_cast<size_t>(ty)] == -1) {
                    // Turns y back into the table line: y 6 is the block's first line, y 0 the
                    // line `first` + 6.
                    table.FailRow(first + static_cast<size_t>(n - 1 - y), ColumnName(x),
                                  "layout " + std::to_string(k) + ": cell " + std::to_string(code) +
                                      " has a door into no room");
                    // The start and boss counts are incomplete at this point, so they are not
                    // judged after a door fault.
                    return;
                }
            }
        }
    }
    if (starts != 1 || bosses != 1) {
        table.FailRow(first, "",
                      "layout " + std::to_string(k) + " (this line and the next " + std::to_string(n - 1) +
                          ") has " + std::to_string(starts) + " start cells and " + std::to_string(bosses) +
                          " boss cells (one of each expected)");
    }
}

}  // namespace

std::array<bool, 4> DungeonLayouts::DoorsOfCode(int32_t code) {
    // Doors by direction row (right, down, left, up) of the codes 3 to 17, in the order of their shape
    // pictures 0 to 14.
    static constexpr std::array<std::array<bool, 4>, 15> kDoors{{
        {true, true, true, true},     // 3
        {true, true, true, false},    // 4
        {false, true, true, true},    // 5
        {true, false, true, true},    // 6
        {true, true, false, true},    // 7
        {true, true, false, false},   // 8
        {false, true, true, false},   // 9
        {false, false, true, true},   // 10
        {true, false, false, true},   // 11
        {true, false, true, false},   // 12
        {false, true, false, true},   // 13
        {true, false, false, false},  // 14
        {false, true, false, false},  // 15
        {false, false, true, false},  // 16
        {false, false, false, true},  // 17
    }};
    // Must stay ahead of the lookup: a code under 3 would turn into a huge index once cast to
    // size_t.
    if (code < 3 || code > 17) return {false, false, false, false};
    return kDoors[static_cast<size_t>(code - 3)];
}

// Searches the door table backwards. Its 15 rows are the 15 non-empty combinations of four doors,
// each once, so the first match is the only one: right and left open is code 12, picture 9.
int32_t DungeonLayouts::ShapeSprite(const std::array<bool, 4>& doors) {
    for (int32_t code = 3; code <= 17; ++code) {
        if (DoorsOfCode(code) == doors) return code - 3;
    }
    return -1;
}

// The limits on b are cumulative: b 27 passes the 25 and falls under the 30, giving 4. With even,
// independent rolls, 6 comes up in 4% of cases, 7 in 6%, 5 in 22.5%, 4 in 4.5% and 3 in 63%.
int32_t DungeonLayouts::RollKind(int32_t a, int32_t b) {
    if (a < 10) return b < 40 ? 6 : 7;
    if (b < 25) return 5;
    if (b < 30) return 4;
    return 3;
}

DungeonLayouts DungeonLayouts::Load() {
    std::optional<CSVRows> rows = CSVReader::Read(kTable);
    if (!rows) {
        DungeonLayouts none;
        none.error = "design table \"" + std::string(kTable) + "\": no such table";
        return none;
    }
    return FromRows(*rows);
}

std::string DungeonLayouts::TableFault() {
    return Load().error;
}

DungeonLayouts DungeonLayouts::FromRows(const CSVRows& rows) {
    DungeonLayouts result;
    DesignTable table(kTable, rows);
    const size_t lines = static_cast<size_t>(kLayoutCount * kSize);
    // This is the DesignTable's own check, not the function above that shares its name.
    if (!table.CheckLayout()) {
        result.error = table.fault();
        return result;
    }
    // Only too few lines are a fault: the loops below read the first 77, and further lines are
    // ignored.
    if (rows.size() < lines) {
        table.Fail(std::to_string(rows.size()) + " data lines, " + std::to_string(lines) + " expected (" +
                   std::to_string(kLayoutCount) + " layouts of " + std::to_string(kSize) + ")");
        result.error = table.fault();
        return result;
    }
    std::vector<Cells> layouts(static_cast<size_t>(kLayoutCount));
    for (int32_t k = 0; k < kLayoutCount && !table.failed(); ++k) {
        const size_t first = static_cast<size_t>(k * kSize);
        for (int32_t t = 0; t < kSize; ++t) {
            for (int32_t c = 0; c < kSize; ++c) {
                const int32_t value = table.IntWithin(first + static_cast<size_t>(t), ColumnName(c), -1, 17);
                layouts[static_cast<size_t>(k)][static_cast<size_t>(c)][static_cast<size_t>(kSize - 1 - t)] =
                    value;
            }
        }
        // Runs only on a block whose cells were all read without a fault, so the door check works
        // on codes from -1 to 17.
        if (!table.failed()) CheckLayout(layouts[static_cast<size_t>(k)], k, first, table);
    }
    if (table.failed()) {
        result.error = table.fault();
        return result;
    }
    // Handed over only after every block has passed, so a result with an error has no layouts.
    result.layouts = std::move(layouts);
    return result;
}
