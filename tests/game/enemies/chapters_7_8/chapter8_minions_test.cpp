#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/enemies/chapter8_templates.h"
#include "content/enemies/framework_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_7_8/chapter8_minions.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/projectiles/split_sky_bullet.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

namespace ids = content::enemies;
using State = CharacterStatus::CharacterState;
using engine::Vector3;

class Chapter8Minions : public roster_test::RosterWorld {
protected:
    Chapter8Minions() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterChapter8Templates();
    }

    template <typename Controller>
    Controller* MakeKind(int32_t id, Vector3 at = Vector3::zero) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(id));
        if (!made) return nullptr;
        made->transform()->SetPosition(at);
        return made->GetComponent<Controller>();
    }

    // The hero as rays and overlaps see it; hurt only while the room has living enemies.
    void GiveHeroBody() {
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = Vector3(0, 1, 0);
        room->livingEnemyCount = 1;
    }

    void Refresh() {
        hero->myCurrentHp = hero->MaxHp();
        hero->isHitCor = false;
        hero->isInvincibilityCor = false;
    }

    void Drop(EnemyController* c) {
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
};

const int32_t kAllKinds[] = {ids::kCyclopsId,    ids::kOrcWarriorId, ids::kDemonBombId, ids::kDemonGruntId,
                             ids::kStoneGolemId, ids::kDemonFattyId, ids::kDemonImpId,  ids::kMicroDemonId};

// Every kind has its template; the cyclops and the imp look for the hero alone and act at once in a room that
// has just started, the micro demon aims past obstacles, the others hold for the start delay.
TEST_F(Chapter8Minions, EveryKindHasItsTemplate) {
    struct Case {
        int32_t id;
        int32_t sight;
        bool holds;
    };
    const Case cases[] = {
        {ids::kCyclopsId, roster::kPlayerMask, false},     {ids::kOrcWarriorId, roster::kDefaultSight, true},
        {ids::kDemonBombId, roster::kDefaultSight, true},  {ids::kDemonGruntId, roster::kDefaultSight, true},
        {ids::kStoneGolemId, roster::kDefaultSight, true}, {ids::kDemonFattyId, roster::kDefaultSight, true},
        {ids::kDemonImpId, roster::kPlayerMask, false},    {ids::kMicroDemonId, roster::kFlyingSight, true},
    };
    stage->stageStartTime = engine::Time::time();
    for (const Case& c : cases) {
        auto* controller = MakeKind<EnemyController>(c.id);
        ASSERT_NE(controller, nullptr) << c.id;
        EXPECT_EQ(controller->enemyStatus->enemyId, c.id);
        controller->enemyStatus->stunned = true;
        StepFrames(1);
        EXPECT_EQ(controller->targetLayer, c.sight) << c.id;
        EXPECT_EQ(controller->enemyStatus->isWait, c.holds) << c.id;
        Drop(controller);
    }
}

// An attack whose clip never sends its events still ends after the limit, and the enemy is free again.
TEST_F(Chapter8Minions, AttackWithoutItsClipEventsStillEnds) {
    hero->transform()->SetPosition(Vector3(0, 0, 100));
    for (const int32_t id : kAllKinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->enemyStatus->findTargetRange = 0.0f;
        c->animator->SetEnabled(false);
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->isAttackCoroutine) << id;
        const float limit = roster::kEventLimit + MicroDemonController::kChargeLimit + c->attackDelay + 3.0f;
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; }, static_cast<int32_t>(limit * 60.0f)))
            << id;
        // The micro demon's rest runs on after its attack has ended.
        EXPECT_TRUE(RunUntil([c] { return !c->enemyStatus->isWait; },
                             static_cast<int32_t>((c->attackDelay + 0.5f) * 60.0f)))
            << id;
        EXPECT_FALSE(c->enemyStatus->isDash) << id;
        EXPECT_EQ(c->enemyStatus->state, State::Idle) << id;
        Drop(c);
    }
}

// The clips drive the attacks by name: a whole attack of each kind but the charger ends by its own events,
// well before the limit.
TEST_F(Chapter8Minions, ClipsEndTheirAttacks) {
    hero->transform()->SetPosition(Vector3(0, 0, 5));
    for (const int32_t id : kAllKinds) {
        if (id == ids::kMicroDemonId) continue;
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->enemyStatus->findTargetRange = 0.0f;
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; },
                             static_cast<int32_t>((2.5f + c->attackDelay) * 60.0f)))
            << id;
        Drop(c);
    }
}

// The cyclops's blow is measured from its blow effect, 1.2 units ahead of it, not from the cyclops.
TEST_F(Chapter8Minions, CyclopsBlowReachesFromItsEffect) {
    struct Case {
        Vector3 hero;
        bool hurt;
    };
    const Case cases[] = {
        {Vector3(0, 0, 2.8f), true},    // 1.6 from the effect
        {Vector3(0, 0, 3.0f), false},   // 1.8 from the effect, 3 from the cyclops
        {Vector3(0, 0, -0.6f), false},  // close behind the cyclops: 1.8 from the effect
        {Vector3(1.5f, 0, 1.2f), true},
    };
    for (const Case& k : cases) {
        auto* c = MakeKind<CyclopsController>(ids::kCyclopsId);
        ASSERT_NE(c, nullptr);
        c->SetRotation(Vector3(0, 0, 1));
        c->enemyStatus->stunned = true;
        hero->transform()->SetPosition(k.hero);
        StepFrames(1);
        room->livingEnemyCount = 1;
        Refresh();
        const int32_t before = hero->CurrentHp();
        c->MeleeAttack();
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.hero.x << "," << k.hero.z;
        Drop(c);
    }
}

// The orc's strike reaches 3.5 units and only in front of it (cosine above 0.2).
TEST_F(Chapter8Minions, OrcStrikeReachesAheadOnly) {
    struct Case {
        Vector3 hero;
        bool hurt;
    };
    const Case cases[] = {
        {Vector3(0, 0, 3.4f), true},    {Vector3(0, 0, 3.6f), false},
        {Vector3(0, 0, -1.0f), false},  {Vector3(2.0f, 0, 0.3f), false},  // cosine 0.15
        {Vector3(2.0f, 0, 0.6f), true},                                   // cosine 0.29
    };
    for (const Case& k : cases) {
        auto* c = MakeKind<OrcWarriorController>(ids::kOrcWarriorId);
        ASSERT_NE(c, nullptr);
        c->SetRotation(Vector3(0, 0, 1));
        c->enemyStatus->stunned = true;
        hero->transform()->SetPosition(k.hero);
        StepFrames(1);
        room->livingEnemyCount = 1;
        Refresh();
        const int32_t before = hero->CurrentHp();
        c->Attack();
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.hero.x << "," << k.hero.z;
        Drop(c);
    }
}

// An imp whose dash meets a wall or an obstacle stands there until the dash ends; other contacts do not
// stop it.
TEST_F(Chapter8Minions, ImpDashStopsAtWallsAndObstacles) {
    struct Case {
        const char* tag;
        bool stops;
    };
    const Case cases[] = {{"Wall", true}, {"Obstacle", true}, {"Enemy", false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<DemonImpController>(ids::kDemonImpId);
        ASSERT_NE(c, nullptr);
        StepFrames(1);
        c->enemyStatus->findTargetRange = 0.0f;
        c->StartDashAttack();
        EXPECT_NEAR(c->dashDir.magnitude(), 1.0f, 1e-4f);
        EXPECT_EQ(c->dashDir.y, 0.0f);
        StepFrames(5);
        engine::GameObject* other = engine::GameObject::Create("Other");
        other->tag = k.tag;
        engine::Collision touch;
        touch.gameObject = other;
        c->OnCollisionEnter(touch);
        engine::Transform* root = c->enemyStatus->transform();
        const Vector3 at = root->position();
        StepFrames(10);
        EXPECT_EQ(Vector3::Distance(at, root->position()) < 1e-3f, k.stops) << k.tag;
        EXPECT_FALSE(c->endDash);
        c->EndDash();
        EXPECT_TRUE(c->endDash);
        engine::Destroy(other);
        Drop(c);
    }
}

// The rock falls from 30 units above the spot where the hero stood when it was marked, whatever the hero did
// since; it splits on landing except for the golem numbered 99.
TEST_F(Chapter8Minions, GolemRockFallsOnTheMarkedSpot) {
    for (const int32_t enemyId : {ids::kStoneGolemId, StoneGolemController::kWholeRockId}) {
        auto* c = MakeKind<StoneGolemController>(ids::kStoneGolemId);
        ASSERT_NE(c, nullptr);
        StepFrames(1);
        c->enemyStatus->enemyId = enemyId;
        c->enemyStatus->findTargetRange = 0.0f;
        c->animator->SetEnabled(false);
        hero->transform()->SetPosition(Vector3(3, 0, 4));
        c->StartCoroutine(c->AttackCoroutine());
        ASSERT_TRUE(c->warningCircle->activeSelf());
        EXPECT_NEAR(Vector3::Distance(c->warningCircle->transform()->position(), Vector3(3, 0.03f, 4)), 0.0f,
                    1e-4f);
        hero->transform()->SetPosition(Vector3(-5, 0, -5));
        StepSeconds(0.5f);
        c->Attack();
        EXPECT_FALSE(c->warningCircle->activeSelf());
        const auto rocks = engine::FindObjectsOfType<SplitSkyBullet>();
        ASSERT_EQ(rocks.size(), 1u);
        EXPECT_NEAR(Vector3::Distance(rocks[0]->transform()->position(), Vector3(3, 30.03f, 4)), 0.0f, 1e-3f);
        EXPECT_EQ(rocks[0]->type, enemyId == StoneGolemController::kWholeRockId ? 0 : 1);
        engine::Destroy(rocks[0]->gameObject());
        Drop(c);
    }
}

// Volleys 0, 1 and 2 of one fire clip go straight, turned one way and turned the other; after the clip's end
// the next clip starts again with a straight volley and the same first turn.
TEST_F(Chapter8Minions, MicroDemonVolleysFanBothWays) {
    auto* c = MakeKind<MicroDemonController>(ids::kMicroDemonId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->enemyStatus->stunned = true;
    hero->transform()->SetPosition(Vector3(0, 0, 10));
    c->spawnGameObjects.resize(1);
    c->spawnGameObjects[0]->SetLocalEulerAngles(Vector3::zero);
    const auto volleyX = [this, c] {
        for (TempBullet* b : Bullets()) engine::Destroy(b->gameObject());
        StepFrames(1);
        c->BulletAttack();
        const auto shot = Bullets();
        EXPECT_EQ(shot.size(), 1u);
        return shot.empty() ? 0.0f : shot[0]->transform()->forward().x;
    };
    const float turn = std::sin(15.0f * 3.14159265f / 180.0f);
    for (int32_t clip = 0; clip < 2; ++clip) {
        c->StartBulletAttack();
        EXPECT_NEAR(volleyX(), 0.0f, 1e-3f) << clip;
        EXPECT_NEAR(volleyX(), turn, 1e-3f) << clip;
        EXPECT_NEAR(volleyX(), -turn, 1e-3f) << clip;
        c->EndBulletAttack();
        EXPECT_EQ(c->bulletAttackCnt, 0);
    }
}

// A charge that meets no wall ends by its limit and fires; a charge whose room is left ends at once without
// firing.
TEST_F(Chapter8Minions, MicroDemonChargeEndsWithoutAWall) {
    struct Case {
        bool leaveRoom;
        float within;
    };
    const Case cases[] = {{false, MicroDemonController::kChargeLimit + 0.5f}, {true, 0.1f}};
    for (const Case& k : cases) {
        auto* c = MakeKind<MicroDemonController>(ids::kMicroDemonId);
        ASSERT_NE(c, nullptr);
        c->enemyStatus->findTargetRange = 0.0f;
        StepSeconds(2.5f);  // past the spawn hold
        hero->transform()->SetPosition(Vector3(0, 0, 5));
        c->StartCoroutine(c->AttackCoroutine());
        ASSERT_TRUE(RunUntil([c] { return c->enemyStatus->isDash; }, 90));
        EXPECT_EQ(c->trail, nullptr) << "the trail goes when the charge starts";
        if (k.leaveRoom) stage->currentStageInfo = nullptr;
        EXPECT_TRUE(RunUntil([c] { return !c->enemyStatus->isDash; }, static_cast<int32_t>(k.within * 60.0f)))
            << k.leaveRoom;
        EXPECT_EQ(c->isAttackCoroutine, !k.leaveRoom) << "only the limit goes on to fire";
        if (k.leaveRoom) stage->currentStageInfo = room;
        Drop(c);
    }
}

// A micro demon that dies while its trail runs removes the trail.
TEST_F(Chapter8Minions, MicroDemonDeathRemovesItsTrail) {
    auto* c = MakeKind<MicroDemonController>(ids::kMicroDemonId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->enemyStatus->findTargetRange = 0.0f;
    hero->transform()->SetPosition(Vector3(0, 0, 5));
    c->StartCoroutine(c->AttackCoroutine());
    ASSERT_NE(c->trail, nullptr);
    engine::GameObject* trail = c->trail->gameObject();
    room->livingEnemyCount = 2;
    c->enemyStatus->DeadEnemy();
    StepFrames(2);
    EXPECT_TRUE(engine::FindObjectsOfType<TrailMaker>().empty());
    (void)trail;
}

}  // namespace
