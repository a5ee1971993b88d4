// A whole PvP battle, headless: the battle part of content/data/scripts/pvp_run.txt (the first buff,
// every round's purchases and level-ups, the round-15 buff) played in scene 12 against the AI, from the
// intro to the result request, with a fixed seed; reported as simulated seconds per wall-clock second.
// The bench has no backend: the result request ends the measured run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/player_script.h"
#include "app/player_script_runner.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Builds a fresh engine for each iteration, gives it a player record and an opponent, loads the
// battle scene, then lets a script runner and the engine take turns one frame at a time. The order
// matters: the script is parsed and the scene's manager found before the clock starts, and a
// failure in any of these steps skips the benchmark with a message. The counters cover only the
// battle loop, while the benchmark library's own time also includes the setup. Content comes from
// CONTENT_ROOT when that is set and not empty, otherwise from content/data beside this source
// file's folder.
std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "data";
}

// The script's lines from the battle scene on (the lobby part needs a backend).
std::optional<std::string> BattleScript() {
    // The returned text starts with the wait_scene line itself. The newline in the search string
    // keeps a longer scene name with the same beginning from matching. An unreadable file and a
    // missing line both give nullopt.
    std::ifstream file(ContentRoot() / "scripts" / "pvp_run.txt");
    if (!file) return std::nullopt;
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    const size_t at = text.find("wait_scene PVP_Stage\n");
    if (at == std::string::npos) return std::nullopt;
    return text.substr(at);
}

void BM_PvpBattle(benchmark::State& state) {
    // The smoke run of the test suite plays only the first half minute.
    const bool smoke = std::getenv("BENCH_SMOKE") != nullptr;
    for (auto _ : state) {
        // Declared before the engine, which holds a pointer to it, so it is destroyed after the
        // engine on every exit from the iteration.
        engine::MemorySettingsStore settings;
        engine::EngineConfig config;
        config.settings = &settings;
        config.contentRoot = ContentRoot();
        config.frameTime = 1.0f / 60.0f;
        config.randomSeed = 7;
        auto world = std::make_unique<engine::Engine>(config);
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        if (!DataManager::Create()) {
            state.SkipWithError("no design tables");
            return;
        }
        auto* record = engine::GameObject::Create("PlayerInfo");
        // The record is created before the battle scene is loaded and has to outlive that load.
        engine::DontDestroyOnLoad(record);
        PlayerInfo* player = record->AddComponent<PlayerInfo>();
        player->SetNickname("Bench");
        player->SetPvpPoint(1200);
        PvpVsInfo vs;
        vs.user_index = 2;
        vs.user_nickname = "Rival";
        vs.pvp_point = 1210;
        vs.hero_index = std::vector<int32_t>{3, 5, 7};
        vs.hero_skin = std::vector<int32_t>{0, 0, 0};
        vs.hero_chroma = std::vector<int32_t>{0, 0, 0};
        vs.hero_combat = std::vector<int32_t>{800, 900, 700};
        player->SetPvpOpponent(vs);
        // Entry n gets hero index n, so entry 5 holds 5, for indices 0 to 21.
        for (int32_t hero = 0; hero < 22; ++hero)
            PlayerInfoTestAccess::Edit(*player).userHeroInfo[hero].heroIdx = hero;
        const std::optional<std::string> text = BattleScript();
        PlayerScript::Error error;
        std::optional<PlayerScript> script = text ? PlayerScript::Parse(*text, &error) : std::nullopt;
        if (!script) {
            state.SkipWithError(text ? error.ToString().c_str() : "no battle script");
            return;
        }
        engine::SceneManager::LoadScene("PVP_Stage");
        world->StepFrames(2);
        PvpGameManager* manager = PvpGameManager::Current();
        if (!manager) {
            state.SkipWithError("the battle did not load");
            return;
        }
        PlayerScriptRunner runner(std::move(*script));
        // At 60 frames per simulated second this is 1800 frames (30 s) or 36000 frames (10 min).
        // BENCH_SMOKE counts as set whatever its value, even empty or 0.
        const int64_t limit = smoke ? 30LL * 60 : 10LL * 60 * 60;
        const float startTime = engine::Time::time();
        const auto wallStart = std::chrono::steady_clock::now();
        int64_t frames = 0;
        for (; frames < limit; ++frames) {
            // The runner acts before the frame is stepped, so its input is there for that step.
            // Any state but Running ends the loop, whether or not the battle is over.
            if (runner.Advance() != PlayerScriptRunner::State::Running) break;
            world->StepFrames(1);
            if (manager->gameState == PvpGameState::End) break;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const double simulated = static_cast<double>(engine::Time::time() - startTime);
        state.counters["simulated_s"] = simulated;
        // For example, 600 simulated seconds in 4 wall-clock seconds give 150.
        state.counters["sim_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
        state.counters["rounds"] = static_cast<double>(manager->currentRound);
        state.counters["frames"] = static_cast<double>(frames);
        // Stays 0 when the frame limit or the script's end stopped the loop first.
        state.counters["ended"] = manager->gameState == PvpGameState::End ? 1.0 : 0.0;
    }
}
// One iteration is one whole battle. The counters are assigned, not summed, so with more
// iterations only the last battle would show.
BENCHMARK(BM_PvpBattle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
