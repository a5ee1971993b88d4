// The content-mode page as the default run reaches it: the game's content from its first scene, a player
// logged in against the local backend on loopback, the lobby loaded, and the adventure stage and the PvP
// battle launched from their pages into their scenes.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/events/event_adventure_manager.h"
#include "game/events/event_mode_manager.h"
#include "game/events/event_pvp_manager.h"
#include "game/events/event_tap_panel_manger.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/social/pvp_panels.h"
#include "tests/support/backend_scene_test.h"
#include "tools/local_backend/local_backend.h"

namespace modes_test {
namespace {

// Holds the steps that both tests take in the same order: wait for the login scene, sign accounts
// up, then log one in and enter the lobby. Each step ends by waiting until the client is idle, so
// the next one does not overlap requests still under way.
class ModePagesIntegrationTest : public test_support::BackendSceneTest {
protected:
    ModePagesIntegrationTest() : BackendSceneTest("mode_pages_test") {}
    // Signs up an account past the first-lobby tutorial with `chapterClear` stages cleared.
    void SignUp(const std::string& nickname, const std::string& device, int64_t chapterClear) {
        // The ASSERT macros below leave this helper alone when they fail; the calling test carries
        // on to its next line.
        ServerFunction* server = ServerFunction::instance;
        ASSERT_EQ(Request([&](auto cb) { server->Add_User_New(nickname, device, "uid", "English", cb); }),
                  "OK");
        // Sign-up takes no progress values, so they are written straight into the backend's stored
        // record. This has to come before EnterLobby, whose login is what brings the record to the
        // client.
        backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(device);
            if (!account) return false;
            account->record["tutorial_index"] = 9;
            account->record["chapter_clear"] = chapterClear;
            return store.SetRecord(account->userIndex, account->record);
        });
        ASSERT_TRUE(Await([&] { return Idle(); }));
    }
    // Logs `device` in and loads the lobby; its content-mode tab strip.
    EventTapPanelManger* EnterLobby(const std::string& device) {
        // Uses EXPECT because ASSERT cannot return from a function with a result. After a failure
        // it still goes on, and callers check the returned pointer for null.
        ServerFunction* server = ServerFunction::instance;
        EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal(device, cb); }), "OK");
        EXPECT_TRUE(Await([&] { return Idle(); }));
        ScenesManager::instance->LoadScene(ScenesManager::kLobby);
        // A hub instance alone is not enough: the load must also have finished and the requests it
        // started must have been answered.
        EXPECT_TRUE(Await([&] {
            return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle();
        }));
        return LobbyManager::instance ? LobbyManager::instance->eventTapPanelManger.get() : nullptr;
    }
    bool LoginReady() {
        // The order of the terms matters: the instance is tested before its serverFlags are read,
        // so a poll made early in startup yields false instead of following a null pointer.
        return Await([&] {
            return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
                   PlayerInfo::instance && ScenesManager::instance &&
                   !ServerFunction::instance->serverFlags.empty() && Idle();
        });
    }
};

TEST_F(ModePagesIntegrationTest, AdventureLevelOneStartsTheEventStage) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginReady());
    SignUp("Adventurer", "adventure-device", 10);
    EventTapPanelManger* tabs = EnterLobby("adventure-device");
    ASSERT_NE(tabs, nullptr);
    // Category 0 goes with panel 0, the adventure page; the PvP test below uses category 3.
    tabs->TouchCategoryButton(0);
    auto* adventure = tabs->eventTapPanels[0]->GetComponent<Event_Adventure_Manager>();
    ASSERT_NE(adventure, nullptr);
    // Nothing has been picked yet, so these are the page's defaults, and the launch below goes out
    // with them.
    EXPECT_EQ(adventure->now_mode, 0);
    EXPECT_EQ(adventure->now_level, 0);
    // This press opens the start panel and leaves the scene as it is; Click_Game_Start on that
    // panel loads the stage.
    adventure->Click_Start();
    Event_Mode_Manager* start = LobbyManager::instance->event_mode_manager.get();
    ASSERT_TRUE(start->start_panel->gameObject()->activeSelf());
    start->Click_Game_Start();
    ASSERT_TRUE(Await([&] { return engine::SceneManager::GetActiveScene().name() == "Event_Stage"; }));
    // The record numbers modes differently from the page: now_mode 0 was launched, yet
    // selectedGameMode is 1. The difficulty keeps the page's level, 0.
    EXPECT_EQ(PlayerInfo::instance->Record().selectedGameMode, 1);
    EXPECT_EQ(PlayerInfo::instance->Record().selectedEventDifficulty, 0);
}

TEST_F(ModePagesIntegrationTest, PvpStartDrawsAnotherPlayerAndLoadsTheBattle) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(LoginReady());
    // The rival has to exist before the draw. It is the one account besides the duelist's that
    // this test creates, which is why the nickname check at the end can name it.
    SignUp("Rival", "rival-device", 100);
    SignUp("Duelist", "duel-device", 100);
    EventTapPanelManger* tabs = EnterLobby("duel-device");
    ASSERT_NE(tabs, nullptr);
    // With 100 stages cleared the PvP lock is hidden, so the tab can be opened.
    EXPECT_FALSE(tabs->pvp_limit->activeSelf());
    tabs->TouchCategoryButton(3);
    Event_PVP_Manager* pvp = tabs->pvp_manager.get();
    // Opening the page starts its first load. The ranking panel is read after isFirst has dropped
    // and the client is idle, since its nickname comes with that load.
    ASSERT_TRUE(Await([&] { return Idle() && !pvp->isFirst; }));
    EXPECT_EQ(pvp->my_ranking_panel->info_nickname, "Duelist");
    // Unlike the adventure page, this one press leads to the battle scene without a second
    // confirmation here.
    pvp->Click_Start();
    ASSERT_TRUE(Await([&] { return engine::SceneManager::GetActiveScene().name() == "PVP_Stage"; }));
    // A fatal check, because the next line reads through the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(PlayerInfo::instance->Record().pvp_vs_info.has_value());
    EXPECT_EQ(PlayerInfo::instance->Record().pvp_vs_info->user_nickname, "Rival");
}

}  // namespace
}  // namespace modes_test
