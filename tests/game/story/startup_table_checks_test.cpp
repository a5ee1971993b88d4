// The tables the story and the player record read after start-up are checked with the other design
// tables when the game's content is registered: a broken or missing one stops the first load with a
// message naming the table, the row and its line, and the column.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/foundation/design_data/design_data_fixture.h"

namespace {

// Runs the real content registration against a set of table files that a test can rewrite or
// remove before the store loads them.
class StartupTableChecksTest : public design_data_test::DesignDataTest {
public:
    // Registration has to come before CreateStore, because the load runs the checks that are set
    // by then.
    StartupTableChecksTest() { content::RegisterContent(); }
    // The checks are set through a static function and would outlast the test, so they are
    // replaced by an empty set for whatever runs next.
    ~StartupTableChecksTest() override { DataManager::SetModeTableChecks({}); }

    std::vector<std::string> SampleLines(std::string_view table) const {
        std::ifstream file(root_ / "Tables" / (std::string(table) + ".csv"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

public:
    // Public because the edit functions in the case list below are not members of the class.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
};

// The baseline for the broken cases: since the untouched sample loads, a failure there comes from
// the edit.
TEST_F(StartupTableChecksTest, TheSampleTablesPassEveryCheck) {
    DataManager& store = CreateStore();
    EXPECT_TRUE(store.isLoaded) << store.loadError;
}

struct BrokenTableCase {
    const char* what;
    std::string_view table;
    // Given the sample's lines, the table's new text; none: the table is removed.
    std::optional<std::string> (*edit)(std::vector<std::string> lines);
    // Each part must occur somewhere in the load error, in any order, so the rest of the wording
    // may change freely.
    std::vector<std::string_view> messageParts;
};

class BrokenStartupTableTest : public StartupTableChecksTest,
                               public ::testing::WithParamInterface<BrokenTableCase> {};

TEST_P(BrokenStartupTableTest, StopsTheFirstLoadWithItsPlace) {
    const BrokenTableCase& c = GetParam();
    const std::vector<std::string> sample = SampleLines(c.table);
    // The edits write to indices as high as lines[9], so a shorter sample must stop the test
    // before an edit runs.
    ASSERT_GT(sample.size(), 10u);
    if (const std::optional<std::string> text = c.edit(sample)) {
        WriteTable(c.table, *text);
    } else {
        RemoveTable(c.table);
    }
    // Created only after the table is changed, since creating the store loads the tables.
    DataManager& store = CreateStore();
    EXPECT_FALSE(store.isLoaded);
    for (const std::string_view part : c.messageParts) {
        EXPECT_NE(store.loadError.find(part), std::string::npos)
            << "message: " << store.loadError << "\nmissing: " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenStartupTableTest,
    ::testing::Values(
        BrokenTableCase{
            "a dungeon cell out of its range",
            "Dungeon_Map_Info",
            [](std::vector<std::string> lines) -> std::optional<std::string> {
                // The value 18 is the fourth cell, and columns count from 0, hence "Row_3".
                lines[4] = "-1,-1,-1,18,-1,-1,-1";
                return StartupTableChecksTest::Joined(lines);
            },
            {"design table \"Dungeon_Map_Info\"", "row 3 (line 5)", "column \"Row_3\"", "not 18"}},
        BrokenTableCase{
            "a dungeon line cut short",
            "Dungeon_Map_Info",
            [](std::vector<std::string> lines) -> std::optional<std::string> {
                // Three cells fill Row_0 to Row_2, which makes Row_3 the first one missing.
                lines[9] = "-1,-1,-1";
                return StartupTableChecksTest::Joined(lines);
            },
            {"design table \"Dungeon_Map_Info\"", "row 8 (line 10)", "column \"Row_3\"", "short"}},
        BrokenTableCase{"no dungeon map",
                        "Dungeon_Map_Info",
                        [](std::vector<std::string>) -> std::optional<std::string> { return std::nullopt; },
                        {"design table \"Dungeon_Map_Info\"", "no such table"}},
        BrokenTableCase{"no stat names",
                        "Status",
                        [](std::vector<std::string>) -> std::optional<std::string> { return std::nullopt; },
                        {"design table \"Status\"", "no such table"}},
        BrokenTableCase{
            "no stat names in the language",
            "Status",
            [](std::vector<std::string> lines) -> std::optional<std::string> {
                // Renames the column in the header and leaves the data alone, so the error is
                // reported at the first data row. Were the name not found, the sample would stay
                // whole and the test would fail on isLoaded.
                const size_t at = lines[0].find("Status_Name_EN");
                if (at != std::string::npos) lines[0].replace(at, 14, "Status_Name_XX");
                return StartupTableChecksTest::Joined(lines);
            },
            {"design table \"Status\"", "row 0 (line 2)", "column \"Status_Name_EN\"", "missing"}}));

}  // namespace
