/*
 * Converts between colour text and colour values. Parsing goes through TryParseHtmlString32, which
 * handles hex forms and names in bytes, and the float version only converts its result. Formatting
 * first turns float channels into bytes with Color32::FromColor, then writes two hex digits per
 * byte.
 */
#include "engine/math/color.h"

#include <array>

namespace engine {

namespace {

std::optional<uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

// These values are separate from the Color constants: the text "green" gives (0, 128, 0), while
// Color::green equals what "lime" gives.
struct NamedColor {
    std::string_view name;
    Color32 value;
};

// The colour names that rich-text tags accept.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},       {"cyan", {0, 255, 255, 255}},   {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},    {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},     {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},     {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}}, {"red", {255, 0, 0, 255}},
    {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},   {"white", {255, 255, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
}};

// Only a is lowered, and only for ASCII letters, so b must already be lower case, as the names in
// kNamedColors are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

// The high four bits come first: 165 is 10 * 16 + 5 and is written as "A5".
void AppendHexByte(std::string& out, uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0x0F]);
}

}  // namespace

std::optional<Color32> ColorUtility::TryParseHtmlString32(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) return named.value;
        }
        return std::nullopt;
    }
    const std::string_view hex = text.substr(1);
    std::array<uint8_t, 8> digits{};
    // Checked before the loop, which also keeps the index within the eight entries of digits.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (size_t i = 0; i < hex.size(); ++i) {
        const std::optional<uint8_t> digit = HexDigit(hex[i]);
        if (!digit) return std::nullopt;
        digits[i] = *digit;
    }
    // Alpha starts at 255 and stays so when the text has only three channels.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    const bool shortForm = hex.size() <= 4;
    const size_t count = shortForm ? hex.size() : hex.size() / 2;
    // "#F80" gives 15 * 17 = 255, 8 * 17 = 136 and 0; "#FF8000" gives 255, 8 * 16 + 0 = 128 and 0.
    for (size_t i = 0; i < count && i < channels.size(); ++i) {
        // A short-form digit d stands for the byte dd.
        channels[i] = shortForm ? static_cast<uint8_t>(digits[i] * 17)
                                : static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    const std::optional<Color32> parsed = TryParseHtmlString32(text);
    if (!parsed) return std::nullopt;
    return parsed->ToColor();
}

std::string ColorUtility::ToHtmlStringRGB(const Color& c) {
    const Color32 c32 = Color32::FromColor(c);
    std::string out;
    out.reserve(6);
    AppendHexByte(out, c32.r);
    AppendHexByte(out, c32.g);
    AppendHexByte(out, c32.b);
    return out;
}

// Appends alpha to the RGB text, so an opaque colour ends in "FF".
std::string ColorUtility::ToHtmlStringRGBA(const Color& c) {
    std::string out = ToHtmlStringRGB(c);
    AppendHexByte(out, Color32::FromColor(c).a);
    return out;
}

}  // namespace engine
