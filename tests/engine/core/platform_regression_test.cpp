#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/engine_test.h"

namespace {

struct HookCounts {
    int32_t pre = 0;
    int32_t post = 0;
};

// Created lazily by another system's hook, the way a reply handler might create the audio output.
class LateSystem : public engine::EngineSystem {
public:
    int32_t order() const override { return -10; }
    void PreUpdate() override { ++counts.pre; }
    void PostUpdate() override { ++counts.post; }
    HookCounts counts;
};

class CreatingSystem : public engine::EngineSystem {
public:
    int32_t order() const override { return 10; }
    void PreUpdate() override {
        ++counts.pre;
        engine::Engine::Current().System<LateSystem>();
    }
    HookCounts counts;
};

class PlatformRegressionTest : public test_support::EngineTest {};

TEST_F(PlatformRegressionTest, SystemCreatedInsideAHookDoesNotRepeatTheRunningSystem) {
    auto& creating = engine().System<CreatingSystem>();
    StepFrames(1);
    // The new system sorts before the one that created it; that must not run the creator twice.
    EXPECT_EQ(creating.counts.pre, 1);
    auto* late = engine().FindSystem<LateSystem>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->counts.pre, 0);   // joined after the pass it was created in
    EXPECT_EQ(late->counts.post, 1);  // and takes part in the rest of the frame
    StepFrames(1);
    EXPECT_EQ(creating.counts.pre, 2);
    EXPECT_EQ(late->counts.pre, 1);
}

}  // namespace
