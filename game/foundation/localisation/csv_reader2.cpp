/*
 * Cuts a table's text into lines, each line into fields, and copies the unescaped fields into a
 * grid. Both regular expressions are built on first use and shared by later calls. The fields are
 * collected before the grid is made because its width is known only after the longest line.
 */
#include "game/foundation/localisation/csv_reader2.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/string_util.h"
#include "game/foundation/localisation/text_regex.h"

namespace {

const TextRegex& LineSplit() {
    static const TextRegex pattern(CSVReader2::LINE_SPLIT_RE);
    return pattern;
}

const TextRegex& Field() {
    static const TextRegex pattern(CSVReader2::FIELD_RE);
    return pattern;
}

}  // namespace

std::vector<std::string> CSVReader2::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    // The branch reset gives every field form the same capture group, so one index serves all
    // three: a,,"b" yields a, an empty text and b.
    for (TextRegex::Match& match : Field().Matches(line)) {
        fields.push_back(match.groups.empty() || !match.groups[0] ? std::string()
                                                                  : std::move(*match.groups[0]));
    }
    return fields;
}

CsvGrid CSVReader2::SplitCsvGrid(std::string_view csvText) {
    const std::vector<std::string> lines = LineSplit().Split(csvText);

    std::vector<std::vector<std::string>> fields;
    fields.reserve(lines.size());
    size_t width = 0;
    for (const std::string& line : lines) {
        fields.push_back(SplitCsvLine(line));
        width = std::max(width, fields.back().size());
    }

    CsvGrid grid(static_cast<int32_t>(width), static_cast<int32_t>(lines.size() + 1));
    for (size_t y = 0; y < fields.size(); ++y) {
        for (size_t x = 0; x < fields[y].size(); ++x) {
            // Replacement waits until the fields are cut, since the field pattern relies on
            // doubled quotation marks: "b ""c""" is captured as b ""c"" and stored as b "c".
            std::string text = engine::Replace(fields[y][x], "@n", "\n");
            text = engine::Replace(text, "\"\"", "\"");
            grid.Set(static_cast<int32_t>(x), static_cast<int32_t>(y), std::move(text));
        }
    }
    return grid;
}
