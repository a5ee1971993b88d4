#include "tools/local_backend/design_table.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

namespace local_backend::design_table {

namespace {

std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> SplitLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// Reads the integer columns `columns` of every row of a table; false with `error` set when the file or
bool ReadColumns(const std::string& path, const std::vector<std::string>& columns,
                 std::vector<std::vector<int64_t>>* rows, std::string* error) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    const std::vector<std::string> header = SplitLine(line);
    std::vector<size_t> at;
    for (const std::string& column : columns) {
        const auto found = std::find(header.begin(), header.end(), column);
        if (found == header.end()) {
            if (error) *error = path + ": no column " + column;
            return false;
        }
        at.push_back(static_cast<size_t>(found - header.begin()));
    }
    while (std::getline(file, line)) {
        if (line.empty() || line == "\r") continue;
        const std::vector<std::string> fields = SplitLine(line);
        std::vector<int64_t> row;
        for (size_t i = 0; i < at.size(); ++i) {
            const std::optional<int64_t> value = at[i] < fields.size() ? Number(fields[at[i]]) : std::nullopt;
            if (!value) {
                if (error) *error = path + ": column " + columns[i] + " holds no whole number";
                return false;
            }
            row.push_back(*value);
        }
        rows->push_back(std::move(row));
    }
    return true;
}

}  // namespace local_backend::design_table
