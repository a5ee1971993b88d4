#include "tools/local_backend/design_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace local_backend::design_table {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The length of the line end at text[at] (CR LF and LF CR are one line end each, a lone CR or LF is one).
size_t LineEndLength(std::string_view text, size_t at) {
    if (at + 1 < text.size() && IsLineEnd(text[at + 1]) && text[at + 1] != text[at]) return 2;
    return 1;
}

// The cell, counted from 0, in which a line with an odd number of double quotes leaves one open: read as
// the table's writer means it, each quote opening or closing a quoted stretch and only commas outside
// such stretches ending a cell.
size_t OpenQuoteCell(std::string_view line) {
    size_t cell = 0;
    size_t openedIn = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            if (quoted) openedIn = cell;
        } else if (c == ',' && !quoted) {
            ++cell;
        }
    }
    return openedIn;
}

// Whether a cell beyond the header carries nothing: only blanks and quotes (a trailing comma, or an empty
// quoted cell, that a spreadsheet leaves behind).
bool HoldsNothing(std::string_view cell) {
    return std::all_of(cell.begin(), cell.end(), [](char c) { return c == '"' || IsBlank(c); });
}

// A cell's value text: the double quotes at both ends trimmed, then every backslash deleted.
std::string CellText(std::string_view cell) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    std::string text;
    text.reserve(cell.size());
    for (const char c : cell) {
        if (c != '\\') text.push_back(c);
    }
    return text;
}

struct KeptRow {
    std::vector<std::string> cells;
    int32_t line = 0;
};

// Builds the messages of one table's faults, in the form the client's loaders use.
class Faults {
public:
    Faults(std::string_view table, const std::vector<KeptRow>& rows) : table_(table), rows_(rows) {}

    std::string RowName(size_t position) const {
        std::string name = "row " + std::to_string(position);
        if (position < rows_.size()) name += " (line " + std::to_string(rows_[position].line) + ")";
        return name;
    }
    std::string Table(std::string_view problem) const {
        return "design table \"" + std::string(table_) + "\": " + std::string(problem);
    }
    std::string Row(size_t position, std::string_view column, std::string_view problem) const {
        std::string text = "design table \"" + std::string(table_) + "\", " + RowName(position);
        if (!column.empty()) text += ", column \"" + std::string(column) + "\"";
        return text + ": " + std::string(problem);
    }
    std::string Where(std::string_view where, std::string_view problem) const {
        return "design table \"" + std::string(table_) + "\", " + std::string(where) + ": " +
               std::string(problem);
    }

private:
    std::string_view table_;
    const std::vector<KeptRow>& rows_;
};

const char* const kOpenQuote = "a quoted cell is not closed before the end of its line";

}  // namespace

Column AtLeast(std::string name, int64_t minimum) {
    Column column(std::move(name));
    column.minimum = minimum;
    return column;
}

Column NonNegative(std::string name) {
    return AtLeast(std::move(name), 0);
}

Column Key(std::string name, int64_t minimum) {
    Column column = AtLeast(std::move(name), minimum);
    column.key = true;
    return column;
}

std::vector<std::string> SplitLine(std::string_view line) {
    const size_t quotes = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    std::vector<std::string> cells;
    size_t start = 0;
    size_t quotesBefore = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            ++quotesBefore;
        } else if (line[i] == ',' && ((quotes - quotesBefore) & 1u) == 0) {
            cells.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (IsLineEnd(text[i])) {
            lines.push_back(text.substr(start, i - start));
            i += LineEndLength(text, i);
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool ParseWholeNumber(std::string_view cell, int64_t* value) {
    size_t i = 0;
    size_t end = cell.size();
    while (i < end && IsBlank(cell[i])) ++i;
    while (end > i && IsBlank(cell[end - 1])) --end;
    if (i == end) return false;
    const bool negative = cell[i] == '-';
    if (cell[i] == '-' || cell[i] == '+') ++i;
    if (i == end) return false;
    uint64_t magnitude = 0;
    for (; i < end; ++i) {
        if (!IsDigit(cell[i])) return false;
        magnitude = magnitude * 10 + static_cast<uint64_t>(cell[i] - '0');
        // Past 32 bits it is no integer of the tables (the client reads it as a float).
        if (magnitude > uint64_t{2147483648u}) return false;
    }
    if (!negative && magnitude > uint64_t{2147483647u}) return false;
    *value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool ReadColumnsFromText(std::string_view table, std::string_view text, const std::vector<Column>& columns,
                         std::vector<std::vector<int64_t>>* rows, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    // A byte-order mark is not part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitLines(text);

    std::vector<KeptRow> kept;
    const Faults faults(table, kept);
    if (lines.size() < 2) return fail(faults.Table("has no rows (its text is empty or a single line)"));

    // The layout, line by line: the header, then each row the reader keeps (skipped lines are not
    // looked at). The first fault in line order is the one reported, as the client does.
    const std::vector<std::string> header = SplitLine(lines[0]);
    if ((std::count(lines[0].begin(), lines[0].end(), '"') & 1) != 0) {
        return fail(
            faults.Where("header (line 1), cell " + std::to_string(OpenQuoteCell(lines[0]) + 1), kOpenQuote));
    }
    for (size_t l = 1; l < lines.size(); ++l) {
        std::vector<std::string> cells = SplitLine(lines[l]);
        // A line whose first cell is empty is skipped, which keeps row positions the same as the client's.
        if (cells.front().empty()) continue;
        const size_t position = kept.size();
        kept.push_back(KeptRow{{}, static_cast<int32_t>(l + 1)});
        if ((std::count(lines[l].begin(), lines[l].end(), '"') & 1) != 0) {
            const size_t cell = OpenQuoteCell(lines[l]);
            const std::string name =
                cell < header.size() ? "column \"" + header[cell] + "\"" : "cell " + std::to_string(cell + 1);
            return fail(faults.Where(faults.RowName(position) + ", " + name, kOpenQuote));
        }
        for (size_t c = header.size(); c < cells.size(); ++c) {
            if (!HoldsNothing(cells[c])) {
                return fail(faults.Row(position, "",
                                       "cell " + std::to_string(c + 1) +
                                           " holds something beyond the header's " +
                                           std::to_string(header.size()) + " columns"));
            }
        }
        cells.resize(std::min(cells.size(), header.size()));
        kept.back().cells = std::move(cells);
    }
    if (kept.empty()) return fail(faults.Table("has a header but no rows"));

    // Where each column stands: the last column of a repeated name that a row reaches wins.
    std::vector<std::vector<size_t>> positions(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        for (size_t h = header.size(); h-- > 0;) {
            if (header[h] == columns[i].name) positions[i].push_back(h);
        }
        if (positions[i].empty()) return fail(faults.Row(0, columns[i].name, "is missing from the header"));
    }

    std::vector<std::vector<int64_t>> read;
    read.reserve(kept.size());
    std::map<std::vector<int64_t>, size_t> keys;
    const bool keyed = std::any_of(columns.begin(), columns.end(), [](const Column& c) { return c.key; });
    for (size_t r = 0; r < kept.size(); ++r) {
        const std::vector<std::string>& cells = kept[r].cells;
        std::vector<int64_t> row;
        row.reserve(columns.size());
        std::vector<int64_t> key;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Column& column = columns[i];
            const auto at = std::find_if(positions[i].begin(), positions[i].end(),
                                         [&](size_t p) { return p < cells.size(); });
            if (at == positions[i].end()) {
                return fail(faults.Row(r, column.name, "has no cell in this row (the row is short)"));
            }
            const std::string value = CellText(cells[*at]);
            int64_t number = 0;
            if (!ParseWholeNumber(value, &number)) {
                return fail(faults.Row(r, column.name, "must hold an integer, not \"" + value + "\""));
            }
            if (number < column.minimum) {
                const std::string rule = column.minimum == 0
                                             ? "must not be negative"
                                             : "must be at least " + std::to_string(column.minimum);
                return fail(faults.Row(r, column.name, rule + ", not " + std::to_string(number)));
            }
            if (column.key) key.push_back(number);
            row.push_back(number);
        }
        if (keyed) {
            const auto [first, added] = keys.emplace(key, r);
            if (!added) {
                std::string keyText;
                std::string keyColumns;
                for (size_t i = 0, k = 0; i < columns.size(); ++i) {
                    if (!columns[i].key) continue;
                    keyText += (k == 0 ? "" : ", ") + std::to_string(key[k]);
                    keyColumns += (k == 0 ? "" : "\", \"") + columns[i].name;
                    ++k;
                }
                if (key.size() > 1) keyText = "(" + keyText + ")";
                return fail(faults.Row(
                    r, keyColumns, "repeats the key " + keyText + " of " + faults.RowName(first->second)));
            }
        }
        read.push_back(std::move(row));
    }
    rows->insert(rows->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

bool ReadColumns(const std::string& path, const std::vector<Column>& columns,
                 std::vector<std::vector<int64_t>>* rows, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    return ReadColumnsFromText(std::filesystem::path(path).stem().string(), text.str(), columns, rows, error);
}

}  // namespace local_backend::design_table
