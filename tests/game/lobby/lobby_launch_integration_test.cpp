// The lobby as the default run reaches it: the game's content from its first scene, a player signed up
// and logged in against the local backend on loopback, the lobby loaded, and a chapter 1 stage launched
// from chapter select into the stage scene, where the run's start spends the energy on the backend.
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
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/shop/shop_manager.h"
#include "tests/support/backend_scene_test.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace lobby_test {
namespace {

class LobbyLaunchIntegrationTest : public test_support::BackendSceneTest {
protected:
    LobbyLaunchIntegrationTest() : BackendSceneTest("lobby_launch_test") {}
};

TEST_F(LobbyLaunchIntegrationTest, LoggedInPlayerLaunchesAChapterOneRunFromTheLobby) {
    ASSERT_TRUE(started);
    // The login scene's version check has been answered.
    ASSERT_TRUE(Await([&] {
        return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
               PlayerInfo::instance && ScenesManager::instance &&
               !ServerFunction::instance->serverFlags.empty() && Idle();
    }));
    ServerFunction* server = ServerFunction::instance;
    ASSERT_EQ(
        Request([&](auto cb) { server->Add_User_New("Lobbyist", "lobby-device", "uid", "English", cb); }),
        "OK");
    // Past the first-lobby tutorial, so the lobby opens without it.
    backend.WithStore([](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("lobby-device");
        if (!account) return false;
        account->record["tutorial_index"] = 6;
        return store.SetRecord(account->userIndex, account->record);
    });
    ASSERT_TRUE(Await([&] { return Idle(); }));
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("lobby-device", cb); }), "OK");
    PlayerInfo* player = PlayerInfo::instance;
    ASSERT_EQ(player->Record().userEnergy, 20);
    ASSERT_TRUE(Await([&] { return Idle(); }));

    ScenesManager::instance->LoadScene(ScenesManager::kLobby);
    ASSERT_TRUE(Await(
        [&] { return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle(); }));
    LobbyManager* lobby = LobbyManager::instance;
    ASSERT_TRUE(lobby->chapterSelectManager);
    Chapter_Select_Manager* chapters = lobby->chapterSelectManager.get();
    chapters->Open_Chapter_Panel();
    EXPECT_EQ(chapters->selectedChapterIdx, 0);
    EXPECT_EQ(chapters->selectedStageIdx, 0);
    EXPECT_TRUE(chapters->playable);
    chapters->LoadSelectedChapter();

    ASSERT_TRUE(Await([&] { return engine::SceneManager::GetActiveScene().name() == "Stage"; }));
    EXPECT_EQ(player->Record().selectedChapterIdx, 0);
    EXPECT_EQ(player->Record().selectedChapterDifficulty, 0);
    EXPECT_EQ(LobbyManager::instance, nullptr);
    // The stage's own start spends the run's energy on the backend.
    ASSERT_TRUE(Await([&] {
        const auto account = backend.WithStore(
            [](local_backend::BackendStore& store) { return store.FindByDevice("lobby-device"); });
        return account && account->record.value("energy", 0) == 15;
    }));
}

// A launch the backend refuses for lack of energy leaves the player in the lobby with the energy panel.
TEST_F(LobbyLaunchIntegrationTest, BackendRefusesALaunchWithoutEnergy) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Await([&] {
        return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
               PlayerInfo::instance && ScenesManager::instance && Idle();
    }));
    ServerFunction* server = ServerFunction::instance;
    ASSERT_EQ(Request([&](auto cb) { server->Add_User_New("Tired", "tired-device", "uid", "English", cb); }),
              "OK");
    backend.WithStore([](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("tired-device");
        if (!account) return false;
        account->record["tutorial_index"] = 6;
        account->record["energy"] = 3;
        account->record["energy_date"] = local_backend::LocalBackend::ServerZoneNow();  // just spent
        return store.SetRecord(account->userIndex, account->record);
    });
    ASSERT_TRUE(Await([&] { return Idle(); }));
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("tired-device", cb); }), "OK");
    ASSERT_TRUE(Await([&] { return Idle(); }));
    ScenesManager::instance->LoadScene(ScenesManager::kLobby);
    ASSERT_TRUE(Await(
        [&] { return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle(); }));
    LobbyManager* lobby = LobbyManager::instance;
    // The record holds 3: the dungeon's start goes to the backend, which answers with the energy it holds.
    PlayerInfoTestAccess::Edit(*PlayerInfo::instance).userEnergy = 5;
    lobby->LoadStage_Dungeon();
    ASSERT_TRUE(Await([&] { return Idle() && PlayerInfo::instance->Record().userEnergy == 3; }));
    StepFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Lobby");
    EXPECT_EQ(lobby->launchedScene, -1);
    EXPECT_GT(lobby->shopManager->energyBarTouches, 0);
}

}  // namespace
}  // namespace lobby_test
