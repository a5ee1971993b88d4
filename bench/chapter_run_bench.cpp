// Whole chapter stage runs, headless: the scripted player of content/data/scripts/chapter1_run.txt from the
// first room to the result, with a fixed seed, in chapter 1 and, beside it, in chapter 8; each reported as
// simulated seconds per wall-clock second, with the client's peak memory (resident set) over the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "tests/support/player_info_test_access.h"

namespace {

std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "data";
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The hero of each chapter's run test: chapter 1's with its first hero's figures, chapter 8's strong enough
// to fell the chapter's bosses within a room's time.
struct RunHero {
    int32_t attack, maxHp;
};
RunHero HeroOf(int32_t chapter) {
    return chapter == 7 ? RunHero{30000, 800000} : RunHero{300, 6000};
}

// state.range(0): the chapter index (0 for chapter 1, 7 for chapter 8).
void BM_ChapterRun(benchmark::State& state) {
    const int32_t chapter = static_cast<int32_t>(state.range(0));
    const RunHero hero = HeroOf(chapter);
    // The smoke run of the test suite plays only the first minute.
    const bool smoke = std::getenv("BENCH_SMOKE") != nullptr;
    for (auto _ : state) {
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
        engine::DontDestroyOnLoad(record);
        PlayerInfo* player = record->AddComponent<PlayerInfo>();
        player->SetTutorialIndex(7);
        // The run test's hero: the first hero with a bow.
        player->SetWeaponClass(PlayerInfo::AttackTypeOfWeapon(3), 3);
        player->GrantHero(0, std::nullopt);
        PlayerInfoTestAccess::Status(*player, 0)->statusBasic = hero.attack;
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = hero.maxHp;
        player->SelectChapter(chapter * 100, 0);
        InGameSaveManager::DeleteSavedRun();
        engine::SceneManager::LoadScene("Stage");
        world->StepFrames(2);
        GameManager* game =
            GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
        if (!game) {
            state.SkipWithError("the stage did not load");
            return;
        }
        game->gameState = GameState::Ready;
        game->SpawnPlayer();
        PlayerScript::Error error;
        std::optional<PlayerScript> script =
            PlayerScript::Load((ContentRoot() / "scripts" / "chapter1_run.txt").string(), &error);
        if (!script) {
            state.SkipWithError(error.ToString().c_str());
            return;
        }
        PlayerScriptRunner runner(std::move(*script));
        const int64_t limit = smoke ? 60LL * 60 : 20LL * 240 * 60;
        const float startTime = engine::Time::time();
        const auto wallStart = std::chrono::steady_clock::now();
        int64_t frames = 0;
        for (; frames < limit; ++frames) {
            if (runner.Advance() != PlayerScriptRunner::State::Running) break;
            world->StepFrames(1);
            if (game->gameState == GameState::End) break;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        const double simulated = static_cast<double>(engine::Time::time() - startTime);
        state.counters["simulated_s"] = simulated;
        state.counters["sim_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
        state.counters["rooms"] = static_cast<double>(game->currentStage);
        state.counters["cleared"] = game->endedCleared ? 1.0 : 0.0;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["peak_rss_MB"] = PeakMegabytes();
    }
}
BENCHMARK(BM_ChapterRun)->ArgName("chapter_index")->Arg(0)->Arg(7)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
