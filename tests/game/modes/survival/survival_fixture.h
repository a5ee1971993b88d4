#pragma once

// A survival run built by hand: the design tables and the content's templates, a player record that plays
// hero 3 and owns hero 13 in a skin, the request service on a scripted transport, the stage interface and
// the scene service standing in the survival scene, and the survival manager wired to its templates.
#include <gtest/gtest.h>

#include <string>

#include "content/content.h"
#include "content/survival/survival_content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/survival/survival_enemy_controller.h"
#include "game/enemies/survival/survival_enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/modes/survival/survival_game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace survival_test {

inline constexpr const char* kHost = "https://game.test";

class SurvivalRunTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        scripted = &engine::Http().UseScripted();
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded) << (data ? data->loadError : std::string("no store"));
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = 7;
        // The player plays hero 3 with a bow; hero 13 is owned in skin 5 with 4 stars.
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
        PlayerInfoTestAccess::Edit(*player).selected_hero_index = 3;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        for (int32_t idx : {3, 13}) {
            userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[idx];
            hero.hasHero = true;
            hero.heroIdx = idx;
        }
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].heroSkin = 5;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].heroStar = 4;
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        scenes->sceneIdx = 14;
        if (!BuildsRun()) return;
        engine::GameObject* modesObject = engine::GameObject::Create("GameModeManager");
        modes = modesObject->AddComponent<GameModeManager>();
        modes->gameMode = GameMode::Survival;
        modes->originalPlayerInfo = modesObject->AddComponent<OriginalPlayerInfo>();
        engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        engine::GameObject* exit = engine::GameObject::Create("Exit");
        exitButton = exit->AddComponent<engine::Button>();
        exit->SetActive(false);
        MakeRun();
    }

    // False: only the services and the record are made (a test that loads the survival scene itself).
    virtual bool BuildsRun() const { return true; }

    void MakeRun() {
        managerObject = engine::GameObject::Create("SurvivalGameManager");
        managerObject->SetActive(false);
        game = managerObject->AddComponent<SurvivalGameManager>();
        content::survival::WireSurvivalRun(*game, nullptr);
        game->exitButton = exitButton;
        game->timerText = engine::GameObject::Create("Timer")->AddComponent<engine::Text>();
        managerObject->SetActive(true);
        // The scene reports ready; the loading's end opens the opening story.
        RunUntil([this] { return ui->survivalStoryIdx.has_value(); }, 600);
    }

    // The opening story was told and the first skill picked: the panels are closed and the horde starts.
    void StartRun() {
        ui->OnUIPanel = false;
        ui->isStoryBossStop = false;
        game->StartSpawn();
    }

    void ExpectRecordAsItWas() {
        EXPECT_EQ(player->Record().currentHeroIdx, 3);
        EXPECT_EQ(player->Record().playerWeaponType, 3);
        EXPECT_EQ(player->Record().playerAttackType, 2);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].heroSkin, 5);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].heroStar, 4);
    }

    StageInfo& Field() { return *game->currentStageInfo; }

    // The enemy types of the living horde, counted.
    std::array<int32_t, 4> LivingTypes() {
        std::array<int32_t, 4> counts{};
        for (const auto& enemy : game->survivalEnemies) {
            if (enemy && enemy->living && enemy->myController)
                ++counts[static_cast<size_t>(enemy->myController->myType)];
        }
        return counts;
    }

    // Kills every living horde enemy and lets the deaths finish.
    void KillHorde(int32_t leaveAlive = 0) {
        int32_t left = leaveAlive;
        for (const auto& enemy : game->survivalEnemies) {
            if (!enemy || !enemy->living) continue;
            if (left > 0) {
                --left;
                continue;
            }
            enemy->currentHp = 0;
            enemy->Die();
        }
        StepSeconds(1.2f);
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    GameModeManager* modes = nullptr;
    ScenesManager* scenes = nullptr;
    UIManager* ui = nullptr;
    engine::Button* exitButton = nullptr;
    engine::GameObject* managerObject = nullptr;
    SurvivalGameManager* game = nullptr;
};

}  // namespace survival_test
