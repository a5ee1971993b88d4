/*
 * Runs traps, a solid block and falling snow against a hero in a small physics world, counting
 * hits frame by frame. The fixture builds a room in play with a kinematic hero and a stage of
 * fixed summon damage, and links them; MakeTrap adds a trap with a trigger box, and StepAndCount
 * turns the stage's running hit counter into hits per frame. The tests then move the hero or set
 * state on the controller, trap, stage or UI, and compare hits, damage and collider sizes after a
 * known number of steps.
 */
#include "game/stage/objects/trap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/objects/hazard_contact.h"
#include "game/stage/objects/snow_trap.h"
#include "game/stage/objects/trap_block.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// A stage whose summon damage is fixed: traps outside the raid deal twice that.
class FixedStage : public GameManager {
public:
    int32_t GetSummonEnemyDamage() override { return 50; }
};

test_support::WorldOptions OneStepPerFrame() {
    test_support::WorldOptions options;
    options.frameTime = 0.02f;  // one physics step each frame
    return options;
}

// A room being fought, with the hero's body (tagged "Player" on the hero layer) standing at the origin.
class TrapTest : public test_support::EngineTest {
protected:
    TrapTest() : EngineTest(OneStepPerFrame()) {
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 0;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        // Slot 20 is the base of the maximum HP. At 100000 it dwarfs the roughly 100 HP a floor
        // trap takes per hit, which leaves room for long runs of hits.
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 100000;
        engine::GameObject* body = engine::GameObject::Create("Hero");
        body->tag = "Player";
        body->layer = hazard_contact::kHeroLayer;
        auto* rb = body->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the hero stays exactly where a test puts it.
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.6f;
        // Half of the 1.6 height is 0.8, so the capsule's lower end sits at the transform's own
        // position.
        capsule->center = engine::Vector3(0.0f, 0.8f, 0.0f);
        hero = body->AddComponent<PlayerStatus>();
        controller = engine::GameObject::Create("HeroController")->AddComponent<PlayerController>();
        hero->controller = controller;
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        stage = engine::GameObject::Create("Stage")->AddComponent<FixedStage>();
        stage->reportReadyOnStart = false;
        modes->gameManager = stage;
        room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
        room->livingEnemyCount = 1;
        stage->currentStageInfo = room;
        StepFrames(1);
        // Set only after the first frame, so that any state the components leave during their
        // start-up is replaced.
        stage->gameState = GameState::Start;
    }

    // Type 0 hurts for as long as the hero stays inside; type 3 is the delayed strike. The box is
    // two units wide, so a hero 10 or 20 units away is well clear of a trap at the origin.
    Trap* MakeTrap(const engine::Vector3& at, int32_t type = 0) {
        engine::GameObject* go = engine::GameObject::Create("Trap");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(2.0f, 2.0f, 2.0f);
        box->isTrigger = true;
        auto* trap = go->AddComponent<Trap>();
        trap->type = type;
        trap->boxCollider = box;
        return trap;
    }

    // Steps a frame and lets the hero be hurt again at once (its short invulnerability is what limits
    // the rate in play; here each step's hit is counted).
    int32_t StepAndCount() {
        // The counter runs on through the whole test, so the hits of one frame are the difference
        // across it.
        const int32_t before = stage->playerHitCount;
        StepFrames(1);
        hero->isHitCor = false;
        return stage->playerHitCount - before;
    }

    PlayerInfo* player = nullptr;
    PlayerStatus* hero = nullptr;
    PlayerController* controller = nullptr;
    GameModeManager* modes = nullptr;
    FixedStage* stage = nullptr;
    StageInfo* room = nullptr;
};

TEST(TrapDamage, BasicPartPlusTheShareOfMaximumHp) {
    struct Case {
        int32_t basic;
        float share;
        int32_t maxHp;
        int32_t expected;
    };
    // The first case is 100 + 1000 * 0.05 = 150. In the second the share is 50.95 and only 50 of
    // it counts. In the last the sum would pass the largest int32_t, 2147483647, and stops there.
    const Case cases[] = {{100, 0.05f, 1000, 150},
                          {100, 0.05f, 1019, 150},  // truncated
                          {100, 0.0f, 5000, 100},
                          {2147483000, 0.5f, 2000000, 2147483647}};  // clamped, not wrapped
    for (const Case& c : cases) EXPECT_EQ(Trap::DamageOf(c.basic, c.share, c.maxHp), c.expected);
}

TEST_F(TrapTest, AFloorTrapHurtsOncePerPhysicsStepWhileTheHeroStaysInside) {
    Trap* trap = MakeTrap(engine::Vector3::zero);
    const int32_t hpBefore = hero->CurrentHp();
    // The first step is the entry and the later ones are stays. Each must give exactly one hit, so
    // entry and stay may not both count in the same step.
    for (int32_t step = 0; step < 12; ++step) EXPECT_EQ(StepAndCount(), 1) << step;
    EXPECT_EQ(trap->basicDamage, 100);  // twice the summon damage outside the raid
    EXPECT_FLOAT_EQ(trap->proportionalDamage, 0.0f);
    const int32_t lost = hpBefore - hero->CurrentHp();
    // Twelve hits of 100 may each vary by 5 percent, so the loss lies between 1140 and 1260.
    EXPECT_GE(lost, 12 * 95);
    EXPECT_LE(lost, 12 * 105);
    // Out of the trap, no more.
    hero->transform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    // The result of the first step after the move is ignored, because the contact may only end
    // during it; the next step must be free of hits.
    StepAndCount();
    EXPECT_EQ(StepAndCount(), 0);
}

TEST_F(TrapTest, OnlyTheHerosBodyIsHurt) {
    hero->transform()->SetPosition(engine::Vector3(20.0f, 0.0f, 0.0f));
    MakeTrap(engine::Vector3::zero);
    // The first intruder misses both the tag and the layer, the second only the layer, the third
    // only the tag. A trap that checked just one of the two would let one of them through.
    struct Intruder {
        const char* tag;
        int32_t layer;
    };
    // An enemy, an object tagged as the hero on another layer, and an untagged body on the hero layer.
    for (const Intruder& in : {Intruder{"Enemy", 8}, Intruder{"Player", 0}, Intruder{"Untagged", 11}}) {
        engine::GameObject* other = engine::GameObject::Create("Other");
        other->tag = in.tag;
        other->layer = in.layer;
        auto* rb = other->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        other->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    }
    for (int32_t step = 0; step < 5; ++step) EXPECT_EQ(StepAndCount(), 0);
}

TEST_F(TrapTest, AJumpAttackSparesTheEntryButNotTheStay) {
    hero->transform()->SetPosition(engine::Vector3(20.0f, 0.0f, 0.0f));
    MakeTrap(engine::Vector3::zero);
    // One frame with the hero outside makes the move that follows a real entry instead of a start
    // inside the trap.
    StepFrames(1);
    // The flag is set by hand and no jump is played, so the test alone decides which step sees it.
    controller->jumpAttackCoroutine = true;
    hero->transform()->SetPosition(engine::Vector3::zero);
    EXPECT_EQ(StepAndCount(), 0);  // entered during the jump attack
    controller->jumpAttackCoroutine = false;
    EXPECT_EQ(StepAndCount(), 1);  // still inside after it
}

TEST_F(TrapTest, ADelayedStrikeHitsOnlyInItsWindowAndGoes) {
    Trap* trap = MakeTrap(engine::Vector3::zero, 3);
    // The collider starts disabled, so a hit can only come once the strike itself has switched it
    // on.
    trap->boxCollider->SetEnabled(false);
    // The Ref turns false when the object is destroyed, which the last check relies on; a raw
    // pointer would dangle by then.
    const engine::Ref<engine::GameObject> go(trap->gameObject());
    int32_t hits = 0;
    int32_t firstHitStep = -1;
    // 80 steps of 0.02 s are 1.6 s, just past the removal at 1.5 s.
    for (int32_t step = 0; step < 80; ++step) {
        const int32_t n = StepAndCount();
        if (n > 0 && firstHitStep < 0) firstHitStep = step;
        hits += n;
    }
    // 0.5 s is 25 steps, and counting from 0 the 25th has index 24.
    EXPECT_GE(firstHitStep, 24);  // from 0.5 s
    EXPECT_GT(hits, 0);
    // 0.3 s is 15 steps, with one more allowed for the step at the edge of the window.
    EXPECT_LE(hits, 16);  // within the 0.3 s window
    EXPECT_FALSE(go);     // removed after 1.5 s
}

TEST_F(TrapTest, AFireJetGrowsFromItsOriginAndRestarts) {
    Trap* trap = MakeTrap(engine::Vector3(20.0f, 0.0f, 0.0f));
    auto* capsule = trap->gameObject()->AddComponent<engine::CapsuleCollider>();
    // Direction 2 lays the capsule along z, which is why its growth shows in the z of its centre.
    capsule->direction = 2;
    capsule->isTrigger = true;
    trap->collider = capsule;
    trap->fireColliderSpeed = 5.0f;
    trap->StartFire(true, 700);
    EXPECT_EQ(trap->basicDamage, 700);
    StepFrames(30);
    // 30 steps are 0.6 s, and at 5 units per second the jet is 3.0 long. The tolerance covers one
    // step of growth, 0.1.
    EXPECT_NEAR(capsule->height.get(), 3.0f, 0.11f);
    // A centre at half the height keeps the near end at the origin while the far end moves out.
    EXPECT_NEAR(capsule->center.get().z, capsule->height.get() * 0.5f, 1e-3f);
    trap->StartFire(false, 0);
    EXPECT_LE(capsule->height.get(), 0.11f);  // from 0 again (its first step runs at once)
    StepFrames(100);
    // Two seconds at this speed would give 10 units, so 6 is the length at which the jet stops
    // growing.
    EXPECT_NEAR(capsule->height.get(), 6.0f, 0.11f);
    trap->EndFire();
    StepFrames(100);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_LE(capsule->height.get(), 0.8f);
}

TEST_F(TrapTest, ABlockHurtsTheHeroItTouches) {
    engine::GameObject* go = engine::GameObject::Create("Block");
    go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(2.0f, 2.0f, 2.0f);
    // A free body (solid contacts need one; the hero's is kinematic).
    auto* blockBody = go->AddComponent<engine::Rigidbody>();
    blockBody->useGravity = false;
    blockBody->mass = 1000.0f;
    auto* block = go->AddComponent<Trap_Block>();
    hero->transform()->SetPosition(engine::Vector3(-3.0f, 0.0f, 0.0f));
    StepFrames(1);
    // The trap works out its damage in its first frame: twice the fixed 50.
    EXPECT_EQ(block->basicDamage, 100);
    // The hero walks into the block and keeps pressing against it.
    auto* body = hero->gameObject()->GetComponent<engine::Rigidbody>();
    int32_t hits = 0;
    for (int32_t step = 0; step < 40; ++step) {
        // The hero's surface starts at x = -2.6 and the block's face is at -1, so at 0.1 per step
        // they meet after about 16 of the 40 steps. That leaves about 24 for the ten hits
        // required.
        body->MovePosition(hero->transform()->position() + engine::Vector3(0.1f, 0.0f, 0.0f));
        hits += StepAndCount();
    }
    EXPECT_GE(hits, 10);
}

TEST_F(TrapTest, NoSnowFallsInAngelRoomsDuringPanelsOrOutsideTheFight) {
    engine::GameObject* go = engine::GameObject::Create("SnowTrap");
    auto* snow = go->AddComponent<SnowTrap>();
    snow->warningMark = engine::GameObject::Create("Mark");
    snow->warningMark->SetActive(false);
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    StepFrames(1);
    // The wait before a fall is drawn between 5 and 14 s at start-up; the cases below overwrite it
    // to avoid waiting that long.
    EXPECT_GE(snow->spawnTime, 5.0f);
    EXPECT_LE(snow->spawnTime, 14.0f);
    struct Case {
        int32_t room;
        bool panel, paused;
        GameState state;
        bool falls;
    };
    // The first case meets every condition for snow, and each of the others changes just one of
    // them, so a failure points to the condition that is not respected.
    const Case cases[] = {
        {3, false, false, GameState::Start, true},   {5, false, false, GameState::Start, false},
        {15, false, false, GameState::Start, false}, {3, true, false, GameState::Start, false},
        {3, false, true, GameState::Start, false},   {3, false, false, GameState::MoveNextStage, false}};
    for (const Case& c : cases) {
        stage->currentStage = c.room;
        ui->OnUIPanel = c.panel;
        ui->isOnPausePanel = c.paused;
        stage->gameState = c.state;
        // With the clock at 0 and a wait of 0.1 s, a fall is due after 5 frames, and the 10
        // stepped below are enough to show the mark.
        snow->time = 0.0f;
        snow->spawnTime = 0.1f;
        snow->warningMark->SetActive(false);
        StepFrames(10);
        EXPECT_EQ(snow->warningMark->activeSelf(), c.falls) << c.room << c.panel << c.paused;
        StepFrames(60);  // any warning runs out
    }
}

TEST_F(TrapTest, ASnowballHurtsAndSlowsTheHeroOnlyWhenItHitsTheHero) {
    for (bool onHero : {true, false}) {
        // The second position is still over the floor, which reaches 50 units each way, but far
        // from the ball's path, so there the ball must be stopped by the floor.
        hero->transform()->SetPosition(onHero ? engine::Vector3::zero : engine::Vector3(30.0f, 0.0f, 0.0f));
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->AddComponent<engine::BoxCollider>()->size = engine::Vector3(100.0f, 0.2f, 100.0f);
        engine::GameObject* go = engine::GameObject::Create("Snow");
        go->transform()->SetPosition(engine::Vector3(0.0f, 5.0f, 0.0f));
        // A pitch of 90 degrees points the ball's forward axis straight down. Gravity is off, so
        // its own speed has to carry it.
        go->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.5f;
        sphere->isTrigger = true;
        auto* ball = go->AddComponent<SnowBullet>();
        const engine::Ref<engine::GameObject> made(go);
        ball->myRigidbody = rb;
        ball->bulletCollider = sphere;
        ball->damage = 800;
        ball->enemyType = 2;
        ball->SetSpeed(1.0f);
        int32_t hits = 0;
        // The loop ends as soon as the ball has stopped, so its pointer is not read after the
        // object has been removed; the limit of 60 steps keeps a ball that never stops from
        // hanging the test.
        for (int32_t step = 0; step < 60 && !ball->isStop; ++step) hits += StepAndCount();
        EXPECT_TRUE(ball->isStop);
        EXPECT_EQ(hits, onHero ? 1 : 0);
        // The floor goes before the next round builds its own, so two floors never overlap.
        engine::Destroy(floor);
        StepFrames(80);
        EXPECT_FALSE(made);
    }
}

}  // namespace
