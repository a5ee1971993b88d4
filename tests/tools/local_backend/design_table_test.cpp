// The local backend's design-table reader: it must keep the same rows, at the same positions and with the
// same values, as the client's reader, and refuse the tables the client refuses with the same kind of
// message (table, row, line, column), so that the server never prices against a table the client reads
// differently.
#include "tools/local_backend/design_table.h"

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/design_table.h"
#include "tools/local_backend/local_backend.h"

namespace {

using local_backend::design_table::AtLeast;
using local_backend::design_table::Column;
using local_backend::design_table::Key;
using local_backend::design_table::NonNegative;
using local_backend::design_table::ReadColumnsFromText;

using Rows = std::vector<std::vector<int64_t>>;

// One text with the rows it must yield. Each inner vector of `rows` follows the order of
// `columns`, not the header: asking "a,t,b" for a and b gives {7, 2}, and the text in t is not
// converted.
struct ReadCase {
    const char* what;
    std::string text;
    std::vector<std::string> columns;
    Rows rows;
};

// Each text is also read by the client's reader: the backend must keep the same rows with the same
// integers.
TEST(DesignTableReader, ReadsTheRowsAndNumbersTheClientReads) {
    // Two cases turn on how a repeated name resolves. In "a,a" with the row 1,2 the later column
    // wins and gives 2. In "a,b,a" the row 1,2 has no third cell, so the lookup falls back to the
    // first a and gives 1. In the skipped-rows case ",9", the blank line and ",," all drop out,
    // which leaves two rows.
    const ReadCase cases[] = {
        {"byte-order mark and CR LF",
         "\xEF\xBB\xBF"
         "a,b\r\n1,2\r\n3,4\r\n",
         {"a", "b"},
         {{1, 2}, {3, 4}}},
        {"lone CR line ends", "a,b\r1,2\r3,4", {"a", "b"}, {{1, 2}, {3, 4}}},
        {"LF CR line ends", "a,b\n\r1,2\n\r3,4\n\r", {"a", "b"}, {{1, 2}, {3, 4}}},
        {"rows with an empty first cell are skipped",
         "a,b\n,9\n\n1,2\n,,\n3,4\n",
         {"a", "b"},
         {{1, 2}, {3, 4}}},
        {"blanks, plus sign, minus one", "a,b\n 12 ,+5\n-1,\t7\n", {"a", "b"}, {{12, 5}, {-1, 7}}},
        {"quoted numbers and a quoted comma", "a,t,b\n\"7\",\"x, y\",2\n", {"a", "b"}, {{7, 2}}},
        {"backslashes are deleted", "a\n1\\2\n", {"a"}, {{12}}},
        {"empty cells past the header are nothing", "a,b\n1,2,, \"\"\n", {"a", "b"}, {{1, 2}}},
        {"the 32-bit limits", "a\n2147483647\n-2147483648\n", {"a"}, {{2147483647}, {-2147483648LL}}},
        {"a repeated column name: the last one wins", "a,a\n1,2\n", {"a"}, {{2}}},
        {"a short row falls back to an earlier column of that name", "a,b,a\n1,2\n", {"a"}, {{1}}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        Rows rows;
        std::string error;
        // Building a Column from a bare name sets no minimum and no key, so -1 and the lowest
        // 32-bit integer pass and the comparison is about reading alone.
        const std::vector<Column> columns(c.columns.begin(), c.columns.end());
        // A fatal assertion leaves the whole test, not just this case: the checks below index
        // `rows` and would mean nothing after a refusal.
        ASSERT_TRUE(ReadColumnsFromText("T", c.text, columns, &rows, &error)) << error;
        EXPECT_EQ(rows, c.rows);

        // The client strips a byte-order mark when it loads the resource, before its reader sees the text.
        std::string_view clientText = c.text;
        // Cases without the mark pass through unchanged. The view points into c.text, which
        // outlives it, so nothing is copied.
        if (clientText.starts_with("\xEF\xBB\xBF")) clientText.remove_prefix(3);
        const CSVRows client = CSVReader::ReadText(clientText);
        // The counts must agree before client[r] is indexed with the backend's row numbers below.
        ASSERT_EQ(client.size(), rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t k = 0; k < c.columns.size(); ++k) {
                // The lookup goes by name, so the client has to resolve repeated column names and
                // short rows the same way as the backend.
                const CSVValue* value = client[r].Find(c.columns[k]);
                ASSERT_NE(value, nullptr);
                // The expected side is a filled optional, so a cell the client cannot read as an
                // integer fails here instead of passing as some default. The cast loses nothing,
                // because the expected values stay within 32 bits.
                EXPECT_EQ(value->AsInt(), std::optional<int32_t>(static_cast<int32_t>(rows[r][k])))
                    << "row " << r << " column " << c.columns[k];
            }
        }
    }
}

// A text that must be refused and the complete message expected for it. `columns` holds Column
// values instead of names, because some cases need a minimum or a key.
struct RefuseCase {
    const char* what;
    std::string text;
    std::vector<Column> columns;
    std::string error;
};

TEST(DesignTableReader, RefusesABrokenTableNamingTableRowLineAndColumn) {
    const RefuseCase cases[] = {
        {"empty text", "", {"a"}, "design table \"T\": has no rows (its text is empty or a single line)"},
        {"one line", "a,b", {"a"}, "design table \"T\": has no rows (its text is empty or a single line)"},
        {"header only", "a,b\n", {"a"}, "design table \"T\": has a header but no rows"},
        {"header and skipped lines only",
         "a,b\n,1\n\n",
         {"a"},
         "design table \"T\": has a header but no rows"},
        {"unclosed quote in a row",
         "a,b\n1,2\n3,\"4\n",
         {"a", "b"},
         "design table \"T\", row 1 (line 3), column \"b\": a quoted cell is not closed before the end of "
         "its line"},
        {"unclosed quote in the header",
         "a,\"b\n1,2\n",
         {"a"},
         "design table \"T\", header (line 1), cell 2: a quoted cell is not closed before the end of its "
         "line"},
        {"extra cell that holds something",
         "a,b\n1,2\n3,4,5\n",
         {"a", "b"},
         "design table \"T\", row 1 (line 3): cell 3 holds something beyond the header's 2 columns"},
        {"text in a number column",
         "a,b\n1,x\n",
         {"a", "b"},
         "design table \"T\", row 0 (line 2), column \"b\": must hold an integer, not \"x\""},
        {"empty cell in a number column",
         "a,b\n1,\n",
         {"a", "b"},
         "design table \"T\", row 0 (line 2), column \"b\": must hold an integer, not \"\""},
        {"a fraction",
         "a\n1.5\n",
         {"a"},
         "design table \"T\", row 0 (line 2), column \"a\": must hold an integer, not \"1.5\""},
        {"past 32 bits",
         "a\n2147483648\n",
         {"a"},
         "design table \"T\", row 0 (line 2), column \"a\": must hold an integer, not \"2147483648\""},
        {"a sign alone",
         "a\n-\n",
         {"a"},
         "design table \"T\", row 0 (line 2), column \"a\": must hold an integer, not \"-\""},
        {"short row",
         "a,b\n1\n",
         {"a", "b"},
         "design table \"T\", row 0 (line 2), column \"b\": has no cell in this row (the row is short)"},
        {"missing column",
         "a,b\n1,2\n",
         {"a", "c"},
         "design table \"T\", row 0 (line 2), column \"c\": is missing from the header"},
        {"negative price",
         "a,b\n1,2\n2,-3\n",
         {"a", NonNegative("b")},
         "design table \"T\", row 1 (line 3), column \"b\": must not be negative, not -3"},
        {"below a minimum of one",
         "a\n0\n",
         {AtLeast("a", 1)},
         "design table \"T\", row 0 (line 2), column \"a\": must be at least 1, not 0"},
        {"repeated key, rows counted past a skipped line",
         "a,b\n1,2\n,\n3,4\n1,5\n",
         {Key("a"), "b"},
         "design table \"T\", row 2 (line 5), column \"a\": repeats the key 1 of row 0 (line 2)"},
        {"repeated pair key",
         "a,b\n1,1\n1,2\n1,1\n",
         {Key("a"), Key("b")},
         "design table \"T\", row 2 (line 4), column \"a\", \"b\": repeats the key (1, 1) of row 0 (line 2)"},
        {"a layout fault comes before a value fault",
         "a\nx\n1,2\n",
         {"a"},
         "design table \"T\", row 1 (line 3): cell 2 holds something beyond the header's 1 columns"},
    };
    for (const RefuseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // None of the texts holds a 42, so clearing or partly filling the output shows. In the
        // repeated-key cases good rows come before the fault, so the reader may hand rows over
        // only once the last check has passed.
        Rows rows = {{42}};
        std::string error;
        EXPECT_FALSE(ReadColumnsFromText("T", c.text, c.columns, &rows, &error));
        // The whole message is compared, so a change of wording must be made here too, and in the
        // client's reader for the layout faults.
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(rows, Rows({{42}})) << "a refused table must leave the rows as they were";
    }
}

// The layout faults are the client's own: its table check gives the very same message.
TEST(DesignTableReader, LayoutFaultMessagesMatchTheClients) {
    // Column "a" holds integers wherever these texts have rows, so the layout is the one thing
    // that can be refused and the two messages can be compared directly.
    const std::string texts[] = {
        "", "a,b\n", "a,b\n,1\n", "a,b\n1,2\n3,\"4\n", "a,\"b\n1,2\n", "a,b\n1,2\n3,4,5\n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string error;
        Rows rows;
        EXPECT_FALSE(ReadColumnsFromText("T", text, {"a"}, &rows, &error));
        const CSVRows client = CSVReader::ReadText(text);
        // The table name must be the same "T" as in the backend call above, since both messages
        // quote it.
        DesignTable table("T", client);
        EXPECT_FALSE(table.CheckLayout());
        // The client's message is read after CheckLayout has failed; that call is what finds the
        // fault.
        EXPECT_EQ(error, table.fault());
    }
}

// The tables keyed by row position (stages, skins, chromas, tax heroes) and every other sample table the
// backend reads: the backend keeps as many rows as the client, each from the same line.
TEST(DesignTableReader, SampleTablesKeepTheClientsRowPositions) {
    const char* const tables[] = {
        "Item_Info",        "Character_Info",       "Upgrade_Item_Info", "Item_Option_Info",
        "Skin_Info",        "Chroma_Info",          "Upgrade_Hero_Info", "Upgrade_Hero_Star_Info",
        "Ability_Info",     "Upgrade_Ability_Info", "Mastery_Info",      "Upgrade_Mastery_Info",
        "Daily_Info",       "Weekly_Info",          "Achieve_Info",      "Level_Info",
        "Tax_Chapter_Info", "Tax_Hero_Info",        "Stage_Info",        "EventStage_Enemy_Info",
        "HeroStar_Info"};
    for (const char* name : tables) {
        SCOPED_TRACE(name);
        // Binary mode hands over the line ends as they are stored, which matters because both
        // readers interpret CR and LF themselves.
        std::ifstream file(
            std::filesystem::path(SOURCE_ROOT) / "content/data/Tables" / (std::string(name) + ".csv"),
            std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // A file that cannot be opened also ends up as an empty text, so a missing table stops the
        // test here with its name in the trace.
        ASSERT_FALSE(text.str().empty());
        Rows rows;
        std::string error;
        // With no columns asked for, no cell has to be an integer, so tables with text columns can
        // be read too. Each kept row still adds an entry, an empty one, which is what makes the
        // count below meaningful.
        ASSERT_TRUE(ReadColumnsFromText(name, text.str(), {}, &rows, &error)) << error;
        EXPECT_EQ(rows.size(), CSVReader::ReadText(text.str()).size());
    }
}

// A copy of the sample tables in a folder of its own, with one table's text replaced.
class BrokenTablesTest : public ::testing::Test {
protected:
    // The process number and the test name give each test its own folder, so tests running at the
    // same time do not write over each other's tables.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("design_table_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run must go first: copy is called without options and
        // reports an error when a target file already exists.
        std::filesystem::remove_all(folder);
        std::filesystem::copy(std::filesystem::path(SOURCE_ROOT) / "content/data/Tables", folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Returns the file's bytes unchanged, or an empty string if it cannot be opened.
    std::string Text(const std::string& table) const {
        std::ifstream file(folder / table, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so a
    // backend that loads the folder next finds the text complete.
    void Write(const std::string& table, const std::string& text) const {
        std::ofstream(folder / table, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path folder;
};

// The control for the tests below: the untouched copy loads, so a refusal there comes from the row
// that was added or the text that was cut.
TEST_F(BrokenTablesTest, SampleTablesLoad) {
    local_backend::LocalBackend backend;
    std::string error;
    EXPECT_TRUE(backend.LoadDesignTables(folder.string(), &error)) << error;
}

TEST_F(BrokenTablesTest, BackendRefusesToLoadABrokenTable) {
    struct Break {
        const char* table;
        // Appended to the sample table's text.
        const char* row;
        // A part of the message is enough, because the full one can name a row and line that
        // depend on how long the sample table is.
        const char* error;
    };
    const Break breaks[] = {
        {"Item_Info.csv", "1", "design table \"Item_Info\""},
        {"Upgrade_Item_Info.csv", "999,-5,1,0,0", "column \"Need_Gold\": must not be negative, not -5"},
        {"Daily_Info.csv", "\"", "a quoted cell is not closed"},
    };
    for (const Break& b : breaks) {
        SCOPED_TRACE(b.table);
        const std::string sample = Text(b.table);
        ASSERT_FALSE(sample.empty());
        // A newline is added if the sample lacks one at its end; otherwise the broken row would
        // run on from the last good one.
        Write(b.table, sample + (sample.back() == '\n' ? "" : "\n") + b.row + "\n");
        local_backend::LocalBackend backend;
        std::string error;
        EXPECT_FALSE(backend.LoadDesignTables(folder.string(), &error));
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
        // Restoring the table leaves a single broken one for each pass, so the next refusal cannot
        // come from this one.
        Write(b.table, sample);
    }
}

TEST_F(BrokenTablesTest, BackendRefusesARepeatedItemNumberNamingBothRows) {
    const std::string sample = Text("Item_Info.csv");
    // Cuts out the text between the first and second newline. For "h\n1,2\n3" these stand at 1 and
    // 5, so it takes 5 - 1 - 1 = 3 characters from position 2, "1,2". A CR before the newline
    // stays with the row.
    const std::string firstRow = sample.substr(
        sample.find('\n') + 1, sample.find('\n', sample.find('\n') + 1) - sample.find('\n') - 1);
    // The copy equals a row that already loads, so its cells hold good values and the repeated key
    // is the new fault.
    Write("Item_Info.csv", sample + (sample.back() == '\n' ? "" : "\n") + firstRow + "\n");
    local_backend::LocalBackend backend;
    std::string error;
    EXPECT_FALSE(backend.LoadDesignTables(folder.string(), &error));
    EXPECT_NE(error.find("design table \"Item_Info\""), std::string::npos) << error;
    EXPECT_NE(error.find("column \"Item_Index\": repeats the key"), std::string::npos) << error;
    EXPECT_NE(error.find("of row 0 (line 2)"), std::string::npos) << error;
}

TEST_F(BrokenTablesTest, BackendRefusesAHeaderOnlyTable) {
    const std::string sample = Text("Tax_Hero_Info.csv");
    // Keeps the text up to and including the first newline. With the newline the text counts as a
    // header without rows; without it, it would be a single line, which has a different message.
    Write("Tax_Hero_Info.csv", sample.substr(0, sample.find('\n') + 1));
    local_backend::LocalBackend backend;
    std::string error;
    EXPECT_FALSE(backend.LoadDesignTables(folder.string(), &error));
    // This message holds no row or line number, so it can be compared whole.
    EXPECT_EQ(error, "design table \"Tax_Hero_Info\": has a header but no rows");
}

}  // namespace
