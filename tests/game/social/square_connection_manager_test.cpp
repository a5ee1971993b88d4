// The plaza's way in and out, against a real nats-server with the social keeper seating the players.
#include "game/social/plaza/square_connection_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/net/nats_room_client.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/social/plaza/join_square.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/chat_servers.h"
#include "tests/support/chat_tickets.h"
#include "tests/support/player_info_test_access.h"

namespace {

class SquareConnectionTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(servers.Start(&error)) << error;
        engine::ChatSettings::Configure(servers.ClientSettings());
        BuildLobby();
        PlayerInfoTestAccess::Edit(*player).userNickname = "Walker";
        engine::ChatSettings::SetTicket(test_support::TicketFor(servers.ticketKey(), "Walker"));
        if (!ScenesManager::instance)
            engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        ASSERT_NE(ScenesManager::instance, nullptr);
        ScenesManager::instance->sceneIdx = ScenesManager::kLobby;
    }
    void TearDown() override { engine::ChatSettings::Reset(); }

    bool StepUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    SquareConnectionManager* Manager() {
        if (!SquareConnectionManager::instance)
            engine::GameObject::Create("SquareConnectionManager")->AddComponent<SquareConnectionManager>();
        return SquareConnectionManager::instance;
    }

    test_support::ChatServers servers{SOCIAL_KEEPER_PROGRAM};
};

TEST_F(SquareConnectionTest, TheEntryJoinsARoomAndLoadsThePlaza) {
    SquareConnectionManager* manager = Manager();
    manager->click_gwang();
    EXPECT_TRUE(manager->EntryPending());
    ASSERT_TRUE(StepUntil([&] { return ScenesManager::instance->sceneIdx == ScenesManager::kSquare; }));
    ASSERT_TRUE(manager->Room()->InRoom());
    EXPECT_FALSE(manager->EntryPending());
    EXPECT_EQ(manager->Room()->LocalPlayer().name, "Walker");
}

TEST_F(SquareConnectionTest, ALostServerSendsThePlazaToTheLobby) {
    SquareConnectionManager* manager = Manager();
    manager->click_gwang();
    ASSERT_TRUE(StepUntil([&] { return manager->Room()->InRoom(); }));
    ScenesManager::instance->sceneIdx = ScenesManager::kSquare;
    ScenesManager::instance->isLoading = false;
    servers.StopServer();
    ASSERT_TRUE(StepUntil([&] {
        return SquareConnectionManager::instance && !SquareConnectionManager::instance->Room()->IsConnected();
    }));
    // The disconnect event reaches the manager when it services the room, once a frame.
    StepFrames(3);
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kLobby);
}

TEST_F(SquareConnectionTest, APlayerWhoseSeatIsFreedInThePlazaIsToldAndJoinsAgain) {
    SquareConnectionManager* manager = Manager();
    manager->click_gwang();
    ASSERT_TRUE(StepUntil([&] { return manager->Room()->InRoom(); }));
    ScenesManager::instance->sceneIdx = ScenesManager::kSquare;
    ScenesManager::instance->isLoading = false;
    // The plaza scene turns the room's dispatch on when it starts.
    manager->Room()->SetDispatch(true);
    const int64_t firstEpoch = manager->Room()->LocalPlayer().epoch;
    // The client hangs: its beats stop and the keeper frees the seat.
    auto* room = dynamic_cast<engine::NatsRoomClient*>(manager->Room());
    ASSERT_NE(room, nullptr);
    room->StopHeartbeatForTest();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(manager->Room()->InRoom() && manager->Room()->LocalPlayer().epoch != firstEpoch) &&
           std::chrono::steady_clock::now() < limit) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Told, it took a new seat (the join loads the plaza anew), still connected, never sent to the lobby.
    ASSERT_TRUE(manager->Room()->InRoom());
    EXPECT_NE(manager->Room()->LocalPlayer().epoch, firstEpoch);
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kSquare);
}

TEST_F(SquareConnectionTest, ALostServerLeavesAStageRunAlone) {
    SquareConnectionManager* manager = Manager();
    manager->click_gwang();
    ASSERT_TRUE(StepUntil([&] { return manager->Room()->InRoom(); }));
    // The player left the plaza's scene for a stage while the connection stayed (it is not the plaza's
    // to keep, but a lost server must not end the run).
    ScenesManager::instance->sceneIdx = ScenesManager::kStage;
    ScenesManager::instance->isLoading = false;
    servers.StopServer();
    ASSERT_TRUE(StepUntil([&] {
        return SquareConnectionManager::instance && !SquareConnectionManager::instance->Room()->IsConnected();
    }));
    // The disconnect event reaches the manager when it services the room, once a frame.
    StepFrames(3);
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kStage);
}

TEST_F(SquareConnectionTest, AnEntryThatCannotConnectReloadsTheLobby) {
    servers.StopServer();
    SquareConnectionManager* manager = Manager();
    manager->click_gwang();
    ASSERT_TRUE(StepUntil([&] { return !manager->EntryPending(); }));
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kLobby);
    EXPECT_FALSE(manager->Room()->IsConnected());
}

TEST_F(SquareConnectionTest, TheLobbyButtonGivesUpAfterFifteenSecondsWhenNoRoomIsJoined) {
    lobby->squareButton = engine::GameObject::Create("Square Button");
    // The nickname is seated already (another device of the same player): the keeper refuses the join.
    struct Silent : engine::RoomListener {
        int joined = 0;
        void OnConnectedToMaster() override {}
        void OnJoinedRoom() override { ++joined; }
    } silent;
    engine::NatsRoomClient twin(
        silent, test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), "Walker"));
    ASSERT_TRUE(twin.Connect("0", "Walker"));
    ASSERT_TRUE(StepUntil([&] {
        twin.Service();
        if (twin.State() == engine::RoomState::ConnectedToMaster) twin.JoinRandomRoom();
        return silent.joined > 0;
    }));
    lobby->TouchSquareButton();
    ASSERT_NE(SquareConnectionManager::instance, nullptr);
    StepSeconds(14.0f);
    EXPECT_TRUE(lobby->squareButton->activeSelf());
    EXPECT_EQ(NoticeShown(), "");
    StepSeconds(1.5f);
    EXPECT_FALSE(lobby->squareButton->activeSelf());
    EXPECT_EQ(NoticeShown(), Text("Server_Error_Restart"));
    EXPECT_FALSE(SquareConnectionManager::instance->Room()->InRoom());
    // The avatar record was filled for the entry.
    EXPECT_EQ(player->Record().squareHeroInfo.moveSpeed, 7);
}

TEST_F(SquareConnectionTest, AnEntryThatJoinsInTimeIsLeftAloneByTheTimeOut) {
    lobby->squareButton = engine::GameObject::Create("Square Button");
    lobby->TouchSquareButton();
    ASSERT_TRUE(StepUntil([&] { return ScenesManager::instance->sceneIdx == ScenesManager::kSquare; }));
    StepSeconds(16.0f);
    EXPECT_TRUE(lobby->squareButton->activeSelf());
    EXPECT_EQ(NoticeShown(), "");
}

}  // namespace
