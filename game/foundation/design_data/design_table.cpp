#include "game/foundation/design_data/design_table.h"

#include "engine/text/string_util.h"

namespace {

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

const CSVValue* DesignTable::Cell(size_t position, std::string_view column) {
    if (failed()) return nullptr;
    if (position >= rows_.size()) {
        FailRow(position, column, "is past the end of the table");
        return nullptr;
    }
    const CSVRow row = rows_[position];
    if (const CSVValue* value = row.Find(column)) return value;
    if (row.header().Positions(column) == nullptr) {
        FailRow(position, column, "is missing from the header");
    } else {
        FailRow(position, column, "has no cell in this row (the row is short)");
    }
    return nullptr;
}

int32_t DesignTable::Int(size_t position, std::string_view column) {
    const CSVValue* value = Cell(position, column);
    if (value == nullptr) return 0;
    if (const auto integer = value->AsInt()) return *integer;
    FailRow(position, column, "must hold an integer, not " + Describe(*value));
    return 0;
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

std::vector<int32_t> DesignTable::Ints(size_t position, std::initializer_list<std::string_view> columns) {
    std::vector<int32_t> values;
    values.reserve(columns.size());
    for (const std::string_view column : columns) values.push_back(Int(position, column));
    return values;
}

void DesignTable::FailRow(size_t position, std::string_view column, std::string_view problem) {
    if (failed()) return;
    fault_ = "design table \"" + name_ + "\", row " + std::to_string(position);
    if (position < rows_.size()) fault_ += " (line " + std::to_string(rows_[position].line()) + ")";
    if (!column.empty()) fault_ += ", column \"" + std::string(column) + "\"";
    fault_ += ": ";
    fault_ += problem;
}

void DesignTable::Fail(std::string_view problem) {
    if (failed()) return;
    fault_ = "design table \"" + name_ + "\": " + std::string(problem);
}
