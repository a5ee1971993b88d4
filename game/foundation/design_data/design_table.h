#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/design_data/csv_reader.h"

// Typed reads of the cells of one design table for the store's loaders. The first content fault (a
// missing column, a cell of the wrong kind or out of its range, a repeated key, a table with no rows or
// a broken layout) is kept as a message that names the table, the row and the column; reads after a
// fault return empty values, and the loader stops at the end of the row.
class DesignTable {
public:
    DesignTable(std::string name, const CSVRows& rows) : name_(std::move(name)), rows_(rows) {}

    const std::string& name() const { return name_; }
    size_t size() const { return rows_.size(); }
    CSVRow row(size_t position) const { return rows_[position]; }

    // Refuses a table that the loaders could only misread: one with no rows (an empty text, or a header
    // alone), a quoted cell left open at the end of its line, or a row with a cell beyond the header's
    // last column that holds something. False with the fault kept.
    bool CheckLayout();

    // The cell must hold an integer.
    int32_t Int(size_t position, std::string_view column);
    // The cell must hold an integer from `minimum` to `maximum`.
    int32_t IntWithin(size_t position, std::string_view column, int32_t minimum, int32_t maximum = INT32_MAX);
    // The cell must hold an integer of at least 0: a count, an amount, a price, a level, a kind or an
    // index into something.
    int32_t NonNegative(size_t position, std::string_view column) { return IntWithin(position, column, 0); }
    // The cell holds a number counted from 1 (at least 1); the result counts from 0.
    int32_t FromOne(size_t position, std::string_view column);
    // The cell's text; a number is written out in its plain form (007 reads back as "7").
    std::string Text(size_t position, std::string_view column);
    // The cell must hold text: a number there is a fault.
    std::string StrictText(size_t position, std::string_view column);
    // As Text, with each backslash-n turned into a line break.
    std::string TextWithLineBreaks(size_t position, std::string_view column);
    // One integer per listed column, in order.
    std::vector<int32_t> Ints(size_t position, std::initializer_list<std::string_view> columns);
    // As Ints, each of at least 0.
    std::vector<int32_t> NonNegatives(size_t position, std::initializer_list<std::string_view> columns);

    // "row 2 (line 4)": the row at `position` as fault messages name it.
    std::string RowName(size_t position) const;

    // Records a fault of the row at `position` (a repeated key, a short table).
    void FailRow(size_t position, std::string_view column, std::string_view problem);
    void Fail(std::string_view problem);

    bool failed() const { return !fault_.empty(); }
    const std::string& fault() const { return fault_; }

private:
    const CSVValue* Cell(size_t position, std::string_view column);

    std::string name_;
    const CSVRows& rows_;
    std::string fault_;
};
