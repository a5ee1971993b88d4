/*
 * Checks that the static PlayerPrefs calls go to the bound store, or to a fallback store in memory
 * when none is bound. The binding and the fallback are shared by the whole process, so the fixture
 * resets both around each test.
 */
#include "engine/storage/player_prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/memory_settings_store.h"

namespace engine {
namespace {

// The fallback lives for the whole process: start and end every test with it empty and nothing bound.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unbinding comes first and the fallback is cleared directly, so a store that is still
        // bound is not touched.
        PlayerPrefs::Bind(nullptr);
        PlayerPrefs::Fallback().DeleteAll();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(PlayerPrefsTest, MissingKeysReadTheGameDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("HasInGameData"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("login_value"), "");
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume", 0.3f), 0.3f);
    EXPECT_FALSE(PlayerPrefs::HasKey("HasInGameData"));
}

TEST_F(PlayerPrefsTest, UnboundCallsUseTheFallback) {
    PlayerPrefs::SetInt("Language", 2);
    PlayerPrefs::SetString("device_value", "abc");
    EXPECT_EQ(&PlayerPrefs::Store(), &PlayerPrefs::Fallback());
    EXPECT_EQ(PlayerPrefs::Fallback().GetInt("Language", 0), 2);
    // Only the difference is compared, because other tests may have saved to the same fallback.
    const int32_t saves = PlayerPrefs::Fallback().SaveCount();
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::Fallback().SaveCount(), saves + 1);
}

TEST_F(PlayerPrefsTest, BoundStoreTakesEveryCallUntilUnbound) {
    PlayerPrefs::SetInt("Language", 1);
    MemorySettingsStore store;
    PlayerPrefs::Bind(&store);

    // The 1 set above lies in the fallback; binding copies nothing into the new store.
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    PlayerPrefs::SetInt("Language", 5);
    PlayerPrefs::SetFloat("DashSens", 0.5f);
    PlayerPrefs::SetString("login_value", "x");
    PlayerPrefs::DeleteKey("login_value");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(store.GetInt("Language", 0), 5);
    EXPECT_EQ(store.GetFloat("DashSens", 0.0f), 0.5f);
    EXPECT_FALSE(store.HasKey("login_value"));
    EXPECT_EQ(store.SaveCount(), 1);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("Language"));

    PlayerPrefs::Bind(nullptr);
    // The 5 and the DeleteAll went to the bound store only, so the fallback still holds its 1.
    EXPECT_EQ(PlayerPrefs::GetInt("Language"), 1);
}

TEST_F(PlayerPrefsTest, DestroyedStoreUnbindsItself) {
    {
        MemorySettingsStore store;
        PlayerPrefs::Bind(&store);
        PlayerPrefs::SetInt("TutorialIdx", 3);
    }
    EXPECT_EQ(&PlayerPrefs::Store(), &PlayerPrefs::Fallback());
    // The 3 went away with the store that held it.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialIdx"), 0);

    // Destroying a store that is not the bound one leaves the binding alone.
    MemorySettingsStore bound;
    PlayerPrefs::Bind(&bound);
    { MemorySettingsStore other; }
    EXPECT_EQ(&PlayerPrefs::Store(), &bound);
}

}  // namespace
}  // namespace engine
