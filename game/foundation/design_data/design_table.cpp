/*
 * Reads cells by row position and column name, turning anything unusable into one fault message.
 * The typed reads all go through `Cell`, then convert the value and test its range. `fault_` is
 * the shared state: while it is empty reads work, and once it is set `Cell` returns null, so later
 * reads fall through to 0 or an empty text. Those are also valid cell values, so a caller must
 * check `failed()` before keeping a record. No read calls `CheckLayout`; it is a separate step for
 * the caller.
 */
#include "game/foundation/design_data/design_table.h"

#include "engine/text/string_util.h"

namespace {

// Words a value for the end of a "must hold ..." message, giving its kind as well as its content:
// an integer cell 7 becomes `the integer 7`, a text cell abc becomes `the text "abc"`.
std::string Describe(const CSVValue& value) {
    switch (value.kind()) {
        case CSVValue::Kind::Int:
            return "the integer " + value.ToString();
        case CSVValue::Kind::Float:
            return "the number " + value.ToString();
        case CSVValue::Kind::Text:
            break;
    }
    return "the text \"" + value.ToString() + "\"";
}

}  // namespace

// Null means a fault is already kept, from this call or an earlier one, so callers return their
// empty value without reporting again.
const CSVValue* DesignTable::Cell(size_t position, std::string_view column) {
    if (failed()) return nullptr;
    if (position >= rows_.size()) {
        FailRow(position, column, "is past the end of the table");
        return nullptr;
    }
    const CSVRow row = rows_[position];
    if (const CSVValue* value = row.Find(column)) return value;
    // Tells a column name absent from the whole header from a row that ends before reaching that
    // column.
    if (row.header().Positions(column) == nullptr) {
        FailRow(position, column, "is missing from the header");
    } else {
        FailRow(position, column, "has no cell in this row (the row is short)");
    }
    return nullptr;
}

bool DesignTable::CheckLayout() {
    if (failed()) return false;
    if (rows_.empty()) {
        Fail(rows_.header() == nullptr ? "has no rows (its text is empty or a single line)"
                                       : "has a header but no rows");
        return false;
    }
    if (rows_.flaws().empty()) return true;
    const CSVFlaw& flaw = rows_.flaws().front();
    // Flaws come in line order, so the header is sound when a row's flaw is the first: its names tell the
    // column. A broken header is named by the cell's place along the line.
    const std::vector<std::string>& names = rows_.header()->names();
    // A flaw without a row lies in the header itself.
    const std::string where = flaw.row ? RowName(*flaw.row) : "header (line 1)";
    // The name lookup needs the bound check, as a flawed cell can lie past the last column. Cells
    // count from 0 but are shown from 1: with 5 columns, the first extra cell has index 5 and
    // reads "cell 6".
    const std::string cell = flaw.row && flaw.cell < names.size() ? "column \"" + names[flaw.cell] + "\""
                                                                  : "cell " + std::to_string(flaw.cell + 1);
    switch (flaw.kind) {
        case CSVFlaw::Kind::UnclosedQuote:
            fault_ = "design table \"" + name_ + "\", " + where + ", " + cell +
                     ": a quoted cell is not closed before the end of its line";
            break;
        case CSVFlaw::Kind::ExtraCell:
            fault_ = "design table \"" + name_ + "\", " + where + ": cell " + std::to_string(flaw.cell + 1) +
                     " holds something beyond the header's " + std::to_string(names.size()) + " columns";
            break;
    }
    return false;
}

int32_t DesignTable::Int(size_t position, std::string_view column) {
    const CSVValue* value = Cell(position, column);
    if (value == nullptr) return 0;
    if (const auto integer = value->AsInt()) return *integer;
    FailRow(position, column, "must hold an integer, not " + Describe(*value));
    return 0;
}

int32_t DesignTable::IntWithin(size_t position, std::string_view column, int32_t minimum, int32_t maximum) {
    const int32_t value = Int(position, column);
    // A failed read gives 0, which may lie outside the range, so the fault is tested first.
    if (failed() || (value >= minimum && value <= maximum)) return value;
    std::string range;
    // INT32_MAX is the default maximum and means no upper limit, so the message leaves it out.
    if (maximum == INT32_MAX) {
        range = minimum == 0 ? "must not be negative" : "must be at least " + std::to_string(minimum);
    } else {
        range = "must be from " + std::to_string(minimum) + " to " + std::to_string(maximum);
    }
    FailRow(position, column, range + ", not " + std::to_string(value));
    return 0;
}

// A cell of 3 gives 2, while a cell of 0 is a fault. The `failed()` test keeps a fault from coming
// back as -1.
int32_t DesignTable::FromOne(size_t position, std::string_view column) {
    const int32_t value = IntWithin(position, column, 1);
    return failed() ? 0 : value - 1;
}

std::string DesignTable::Text(size_t position, std::string_view column) {
    const CSVValue* value = Cell(position, column);
    return value == nullptr ? std::string() : value->ToString();
}

std::string DesignTable::StrictText(size_t position, std::string_view column) {
    const CSVValue* value = Cell(position, column);
    if (value == nullptr) return std::string();
    if (const auto text = value->AsText()) return std::string(*text);
    FailRow(position, column, "must hold text, not " + Describe(*value));
    return std::string();
}

std::string DesignTable::TextWithLineBreaks(size_t position, std::string_view column) {
    return engine::Replace(Text(position, column), "\\n", "\n");
}

// The result has one entry per column even after a fault: if the second of three columns is bad,
// the last two entries are 0.
std::vector<int32_t> DesignTable::Ints(size_t position, std::initializer_list<std::string_view> columns) {
    std::vector<int32_t> values;
    values.reserve(columns.size());
    for (const std::string_view column : columns) values.push_back(Int(position, column));
    return values;
}

std::vector<int32_t> DesignTable::NonNegatives(size_t position,
                                               std::initializer_list<std::string_view> columns) {
    std::vector<int32_t> values;
    values.reserve(columns.size());
    for (const std::string_view column : columns) values.push_back(NonNegative(position, column));
    return values;
}

// Omits the line number for a position past the end, which `Cell` reports through here and which
// has no row to ask.
std::string DesignTable::RowName(size_t position) const {
    std::string name = "row " + std::to_string(position);
    if (position < rows_.size()) name += " (line " + std::to_string(rows_[position].line()) + ")";
    return name;
}

// Keeps the first fault and ignores later ones. An empty `column` leaves the column out, for
// faults that concern a whole row.
void DesignTable::FailRow(size_t position, std::string_view column, std::string_view problem) {
    if (failed()) return;
    fault_ = "design table \"" + name_ + "\", " + RowName(position);
    if (!column.empty()) fault_ += ", column \"" + std::string(column) + "\"";
    fault_ += ": ";
    fault_ += problem;
}

void DesignTable::Fail(std::string_view problem) {
    if (failed()) return;
    fault_ = "design table \"" + name_ + "\": " + std::string(problem);
}
