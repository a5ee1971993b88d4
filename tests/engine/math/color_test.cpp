/*
 * Checks colour conversion between float and byte channels, the parsing and writing of HTML colour
 * texts, and colour arithmetic. Most tests run a table of inputs with expected results, and the
 * byte form serves as the exact reference for parsed colours.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {

// Keeps both types copyable as raw bytes; a user-written copy constructor or destructor would stop
// the build here.
static_assert(std::is_trivially_copyable_v<Color> && std::is_trivially_copyable_v<Color32>);

TEST(ColorTest, Color32ConversionRoundsToNearestAndClamps) {
    struct Case {
        Color in;
        Color32 expected;
    };
    // Channels are scaled by 255, so 0.998 gives 254.49 and becomes 254. Values outside 0 to 1 are
    // clamped, and NaN becomes 0.
    const Case cases[] = {
        {Color::white, {255, 255, 255, 255}},
        {Color::clear, {0, 0, 0, 0}},
        {Color(0.5f, 0.25f, 1.0f / 255.0f, 0.998f), {128, 64, 1, 254}},  // 127.5 -> 128 (even), 63.75 -> 64
        {Color(-1.0f, 2.0f, 0.4f / 255.0f, 0.6f / 255.0f), {0, 255, 0, 1}},
        {Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1), {0, 0, 0, 255}},
        {Color::yellow, {255, 235, 4, 255}},
    };
    for (const Case& c : cases) {
        const Color32 out = Color32::FromColor(c.in);
        EXPECT_EQ(out, c.expected) << "(" << c.in.r << ", " << c.in.g << ", " << c.in.b << ", " << c.in.a
                                   << ") -> " << int{out.r} << " " << int{out.g} << " " << int{out.b} << " "
                                   << int{out.a};
    }
    for (int v = 0; v <= 255; ++v) {  // every byte survives the trip through float
        const auto byte = static_cast<uint8_t>(v);
        EXPECT_EQ(Color32::FromColor(Color32(byte, byte, byte, byte).ToColor()),
                  Color32(byte, byte, byte, byte));
    }
}

TEST(ColorTest, ParsesHtmlColourTexts) {
    struct Case {
        std::string_view text;
        std::optional<Color32> expected;
    };
    // Short forms double each digit, so F0A reads as FF 00 AA, and a missing alpha means 255. The
    // whole text has to match: a trailing space, a missing # or a digit count of 5, 7 or 9 gives
    // no colour.
    const Case cases[] = {
        {"#F83537", Color32(0xF8, 0x35, 0x37, 255)},
        {"#5aff58", Color32(0x5A, 0xFF, 0x58, 255)},
        {"#FF321C80", Color32(0xFF, 0x32, 0x1C, 0x80)},
        {"#F0A", Color32(0xFF, 0x00, 0xAA, 255)},
        {"#F0A8", Color32(0xFF, 0x00, 0xAA, 0x88)},
        {"red", Color32(255, 0, 0, 255)},
        {"Orange", Color32(255, 165, 0, 255)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"F83537", std::nullopt},
        {"#F8353", std::nullopt},
        {"#F835370", std::nullopt},
        {"#F83537FF0", std::nullopt},
        {"#GG3537", std::nullopt},
        {"#F83537 ", std::nullopt},
        {"reddish", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorUtility::TryParseHtmlString32(c.text), c.expected) << '"' << c.text << '"';
        const std::optional<Color> asColor = ColorUtility::TryParseHtmlString(c.text);
        // Stops the test on a mismatch, because the comparison below dereferences the expected
        // value.
        ASSERT_EQ(asColor.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (asColor) {
            EXPECT_EQ(*asColor, c.expected->ToColor());
        }
    }
    // 0.5 becomes byte 128, written as 80. This form leaves alpha out.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.0f, 1.0f, 0.0f, 0.0f)), "00FF0000");
}

TEST(ColorTest, ArithmeticAndLerp) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The factor 3 is clamped to 1, so the result is the end colour.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Sums are not clamped and include alpha: 1 + 1 = 2.
    EXPECT_EQ(Color::red + Color::blue, Color(1.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_EQ(Color::white * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
    EXPECT_EQ(Color::gray * 2.0f, Color(1.0f, 1.0f, 1.0f, 2.0f));
    EXPECT_EQ(Color::white.WithAlpha(0.82f), Color(1.0f, 1.0f, 1.0f, 0.82f));
}

}  // namespace
}  // namespace engine
