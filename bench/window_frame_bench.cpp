// The window front end's cost per frame under SDL's software renderer, painted into an off-screen surface
// (no window, no display): the lobby of a logged-in player against the local backend, and the busy room
// of the stage benchmark (60 stand-in enemies, 300 bullets). Each is reported twice: the painting alone
// of the same frame again (what an idle screen costs) and a whole frame (an engine step, then the painting,
// with the painting's own CPU time as paint_ms). The surface is the window's usual size, half the engine's
// 1080 x 1920 screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "bench/busy_room.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"
#include "tools/local_backend/local_backend.h"

#if GAME_HAS_WINDOW
#include "app/window_hookup.h"
#include "engine/window/paint_target.h"
#include "engine/window/scene_painter.h"

namespace {

using bench::ContentRoot;

constexpr float kSurfaceScale = 0.5f;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::unique_ptr<engine::Engine> MakeEngine(engine::MemorySettingsStore& settings) {
    engine::EngineConfig config;
    config.settings = &settings;
    config.contentRoot = ContentRoot();
    config.frameTime = 1.0f / 60.0f;
    config.randomSeed = 7;
    return std::make_unique<engine::Engine>(config);
}

// Steps frames, yielding a little to the backend's thread each, until the condition holds.
bool Await(engine::Engine& engine, const std::function<bool()>& condition, int32_t frames = 6000) {
    for (int32_t i = 0; i < frames; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        engine.StepFrames(1);
    }
    return condition();
}

bool Idle() {
    return HTTPClient::Instance == nullptr || !HTTPClient::Instance->connecting;
}

std::string Request(engine::Engine& engine, const std::function<void(ServerFunction::CodeCallback)>& send) {
    std::optional<std::string> code;
    send([&code](const std::string& c) { code = c; });
    return Await(engine, [&] { return code.has_value(); }) ? *code : std::string("<no answer>");
}

// A new player signed up against the local backend, past the first-lobby tutorial, in the lobby with the
// day's news closed; `error` says what failed.
struct LobbyWorld {
    engine::MemorySettingsStore settings;
    std::filesystem::path database;
    local_backend::LocalBackend backend;
    std::unique_ptr<engine::Engine> engine;
    std::string error;

    LobbyWorld() {
        database = std::filesystem::temp_directory_path() /
                   ("window_frame_bench_" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(database);
        if (!backend.LoadDesignTables((ContentRoot() / "Tables").string(), &error) ||
            !backend.Start(0, database.string(), &error)) {
            return;
        }
        engine = MakeEngine(settings);
        engine::PlayerPrefs::SetInt("Language", 2);
        HostInfo::ConfigureHost(backend.baseUrl());
        engine::Http().UseCurl();
        content::RegisterContent();
        engine::SceneManager::LoadScene(content::kFirstScene);
        error = Enter();
    }
    ~LobbyWorld() {
        engine.reset();
        HostInfo::ConfigureHost("");
        backend.Stop();
        std::filesystem::remove(database);
    }

    std::string Enter() {
        engine::Engine& e = *engine;
        if (!Await(e, [] {
                return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
                       PlayerInfo::instance && ScenesManager::instance &&
                       !ServerFunction::instance->serverFlags.empty() && Idle();
            })) {
            return "the login scene did not come up";
        }
        ServerFunction* server = ServerFunction::instance;
        if (Request(e, [&](auto cb) {
                server->Add_User_New("Painter", "paint-device", "uid", "English", cb);
            }) != "OK") {
            return "the sign-up failed";
        }
        backend.WithStore([](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice("paint-device");
            if (!account) return false;
            account->record["tutorial_index"] = 6;
            return store.SetRecord(account->userIndex, account->record);
        });
        if (!Await(e, Idle)) return "the client stayed busy";
        if (Request(e, [&](auto cb) { server->Login_User_Renewal("paint-device", cb); }) != "OK")
            return "the login failed";
        if (!Await(e, Idle)) return "the client stayed busy";
        ScenesManager::instance->LoadScene(ScenesManager::kLobby);
        if (!Await(e, [] {
                return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading && Idle();
            })) {
            return "the lobby did not load";
        }
        e.StepFrames(120);
        // The day's news opens over the lobby on its first visit of the run.
        if (engine::GameObject* close = engine::GameObject::Find("Canvas/News Panel/Close");
            close && close->activeInHierarchy()) {
            engine::InputInjector::ClickButton("Canvas/News Panel/Close");
        }
        e.StepFrames(60);
        return "";
    }
};

// The stage benchmark's busy room (a chapter 1 stage with the hero, 60 stand-in enemies pacing in rows
// and 300 bullets flying across them), run 30 frames in.
struct BusyRoomWorld {
    bench::BusyRoom busy{60};
    engine::Engine* engine = busy.world.engine.get();
    std::string error;

    BusyRoomWorld() {
        if (!busy.world.game) {
            error = "the stage did not load";
            return;
        }
        engine->StepFrames(30);
    }
};

// state.range(0): 0 paints the same frame again and again, 1 steps the engine a frame before each painting.
template <typename World>
void PaintFrames(benchmark::State& state, World& world) {
    if (!world.error.empty()) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    const bool step = state.range(0) != 0;
    engine::ScenePainter painter;
    painter.SetHealthReader(HealthShareOf);
    engine::PaintTarget target(engine::Screen::width(), engine::Screen::height(), kSurfaceScale);
    if (!target.ok() || !painter.text().ok()) {
        state.SkipWithError("no software surface or no fonts");
        return;
    }
    // The first frames fill what the painter keeps between frames, as a window's first frames do.
    for (int32_t i = 0; i < 3; ++i) painter.Paint(target);
    double paintSeconds = 0.0;
    for (auto _ : state) {
        if (step) world.engine->StepFrames(1);
        const double start = ThreadCpuSeconds();
        painter.Paint(target);
        paintSeconds += ThreadCpuSeconds() - start;
    }
    // The painting's share of the frame: its CPU time per frame, in milliseconds.
    state.counters["paint_ms"] = state.iterations() > 0 ? paintSeconds * 1000.0 / state.iterations() : 0.0;
    state.counters["frames_drawn"] = static_cast<double>(target.framesDrawn());
    state.counters["frames_kept"] = static_cast<double>(target.framesKept());
    state.counters["frames_per_cpu_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["surface_pixels"] = static_cast<double>(target.width()) * target.height();
}

void BM_LobbyFrame(benchmark::State& state) {
    LobbyWorld world;
    PaintFrames(state, world);
}
BENCHMARK(BM_LobbyFrame)->ArgName("step")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BusyRoomPaint(benchmark::State& state) {
    BusyRoomWorld world;
    PaintFrames(state, world);
}
BENCHMARK(BM_BusyRoomPaint)->ArgName("step")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

#else

namespace {
void BM_LobbyFrame(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.SkipWithError("this build has no window front end");
}
BENCHMARK(BM_LobbyFrame);
}  // namespace

#endif  // GAME_HAS_WINDOW
