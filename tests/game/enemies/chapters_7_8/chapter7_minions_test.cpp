#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_7_8/chapter7_minions.h"
#include "game/enemies/framework/roster_services.h"
#include "tests/game/enemies/chapters_7_8/chapter7_fixture.h"

namespace {

namespace ids = content::enemies;
using State = CharacterStatus::CharacterState;

class Chapter7Minions : public chapter7_test::Chapter7World {};

// Every chapter 7 kind has its template and controller class; the two dashers look for the hero alone and
// act at once, even in a room that has just started.
TEST_F(Chapter7Minions, EveryKindHasItsTemplate) {
    struct Case {
        int32_t id;
        std::function<bool(engine::GameObject&)> isKind;
        bool heroOnlySight;
    };
    const Case cases[] = {
        {ids::kZombieCommonerId, [](auto& g) { return g.template GetComponent<ZombieCommonerController>(); },
         false},
        {ids::kFattyZombieId, [](auto& g) { return g.template GetComponent<FattyZombieController>(); },
         false},
        {ids::kGhoulDogId, [](auto& g) { return g.template GetComponent<GhoulDogController>(); }, true},
        {ids::kNormalGghoulId, [](auto& g) { return g.template GetComponent<NormalGghoulController>(); },
         true},
        {ids::kGhoulScavengerId, [](auto& g) { return g.template GetComponent<GhoulScavengerController>(); },
         false},
        {ids::kZombieMurdererId, [](auto& g) { return g.template GetComponent<ZombieMurdererController>(); },
         false},
        {ids::kZombieSnapperId, [](auto& g) { return g.template GetComponent<ZombieSnapperController>(); },
         false},
    };
    stage->stageStartTime = engine::Time::time();
    for (const Case& c : cases) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(c.id));
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_TRUE(c.isKind(*made)) << c.id;
        auto* controller = made->GetComponent<EnemyController>();
        EXPECT_EQ(made->GetComponent<EnemyStatus>()->enemyId, c.id);
        // Stunned, the frame step does nothing of its own: only the start delay may hold the enemy.
        controller->enemyStatus->stunned = true;
        StepFrames(1);
        EXPECT_EQ(controller->targetLayer == roster::kPlayerMask, c.heroOnlySight) << c.id;
        // The others hold for the start delay of a room that has just started.
        EXPECT_EQ(controller->enemyStatus->isWait, !c.heroOnlySight) << c.id;
        engine::Destroy(made);
        StepFrames(1);
    }
}

// An attack whose clip never sends its end event still ends after the limit, and the enemy is free again.
TEST_F(Chapter7Minions, AttackWithoutItsClipEventStillEnds) {
    const int32_t kinds[] = {ids::kZombieCommonerId, ids::kFattyZombieId,    ids::kGhoulDogId,
                             ids::kNormalGghoulId,   ids::kGhoulScavengerId, ids::kZombieSnapperId};
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->animator->SetEnabled(false);
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->isAttackCoroutine) << id;
        const int32_t limitFrames =
            static_cast<int32_t>((roster::kEventLimit + c->attackDelay + 2.0f) * 60.0f);
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; }, limitFrames)) << id;
        EXPECT_FALSE(c->enemyStatus->isWait) << id;
        EXPECT_EQ(c->enemyStatus->state, State::Idle) << id;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The clips drive the attacks by name: a whole attack of each kind ends by its own end event.
TEST_F(Chapter7Minions, ClipsEndTheirAttacks) {
    const int32_t kinds[] = {ids::kZombieCommonerId, ids::kFattyZombieId,    ids::kGhoulDogId,
                             ids::kNormalGghoulId,   ids::kGhoulScavengerId, ids::kZombieMurdererId,
                             ids::kZombieSnapperId};
    hero->transform()->SetPosition(engine::Vector3(0, 0, 5));
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->enemyStatus->findTargetRange = 0.0f;  // the frame step starts nothing of its own
        c->StartCoroutine(c->AttackCoroutine());
        // Well before the event limit: the clip's end event ended it.
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; },
                             static_cast<int32_t>((2.0f + c->attackDelay) * 60.0f)))
            << id;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The bite is a 3.5-unit ray along the zombie's facing: a hero farther ahead is missed even in range.
TEST_F(Chapter7Minions, ZombieBiteReachesAheadOnly) {
    GiveHeroBody();
    struct Case {
        float z;
        bool hurt;
    };
    // The ray meets the hero's body 0.4 units before its centre.
    const Case cases[] = {{2.0f, true}, {3.8f, true}, {4.0f, false}, {-2.0f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<ZombieCommonerController>(ids::kZombieCommonerId);
        ASSERT_NE(c, nullptr);
        c->SetRotation(engine::Vector3(0, 0, 1));
        c->enemyStatus->stunned = true;  // no turning or chasing of its own
        hero->transform()->SetPosition(engine::Vector3(0, 0, k.z));
        StepFrames(2);
        Refresh();
        const int32_t before = hero->CurrentHp();
        c->MeleeAttack();
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.z;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The corpse's blast hurts only a hero strictly closer than 3 units, 0.5 s after any death.
TEST_F(Chapter7Minions, FattyCorpseExplodesAfterTheDeathWait) {
    struct Case {
        float x;
        bool hurt;
    };
    const Case cases[] = {{2.9f, true}, {3.0f, false}, {5.0f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<FattyZombieController>(ids::kFattyZombieId);
        ASSERT_NE(c, nullptr);
        hero->transform()->SetPosition(engine::Vector3(k.x, 0, 0));
        StepFrames(1);
        room->livingEnemyCount = 5;
        EXPECT_FLOAT_EQ(c->enemyStatus->deadAnimTime, 0.5f);
        Refresh();
        const int32_t before = hero->CurrentHp();
        c->enemyStatus->DeadEnemy();
        StepSeconds(0.3f);
        EXPECT_EQ(hero->CurrentHp(), before) << "not before the death wait";
        StepSeconds(0.5f);
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.x;
        StepSeconds(3.0f);
    }
}

// Throws 1, 4, 7 ... of a clip turn the zombie to the hero first; the count restarts at the clip's end.
TEST_F(Chapter7Minions, FattyTurnsOnEveryThirdThrow) {
    for (int32_t n = 0; n < 9; ++n) EXPECT_EQ(FattyZombieController::TurnsBeforeThrow(n), n % 3 == 0) << n;
    auto* c = MakeKind<FattyZombieController>(ids::kFattyZombieId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->enemyStatus->findTargetRange = 0.0f;
    engine::Transform* root = c->enemyStatus->transform();
    const auto facesX = [root](float sign) { return root->forward().x * sign > 0.9f; };
    hero->transform()->SetPosition(engine::Vector3(6, 0, 0));
    c->Attack();
    EXPECT_TRUE(facesX(1.0f));
    hero->transform()->SetPosition(engine::Vector3(-6, 0, 0));
    c->Attack();
    c->Attack();
    EXPECT_TRUE(facesX(1.0f)) << "the 2nd and 3rd throws keep the facing";
    c->Attack();
    EXPECT_TRUE(facesX(-1.0f)) << "the 4th turns";
    c->StartCoroutine(c->AttackCoroutine());
    c->EndAttackAnim();
    EXPECT_EQ(c->attackCnt, 0);
}

// The suicide run: one-way, at speed 5; within 2 units (inclusive) of the hero the zombie dies at once,
// with its death effect hidden.
TEST_F(Chapter7Minions, FattySuicideRun) {
    struct Case {
        float x;
        bool diesAtOnce;
    };
    const Case cases[] = {{1.5f, true}, {2.0f, true}, {4.0f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<FattyZombieController>(ids::kFattyZombieId);
        ASSERT_NE(c, nullptr);
        hero->transform()->SetPosition(engine::Vector3(k.x, 0, 0));
        StepFrames(1);
        c->StartCoroutine(c->AttackCoroutine());
        c->StartExplosionAttack();
        EXPECT_TRUE(c->isOnExplosion);
        EXPECT_FALSE(c->isAttackCoroutine);
        EXPECT_FLOAT_EQ(c->enemyStatus->currentMoveSpeed, 5.0f);
        EXPECT_FLOAT_EQ(c->enemyStatus->attackRange, 0.0f);
        EXPECT_EQ(!c->enemyStatus->living, k.diesAtOnce) << k.x;
        // It never throws again.
        c->Attack();
        EXPECT_FALSE(c->tempBullet) << k.x;
        if (!k.diesAtOnce) engine::Destroy(c->gameObject());
        StepSeconds(3.0f);
    }
}

// The dog's leap speeds up by 30 a second from 5 and stops at 15; the first moved frame uses 5.
TEST_F(Chapter7Minions, DogLeapSpeedsUpToItsTop) {
    struct Case {
        float speed, dt, next;
    };
    const Case cases[] = {{5.0f, 1.0f / 60.0f, 5.5f}, {14.9f, 1.0f / 60.0f, 15.0f}, {15.0f, 0.5f, 15.0f}};
    for (const Case& k : cases) EXPECT_FLOAT_EQ(GhoulDogController::NextDashSpeed(k.speed, k.dt), k.next);

    auto* c = MakeKind<GhoulDogController>(ids::kGhoulDogId);
    ASSERT_NE(c, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    StepFrames(1);
    c->SetRotation(engine::Vector3(0, 0, 1));
    engine::Transform* root = c->enemyStatus->transform();
    const float z0 = root->position().z;
    c->StartDash();
    EXPECT_NEAR(root->position().z - z0, 5.0f * engine::Time::deltaTime(), 1e-4f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(c->dashSpeed, GhoulDogController::kTopSpeed);
    // Held by ice, the dash keeps running without moving, and the end event still stops it.
    c->enemyStatus->iced = true;
    const float held = root->position().z;
    StepFrames(10);
    EXPECT_NEAR(root->position().z, held, 1e-4f);
    c->EndDash();
    EXPECT_TRUE(c->isEndDash);
    c->enemyStatus->iced = false;
    StepFrames(5);
    EXPECT_NEAR(root->position().z, held, 1e-4f);
}

}  // namespace
