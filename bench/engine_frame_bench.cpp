// One frame of the engine under a typical stage load: 1,000 objects with an Update each and 200 live
// sequences waiting on a mix of waits.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/storage/memory_settings_store.h"

namespace {

// Measures whole engine steps on a scene that is built outside the timed loop. Scene creates the
// engine, fills it with Spinner objects, and starts MixedWaits coroutines on one Sequencer host.
// The first benchmark steps that load as built, and the second stops the coroutines first, so the
// two differ only in the waiting sequences.
class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

class Sequencer : public engine::Behaviour {};

engine::Routine MixedWaits(int kind) {
    // Lives in the coroutine's frame, so the reference the lambda captures stays valid while the
    // sequence is suspended.
    bool never = false;
    for (;;) {
        switch (kind % 4) {
            case 0:
                co_await engine::NextFrame();
                break;
            case 1:
                co_await engine::WaitForSeconds(0.05f);
                break;
            case 2:
                co_await engine::WaitForSecondsRealtime(0.1f);
                break;
            default: {
                auto condition = [&never] { return never; };
                co_await engine::WaitUntil<decltype(condition)>(condition, 0.5f);
                break;
            }
        }
    }
}

struct Scene {
    // Declared before the engine, which is given its address, so it is destroyed after the engine.
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;
    std::vector<Spinner*> spinners;

    Scene() {
        engine::EngineConfig config;
        config.settings = &settings;
        config.frameTime = 1.0f / 60.0f;
        engine = std::make_unique<engine::Engine>(config);
        for (int i = 0; i < 1000; ++i) {
            spinners.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
        }
        auto* host = engine::GameObject::Create("sequences")->AddComponent<Sequencer>();
        // The index picks the wait through kind % 4, giving 50 sequences of each kind; sequence 7,
        // for example, takes the WaitUntil branch.
        for (int i = 0; i < 200; ++i) host->StartCoroutine(MixedWaits(i));
        engine->StepFrames(3);
    }
};

void BM_FrameWith1000UpdatesAnd200Sequences(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.engine->Step();
    }
    benchmark::DoNotOptimize(scene.spinners.front()->angle);
    state.counters["updates_per_frame"] = 1000;
}
BENCHMARK(BM_FrameWith1000UpdatesAnd200Sequences)->Unit(benchmark::kMicrosecond);

// The Update phase alone, reported per call.
void BM_UpdateCallOnly(benchmark::State& state) {
    Scene scene;
    scene.engine->coroutines().StopAll();
    for (auto _ : state) {
        scene.engine->Step();
    }
    // The 1000 must match the spinner count in Scene, or the per-item rate is wrong.
    state.SetItemsProcessed(state.iterations() * 1000);
    benchmark::DoNotOptimize(scene.spinners.front()->angle);
}
BENCHMARK(BM_UpdateCallOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
