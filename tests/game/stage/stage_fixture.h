#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_button.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/run/enemy_spawn_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {

// A chapter stage scene built from the content, with the design tables and a player record: no backend
// (the run starts without a start request) and no scene flow.
class StageTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded) << (data ? data->loadError : std::string("no store"));
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
    }

    // Loads the chapter stage of chapter c, stage s (both from 0) at the difficulty.
    GameManager& LoadStage(int32_t c = 0, int32_t s = 0, int32_t difficulty = 0) {
        PlayerInfoTestAccess::Edit(*player).selectedChapterIdx = c * 100 + s * 20;
        PlayerInfoTestAccess::Edit(*player).selectedChapterDifficulty = difficulty;
        InGameSaveManager::DeleteSavedRun();  // a fresh run
        engine::SceneManager::LoadScene("Stage");
        StepFrames(2);
        game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
        EXPECT_NE(game, nullptr);
        return *game;
    }

    // What the scene flow does once the scene has loaded: play begins and the hero enters; the run's
    // first level-up choice comes with the entry, and the player takes its first offer unless
    // `keepFirstChoice`.
    void BeginPlay(bool keepFirstChoice = false) {
        game->gameState = GameState::Ready;
        game->SpawnPlayer();
        StepSeconds(2.0f);
        if (!keepFirstChoice) TakePick();
    }

    // The level-up choice is open.
    static bool SkillChoiceOpen() {
        const UIManager* ui = UIManager::instance;
        return ui && ui->SkillSelectPanel && ui->SkillSelectPanel->activeSelf();
    }

    // Answers an open level-up choice whose opening has played with its first offer, without letting
    // time pass (for the conditions of RunUntil); true when an offer was taken.
    static bool AnswerOpenChoice() {
        if (!SkillChoiceOpen() || !SkillManager::instance) return false;
        SkillButton* offer = SkillManager::instance->skillButtons[0].get();
        if (!offer || !offer->canSelect || offer->skillIdx < 0) return false;
        offer->TouchSkillButton();
        return true;
    }

    // Touches offer `button` of the open level-up choice once its opening has played (the offers are
    // locked until then): the skill taken, or -1 when no choice is open or the offer is empty.
    int32_t TakePick(int32_t button = 0) {
        if (!SkillChoiceOpen() || !SkillManager::instance) return -1;
        SkillButton* offer = SkillManager::instance->skillButtons[static_cast<size_t>(button)].get();
        if (!offer || offer->skillIdx < 0) return -1;
        EXPECT_TRUE(RunUntil([&] { return offer->canSelect; }, 120)) << "the choice's opening did not end";
        const int32_t taken = offer->skillIdx;
        offer->TouchSkillButton();
        return taken;
    }

    // The hero walks through the gate of the room it stands in; true once the next room is in play.
    bool PassGate() {
        const int32_t before = game->currentStage;
        PlayerStatus* hero = PlayerStatus::instance;
        if (!hero) return false;
        const engine::Vector3 zone =
            game->chapterMapGate[1]->transform()->position() + engine::Vector3(0, 0, 1);
        hero->transform()->SetPosition(zone);
        const bool moved = RunUntil(
            [&] {
                return game->currentStage == before + 1 && !game->fadePanel->activeSelf() &&
                       (game->gameState == GameState::Start || game->gameState == GameState::Clear);
            },
            600);
        return moved;
    }

    // Kills every living enemy of the room in play (a hit of the greatest damage breaks a shield or kills),
    // split children included, then lets the death sequences run out (the drops and the clear test follow
    // the death animation).
    void KillRoom() {
        for (int32_t guard = 0; guard < 100; ++guard) {
            EnemyStatus* target = nullptr;
            for (const auto& e : game->currentStageInfo->enemyList) {
                if (e && e->living && e->gameObject()->activeInHierarchy()) {
                    target = EnemyStatus::Of(e.get());
                    break;
                }
            }
            if (!target) {
                // A split enemy's children come into play a moment after it falls: wait until one of them
                // stands in the room, or until every death sequence has run out with none left alive.
                const auto livingInPlay = [this] {
                    for (const auto& e : game->currentStageInfo->enemyList)
                        if (e && e->living && e->gameObject()->activeInHierarchy()) return true;
                    return false;
                };
                RunUntil(
                    [&] {
                        if (livingInPlay()) return true;
                        for (const auto& e : game->currentStageInfo->enemyList)
                            if (e && e->gameObject()->activeInHierarchy()) return false;
                        return game->currentStageInfo->livingEnemyCount == 0;
                    },
                    120);
                if (!livingInPlay()) return;
                continue;
            }
            // A level-up choice that opened on the way holds the room until it is answered.
            TakePick();
            target->Damaged(engine::Vector3::zero, 1.0f, INT32_MAX, 4, 0, false, 0.0f);
            StepFrames(1);
        }
    }

    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    GameManager* game = nullptr;
};

}  // namespace stage_test
