#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reading the design tables the local backend prices and checks against (the client's own
// comma-separated tables).
namespace local_backend::design_table {

// The fields of one line; a field in double quotes may hold commas.
std::vector<std::string> SplitLine(const std::string& line);

// The integer columns `columns` of every row of a table; false with `error` set when the file or a column
// is missing or a value is not a whole number.
bool ReadColumns(const std::string& path, const std::vector<std::string>& columns,
                 std::vector<std::vector<int64_t>>* rows, std::string* error);

}  // namespace local_backend::design_table
