#include "tests/app/chapter_run.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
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
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "tests/support/player_info_test_access.h"

RunOutcome RunChapter(int32_t chapter, uint32_t seed, int32_t attack, int32_t maxHp) {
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
    PlayerInfoTestAccess::Status(*player, 0)->statusBasic = attack;
    PlayerInfoTestAccess::Status(*player, 20)->statusBasic = maxHp;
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
            out.roomsCleared = std::max(0, game->currentStage - (out.cleared ? 0 : 1));
            out.kills = game->killEnemyCount;
            out.goods = game->tempAcquiredGoods;
            out.scrollKind1 = game->chapterInfo.scroll_type_1;
            out.scrollKind2 = game->chapterInfo.scroll_type_2;
            out.items = game->acquiredItem;
            const PlayerStatus* hero = PlayerStatus::instance;
            out.log.push_back(std::string("ended ") + (out.cleared ? "cleared" : "failed") + " in room " +
                              std::to_string(game->currentStage) + " at frame " + std::to_string(frame) +
                              " hero hp " + std::to_string(hero ? hero->myCurrentHp : -1));
            std::string goods = "kills " + std::to_string(out.kills) + " goods";
            for (int32_t value : out.goods) goods += " " + std::to_string(value);
            out.log.push_back(goods + " items " + out.items);
            break;
        }
    }
    return out;
}

std::vector<std::string> RecordedLog(const std::string& name) {
    std::ifstream in(std::string(SOURCE_ROOT) + "/tests/app/data/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
