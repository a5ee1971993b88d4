// The resume popup of an interrupted run as the player meets it on arriving in the lobby: its resume
// button, its discard button and the back key.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/popups/popup_fade.h"
#include "tests/game/foundation/scenes/scenes_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/ui_input.h"

namespace scenes_test {
namespace {

struct ResumeCase {
    const char* name;
    const char* button;  // nullptr: the back key
    // Decides which outcome is checked: arrival in the stage with the save kept, or staying in the
    // lobby with the save gone.
    bool resumes;
};

class ResumePopupTest : public ScenesTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumePopupTest, TheSavedRunIsResumedOrDiscardedFromThePopup) {
    const ResumeCase c = GetParam();
    PlayerInfoTestAccess::Edit(player()).tutorial_index = 6;
    // Saved before the lobby is entered, because the popup is offered on arrival.
    SaveRun(50, 0, 3, 1);
    ASSERT_TRUE(Change(ScenesManager::kLobby));
    ASSERT_TRUE(scenes().RestartPanel->gameObject()->activeSelf());
    StepSeconds(1.0f);  // the popup has faded in
    // Noted before the input, so that the wait below needs a new arrival and cannot be satisfied
    // by the one in the lobby.
    const int32_t before = scenes().arrivalCount();
    if (c.button) {
        engine::GameObject* button = nullptr;
        for (engine::GameObject* go : AllObjects()) {
            // Inactive objects of the same name are passed over; among several active ones the
            // last found is used.
            if (go->name == c.button && go->activeInHierarchy()) button = go;
        }
        ASSERT_NE(button, nullptr) << c.button;
        // Confirms that the tap was accepted, so a later failure is about the button's effect and
        // not about reaching it.
        ASSERT_EQ(test_support::ClickObject(world(), button), engine::InputInjector::ClickResult::Queued);
    } else {
        test_support::PressBack(world());
    }
    EXPECT_FALSE(scenes().RestartPanel->gameObject()->activeSelf());
    if (c.resumes) {
        EXPECT_EQ(player().Record().selectedChapterIdx, 320);
        // Both conditions are needed: the count shows that a new scene was reached, the flag that
        // its loading is over. The limit ends the wait if the change never comes.
        ASSERT_TRUE(RunUntil([&] { return scenes().arrivalCount() > before && !scenes().isLoading; }, 3000));
        EXPECT_EQ(scenes().sceneIdx, ScenesManager::kStage);
        EXPECT_TRUE(engine::PlayerPrefs::HasKey("HasInGameData"));  // the stage restores from it
    } else {
        // Gives a wrongly started scene change a few frames to show itself.
        StepFrames(5);
        EXPECT_EQ(scenes().sceneIdx, ScenesManager::kLobby);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ResumePopupTest,
                         ::testing::Values(ResumeCase{"Resume", "Resume Button", true},
                                           ResumeCase{"Discard", "Discard Button", false},
                                           ResumeCase{"BackKey", nullptr, false}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace scenes_test
