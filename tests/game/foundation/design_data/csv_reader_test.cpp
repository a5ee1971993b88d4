/*
 * Pins down how CSV text becomes rows of typed values, from the split into lines and fields up to
 * whole tables read as resources. The plain reader and the one that keeps backslashes are run on
 * the same inputs, because they clean a cell differently and so may give it another type. Further
 * tests cover skipped lines, uneven rows, the flaws noted beside the data, and the way numbers are
 * written back as text. Most tests parse strings in memory; the last fixture writes a table file
 * and reads it through the engine's content root.
 */
#include "game/foundation/design_data/csv_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/engine_test.h"

// Readable values in failure messages.
static void PrintTo(const CSVValue& value, std::ostream* out) {
    // GoogleTest finds PrintTo through the namespace of the argument's type, so this overload
    // stands beside the global CSVValue and not in the unnamed namespace below.
    switch (value.kind()) {
        case CSVValue::Kind::Int:
            *out << "int " << *value.AsInt();
            return;
        case CSVValue::Kind::Float:
            *out << "float " << value.ToString();
            return;
        case CSVValue::Kind::Text:
            *out << "text " << ::testing::PrintToString(std::string(*value.AsText()));
            return;
    }
}

namespace {

using Lines = std::vector<std::string_view>;

TEST(CSVReaderLines, EveryLineEndSplitsAndTwoCharacterFormsComeFirst) {
    struct Case {
        std::string_view text;
        Lines lines;
    };
    // Pairs are taken greedily from the left: in "a\n\r\nb" the "\n\r" is one line end and the
    // remaining "\n" a second, which leaves one empty line between. "\r\r" is no pair and ends two
    // lines. A line end at the close of the text leaves an empty last line, and empty text is
    // still one line.
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\nc\r\n", {"a", "b", "c", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVReader::SplitLines(c.text), c.lines) << "text: " << ::testing::PrintToString(c.text);
    }
}

TEST(CSVReaderFields, CommaSeparatesOnlyWhenAnEvenNumberOfQuotesFollows) {
    struct Case {
        std::string_view line;
        Lines fields;
    };
    // The quotes are counted from the comma to the end of the line, and the fields keep their
    // quotes. In a","b,c one quote follows the first comma, so it stays in the field; none follows
    // the second, so it splits.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"", {""}},
        {",x", {"", "x"}},
        {"a,", {"a", ""}},
        {R"("Hello, world",x)", {R"("Hello, world")", "x"}},
        {R"(x,"Hello, world")", {"x", R"("Hello, world")"}},
        {R"("a""b",c)", {R"("a""b")", "c"}},
        {R"("",a)", {R"("")", "a"}},
        // Unbalanced: the comma before the lone quote has an odd count after it and does not split.
        {R"(a,"b)", {R"(a,"b)"}},
        {R"(a,b",c)", {R"(a,b")", "c"}},
        {R"(a","b,c)", {R"(a","b)", "c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVReader::SplitFields(c.line), c.fields) << "line: " << c.line;
    }
}

// The value of column "v" in the only row of "k,v\nx,<field>", with the rows its text points into.
struct OneValue {
    CSVRows rows;
    CSVValue value;
    // Only the values are compared, which lets a OneValue stand directly in EXPECT_EQ against an
    // expected CSVValue.
    bool operator==(const CSVValue& other) const { return value == other; }
    friend void PrintTo(const OneValue& one, std::ostream* out) { PrintTo(one.value, out); }
};

// The field is pasted in as it stands, at the end of the row. An unquoted comma in it therefore
// starts a third cell, which the two-column header cuts off: "1,5" gives 1.
OneValue ReadOne(std::string_view field, bool containEnter) {
    const std::string text = "k,v\nx," + std::string(field);
    OneValue one{containEnter ? CSVReader::ReadTextContainEnter(text) : CSVReader::ReadText(text),
                 CSVValue()};
    // The function returns a value, so a fatal ASSERT cannot be used in it. The failure is
    // recorded and a default value goes back, before the missing cell could be dereferenced.
    if (one.rows.size() != 1 || one.rows[0].Find("v") == nullptr) {
        ADD_FAILURE() << "no single value for field " << field;
        return one;
    }
    one.value = *one.rows[0].Find("v");
    return one;
}

struct ValueCase {
    std::string_view field;
    CSVValue plain;      // with Read
    CSVValue enterKept;  // with ReadCSVContainEnter
};

TEST(CSVReaderValues, CleaningAndNumberRulesOfBothEntryPoints) {
    // A cell is an integer if it fits one, else a float, else text: 2147483647 stays an integer
    // and 2147483648 becomes a float. Blanks around a number are ignored, but text keeps its own,
    // as " a b " shows. The reader that keeps backslashes removes backslash-quote pairs before it
    // trims the end quotes; the other order would leave a stray backslash at the end of say
    // \"hi\".
    const ValueCase cases[] = {
        {"7", CSVValue(7), CSVValue(7)},
        {"-3", CSVValue(-3), CSVValue(-3)},
        {"+5", CSVValue(5), CSVValue(5)},
        {"007", CSVValue(7), CSVValue(7)},
        {" 12 ", CSVValue(12), CSVValue(12)},
        {"2147483647", CSVValue(2147483647), CSVValue(2147483647)},
        {"3.0", CSVValue(3.0f), CSVValue(3.0f)},
        {"1.5", CSVValue(1.5f), CSVValue(1.5f)},
        {"-0.25", CSVValue(-0.25f), CSVValue(-0.25f)},
        {"1e3", CSVValue(1000.0f), CSVValue(1000.0f)},
        {"99999999999", CSVValue(99999999999.0f), CSVValue(99999999999.0f)},
        {"", CSVValue(""), CSVValue("")},
        {"abc", CSVValue("abc"), CSVValue("abc")},
        {" a b ", CSVValue(" a b "), CSVValue(" a b ")},
        // A quoted number is a number only for the plain reader.
        {R"("12")", CSVValue(12), CSVValue("12")},
        {R"("1.5")", CSVValue(1.5f), CSVValue("1.5")},
        {R"("Hello, world")", CSVValue("Hello, world"), CSVValue("Hello, world")},
        // Quotes go from both ends, any number of them; inside ones stay, doubled ones stay doubled.
        {R"(""a"")", CSVValue("a"), CSVValue("a")},
        {R"(a""b)", CSVValue(R"(a""b)"), CSVValue(R"(a""b)")},
        {R"("")", CSVValue(""), CSVValue("")},
        // Backslashes: all deleted by the plain reader; the other keeps all but backslash-quote pairs.
        {R"(one\ntwo)", CSVValue("onentwo"), CSVValue(R"(one\ntwo)")},
        {R"(say \"hi\")", CSVValue(R"(say "hi)"), CSVValue("say hi")},
        {R"("say \"hi\"")", CSVValue(R"(say "hi)"), CSVValue("say hi")},
        {R"(1\2)", CSVValue(12), CSVValue(R"(1\2)")},
        // The decimal point is '.', and commas are group separators, on every machine: a quoted number
        // with commas is a float for the plain reader (never an integer), text for the other.
        {R"("1,000")", CSVValue(1000.0f), CSVValue("1,000")},
        {R"("1,5")", CSVValue(15.0f), CSVValue("1,5")},
        {R"("1,234.5")", CSVValue(1234.5f), CSVValue("1,234.5")},
        {R"(",5")", CSVValue(",5"), CSVValue(",5")},
        {R"("1.5,0")", CSVValue("1.5,0"), CSVValue("1.5,0")},
        {"1.000.000", CSVValue("1.000.000"), CSVValue("1.000.000")},
        {"1,5", CSVValue(1), CSVValue(1)},  // unquoted, the comma splits: 5 goes to a third column
        // Other float forms: a bare fraction or point, exponents, and the exact special words.
        {".5", CSVValue(0.5f), CSVValue(0.5f)},
        {"2.", CSVValue(2.0f), CSVValue(2.0f)},
        {"-2.5E-1", CSVValue(-0.25f), CSVValue(-0.25f)},
        {" 1e3 ", CSVValue(1000.0f), CSVValue(1000.0f)},
        {"2147483648", CSVValue(2147483648.0f), CSVValue(2147483648.0f)},
        {"-2147483648", CSVValue(INT32_MIN), CSVValue(INT32_MIN)},
        {"Infinity", CSVValue(INFINITY), CSVValue(INFINITY)},
        {"-Infinity", CSVValue(-INFINITY), CSVValue(-INFINITY)},
        {"infinity", CSVValue("infinity"), CSVValue("infinity")},
        {"Nan", CSVValue("Nan"), CSVValue("Nan")},
        {"1e39", CSVValue("1e39"), CSVValue("1e39")},  // beyond a float
        {"0x10", CSVValue("0x10"), CSVValue("0x10")},
        {"1e", CSVValue("1e"), CSVValue("1e")},
        {".", CSVValue("."), CSVValue(".")},
        {"+", CSVValue("+"), CSVValue("+")},
        {"1 2", CSVValue("1 2"), CSVValue("1 2")},
    };
    for (const ValueCase& c : cases) {
        // The whole OneValue is passed on, not just its value, so the rows behind a text value
        // live until the comparison and its message are done.
        EXPECT_EQ(ReadOne(c.field, false), c.plain) << "Read, field: " << c.field;
        EXPECT_EQ(ReadOne(c.field, true), c.enterKept) << "ReadCSVContainEnter, field: " << c.field;
    }
}

TEST(CSVReaderValues, NaNIsAFloatOnlyWhenWrittenExactly) {
    // NaN is unequal to itself, so it is tested with isnan and kept out of the table above. The
    // value may be taken without its rows because a float points into no text.
    const CSVValue nan = ReadOne(" NaN ", false).value;
    ASSERT_TRUE(nan.IsFloat());
    EXPECT_TRUE(std::isnan(*nan.AsFloat()));
    EXPECT_EQ(nan.ToString(), "NaN");
    EXPECT_EQ(ReadOne("nan", false), CSVValue("nan"));
}

TEST(CSVReaderValues, NumbersReadTheSameUnderACommaDecimalLocale) {
    // The name is copied into a string because later setlocale calls may overwrite the buffer it
    // is returned in.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    // A failed setlocale call changes nothing, so there is no locale to restore before the skip.
    if (chosen == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/setup makes one)";
    // Everything that reads or writes a number runs while the comma locale is active, and the
    // results are kept. The old locale is back before the first check, so a failure cannot carry
    // the changed one into later tests. "1,5" must give 15 here too, although this locale would
    // take its comma for a decimal point.
    const CSVValue value = ReadOne("1.5", false).value;
    const CSVValue grouped = ReadOne(R"("1,5")", false).value;
    const CSVValue exponent = ReadOne("2.5e2", true).value;
    const std::string text = CSVValue(1.5f).ToString();
    const std::string large = CSVValue(99999999999.0f).ToString();
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(value, CSVValue(1.5f)) << chosen;
    EXPECT_EQ(grouped, CSVValue(15.0f)) << chosen;
    EXPECT_EQ(exponent, CSVValue(250.0f)) << chosen;
    EXPECT_EQ(text, "1.5") << chosen;
    EXPECT_EQ(large, "1E+11") << chosen;
}

TEST(CSVReaderTable, EmptyTextOrHeaderAloneGivesNoRows) {
    // A line end after the header leaves an empty last line, which must not become a row.
    for (std::string_view text : {"", "h1,h2", "h1,h2\n", "h1,h2\r\n", "h1,h2\r"}) {
        EXPECT_TRUE(CSVReader::ReadText(text).empty()) << ::testing::PrintToString(text);
        EXPECT_TRUE(CSVReader::ReadTextContainEnter(text).empty()) << ::testing::PrintToString(text);
    }
}

TEST(CSVReaderTable, EmptyLinesAndLinesStartingWithACommaAreSkipped) {
    const CSVRows rows = CSVReader::ReadText("h1,h2\r\n1,a\n\n,x\r2,b\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*rows[0].Find("h1"), CSVValue(1));
    EXPECT_EQ(*rows[0].Find("h2"), CSVValue("a"));
    EXPECT_EQ(*rows[1].Find("h1"), CSVValue(2));
    EXPECT_EQ(*rows[1].Find("h2"), CSVValue("b"));
    // Lines are counted in the text, header first, so a message can point at the line.
    EXPECT_EQ(rows[0].line(), 2);
    EXPECT_EQ(rows[1].line(), 5);
}

TEST(CSVReaderTable, LineStartingWithAQuotedEmptyFieldIsKept) {
    // The skip rule looks at the raw line: this one starts with a quote, not a comma, so it stays
    // although its first cell is empty after cleaning.
    const CSVRows rows = CSVReader::ReadText("h1,h2\n\"\",x\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(*rows[0].Find("h1"), CSVValue(""));
    EXPECT_EQ(*rows[0].Find("h2"), CSVValue("x"));
}

TEST(CSVReaderTable, QuotedHeaderNameKeepsItsQuotes) {
    const CSVRows rows = CSVReader::ReadText("\"h1\",h2\n1,2\n");
    ASSERT_EQ(rows.size(), 1u);
    // Header names do not get the cleaning that cells get, so a lookup has to include the quotes.
    EXPECT_EQ(rows[0].Find("h1"), nullptr);
    ASSERT_NE(rows[0].Find("\"h1\""), nullptr);
    EXPECT_EQ(*rows[0].Find("\"h1\""), CSVValue(1));
    EXPECT_EQ(rows[0].header().names(), (std::vector<std::string>{"\"h1\"", "h2"}));
}

TEST(CSVReaderTable, LongRowsAreCutAndShortRowsLackTheLastColumns) {
    const CSVRows rows = CSVReader::ReadText("a,b\n1,2,3\n4\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(*rows[0].Find("b"), CSVValue(2));
    EXPECT_EQ(*rows[1].Find("a"), CSVValue(4));
    // The short row has no entry for b at all, which differs from an entry with empty text;
    // callers have to check before they dereference Find.
    EXPECT_FALSE(rows[1].Has("b"));
    EXPECT_FALSE(rows[1].Has("c"));
}

TEST(CSVReaderTable, LayoutFlawsAreNotedWithTheirRowLineAndCell) {
    using Kind = CSVFlaw::Kind;
    // row is the zero-based index among the kept rows and is empty for the header; line counts
    // from 1 with the header first; cell counts from 0.
    struct Expected {
        Kind kind;
        std::optional<size_t> row;
        int32_t line;
        size_t cell;
    };
    struct Case {
        std::string_view text;
        bool containEnter;
        std::vector<Expected> flaws;
    };
    // Empty extra cells are passed over, so 1,2,,x is noted at cell 3 and not at cell 2. For an
    // open quote, the cell is the one where the quote stands in the text: in 1,"x the comma does
    // not split, since one quote follows it, yet the flaw names cell 1.
    const Case cases[] = {
        {"a,b\n1,2\n", false, {}},
        // Cells beyond the header that hold nothing: a trailing comma, an empty quoted cell, blanks.
        {"a,b\n1,2,\n3,4,\"\", \n", false, {}},
        {"a,b\n1,2,3\n", false, {{Kind::ExtraCell, 0, 2, 2}}},
        {"a,b\n1,2,,x\n", false, {{Kind::ExtraCell, 0, 2, 3}}},
        {"a,b\n1,\"x,y\",3\n", false, {{Kind::ExtraCell, 0, 2, 2}}},
        // Rows count the kept rows only; lines count every line.
        {"a,b\n1,2\n\n,skipped\n3,4,5\n", false, {{Kind::ExtraCell, 1, 5, 2}}},
        {"a,b\n1,\"x\n", false, {{Kind::UnclosedQuote, 0, 2, 1}}},
        // The open quote of the first cell leaves the comma after it separating: the cell after it is
        // an extra one as well.
        {"a\n\"1,2\n", false, {{Kind::UnclosedQuote, 0, 2, 0}, {Kind::ExtraCell, 0, 2, 1}}},
        // In the header it joins the names: the header has one column, so each row has an extra cell.
        {"a,\"b\n1,2\n", false, {{Kind::UnclosedQuote, std::nullopt, 1, 1}, {Kind::ExtraCell, 0, 2, 1}}},
        // A skipped line is not looked at.
        {"a,b\n,x,y,z\n1,2\n", false, {}},
        // Escaped quotes inside a quoted cell pair up; a lone one leaves the line's quotes unpaired.
        {"a\n\"say \\\"hi\\\"\"\n", true, {}},
        {"a,b\n1,\"5\\\" screen\"\n", true, {{Kind::UnclosedQuote, 0, 2, 1}}},
    };
    for (const Case& c : cases) {
        const CSVRows rows =
            c.containEnter ? CSVReader::ReadTextContainEnter(c.text) : CSVReader::ReadText(c.text);
        const std::string text = ::testing::PrintToString(std::string(c.text));
        // A fatal check, because the loop below indexes both lists up to the expected count.
        ASSERT_EQ(rows.flaws().size(), c.flaws.size()) << text;
        for (size_t i = 0; i < c.flaws.size(); ++i) {
            const CSVFlaw& flaw = rows.flaws()[i];
            EXPECT_EQ(flaw.kind, c.flaws[i].kind) << text;
            EXPECT_EQ(flaw.row, c.flaws[i].row) << text;
            EXPECT_EQ(flaw.line, c.flaws[i].line) << text;
            EXPECT_EQ(flaw.cell, c.flaws[i].cell) << text;
        }
    }
}

TEST(CSVReaderTable, FlawsDoNotChangeWhatIsReadAndTravelWithACopy) {
    const CSVRows rows = CSVReader::ReadText("a,b\n1,2,3\n");
    // The flaws are read from the copy, which shows that they are part of the rows' own data.
    const CSVRows copy = rows;
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(*copy[0].Find("b"), CSVValue(2));
    ASSERT_EQ(copy.flaws().size(), 1u);
    EXPECT_EQ(copy.flaws()[0].cell, 2u);
}

TEST(CSVReaderTable, LaterColumnOfTheSameNameWinsWhenTheRowReachesIt) {
    // The first row reaches the second column named a, so 3 replaces 1. The second row ends before
    // it, so the 4 from the first column stays.
    const CSVRows rows = CSVReader::ReadText("a,b,a\n1,2,3\n4,5\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*rows[0].Find("a"), CSVValue(3));
    EXPECT_EQ(*rows[1].Find("a"), CSVValue(4));
}

TEST(CSVReaderTable, HeaderNamesAreNotTrimmed) {
    // Blanks belong to a header name, while those around a number in a cell are ignored.
    const CSVRows rows = CSVReader::ReadText(" a ,b\n1,2\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].Has("a"));
    EXPECT_EQ(*rows[0].Find(" a "), CSVValue(1));
}

TEST(CSVValueText, NumbersAreWrittenInTheirGeneralForm) {
    struct Case {
        CSVValue value;
        std::string_view text;
    };
    // Size alone does not choose the exponent form: 12345678 is written out, but the smaller
    // 10000000 becomes 1E+07. On the small side 0.0001 is written out and 0.00001 is not. A whole
    // float loses its point, so "3" does not tell whether the value was an integer or a float.
    const Case cases[] = {
        {CSVValue(7), "7"},
        {CSVValue(-3), "-3"},
        {CSVValue(INT32_MIN), "-2147483648"},
        {CSVValue(1.5f), "1.5"},
        {CSVValue(3.0f), "3"},
        {CSVValue(-0.25f), "-0.25"},
        {CSVValue(1000.0f), "1000"},
        {CSVValue(1234567.0f), "1234567"},
        {CSVValue(12345678.0f), "12345678"},
        {CSVValue(10000000.0f), "1E+07"},
        {CSVValue(99999999999.0f), "1E+11"},
        {CSVValue(0.0001f), "0.0001"},
        {CSVValue(0.00001f), "1E-05"},
        {CSVValue(1.25e-20f), "1.25E-20"},
        {CSVValue(0.1f), "0.1"},
        {CSVValue(3.14159265f), "3.1415927"},
        {CSVValue(0.0f), "0"},
        {CSVValue(-0.0f), "-0"},
        {CSVValue(INFINITY), "Infinity"},
        {CSVValue(-INFINITY), "-Infinity"},
        {CSVValue("x"), "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
    // The accessors do not convert between kinds: an integer gives nothing as a float, so a caller
    // that accepts both has to ask for both.
    EXPECT_EQ(CSVValue(7).AsFloat(), std::nullopt);
    EXPECT_EQ(CSVValue(1.5f).AsInt(), std::nullopt);
    EXPECT_EQ(CSVValue(7).AsText(), std::nullopt);
}

// Runs the engine on a content folder of its own, so the reader finds its table by resource name
// as it would in the game.
class CSVReaderResourceTest : public test_support::EngineTest {
protected:
    static test_support::WorldOptions Options() {
        test_support::WorldOptions options;
        options.contentRoot = Root();
        return options;
    }
    // The folder is made once per process, on the first call, and shared by the tests of this
    // fixture. The process id in its name keeps parallel runs apart, and anything left under the
    // same name is removed first.
    static std::filesystem::path Root() {
        static const std::filesystem::path root = [] {
            auto path = std::filesystem::temp_directory_path() /
                        ("csv_reader_test_content_" + std::to_string(::getpid()));
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path / "Tables");
            // The file holds a backslash followed by the letter n, not a line break. Binary mode
            // writes the line ends unchanged, and the temporary stream closes the file at the end
            // of the statement, before anything reads it.
            std::ofstream(path / "Tables" / "Sample_Info.csv", std::ios::binary) << "id,text\n1,\"a\\nb\"\n";
            return path;
        }();
        return root;
    }
    // Options and Root are static because they run before the base fixture exists; the folder is
    // thus ready when the engine receives its path.
    CSVReaderResourceTest() : EngineTest(Options()) {}
};

TEST_F(CSVReaderResourceTest, ReadsATableResourceByBareName) {
    // The name carries neither the Tables folder nor the .csv ending; the reader resolves both.
    const auto plain = CSVReader::Read("Sample_Info");
    ASSERT_TRUE(plain.has_value());
    ASSERT_EQ(plain->size(), 1u);
    EXPECT_EQ(*(*plain)[0].Find("id"), CSVValue(1));
    // The plain reader drops the backslash and keeps the n, which gives "anb"; the other one
    // returns both characters.
    EXPECT_EQ(*(*plain)[0].Find("text"), CSVValue("anb"));

    const auto kept = CSVReader::ReadCSVContainEnter("Sample_Info");
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*(*kept)[0].Find("text"), CSVValue("a\\nb"));
}

TEST_F(CSVReaderResourceTest, MissingResourceIsReportedAsAbsent) {
    // An absent table gives no value at all, which callers can tell apart from a table that has a
    // header but no rows.
    EXPECT_FALSE(CSVReader::Read("No_Such_Table").has_value());
    EXPECT_FALSE(CSVReader::ReadCSVContainEnter("No_Such_Table").has_value());
}

}  // namespace
