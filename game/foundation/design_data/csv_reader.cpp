#include "game/foundation/design_data/csv_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/resources.h"
#include "engine/text/parse.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}
bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The length of the line end at `p` (CR LF and LF CR are one line end each, a lone CR or LF is one).
size_t LineEndLength(const char* p, const char* end) {
    if (p + 1 < end && IsLineEnd(p[1]) && p[1] != p[0]) return 2;
    return 1;
}

// Bit masks of the bytes of a 16-byte block that are a given character (bit k for byte k).
struct BlockMasks {
    uint32_t commas = 0;
    uint32_t quotes = 0;
    uint32_t lineEnds = 0;
};

#if defined(__SSE2__)
BlockMasks ScanBlock(const char* p) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    BlockMasks masks;
    masks.commas = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(','))));
    masks.quotes = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('"'))));
    masks.lineEnds = static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
        _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\r')))));
    return masks;
}
#else
BlockMasks ScanBlock(const char* p) {
    BlockMasks masks;
    for (uint32_t k = 0; k < 16; ++k) {
        const char c = p[k];
        masks.commas |= static_cast<uint32_t>(c == ',') << k;
        masks.quotes |= static_cast<uint32_t>(c == '"') << k;
        masks.lineEnds |= static_cast<uint32_t>(IsLineEnd(c)) << k;
    }
    return masks;
}
#endif

constexpr size_t kBlock = 16;

// The end of the line that starts at `p`, counting its double quotes into `quotes`.
char* ScanLine(char* p, char* end, size_t& quotes) {
    size_t count = 0;
    for (; end - p >= static_cast<std::ptrdiff_t>(kBlock); p += kBlock) {
        const BlockMasks masks = ScanBlock(p);
        if (masks.lineEnds != 0) {
            const int32_t at = std::countr_zero(masks.lineEnds);
            count += static_cast<size_t>(std::popcount(masks.quotes & ((1u << at) - 1u)));
            quotes = count;
            return p + at;
        }
        count += static_cast<size_t>(std::popcount(masks.quotes));
    }
    for (; p < end && !IsLineEnd(*p); ++p) count += *p == '"';
    quotes = count;
    return p;
}

// Calls `visit(begin, end)` for each field of the line [begin, end) holding `quotes` double quotes, as
// split at each comma followed by an even number of double quotes; stops early when `visit` returns
// false. Works through the line 16 bytes at a time: a comma separates when the quotes before it leave an
// even number after it.
template <typename Visit>
void ForEachField(char* begin, char* end, size_t quotes, Visit visit) {
    char* start = begin;
    size_t quotesBefore = 0;
    char* p = begin;
    for (; end - p >= static_cast<std::ptrdiff_t>(kBlock); p += kBlock) {
        const BlockMasks masks = ScanBlock(p);
        for (uint32_t commas = masks.commas; commas != 0; commas &= commas - 1) {
            const int32_t at = std::countr_zero(commas);
            const size_t before =
                quotesBefore + static_cast<size_t>(std::popcount(masks.quotes & ((1u << at) - 1u)));
            if (((quotes - before) & 1u) != 0) continue;
            if (!visit(start, p + at)) return;
            start = p + at + 1;
        }
        quotesBefore += static_cast<size_t>(std::popcount(masks.quotes));
    }
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '"') {
            ++quotesBefore;
        } else if (c == ',' && ((quotes - quotesBefore) & 1u) == 0) {
            if (!visit(start, p)) return;
            start = p + 1;
        }
    }
    visit(start, end);
}

// The float syntax of the tables, the same on every machine: optional blanks around it, an optional
// sign, digits with an optional decimal point ('.') and fraction, and an optional exponent. Commas are
// digit-group separators: any number of them may follow the first integer digit, before the decimal
// point ("1,000" and "1,5" both read as whole numbers). `digits` receives the number without its blanks
// and group separators, for the locale-free parser.
bool IsTableFloat(std::string_view text, std::string& digits) {
    size_t i = 0;
    size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;
    digits.clear();
    if (i < end && (text[i] == '+' || text[i] == '-')) digits.push_back(text[i++]);
    size_t mantissaDigits = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits.push_back(c);
            ++mantissaDigits;
        } else if (c != ',' || mantissaDigits == 0) {
            break;
        }
    }
    if (i < end && text[i] == '.') {
        digits.push_back('.');
        for (++i; i < end && IsDigit(text[i]); ++i) {
            digits.push_back(text[i]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        digits.push_back('e');
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) digits.push_back(text[i++]);
        size_t exponentDigits = 0;
        for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) digits.push_back(text[i]);
        if (exponentDigits == 0) return false;
    }
    return i == end;
}

// The float reading of a text that is not an integer; false when it is not a float either. The words
// "NaN", "Infinity" and "-Infinity" (exactly so written) are floats too; a value too large for 32 bits
// is not a number.
bool TryFloat(std::string_view text, CSVValue& value) {
    thread_local std::string digits;
    if (IsTableFloat(text, digits)) {
        // The syntax is checked: the locale-free parser reads the digits, without the '+' it refuses.
        const char* first = digits.data();
        const char* last = first + digits.size();
        if (*first == '+') ++first;
        float real = 0;
        const std::from_chars_result result = std::from_chars(first, last, real);
        if (result.ec == std::errc::result_out_of_range) {
            // Too large for a float is not a number; too small to represent reads as zero of its sign.
            float probe = 0;
            if (!engine::TryParseFloat(digits, probe)) return false;
            real = probe;
        } else if (result.ec != std::errc() || result.ptr != last) {
            return false;
        }
        value = CSVValue(real);
        return true;
    }
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text == "NaN") {
        value = CSVValue(std::numeric_limits<float>::quiet_NaN());
    } else if (text == "Infinity") {
        value = CSVValue(std::numeric_limits<float>::infinity());
    } else if (text == "-Infinity") {
        value = CSVValue(-std::numeric_limits<float>::infinity());
    } else {
        return false;
    }
    return true;
}

// A number when the text [begin, end) reads as one: a 32-bit integer (optional blanks around it, an
// optional sign, decimal digits, within range) first, then a float. Both are read by fixed rules rather
// than the machine's regional settings, so "1.5" is one and a half everywhere.
bool TryNumber(const char* begin, const char* end, CSVValue& value) {
    const char* p = begin;
    while (p < end && IsBlank(*p)) ++p;
    if (p == end) return false;
    const char first = *p;
    // Every number starts with a digit, a sign or a decimal point, or is one of the two words: most
    // texts are turned away here.
    if (!IsDigit(first) && first != '-' && first != '+' && first != '.' && first != 'N' && first != 'I') {
        return false;
    }
    const bool negative = first == '-';
    if (first == '-' || first == '+') ++p;
    const char* digits = p;
    uint64_t magnitude = 0;
    for (; p < end && IsDigit(*p); ++p) {
        if (magnitude <= (uint64_t{1} << 32)) magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
    }
    const char* rest = p;
    while (rest < end && IsBlank(*rest)) ++rest;
    if (p > digits && rest == end) {
        const uint64_t limit = negative ? uint64_t{2147483648u} : uint64_t{2147483647u};
        if (magnitude <= limit) {
            value = CSVValue(static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                                           : static_cast<int64_t>(magnitude)));
            return true;
        }
    }
    return TryFloat(std::string_view(begin, static_cast<size_t>(end - begin)), value);
}

// Removes every backslash of [begin, end) in place; returns the new end.
char* DeleteBackslashes(char* begin, char* end) {
    char* write = static_cast<char*>(std::memchr(begin, '\\', static_cast<size_t>(end - begin)));
    if (write == nullptr) return end;
    for (const char* read = write; read < end; ++read) {
        if (*read != '\\') *write++ = *read;
    }
    return write;
}

// Removes every backslash that is followed by a double quote, together with that quote, in place.
char* DeleteEscapedQuotes(char* begin, char* end) {
    char* write = begin;
    const char* read = begin;
    while (read < end) {
        if (read[0] == '\\' && read + 1 < end && read[1] == '"') {
            read += 2;
        } else {
            *write++ = *read++;
        }
    }
    return write;
}

std::string_view View(const char* begin, const char* end) {
    return std::string_view(begin, static_cast<size_t>(end - begin));
}

// `Read`: quotes trimmed from both ends, then every backslash deleted; a number if the result reads as
// one.
CSVValue ConvertPlain(char* begin, char* end) {
    while (begin < end && *begin == CSVReader::TRIM_CHARS) ++begin;
    while (end > begin && end[-1] == CSVReader::TRIM_CHARS) --end;
    end = DeleteBackslashes(begin, end);
    CSVValue value;
    if (TryNumber(begin, end, value)) return value;
    return CSVValue(View(begin, end));
}

// `ReadCSVContainEnter`: a number only if the field as written reads as one, so a quoted number stays
// text. Otherwise backslash-quote pairs go first, so that one at either end of the field leaves no
// backslash behind when the surrounding quotes are trimmed; every other backslash stays.
CSVValue ConvertContainEnter(char* begin, char* end) {
    CSVValue value;
    if (TryNumber(begin, end, value)) return value;
    if (std::memchr(begin, '\\', static_cast<size_t>(end - begin)) != nullptr) {
        end = DeleteEscapedQuotes(begin, end);
    }
    while (begin < end && *begin == CSVReader::TRIM_CHARS) ++begin;
    while (end > begin && end[-1] == CSVReader::TRIM_CHARS) --end;
    return CSVValue(View(begin, end));
}

// The cell, counted from 0, in which the line [begin, end) leaves a double quote open: read as a writer
// of the table means it, each quote opening or closing a quoted stretch and only commas outside such
// stretches ending a cell. Called only for a line with an odd number of quotes, which always leaves one
// open.
size_t OpenQuoteCell(const char* begin, const char* end) {
    size_t cell = 0;
    size_t openedIn = 0;
    bool quoted = false;
    for (const char* p = begin; p < end; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            if (quoted) openedIn = cell;
        } else if (*p == ',' && !quoted) {
            ++cell;
        }
    }
    return openedIn;
}

// Whether a field beyond the header carries nothing: only blanks and quotes (a trailing comma, or an
// empty quoted cell, that a spreadsheet leaves behind).
bool HoldsNothing(const char* begin, const char* end) {
    for (const char* p = begin; p < end; ++p) {
        if (*p != '"' && !IsBlank(*p)) return false;
    }
    return true;
}

}  // namespace

// Builds the rows of one table in a single pass over its text.
class CSVTableParser {
public:
    template <bool kContainEnter>
    static CSVRows Parse(std::string_view source) {
        CSVRows rows;
        if (source.find_first_of("\r\n") == std::string_view::npos) return rows;  // at most one line

        rows.textSize_ = source.size();
        rows.text_ = std::make_unique_for_overwrite<char[]>(source.size());
        std::memcpy(rows.text_.get(), source.data(), source.size());
        char* p = rows.text_.get();
        char* const end = p + source.size();

        // The header: the fields of line 0, untouched.
        size_t quotes = 0;
        char* lineEnd = ScanLine(p, end, quotes);
        std::vector<std::string> names;
        ForEachField(p, lineEnd, quotes, [&](char* b, char* e) {
            names.emplace_back(b, e);
            return true;
        });
        if ((quotes & 1u) != 0) {
            rows.flaws_.push_back(
                CSVFlaw{CSVFlaw::Kind::UnclosedQuote, std::nullopt, 1, OpenQuoteCell(p, lineEnd)});
        }
        rows.header_ = std::make_shared<const CSVHeader>(std::move(names));
        const size_t columns = rows.header_->size();
        p = lineEnd + LineEndLength(lineEnd, end);

        rows.values_.reserve(source.size() / 8);
        rows.rows_.reserve(source.size() / 64);
        int32_t lineNumber = 1;
        while (true) {
            ++lineNumber;
            lineEnd = ScanLine(p, end, quotes);
            const uint32_t first = static_cast<uint32_t>(rows.values_.size());
            size_t j = 0;
            size_t field = 0;
            bool skipped = false;
            std::optional<size_t> extraCell;
            ForEachField(p, lineEnd, quotes, [&](char* b, char* e) {
                // A line whose first field is empty (an empty line, or one that begins with a separating
                // comma) is skipped.
                if (field == 0 && b == e) {
                    skipped = true;
                    return false;
                }
                if (j < columns) {
                    if constexpr (kContainEnter) {
                        rows.values_.push_back(ConvertContainEnter(b, e));
                    } else {
                        rows.values_.push_back(ConvertPlain(b, e));
                    }
                    ++j;
                } else if (!HoldsNothing(b, e)) {
                    // Fields beyond the header are not kept; the first one that holds something is noted.
                    extraCell = field;
                    return false;
                }
                ++field;
                return true;
            });
            if (!skipped) {
                const size_t row = rows.rows_.size();
                if ((quotes & 1u) != 0) {
                    rows.flaws_.push_back(
                        CSVFlaw{CSVFlaw::Kind::UnclosedQuote, row, lineNumber, OpenQuoteCell(p, lineEnd)});
                }
                if (extraCell) {
                    rows.flaws_.push_back(CSVFlaw{CSVFlaw::Kind::ExtraCell, row, lineNumber, *extraCell});
                }
                rows.rows_.push_back(CSVRows::Line{first, static_cast<uint32_t>(j), lineNumber});
            }
            if (lineEnd == end) break;
            p = lineEnd + LineEndLength(lineEnd, end);
        }
        return rows;
    }
};

// ---- values ----

std::optional<int32_t> CSVValue::AsInt() const {
    if (kind_ == Kind::Int) return int_;
    return std::nullopt;
}

std::optional<float> CSVValue::AsFloat() const {
    if (kind_ == Kind::Float) return float_;
    return std::nullopt;
}

std::optional<std::string_view> CSVValue::AsText() const {
    if (kind_ == Kind::Text) return text_;
    return std::nullopt;
}

bool CSVValue::operator==(const CSVValue& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Int:
            return int_ == other.int_;
        case Kind::Float:
            return float_ == other.float_;
        case Kind::Text:
            break;
    }
    return text_ == other.text_;
}

std::string CSVValue::ToString() const {
    switch (kind_) {
        case Kind::Int: {
            char buffer[16];
            const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), int_);
            return std::string(buffer, result.ptr);
        }
        case Kind::Float:
            return FloatText(float_);
        case Kind::Text:
            break;
    }
    return std::string(text_);
}

// The general form of a float: the fewest digits that read back as the same value, written out in full
// unless the decimal point would fall more than max(digits, 7) places to the right of the first digit or
// more than three to its left; then as d.dddE+XX (at least two exponent digits).
std::string CSVValue::FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[48];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const std::string_view written(buffer, static_cast<size_t>(result.ptr - buffer));
    // written: [-]d[.ddd]e(+|-)XX
    const bool negative = written.front() == '-';
    const size_t e = written.find('e');
    std::string digits;
    for (const char c : written.substr(0, e)) {
        if (IsDigit(c)) digits.push_back(c);
    }
    int32_t exponent = 0;
    const char* exponentBegin = written.data() + e + 1;
    if (*exponentBegin == '+') ++exponentBegin;
    std::from_chars(exponentBegin, written.data() + written.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (negative) out.push_back('-');
    if (digits == "0") {
        out.push_back('0');
        return out;
    }
    const int32_t count = static_cast<int32_t>(digits.size());
    const int32_t scale = exponent + 1;  // digits before the decimal point
    if (scale > std::max<int32_t>(count, 7) || scale < -3) {
        out.push_back(digits[0]);
        if (count > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int32_t magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (scale >= count) {
        out += digits;
        out.append(static_cast<size_t>(scale - count), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(scale));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(scale), std::string::npos);
    }
    return out;
}

// ---- header and rows ----

CSVHeader::CSVHeader(std::vector<std::string> names) : names_(std::move(names)) {
    for (size_t i = names_.size(); i-- > 0;) {
        positions_[names_[i]].push_back(static_cast<uint32_t>(i));
    }
}

const std::vector<uint32_t>* CSVHeader::Positions(std::string_view name) const {
    auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : &found->second;
}

const CSVValue* CSVRow::Find(std::string_view column) const {
    const std::vector<uint32_t>* positions = header().Positions(column);
    if (positions == nullptr) return nullptr;
    const CSVRows::Line& line = rows_->rows_[index_];
    // Positions run from the last column of that name to the first: the last one the row reaches wins.
    for (const uint32_t position : *positions) {
        if (position < line.count) return &rows_->values_[line.first + position];
    }
    return nullptr;
}

size_t CSVRow::size() const {
    return rows_->rows_[index_].count;
}

std::span<const CSVValue> CSVRow::values() const {
    const CSVRows::Line& line = rows_->rows_[index_];
    return std::span<const CSVValue>(rows_->values_.data() + line.first, line.count);
}

const CSVHeader& CSVRow::header() const {
    return *rows_->header_;
}

int32_t CSVRow::line() const {
    return rows_->rows_[index_].line;
}

CSVRows::CSVRows(const CSVRows& other)
    : textSize_(other.textSize_),
      header_(other.header_),
      values_(other.values_),
      rows_(other.rows_),
      flaws_(other.flaws_) {
    if (other.text_) {
        text_ = std::make_unique_for_overwrite<char[]>(textSize_);
        std::memcpy(text_.get(), other.text_.get(), textSize_);
        // The copied text cells still point into the other table's text: move them onto this copy.
        const char* const from = other.text_.get();
        for (CSVValue& value : values_) {
            if (value.kind_ != CSVValue::Kind::Text || value.text_.empty()) continue;
            const char* data = value.text_.data();
            if (data >= from && data < from + textSize_) {
                value.text_ = std::string_view(text_.get() + (data - from), value.text_.size());
            }
        }
    }
}

CSVRows& CSVRows::operator=(const CSVRows& other) {
    if (this != &other) *this = CSVRows(other);
    return *this;
}

void CSVRows::clear() {
    text_.reset();
    textSize_ = 0;
    header_.reset();
    values_.clear();
    rows_.clear();
    flaws_.clear();
}

// ---- reader ----

std::optional<CSVRows> CSVReader::Read(std::string_view fileName) {
    const auto asset = engine::Resources::LoadText(fileName);
    if (!asset) return std::nullopt;
    return ReadText(asset->text);
}

std::optional<CSVRows> CSVReader::ReadCSVContainEnter(std::string_view fileName) {
    const auto asset = engine::Resources::LoadText(fileName);
    if (!asset) return std::nullopt;
    return ReadTextContainEnter(asset->text);
}

CSVRows CSVReader::ReadText(std::string_view text) {
    return CSVTableParser::Parse<false>(text);
}

CSVRows CSVReader::ReadTextContainEnter(std::string_view text) {
    return CSVTableParser::Parse<true>(text);
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
    const size_t quotes = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
    std::vector<std::string_view> fields;
    // The scanner works on a writable line; fields are reported as views of the caller's text.
    std::string copy(line);
    char* const base = copy.data();
    ForEachField(base, base + copy.size(), quotes, [&](char* b, char* e) {
        fields.push_back(line.substr(static_cast<size_t>(b - base), static_cast<size_t>(e - b)));
        return true;
    });
    return fields;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (IsLineEnd(text[i])) {
            lines.push_back(text.substr(start, i - start));
            i += LineEndLength(text.data() + i, text.data() + text.size());
            start = i;
        } else {
            ++i;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}
