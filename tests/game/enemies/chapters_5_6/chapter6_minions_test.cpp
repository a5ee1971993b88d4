#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/enemies/chapters_5_6/chapter6_minions.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "tests/game/enemies/chapters_5_6/chapter6_fixture.h"

namespace {

namespace ids = content::enemies;
using State = CharacterStatus::CharacterState;

class Chapter6Minions : public chapter6_test::Chapter6World {
protected:
    static void ClearBullets() {
        for (TempBullet* b : Bullets()) engine::Destroy(b->gameObject());
    }
};

// Every chapter 6 kind has its template and its controller class.
TEST_F(Chapter6Minions, EveryKindHasItsTemplate) {
    struct Case {
        int32_t id;
        std::function<bool(engine::GameObject&)> isKind;
    };
    const Case cases[] = {
        {ids::kCerverosId, [](auto& g) { return g.template GetComponent<CerverosController>(); }},
        {ids::kCuteDevilId, [](auto& g) { return g.template GetComponent<CuteDevilController>(); }},
        {ids::kExplosiveBugId, [](auto& g) { return g.template GetComponent<ExplosiveBugController>(); }},
        {ids::kFireMonId, [](auto& g) { return g.template GetComponent<FireMonController>(); }},
        {ids::kRockHurlerId, [](auto& g) { return g.template GetComponent<RockHurlerController>(); }},
        {ids::kLavaGolemId, [](auto& g) { return g.template GetComponent<LavaGolemController>(); }},
        {ids::kSalamanderId, [](auto& g) { return g.template GetComponent<SalamanderController>(); }},
    };
    for (const Case& c : cases) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(c.id));
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_TRUE(c.isKind(*made)) << c.id;
        EXPECT_EQ(made->GetComponent<EnemyStatus>()->enemyId, c.id);
    }
}

// An attack whose clip never raises its end event still ends after the limit.
TEST_F(Chapter6Minions, AttackWithoutItsClipEventStillEnds) {
    const int32_t kinds[] = {ids::kFireMonId, ids::kRockHurlerId, ids::kLavaGolemId, ids::kSalamanderId};
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->animator->SetEnabled(false);  // a silent model: its clips call nothing
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->isAttackCoroutine) << id;
        const int32_t limit = static_cast<int32_t>((chapter6::kEventLimit + c->attackDelay + 2.0f) * 60.0f);
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; }, limit)) << id;
        EXPECT_FALSE(c->enemyStatus->isWait) << id;
        EXPECT_EQ(c->enemyStatus->state, State::Idle) << id;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The balrog's order stops a dashing Cerveros dead and turns it to the hero; a dead one ignores it.
TEST_F(Chapter6Minions, CerverosFireOrderStopsADashAndIsIgnoredWhenDead) {
    hero->transform()->SetPosition(engine::Vector3(8, 0, 0));
    auto* c = MakeKind<CerverosController>(ids::kCerverosId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->animator->SetEnabled(false);
    c->SetRotation(engine::Vector3(0, 0, 1));
    c->StartDashAttack();
    StepFrames(5);
    ASSERT_TRUE(c->enemyStatus->isDash);
    c->StartFireBallAttack();
    StepFrames(2);  // the steps already under way land
    const engine::Vector3 before = c->transform()->position();
    EXPECT_FALSE(c->enemyStatus->isDash);
    EXPECT_TRUE(c->enemyStatus->isWait);
    EXPECT_FLOAT_EQ(c->rigidbody->mass, 999999.0f);
    EXPECT_NEAR(c->transform()->forward().x, 1.0f, 0.01f);  // facing the hero
    StepFrames(10);
    EXPECT_NEAR(engine::Vector3::Distance(c->transform()->position(), before), 0.0f, 0.05f);

    auto* dead = MakeKind<CerverosController>(ids::kCerverosId, engine::Vector3(0, 0, 5));
    StepFrames(1);
    dead->enemyStatus->living = false;
    dead->enemyStatus->isWait = false;
    dead->StartFireBallAttack();
    EXPECT_FALSE(dead->enemyStatus->isWait);
}

// A devil's charge that meets no wall ends by itself, after the limit or at once when the room changes,
// without the fan, and the attack is over.
TEST_F(Chapter6Minions, DevilChargeWithoutAWallEnds) {
    struct Case {
        bool roomChanges;
        float within;  // seconds after the charge starts
    };
    const Case cases[] = {{false, CuteDevilController::kChargeLimit + 0.5f}, {true, 0.2f}};
    for (const Case& k : cases) {
        stage->gameState = GameState::Start;
        hero->transform()->SetPosition(engine::Vector3(0, 0, 1000));
        auto* c = MakeKind<CuteDevilController>(ids::kCuteDevilId);
        ASSERT_NE(c, nullptr);
        StepFrames(1);
        c->enemyStatus->findTargetRange = 0.0f;  // the frame step leaves it to the test
        c->StartCoroutine(c->AttackCoroutine());
        StepSeconds(c->waitTime + 0.1f);
        ASSERT_TRUE(c->enemyStatus->isDash) << k.roomChanges;
        ClearBullets();
        if (k.roomChanges) stage->gameState = GameState::MoveNextStage;
        StepSeconds(k.within);
        EXPECT_FALSE(c->enemyStatus->isDash) << k.roomChanges;
        EXPECT_FALSE(c->isAttackCoroutine) << k.roomChanges;
        EXPECT_TRUE(Bullets().empty()) << k.roomChanges;
        stage->gameState = GameState::Start;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The charge's limit counts only the time the devil moves: two seconds iced, or with the run paused, do not
// count, so the charge still runs at the limit of real time and ends that much later.
TEST_F(Chapter6Minions, DevilChargeLimitCountsOnlyTheTimeItMoves) {
    bool paused = false;
    int owner = 0;
    BattleEvents::pausePanelOpen.Set(&owner, [&paused] { return paused; });
    struct Case {
        const char* what;
        bool ice;
    };
    const Case cases[] = {{"iced", true}, {"paused", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        stage->gameState = GameState::Start;
        hero->transform()->SetPosition(engine::Vector3(0, 0, 1000));
        auto* c = MakeKind<CuteDevilController>(ids::kCuteDevilId);
        ASSERT_NE(c, nullptr);
        StepFrames(1);
        c->enemyStatus->findTargetRange = 0.0f;
        c->StartCoroutine(c->AttackCoroutine());
        StepSeconds(c->waitTime + 0.1f);
        ASSERT_TRUE(c->enemyStatus->isDash);
        StepSeconds(1.0f);
        if (k.ice) c->enemyStatus->iced = true;
        paused = !k.ice;
        StepSeconds(2.0f);
        c->enemyStatus->iced = false;
        paused = false;
        StepSeconds(CuteDevilController::kChargeLimit - 1.0f - 0.5f);
        EXPECT_TRUE(c->enemyStatus->isDash) << "the still seconds did not count";
        StepSeconds(1.0f);
        EXPECT_FALSE(c->enemyStatus->isDash);
        EXPECT_FALSE(c->isAttackCoroutine);
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
    BattleEvents::pausePanelOpen.Clear(&owner);
}

// A charge into a "Wall" ends there and fires the fan, one bullet per muzzle point.
TEST_F(Chapter6Minions, DevilChargeEndsAtAWallInAFan) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 6));
    WallAt(3.0f);
    auto* c = MakeKind<CuteDevilController>(ids::kCuteDevilId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->enemyStatus->findTargetRange = 0.0f;
    c->StartCoroutine(c->AttackCoroutine());
    ASSERT_TRUE(RunUntil([c] { return c->enemyStatus->isDash; }, 120));
    ASSERT_TRUE(RunUntil([c] { return !c->enemyStatus->isDash; }, 60));
    EXPECT_LT(c->transform()->position().z, 3.0f);
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 120));
    EXPECT_EQ(Bullets().size(), c->spawnGameObjects.size());
}

// A crawler's death leaves a blast of range 2 of its own type, with its damage.
TEST_F(Chapter6Minions, CrawlerExplodesAfterDeath) {
    auto* c = MakeKind<ExplosiveBugController>(ids::kExplosiveBugId, engine::Vector3(2, 0, 2));
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->enemyStatus->damage = 77;
    c->DeadEnemyAfterAni();
    const std::vector<Bomb*> bombs = engine::FindObjectsOfType<Bomb>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_FLOAT_EQ(bombs[0]->explosionRange, 2.0f);
    EXPECT_EQ(bombs[0]->type, c->myType);
    EXPECT_EQ(bombs[0]->damage, 77);
    EXPECT_NEAR(bombs[0]->transform()->position().y, 0.5f, 0.01f);
}

// A hurler with a clear line throws straight; a wall between makes it lob at the hero's spot.
TEST_F(Chapter6Minions, HurlerThrowsStraightOnlyWithAClearLine) {
    GiveHeroBody();
    hero->transform()->SetPosition(engine::Vector3(0, 0, 7));
    for (const bool walled : {false, true}) {
        engine::GameObject* wall = walled ? WallAt(3.5f) : nullptr;
        auto* c = MakeKind<RockHurlerController>(ids::kRockHurlerId);
        ASSERT_NE(c, nullptr);
        StepFrames(2);
        c->animator->SetEnabled(false);
        c->enemyStatus->findTargetRange = 0.0f;
        ClearBullets();
        for (ParabolaBullet* p : engine::FindObjectsOfType<ParabolaBullet>())
            engine::Destroy(p->gameObject());
        StepFrames(1);
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_EQ(c->isStraight, !walled);
        c->Attack();
        EXPECT_EQ(Bullets().size(), walled ? 0u : 1u);
        EXPECT_EQ(engine::FindObjectsOfType<ParabolaBullet>().size(), walled ? 1u : 0u);
        if (walled) {
            EXPECT_NEAR(engine::Vector3::Distance(c->desPos, hero->transform()->position()), 0.0f, 0.01f);
        }
        engine::Destroy(c->gameObject());
        if (wall) engine::Destroy(wall);
        StepFrames(1);
    }
}

// The salamander's spear hits only a hero in front (cosine above 0.93) and within 3.6 units.
TEST_F(Chapter6Minions, SalamanderSpearCone) {
    GiveHeroBody();
    struct Case {
        float degrees;
        float distance;
        bool hurt;
    };
    const Case cases[] = {
        {0, 3.0f, true}, {20, 3.0f, true}, {23, 3.0f, false}, {0, 3.5f, true}, {0, 3.8f, false}};
    auto* c = MakeKind<SalamanderController>(ids::kSalamanderId);
    ASSERT_NE(c, nullptr);
    c->SetEnabled(false);  // the test thrusts itself
    StepFrames(1);
    for (const Case& k : cases) {
        const float r = k.degrees * 0.0174533f;
        hero->transform()->SetPosition(engine::Vector3(std::sin(r), 0, std::cos(r)) * k.distance);
        c->transform()->SetPosition(engine::Vector3::zero);
        c->SetRotation(engine::Vector3(0, 0, 1));
        StepFrames(1);
        EXPECT_EQ(Hurts([c] { c->SpearMeleeAttack(); }), k.hurt) << k.degrees << " " << k.distance;
    }
}

// The golem's spin hurts within 3.5 units until its end event; a second start during a spin starts no
// second spin, so the spin still ends at the one end event.
TEST_F(Chapter6Minions, LavaGolemSpinRunsOnceUntilItsEnd) {
    GiveHeroBody();
    auto* c = MakeKind<LavaGolemController>(ids::kLavaGolemId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->enemyStatus->findTargetRange = 0.0f;  // the frame step leaves it to the test
    c->enemyStatus->damage = 200;
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3.2f));
    EXPECT_TRUE(Hurts([c] {
        c->StartFistSpinAttack();
        c->StartFistSpinAttack();
    }));
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3.8f));
    StepSeconds(1.5f);  // out of reach while the hit's invincibility passes
    EXPECT_FALSE(Hurts([this] { StepFrames(2); }));
    // Still spinning: back in reach it hurts again.
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3.0f));
    EXPECT_TRUE(Hurts([this] { StepFrames(2); }));
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3.8f));
    StepSeconds(1.5f);
    c->EndFistSpinAttack();
    StepFrames(2);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 2.0f));
    EXPECT_FALSE(Hurts([this] { StepFrames(2); }));
}

}  // namespace
