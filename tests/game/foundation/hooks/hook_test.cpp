#include "game/foundation/hooks/hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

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

// Two slots as a service header declares them: one that a screen sets, one that nothing ever sets.
struct RegistryTestHooks {
    inline static Hook<void()> answered;
    inline static Hook<int(int)> forgotten;
    static constexpr uint32_t kAnsweredLine = __LINE__ - 2;
    static constexpr uint32_t kForgottenLine = __LINE__ - 2;
};

TEST(Hook, TheRegistryNamesASlotThatNothingSetByItsPlace) {
    const int owner = 0;
    RegistryTestHooks::answered.Set(&owner, [] {});
    RegistryTestHooks::answered.Clear(&owner);
    const std::vector<std::string> unset = HookRegistry::NeverSet();
    // An entry is the file and the slot's name, or the file and line where its source cannot be read.
    const std::string file =
        HookRegistry::Place(__FILE__, 0).substr(0, HookRegistry::Place(__FILE__, 0).rfind(':'));
    const auto listed = [&](const std::string& name, uint32_t line) {
        return std::any_of(unset.begin(), unset.end(), [&](const std::string& entry) {
            return entry == file + " " + name || entry == HookRegistry::Place(__FILE__, line);
        });
    };
    // Cleared again, a slot that was set once has had its owner.
    EXPECT_FALSE(listed("answered", RegistryTestHooks::kAnsweredLine));
    EXPECT_TRUE(listed("forgotten", RegistryTestHooks::kForgottenLine));
}

TEST(Hook, APlaceReadsFromItsGameFolderWhereverTheBuildFoundIt) {
    EXPECT_EQ(HookRegistry::Place("/home/ci/src/game/shop/lobby_shop_pages.h", 12),
              "game/shop/lobby_shop_pages.h:12");
    EXPECT_EQ(HookRegistry::Place("../../game/shop/lobby_shop_pages.h", 12),
              "game/shop/lobby_shop_pages.h:12");
    EXPECT_EQ(HookRegistry::Place("game/shop/lobby_shop_pages.h", 3), "game/shop/lobby_shop_pages.h:3");
}

}  // namespace
