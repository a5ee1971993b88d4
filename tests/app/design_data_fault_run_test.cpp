// The headless client on a content root whose design tables are broken: it stops at start-up with the
// table's fault in its log and a failing exit code, instead of running on with records missing or read
// as zeros.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/client_run.h"

namespace {

// Runs the headless client against a private copy of the content data in which a test has damaged
// a design table, then checks the exit code, the frame count and the log. The constructor makes
// the copy, so the source tree's tables are only read. A test breaks a table under `root` with
// BreakFirstRow, EditLines or its own stream, and must finish writing before Run(), which points
// the client at that folder. Logged then searches the returned log for the fault. The destructor
// deletes the copy.
class DesignDataFaultRunTest : public ::testing::Test {
protected:
    DesignDataFaultRunTest() {
        // The process id and the test's name together keep tests running at the same time, in one
        // process or several, out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("design_data_fault_run_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left, so the recursive copy
        // below starts from nothing.
        std::filesystem::remove_all(root);
        std::filesystem::copy(std::filesystem::path(SOURCE_ROOT) / "content" / "data", root,
                              std::filesystem::copy_options::recursive);
    }
    ~DesignDataFaultRunTest() override {
        std::error_code ignored;
        // The error_code overload reports a failed delete through its argument; an exception
        // leaving a destructor would end the whole test program.
        std::filesystem::remove_all(root, ignored);
    }

    // Replaces the first line after the header of a sample table.
    void BreakFirstRow(std::string_view table, std::string_view row) {
        const std::filesystem::path path = root / "Tables" / (std::string(table) + ".csv");
        std::ifstream in(path, std::ios::binary);
        std::string header;
        std::getline(in, header);
        // Reads everything after the header. The extra parentheses around the first argument keep
        // this from being parsed as a function declaration.
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        // Cuts the old first row together with its newline: "a\nb\n" becomes "b\n".
        rest.erase(0, rest.find('\n') + 1);
        // The unnamed stream closes at the end of this statement, so the new table is on disk
        // before the caller starts a run.
        std::ofstream(path, std::ios::binary) << header << "\n" << row << "\n" << rest;
    }

    // Rewrites a sample table line by line (line 0 the header).
    void EditLines(std::string_view table, const std::function<void(std::vector<std::string>&)>& edit) {
        const std::filesystem::path path = root / "Tables" / (std::string(table) + ".csv");
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // With CRLF line ends a '\r' would stay on the last cell, and SetCell would not find
            // the last column by its name. The file is written back with plain "\n".
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        in.close();
        edit(lines);
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines) out << line << "\n";
    }

    // The cells of a line without quoted commas, and back.
    static std::vector<std::string> Cells(const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
        return cells;
    }
    // Joins cells with commas and adds no quoting, so a quote placed in a cell reaches the file as
    // it is; the open-quote case relies on that.
    static std::string Line(const std::vector<std::string>& cells) {
        std::string line;
        for (size_t k = 0; k < cells.size(); ++k) line += (k ? "," : "") + cells[k];
        return line;
    }
    // Sets the cell of `column` (by header position) in the rows `first` to `last` (0-based).
    static std::function<void(std::vector<std::string>&)> SetCell(std::string column, std::string value,
                                                                  size_t first = 0, size_t last = 0) {
        // Captures by value, because the returned function is stored in the case list and runs
        // after SetCell's parameters are gone.
        return [=](std::vector<std::string>& lines) {
            const std::vector<std::string> names = Cells(lines[0]);
            size_t at = 0;
            while (at < names.size() && names[at] != column) ++at;
            // ASSERT_LT needs a function returning void and leaves only this lambda: on an unknown
            // column the test fails, and EditLines writes the lines back unchanged.
            ASSERT_LT(at, names.size()) << column;
            for (size_t row = first; row <= last && row + 1 < lines.size(); ++row) {
                std::vector<std::string> cells = Cells(lines[row + 1]);
                cells[at] = value;
                lines[row + 1] = Line(cells);
            }
        };
    }

    ClientRun::Result Run() {
        ClientRun::Options options;
        options.contentRoot = root;
        options.settings = "memory";
        options.frames = kFrameLimit;
        // No backend: a run that went on would only see failed requests.
        options.backendHost = "http://127.0.0.1:9";
        options.replyWaitMs = 0;
        options.log = [](const std::string&) {};
        return ClientRun::Run(options);
    }

    // The start-up failure text, `part` and `also` must all stand in the same log line; pieces
    // spread over several lines do not count. Leaving out `also` adds no condition.
    static bool Logged(const ClientRun::Result& result, std::string_view part, std::string_view also = {}) {
        for (const std::string& line : result.log) {
            if (line.find("design data did not load") != std::string::npos &&
                line.find(part) != std::string::npos && line.find(also) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    static std::string AllOf(const ClientRun::Result& result) {
        std::string all;
        for (const std::string& line : result.log) all += line + "\n";
        return all;
    }

    // Both the frame limit given to the client and the bound the tests compare with: a run that
    // ended by using up its frames would not be below it.
    static constexpr int64_t kFrameLimit = 300;
    std::filesystem::path root;
};

TEST_F(DesignDataFaultRunTest, AHeaderOnlyTableStopsTheRunAtStartUp) {
    const std::filesystem::path skins = root / "Tables" / "Skin_Info.csv";
    std::ifstream in(skins, std::ios::binary);
    std::string header;
    std::getline(in, header);
    in.close();
    // Opening the file for writing empties it, which is why the header is read first. What remains
    // is a valid header line with no rows.
    std::ofstream(skins, std::ios::binary) << header << "\n";

    const ClientRun::Result result = Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_LT(result.frames, kFrameLimit);
    EXPECT_TRUE(Logged(result, "design table \"Skin_Info\": has a header but no rows"));
}

TEST_F(DesignDataFaultRunTest, ANegativeCostInATableLoadedOnceStopsTheRun) {
    BreakFirstRow("Upgrade_Item_Info", "1,-1000,1,0,0");
    const ClientRun::Result result = Run();
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_LT(result.frames, kFrameLimit);
    EXPECT_TRUE(
        Logged(result, "\"Upgrade_Item_Info\", row 0 (line 2), column \"Need_Gold\": must not be negative"));
}

// Every table a run reads, the modes' own included, is checked at start-up where it is read: each broken
// table stops the run before play starts, with a message naming the table, the row and the column.
TEST_F(DesignDataFaultRunTest, EachBrokenTableStopsTheRunWithItsMessage) {
    // `edit` changes the table's lines in memory. `message` and `also` must both appear in one log
    // line, which allows matching a message's start and its reason without the text between them.
    struct Case {
        const char* name;
        const char* table;
        std::function<void(std::vector<std::string>&)> edit;
        const char* message;
        const char* also;
    };
    // The repeated key is made by replacing all before the first comma: "2,x" becomes "1,x", the
    // key row 0 already has. The cut buff row's message ends at "Buff_", so it accepts any column
    // whose name starts that way.
    const std::vector<Case> cases = {
        {"negative enemy attack", "Stage_Info", SetCell("Monster_Atk", "-5"),
         "design table \"Stage_Info\", row 0 (line 2), column \"Monster_Atk\": must not be negative", ""},
        {"negative enemy health", "Stage_Info", SetCell("Monster_Hp", "-1", 3, 3),
         "design table \"Stage_Info\", row 3 (line 5), column \"Monster_Hp\": must not be negative", ""},
        {"repeated item number", "Item_Info",
         [](std::vector<std::string>& lines) { lines[2] = "1" + lines[2].substr(lines[2].find(',')); },
         "design table \"Item_Info\", row 1 (line 3), column \"Item_Index\": repeats the key 1 of row 0 "
         "(line 2)",
         ""},
        {"a level table that never levels", "Level_Info", SetCell("level_exp", "0", 0, 1000),
         "design table \"Level_Info\", row 0 (line 2), column \"level_exp\": must be at least 1", ""},
        {"text in the PvP attack column", "PVP_Character_Info", SetCell("Character_Attack", "abc", 2, 2),
         "design table \"PVP_Character_Info\", row 2 (line 4), column \"Character_Attack\": must hold an "
         "integer",
         ""},
        {"a cut PvP hero row", "PVP_Character_Info",
         [](std::vector<std::string>& lines) { lines[1] = "1,400"; },
         "design table \"PVP_Character_Info\", row 0 (line 2), column \"Character_Hp\"", "the row is short"},
        {"a cut PvP buff row", "PVP_Buff_Info", [](std::vector<std::string>& lines) { lines[1] = "0"; },
         "design table \"PVP_Buff_Info\", row 0 (line 2), column \"Buff_", "the row is short"},
        {"a header-only PvP skill table", "PVP_Random_Skill_Info",
         [](std::vector<std::string>& lines) { lines.resize(1); },
         "design table \"PVP_Random_Skill_Info\": has a header but no rows", ""},
        {"an open quote in the run's skills", "Random_Skill_Info",
         SetCell("Random_Skill_Name_KR", "\"open", 1, 1),
         "design table \"Random_Skill_Info\", row 1 (line 3), column \"Random_Skill_Name_KR\"",
         "a quoted cell is not closed"},
    };
    const std::filesystem::path sample = std::filesystem::path(SOURCE_ROOT) / "content" / "data" / "Tables";
    for (const Case& c : cases) {
        // Adds the case's name to each failure in this pass, as all cases share the same
        // expectations.
        SCOPED_TRACE(c.name);
        // Each case breaks only its own table of a fresh copy.
        std::filesystem::copy_file(sample / (std::string(c.table) + ".csv"),
                                   root / "Tables" / (std::string(c.table) + ".csv"),
                                   std::filesystem::copy_options::overwrite_existing);
        EditLines(c.table, c.edit);
        const ClientRun::Result result = Run();
        // These are EXPECT checks, so a failing case still reaches the restore below and the later
        // cases still run.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_LT(result.frames, kFrameLimit);
        EXPECT_TRUE(Logged(result, c.message, c.also)) << AllOf(result);
        // Puts the intact table back. All cases share `root`, so a table left broken could stop
        // the next case's run with the wrong message.
        std::filesystem::copy_file(sample / (std::string(c.table) + ".csv"),
                                   root / "Tables" / (std::string(c.table) + ".csv"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
