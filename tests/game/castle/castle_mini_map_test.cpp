// The castle's maps, click mark, stick and camera: map positions per room, the marks of heroes with an
// open special-story step, the click mark moving between tapped heroes and taking the taps on it, the
// stick's dead zone and the camera's pitch limit.
#include "game/castle/world/castle_mini_map.h"

#include <cmath>

#include "engine/rendering/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/castle/world/castle_cam_rotator.h"
#include "game/castle/world/castle_hero_click_mark.h"
#include "game/castle/world/castle_joystick.h"
#include "game/castle/world/castle_mini_map_mark.h"
#include "tests/game/castle/castle_fixture.h"

namespace {

using castle_test::CastleTest;
using engine::Vector2;
using engine::Vector3;

TEST_F(CastleTest, MapPositionsFollowEachRoomsScale) {
    struct Case {
        int32_t room;
        Vector3 world;
        Vector2 small;
        Vector2 full;
    };
    const Case cases[] = {
        {0, Vector3(25.0f, 0.0f, 25.0f), Vector2(275.0f, 275.0f), Vector2(225.0f, 225.0f)},
        {0, Vector3(-12.5f, 0.0f, 5.0f), Vector2(-137.5f, 55.0f), Vector2(-112.5f, 45.0f)},
        {1, Vector3(12.5f, 0.0f, 210.0f), Vector2(155.0f, 155.0f), Vector2(100.0f, 100.0f)},
        {2, Vector3(-10.0f, 0.0f, 415.0f), Vector2(-162.5f, 200.0f), Vector2(-95.0f, 155.0f)}};
    for (const Case& c : cases) {
        const Vector2 small = CastleMiniMap::MiniMapPosition(c.room, c.world);
        const Vector2 full = CastleMiniMap::FullMapPosition(c.room, c.world);
        EXPECT_NEAR(small.x, c.small.x, 0.01f) << c.room;
        EXPECT_NEAR(small.y, c.small.y, 0.01f) << c.room;
        EXPECT_NEAR(full.x, c.full.x, 0.01f) << c.room;
        EXPECT_NEAR(full.y, c.full.y, 0.01f) << c.room;
    }
}

TEST_F(CastleTest, TheSmallMapScrollsToKeepTheFigureCentred) {
    CastleManager& castle = Load();
    PutFigure(Vector3(25.0f, 0.0f, 25.0f));
    StepFrames(1);
    const Vector2 at = castle.castleMiniMap->mapParent->anchoredPosition();
    EXPECT_NEAR(at.x, -275.0f, 0.5f);
    EXPECT_NEAR(at.y, -275.0f, 0.5f);
}

TEST_F(CastleTest, AnOpenStepShowsOnlyAnExclamationOnTheSmallMapAndBothOnTheFullMap) {
    // Hero 3 wears its first skin (order 1) and has step 0 open; hero 4 has nothing to tell.
    Own({3, 1, 0, 3});
    engine::PlayerPrefs::SetInt("heroSkinSpeical3", 1);
    Own({4, 1, 5});
    CastleManager& castle = LoadWandering();
    CastleMiniMap& map = *castle.castleMiniMap;
    // Both heroes in the figure's room.
    HeroOf(3)->roomIdx = 0;
    HeroOf(4)->roomIdx = 0;
    map.SetMiniMap();
    ASSERT_GE(map.heroMark.size(), 2u);
    const CastleMiniMapMark* marked =
        map.heroMark[0]->heroIdx == 3 ? map.heroMark[0].get() : map.heroMark[1].get();
    ASSERT_EQ(marked->heroIdx, 3);
    EXPECT_EQ(marked->typeIdx, 1);
    EXPECT_FALSE(marked->markGameObject[0]->activeSelf());
    EXPECT_TRUE(marked->markGameObject[1]->activeSelf());
    EXPECT_EQ(map.markCnt, 1);
    EXPECT_TRUE(map.detailRedHighlight->activeSelf());

    map.OpenMap();
    EXPECT_TRUE(map.isOnMap);
    EXPECT_FALSE(map.miniMap->activeSelf());
    ASSERT_EQ(map.heroMark0.size(), 2u);
    for (const auto& mark : map.heroMark0) {
        EXPECT_TRUE(mark->markGameObject[0]->activeSelf()) << "the full map always shows the portrait";
        EXPECT_EQ(mark->markGameObject[1]->activeSelf(), mark->heroIdx == 3);
        if (mark->heroIdx == 3) {
            EXPECT_EQ(mark->heroImage->sprite->name, "3_1");
        }
        if (mark->heroIdx == 4) {
            EXPECT_EQ(mark->heroImage->sprite->name, "4");
        }
    }
    map.CloseMap();
    EXPECT_TRUE(map.miniMap->activeSelf());

    // The step is cleared: the mark shows the portrait and the highlight goes out.
    map.OffMiniMapExclamationMark(3);
    EXPECT_EQ(marked->typeIdx, 0);
    EXPECT_TRUE(marked->markGameObject[0]->activeSelf());
    EXPECT_FALSE(marked->markGameObject[1]->activeSelf());
    EXPECT_EQ(map.markCnt, 0);
    EXPECT_FALSE(map.detailRedHighlight->activeSelf());
}

TEST_F(CastleTest, TappingASecondHeroMovesTheClickMarkWithAFreshThreeSeconds) {
    Own({0, 1, 5, 0});
    Own({1, 1, 5});
    CastleManager& castle = LoadWandering();
    CastleHeroClickMark& mark = *castle.heroClickMark;
    mark.InitMark(0);
    mark.OnMark();
    EXPECT_TRUE(mark.isOn);
    const HeroInfo& zero = data->heroInfo.at(0);
    EXPECT_EQ(mark.heroNameText->text, data->heroSkinInfo.at(0).skinName + " " + zero.heroLastName);
    StepSeconds(2.0f);
    mark.InitMark(1);
    mark.OnMark();
    EXPECT_EQ(mark.heroIdx, 1);
    EXPECT_EQ(mark.heroNameText->text,
              data->heroInfo.at(1).heroFirstName + " " + data->heroInfo.at(1).heroLastName);
    StepSeconds(2.0f);
    EXPECT_TRUE(mark.isOn) << "the second tap restarted the three seconds";
    StepSeconds(1.2f);
    EXPECT_FALSE(mark.isOn);
    EXPECT_EQ(mark.heroIdx, -1);
    EXPECT_FALSE(mark.myButton->interactable);
}

// A tap on the click mark beside its button stays on the mark: the castle's touch area lies under it,
// and would take the tap as a touch on the world behind the mark (a camera turn, another hero picked).
TEST_F(CastleTest, ATapOnTheClickMarkStaysOnTheMark) {
    Own({0, 1, 5});
    CastleManager& castle = LoadWandering();
    CastleHeroClickMark& mark = *castle.heroClickMark;
    mark.InitMark(0);
    mark.OnMark();
    StepFrames(10);
    ASSERT_TRUE(mark.isOn);
    const auto corners = mark.myRectT->GetWorldCorners();
    // At its centre, beside the replay button.
    const Vector2 centre((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform()->IsChildOf(mark.transform()) || hit == mark.gameObject()) << hit->name;
    // Its button still takes its own taps.
    const auto button = mark.myButton->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const Vector2 on((button[0].x + button[2].x) * 0.5f, (button[0].y + button[2].y) * 0.5f);
    EXPECT_EQ(engine::EventSystem::current()->RaycastTop(on), mark.myButton->gameObject());
}

TEST_F(CastleTest, TheStickWalksOnlyPastItsDeadZoneAndKeepsWalkingUntilRelease) {
    Load();
    CastleJoystick& stick = *CastleUserController::instance->joystick;
    ASSERT_GT(stick.radius, 0.0f);
    const Vector3 centre = stick.background->position();
    stick.Press();
    stick.Drag(Vector2(centre.x + stick.radius * 0.3f, centre.y));
    EXPECT_FALSE(stick.isDrag) << "inside the dead zone";
    stick.Drag(Vector2(centre.x + stick.radius * 0.5f, centre.y));
    EXPECT_TRUE(stick.isDrag);
    stick.Drag(Vector2(centre.x + 1.0f, centre.y));
    EXPECT_TRUE(stick.isDrag) << "once past it, the figure walks even near the centre";
    stick.Drag(Vector2(centre.x + stick.radius * 3.0f, centre.y));
    EXPECT_NEAR(stick.handlePos.magnitude(), stick.radius, 0.01f);
    stick.EndDrag();
    EXPECT_FALSE(stick.isDrag);
    EXPECT_EQ(stick.joystick->anchoredPosition(), Vector2(0.0f, 135.0f));
    EXPECT_TRUE(stick.joystickGuide->activeSelf());
}

// The figure walked against each wall of the hall stops at the wall, on the floor, and the camera keeps
// it on the screen there: the camera's pivot stops at its bounds, the figure's walk at the room's floor.
TEST_F(CastleTest, TheFigureWalkedToAWallStopsThereInView) {
    CastleManager& castle = Load();
    CastleUserController& figure = *CastleUserController::instance;
    CastleJoystick& stick = *figure.joystick;
    ASSERT_TRUE(castle.mainCam);
    const Vector3 centre = stick.background->position();
    for (const Vector2 push : {Vector2(1.0f, 0.0f), Vector2(-1.0f, 0.0f), Vector2(0.0f, 1.0f),
                               Vector2(0.0f, -1.0f), Vector2(0.7f, -0.7f)}) {
        SCOPED_TRACE(std::to_string(push.x) + " " + std::to_string(push.y));
        PutFigure(Vector3(5.0f, 0.0f, 5.0f));
        stick.Press();
        stick.Drag(Vector2(centre.x + push.x * stick.radius * 2.0f, centre.y + push.y * stick.radius * 2.0f));
        StepSeconds(6.0f);
        stick.EndDrag();
        StepFrames(2);
        EXPECT_EQ(figure.currentRoomIdx, 0);
        const Vector3 at = figure.Position();
        EXPECT_LE(std::fabs(at.x), 25.0f);
        EXPECT_LE(std::fabs(at.z), 25.0f);
        // The figure moved away from its start (clear of the doorways) towards the wall, and stands where the
        // camera sees it.
        EXPECT_GT((at - Vector3(5.0f, 0.0f, 5.0f)).magnitude(), 10.0f);
        const Vector3 seen = castle.mainCam->WorldToViewportPoint(at);
        EXPECT_GT(seen.x, 0.02f);
        EXPECT_LT(seen.x, 0.98f);
        EXPECT_GT(seen.y, 0.02f);
        EXPECT_LT(seen.y, 0.98f);
    }
}

TEST_F(CastleTest, DraggingTheCameraStopsAtTwentyEightDegreesOfPitch) {
    CastleManager& castle = Load();
    CastleCamRotator& rotator = *castle.camRotator;
    for (const float dy : {400.0f, -400.0f}) {
        rotator.delta_vector = Vector2(0.0f, dy);
        for (int32_t k = 0; k < 30; ++k) rotator.Turn(1.0f / 60.0f);
        float pitch = rotator.mainCam->eulerAngles().x;
        if (pitch > 180.0f) pitch -= 360.0f;
        EXPECT_NEAR(std::fabs(pitch), 28.0f, 0.5f) << dy;
    }
}

}  // namespace
