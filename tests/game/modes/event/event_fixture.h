#pragma once

// An event stage scene built from the content with the design tables and a player record, against the
// local backend on loopback, signed in: the scene's start request, the result and the crediting go to
// the backend as in the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/backend_api/server_function.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/modes/event/event_game_manager.h"
#include "game/stage/run/move_stage.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace event_test {

class EventStageTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        database = std::filesystem::temp_directory_path() /
                   ("event_stage_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        std::string error;
        ASSERT_TRUE(backend.Start(0, database.string(), &error)) << error;
        ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        engine::Http().UseCurl();
        ServerLoadingManager::CreateDefault();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        server = ServerFunction::CreateDefault();
        server->hostInfo.HOST = backend.baseUrl();
        ASSERT_EQ(
            Request([&](auto cb) { server->Add_User_New("Eventer", "device-event", "uid", "English", cb); }),
            "OK");
        ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-event", cb); }), "OK");
        user = player->Record().userID;
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
        server->serverFlags.assign(30, false);
        // A strong hero: the tests kill the enemies themselves, but the hero must outlive a room.
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 1000000;
    }
    void TearDown() override {
        backend.Stop();
        test_support::RemoveDatabase(database);
    }

    std::string Request(const std::function<void(ServerFunction::CodeCallback)>& send) {
        std::optional<std::string> code;
        send([&code](const std::string& c) { code = c; });
        RunUntilAnswered([&] { return code.has_value(); });
        return code.value_or("<no answer>");
    }
    bool RunUntilAnswered(const std::function<bool()>& done, int32_t frames = 10000) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            frames);
    }
    nlohmann::ordered_json Record() {
        return backend.WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user)->record; });
    }

    // Loads the event stage of a kind (1 melee, 2 ranged, 3 boss event) at a difficulty row; `fresh`
    // deletes any run save first.
    EventGameManager& LoadEvent(int32_t kind, int32_t difficulty, bool fresh = true) {
        PlayerInfoTestAccess::Edit(*player).selectedGameMode = kind;
        PlayerInfoTestAccess::Edit(*player).selectedEventDifficulty = difficulty;
        if (fresh) InGameSaveManager::DeleteSavedRun();
        engine::SceneManager::LoadScene("Event_Stage");
        StepFrames(2);
        event = EventGameManager::Current();
        EXPECT_NE(event, nullptr);
        game = event;
        return *event;
    }

    // The hero walks through the open gate of the arena half it stands in; true once the next room is in
    // play.
    bool PassEventGate() {
        const int32_t before = event->currentStage;
        PlayerStatus* hero = PlayerStatus::instance;
        if (!hero) return false;
        const int32_t slot =
            event->currentStage == 0 ? 1 : GameManager::SlotOf(event->currentStageInfo.get());
        const MoveStage* zone =
            event->chapterMapGate[static_cast<size_t>(slot)]->GetComponentInChildren<MoveStage>(true);
        if (!zone) return false;
        hero->transform()->SetPosition(zone->transform()->position() + engine::Vector3(0, -1, 0));
        return RunUntil(
            [&] {
                // A level-up choice that opens on the way holds the run until it is answered.
                TakePick();
                return event->currentStage == before + 1 && !event->fadePanel->activeSelf() &&
                       (event->gameState == GameState::Start || event->gameState == GameState::Clear);
            },
            600);
    }

    // Lets the balls of the cleared room reach the hero (they fly to it once the room is clear).
    void CollectBalls() {
        RunUntil(
            [&] {
                TakePick();
                for (const auto& ball : event->expBalls)
                    if (ball && ball->isUsed) return false;
                return true;
            },
            600);
    }

    local_backend::LocalBackend backend;
    std::filesystem::path database;
    ServerFunction* server = nullptr;
    EventGameManager* event = nullptr;
    int32_t user = 0;
};

}  // namespace event_test
