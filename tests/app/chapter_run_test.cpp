// Whole chapter stage runs, headless: started in the "Stage" scene with a fresh run, the scripted player
// of content/data/scripts/chapter1_run.txt fights through the twenty rooms to the boss and the result.
// Chapter 1 is played twice with one seed, and both runs log the same; chapter 2 once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/player_script.h"
#include "app/player_script_runner.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/run/stage_info.h"

namespace {

struct RunOutcome {
    std::vector<std::string> log;
    int32_t roomsReached = 0;
    bool ended = false;
    bool cleared = false;
    std::string failure;
};

// One stage run of chapter index `chapter`, stage 1, by the scripted player with a hero of the given
// attack and maximum HP, on a fresh engine seeded with `seed`; the log names each
// room as it comes into play (with its enemies), the boss's fall and the end of the run.
RunOutcome RunChapter(int32_t chapter, uint32_t seed, int32_t attack = 300, int32_t maxHp = 6000) {
    RunOutcome out;
    engine::MemorySettingsStore settings;
    engine::EngineConfig config;
    config.settings = &settings;
    config.contentRoot = std::string(SOURCE_ROOT) + "/content/data";
    config.frameTime = 1.0f / 60.0f;
    config.randomSeed = seed;
    auto world = std::make_unique<engine::Engine>(config);
    engine::PlayerPrefs::SetInt("Language", 2);
    content::RegisterContent();
    if (!DataManager::Create()) {
        out.failure = "no design tables";
        return out;
    }
    auto* record = engine::GameObject::Create("PlayerInfo");
    engine::DontDestroyOnLoad(record);
    PlayerInfo* player = record->AddComponent<PlayerInfo>();
    player->tutorial_index = 7;
    // A new player's first hero with a bow, as the account arrives after the tutorial.
    player->playerWeaponType = 3;
    player->playerAttackType = PlayerInfo::AttackTypeOfWeapon(3);
    player->userHeroInfo[0].hasHero = true;
    player->Status(0)->statusBasic = attack;
    player->Status(20)->statusBasic = maxHp;
    player->selectedChapterIdx = chapter * 100;
    player->selectedChapterDifficulty = 0;
    InGameSaveManager::DeleteSavedRun();
    engine::SceneManager::LoadScene("Stage");
    world->StepFrames(2);
    GameManager* game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    if (!game) {
        out.failure = "the stage did not load";
        return out;
    }
    game->gameState = GameState::Ready;
    game->SpawnPlayer();

    PlayerScript::Error error;
    std::optional<PlayerScript> script =
        PlayerScript::Load(std::string(SOURCE_ROOT) + "/content/data/scripts/chapter1_run.txt", &error);
    if (!script) {
        out.failure = error.ToString();
        return out;
    }
    PlayerScriptRunner runner(std::move(*script));
    int32_t lastRoom = -1;
    // Twenty rooms of at most four minutes each.
    constexpr int64_t kFrameLimit = 20LL * 240 * 60;
    // After the script's last action the run has ten seconds to end.
    int64_t framesAfterScript = 0;
    for (int64_t frame = 0; frame < kFrameLimit; ++frame) {
        const PlayerScriptRunner::State state = runner.Advance();
        if (state == PlayerScriptRunner::State::Failed) {
            out.failure = runner.failure();
            break;
        }
        if (state == PlayerScriptRunner::State::Finished && ++framesAfterScript > 600) {
            out.failure =
                "the script ended in room " + std::to_string(game->currentStage) + " before the run did";
            break;
        }
        world->StepFrames(1);
        if (game->currentStage != lastRoom && game->currentStageInfo) {
            lastRoom = game->currentStage;
            std::string line = "room " + std::to_string(lastRoom) + ":";
            for (const auto& enemy : game->currentStageInfo->enemyList)
                if (enemy) line += " " + std::to_string(enemy->enemyId);
            out.log.push_back(line);
            out.roomsReached = lastRoom;
        }
        if (game->gameState == GameState::End) {
            out.ended = true;
            out.cleared = game->endedCleared;
            const PlayerStatus* hero = PlayerStatus::instance;
            out.log.push_back(std::string("ended ") + (out.cleared ? "cleared" : "failed") + " in room " +
                              std::to_string(game->currentStage) + " at frame " + std::to_string(frame) +
                              " hero hp " + std::to_string(hero ? hero->myCurrentHp : -1));
            break;
        }
    }
    return out;
}

TEST(Chapter1Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    const RunOutcome first = RunChapter(0, 7);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    const RunOutcome second = RunChapter(0, 7);
    EXPECT_EQ(first.log, second.log);
}

}  // namespace

namespace {

TEST(Chapter2Run, ScriptedPlayerReachesTheBossAndTheResult) {
    // A player who has come through chapter 1 has a stronger hero.
    const RunOutcome run = RunChapter(1, 7, 1500, 60000);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_EQ(run.roomsReached, 20);
    EXPECT_TRUE(run.ended);
}

}  // namespace
