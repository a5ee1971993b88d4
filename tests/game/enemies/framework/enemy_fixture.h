#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui/text_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace enemy_test {

// A stage manager that records what the enemies' deaths ask of it.
class RecordingStage : public GameManager {
public:
    struct Exp {
        bool isBoss;
        bool canValue;
    };
    std::vector<Exp> exps;
    int32_t items = 0;
    int32_t clearTests = 0;

    void DropExp(const engine::Vector3&, bool _isBoss, bool _canValue) override {
        exps.push_back({_isBoss, _canValue});
    }
    void DropItem(const engine::Vector3&) override { ++items; }
    void IsClearStage() override { ++clearTests; }
    int32_t Hearts() const { return static_cast<int32_t>(healingBalls.size()); }
};

// A battle world: the player record (hero 0, no skin), the hero's status, a stage with one room, the
// floating texts and the combo counter.
class EnemyWorld : public test_support::EngineTest {
protected:
    EnemyWorld() {
        engine::RegisterTemplate("Tests/Heart",
                                 [](engine::GameObject& root) { root.AddComponent<HealingBall>(); });
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        // 1000 hit points once the hero's stats are built on its first frame.
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 1000;
        hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
        hero->CriticalRate = -1000.0f;  // no rolled criticals unless a test asks
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<RecordingStage>();
        modes->gameManager = stage;
        stage->healingBall = engine::Resources::LoadPrefab("Tests/Heart");
        stage->healingBallDropRate = 0;
        stage->gameState = GameState::Start;
        stage->stageStartTime = -100.0f;  // enemies made in a test keep no start delay
        room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
        stage->currentStageInfo = room;
        texts = engine::GameObject::Create("Texts")->AddComponent<TextManager>();
        combo = engine::GameObject::Create("Combo")->AddComponent<ComboManager>();
    }

    // Plays hero idx with a skin and stars.
    void PlayHero(int32_t idx, int32_t skin = -1, int32_t star = 0) {
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = idx;
        userHeroInfo& owned = PlayerInfoTestAccess::Edit(*player).userHeroInfo[idx];
        owned.hasHero = true;
        owned.heroIdx = idx;
        owned.heroSkin = skin;
        owned.heroStar = star;
    }

    // A listed enemy of the room with a controller, at a position.
    EnemyStatus* MakeEnemy(int32_t hp = 1000, engine::Vector3 at = engine::Vector3::zero) {
        auto* go = engine::GameObject::Create("Enemy", room->transform());
        go->transform()->SetPosition(at);
        auto* status = go->AddComponent<EnemyStatus>();
        status->maxHp = status->currentHp = hp;
        go->AddComponent<EnemyController>();
        room->AddEnemy(status);
        ++room->livingEnemyCount;
        return status;
    }

    // The hero's intake spreads every counted hit by -5 to +5 percent, truncated.
    static ::testing::AssertionResult WithinSpread(int64_t lost, int64_t dmg) {
        if (lost >= dmg * 95 / 100 && lost <= dmg * 105 / 100) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << lost << " is not " << dmg << " within 5 percent";
    }

    PlayerInfo* player = nullptr;
    PlayerStatus* hero = nullptr;
    GameModeManager* modes = nullptr;
    RecordingStage* stage = nullptr;
    StageInfo* room = nullptr;
    TextManager* texts = nullptr;
    ComboManager* combo = nullptr;
};

}  // namespace enemy_test
