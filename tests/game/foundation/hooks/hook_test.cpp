#include "game/foundation/hooks/hook.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Hook, UnsetHookDoesNothingAndAnswersTheDefault) {
    Hook<void(int)> plain;
    Hook<bool()> blocker;
    Hook<std::optional<int>()> fact;
    plain(3);
    EXPECT_FALSE(plain.IsSet());
    EXPECT_FALSE(blocker());
    EXPECT_EQ(fact(), std::nullopt);
}

TEST(Hook, OnlyItsOwnerClearsIt) {
    int first = 0, second = 0;
    Hook<void(int)> hook;
    const int ownerA = 0, ownerB = 0;
    hook.Set(&ownerA, [&](int v) { first += v; });
    // A second owner replaces the first, as a newer screen copy would.
    hook.Set(&ownerB, [&](int v) { second += v; });
    hook(2);
    // The first owner going away later leaves the newer owner's hook in place.
    hook.Clear(&ownerA);
    hook(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);
    hook.Clear(&ownerB);
    EXPECT_FALSE(hook.IsSet());
    hook(4);
    EXPECT_EQ(second, 5);
}

}  // namespace
