#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/random_generator.h"
#include "engine/physics/pair_index.h"

namespace {

using engine::physics_detail::PairIndex;

// Random sets, replacements and erasures against a standard map, over few distinct keys (so that the
// same keys come and go, and probe runs wrap round the table's end and close up again after erasures)
// and over many (so that the table grows while holding members).
TEST(PairIndexTest, AgreesWithAStandardMapThroughSetsAndErasures) {
    for (const int32_t keyCount : {40, 5000}) {
        engine::RandomGenerator random(static_cast<uint32_t>(keyCount));
        std::vector<uint64_t> keys;
        for (int32_t i = 0; i < keyCount; ++i) {
            // Pair keys as the world makes them: two ids, the trigger flag in the top bit.
            const auto a = static_cast<uint64_t>(random.Range(0, 1 << 20));
            const auto b = static_cast<uint64_t>(random.Range(0, 1 << 20));
            keys.push_back((a << 32) | b | (i % 2 == 0 ? (1ULL << 63) : 0ULL));
        }
        PairIndex index;
        std::unordered_map<uint64_t, uint32_t> expected;
        for (int32_t step = 0; step < 40000; ++step) {
            const uint64_t key = keys[static_cast<size_t>(random.Range(0, keyCount))];
            if (random.Range(0, 3) == 0) {
                index.Erase(key);
                expected.erase(key);
            } else {
                const auto value = static_cast<uint32_t>(step);
                index.Set(key, value);
                expected[key] = value;
            }
            ASSERT_EQ(index.size(), expected.size()) << "step " << step;
        }
        for (const uint64_t key : keys) {
            const auto found = expected.find(key);
            EXPECT_EQ(index.Find(key), found == expected.end() ? PairIndex::kNone : found->second);
        }
    }
}

TEST(PairIndexTest, AnEmptyIndexFindsNothingAndErasesNothing) {
    PairIndex index;
    EXPECT_EQ(index.Find(7), PairIndex::kNone);
    index.Erase(7);
    EXPECT_EQ(index.size(), 0u);
    index.Set(0, 3);
    EXPECT_EQ(index.Find(0), 3u);
    index.Erase(0);
    EXPECT_EQ(index.Find(0), PairIndex::kNone);
}

}  // namespace
