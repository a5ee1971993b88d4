// The reader splits lines and fields with hand-written scanners. These tests run the two regular
// expressions the table format is defined by (through PCRE2, which has lookaheads) over every short text
// of a small alphabet and check that the scanners cut exactly where the expressions do.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/design_data/csv_reader.h"

namespace {

// The field separator: a comma followed by an even number of double quotes up to the end of the line.
constexpr std::string_view kFieldPattern = CSVReader::SPLIT_RE;
// The line separator, the two-character forms tried first.
constexpr std::string_view kLinePattern = CSVReader::LINE_SPLIT_RE;
static_assert(kFieldPattern == R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
static_assert(kLinePattern == "\\r\\n|\\n\\r|\\n|\\r");

class Pattern {
public:
    explicit Pattern(std::string_view pattern) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code_.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF,
                                  &error, &offset, nullptr));
        data_.reset(code_ ? pcre2_match_data_create_from_pattern(code_.get(), nullptr) : nullptr);
    }
    bool valid() const { return code_ != nullptr && data_ != nullptr; }

    // The pieces between the matches, found from left to right, each search starting where the last
    // match ended (the expressions hold no capturing group, so no group text joins the pieces).
    std::vector<std::string> Split(std::string_view text) const {
        std::vector<std::string> pieces;
        size_t start = 0;
        size_t position = 0;
        while (position <= text.size()) {
            const int found = pcre2_match(code_.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                          position, 0, data_.get(), nullptr);
            if (found < 0) break;
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_.get());
            pieces.emplace_back(text.substr(start, ovector[0] - start));
            start = ovector[1];
            position = ovector[1] > ovector[0] ? ovector[1] : ovector[1] + 1;
        }
        pieces.emplace_back(text.substr(start));
        return pieces;
    }

private:
    struct CodeFree {
        void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    };
    struct DataFree {
        void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
    };
    std::unique_ptr<pcre2_code, CodeFree> code_;
    std::unique_ptr<pcre2_match_data, DataFree> data_;
};

// Calls `visit` with every text of up to `maxLength` symbols drawn from `alphabet`.
template <typename Visit>
void ForEachText(const std::vector<std::string>& alphabet, size_t maxLength, Visit visit) {
    std::vector<size_t> digits;
    for (size_t length = 0; length <= maxLength; ++length) {
        digits.assign(length, 0);
        while (true) {
            std::string text;
            for (const size_t d : digits) text += alphabet[d];
            visit(text);
            size_t i = 0;
            while (i < length && ++digits[i] == alphabet.size()) digits[i++] = 0;
            if (i == length) break;
        }
    }
}

std::vector<std::string> Copy(const std::vector<std::string_view>& views) {
    return std::vector<std::string>(views.begin(), views.end());
}

TEST(CSVSplitPattern, FieldScannerCutsWhereTheFieldExpressionMatches) {
    const Pattern pattern(kFieldPattern);
    ASSERT_TRUE(pattern.valid());
    size_t checked = 0;
    // "é" is two bytes in the text and one unit for the expression: splits must not depend on it.
    ForEachText({"a", ",", "\"", "é"}, 8, [&](const std::string& line) {
        ++checked;
        EXPECT_EQ(Copy(CSVReader::SplitFields(line)), pattern.Split(line)) << "line: " << line;
    });
    EXPECT_GT(checked, 80000u);
}

TEST(CSVSplitPattern, LineScannerCutsWhereTheLineExpressionMatches) {
    const Pattern pattern(kLinePattern);
    ASSERT_TRUE(pattern.valid());
    ForEachText({"a", "\r", "\n"}, 9, [&](const std::string& text) {
        EXPECT_EQ(Copy(CSVReader::SplitLines(text)), pattern.Split(text))
            << "text: " << ::testing::PrintToString(text);
    });
}

// A random text of `length` symbols from `alphabet`.
std::string RandomText(std::mt19937& random, const std::vector<std::string>& alphabet, size_t length) {
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

TEST(CSVSplitPattern, FieldScannerAgreesOnLongLines) {
    // Long lines go through the scanner's 16-byte blocks, with commas and quotes at every offset.
    const Pattern pattern(kFieldPattern);
    ASSERT_TRUE(pattern.valid());
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> length(0, 120);
    for (int32_t i = 0; i < 4000; ++i) {
        const std::string line = RandomText(random, {"a", "b", ",", "\"", "é", " "}, length(random));
        ASSERT_EQ(Copy(CSVReader::SplitFields(line)), pattern.Split(line)) << "line: " << line;
    }
}

TEST(CSVSplitPattern, TableRowsFollowTheExpressionsOnLongRandomTables) {
    const Pattern lines(kLinePattern);
    const Pattern fields(kFieldPattern);
    ASSERT_TRUE(lines.valid() && fields.valid());
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> length(50, 2000);
    for (int32_t i = 0; i < 300; ++i) {
        const std::string text = RandomText(
            random, {"a", "a", "7", ",", ",", "\"", "\r", "\n", " ", "\\", "xyzw"}, length(random));
        const CSVRows rows = CSVReader::ReadText(text);
        // The expected layout: lines by the line expression, fields by the field expression, a line
        // skipped when its first field is empty, values for as many fields as the header has names.
        const std::vector<std::string> pieces = lines.Split(text);
        if (pieces.size() <= 1) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        const size_t columns = fields.Split(pieces[0]).size();
        size_t next = 0;
        for (size_t l = 1; l < pieces.size(); ++l) {
            const std::vector<std::string> parts = fields.Split(pieces[l]);
            if (parts[0].empty()) continue;
            ASSERT_LT(next, rows.size()) << "text: " << ::testing::PrintToString(text);
            const CSVRow row = rows[next++];
            EXPECT_EQ(row.line(), static_cast<int32_t>(l + 1));
            ASSERT_EQ(row.size(), std::min(columns, parts.size())) << "line " << l;
            for (size_t j = 0; j < row.size(); ++j) {
                // A text cell is the field with its quotes trimmed and its backslashes deleted.
                std::string cleaned = parts[j];
                while (!cleaned.empty() && cleaned.front() == '"') cleaned.erase(0, 1);
                while (!cleaned.empty() && cleaned.back() == '"') cleaned.pop_back();
                std::erase(cleaned, '\\');
                if (row.values()[j].IsText()) {
                    EXPECT_EQ(*row.values()[j].AsText(), cleaned);
                }
            }
        }
        EXPECT_EQ(next, rows.size()) << "text: " << ::testing::PrintToString(text);
    }
}

TEST(CSVSplitPattern, WorkedExamplesSplitAsTheExpressionsDo) {
    const Pattern fields(kFieldPattern);
    const Pattern lines(kLinePattern);
    ASSERT_TRUE(fields.valid() && lines.valid());
    EXPECT_EQ(fields.Split(R"(1,"Hello, world",x)"),
              (std::vector<std::string>{"1", R"("Hello, world")", "x"}));
    EXPECT_EQ(fields.Split(R"(a,"b)"), (std::vector<std::string>{R"(a,"b)"}));
    EXPECT_EQ(lines.Split("h1,h2\r\n1,a\n\n,x\r2,b"),
              (std::vector<std::string>{"h1,h2", "1,a", "", ",x", "2,b"}));
    EXPECT_EQ(lines.Split("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
