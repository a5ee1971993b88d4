#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSVRows;

// The exhibition's hero list, read from the design table "GAME_SHOW_HERO_INFO": one row per hero button,
// the hero ("Hero_Idx"), the skin it wears ("Hero_Skin_Idx", -1 for none) and the list it goes into
// ("Hero_Attack_Type", 1 to 3).
struct VitrineHeroList {
    static constexpr const char* kTable = "GAME_SHOW_HERO_INFO";

    struct Row {
        int32_t heroIdx = 0;
        int32_t skinIdx = -1;
        int32_t attackType = 1;
    };
    std::vector<Row> rows;
    // Empty, or what is wrong with the table (naming the table, the line and the column); a faulty table
    // gives no rows at all.
    std::string error;

    bool ok() const { return error.empty(); }

    // Reads the table from the resources.
    static VitrineHeroList Load();
    // Reads rows already in memory; `heroCount` is the number of heroes there are (0 = unchecked).
    static VitrineHeroList FromRows(const CSVRows& rows, int32_t heroCount);
};
