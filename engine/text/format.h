#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/number_format.h"

namespace engine {

// One argument of a composite format: a number, a text or a boolean, kept as passed. A text argument is
// a view: the text must outlive the FormatArg (it does for the arguments of one Format call).
class FormatArg {
public:
    enum class Kind : int32_t {
        Int32 = 0,
        Int64 = 1,
        UInt32 = 2,
        UInt64 = 3,
        Float = 4,
        Double = 5,
        Text = 6,
        Char = 7,
        Bool = 8,
    };

    template <number_format_detail::FormattableInteger T>
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
        if constexpr (std::is_signed_v<T>) {
            kind_ = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            signed_ = static_cast<int64_t>(value);
        } else {
            kind_ = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            unsigned_ = static_cast<uint64_t>(value);
        }
    }
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(char value) : kind_(Kind::Char), char_(value) {}
    FormatArg(const char* value)
        : kind_(Kind::Text), text_(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

    Kind GetKind() const { return kind_; }

    // The argument as text with a numeric format ("N0", "#,##0", ...). Texts and booleans ignore the
    // format; booleans write "True" or "False".
    std::string ToString(std::string_view format) const;

private:
    Kind kind_;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    float float_ = 0;
    double double_ = 0;
    bool bool_ = false;
    char char_ = 0;
    std::string_view text_;
};

// Composite formatting: "{index[,width][:format]}" items replaced by the arguments, "{{" and "}}" for
// literal braces. A positive width pads on the left (right-aligned), a negative width on the right,
// counting UTF-16 units. Index and width are below 1000000.
// A malformed pattern (an unclosed or stray brace, a bad index or width) or an index without an
// argument returns the pattern itself, unchanged.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, std::span<const FormatArg>(list.data(), list.size()));
}

}  // namespace engine
