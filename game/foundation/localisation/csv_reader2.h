#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/localisation/csv_grid.h"

// Reads the localisation tables: comma-separated lines where a quoted field cannot span lines and a
// line break inside a text is written "@n".
class CSVReader2 {
public:
    CSVReader2() = delete;

    // CR LF, LF CR, LF and CR, tried in that order.
    static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    // At each position the first that fits: an empty field before a comma, a quoted field (pairs of
    // quotation marks inside), a plain field; then one optional comma.
    static constexpr std::string_view FIELD_RE = "(?|((?=,))|\"((?:[^\"]|\"\")+)\"|([^,\\r\\n]+)),?";

    // The grid of a whole table: one line per line of the text plus one empty line, as many columns
    // as the longest line has fields; "@n" becomes a line feed and each pair of quotation marks one.
    static CsvGrid SplitCsvGrid(std::string_view csvText);
    // The fields of one line as captured, before any replacement.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
};
