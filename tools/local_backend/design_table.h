#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Reading the design tables the local backend prices and checks against (the client's own
// comma-separated tables), by the same rules as the client's reader, so that both sides see the same rows
// at the same positions:
// - a byte-order mark at the start is not part of the text;
// - line 0 is the header; lines end at CR LF, LF CR, LF or CR;
// - a comma separates two cells only when an even number of double quotes follows it on its line;
// - a line whose first cell is empty (an empty line, or one that begins with a comma) is skipped;
// - a cell has the double quotes at both its ends trimmed and every backslash deleted;
// - a whole number is a 32-bit integer written in decimal with an optional sign and optional blanks
//   around it (" 12", "+5", "-3").
// A table the loaders could only misread is refused with a message naming the table, the row (with its
// line) and the column: an empty or header-only table, a quoted cell left open at the end of its line, a
// cell beyond the header's last column that holds something, a missing column or a short row, a cell
// that holds no whole number, a value below its column's minimum, and a repeated key.
namespace local_backend::design_table {

// One column a loader reads, with what it must hold.
struct Column {
    static constexpr int64_t kAnyValue = std::numeric_limits<int64_t>::min();

    Column(const char* columnName) : name(columnName) {}  // NOLINT: a bare name reads any whole number
    Column(std::string columnName) : name(std::move(columnName)) {}  // NOLINT

    std::string name;
    // The smallest value the column may hold (a count, price, level or amount cannot be negative).
    int64_t minimum = kAnyValue;
    // The columns marked as the key together name a row: no two rows may hold the same key.
    bool key = false;
};

// A column whose values must be at least `minimum`.
Column AtLeast(std::string name, int64_t minimum);
// A count, price, level or amount: at least 0.
Column NonNegative(std::string name);
// A key column (part of the key when several are marked), at least `minimum` when one is given.
Column Key(std::string name, int64_t minimum = Column::kAnyValue);

// The cells of one line, split by the comma rule above and otherwise untouched.
std::vector<std::string> SplitLine(std::string_view line);
// A text split into lines by the line-end rule above (a final line end gives an empty last line).
std::vector<std::string_view> SplitLines(std::string_view text);
// A cell read as a whole number by the rule above (after quote trimming and backslash deletion).
bool ParseWholeNumber(std::string_view cell, int64_t* value);

// The whole-number columns `columns` of every row of the table text `text`, named `table` in messages.
// False with `error` set when the table is refused; `rows` is then left unchanged.
bool ReadColumnsFromText(std::string_view table, std::string_view text, const std::vector<Column>& columns,
                         std::vector<std::vector<int64_t>>* rows, std::string* error);

// As ReadColumnsFromText on the file at `path` (named by its file name without the extension); false
// with `error` set when the file cannot be read either.
bool ReadColumns(const std::string& path, const std::vector<Column>& columns,
                 std::vector<std::vector<int64_t>>* rows, std::string* error);

}  // namespace local_backend::design_table
