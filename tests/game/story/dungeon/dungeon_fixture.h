/*
 * Sets up what the dungeon tests share, in SetUp, and offers helpers to walk between rooms and to
 * check the restored player record. The services and the record come first, since the manager
 * built last takes over that record when it starts. A derived fixture can stop after the services
 * by overriding BuildsRun. Tests then drive the run through the protected pointers and read
 * requests back from the scripted transport.
 */
#pragma once

// A dungeon run built by hand: the design tables and the content's templates, a player record that plays
// hero 3 and owns hero 8 in a skin, the request service on a scripted transport, the stage interface and
// the scene service standing in the dungeon scene, and the dungeon's manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/dungeon/dungeon_game_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace dungeon_test {

inline constexpr const char* kHost = "https://game.test";

class DungeonRunTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        // Switched to scripted replies before the HTTP client exists, so no request of a test
        // reaches a real network.
        scripted = &engine::Http().UseScripted();
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        // Kept across scene loads, as is the player record below, because a derived test loads the
        // dungeon scene after SetUp.
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        data = DataManager::Create();
        // A failed assertion here ends SetUp and GoogleTest then skips the test body, so tests
        // need not check the tables again.
        ASSERT_TRUE(data && data->isLoaded) << (data ? data->loadError : std::string("no store"));
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = 7;
        // The player plays hero 3 with a bow; hero 8 is owned in skin 5 with 4 stars.
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
        PlayerInfoTestAccess::Edit(*player).selected_hero_index = 3;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        for (int32_t idx : {3, 8}) {
            userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[idx];
            hero.hasHero = true;
            hero.heroIdx = idx;
        }
        // Skin 5 and 4 stars differ from the -1 and 0 the run puts in their place, so a missing
        // restore shows up.
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroSkin = 5;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroStar = 4;
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        scenes->sceneIdx = 11;
        if (!BuildsRun()) return;
        engine::GameObject* modesObject = engine::GameObject::Create("GameModeManager");
        modes = modesObject->AddComponent<GameModeManager>();
        modes->gameMode = GameMode::Dungeon;
        modes->originalPlayerInfo = modesObject->AddComponent<OriginalPlayerInfo>();
        engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        engine::GameObject* exit = engine::GameObject::Create("Exit");
        exitButton = exit->AddComponent<engine::Button>();
        // Hidden at first, like the resend button, so that a test can tell when the run shows it.
        exit->SetActive(false);
        engine::GameObject* resend = engine::GameObject::Create("Resend");
        resendButton = resend->AddComponent<engine::Button>();
        resend->SetActive(false);
        managerObject = engine::GameObject::Create("DungeonGameManager");
        // Inactive while it is wired, so that the manager starts with both buttons already set.
        managerObject->SetActive(false);
        game = managerObject->AddComponent<DungeonGameManager>();
        game->exitButton = exitButton;
        game->resendButton = resendButton;
        managerObject->SetActive(true);
        StepFrames(1);
    }

    // False: only the services and the record are made (a test that loads the dungeon scene itself).
    virtual bool BuildsRun() const { return true; }

    // Compares with the values written in SetUp, so a test that edits those fields itself can't
    // use it.
    void ExpectRecordAsItWas() {
        EXPECT_EQ(player->Record().currentHeroIdx, 3);
        EXPECT_EQ(player->Record().playerWeaponType, 3);
        EXPECT_EQ(player->Record().playerAttackType, 2);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroSkin, 5);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroStar, 4);
    }

    // Walks through door d of the hero's node and lets the room change finish.
    void WalkThrough(int32_t d) {
        game->MoveToNextStage(d);
        // Also passes at once if the move never began, so callers check the current node or state
        // afterwards. A timeout ends only this helper, not the calling test.
        ASSERT_TRUE(RunUntil([this] { return game->gameState != GameState::MoveNextStage; }, 600));
    }

    // Gives the lowest door index with a path, or -1 for a node without one; check it before using
    // it as a door or array index. Doors run from 0 to 3 and the tests take (d + 2) % 4 as the way
    // back, so door 3 is answered by door 1.
    int32_t FirstDoor(const DungeonNode& node) const {
        for (int32_t d = 0; d < 4; ++d)
            if (node.GetHasPath(d)) return d;
        return -1;
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    // Null when BuildsRun is false, as are the pointers below except scenes.
    GameModeManager* modes = nullptr;
    ScenesManager* scenes = nullptr;
    UIManager* ui = nullptr;
    engine::Button* exitButton = nullptr;
    engine::Button* resendButton = nullptr;
    // A test that starts a second run must replace this and game together, since the component
    // goes when its object is destroyed.
    engine::GameObject* managerObject = nullptr;
    DungeonGameManager* game = nullptr;
};

}  // namespace dungeon_test
