/*
 * Pins down the seeded random generator from two sides: its exact output, and the bounds and
 * spread of the values derived from that output. The exact tests compare against fixed numbers or
 * a replay from a saved state, so they break as soon as a call consumes a different number of
 * draws. The statistical tests use fixed seeds too, so a run repeats exactly and a new failure
 * means the generator changed, not bad luck.
 */
#include "engine/math/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int kDraws = 20000;

TEST(RandomGeneratorTest, FixedSeedGivesTheReferenceSequence) {
    // Reference values of xorshift128 seeded through the linear recurrence, computed independently.
    RandomGenerator random(12345);
    const uint32_t expected[] = {692788716u, 3673367756u, 558115199u, 1391799970u, 589364589u};
    for (const uint32_t value : expected) EXPECT_EQ(random.NextUInt32(), value);
    // These continue from the five draws above, so they hold only while nothing else advances the
    // state in between.
    const int32_t expectedRange[] = {41, 69, 90, 90, 66, 16, 63, 92};
    for (const int32_t value : expectedRange) EXPECT_EQ(random.Range(0, 100), value);

    RandomGenerator negative(-7);
    // The seed's bits are taken as unsigned, so -7 becomes 2^32 - 7 = 4294967289 in the first
    // word.
    EXPECT_EQ(negative.state(), (RandomGenerator::State{4294967289u, 197869118u, 1194376311u, 2253851124u}));
    EXPECT_EQ(negative.NextUInt32(), 2253860592u);
}

TEST(RandomGeneratorTest, SavedStateReplaysTheSameDraws) {
    RandomGenerator random(99);
    for (int i = 0; i < 10; ++i) random.NextUInt32();
    const RandomGenerator::State saved = random.state();
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) {
        // The calls share one state, so the replay loop below must make the same calls in the same
        // order, even though only one component of each point is kept.
        first.push_back(random.value());
        first.push_back(random.Range(-5.0f, 5.0f));
        first.push_back(static_cast<float>(random.Range(0, 7)));
        first.push_back(random.insideUnitCircle().x);
        first.push_back(random.onUnitSphere().z);
    }
    random.SetState(saved);
    std::vector<float> replay;
    for (int i = 0; i < 50; ++i) {
        replay.push_back(random.value());
        replay.push_back(random.Range(-5.0f, 5.0f));
        replay.push_back(static_cast<float>(random.Range(0, 7)));
        replay.push_back(random.insideUnitCircle().x);
        replay.push_back(random.onUnitSphere().z);
    }
    EXPECT_EQ(first, replay);

    RandomGenerator reseeded(5);
    const uint32_t a = reseeded.NextUInt32();
    reseeded.ResetSeed(5);
    EXPECT_EQ(reseeded.NextUInt32(), a);

    // An all-zero state would stick at zero forever; it restarts from seed 0 instead.
    reseeded.SetState(RandomGenerator::State{});
    EXPECT_EQ(reseeded.state(), RandomGenerator(0).state());
    // xorshift128 turns an all-zero state into a zero draw, so a nonzero draw shows that the state
    // was really replaced.
    EXPECT_NE(reseeded.NextUInt32(), 0u);
}

TEST(RandomGeneratorTest, IntRangeExcludesTheTopAndReachesEveryOtherValue) {
    RandomGenerator random(1);
    std::array<int, 5> seen{};
    for (int i = 0; i < kDraws; ++i) {
        const int32_t v = random.Range(-2, 3);
        // These checks are fatal because v + 2 indexes seen: -2 goes to slot 0 and 2 to slot 4.
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[v + 2];
    }
    // The bound is 20000 / 5 * 9 / 10 = 3600 hits, against 4000 expected for each value.
    for (const int count : seen) EXPECT_GT(count, kDraws / 5 * 9 / 10);  // roughly even

    for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.Range(7, 8), 7);
    EXPECT_EQ(random.Range(4, 4), 4);
    // A reversed integer range gives its first argument; the ends are not swapped as they are for
    // floats.
    EXPECT_EQ(random.Range(9, 2), 9);

    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, more than int32_t can hold.
        const int32_t v = random.Range(kMin, kMax);
        ASSERT_LT(v, kMax);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomGeneratorTest, FloatRangeStaysInsideBothEnds) {
    struct Case {
        float min, max;
    };
    // In the last pair max - min overflows float to infinity, so a plain min + t * (max - min)
    // would leave the range.
    const Case cases[] = {
        {0.0f, 1.0f},    {0.1f, 0.3f},
        {-5.5f, -5.25f}, {3.0f, -3.0f},  // reversed: between the two
        {2.0f, 2.0f},    {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    };
    RandomGenerator random(2024);
    for (const Case& c : cases) {
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < kDraws; ++i) {
            const float v = random.Range(c.min, c.max);
            ASSERT_GE(v, low) << c.min << ".." << c.max;
            ASSERT_LE(v, high) << c.min << ".." << c.max;
        }
    }
    // The limits start crossed so that the first draw replaces both.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomGeneratorTest, UnitShapesAreRespectedAndFilledEvenly) {
    RandomGenerator random(7);
    int innerCircle = 0, innerSphere = 0;
    Vector3 sphereSum;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 c = random.insideUnitCircle();
        ASSERT_LE(c.magnitude(), 1.0f);
        if (c.magnitude() <= 0.5f) ++innerCircle;

        const Vector3 s = random.insideUnitSphere();
        ASSERT_LE(s.magnitude(), 1.0f);
        if (s.magnitude() <= 0.5f) ++innerSphere;

        const Vector3 on = random.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        sphereSum += on;

        const Quaternion q = random.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform by area and volume: a quarter of the disc, an eighth of the ball lies within half the radius.
    EXPECT_NEAR(innerCircle / static_cast<float>(kDraws), 0.25f, 0.02f);
    // A radius drawn uniformly would put half the points here instead of an eighth.
    EXPECT_NEAR(innerSphere / static_cast<float>(kDraws), 0.125f, 0.015f);
    // The mean of 20000 independent unit vectors is typically about 1 / sqrt(20000) = 0.007 long.
    EXPECT_LT((sphereSum / static_cast<float>(kDraws)).magnitude(), 0.03f);  // no favoured direction
}

}  // namespace
}  // namespace engine
