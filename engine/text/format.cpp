#include "engine/text/format.h"

#include <optional>

#include "engine/text/utf16.h"

namespace engine {

namespace {

constexpr int32_t kItemLimit = 1000000;  // index and width must stay below this

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view pattern, size_t& i) {
    while (i < pattern.size() && pattern[i] == ' ') ++i;
}

std::optional<int32_t> ReadNumber(std::string_view pattern, size_t& i) {
    if (i >= pattern.size() || !IsDigit(pattern[i])) return std::nullopt;
    int32_t value = 0;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        value = value * 10 + (pattern[i] - '0');
        if (value >= kItemLimit) return std::nullopt;
        ++i;
    }
    return value;
}

struct FormatItem {
    int32_t index = 0;
    int32_t width = 0;  // negative: left-aligned
    std::string_view format;
};

// Reads an item whose '{' is at pattern[i]; on success i is just past its '}'.
std::optional<FormatItem> ReadItem(std::string_view pattern, size_t& i) {
    FormatItem item;
    ++i;
    const std::optional<int32_t> index = ReadNumber(pattern, i);
    if (!index) return std::nullopt;
    item.index = *index;
    SkipSpaces(pattern, i);
    if (i < pattern.size() && pattern[i] == ',') {
        ++i;
        SkipSpaces(pattern, i);
        bool left = false;
        if (i < pattern.size() && pattern[i] == '-') {
            left = true;
            ++i;
        }
        const std::optional<int32_t> width = ReadNumber(pattern, i);
        if (!width) return std::nullopt;
        item.width = left ? -*width : *width;
        SkipSpaces(pattern, i);
    }
    if (i < pattern.size() && pattern[i] == ':') {
        const size_t start = ++i;
        while (i < pattern.size() && pattern[i] != '}') {
            if (pattern[i] == '{') return std::nullopt;
            ++i;
        }
        item.format = pattern.substr(start, i - start);
    }
    if (i >= pattern.size() || pattern[i] != '}') return std::nullopt;
    ++i;
    return item;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Int32:
            return engine::ToString(static_cast<int32_t>(signed_), format);
        case Kind::Int64:
            return engine::ToString(signed_, format);
        case Kind::UInt32:
            return engine::ToString(static_cast<uint32_t>(unsigned_), format);
        case Kind::UInt64:
            return engine::ToString(unsigned_, format);
        case Kind::Float:
            return engine::ToString(float_, format);
        case Kind::Double:
            return engine::ToString(double_, format);
        case Kind::Bool:
            return engine::ToString(bool_);
        case Kind::Char:
            return std::string(1, char_);
        case Kind::Text:
            break;
    }
    return std::string(text_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '{' || c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == c) {
                out.push_back(c);
                i += 2;
                continue;
            }
            if (c == '}') return std::string(pattern);
            const std::optional<FormatItem> item = ReadItem(pattern, i);
            if (!item || item->index >= static_cast<int32_t>(args.size())) return std::string(pattern);
            const std::string text = args[static_cast<size_t>(item->index)].ToString(item->format);
            const int32_t width = item->width < 0 ? -item->width : item->width;
            const int32_t length = Utf16Length(text);
            const size_t padding = width > length ? static_cast<size_t>(width - length) : 0;
            if (item->width > 0) out.append(padding, ' ');
            out.append(text);
            if (item->width < 0) out.append(padding, ' ');
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace engine
