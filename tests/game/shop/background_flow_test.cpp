// The scrolling panel background: its offset moves by speed × elapsed time on both axes, without
// wrapping, on a material of its own.
#include "game/shop/background_flow.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/rendering/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

// Keeps one material that each image made here starts with. A component that moved the texture of
// this shared material would move it on the other images too, and the tests look for that.
class BackgroundFlowTest : public test_support::EngineTest {
protected:
    engine::Image* MakeImage(const char* name) {
        auto* object = engine::GameObject::Create<engine::RectTransform>(name);
        auto* image = object->AddComponent<engine::Image>();
        image->material = shared;
        return image;
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
};

TEST_F(BackgroundFlowTest, OffsetMovesBySpeedOnBothAxesWithoutWrapping) {
    struct Case {
        float speed, speed_y;
    };
    const Case cases[] = {{1.0f, 1.0f}, {0.25f, -2.0f}, {0.0f, 3.0f}};
    const int32_t frames = 120;  // two seconds at the test world's 60 frames a second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed_y);
        engine::Image* image = MakeImage("Background");
        auto* flow = image->gameObject()->AddComponent<Background_Flow>();
        flow->speed = c.speed;
        flow->speed_y = c.speed_y;
        StepFrames(frames + 1);  // the first frame starts it
        ASSERT_EQ(flow->renderer.get(), image);
        // The frame that starts the component counts as well, so the time is 121 / 60, about 2.017
        // seconds: a speed of 0.25 gives about 0.504, and -2 gives about -4.033, which is not
        // wrapped back into 0..1.
        const float seconds = static_cast<float>(frames + 1) / 60.0f;
        EXPECT_NEAR(flow->offset, c.speed * seconds, 1e-3f);
        EXPECT_NEAR(flow->offset_y, c.speed_y * seconds, 1e-3f);
        const engine::Vector2 written = image->material->mainTextureOffset();
        EXPECT_FLOAT_EQ(written.x, flow->offset);
        EXPECT_FLOAT_EQ(written.y, flow->offset_y);
        // The old image goes before the next case makes one of the same name.
        engine::Destroy(image->gameObject());
        StepFrames(1);
    }
}

TEST_F(BackgroundFlowTest, DefaultsFlowOneUnitASecondOnItsOwnMaterial) {
    engine::Image* moving = MakeImage("Moving");
    engine::Image* still = MakeImage("Still");
    auto* flow = moving->gameObject()->AddComponent<Background_Flow>();
    EXPECT_EQ(flow->speed, 1.0f);
    EXPECT_EQ(flow->speed_y, 1.0f);
    StepSeconds(1.5f);
    // Past one texture width the offset keeps growing: the texture repeats.
    EXPECT_GT(flow->offset, 1.4f);
    // 1.5 seconds at a speed of 1 give about 1.5, and the bound of 1.4 leaves some room for frame
    // timing.
    EXPECT_GT(moving->material->mainTextureOffset().y, 1.4f);
    // The moving image has left the shared material, while the still one keeps it with its offset
    // at 0.
    EXPECT_NE(moving->material, shared);
    EXPECT_EQ(still->material, shared);
    EXPECT_EQ(shared->mainTextureOffset().x, 0.0f);
}

TEST_F(BackgroundFlowTest, WithoutAnImageItOnlyCounts) {
    auto* object = engine::GameObject::Create("No Image");
    auto* flow = object->AddComponent<Background_Flow>();
    StepFrames(10);
    // Without an image the reference stays empty, and the offset must still grow with no material
    // to write it to.
    EXPECT_FALSE(flow->renderer);
    EXPECT_GT(flow->offset, 0.0f);
}

}  // namespace
