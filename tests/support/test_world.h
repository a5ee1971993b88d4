#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/storage/memory_settings_store.h"

namespace test_support {

// 2026-01-01 00:00:00 UTC, a fixed start for the fake wall clock.
inline constexpr int64_t kDefaultClockStart = 1767225600LL * 1000000LL;

struct WorldOptions {
    float frameTime = 1.0f / 60.0f;
    uint32_t seed = 12345;
    int64_t clockStart = kDefaultClockStart;
    // The fake clock moves with the frames unless told to stand still.
    bool clockFollowsFrames = true;
    // Empty: the CONTENT_ROOT environment value, else the repository's content/data.
    std::filesystem::path contentRoot;
    int32_t asyncLoadFrames = 3;
};

// A fresh engine for one test: fixed frame time, seeded random, in-memory settings and a fake clock.
class TestWorld {
public:
    explicit TestWorld(WorldOptions options = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::FakeClock& clock() { return clock_; }
    engine::MemorySettingsStore& settings() { return settings_; }

    void StepFrames(int32_t frames);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);
    // Steps until the condition holds, at most maxFrames frames; true if it held.
    bool RunUntil(const std::function<bool()>& condition, int32_t maxFrames = 10000);

    // Every live object of the loaded scenes and of the objects kept across loads, active or not, in
    // creation order (scene by scene, the kept ones last).
    std::vector<engine::GameObject*> AllObjects() const;

    static std::filesystem::path DefaultContentRoot();

private:
    WorldOptions options_;
    engine::FakeClock clock_;
    engine::MemorySettingsStore settings_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test_support
