#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One cell of a design table: a 32-bit integer, a 32-bit float or a text.
//
// A text cell refers to its characters without owning them: the cells of a table point into the text
// that their `CSVRows` holds, so reading a table makes no allocation per cell. A value made by hand
// from a text must not outlive that text (a string literal is always fine).
class CSVValue {
public:
    enum class Kind : int32_t { Int = 0, Float = 1, Text = 2 };

    CSVValue() = default;  // empty text
    explicit CSVValue(int32_t value) : kind_(Kind::Int), int_(value) {}
    explicit CSVValue(float value) : kind_(Kind::Float), float_(value) {}
    explicit CSVValue(std::string_view text) : text_(text) {}
    explicit CSVValue(const char* text) : text_(text) {}
    // A temporary string would leave the value pointing at freed characters.
    explicit CSVValue(std::string&& text) = delete;

    Kind kind() const { return kind_; }
    bool IsInt() const { return kind_ == Kind::Int; }
    bool IsFloat() const { return kind_ == Kind::Float; }
    bool IsText() const { return kind_ == Kind::Text; }

    // The value when the cell is of that kind; absent otherwise (no conversion between kinds).
    std::optional<int32_t> AsInt() const;
    std::optional<float> AsFloat() const;
    std::optional<std::string_view> AsText() const;

    // The cell as text: the text itself, or the number in its general form: an integer in decimal
    // ("-3"), a float with the fewest digits that read back as the same value ("1.5", "1000", "1E+11").
    std::string ToString() const;
    static std::string FloatText(float value);

    // Same kind and same value; texts compare by their characters.
    bool operator==(const CSVValue& other) const;

private:
    friend class CSVRows;

    Kind kind_ = Kind::Text;
    union {
        int32_t int_ = 0;
        float float_;
    };
    std::string_view text_;
};

// The column names of a table, as written in its header line (quotes and blanks kept).
class CSVHeader {
public:
    explicit CSVHeader(std::vector<std::string> names);

    const std::vector<std::string>& names() const { return names_; }
    size_t size() const { return names_.size(); }
    // The positions of a column name, last position first (a later column of the same name wins).
    const std::vector<uint32_t>* Positions(std::string_view name) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::vector<uint32_t>, NameHash, std::equal_to<>> positions_;
};

class CSVRows;

// A fault in the layout of a table's text that the reader reads past by its rules, kept so that a loader
// that needs a sound table can refuse it: a line whose double quotes do not pair up (a quoted cell left
// open at the end of its line, so the commas around it split the wrong way), or a row with a cell that
// holds something beyond the header's last column. Only the header and the rows the reader keeps are
// looked at; the lines it skips are not.
struct CSVFlaw {
    enum class Kind : int32_t { UnclosedQuote = 0, ExtraCell = 1 };

    Kind kind = Kind::UnclosedQuote;
    // The row position among the rows the reader kept; absent for the header.
    std::optional<size_t> row;
    // The line in the table text, counted from 1 (the header is line 1).
    int32_t line = 0;
    // The cell, counted from 0 along the line: where the open quote stands, or the first extra cell that
    // holds something.
    size_t cell = 0;
};

// One line of a table: the value of each column name. A line with fewer fields than the header lacks
// the last columns; fields beyond the header are not kept (one that holds something is a `CSVFlaw`). A
// view into its `CSVRows`, valid while they live.
class CSVRow {
public:
    // The value under a column name, or null when the row has no such column.
    const CSVValue* Find(std::string_view column) const;
    bool Has(std::string_view column) const { return Find(column) != nullptr; }
    // The number of columns the row holds values for (by header position).
    size_t size() const;
    std::span<const CSVValue> values() const;
    const CSVHeader& header() const;
    // The row's line in the table text, counted from 1 (the header is line 1), for content messages.
    int32_t line() const;

private:
    friend class CSVRows;
    CSVRow(const CSVRows* rows, size_t index) : rows_(rows), index_(index) {}

    const CSVRows* rows_;
    size_t index_;
};

// The rows of one table, in the order of their lines, header excluded. They hold the table's text, which
// their text cells refer to.
class CSVRows {
public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = CSVRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CSVRow;

        Iterator() = default;
        CSVRow operator*() const { return CSVRow(rows_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        difference_type operator-(const Iterator& other) const {
            return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
        }
        bool operator==(const Iterator& other) const = default;

    private:
        friend class CSVRows;
        Iterator(const CSVRows* rows, size_t index) : rows_(rows), index_(index) {}
        const CSVRows* rows_ = nullptr;
        size_t index_ = 0;
    };

    CSVRows() = default;
    CSVRows(const CSVRows& other);
    CSVRows& operator=(const CSVRows& other);
    CSVRows(CSVRows&&) noexcept = default;
    CSVRows& operator=(CSVRows&&) noexcept = default;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    CSVRow operator[](size_t index) const { return CSVRow(this, index); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, rows_.size()); }
    void clear();
    // The header, or null for a table of no rows.
    const CSVHeader* header() const { return header_.get(); }
    // The layout faults of the text, in line order.
    const std::vector<CSVFlaw>& flaws() const { return flaws_; }

private:
    friend class CSVRow;
    friend class CSVTableParser;

    struct Line {
        uint32_t first = 0;  // first value in values_
        uint32_t count = 0;
        int32_t line = 0;
    };

    std::unique_ptr<char[]> text_;  // the table's text, cleaned in place; text cells point into it
    size_t textSize_ = 0;
    std::shared_ptr<const CSVHeader> header_;
    std::vector<CSVValue> values_;
    std::vector<Line> rows_;
    std::vector<CSVFlaw> flaws_;
};

// Reads a design table (comma-separated text) into rows of typed values.
//
// Line 0 is the header; lines end at CR LF, LF CR, LF or CR. A comma separates two fields only when an
// even number of double quotes follows it on its line. A line whose first field is empty is skipped.
// Quotes are trimmed from both ends of a field. `Read` then deletes every backslash and takes a field
// that reads as a number as that number; `ReadCSVContainEnter` keeps line-break escapes ("\n" as the two
// characters), deletes each backslash-quote pair and takes only unquoted fields as numbers.
//
// Numbers are read by fixed rules, the same on every machine whatever its regional settings: '.' is the
// decimal point and ',' a digit-group separator (inside a quoted field).
//
// The reader reads past a broken layout by these rules and validates nothing; what it read past (quotes
// that do not pair up on a line, cells beyond the header that hold something) is kept in the rows'
// `flaws()` for the loaders that refuse such a table.
class CSVReader {
public:
    // The field separator, as a regular expression: a comma followed by an even number of double quotes
    // on its line. `SplitFields` applies it without a regular-expression engine (the tables are read at
    // every start); a test holds the two to the same answers.
    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    // The line separator: the two-character line ends are tried first at each position.
    static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    // The characters trimmed from both ends of a field.
    static constexpr char TRIM_CHARS = '"';

    // Loads the text resource `fileName` (a bare table name) and reads it. Absent when there is no such
    // resource: a content fault the caller reports.
    static std::optional<CSVRows> Read(std::string_view fileName);
    static std::optional<CSVRows> ReadCSVContainEnter(std::string_view fileName);

    // The same rules on a text already in memory (the rows keep a copy of it).
    static CSVRows ReadText(std::string_view text);
    static CSVRows ReadTextContainEnter(std::string_view text);

    // One line split into fields by the comma rule above, untouched.
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // A text split into lines by the line-end rule above (a final line end gives an empty last line).
    static std::vector<std::string_view> SplitLines(std::string_view text);
};
