#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_5_6/chapter5_minions.h"
#include "game/enemies/chapters_5_6/falcon_controller.h"
#include "game/enemies/chapters_5_6/gear_wall.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/framework/warning_line.h"
#include "game/enemies/projectiles/falcon_bullet.h"
#include "game/enemies/projectiles/laser_bullet.h"
#include "game/stage/run/map_decoration.h"
#include "tests/game/enemies/chapters_5_6/chapter5_fixture.h"

namespace {

namespace ids = content::enemies;
using State = CharacterStatus::CharacterState;
using engine::Vector3;

class Chapter5Minions : public chapter5_test::Chapter5World {};

// Every chapter 5 kind has its template and its controller class, numbered as the stage places it.
TEST_F(Chapter5Minions, EveryKindHasItsTemplate) {
    struct Case {
        int32_t id;
        std::function<bool(engine::GameObject&)> isKind;
    };
    const Case cases[] = {
        {ids::kCannonId, [](auto& g) { return g.template GetComponent<CannonController>(); }},
        {ids::kDwarfDrunkId, [](auto& g) { return g.template GetComponent<DwarfDrunkController>(); }},
        {ids::kDwarfHammerId, [](auto& g) { return g.template GetComponent<DwarfHammerController>(); }},
        {ids::kMechaMiniId, [](auto& g) { return g.template GetComponent<MechaMiniController>(); }},
        {ids::kDwarfExplorerId, [](auto& g) { return g.template GetComponent<DwarfExplorerController>(); }},
        {ids::kDwarfScoutId, [](auto& g) { return g.template GetComponent<DwarfScoutController>(); }},
        {ids::kFalconId, [](auto& g) { return g.template GetComponent<FalconController>(); }},
    };
    for (const Case& c : cases) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(c.id));
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_TRUE(c.isKind(*made)) << c.id;
        EXPECT_EQ(made->GetComponent<EnemyStatus>()->enemyId, c.id);
    }
}

// An attack whose clip never raises its events still ends after the limit, and the enemy rests as after
// a whole clip: the turret without "Attack" (its lines taken down), the fighters without "EndAttackAnim",
// the ranged dwarves without "EndAttack".
TEST_F(Chapter5Minions, AttackWithoutItsClipEventsStillEnds) {
    const int32_t kinds[] = {ids::kCannonId,    ids::kDwarfDrunkId,    ids::kDwarfHammerId,
                             ids::kMechaMiniId, ids::kDwarfExplorerId, ids::kDwarfScoutId};
    hero->transform()->SetPosition(Vector3(0, 0, 100));
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->animator->SetEnabled(false);
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->isAttackCoroutine) << id;
        const int32_t limitFrames =
            static_cast<int32_t>((roster::kEventLimit + c->attackDelay + 3.0f) * 60.0f);
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; }, limitFrames)) << id;
        EXPECT_FALSE(c->enemyStatus->isWait) << id;
        EXPECT_EQ(c->enemyStatus->state, State::Idle) << id;
        if (auto* cannon = dynamic_cast<CannonController*>(c)) {
            EXPECT_FALSE(cannon->canDrawLine);
            EXPECT_TRUE(engine::FindObjectsOfType<LaserBullet>().empty());
        }
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The turret's shot: type 1 one laser, type 3 one per warning line, other types none, whatever the
// number of lines.
TEST_F(Chapter5Minions, TurretFiresByItsType) {
    struct Case {
        int32_t type, lines, lasers;
    };
    const Case cases[] = {{1, 1, 1}, {1, 3, 1}, {3, 3, 3}, {3, 2, 2}, {0, 3, 0}, {2, 3, 0}, {4, 1, 0}};
    for (const Case& k : cases) EXPECT_EQ(CannonController::LaserCount(k.type, k.lines), k.lasers) << k.type;

    hero->transform()->SetPosition(Vector3(0, 0, 8));
    auto* c = MakeKind<CannonController>(ids::kCannonId);
    ASSERT_NE(c, nullptr);
    // A type 3 turret with three muzzles and lines.
    c->type = 3;
    for (int32_t i = 1; i < 3; ++i) {
        auto* muzzle = engine::GameObject::Create("Muzzle", c->cannonHead.get())->transform();
        c->spawnGameObjects.push_back(muzzle);
        c->warnningLines.push_back(muzzle->gameObject()->AddComponent<WarningLine>());
    }
    StepFrames(1);
    c->Attack();
    EXPECT_EQ(engine::FindObjectsOfType<LaserBullet>().size(), 3u);
    EXPECT_TRUE(c->endAttackAni);
}

// The hammer's blow lands only within 3.7 units and 60 degrees of its facing, and the hammer is not held
// at the start of the stage.
TEST_F(Chapter5Minions, HammerBlowConeAndNoStartHold) {
    GiveHeroBody();
    StepFrames(1);
    stage->stageStartTime = engine::Time::time();
    struct Case {
        Vector3 heroAt;
        bool hurt;
    };
    const Case cases[] = {{{0, 0, 3.0f}, true},
                          {{0, 0, 3.9f}, false},
                          {{2.0f, 0, 2.0f}, true},
                          {{2.5f, 0, 1.0f}, false},
                          {{0, 0, -2.0f}, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<DwarfHammerController>(ids::kDwarfHammerId);
        ASSERT_NE(c, nullptr);
        // In its attack, so its own frame step leaves its facing alone.
        c->isAttackCoroutine = true;
        c->enemyStatus->state = State::Attack;
        c->SetRotation(Vector3(0, 0, 1));
        hero->transform()->SetPosition(k.heroAt);
        StepFrames(1);
        EXPECT_FALSE(c->enemyStatus->isWait);
        const int32_t before = hero->CurrentHp();
        c->MeleeAttack();
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.heroAt.x << "," << k.heroAt.z;
        hero->myCurrentHp = hero->MaxHp();
        engine::Destroy(c->gameObject());
        // Past the hero's protection after a hit.
        StepSeconds(2.5f);
    }
}

// The hammer's lunge carries it forward at 15 units per second between its two events.
TEST_F(Chapter5Minions, HammerLungesBetweenItsEvents) {
    hero->transform()->SetPosition(Vector3(0, 0, 100));
    auto* c = MakeKind<DwarfHammerController>(ids::kDwarfHammerId);
    ASSERT_NE(c, nullptr);
    c->SetRotation(Vector3(0, 0, 1));
    c->isAttackCoroutine = true;
    c->enemyStatus->state = State::Attack;
    c->StartDashAttack();
    StepSeconds(0.5f);
    const float z = c->enemyStatus->transform()->position().z;
    EXPECT_NEAR(z, 7.5f, 0.6f);
    c->EndDash();
    StepSeconds(0.2f);
    EXPECT_NEAR(c->enemyStatus->transform()->position().z, z, 1e-3f);
}

// ---- the falcon ----

TEST(FalconRules, DecoyShotCounts) {
    struct Case {
        int32_t type, roll, shots;
    };
    const Case cases[] = {{0, 0, 3}, {0, 1, 4}, {1, 0, 4}, {1, 1, 5}, {2, 0, 4}, {-1, 1, 5}};
    for (const Case& k : cases) EXPECT_EQ(FalconController::ShotCount(k.type, k.roll), k.shots) << k.type;
}

class FalconTest : public Chapter5Minions {
protected:
    FalconController* MakeFalcon() {
        hero->transform()->SetPosition(Vector3(0, 0, 6));
        auto* c = MakeKind<FalconController>(ids::kFalconId);
        if (!c) return nullptr;
        StepFrames(1);
        // The attack is started by hand; the falcon's own frame step stays out of it.
        c->enemyStatus->attackRange = 0.0f;
        c->enemyStatus->findTargetRange = 0.0f;
        return c;
    }
};

// The telegraph trail runs toward the hero for 1 s, is gone when the dash starts, and the decoy stays
// where it appeared while the falcon flies on along the same line.
TEST_F(FalconTest, TelegraphThenDecoyAndDash) {
    FalconController* c = MakeFalcon();
    ASSERT_NE(c, nullptr);
    c->StartCoroutine(c->AttackCoroutine());
    StepFrames(2);
    ASSERT_TRUE(c->trail);
    EXPECT_NEAR(c->dashDir.z, 1.0f, 1e-4f);
    EXPECT_FALSE(c->enemyStatus->isDash);
    EXPECT_TRUE(c->isAttackCoroutine);
    StepSeconds(1.05f);
    EXPECT_FALSE(c->trail);
    EXPECT_TRUE(engine::FindObjectsOfType<TrailMaker>().empty());
    EXPECT_TRUE(c->enemyStatus->isDash);
    ASSERT_TRUE(c->tempFalconBullet);
    EXPECT_GE(c->tempFalconBullet->maxAttackCount, 3);
    EXPECT_LE(c->tempFalconBullet->maxAttackCount, 4);
    const Vector3 decoyAt = c->tempFalconBullet->transform()->position();
    const float from = c->enemyStatus->transform()->position().z;
    StepSeconds(0.2f);
    EXPECT_NEAR(c->enemyStatus->transform()->position().z - from, 5.0f, 0.6f);
    if (c->tempFalconBullet) {
        EXPECT_NEAR(c->tempFalconBullet->transform()->position().z, decoyAt.z, 1e-3f);
    }
}

// With no wall in its way the dash still ends after its limit, and it ends at once when the run moves to
// another room; both times the falcon rests and may attack again.
TEST_F(FalconTest, DashEndsAtItsLimitAndAtARoomChange) {
    for (const bool roomChange : {false, true}) {
        FalconController* c = MakeFalcon();
        ASSERT_NE(c, nullptr);
        c->StartCoroutine(c->AttackCoroutine());
        StepSeconds(1.1f);
        ASSERT_TRUE(c->enemyStatus->isDash) << roomChange;
        if (roomChange) {
            StageInfo* next = engine::GameObject::Create("NextRoom")->AddComponent<StageInfo>();
            stage->currentStageInfo = next;
            StepFrames(2);
            EXPECT_FALSE(c->enemyStatus->isDash);
        } else {
            StepSeconds(c->dashLimit - 0.5f);
            EXPECT_TRUE(c->enemyStatus->isDash);
            StepSeconds(0.6f);
            EXPECT_FALSE(c->enemyStatus->isDash);
        }
        EXPECT_EQ(c->enemyStatus->state, State::Idle);
        EXPECT_FALSE(c->isAttackCoroutine);
        EXPECT_TRUE(c->enemyStatus->isWait);
        engine::Destroy(c->gameObject());
        stage->currentStageInfo = room;
        StepFrames(1);
    }
}

// A roaming leg: 2 s along a flat unit direction at the falcon's move speed, then 1 s of rest.
TEST_F(FalconTest, RoamingLegThenRest) {
    FalconController* c = MakeFalcon();
    ASSERT_NE(c, nullptr);
    c->enemyStatus->currentMoveSpeed = 3.0f;
    const Vector3 from = c->enemyStatus->transform()->position();
    c->StartCoroutine(c->RandomMoveCoroutine());
    StepFrames(1);
    EXPECT_EQ(c->enemyStatus->state, State::RandomMove);
    EXPECT_NEAR(c->randomMoveDir.magnitude(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c->randomMoveDir.y, 0.0f);
    StepSeconds(1.0f);
    const Vector3 moved = c->enemyStatus->transform()->position() - from;
    EXPECT_NEAR(engine::Vector3::Dot(moved, c->randomMoveDir), 3.0f, 0.25f);
    StepSeconds(1.1f);
    EXPECT_EQ(c->enemyStatus->state, State::Idle);
    EXPECT_TRUE(c->enemyStatus->isWait);
    const Vector3 rest = c->enemyStatus->transform()->position();
    StepSeconds(0.5f);
    EXPECT_EQ(c->enemyStatus->transform()->position(), rest);
}

// Its death takes a telegraph trail still in flight with it.
TEST_F(FalconTest, DeathRemovesTheTrail) {
    FalconController* c = MakeFalcon();
    ASSERT_NE(c, nullptr);
    c->StartCoroutine(c->AttackCoroutine());
    StepFrames(2);
    ASSERT_TRUE(c->trail);
    c->DeadEnemy();
    StepFrames(1);
    EXPECT_TRUE(engine::FindObjectsOfType<TrailMaker>().empty());
}

// ---- the gear wall ----

// At its limits each gear type takes its table's direction and gear sense, +speed or -speed.
TEST(GearWallRules, TurnsAtItsLimits) {
    const float s = 1.5f;
    struct Case {
        int32_t gear;
        float local;
        bool turns;
        Vector3 dir;
        float gearDir;
    };
    const Case cases[] = {
        {0, -1.0f, true, {-1, 0, 0}, s},  {0, 1.0f, true, {1, 0, 0}, -s},  {0, 0.0f, false, {}, 0},
        {1, -1.0f, true, {-1, 0, 0}, -s}, {1, 1.0f, true, {1, 0, 0}, s},   {1, 0.0f, false, {}, 0},
        {2, -1.0f, true, {0, 0, 1}, s},   {2, 1.0f, true, {0, 0, -1}, -s}, {2, 0.0f, false, {}, 0},
        {3, -1.0f, true, {0, 0, 1}, -s},  {3, 1.0f, true, {0, 0, -1}, s},  {3, 0.0f, false, {}, 0},
        {4, -1.0f, false, {}, 0},         {-1, 1.0f, false, {}, 0},
    };
    for (const Case& k : cases) {
        GearWall::Heading h;
        ASSERT_EQ(GearWall::LimitHeading(k.gear, s, k.local, -0.5f, 0.5f, h), k.turns)
            << k.gear << " " << k.local;
        if (!k.turns) continue;
        EXPECT_EQ(h.dir, k.dir) << k.gear << " " << k.local;
        EXPECT_FLOAT_EQ(h.gear, k.gearDir) << k.gear << " " << k.local;
    }
    struct Start {
        int32_t gear;
        bool known;
        Vector3 dir;
        float gearDir;
    };
    const Start starts[] = {{0, true, {-1, 0, 0}, s},
                            {1, true, {-1, 0, 0}, -s},
                            {2, true, {0, 0, 1}, s},
                            {3, true, {0, 0, -1}, s},
                            {4, false, {}, 0}};
    for (const Start& k : starts) {
        GearWall::Heading h;
        ASSERT_EQ(GearWall::StartHeading(k.gear, s, h), k.known) << k.gear;
        if (!k.known) continue;
        EXPECT_EQ(h.dir, k.dir) << k.gear;
        EXPECT_FLOAT_EQ(h.gear, k.gearDir) << k.gear;
    }
}

class GearWallTest : public chapter5_test::Chapter5World {
protected:
    GearWall* MakeWall(int32_t gearType, bool act, const Vector3& localStart) {
        engine::GameObject* made =
            Make("Stage/Ch5/GearWall" + std::to_string(gearType < 0 || gearType > 3 ? 0 : gearType));
        if (!made) return nullptr;
        auto* wall = made->GetComponentInChildren<GearWall>();
        wall->gearType = gearType;
        wall->isAct = act;
        wall->transform()->SetLocalPosition(localStart);
        return wall;
    }
};

// A wall without isAct or of an unknown gear type never moves; one started beyond a limit moves back from
// the first physics step, and the gears' "Dir" follows.
TEST_F(GearWallTest, MovesOnlyWhenActAndTurnsBackFromOutside) {
    for (const auto& [gear, act] : {std::pair{0, false}, std::pair{7, true}}) {
        GearWall* wall = MakeWall(gear, act, Vector3::zero);
        ASSERT_NE(wall, nullptr);
        const Vector3 at = wall->transform()->position();
        StepSeconds(0.5f);
        EXPECT_EQ(wall->transform()->position(), at) << gear;
    }
    struct Case {
        int32_t gear;
        Vector3 localStart;
        Vector3 worldDir;
        float gearDir;
    };
    // Limit pair 0: gear 0 -0.6..0.6 in x, gear 2 -0.7..0.1 in y.
    const Case cases[] = {{0, {1.0f, 0, 0}, {1, 0, 0}, -1.0f},
                          {0, {-1.0f, 0, 0}, {-1, 0, 0}, 1.0f},
                          {2, {0, 0.5f, 0}, {0, 0, -1}, -1.0f},
                          {3, {0, -1.5f, 0}, {0, 0, 1}, -1.0f}};
    for (const Case& k : cases) {
        GearWall* wall = MakeWall(k.gear, true, k.localStart);
        ASSERT_NE(wall, nullptr);
        StepFrames(1);
        const Vector3 at = wall->transform()->position();
        StepFrames(3);
        const Vector3 moved = wall->transform()->position() - at;
        EXPECT_GT(engine::Vector3::Dot(moved, k.worldDir), 0.0f) << k.gear;
        EXPECT_EQ(wall->moveDir, k.worldDir) << k.gear;
        EXPECT_FLOAT_EQ(wall->myAnimator->GetFloat("Dir"), k.gearDir) << k.gear;
    }
}

// Both halves of the chapter's arena carry their decoration's gate effects and two working gear walls.
TEST_F(GearWallTest, ArenaHalvesCarryGearWalls) {
    for (int32_t half = 0; half < 2; ++half) {
        engine::GameObject* made = Make("Stage/Decoration/Ch5_" + std::to_string(half));
        ASSERT_NE(made, nullptr);
        auto* decoration = made->GetComponent<MapDecoration>();
        ASSERT_NE(decoration, nullptr);
        EXPECT_TRUE(decoration->gateEffects[0] && decoration->gateEffects[1]);
        const auto walls = made->GetComponentsInChildren<GearWall>(true);
        ASSERT_EQ(walls.size(), 2u);
        for (GearWall* w : walls) EXPECT_TRUE(w->isAct);
    }
}

// Left to itself a wall shuttles between its limits: its local coordinate stays within them (give or
// take a step) and it comes back the way it went.
TEST_F(GearWallTest, ShuttlesBetweenItsLimits) {
    GearWall* wall = MakeWall(1, true, Vector3::zero);
    ASSERT_NE(wall, nullptr);
    float lo = 0.0f, hi = 0.0f;
    for (int32_t i = 0; i < 300; ++i) {
        StepFrames(1);
        const float x = wall->transform()->localPosition().x;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    EXPECT_NEAR(lo, -0.6f, 0.05f);
    EXPECT_NEAR(hi, 0.5f, 0.05f);
}

}  // namespace
