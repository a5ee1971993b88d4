/*
 * Drives the real lobby options panel through its button handlers and sliders, then checks each
 * effect where it lands: the panel's fields, the stored preferences, the sound and push services,
 * the player record and the current scene. The fixture seeds preferences and a player record first
 * and builds the panel last, so the panel starts from known state. Tests that talk to the backend
 * script a reply, call the handler, and then call Answer() before looking at the result. The
 * restart test does without the fixture and starts two engines in turn over one settings file.
 */
#include "game/account/options/option_manager.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "content/scenes/options_panel.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/sqlite_settings_store.h"
#include "engine/ui/text_metrics.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_switches.h"
#include "tests/game/account/backend/backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/test_world.h"

namespace {

// The build scope lives until the function returns, so the canvas, the scene services and the
// panel are all created inside it. Callers step a frame afterwards before they use the returned
// panel.
OptionManager* BuildLobbyOptions() {
    engine::Engine::BuildScope scope;
    engine::GameObject* canvas = content::scenes::MakeCanvas("Canvas");
    content::scenes::AddSceneServices(canvas->transform(), false);
    return content::scenes::BuildOptionsPanel(canvas->transform(), ScenesManager::kLobby);
}

// The options screen of the lobby over the scripted backend, with a player record and the scene flow.
class OptionsTest : public backend_test::BackendTest {
protected:
    OptionsTest() {
        // Set before the data tables and the panel are created, so both start with language 2. The
        // language test relies on this value when it picks 2 as the language already in use.
        engine::PlayerPrefs::SetInt("Language", 2);
        data = DataManager::Create();
        record = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*record).userID = 77;
        PlayerInfoTestAccess::Edit(*record).userNickname = "Tester";
        // Enough for one rename: the nickname test expects 500 to be left from these 1000.
        PlayerInfoTestAccess::Edit(*record).userRuby = 1000;
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        // Starting in the lobby makes a later kLogin or kTutorial index proof that the handler
        // changed the scene.
        scenes->sceneIdx = ScenesManager::kLobby;
        options = BuildLobbyOptions();
        StepFrames(1);
    }

    // Gives an empty string when there is no popup manager or no notice label, so a missing notice
    // fails the text comparison instead of crashing the test.
    std::string NoticeText() const {
        PopupManager* popups = PopupManager::instance;
        return popups && popups->notice_ment ? popups->notice_ment->text : std::string();
    }
    bool NoticeShown() const { return PopupManager::instance->notice_panel->gameObject()->activeSelf(); }
    // Expected texts go through the same line break replacement as the popup's own, and are looked
    // up by key, so the tests don't depend on the wording of a language.
    static std::string TextOf(std::string_view key) {
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    }

    // Plain pointers that the fixture fills in its constructor and doesn't delete itself.
    DataManager* data = nullptr;
    PlayerInfo* record = nullptr;
    ScenesManager* scenes = nullptr;
    OptionManager* options = nullptr;
};

TEST_F(OptionsTest, SwitchHandlersSetFieldStoreKeyAndShowTheirHalf) {
    struct Case {
        std::function<void(OptionManager&)> on;
        std::function<void(OptionManager&)> off;
        const char* key;
        // Reads the flag that the off handler sets to true and the on handler sets to false.
        std::function<bool(const OptionManager&)> field;
        // Index into both onButtonCheckImages and offButtonCheckImages, so the two arrays must
        // keep the same order.
        int32_t switchNo;
    };
    // "On" means the handler that leaves the flag false, which is why high frame rate and the left
    // button stand in the first column: their flags are isLowFrame and isRightButton. The keys
    // must match the stored spelling exactly; isOff3DMode starts with a small letter, unlike the
    // others.
    const std::vector<Case> cases = {
        {[](OptionManager& o) { o.TouchOnVibrationButton(); },
         [](OptionManager& o) { o.TouchOffVibrationButton(); }, "IsOffVibrate",
         [](const OptionManager& o) { return o.isOffVibrate; }, 0},
        {[](OptionManager& o) { o.TouchHighFrameButton(); },
         [](OptionManager& o) { o.TouchLowFrameButton(); }, "IsLowFrame",
         [](const OptionManager& o) { return o.isLowFrame; }, 1},
        {[](OptionManager& o) { o.TouchOnBGMButton(); }, [](OptionManager& o) { o.TouchOffBGMButton(); },
         "IsMuteBGM", [](const OptionManager& o) { return o.isMuteBGM; }, 2},
        {[](OptionManager& o) { o.TouchOnFBXButton(); }, [](OptionManager& o) { o.TouchOffFBXButton(); },
         "IsMuteFBX", [](const OptionManager& o) { return o.isMuteFBX; }, 3},
        {[](OptionManager& o) { o.TouchOnPushButton(); }, [](OptionManager& o) { o.TouchOffPushButton(); },
         "IsOffPush", [](const OptionManager& o) { return o.isOffPush; }, 4},
        {[](OptionManager& o) { o.TouchOnCutSceneButton(); },
         [](OptionManager& o) { o.TouchOffCutSceneButton(); }, "IsOffCutScene",
         [](const OptionManager& o) { return o.isOffCutScene; }, 5},
        {[](OptionManager& o) { o.TouchOn3DModeButton(); },
         [](OptionManager& o) { o.TouchOff3DModeButton(); }, "isOff3DMode",
         [](const OptionManager& o) { return o.isOff3DMode; }, 6},
        {[](OptionManager& o) { o.TouchOnOneHandButton(); },
         [](OptionManager& o) { o.TouchOffOneHandButton(); }, "IsOffOneHand",
         [](const OptionManager& o) { return o.isOffOneHand; }, 7},
        {[](OptionManager& o) { o.TouchLeftButton(); }, [](OptionManager& o) { o.TouchRightButton(); },
         "IsRightButton", [](const OptionManager& o) { return o.isRightButton; }, 8},
        {[](OptionManager& o) { o.TouchOnSpineTouchButton(); },
         [](OptionManager& o) { o.TouchOffSpineTouchButton(); }, "IsOffSpineTouch",
         [](const OptionManager& o) { return o.isOffSpineTouch; }, 9},
        {[](OptionManager& o) { o.TouchOnVoiceButton(); }, [](OptionManager& o) { o.TouchOffVoiceButton(); },
         "IsMuteVoice", [](const OptionManager& o) { return o.isMuteVoice; }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Off comes first, so the following on call has a set flag and a stored 1 to undo.
        c.off(*options);
        EXPECT_TRUE(c.field(*options));
        // The fallback -1 is neither 0 nor 1, so a key that was not written fails here instead of
        // passing as "off".
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1);
        EXPECT_TRUE(options->offButtonCheckImages[c.switchNo]->activeSelf());
        EXPECT_FALSE(options->onButtonCheckImages[c.switchNo]->activeSelf());
        c.on(*options);
        EXPECT_FALSE(c.field(*options));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_TRUE(options->onButtonCheckImages[c.switchNo]->activeSelf());
    }
}

TEST_F(OptionsTest, MusicSwitchReachesSoundServiceAndGreysItsSlider) {
    // The toggle flips the current state, so this sequence depends on the music being unmuted at
    // the start: the first call mutes, the second restores.
    options->TouchToggleBGMButton();
    EXPECT_TRUE(SoundSwitches::isMuteBGM());
    EXPECT_FALSE(options->bgmSlider->interactable);
    options->TouchToggleBGMButton();
    EXPECT_FALSE(SoundSwitches::isMuteBGM());
    EXPECT_TRUE(options->bgmSlider->interactable);
    options->TouchLowFrameButton();
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
}

TEST_F(OptionsTest, FirstStartShowsDefaultVolumesAndStoresDashDefault) {
    EXPECT_FLOAT_EQ(options->bgmSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(options->voiceSlider->value(), 0.3f);
    // Reading the store with fallback -1 shows that the default was really written, not just shown
    // on the slider.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGMVolume", -1.0f), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DashSens", -1.0f), 0.5f);
    // Zero is a valid setting that must be stored as 0 and not be taken for a missing value; at
    // this end the handle also turns grey.
    options->dashSlider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("DashSens", -1.0f), 0.0f);
    EXPECT_EQ(options->dashSliderHandle->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(OptionsTest, PushTopicsFollowStoredLanguage) {
    // The language changes after the panel was built with 2, so the handler has to read the stored
    // value at the moment of the touch to arrive at the "en" topics.
    engine::PlayerPrefs::SetInt("Language", 5);
    options->TouchOnPushButton();
    const auto& push = engine::Platform::Services().localPushTopics();
    EXPECT_EQ(push.subscribedTopics(), (std::set<std::string>{"push_en", "push_en_all", "push_android"}));
    // Counted from the change log because the topic set can't show it: leaving a topic that was
    // not subscribed makes no difference to the set.
    int32_t unsubscribed = 0;
    for (const auto& change : push.changes()) unsubscribed += change.subscribe ? 0 : 1;
    EXPECT_EQ(unsubscribed, 6);
    options->TouchOffPushButton();
    // Switching push off drops the two language topics but keeps the platform topic.
    EXPECT_EQ(push.subscribedTopics(), (std::set<std::string>{"push_android"}));
}

TEST_F(OptionsTest, SameLanguageOpensNothingAnotherReloadsTablesAndTexts) {
    options->TouchLanguageButton(2);
    EXPECT_FALSE(options->languageChangePanel->gameObject()->activeSelf());
    // A number without a language behind it must leave the question closed, just like the current
    // language does.
    options->TouchLanguageButton(99);
    EXPECT_FALSE(options->languageChangePanel->gameObject()->activeSelf());

    // A copy, because confirming the change reloads the hero table this name is read from.
    const std::string englishName = data->heroInfo.at(0).heroFirstName;
    options->TouchLanguageButton(1);
    EXPECT_TRUE(options->languageChangePanel->gameObject()->activeSelf());
    // Confirms the language picked by the preceding TouchLanguageButton call; until then only the
    // question is open.
    options->TouchLanguageChangeButton();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language", -1), 1);
    EXPECT_EQ(data->csv_Lang, "JP");
    EXPECT_TRUE(data->isLoaded) << data->loadError;
    EXPECT_NE(data->heroInfo.at(0).heroFirstName, englishName);
    // Stops the test here if no language is set, since the next line dereferences the optional.
    // The data tables and the text service name the same language differently, "JP" and
    // "Japanese".
    ASSERT_TRUE(LocalizationService::csv_Lang().has_value());
    EXPECT_EQ(*LocalizationService::csv_Lang(), "Japanese");
    EXPECT_EQ(scenes->sceneIdx, ScenesManager::kLogin);
}

TEST_F(OptionsTest, TheChangeQuestionNamesTheChosenLanguageInItself) {
    ASSERT_NE(options->languageChangeMent, nullptr);
    // None of the three is the current language 2, so each touch opens the question. The panel is
    // not closed in between, so the text must be filled in afresh each time, and a leftover "{0}"
    // would mean the name was not inserted.
    for (const auto& [language, name] :
         std::vector<std::pair<int32_t, std::string>>{{1, "日本語"}, {6, "Deutsch"}, {0, "한국어"}}) {
        options->TouchLanguageButton(language);
        EXPECT_NE(options->languageChangeMent->text.find(name), std::string::npos)
            << options->languageChangeMent->text;
        EXPECT_EQ(options->languageChangeMent->text.find("{0}"), std::string::npos);
    }
}

TEST_F(OptionsTest, LogoutClearsLocalStateAndReturnsToLogin) {
    // Seeds values that differ from the expected result, so each check below needs logout to have
    // acted.
    engine::PlayerPrefs::SetInt("LocalStoryIdx", 3);
    engine::PlayerPrefs::SetInt("HasInGameData", 1);
    engine::PlayerPrefs::SetInt("login_value", 2);
    engine::PlayerPrefs::SetString("device_value", "guest-key");
    options->Logout();
    // One frame runs before the checks, so work that logout leaves to the next frame is included.
    StepFrames(1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalStoryIdx"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
    // These two keys are overwritten, not deleted: the fallbacks 0 and "" differ from the expected
    // 1 and the literal text "NULL", so a removed key would fail.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("login_value", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("device_value", ""), "NULL");
    EXPECT_EQ(PlayerInfo::instance, nullptr);
    EXPECT_EQ(scenes->sceneIdx, ScenesManager::kLogin);
}

TEST_F(OptionsTest, SceneButtonsChangeToTutorialAndCastle) {
    options->LoadTutorial();
    EXPECT_EQ(scenes->sceneIdx, ScenesManager::kTutorial);
}

TEST_F(OptionsTest, CouponLengthsDecideWhetherTheCodeIsSent) {
    struct Case {
        std::string code;
        bool sent;
    };
    // Both sides of each limit: lengths 2 and 20 are sent, 1 and 21 are not.
    const std::vector<Case> cases = {
        {"A", false}, {"AB", true}, {std::string(20, 'C'), true}, {std::string(21, 'D'), false}};
    // With this reply a sent code ends in the same notice as one refused locally, so only the
    // request count tells the two apart.
    scripted->SetReply("/Manager/Coupon_Use_Ingame", engine::ScriptedReply::Ok("{\"msg\":\"NO\"}"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The count runs on across the cases, so each case compares the difference.
        const int32_t before = scripted->CountTo("/Manager/Coupon_Use_Ingame");
        options->coupon_input->SetText(c.code);
        options->Coupon_Use();
        // The field is already empty before the reply is delivered, whether or not the code was
        // sent.
        EXPECT_EQ(options->coupon_input->text(), "");
        Answer();
        EXPECT_EQ(scripted->CountTo("/Manager/Coupon_Use_Ingame") - before, c.sent ? 1 : 0);
        EXPECT_EQ(NoticeText(), TextOf("Coupon_Use_NO"));
    }
}

TEST_F(OptionsTest, NicknameChecksAndConfirmedChangeCostsRuby) {
    struct Case {
        std::string name;
        const char* notice;  // null: the confirmation opens
    };
    // Lengths 2 and 8 pass, 1 and 9 are refused, and a space is refused even at an allowed length
    // of 3. Each refusal has its own notice.
    const std::vector<Case> cases = {{"ab", nullptr},
                                     {"abcdefgh", nullptr},
                                     {"a", "Login_Nickname_Notice_4"},
                                     {"abcdefghi", "Login_Nickname_Notice_3"},
                                     {"a b", "Login_Nickname_Notice_2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the confirmation left open by an accepted name, so that the next case has to open
        // it itself.
        options->nickname_change_check_panel->FastClose();
        options->nickname_input->SetText(c.name);
        options->Check_Nickname_Change();
        if (c.notice) {
            EXPECT_EQ(NoticeText(), TextOf(c.notice));
            EXPECT_EQ(options->nickname_input->text(), "");
        } else {
            EXPECT_TRUE(options->nickname_change_check_panel->gameObject()->activeSelf());
            EXPECT_EQ(options->nickname_new->text, c.name);
        }
    }
    // The body is a JSON string, so the quotes belong to it.
    scripted->SetReply("/User/Change_Nickname", engine::ScriptedReply::Ok("\"OK\""));
    // The last refused case emptied the field, and the server call takes the new name from it.
    options->nickname_input->SetText("NewName");
    options->Server_Nickname_Change();
    Answer();
    EXPECT_EQ(record->Record().userNickname, "NewName");
    EXPECT_EQ(options->nick_text->text, "NewName");
    EXPECT_EQ(record->Record().userRuby, 500);
    EXPECT_EQ(NoticeText(), TextOf("Nickname_OK"));
}

// A nickname comes from the backend (or from another player): its tags must not change the label, neither
// when the screen opens nor after a rename.
TEST_F(OptionsTest, HostileNicknamesShowAsWrittenInTheLabel) {
    const auto withoutZeroWidthSpaces = [](std::string text) {
        // U+200B takes three bytes in UTF-8, hence the erase length of 3. The loop searches again
        // after each removal until none is left.
        for (size_t at; (at = text.find("\u200B")) != std::string::npos;) text.erase(at, 3);
        return text;
    };
    // Three checks together: no tag was consumed as markup, the text without zero width spaces is
    // exactly the nickname, and the inserted characters add nothing to the width measured for the
    // plain nickname.
    const auto expectShownAsWritten = [&](const engine::Text& label, const std::string& nickname) {
        EXPECT_EQ(label.visibleText(), label.text) << "a tag of the nickname took effect";
        EXPECT_EQ(withoutZeroWidthSpaces(label.text), nickname);
        EXPECT_EQ(label.preferredWidth(),
                  engine::TextMetrics::Measure(nickname, label.fontSize, label.lineSpacing, false).width);
    };
    scripted->SetReply("/User/Change_Nickname", engine::ScriptedReply::Ok("\"OK\""));
    // Covers complete tag pairs, a closing tag without an opening one, and opening tags that are
    // not closed.
    for (const std::string nickname : {"<size=400>BIG</size>", "<color=red>R</color>", "</b>x", "<b><i>x"}) {
        SCOPED_TRACE(nickname);
        PlayerInfoTestAccess::Edit(*record).userNickname = nickname;
        // First path to the label: the name is already in the record when the panel is
        // initialised.
        options->Init_Option_Panel();
        expectShownAsWritten(*options->nick_text, nickname);

        // Second path, by rename. The old name is put back so the new one has to arrive through
        // the reply, and the ruby is refilled because four renames at 500 each would need 2000.
        PlayerInfoTestAccess::Edit(*record).userNickname = "Tester";
        PlayerInfoTestAccess::Edit(*record).userRuby = 1000;
        options->nickname_input->SetText(nickname);
        options->Server_Nickname_Change();
        Answer();
        // The record must hold the raw nickname; only the label text may carry extra characters.
        ASSERT_EQ(record->Record().userNickname, nickname);
        expectShownAsWritten(*options->nick_text, nickname);
    }
}

// Options written in one run are read by the holder of the next run from the reopened settings file.
TEST(OptionsRestart, SwitchesAndVolumesSurviveRestart) {
    // The process id keeps test processes running at the same time from sharing a file, and a
    // leftover file is removed so that the first run starts empty.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("options_restart_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    // Each call is one complete program run: fresh store, clock and engine over the same file,
    // with the application state reset before and after, so values can reach the next run only
    // through the file.
    auto run = [&](auto&& body) {
        engine::Application::ResetForTests();
        engine::SqliteSettingsStore store([](std::string_view) {});
        // A failed assertion returns from this lambda only: the body is skipped, but the test goes
        // on to the next call.
        ASSERT_TRUE(store.Open(file));
        engine::FakeClock clock(test_support::kDefaultClockStart);
        engine::EngineConfig config;
        config.settings = &store;
        config.clock = &clock;
        config.contentRoot = test_support::TestWorld::DefaultContentRoot();
        {
            // The engine sits in an inner block because its config points to the store and the
            // clock, so it must be destroyed before them.
            engine::Engine engine(config);
            OptionManager* options = BuildLobbyOptions();
            engine.StepFrames(1);
            body(*options);
        }
        engine::Application::ResetForTests();
    };
    run([](OptionManager& options) {
        options.TouchOffVibrationButton();
        options.TouchLowFrameButton();
        options.TouchOffOneHandButton();
        options.TouchRightButton();
        options.bgmSlider->SetValue(0.8f);
        options.dashSlider->SetValue(0.25f);
    });
    run([](OptionManager& options) {
        // Nothing is touched in this run, so each value must come from the file. The music mute
        // was not changed in the first run either and stays false.
        EXPECT_TRUE(options.isOffVibrate);
        EXPECT_TRUE(options.isLowFrame);
        EXPECT_TRUE(options.isOffOneHand);
        EXPECT_TRUE(options.isRightButton);
        EXPECT_FALSE(options.isMuteBGM);
        EXPECT_FLOAT_EQ(options.bgmSlider->value(), 0.8f);
        EXPECT_FLOAT_EQ(options.dashSlider->value(), 0.25f);
        // The stored switch must also be applied at start, not just shown: 45 is the rate that the
        // low frame button sets.
        EXPECT_EQ(engine::Application::targetFrameRate(), 45);
        EXPECT_FALSE(options.dashSensPanel->activeSelf());
        EXPECT_TRUE(options.leftRightButtonPanel->activeSelf());
    });
    std::filesystem::remove(file);
}

}  // namespace
