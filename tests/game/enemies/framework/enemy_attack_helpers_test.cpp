/*
 * Exercises the pieces enemies attack with: damage volumes, timed areas, warning lines and trails.
 * The volume and area tests call OnTriggerEnter and OnTriggerStay directly with a hero or enemy
 * collider and read the hero's lost hit points, so no physics contact has to be staged. Between
 * two hits that should both count they step past the hero's one-second window. The warning line
 * tests instead rely on real box colliders, because DrawLine finds the points where the line ends
 * or reflects from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/line_renderer.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/temp_area.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/framework/warning_line.h"
#include "game/hero/player_controller.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace {

using enemy_test::EnemyWorld;

// Provides two colliders that differ in tag, Player and Enemy, so a test can show that the same
// call hurts one and ignores the other. The stepped frame comes last, after the colliders, tags
// and living count are in place.
class EnemyHelperTest : public EnemyWorld {
protected:
    EnemyHelperTest() {
        heroBody = hero->gameObject()->AddComponent<engine::BoxCollider>();
        hero->gameObject()->tag = "Player";
        auto* other = engine::GameObject::Create("OtherEnemy");
        other->tag = "Enemy";
        otherBody = other->AddComponent<engine::BoxCollider>();
        room->livingEnemyCount = 1;  // the attacker: the hero takes hits only while the room fights
        StepFrames(1);               // the hero builds its stats (and full hit points) on its first frame
    }
    // Adds up over the whole test and is not reset between hits, so later checks subtract a value
    // saved earlier.
    int32_t Lost() const { return hero->myMaxHp - hero->myCurrentHp; }

    engine::BoxCollider* heroBody = nullptr;
    engine::BoxCollider* otherBody = nullptr;
};

// Type decides when the volume hurts: the first one hurts on entry and not on staying, while type
// 1 hurts on staying. Both ignore the other enemy.
TEST_F(EnemyHelperTest, AttackVolumeHurtsOnlyTheHeroOnceOrEveryStep) {
    auto* once = engine::GameObject::Create("Swing")->AddComponent<EnemyAttackCollider>();
    once->Init(25, 0, 0);
    once->OnTriggerEnter(*otherBody);
    once->OnTriggerStay(*otherBody);
    EXPECT_EQ(Lost(), 0);
    // WithinSpread uses whole numbers, so 25 damage accepts a loss from 23 (25 * 95 / 100) to 26
    // (25 * 105 / 100).
    once->OnTriggerEnter(*heroBody);
    EXPECT_TRUE(WithinSpread(Lost(), 25));  // a simple hit: not halved
    const int32_t afterSwing = Lost();
    StepSeconds(1.1f);  // past the hero's one-second window after a hit
    // The hero could be hurt again by now, so an unchanged loss shows that the volume itself does
    // nothing on staying.
    once->OnTriggerStay(*heroBody);
    EXPECT_EQ(Lost(), afterSwing);
    auto* steady = engine::GameObject::Create("Trap")->AddComponent<EnemyAttackCollider>();
    steady->Init(10, 1, 3);
    // Set after Init and before the first contact, since OnTriggerStay depends on it.
    steady->type = 1;
    steady->OnTriggerStay(*otherBody);
    EXPECT_EQ(Lost(), afterSwing);
    steady->OnTriggerStay(*heroBody);
    EXPECT_TRUE(WithinSpread(Lost() - afterSwing, 10));
    const int32_t afterFirstStep = Lost();
    StepSeconds(1.1f);
    steady->OnTriggerStay(*heroBody);
    EXPECT_TRUE(WithinSpread(Lost() - afterFirstStep, 10));
    // One swing and two steady hits; the calls with the other enemy and the swing's later stay add
    // nothing.
    EXPECT_EQ(stage->playerHitCount, 3);
}

TEST_F(EnemyHelperTest, DamageAreaSparesALandingJumpAttackOnlyOnEntry) {
    auto* controller = engine::GameObject::Create("HeroController")->AddComponent<PlayerController>();
    stage->playerController = controller;
    // While this flag is set, entering the area costs nothing, but staying in it still does. The
    // area finds the flag through the stage's playerController, so that link has to be set first.
    controller->isJumpAttackCoroutine = true;
    auto* area = engine::GameObject::Create("Area")->AddComponent<TempArea>();
    area->damage = 7;
    area->OnTriggerEnter(*heroBody);
    EXPECT_EQ(Lost(), 0);
    area->OnTriggerStay(*heroBody);
    EXPECT_TRUE(WithinSpread(Lost(), 7));
    const int32_t afterStay = Lost();
    StepSeconds(1.1f);  // past the hero's one-second window after a hit
    area->OnTriggerStay(*otherBody);
    EXPECT_EQ(Lost(), afterStay);
    controller->isJumpAttackCoroutine = false;
    // The same entry as before with the flag cleared: now it hurts, which shows that the flag
    // alone spared the hero earlier.
    area->OnTriggerEnter(*heroBody);
    EXPECT_TRUE(WithinSpread(Lost() - afterStay, 7));
}

TEST_F(EnemyHelperTest, TimedAreaGoesAfterItsTimeAndEveryAreaAtTheClear) {
    auto* timed = engine::GameObject::Create("Timed");
    auto* volume = timed->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    auto* area = timed->AddComponent<TempArea>();
    area->type = 1;
    area->offColliderTime = 0.5f;
    area->myCollider = volume;
    // A Ref tests false once its object is destroyed, whereas the raw pointer could not be checked
    // after that.
    engine::Ref<engine::GameObject> timedRef = timed;
    auto* lasting = engine::GameObject::Create("Lasting");
    lasting->AddComponent<TempArea>();
    engine::Ref<engine::GameObject> lastingRef = lasting;
    StepSeconds(0.6f);
    // The time runs out in two stages: at 0.6 seconds the collider is off but its object still
    // exists, and by 1.6 seconds the object is gone.
    EXPECT_FALSE(volume->enabled());
    StepSeconds(1.0f);
    EXPECT_FALSE(timedRef);
    EXPECT_TRUE(lastingRef);  // type 0 stays
    StepSeconds(10.0f);
    EXPECT_TRUE(lastingRef);
    stage->gameState = GameState::Clear;
    // The areas react to the Clear state when they are stepped, so the check has to wait for
    // frames to pass.
    StepFrames(2);
    EXPECT_FALSE(lastingRef);
}

// A closed box of walls around the origin: x from -5 to 5, z from -5 to 5, and an obstacle block.
class WarningLineTest : public EnemyWorld {
protected:
    // Each wall is 1 thick and centred 5.5 from the origin, so its inner face lies at 5.0, the
    // number the tests expect. The length of 12 makes the walls overlap at the corners and leaves
    // no gap for a line. Three renderers are added because DrawLine is asked for at most three
    // segments.
    WarningLineTest() {
        Wall(engine::Vector3(5.5f, 1.0f, 0.0f), engine::Vector3(1.0f, 2.0f, 12.0f), "Wall", 9);
        Wall(engine::Vector3(-5.5f, 1.0f, 0.0f), engine::Vector3(1.0f, 2.0f, 12.0f), "Wall", 9);
        Wall(engine::Vector3(0.0f, 1.0f, 5.5f), engine::Vector3(12.0f, 2.0f, 1.0f), "Wall", 9);
        Wall(engine::Vector3(0.0f, 1.0f, -5.5f), engine::Vector3(12.0f, 2.0f, 1.0f), "Wall", 9);
        muzzle = engine::GameObject::Create("Muzzle")->transform();
        line = engine::GameObject::Create("Line")->AddComponent<WarningLine>();
        line->spwanPos = muzzle;
        for (int32_t i = 0; i < 3; ++i)
            line->lineRenderers.emplace_back(
                engine::GameObject::Create("Segment")->AddComponent<engine::LineRenderer>());
    }
    void Wall(engine::Vector3 at, engine::Vector3 size, const char* tag, int32_t layer) {
        auto* go = engine::GameObject::Create(tag);
        go->tag = tag;
        go->layer = layer;
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->size = size;
    }
    // The line follows the muzzle's forward direction. Directions with y at 0 keep it level, so it
    // meets the walls and does not run into the ground.
    void Aim(engine::Vector3 dir) { muzzle->SetRotation(engine::Quaternion::LookRotation(dir)); }
    engine::LineRenderer& Segment(int32_t i) { return *line->lineRenderers[static_cast<size_t>(i)]; }

    engine::Transform* muzzle = nullptr;
    WarningLine* line = nullptr;
};

TEST_F(WarningLineTest, OneSegmentNeverReflects) {
    Aim(engine::Vector3(1.0f, 0.0f, 1.0f));
    line->DrawLine(1);
    ASSERT_EQ(Segment(0).positionCount(), 2);
    EXPECT_EQ(Segment(1).positionCount(), 0);
    // The muzzle sits at height 0, yet the end point is drawn slightly higher, at 0.03.
    EXPECT_NEAR(Segment(0).GetPosition(1).y, 0.03f, 1e-4f);
}

// From the origin, direction (1, 0, 0.5) meets the right wall at x 5, z 2.5. Its x sign flips, and
// it reaches the far wall at x 0, z 5, where the z sign flips too. Entry i of reflectDirs holds
// the direction in which segment i + 1 leaves.
TEST_F(WarningLineTest, ReflectsOffWallsAndStoresTheNewDirections) {
    Aim(engine::Vector3(1.0f, 0.0f, 0.5f));
    line->DrawLine(3);
    ASSERT_EQ(Segment(0).positionCount(), 2);
    EXPECT_NEAR(Segment(0).GetPosition(1).x, 5.0f, 0.01f);
    ASSERT_EQ(Segment(1).positionCount(), 2);
    EXPECT_LT(line->reflectDirs[0].x, 0.0f);  // back off the right wall
    EXPECT_GT(line->reflectDirs[0].z, 0.0f);
    EXPECT_NEAR(Segment(1).GetPosition(1).z, 5.0f, 0.01f);  // then the far wall
    EXPECT_LT(line->reflectDirs[1].z, 0.0f);
    line->EraseLine();
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Segment(i).positionCount(), 0);
}

TEST_F(WarningLineTest, TypeOneLinePassesObstaclesTypeZeroReflectsOffThem) {
    // The block is 1 wide and centred at x 2.5, so its near face is at 2.0. A line that stops
    // there ends at 2, and one that passes it ends at the wall's face at 5.
    Wall(engine::Vector3(2.5f, 0.5f, 0.0f), engine::Vector3(1.0f, 1.0f, 1.0f), "Obstacle", 19);
    Aim(engine::Vector3(1.0f, 0.0f, 0.0f));
    line->type = 1;
    line->DrawLine(2);
    EXPECT_NEAR(Segment(0).GetPosition(1).x, 5.0f, 0.01f);
    line->EraseLine();
    line->type = 0;
    line->DrawLine(2);
    EXPECT_NEAR(Segment(0).GetPosition(1).x, 2.0f, 0.01f);
    EXPECT_EQ(Segment(1).positionCount(), 2);
}

TEST_F(EnemyWorld, TrailOfTypeOneRunsUntilItTouchesSomething) {
    auto* go = engine::GameObject::Create("Trail");
    auto* trail = go->AddComponent<TrailMaker>();
    trail->InitTrail(engine::Vector3(0.0f, 0.0f, 1.0f), engine::Vector3(0.0f, 0.0f, 2.0f), 1);
    StepSeconds(0.2f);
    EXPECT_TRUE(trail->enabled());
    // In 0.2 seconds it covers 10 units although its destination was at z 2. The tolerance of 1.1
    // allows for one frame of travel more or less, about 0.83 units.
    EXPECT_NEAR(go->transform()->position().z, 10.0f, 1.1f);  // 50 units a second, past its destination
    auto* other = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
    trail->OnTriggerEnter(*other);
    EXPECT_TRUE(trail->isArrive);
    EXPECT_FALSE(trail->enabled());
    // Type 0 stops within a unit of its destination.
    trail->InitTrail(engine::Vector3(1.0f, 0.0f, 0.0f),
                     go->transform()->position() + engine::Vector3(5.0f, 0.0f, 0.0f), 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(trail->enabled());
    // The touch left this flag true, so false here shows that the new run cleared it and that
    // stopping near the destination does not set it.
    EXPECT_FALSE(trail->isArrive);
}

}  // namespace
