// The banner carousel snaps a released drag to the nearest banner and keeps its arrows in step.
#include "game/shop/shop_scroll_manager.h"
#include "content/scenes/scene_parts.h"
#include "engine/ui/scrollbar.h"
#include "tests/support/engine_test.h"

namespace {

// Drives a carousel built by hand from a scrollbar and two arrow nodes. Release stands for letting
// go of a drag: it sets the scrollbar value, calls Snap and steps 120 frames so the movement can
// finish before anything is read. The tests then compare the carousel's index with the bar's value
// and with which arrows are active.
class BannerTest : public test_support::EngineTest {
protected:
    BannerTest() {
        engine::GameObject* root = content::scenes::Node("Banners", nullptr);
        carousel = root->AddComponent<ShopScrollManager>();
        carousel->myScrollbar = content::scenes::Part<engine::Scrollbar>("Scrollbar", root->transform());
        carousel->leftArrowButton = content::scenes::Node("Left", root->transform());
        carousel->rightArrowButton = content::scenes::Node("Right", root->transform());
    }
    void Release(float value) {
        carousel->myScrollbar->SetValue(value);
        carousel->Snap();
        StepFrames(120);
    }
    float Value() const { return carousel->myScrollbar->value(); }
    bool Left() const { return carousel->leftArrowButton->activeSelf(); }
    bool Right() const { return carousel->rightArrowButton->activeSelf(); }

    ShopScrollManager* carousel = nullptr;
};

TEST_F(BannerTest, AReleasedDragSnapsToTheNearestBannerWithTiesGoingUp) {
    struct Case {
        float released;
        int32_t index;
        float value;
        bool left;
        bool right;
    };
    // The stops lie at 0, 0.5 and 1, so the midpoints are 0.25 and 0.75. A release at 0.25 is a
    // tie and goes up to index 1, while 0.2 falls back to 0 and 0.8 passes 0.75 to reach 2.
    const Case cases[] = {{0.25f, 1, 0.5f, true, true},
                          {0.2f, 0, 0.0f, false, true},
                          {0.8f, 2, 1.0f, true, false},
                          {0.6f, 1, 0.5f, true, true}};
    for (const Case& c : cases) {
        Release(c.released);
        EXPECT_EQ(carousel->currentIdx, c.index) << c.released;
        EXPECT_FLOAT_EQ(Value(), c.value) << c.released;
        EXPECT_EQ(Left(), c.left) << c.released;
        EXPECT_EQ(Right(), c.right) << c.released;
    }
}

TEST_F(BannerTest, ArrowsStepOneBannerAndStopAtTheEnds) {
    carousel->TouchRighttArrowButton();
    carousel->TouchRighttArrowButton();
    // The third press has no banner left to move to, so the index must stay at 2.
    carousel->TouchRighttArrowButton();
    StepFrames(200);
    EXPECT_EQ(carousel->currentIdx, 2);
    EXPECT_FLOAT_EQ(Value(), 1.0f);
    EXPECT_FALSE(Right());
    carousel->TouchLeftArrowButton();
    StepFrames(200);
    EXPECT_EQ(carousel->currentIdx, 1);
    EXPECT_FLOAT_EQ(Value(), 0.5f);
    EXPECT_TRUE(Right());
}

}  // namespace
