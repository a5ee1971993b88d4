/*
 * Turns the exhibition's hero table into checked rows, all or nothing: Load fetches the CSV and
 * the hero count, and FromRows checks each row cell by cell and stops at the first fault.
 */
#include "game/modes/exhibition/vitrine_hero_list.h"

#include <optional>

#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"

VitrineHeroList VitrineHeroList::Load() {
    std::optional<CSVRows> rows = CSVReader::Read(kTable);
    if (!rows) {
        VitrineHeroList none;
        none.error = std::string(kTable) + ": no such table";
        return none;
    }
    // Without a DataManager the count is 0, which lifts the upper bound on hero indices.
    const DataManager* data = DataManager::instance;
    return FromRows(*rows, data ? static_cast<int32_t>(data->heroInfo.size()) : 0);
}

VitrineHeroList VitrineHeroList::FromRows(const CSVRows& rows, int32_t heroCount) {
    VitrineHeroList list;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CSVRow row = rows[i];
        // Both bounds are inclusive. A failing cell puts its reason in list.error, and the empty
        // result makes the caller leave the loop.
        const auto cell = [&](const char* column, int32_t low, int32_t high) -> std::optional<int32_t> {
            const CSVValue* value = row.Find(column);
            const std::optional<int32_t> number = value ? value->AsInt() : std::nullopt;
            if (!number || *number < low || *number > high) {
                list.error = std::string(kTable) + ": line " + std::to_string(row.line()) + ", column " +
                             column + ": " +
                             (!value ? "missing" : (!number ? "not a number" : "out of range"));
                return std::nullopt;
            }
            return number;
        };
        // Heroes count from 0: with 20 heroes, 19 passes and 20 is out of range.
        const std::optional<int32_t> hero = cell("Hero_Idx", 0, heroCount > 0 ? heroCount - 1 : INT32_MAX);
        if (!hero) break;
        const std::optional<int32_t> skin = cell("Hero_Skin_Idx", -1, INT32_MAX);
        if (!skin) break;
        const std::optional<int32_t> type = cell("Hero_Attack_Type", 1, 3);
        if (!type) break;
        list.rows.push_back({*hero, *skin, *type});
    }
    if (!list.error.empty()) list.rows.clear();
    return list;
}
