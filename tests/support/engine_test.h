/*
 * Gives each test its own engine world: GoogleTest constructs a new fixture object per test, the
 * world is a member of it, and the protected methods forward to that world.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace test_support {

// GoogleTest fixture holding a fresh TestWorld per test.
class EngineTest : public ::testing::Test {
protected:
    // A derived fixture passes its own WorldOptions here; the world exists before SetUp runs.
    explicit EngineTest(WorldOptions options = {}) : world_(std::move(options)) {}

    TestWorld& world() { return world_; }
    engine::Engine& engine() { return world_.engine(); }
    std::vector<engine::GameObject*> AllObjects() const { return world_.AllObjects(); }
    void StepFrames(int32_t frames) { world_.StepFrames(frames); }
    void StepSeconds(float seconds) { world_.StepSeconds(seconds); }
    bool RunUntil(const std::function<bool()>& condition, int32_t maxFrames = 10000) {
        return world_.RunUntil(condition, maxFrames);
    }

private:
    TestWorld world_;
};

}  // namespace test_support
