/*
 * Checks TimeSpan, a signed length of time counted in ticks, ten million to the second. Spans are
 * built from components, from fractional units or from raw ticks, then read back as parts, totals
 * or text. Arithmetic and construction are expected to clamp at MinValue and MaxValue, so no case
 * may wrap round to the other sign.
 */
#include "engine/text/time_span.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(TimeSpanTest, PartsAreComponentsWhileTotalsAreTheWholeSpan) {
    const TimeSpan span = TimeSpan::FromHours(26);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 26.0 / 24.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 26.0 * 60);

    // The arguments run from days down to milliseconds. As a total this is 86400 + 7200 + 180 +
    // 4.005 = 93784.005 seconds.
    const TimeSpan mixed(1, 2, 3, 4, 5);
    EXPECT_EQ(mixed.Days(), 1);
    EXPECT_EQ(mixed.Hours(), 2);
    EXPECT_EQ(mixed.Minutes(), 3);
    EXPECT_EQ(mixed.Seconds(), 4);
    EXPECT_EQ(mixed.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(mixed.TotalSeconds(), 93784.005);
    EXPECT_DOUBLE_EQ(mixed.TotalMilliseconds(), 93784005.0);
}

TEST(TimeSpanTest, NegativeSpansTruncatePartsTowardZero) {
    // -90.5 minutes splits into -1 hour, -30 minutes and -30 seconds. The parts share the sign of
    // the span, so their sum restores it, but the text must write the minus only once.
    const TimeSpan span = TimeSpan::FromMinutes(-90.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.Seconds(), -30);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -90.5);
    EXPECT_EQ(span.ToString(), "-01:30:30");
    EXPECT_EQ(span.Duration(), TimeSpan::FromMinutes(90.5));
    EXPECT_EQ(-span, TimeSpan::FromMinutes(90.5));
}

TEST(TimeSpanTest, ConstructorsNormaliseOverflowingComponents) {
    // With three arguments the first is hours, not days as in the longer forms; 25 hours therefore
    // carry into one day and one hour.
    EXPECT_EQ(TimeSpan(25, 0, 0).Days(), 1);
    EXPECT_EQ(TimeSpan(25, 0, 0).Hours(), 1);
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan(0, 0, -30), TimeSpan::FromSeconds(-30));
    EXPECT_EQ(TimeSpan(0, 0, 0, 0, 1500).Seconds(), 1);
}

TEST(TimeSpanTest, FromUnitsRoundsToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3000000);
    EXPECT_EQ(TimeSpan::FromDays(1.1).Ticks(), 950400000000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15000);
    // This is 0.6 of a tick; cutting off the fraction instead of rounding would give zero.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromHours(-0.5).Ticks(), -18000000000);
}

TEST(TimeSpanTest, ArithmeticSaturatesInsteadOfWrapping) {
    const TimeSpan tick(1);
    EXPECT_EQ(TimeSpan::MaxValue + tick, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue - tick, TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::Zero - TimeSpan::MinValue, TimeSpan::MaxValue);
    // MinValue lies one tick further from zero than MaxValue, so its exact negation does not exist
    // and the result is clamped. Duration meets the same limit.
    EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::MinValue.Duration(), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan::FromDays(-1e20), TimeSpan::MinValue);
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::infinity()), TimeSpan::MaxValue);
    // NaN has no side to clamp to and becomes zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero);
    // Over two billion days, against a maximum of about 10.7 million, so the constructor must
    // clamp as well as the operators.
    EXPECT_EQ(TimeSpan(std::numeric_limits<int32_t>::max(), 0, 0, 0), TimeSpan::MaxValue);
    EXPECT_EQ(TimeSpan(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), 0, 0),
              TimeSpan::MinValue);

    TimeSpan accumulated = TimeSpan::FromSeconds(30);
    accumulated += TimeSpan::FromSeconds(45);
    accumulated -= TimeSpan::FromSeconds(15);
    EXPECT_EQ(accumulated, TimeSpan::FromMinutes(1));
}

TEST(TimeSpanTest, ComparesByLength) {
    EXPECT_EQ(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(60));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
    EXPECT_GT(TimeSpan::Zero, TimeSpan::FromTicks(-1));
}

TEST(TimeSpanTest, ToStringWritesDaysAndFractionOnlyWhenPresent) {
    EXPECT_EQ(TimeSpan::Zero.ToString(), "00:00:00");
    // The fraction is written with seven digits, one per tick place: 5 milliseconds are 50000
    // ticks, hence .0050000.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromSeconds(59.5).ToString(), "00:00:59.5000000");
    EXPECT_EQ(TimeSpan::FromHours(-26).ToString(), "-1.02:00:00");
    EXPECT_EQ(TimeSpan::FromTicks(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::MaxValue.ToString(), "10675199.02:48:05.4775807");
    // Ends in 8 where the maximum ends in 7. Formatting through negation or Duration would clamp
    // and lose that last tick.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
}

}  // namespace
}  // namespace engine
