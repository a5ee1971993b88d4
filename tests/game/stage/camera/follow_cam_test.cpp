/*
 * Checks the battle camera: how it trails the hero inside a box-shaped area, how far it may move
 * sideways on a given screen shape, how it shakes, and how edge markers show enemies outside its
 * view. Build sets up mode, stage, hero and area and runs one frame, so the tests read bounds the
 * camera has already worked out. From there a test moves the hero or calls a shake, steps frames
 * at 60 a second and reads the transform or the timers. The marker tests add a room of enemies to
 * the same rig.
 */
#include "game/stage/camera/follow_cam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_services.h"
#include "engine/rendering/camera.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/player_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/services/vibrate_manager.h"
#include "game/hero/player_status.h"
#include "game/stage/camera/out_cam_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/battle_core/stage_info.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"

namespace {

// A battle scene's camera rig over a hero, in a mode, on a screen of the given size.
class FollowCamTest : public test_support::EngineTest {
protected:
    // Everything the rig depends on is set before the single frame at the end, after which its
    // bounds can be read. An existing PlayerInfo is reused, but the other objects are made anew on
    // each call, so a test that calls Build in a loop has to destroy the previous set first.
    void Build(GameMode mode, int32_t width = 1080, int32_t height = 1920) {
        engine::Screen::SetResolution(width, height, false);
        if (!PlayerInfo::instance) engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        modes->gameMode = mode;
        stage = engine::GameObject::Create("Stage")->AddComponent<GameManager>();
        stage->reportReadyOnStart = false;
        modes->gameManager = stage;
        hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
        engine::GameObject* area = engine::GameObject::Create("CamArea");
        box = area->AddComponent<engine::BoxCollider>();
        // Centred on the origin, so the area spans z from -20 to 20; the expected camera limits
        // below are worked out from these ends.
        box->size = engine::Vector3(10.0f, 10.0f, 40.0f);
        box->isTrigger = true;
        engine::GameObject* rig = engine::GameObject::Create("Main Camera");
        cam = rig->AddComponent<FollowCam>();
        view = rig->AddComponent<engine::Camera>();
        cam->camArea = box;
        StepFrames(1);
    }

    float Roll() const {
        float z = cam->transform()->eulerAngles().z;
        // Euler angles come back between 0 and 360, so a roll of one degree the other way reads
        // 359; this turns it into -1 and lets the tests compare against zero.
        if (z > 180.0f) z -= 360.0f;
        return z;
    }

    GameModeManager* modes = nullptr;
    GameManager* stage = nullptr;
    PlayerStatus* hero = nullptr;
    engine::BoxCollider* box = nullptr;
    FollowCam* cam = nullptr;
    engine::Camera* view = nullptr;
};

TEST(FollowCamHalfWidth, ShrinksAsTheScreenWidens) {
    struct Case {
        float aspect;
        float expected;
    };
    // Each value is |4.21875 / aspect - 6|. At 0.703125 the quotient is exactly 6 and the width is
    // zero; at 0.75 it is 5.625, and the difference of -0.375 comes back as 0.375. The narrow
    // 9:19.5 screen gives 9.140625 - 6.
    const Case cases[] = {
        {9.0f / 16.0f, 1.5f}, {0.75f, 0.375f}, {0.703125f, 0.0f}, {9.0f / 19.5f, 3.140625f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(FollowCam::HalfWidth(4.21875f, c.aspect, -6.0f), c.expected, 1e-4f) << c.aspect;
    }
}

TEST_F(FollowCamTest, HalfWidthFollowsTheModeAndTheScreen) {
    struct Case {
        GameMode mode;
        int32_t width, height;
        float expected;
    };
    const Case cases[] = {
        {GameMode::Normal, 1080, 1920, 1.5f},     // |4.21875 / 0.5625 - 6|
        {GameMode::Normal, 1440, 1920, 0.375f},   // aspect 0.75
        {GameMode::Event_Top, 1080, 1920, 2.0f},  // offset -5.5
        {GameMode::Raid, 1080, 1920, 3.5f},       // |5.34375 / 0.5625 - 6|
        {GameMode::Dungeon, 1080, 1920, 3.5f},    // offset -4
        {GameMode::Survival, 1080, 1920, 25.0f},  // |19.6875 / 0.5625 - 10|
    };
    for (const Case& c : cases) {
        Build(c.mode, c.width, c.height);
        EXPECT_NEAR(cam->maxBound.x, c.expected, 1e-4f) << static_cast<int32_t>(c.mode);
        EXPECT_NEAR(cam->minBound.x, -c.expected, 1e-4f);
        // The members hold only the latest rig, so the old objects are destroyed before Build
        // overwrites the pointers, and a frame runs before the next case. PlayerInfo stays, as
        // Build reuses it.
        engine::Destroy(cam->gameObject());
        engine::Destroy(modes->gameObject());
        engine::Destroy(stage->gameObject());
        engine::Destroy(hero->gameObject());
        engine::Destroy(box->gameObject());
        StepFrames(1);
    }
}

TEST_F(FollowCamTest, FollowsTheHeroWithinTheArea) {
    Build(GameMode::Normal);
    EXPECT_FLOAT_EQ(cam->shakeAmount, 0.7f);
    EXPECT_FALSE(view->orthographic);
    EXPECT_FLOAT_EQ(view->fieldOfView, 22.0f);
    // Half a unit lies inside the half-width of 1.5, so the camera takes the hero's x as it is.
    // With the hero at z 0 it sits 50 up and 28 back in this mode.
    hero->transform()->SetPosition(engine::Vector3(0.5f, 0.0f, 0.0f));
    StepFrames(1);
    EXPECT_NEAR(cam->transform()->position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().y, 50.0f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().z, -28.0f, 1e-4f);
    // Sideways the camera stops at the half-width; along the room at the area's ends less 25 and 31.
    hero->transform()->SetPosition(engine::Vector3(8.0f, 0.0f, 100.0f));
    StepFrames(1);
    EXPECT_NEAR(cam->transform()->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().z, 20.0f - 31.0f, 1e-4f);
    hero->transform()->SetPosition(engine::Vector3(-8.0f, 0.0f, -100.0f));
    StepFrames(1);
    EXPECT_NEAR(cam->transform()->position().x, -1.5f, 1e-4f);
    EXPECT_NEAR(cam->transform()->position().z, -20.0f - 25.0f, 1e-4f);
}

TEST_F(FollowCamTest, AShortAreaTestsTheLowerBoundFirst) {
    Build(GameMode::Normal);
    box->size = engine::Vector3(10.0f, 10.0f, 4.0f);  // min z - 25 = -27 lies above max z - 31 = -29
    cam->SetCamArea(box);
    // Below the lower bound the lower bound; anything else is capped at the (smaller) upper bound.
    struct Case {
        float heroZ, cameraZ;
    };
    // The camera wants hero z - 28. For 0 that is -28, below the lower bound, so -27 is taken
    // although it exceeds the upper one; for 50 it is 22, which passes the first test and is cut
    // to -29. With the two tests swapped, 0 would give -29.
    for (const Case& c : {Case{-50.0f, -27.0f}, Case{0.0f, -27.0f}, Case{50.0f, -29.0f}}) {
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, c.heroZ));
        StepFrames(1);
        EXPECT_NEAR(cam->transform()->position().z, c.cameraZ, 1e-4f) << c.heroZ;
    }
}

TEST_F(FollowCamTest, TheFlatViewComesFromTheStoredOption) {
    engine::PlayerPrefs::SetInt("isOff3DMode", 1);
    Build(GameMode::Survival);
    EXPECT_TRUE(cam->isOff3DMode);
    EXPECT_TRUE(view->orthographic);
    EXPECT_FLOAT_EQ(view->orthographicSize, 14.5f);
}

TEST_F(FollowCamTest, ShortShakesRunDownAtHalfSpeed) {
    enum class Kind { Critical, HeadShot, EnemyAttack, JumpAttack };
    struct Case {
        Kind kind;
        float duration;  // seconds the camera rolls
    };
    // A critical hit sets shakeDuration to 0.1 and a head shot to 0.125, and the timer falls by
    // half the frame time: 0.1 lasts 0.2 s or 12 frames, 0.125 lasts 0.25 s or 15 frames.
    const Case cases[] = {
        {Kind::Critical, 0.2f}, {Kind::HeadShot, 0.25f}, {Kind::EnemyAttack, 0.2f}, {Kind::JumpAttack, 0.2f}};
    Build(GameMode::Normal);
    for (const Case& c : cases) {
        switch (c.kind) {
            case Kind::Critical:
                cam->shake_cri();
                break;
            case Kind::HeadShot:
                cam->shake_head_shot();
                break;
            case Kind::EnemyAttack:
                cam->EnemyAttackShake();
                break;
            case Kind::JumpAttack:
                cam->JumpAttackShake();
                break;
        }
        int32_t frames = 0;
        bool rolled = false;
        // The cap of 100 frames ends the loop if a shake never runs out; the duration check then
        // fails instead of the test hanging.
        while (cam->shakeDuration > 0.0f && frames < 100) {
            StepFrames(1);
            ++frames;
            rolled = rolled || std::fabs(Roll()) > 1e-6f;
        }
        EXPECT_TRUE(rolled);
        EXPECT_NEAR(static_cast<float>(frames) / 60.0f, c.duration, 1.5f / 60.0f);
        StepFrames(1);
        EXPECT_NEAR(Roll(), 0.0f, 1e-4f);  // back at rest
        EXPECT_NEAR(cam->transform()->eulerAngles().x, 60.0f, 1e-3f);
    }
}

TEST_F(FollowCamTest, VibrationOffKeepsTheShakeButTheDeviceStill) {
    struct Case {
        bool vibrationOff;
        bool headShot;
        int64_t expectedMs;  // 0: no vibration at all
    };
    const Case cases[] = {{false, false, 15}, {false, true, 25}, {true, false, 0}, {true, true, 0}};
    Build(GameMode::Normal);
    auto* options = engine::GameObject::Create("Options")->AddComponent<OptionManager>();
    engine::GameObject::Create("Vibrate")->AddComponent<VibrateManager>();
    engine::LocalVibration& device = engine::Platform::Services().localVibration();
    for (const Case& c : cases) {
        options->isOffVibrate = c.vibrationOff;
        device.ClearCalls();
        if (c.headShot)
            cam->shake_head_shot();
        else
            cam->shake_cri();
        EXPECT_GT(cam->shakeDuration, 0.0f);
        int64_t vibrated = 0;
        for (const auto& call : device.calls())
            if (call.kind == engine::LocalVibration::CallKind::Vibrate) vibrated += call.milliseconds;
        EXPECT_EQ(vibrated, c.expectedMs) << c.vibrationOff << " " << c.headShot;
        // Half a second outlasts both shakes, 0.2 s and 0.25 s, so a positive shakeDuration in the
        // next case has to come from its own call.
        StepFrames(30);
    }
}

TEST_F(FollowCamTest, TheLongShakeKeepsTheLongerTime) {
    Build(GameMode::Raid);
    // ShakeCam keeps the larger of the running and the new time: 0.2 after 1.5 changes nothing, 5
    // replaces it. The short shakes use a separate timer and overwrite it, even with a smaller
    // value. No frame is stepped, so nothing has run down yet.
    cam->ShakeCam(1.5f);
    cam->ShakeCam(0.2f);
    EXPECT_FLOAT_EQ(cam->raidBossShakeDuration, 1.5f);
    cam->ShakeCam(5.0f);
    EXPECT_FLOAT_EQ(cam->raidBossShakeDuration, 5.0f);
    // A head shot after a critical hit in the same frame wins, and the other way round.
    cam->shake_cri();
    cam->shake_head_shot();
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.125f);
    cam->shake_cri();
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.1f);
}

TEST_F(FollowCamTest, ThePausePanelHoldsTheShake) {
    Build(GameMode::Normal);
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    ui->isOnPausePanel = true;
    cam->shake_head_shot();
    cam->ShakeCam(1.0f);
    // Ten running frames would have taken 10 / 60 / 2, about 0.083, off the short timer, so the
    // unchanged 0.125 shows that it was held.
    StepFrames(10);
    EXPECT_FLOAT_EQ(cam->shakeDuration, 0.125f);
    EXPECT_FLOAT_EQ(cam->raidBossShakeDuration, 1.0f);
    ui->isOnPausePanel = false;
    StepFrames(1);
    EXPECT_LT(cam->shakeDuration, 0.125f);
}

TEST_F(FollowCamTest, TheMeteorViewPullsBackAndTheReturnFollowsAgain) {
    Build(GameMode::Raid);
    hero->transform()->SetPosition(engine::Vector3(1.0f, 0.0f, 0.0f));
    StepFrames(1);
    cam->SetCamDragonMeteorUlt();
    EXPECT_FALSE(cam->canFollow);
    // 45 frames are 0.75 s, enough for the move to finish; the held position below must be read
    // only after that.
    StepFrames(45);
    EXPECT_FALSE(cam->isCamMoveCoroutine);
    EXPECT_NEAR(view->fieldOfView, cam->dragonMeteorUltCamSize, 1e-3f);
    EXPECT_NEAR(cam->transform()->position().x, 0.0f, 1e-4f);
    const engine::Vector3 held = cam->transform()->position();
    hero->transform()->SetPosition(engine::Vector3(-1.0f, 0.0f, 5.0f));
    StepFrames(5);
    EXPECT_NEAR(cam->transform()->position().z, held.z, 1e-4f);  // held, not following
    cam->ResetCamSize();
    StepFrames(45);
    EXPECT_TRUE(cam->canFollow);
    EXPECT_FLOAT_EQ(view->fieldOfView, 22.0f);
    // The raid view sits 23 behind the hero, where the normal mode has 28, so a hero at z 5 puts
    // the camera at -18.
    EXPECT_NEAR(cam->transform()->position().z, 5.0f - 23.0f, 1e-3f);
}

// The edge markers of enemies outside the view.
class OutCamTest : public FollowCamTest {
protected:
    // Adds a room of enemies and a row of markers to the rig, then runs one frame for the manager
    // to place them. The state has to be Start, as no marker shows in Clear. The markers begin
    // inactive, so Shown counts just those the manager turned on.
    void BuildRoom(int32_t enemies, int32_t marks) {
        Build(GameMode::Normal);
        room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
        stage->currentStageInfo = room;
        stage->gameState = GameState::Start;
        for (int32_t i = 0; i < enemies; ++i) {
            auto* go = engine::GameObject::Create("Enemy", room->transform());
            // Far to the side: outside the view.
            go->transform()->SetPosition(engine::Vector3(60.0f + static_cast<float>(i), 0.0f, 0.0f));
            room->AddEnemy(go->AddComponent<EnemyStatus>());
        }
        markers = engine::GameObject::Create<engine::RectTransform>("Markers")->AddComponent<OutCamManager>();
        markers->mainCam = view;
        for (int32_t i = 0; i < marks; ++i) {
            engine::GameObject* m =
                engine::GameObject::Create<engine::RectTransform>("Mark", markers->transform());
            m->SetActive(false);
            markers->marks.emplace_back(static_cast<engine::RectTransform*>(m->transform()));
        }
        StepFrames(1);
    }

    int32_t Shown() const {
        int32_t n = 0;
        for (const auto& m : markers->marks) n += m->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    StageInfo* room = nullptr;
    OutCamManager* markers = nullptr;
};

TEST_F(OutCamTest, MarksOffScreenEnemiesUpToTheMarkerCount) {
    struct Case {
        int32_t enemies, marks, shown;
    };
    for (const Case& c : {Case{2, 4, 2}, Case{6, 4, 4}}) {
        BuildRoom(c.enemies, c.marks);
        EXPECT_EQ(Shown(), c.shown);
        // A marker sits inside the view's border.
        const engine::Vector3 vp = view->ScreenToViewportPoint(markers->marks[0]->position());
        // The enemies stand to the right, so the marker is held at 0.95 of the view's width, where
        // 1 is the edge itself.
        EXPECT_NEAR(vp.x, 0.95f, 1e-3f);
        for (const auto& e : room->enemyList) engine::Destroy(e->gameObject());
        engine::Destroy(markers->gameObject());
        engine::Destroy(room->gameObject());
        engine::Destroy(cam->gameObject());
        engine::Destroy(modes->gameObject());
        engine::Destroy(stage->gameObject());
        engine::Destroy(hero->gameObject());
        engine::Destroy(box->gameObject());
        StepFrames(1);
    }
}

TEST_F(OutCamTest, MarkersGoWhenTheStateLeavesStart) {
    BuildRoom(3, 4);
    ASSERT_EQ(Shown(), 3);
    // A dead enemy gives up its marker while it is still in the list.
    room->enemyList[1]->living = false;
    StepFrames(1);
    EXPECT_EQ(Shown(), 2);
    // Two enemies still live here, so it is the state alone that hides the last markers.
    stage->gameState = GameState::Clear;
    StepFrames(1);
    EXPECT_EQ(Shown(), 0);
}

}  // namespace
