#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {

// A battle without the chapter arena: the player record, the mode holder with a bare stage manager in
// the Start state, one room with living enemies and the in-stage interface; the hero comes from its
// content template.
class HeroTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        content::RegisterContent();
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
        SetWeapon(1);
        userHeroInfo hero;
        hero.hasHero = true;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0] = hero;
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 10000;
        PlayerInfoTestAccess::Status(*player, 0)->statusBasic = 1000;
    }

    // The weapon type and its attack class in the player record.
    void SetWeapon(int32_t weaponType) {
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = weaponType;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(weaponType);
    }

    // The stage in the given mode, in the Start state, with one room of `living` enemies.
    void MakeStage(GameMode mode = GameMode::Normal, int32_t living = 1) {
        modes = engine::GameObject::Create("GameModeManager")->AddComponent<GameModeManager>();
        modes->gameMode = mode;
        stage = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        stage->reportReadyOnStart = false;
        modes->gameManager = stage;
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->dashButton = engine::GameObject::Create("DashButton")->AddComponent<engine::Button>();
        ui->ultimateWarningText = engine::GameObject::Create("UltimateWarningText");
        ui->ultimateWarningText->SetActive(false);
        room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
        room->livingEnemyCount = living;
        stage->currentStageInfo = room;
        stage->gameState = GameState::Start;
    }

    // The hero of the current hero index from its template, active, after its first frame.
    PlayerStatus& SpawnHero(engine::Vector3 at = engine::Vector3(0.0f, 0.0f, 9.0f)) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(
            "Stage/HeroPrefab/" + std::to_string(player->Record().currentHeroIdx));
        EXPECT_NE(prefab, nullptr);
        heroObject = engine::Instantiate(*prefab, at, engine::Quaternion::identity);
        heroObject->SetActive(true);
        StepFrames(1);
        hero = heroObject->GetComponent<PlayerStatus>();
        controller = heroObject->GetComponent<PlayerController>();
        return *hero;
    }

    PlayerInfo* player = nullptr;
    GameModeManager* modes = nullptr;
    GameManager* stage = nullptr;
    UIManager* ui = nullptr;
    StageInfo* room = nullptr;
    engine::GameObject* heroObject = nullptr;
    PlayerStatus* hero = nullptr;
    PlayerController* controller = nullptr;
};

}  // namespace hero_test
