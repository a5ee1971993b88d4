// Whole chapter stage runs, headless: started in the "Stage" scene with a fresh run, the scripted player
// of content/data/scripts/chapter1_run.txt fights through the twenty rooms to the boss and the result.
// Chapter 1 is played twice with one seed, and both runs log the same; chapter 2 once; chapter 3 twice.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
#include "tools/local_backend/local_backend.h"

namespace {

struct RunOutcome {
    std::vector<std::string> log;
    int32_t roomsReached = 0;
    bool ended = false;
    bool cleared = false;
    std::string failure;
    // What the run's result reports: rooms cleared, kills, the run's goods (scroll kinds 0 to 8, gold,
    // experience), the stage's two scroll kinds and the found items.
    int32_t roomsCleared = 0;
    int32_t kills = 0;
    std::array<int32_t, 11> goods{};
    int32_t scrollKind1 = 0;
    int32_t scrollKind2 = 0;
    std::string items;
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

// The log a run of seed 7 wrote when it was recorded (tests/app/data/<name>): a change to the battle code
// that is meant to leave the game as it plays must leave this log as it is.
std::vector<std::string> RecordedLog(const std::string& name) {
    std::ifstream in(std::string(SOURCE_ROOT) + "/tests/app/data/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Chapter1Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    const RunOutcome first = RunChapter(0, 7);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    const RunOutcome second = RunChapter(0, 7);
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.log, RecordedLog("chapter1_seed7.log"));
}

// The backend, which bounds a result by what the stage's rooms and drops could give, takes the result
// of a whole played run: its kills, gold, experience, scrolls and found items.
TEST(Chapter1Run, TheBackendTakesTheResultOfAWholeRun) {
    const RunOutcome run = RunChapter(0, 7);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    ASSERT_TRUE(run.ended);
    local_backend::LocalBackend backend;
    ASSERT_TRUE(backend.Start(0, ":memory:"));
    std::string error;
    ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error)) << error;
    int64_t user = 0;
    ASSERT_EQ(backend.WithStore([&](local_backend::BackendStore& store) {
        return store.AddUser("Runner", "device-run", "uid", "Korean", "A", &user);
    }),
              local_backend::AddUserResult::Ok);
    const std::string id = std::to_string(user);
    const auto msg = [](const local_backend::Reply& reply) {
        const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
        return body.is_object() ? body.value("msg", std::string()) : reply.body;
    };
    ASSERT_EQ(msg(backend.Handle("/User/Game_Start",
                                 nlohmann::json{{"user_index", id}, {"byte_index", "0"}}.dump())),
              "OK");
    const auto kind = [&run](int32_t k) { return k >= 0 && k < 9 ? run.goods[static_cast<size_t>(k)] : 0; };
    const nlohmann::json result = {{"user_index", id},
                                   {"game_type", "False"},
                                   {"chapter", "1"},
                                   {"stage", "1"},
                                   {"clear_stage", std::to_string(run.roomsCleared)},
                                   {"monster_kill", std::to_string(run.kills)},
                                   {"result_gold", std::to_string(run.goods[9] * 120 / 100)},
                                   {"result_exp", std::to_string(run.goods[10])},
                                   {"result_scroll_hero", std::to_string(run.goods[0])},
                                   {"result_scroll_1", std::to_string(kind(run.scrollKind1))},
                                   {"result_scroll_2", std::to_string(kind(run.scrollKind2))},
                                   {"result_item", run.items},
                                   {"weapon_type", "2"},
                                   {"random_seed", "wholeRun"}};
    EXPECT_EQ(msg(backend.Handle("/User/Game_Result_Renewal", result.dump())), "OK") << result.dump();
    backend.Stop();
}

}  // namespace

namespace {

TEST(Chapter2Run, ScriptedPlayerReachesTheBossAndTheResult) {
    // A player who has come through chapter 1 has a stronger hero.
    const RunOutcome run = RunChapter(1, 7, 1500, 60000);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_EQ(run.roomsReached, 20);
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.log, RecordedLog("chapter2_seed7.log"));
}

}  // namespace

TEST(Chapter3Run, ScriptedPlayerReachesTheBossAndTheResultTheSameWayTwice) {
    // A player who has come through chapter 2 has a stronger hero still.
    const RunOutcome first = RunChapter(2, 7, 3000, 120000);
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    EXPECT_EQ(first.roomsReached, 20);
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(first.log, RecordedLog("chapter3_seed7.log"));
    const RunOutcome second = RunChapter(2, 7, 3000, 120000);
    EXPECT_EQ(first.log, second.log);
}
