/*
 * Checks the scalar float and integer helpers against tables of inputs, with weight on the edges:
 * ties, values beyond the int32 range, NaN, wrapped angles, zero lengths and equal ends. Exact
 * comparison is used where a result must land on a given value, and a tolerance where rounding
 * error is expected.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

TEST(MathfTest, RoundGoesHalfToEven) {
    struct Case {
        float in;
        float expected;
    };
    // The neighbours of a tie guard against rounding by adding 0.5 and flooring: 0.49999997 + 0.5
    // is 1 in float and would give 1 instead of 0. The expected -0.0 also accepts 0.0, as the two
    // compare equal.
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-0.5f, -0.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {-3.5f, -4.0f},
        {2.4999998f, 2.0f},
        {2.5000002f, 3.0f},
        {0.49999997f, 0.0f},
        {-2.5000002f, -3.0f},
        {1.0f, 1.0f},
        {-7.0f, -7.0f},
        {0.0f, 0.0f},
        {123456.5f, 123456.0f},
        {4194304.5f, 4194304.0f},
        {4194305.5f, 4194306.0f},  // largest floats with a .5 fraction
        {16777216.0f, 16777216.0f},
        {-1e30f, -1e30f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.expected) << "Round(" << c.in << ")";
    }
    // NaN is not equal to itself, so it cannot go into the table above.
    EXPECT_TRUE(std::isnan(Mathf::Round(kNaN)));
    EXPECT_EQ(Mathf::Round(Mathf::Infinity), Mathf::Infinity);
}

TEST(MathfTest, ToIntConversionsRoundFloorCeilAndClampToInt32) {
    struct Case {
        float in;
        int32_t round, floor, ceil;
    };
    // Casting NaN or a float outside the int32 range to an integer is undefined in C++, so the
    // helpers have to catch these first. 2147483648 is one above kIntMax and is held at kIntMax;
    // NaN becomes 0.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-0.5f, 0, -1, 0},
        {0.7f, 1, 0, 1},
        {-0.7f, -1, -1, 0},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // largest float below 2^31
        {2147483648.0f, kIntMax, kIntMax, kIntMax},
        {1e20f, kIntMax, kIntMax, kIntMax},
        {-2147483648.0f, kIntMin, kIntMin, kIntMin},
        {-1e20f, kIntMin, kIntMin, kIntMin},
        {Mathf::Infinity, kIntMax, kIntMax, kIntMax},
        {Mathf::NegativeInfinity, kIntMin, kIntMin, kIntMin},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << "RoundToInt(" << c.in << ")";
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << "FloorToInt(" << c.in << ")";
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << "CeilToInt(" << c.in << ")";
    }
}

TEST(MathfTest, MixedArgumentTypesPromoteToFloat) {
    const float hp = 0.25f;
    // The result type is checked at compile time: one floating argument makes the result float,
    // integers alone keep int32_t, and a double is narrowed to float.
    static_assert(std::is_same_v<decltype(Mathf::Max(hp, 0)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(hp, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(3, 0, 10)), int32_t>);
    static_assert(std::is_same_v<decltype(Mathf::Min(0.5, 1)), float>);
    EXPECT_EQ(Mathf::Clamp(hp, 0, 1), 0.25f);  // not truncated to an integer
    EXPECT_EQ(Mathf::Max(hp, 0), 0.25f);
    // The double 0.1 and the float 0.1f differ slightly; the equality holds because the result is
    // a float.
    EXPECT_EQ(Mathf::Min(hp, 0.1), 0.1f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
    EXPECT_EQ(Mathf::Min({4, -2, 9}), -2);
    // An empty list has no first element to start from, so the answer is 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int32_t>{}), 0);
    // The true absolute value, 2147483648, does not fit into int32_t, so it is held at the
    // maximum.
    EXPECT_EQ(Mathf::Abs(kIntMin), kIntMax);
    // Zero counts as positive; there is no zero result for it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, AngleHelpersTakeTheShortWayAcross360) {
    struct Case {
        float a, b, t, expected;
    };
    // The result is the start plus a part of the shortest difference and is not wrapped back into
    // 0 to 360. From 720 to 30 the difference is 30, giving 750; from -170 to 170 it is -20, and a
    // quarter of that gives -175.
    const Case lerps[] = {
        {350.0f, 10.0f, 0.5f, 360.0f},  // through 360, not back through 180
        {10.0f, 350.0f, 0.5f, 0.0f},   {0.0f, 270.0f, 1.0f, -90.0f},  {-170.0f, 170.0f, 0.25f, -175.0f},
        {720.0f, 30.0f, 1.0f, 750.0f}, {350.0f, 10.0f, 2.0f, 370.0f},  // t clamped to 1
    };
    for (const Case& c : lerps) {
        EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-3f)
            << c.a << " -> " << c.b << " at " << c.t;
    }
    EXPECT_NEAR(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f, 1e-4f);
    // Exactly half a turn could go either way; the positive sign is expected.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f, 1e-4f);
    // The difference is 30, so a step of 15 gives 365, unwrapped. A step that covers the whole
    // difference returns the target as it was passed, 20 and not 380.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 20.0f, 15.0f), 365.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 20.0f, 100.0f), 20.0f, 1e-4f);
}

TEST(MathfTest, MoveTowardsStepsWithoutOvershoot) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f}, {9.0f, 10.0f, 3.0f, 10.0f}, {10.0f, 0.0f, 4.0f, 6.0f},
        {1.0f, 0.5f, 4.0f, 0.5f},  {5.0f, 5.0f, 1.0f, 5.0f},
    };
    // The step size is positive in both directions; the sign comes from where the target lies.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
    float value = 0.0f;
    // Three steps reach about 0.9, and the fourth is cut short at 1. The remaining steps must
    // leave the value there, which is why the comparison after the loop can be exact.
    for (int i = 0; i < 10; ++i) {
        value = Mathf::MoveTowards(value, 1.0f, 0.3f);
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_EQ(value, 1.0f);
}

TEST(MathfTest, RepeatAndPingPongStayInRange) {
    EXPECT_NEAR(Mathf::Repeat(7.5f, 3.0f), 1.5f, 1e-5f);
    // Wraps upwards into the range, where fmod would keep the sign and give -0.5.
    EXPECT_NEAR(Mathf::Repeat(-0.5f, 3.0f), 2.5f, 1e-5f);
    // The value runs up to 3 and back again: 4 is one past the top, so 2; 7 is one into the next
    // round trip, so 1.
    EXPECT_NEAR(Mathf::PingPong(4.0f, 3.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(Mathf::PingPong(7.0f, 3.0f), 1.0f, 1e-5f);
    // A zero length gives 0, not NaN.
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::PingPong(5.0f, 0.0f), 0.0f);
}

TEST(MathfTest, InterpolationClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    // 2 + 1.5 * 2 = 5, past the end, where the clamped version stops at 4.
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide 0 by 0; the answer is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // The curve 3t² - 2t³ gives 0.75 - 0.25 = 0.5 at the middle.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float value = 0.0f;
    // Passed by reference and updated by the call, so the same variable has to be handed back at
    // each step of one motion.
    float velocity = 0.0f;
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(value, 10.0f) << "step " << i;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The speed limit holds the first step back.
    float limitedVelocity = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, limitedVelocity, 0.1f, 5.0f, 0.02f);
    // At most 5 units per second for 0.02 seconds is 0.1, with one percent of slack.
    EXPECT_LE(limited, 5.0f * 0.02f * 1.01f);

    // No elapsed time: nothing moves and nothing becomes NaN.
    float stillVelocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, stillVelocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(stillVelocity, 2.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.00001 fails
    // at 1. Near zero just a tiny absolute gap is left, so 1e-30 already counts as different.
    const Case cases[] = {
        {1.0f, 1.0f + 5e-7f, true},
        {1.0f, 1.00001f, false},
        {1000000.0f, 1000000.5f, true},
        {1000000.0f, 1000002.0f, false},
        {0.0f, 0.0f, true},
        {0.0f, 1e-44f, true},  // a few denormals from zero
        {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
        // Swapped arguments must give the same answer.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " ~ " << c.a;
    }
    // Epsilon is the smallest positive float, not the spacing of floats around 1, so it is no use
    // as a general tolerance.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

}  // namespace
}  // namespace engine
