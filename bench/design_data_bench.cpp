// The full start-up load of the sample design data: the store created over the content root reads and
// parses every table (the text index and the file reads included), and a language change reloads the
// language-dependent tables.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "data";
}

struct World {
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;

    World() {
        engine::EngineConfig config;
        config.settings = &settings;
        config.contentRoot = ContentRoot();
        engine = std::make_unique<engine::Engine>(config);
        engine::PlayerPrefs::SetInt("Language", 2);
    }
};

void BM_DesignDataStartUpLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        // The store's creation has effects the compiler cannot drop; the pointer itself is not handed to
        // DoNotOptimize, whose register-or-memory operand GCC can miscompile for a local pointer.
        DataManager* store = DataManager::Create();
        benchmark::ClobberMemory();
        state.PauseTiming();
        if (store == nullptr || !store->isLoaded) {
            state.SkipWithError(store ? store->loadError.c_str() : "no store");
            return;
        }
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DesignDataStartUpLoad)->Unit(benchmark::kMillisecond);

void BM_DesignDataLanguageChange(benchmark::State& state) {
    World world;
    DataManager* store = DataManager::Create();
    if (store == nullptr || !store->isLoaded) {
        state.SkipWithError(store ? store->loadError.c_str() : "no store");
        return;
    }
    int32_t language = 0;
    for (auto _ : state) {
        language = (language + 1) % DataManager::kLanguageCount;
        const bool loaded = store->ChangeLanguage(language);
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_DesignDataLanguageChange)->Unit(benchmark::kMillisecond);

}  // namespace
