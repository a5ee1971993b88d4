#include "engine/core/random.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

using RandomTest = test_support::EngineTest;

// A point drawn on the ground plane takes x before z on every compiler, so one seed gives one run.
TEST_F(RandomTest, RangeXZDrawsXThenZ) {
    engine::Random::InitState(77);
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-5.0f, 5.0f);

    engine::Random::InitState(77);
    const engine::Vector3 p = engine::Random::RangeXZ(-1.0f, 1.0f, 0.5f, -5.0f, 5.0f);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, 0.5f);
    EXPECT_EQ(p.z, z);
}

}  // namespace
