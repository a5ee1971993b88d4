/*
 * Builds an engine around a fake clock and in-memory settings and drives it frame by frame. The
 * engine receives pointers to the world's own clock and settings, so both must outlive it.
 * Application state is reset before the engine is made and after it is gone, which separates one
 * test from the next.
 */
#include "tests/support/test_world.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/game_object.h"

namespace test_support {

TestWorld::TestWorld(WorldOptions options) : options_(std::move(options)), clock_(options_.clockStart) {
    engine::Application::ResetForTests();
    engine::EngineConfig config;
    config.frameTime = options_.frameTime;
    config.randomSeed = options_.seed;
    config.contentRoot = options_.contentRoot.empty() ? DefaultContentRoot() : options_.contentRoot;
    config.settings = &settings_;
    config.clock = &clock_;
    if (options_.clockFollowsFrames) config.clockFollowingFrames = &clock_;
    config.asyncLoadFrames = options_.asyncLoadFrames;
    engine_ = std::make_unique<engine::Engine>(config);
}

TestWorld::~TestWorld() {
    // Left to the member's own destruction, the engine would go only after the reset below.
    engine_.reset();
    engine::Application::ResetForTests();
}

std::vector<engine::GameObject*> TestWorld::AllObjects() const {
    // Every object has exactly one live transform, so the transforms stand for the objects.
    std::vector<engine::GameObject*> all;
    for (engine::Transform* transform : engine::FindObjectsOfType<engine::Transform>(true)) {
        all.push_back(transform->gameObject());
    }
    return all;
}

void TestWorld::StepFrames(int32_t frames) {
    engine_->StepFrames(frames);
}

void TestWorld::StepSeconds(float seconds) {
    // The 1e-4 of a frame absorbs rounding: half a second at 1/60 may divide to just over 30 and
    // would round up to 31. Zero seconds still steps one frame.
    const auto frames = static_cast<int32_t>(std::ceil(seconds / options_.frameTime - 1e-4f));
    engine_->StepFrames(frames < 1 ? 1 : frames);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, int32_t maxFrames) {
    for (int32_t i = 0; i < maxFrames; ++i) {
        // Checked before stepping, so a condition that already holds costs no frame; the check
        // after the loop covers the last step.
        if (condition()) return true;
        engine_->Step();
    }
    return condition();
}

std::filesystem::path TestWorld::DefaultContentRoot() {
    // A CONTENT_ROOT that is set but empty counts as unset.
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(SOURCE_ROOT) / "content" / "data";
}

}  // namespace test_support
