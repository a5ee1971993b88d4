#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CSVRows;

// The dungeon's map layouts, read from the design table "Dungeon_Map_Info": blocks of seven lines, one
// block per layout, each line a row of the 7 by 7 grid from the top, the column "Row_c" its column c from
// the left. A cell is -1 (no node), 0 (the start), 1 (the boss node), 2 (a normal room whose doors come
// from its neighbours) or 3 to 17 (a room of rolled kind whose value gives its doors).
class DungeonLayouts {
public:
    static constexpr int32_t kSize = 7;
    static constexpr int32_t kLayoutCount = 11;
    static constexpr const char* kTable = "Dungeon_Map_Info";

    // cells[x][y]: x the column from the left, y the line counted upward from the bottom.
    using Cells = std::array<std::array<int32_t, kSize>, kSize>;

    std::vector<Cells> layouts;
    // Empty, or what is wrong with the table (naming the table, the row and its line, and the column, as
    // every design table's faults do). A faulty table yields no layouts.
    std::string error;

    bool ok() const { return error.empty() && !layouts.empty(); }

    // Reads the table from the resources.
    static DungeonLayouts Load();
    // What is wrong with the table in the resources, or empty: checked at start-up with the other design
    // tables, so that a broken layout stops the game there rather than when the dungeon opens.
    static std::string TableFault();
    // Reads rows already in memory. Every layout is checked: its cells hold known values, it has exactly
    // one start and one boss cell, and every door of a cell 3 to 17 leads to a node (a door into an empty
    // cell or off the grid would move the hero nowhere).
    static DungeonLayouts FromRows(const CSVRows& rows);

    // The doors (direction rows 0 right, 1 down, 2 left, 3 up) that cell code 3 to 17 gives; none for
    // any other code.
    static std::array<bool, 4> DoorsOfCode(int32_t code);
    // The shape picture of a node's doors (0 to 14), or -1 when it has no door.
    static int32_t ShapeSprite(const std::array<bool, 4>& doors);
    // The kind of a rolled node from the two rolls a and b (0 to 99): angel 6, devil 7, elite 5, chapter
    // boss room 4 or normal room 3.
    static int32_t RollKind(int32_t a, int32_t b);
    // The direction rows: 0 to 3 the doors, 4 to 7 the diagonals the minimap shows.
    static constexpr std::array<std::array<int32_t, 2>, 8> kDeltaDir{
        {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
};
