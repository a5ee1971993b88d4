/*
 * Drives a snapping scroll list through a real scroll rect and checks where the content comes to
 * rest, which item is shown and which is recorded as current. Build makes the view, content, items
 * and controller; the tests then place the content by hand, call the controller and step frames
 * until the snap is over. The shown item and the current item are separate: the first follows the
 * snaps, the second is chosen or restored from the stored preferences. Two plain tests at the end
 * cover the easing curve and the rectangle helpers without a scene.
 */
#include "game/foundation/snap_scroll/qv_scroll_ctrl.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/foundation/snap_scroll/easing_curve.h"
#include "game/foundation/snap_scroll/qv_rect.h"
#include "tests/support/engine_test.h"

namespace {

using QvTool::QvScrollCtrl;
using QvTool::QvScrollItem;

// Counts the state calls an item receives.
class CountingItem : public QvScrollItem {
public:
    // Counts, not flags, so that a repeated call shows up as well as a missing one.
    int32_t selects = 0, unselects = 0, currents = 0, nonCurrents = 0;
    void SetToSelect() override { ++selects; }
    void SetToUnselect() override { ++unselects; }
    void SetToCurrent() override { ++currents; }
    void SetToNonCurrent() override { ++nonCurrents; }
};

// A horizontal list: a 400-wide view at the origin, its content 1200 wide, items every 200 units from
// x = 0 in the content.
class QvScrollCtrlTest : public test_support::EngineTest {
protected:
    void Build(int32_t count, bool record = false) {
        // The scope lasts for the whole of Build, so the links and flags set after AddComponent
        // are in place before it closes.
        engine::Engine::BuildScope scope;
        auto* view = engine::GameObject::Create<engine::RectTransform>("View");
        static_cast<engine::RectTransform*>(view->transform())->SetSizeDelta(engine::Vector2(400.0f, 100.0f));
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        // Without inertia or movement limits the content stays where a test puts it, even at x =
        // 5000, until a snap moves it.
        scroll->inertia = false;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        auto* contentObject = engine::GameObject::Create<engine::RectTransform>("Content", view->transform());
        content = static_cast<engine::RectTransform*>(contentObject->transform());
        content->SetSizeDelta(engine::Vector2(1200.0f, 100.0f));
        scroll->content = content;
        for (int32_t i = 0; i < count; ++i) {
            auto* itemObject = engine::GameObject::Create<engine::RectTransform>("Item", content);
            itemObject->transform()->SetLocalPosition(
                engine::Vector3(200.0f * static_cast<float>(i), 0.0f, 0.0f));
            items.push_back(itemObject->AddComponent<CountingItem>());
        }
        ctrl = engine::GameObject::Create("Ctrl")->AddComponent<QvScrollCtrl>();
        ctrl->scrollRect = scroll;
        ctrl->loadOnStart = true;
        ctrl->recordCurrentItem = record;
        ctrl->onSelectItemChange.AddListener([this](QvScrollItem*) { ++selectEvents; });
        ctrl->onCurrentItemChange.AddListener([this](QvScrollItem*) { ++currentEvents; });
    }
    // The view's centre is x = 0, so centring an item puts the content at minus that item's own x:
    // -400 for item 2.
    float ContentX() const { return content->position().x; }
    // Has a limit, so a sticking flag that never clears fails the test instead of hanging it.
    // ASSERT_TRUE returns only from this helper; the calling test carries on after a failure.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return !ctrl->isSticking; }, 120));
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<CountingItem*> items;
    QvScrollCtrl* ctrl = nullptr;
    int32_t selectEvents = 0;
    int32_t currentEvents = 0;
};

TEST_F(QvScrollCtrlTest, ItemsScaleByTheirDistanceFromTheCentre) {
    Build(4);
    // Distances from the centre become 0, 100, 200 and 600. The scale drops from 1.4 by 0.2 per
    // 100 units and stays at 1.0 from 200 on; the item at -200 shows that the side does not
    // matter.
    items[1]->transform()->SetLocalPosition(engine::Vector3(100.0f, 0.0f, 0.0f));
    items[2]->transform()->SetLocalPosition(engine::Vector3(-200.0f, 0.0f, 0.0f));
    StepFrames(1);
    ctrl->isSticking = true;  // the scale follows every move, also during a snap
    ctrl->OnScroll(engine::Vector2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(items[0]->transform()->localScale().x, 1.4f);
    EXPECT_FLOAT_EQ(items[1]->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(items[2]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(items[3]->transform()->localScale().x, 1.0f);
}

TEST_F(QvScrollCtrlTest, SnapEasesOverQuarterSecondOfRealTimeEvenWhenPaused) {
    Build(4);
    StepFrames(2);
    // With the time scale at zero a snap driven by scaled time would never advance, so reaching
    // the target proves that it runs on real time.
    engine::Time::SetTimeScale(0.0f);
    ctrl->SetAndStickItem(items[2]);
    EXPECT_EQ(ctrl->curShowItem(), items[2]);
    EXPECT_TRUE(ctrl->isSticking);
    // Ignored while the snap runs.
    ctrl->SetAndStickItem(items[3]);
    EXPECT_EQ(ctrl->curShowItem(), items[2]);
    StepFrames(8);  // about half way: the ease-in-out is near the middle
    // The whole way is 0 to -400, so this window is the midpoint of -200 with 80 units of slack on
    // each side.
    EXPECT_LT(ContentX(), -120.0f);
    EXPECT_GT(ContentX(), -280.0f);
    StepSeconds(0.25f);
    Settle();
    EXPECT_NEAR(ContentX(), -400.0f, 1e-3f);
    EXPECT_NEAR(items[2]->worldPos().x, 0.0f, 1e-3f);
    // Puts the global time scale back to running.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(QvScrollCtrlTest, TinyMoveIsDoneAtOnceWithoutMotion) {
    Build(3);
    StepFrames(1);
    // Item 1 is now 0.005 off centre. The check's tolerance of 0.001 is smaller than that, so it
    // passes only if the content was really moved the last bit, with no frame stepped in between.
    content->SetPosition(engine::Vector3(-200.005f, 0.0f, 0.0f));
    ctrl->SetAndStickItem(items[1]);
    EXPECT_FALSE(ctrl->isSticking);
    EXPECT_NEAR(ContentX(), -200.0f, 1e-3f);
}

TEST_F(QvScrollCtrlTest, StickTakesTheNearestAndTheFirstOfEquals) {
    Build(3);
    StepFrames(1);
    // The items stand at -100, 100 and 300, so the tie is between the first two and the lower
    // index wins.
    content->SetPosition(engine::Vector3(-100.0f, 0.0f, 0.0f));  // items 0 and 1 both 100 away
    ctrl->Stick();
    EXPECT_EQ(ctrl->curShowItem(), items[0]);
    Settle();
    // Nothing within 1000 units: nothing happens.
    content->SetPosition(engine::Vector3(5000.0f, 0.0f, 0.0f));
    // Clears the item left from the first half; otherwise the null check could not tell that Stick
    // chose nothing.
    ctrl->SetCurShowItem(nullptr);
    ctrl->Stick();
    EXPECT_EQ(ctrl->curShowItem(), nullptr);
}

TEST_F(QvScrollCtrlTest, SlowReleaseSnapsAtOnceAndAFlingWaitsForTheSlowDown) {
    Build(3);
    StepFrames(1);
    // Item 1 is nearest, 20 units off centre, against 180 for item 0 and 220 for item 2.
    content->SetPosition(engine::Vector3(-180.0f, 0.0f, 0.0f));
    scroll->SetVelocity(engine::Vector2(500.0f, 0.0f));
    // At a speed of 500 the release only arms the snap; the choice of item is left to the later
    // OnScroll calls.
    ctrl->StickWithDragEnd();
    EXPECT_EQ(ctrl->curShowItem(), nullptr);
    // Two scroll positions closer than 0.002 count as slowed down.
    ctrl->OnScroll(engine::Vector2(0.3f, 0.0f));
    EXPECT_EQ(ctrl->curShowItem(), nullptr);
    // The step from 0.3 to 0.3005 is 0.0005, under the limit, so the waiting snap is taken here.
    ctrl->OnScroll(engine::Vector2(0.3005f, 0.0f));
    EXPECT_EQ(ctrl->curShowItem(), items[1]);
    Settle();
    ctrl->SetCurShowItem(nullptr);
    scroll->SetVelocity(engine::Vector2(1.0f, 0.0f));
    ctrl->StickWithDragEnd();
    EXPECT_EQ(ctrl->curShowItem(), items[1]);
}

TEST_F(QvScrollCtrlTest, ButtonsStepThroughTheItemsAndStopAtTheEnds) {
    Build(3);
    StepFrames(1);
    // With nothing shown yet, stepping back does nothing, while stepping forward starts at item 0.
    ctrl->BtnPrevItem();
    EXPECT_EQ(ctrl->curShowItem(), nullptr);
    ctrl->BtnNextItem();
    EXPECT_EQ(ctrl->curShowItem(), items[0]);
    for (int i = 0; i < 3; ++i) {
        // A new target is ignored while a snap runs, so each press waits for the last one to
        // finish. The three presses ask for items 1, 2 and then past the end, which stays at 2.
        Settle();
        ctrl->BtnNextItem();
    }
    Settle();
    EXPECT_EQ(ctrl->curShowItem(), items[2]);
    ctrl->BtnPrevItem();
    Settle();
    EXPECT_EQ(ctrl->curShowItem(), items[1]);
    // Just one unselect, from the step back: the extra press at the end did not unselect and
    // reselect the last item.
    EXPECT_EQ(items[2]->unselects, 1);
}

TEST_F(QvScrollCtrlTest, CurrentItemIsStoredOnceAndRestoredWithASnap) {
    // Must be stored before the first frame, because loadOnStart reads it when the controller
    // starts.
    engine::PlayerPrefs::SetInt("Last_Choosed_Index", 2);
    Build(3, true);
    StepFrames(1);
    EXPECT_EQ(ctrl->currentItem(), items[2]);
    EXPECT_EQ(items[2]->currents, 0);  // restored, not chosen
    EXPECT_EQ(currentEvents, 0);
    // One frame later the list snaps to it.
    ASSERT_TRUE(RunUntil([&] { return ctrl->curShowItem() == items[2]; }, 3));
    Settle();
    EXPECT_NEAR(items[2]->worldPos().x, 0.0f, 1e-3f);
    EXPECT_TRUE(ctrl->IsChosenWithSelectItem());

    // Choosing the item that is already current raises no event.
    ctrl->SetCurrentItem(items[2]);
    EXPECT_EQ(currentEvents, 0);
    ctrl->BtnPrevItem();
    Settle();
    // Moving the list changed only the shown item; this call makes it current, which raises the
    // event and stores index 1.
    ctrl->SetSelectItemToCurrentItem();
    EXPECT_EQ(ctrl->currentItem(), items[1]);
    EXPECT_EQ(currentEvents, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Last_Choosed_Index"), 1);

    // Out-of-range stored indexes are ignored.
    for (int32_t stored : {-1, 3}) {
        engine::PlayerPrefs::SetInt("Last_Choosed_Index", stored);
        ctrl->LoadCurrentItem();
        EXPECT_EQ(ctrl->currentItem(), items[1]);
    }
}

// Hiding cuts the snap off before it reaches its end. If isSticking stayed set, the later
// SetAndStickItem would be ignored like any call during a snap, and item 2 would remain the shown
// one.
TEST_F(QvScrollCtrlTest, HidingTheListMidSnapDoesNotLockIt) {
    Build(3);
    StepFrames(1);
    ctrl->SetAndStickItem(items[2]);
    ASSERT_TRUE(ctrl->isSticking);
    ctrl->gameObject()->SetActive(false);
    ctrl->gameObject()->SetActive(true);
    ctrl->SetAndStickItem(items[1]);
    EXPECT_EQ(ctrl->curShowItem(), items[1]);
}

TEST_F(QvScrollCtrlTest, WithoutAScrollViewTheControllerDisablesItself) {
    auto* lone = engine::GameObject::Create("Lone")->AddComponent<QvScrollCtrl>();
    StepFrames(1);
    EXPECT_FALSE(lone->enabled());
    // Asking a controller without a view for items gives an empty list, not a failure.
    EXPECT_TRUE(lone->CreateItems(3).empty());
}

TEST(EasingCurveTest, DefaultCurveIsTheSmoothStep) {
    const auto curve = QvTool::EasingCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    EXPECT_FLOAT_EQ(curve.lastKeyTime(), 0.25f);
    for (float t : {0.0f, 0.05f, 0.125f, 0.2f, 0.25f}) {
        const float u = t / 0.25f;
        // At t = 0.05, u is 0.2 and the value is 0.12 - 0.016 = 0.104.
        EXPECT_NEAR(curve.Evaluate(t), 3 * u * u - 2 * u * u * u, 1e-6f);
    }
    // Outside its keys the curve holds the end values and does not extrapolate.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 1.0f);
}

TEST(QvRectTest, SplitsAndSlices) {
    engine::Rect r(10.0f, 5.0f, 100.0f, 20.0f);
    // The helper takes the strip off r itself: r spans 10 to 110 before the call and 40 to 110
    // after it. The right-hand cut then works on what is left.
    const engine::Rect left = QvTool::QvRect::H_WidthLeft(r, 30.0f);
    EXPECT_FLOAT_EQ(left.width, 30.0f);
    EXPECT_FLOAT_EQ(r.x, 40.0f);
    EXPECT_FLOAT_EQ(r.width, 70.0f);
    const engine::Rect right = QvTool::QvRect::H_WidthRight(r, 20.0f);
    EXPECT_FLOAT_EQ(right.x, 90.0f);
    EXPECT_FLOAT_EQ(r.width, 50.0f);
    const engine::Rect cr = QvTool::QvRect::H_CR(engine::Rect(0, 0, 100, 20), 2, 1.0f);
    EXPECT_FLOAT_EQ(cr.x, 100.0f - 40.0f - 4.0f - 1.0f);
    std::vector<engine::Rect> slices;
    QvTool::QvRect::H_Division(engine::Rect(0, 0, 90, 10), 3, slices);
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_FLOAT_EQ(slices[2].x, 60.0f);
    // The vector still holds three slices here, so a count of zero must empty it and not merely
    // add nothing.
    QvTool::QvRect::H_Division(engine::Rect(0, 0, 90, 10), 0, slices);
    EXPECT_TRUE(slices.empty());
}

}  // namespace
