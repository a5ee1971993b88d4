// The plaza as a player reaches it: the game's content from its first scene, a player logged in against
// the local backend, the lobby's plaza button, the plaza scene with the own avatar, and back to the lobby
// through the plaza's exit; the chat's NATS server and the keeper run beside it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/input/input_injector.h"
#include "engine/net/http_client_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/material.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_follow_cam.h"
#include "game/social/plaza/square_joystick.h"
#include "game/social/plaza/square_manager.h"
#include "tests/support/chat_servers.h"
#include "tests/support/chat_tickets.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_database.h"
#include "tests/support/ui_input.h"
#include "tools/local_backend/local_backend.h"

namespace {

class PlazaRoundTripTest : public test_support::EngineTest {
protected:
    PlazaRoundTripTest() {
        database = std::filesystem::temp_directory_path() /
                   ("plaza_round_trip_" + std::to_string(::getpid()) + ".sqlite");
        test_support::RemoveDatabase(database);
        std::string error;
        started = backend.Start(0, database.string(), &error) && servers.Start(&error);
        EXPECT_TRUE(started) << error;
        engine::ChatSettings::Configure(servers.ClientSettings());
        // The backend signs the chat tickets with the key the keeper checks them with.
        backend.configuration().chatTicketKey = servers.ticketKey();
        engine::PlayerPrefs::SetInt("Language", 2);
        HostInfo::ConfigureHost(backend.baseUrl());
        engine::Http().UseCurl();
        content::RegisterContent();
        engine::SceneManager::LoadScene(content::kFirstScene);
    }
    ~PlazaRoundTripTest() override {
        engine::ChatSettings::Reset();
        HostInfo::ConfigureHost("");
        backend.Stop();
        test_support::RemoveDatabase(database);
    }

    bool Await(const std::function<bool()>& condition, int32_t frames = 20000) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                return condition();
            },
            frames);
    }
    bool Idle() const { return HTTPClient::Instance == nullptr || !HTTPClient::Instance->connecting; }
    std::string Request(const std::function<void(ServerFunction::CodeCallback)>& send) {
        std::optional<std::string> code;
        send([&code](const std::string& c) { code = c; });
        return Await([&] { return code.has_value(); }) ? *code : std::string("<no answer>");
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name(); }

    std::filesystem::path database;
    local_backend::LocalBackend backend;
    test_support::ChatServers servers{SOCIAL_KEEPER_PROGRAM};
    bool started = false;
};

TEST_F(PlazaRoundTripTest, APlayerWalksFromTheLobbyIntoThePlazaAndBack) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Await([&] {
        return Scene() == "Login" && ServerFunction::instance && PlayerInfo::instance &&
               ScenesManager::instance && !ServerFunction::instance->serverFlags.empty() && Idle();
    }));
    ServerFunction* server = ServerFunction::instance;
    ASSERT_EQ(Request([&](auto cb) { server->Add_User_New("Walker", "plaza-device", "uid", "English", cb); }),
              "OK");
    backend.WithStore([](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("plaza-device");
        if (!account) return false;
        account->record["tutorial_index"] = 6;
        return store.SetRecord(account->userIndex, account->record);
    });
    ASSERT_TRUE(Await([&] { return Idle(); }));
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("plaza-device", cb); }), "OK");
    ASSERT_TRUE(Await([&] { return Idle(); }));
    ScenesManager::instance->LoadScene(ScenesManager::kLobby);
    ASSERT_TRUE(Await(
        [&] { return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle(); }));

    // The lobby's plaza button: the room is joined, the plaza loads and spawns the own avatar.
    LobbyManager::instance->TouchSquareButton();
    ASSERT_TRUE(Await([&] {
        return Scene() == "Square" && SquareManager::instance && SquareManager::instance->MyCharacterSC() &&
               !ScenesManager::instance->isLoading;
    }));
    ASSERT_NE(SquareConnectionManager::instance, nullptr);
    EXPECT_TRUE(SquareConnectionManager::instance->Room()->InRoom());
    // The camera pivot stands over the own avatar (the spawn area lies inside the plaza's bounds).
    StepFrames(2);
    const engine::Vector3 avatar = SquareManager::instance->MyCharacterSC()->transform()->position();
    engine::GameObject* pivot = engine::GameObject::Find("Cam Pivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->transform()->position(), engine::Vector3(avatar.x, 0, avatar.z));
    EXPECT_EQ(SquareConnectionManager::instance->Room()->LocalPlayer().name,
              PlayerInfo::instance->Record().userNickname);

    // The stick, pressed at its base in the lower left and pushed to the right, walks the avatar east
    // until the plaza's wall stops it.
    SquarePlayerController* mine = SquareManager::instance->MyCharacterSC();
    auto* body = mine->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->SetPosition(engine::Vector3(16.0f, 0.0f, -14.0f));
    StepFrames(1);
    const engine::Vector2 base(270.0f, 135.0f);
    engine::InputInjector::PointerDown(0, base);
    for (int32_t i = 1; i <= 5; ++i)
        engine::InputInjector::PointerMove(0, base + engine::Vector2(18.0f * static_cast<float>(i), 0.0f), i);
    StepFrames(6);
    // Held there, the avatar walks on.
    StepSeconds(1.5f);
    EXPECT_EQ(mine->playerState, SquarePlayerController::State::Walk);
    engine::InputInjector::PointerUp(0, base + engine::Vector2(90.0f, 0.0f));
    StepFrames(2);
    const engine::Vector3 stopped = mine->transform()->position();
    EXPECT_GT(stopped.x, 18.5f);
    EXPECT_LT(stopped.x, 19.6f);
    EXPECT_NEAR(stopped.z, -14.0f, 1e-3f);

    // A drag across the upper screen turns the camera rig about its vertical axis.
    const float before = pivot->transform()->eulerAngles().y;
    test_support::Drag(world(), engine::Vector2(400.0f, 1500.0f), engine::Vector2(600.0f, 1500.0f), 10);
    EXPECT_GT(std::abs(pivot->transform()->eulerAngles().y - before), 1.0f);
    const auto* rotator = engine::GameObject::Find("Canvas")->GetComponent<SquareCamRotator>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_FALSE(rotator->ing);

    // The sit button seats the avatar and shows the standing-up sprite; the emote button then does
    // nothing until it has stood up again.
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Sit Button"),
              engine::InputInjector::ClickResult::Queued);
    EXPECT_TRUE(mine->IsSeated());
    EXPECT_FALSE(mine->GetCanMove());
    SquareManager* plaza = SquareManager::instance;
    EXPECT_EQ(plaza->sitButtonImage->sprite, plaza->sitSprites[0]);
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Emote Button"),
              engine::InputInjector::ClickResult::Queued);
    EXPECT_FALSE(plaza->emoji_pannel->activeSelf());
    StepSeconds(1.0f);
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Sit Button"),
              engine::InputInjector::ClickResult::Queued);
    EXPECT_FALSE(mine->IsSeated());
    EXPECT_EQ(plaza->sitButtonImage->sprite, plaza->sitSprites[1]);
    // The stand-up animation's end lets it move again.
    ASSERT_TRUE(Await([&] { return mine->GetCanMove(); }, 300));
    // An emote from the panel: its face shows until the emote's animation ends.
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Emote Button"),
              engine::InputInjector::ClickResult::Queued);
    ASSERT_TRUE(plaza->emoji_pannel->activeSelf());
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Emoji Panel/Emote 1"),
              engine::InputInjector::ClickResult::Queued);
    EXPECT_FALSE(plaza->emoji_pannel->activeSelf());
    EXPECT_EQ(mine->playerState, SquarePlayerController::State::Motion);
    const auto& faces = DataManager::instance->squareHeroFaceInfo.at(mine->heroIdx).heroFaceTypes;
    EXPECT_EQ(mine->face, faces.at(1));
    ASSERT_NE(mine->faceMaterial, nullptr);
    EXPECT_EQ(mine->faceMaterial->GetTextureOffset("_MainTex"),
              mine->faceOffset.at(static_cast<size_t>(faces.at(1))));
    ASSERT_TRUE(Await([&] { return mine->face == 2; }, 300));
    EXPECT_EQ(mine->faceMaterial->GetTextureOffset("_MainTex"), mine->faceOffset[2]);

    // The name popup's box takes a tap at its centre: the avatar picking layer under it would take the
    // tap for a touch on the plaza behind the box.
    plaza->squareUserInfoPanel->FastOpen();
    StepFrames(2);
    const auto box = plaza->squareUserInfoRectTf->GetWorldCorners();
    const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(
        engine::Vector2((box[0].x + box[2].x) * 0.5f, (box[0].y + box[2].y) * 0.5f));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->IsChildOf(plaza->squareUserInfoPanel->transform())) << hit->name;
    plaza->squareUserInfoPanel->FastClose();
    StepFrames(2);

    // The plaza's exit button disconnects, and the disconnect brings the lobby back.
    ASSERT_EQ(test_support::ClickButton(world(), "Canvas/Exit Button"),
              engine::InputInjector::ClickResult::Queued);
    ASSERT_TRUE(Await([&] {
        return Scene() == "Lobby" && LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading;
    }));
    EXPECT_FALSE(SquareConnectionManager::instance->Room()->IsConnected());
}

}  // namespace
