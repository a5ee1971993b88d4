/*
 * Checks that a run seed is eight letters or digits, that draws do not repeat, and that drawing
 * leaves the engine's random sequence untouched.
 */
#include "game/stage/run/run_seed.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/random.h"
#include "tests/support/engine_test.h"

namespace {

using RunSeedTest = test_support::EngineTest;

TEST_F(RunSeedTest, DrawsHaveTheSeedsFormAndDoNotRepeat) {
    std::set<std::string> seen;
    std::set<char> used;
    for (int i = 0; i < 2000; ++i) {
        const std::string seed = RunSeed::Draw();
        ASSERT_TRUE(RunSeed::IsSeed(seed)) << seed;
        // insert reports false for a seed already in the set.
        EXPECT_TRUE(seen.insert(seed).second) << "repeated: " << seed;
        used.insert(seed.begin(), seed.end());
    }
    // 16000 characters drawn uniformly from 62 reach every one of them.
    EXPECT_EQ(used.size(), RunSeed::kCharacters.size());
    EXPECT_EQ(RunSeed::kCharacters.size(), 62u);
}

TEST_F(RunSeedTest, DrawingLeavesTheEnginesGeneratorWhereItWas) {
    engine::Random::InitState(42);
    const int32_t expected = engine::Random::Range(0, 1 << 30);
    // The same start state again: the five draws in between must not change the number that
    // follows.
    engine::Random::InitState(42);
    for (int i = 0; i < 5; ++i) RunSeed::Draw();
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
}

TEST(RunSeedForm, OnlyEightLettersAndDigits) {
    struct Case {
        const char* text;
        bool seed;
    };
    // Seven and nine characters fail on length, and the dash fails although the length is eight.
    const Case cases[] = {{"aB3dE9zZ", true},   {"00000000", true},  {"aB3dE9z", false},
                          {"aB3dE9zZ1", false}, {"aB3d-9zZ", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(RunSeed::IsSeed(c.text), c.seed) << c.text;
}

}  // namespace
