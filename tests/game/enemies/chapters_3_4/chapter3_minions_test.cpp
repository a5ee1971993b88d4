#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "game/enemies/chapters_3_4/bloom_controller.h"
#include "game/enemies/chapters_3_4/ghost_controller.h"
#include "game/enemies/chapters_3_4/ghost_mage_contorller.h"
#include "game/enemies/chapters_3_4/skeleton__mage_controller.h"
#include "game/enemies/chapters_3_4/skeleton_archer_controller.h"
#include "game/enemies/chapters_3_4/skeleton_mage_controller.h"
#include "game/enemies/chapters_3_4/skeleton_swordman_controller.h"
#include "game/enemies/chapters_3_4/spider_controller.h"
#include "game/enemies/chapters_3_4/suicidebomb_controller.h"
#include "game/enemies/framework/enemy_animation_event.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/framework/split.h"
#include "game/enemies/projectiles/curve_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/enemies/projectiles/reflect_bullet.h"
#include "tests/game/enemies/chapters_3_4/chapter3_fixture.h"

namespace {

namespace ids = content::enemies;

class Chapter3Minions : public chapter3_test::Chapter3World {
protected:
    // The hero as the rays and overlaps see it: a "Player" body on layer 11.
    void GiveHeroBody() {
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = engine::Vector3(0, 1, 0);
        // The hero is hurt only while the room has living enemies.
        room->livingEnemyCount = 1;
    }
};

// Every chapter 3 kind has its template, its controller class and the relay its clips raise.
TEST_F(Chapter3Minions, EveryKindHasItsTemplateAndRelay) {
    struct Case {
        int32_t id;
        std::function<bool(engine::GameObject&)> isKind;
    };
    const Case cases[] = {
        {ids::kSkeletonSwordmanId,
         [](auto& g) { return g.template GetComponent<SkeletonSwordmanController>(); }},
        {ids::kSpiderId, [](auto& g) { return g.template GetComponent<SpiderController>(); }},
        {ids::kSkeletonArcherId, [](auto& g) { return g.template GetComponent<SkeletonArcherController>(); }},
        {ids::kGhostId, [](auto& g) { return g.template GetComponent<GhostController>(); }},
        {ids::kSkeletonMageId, [](auto& g) { return g.template GetComponent<SkeletonMageController>(); }},
        {ids::kSuicidebombId, [](auto& g) { return g.template GetComponent<SuicidebombController>(); }},
        {ids::kBloomId, [](auto& g) { return g.template GetComponent<BloomController>(); }},
        {ids::kGhostMageId, [](auto& g) { return g.template GetComponent<GhostMageContorller>(); }},
        {ids::kSkeleton_MageId, [](auto& g) { return g.template GetComponent<Skeleton_MageController>(); }},
    };
    for (const Case& c : cases) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(c.id));
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_TRUE(c.isKind(*made)) << c.id;
        auto* controller = made->GetComponent<EnemyController>();
        ASSERT_NE(controller, nullptr) << c.id;
        EXPECT_TRUE(controller->animationEvent) << c.id;
        EXPECT_EQ(made->GetComponent<EnemyStatus>()->enemyId, c.id);
    }
}

// An attack whose clip never raises its event still ends after the limit, and the enemy may attack again.
TEST_F(Chapter3Minions, AttackWithoutItsClipEventStillEnds) {
    const int32_t kinds[] = {ids::kSkeletonArcherId, ids::kSkeletonMageId, ids::kBloomId,
                             ids::kSkeletonSwordmanId};
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        // A silent model: its clips raise nothing.
        c->animator->SetEnabled(false);
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->isAttackCoroutine) << id;
        const int32_t limitFrames =
            static_cast<int32_t>((roster::kEventLimit + c->attackDelay + 2.0f) * 60.0f);
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; }, limitFrames)) << id;
        EXPECT_FALSE(c->enemyStatus->isWait) << id;
        EXPECT_EQ(c->enemyStatus->state, CharacterStatus::CharacterState::Idle) << id;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The archer's arrow comes through the relay's "Attack" list and bounces type - 1 times.
TEST_F(Chapter3Minions, ArcherShootsThroughTheRelay) {
    struct Case {
        int32_t type;
        int32_t bounces;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}};
    hero->transform()->SetPosition(engine::Vector3(0, 0, 8));
    for (const Case& k : cases) {
        auto* c = MakeKind<SkeletonArcherController>(ids::kSkeletonArcherId);
        ASSERT_NE(c, nullptr);
        c->type = k.type;
        StepFrames(1);
        c->animationEvent->Attack();
        ASSERT_TRUE(c->tempBullet) << k.type;
        EXPECT_EQ(c->tempBullet->reflectCount, k.bounces);
        EXPECT_TRUE(c->endAttackAni);
        engine::Destroy(c->tempBullet->gameObject());
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The skeleton mage casts one curving shot, or two with type 1, at its "Attack" event.
TEST_F(Chapter3Minions, SkeletonMageCastsOneOrTwoCurves) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 8));
    for (const int32_t type : {0, 1}) {
        auto* c = MakeKind<SkeletonMageController>(ids::kSkeletonMageId);
        ASSERT_NE(c, nullptr);
        c->type = type;
        StepFrames(1);
        for (CurveBullet* b : engine::FindObjectsOfType<CurveBullet>()) engine::Destroy(b->gameObject());
        StepFrames(1);
        c->animationEvent->Attack();
        EXPECT_EQ(engine::FindObjectsOfType<CurveBullet>().size(), type == 1 ? 2u : 1u);
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The bloom lobs `type` shots per "Attack" event.
TEST_F(Chapter3Minions, BloomLobsTypeShots) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 6));
    auto* c = MakeKind<BloomController>(ids::kBloomId);
    ASSERT_NE(c, nullptr);
    StepFrames(1);
    c->animationEvent->Attack();
    EXPECT_EQ(engine::FindObjectsOfType<ParabolaBullet>().size(), 2u);
}

// The swordsman's strike hurts only a hero 2.5 units ahead of it.
TEST_F(Chapter3Minions, SwordsmanStrikeReachesAheadOnly) {
    GiveHeroBody();
    struct Case {
        engine::Vector3 heroAt;
        bool hurt;
    };
    const Case cases[] = {{{0, 0, 1.5f}, true}, {{0, 0, 3.5f}, false}, {{0, 0, -1.5f}, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<SkeletonSwordmanController>(ids::kSkeletonSwordmanId);
        ASSERT_NE(c, nullptr);
        c->SetRotation(engine::Vector3(0, 0, 1));
        hero->transform()->SetPosition(k.heroAt);
        StepFrames(2);
        const int32_t before = hero->CurrentHp();
        c->animationEvent->Attack();
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.heroAt.z;
        hero->myCurrentHp = hero->MaxHp();
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

}  // namespace

namespace {

// A family of three spiders under one split: member 0 (idx 0) shown, members 1 and 2 hidden.
class SpiderFamily : public Chapter3Minions {
protected:
    std::vector<SpiderController*> MakeFamily(bool withSplit) {
        engine::GameObject* root = engine::GameObject::Create("Family", room->transform());
        Split* split = withSplit ? root->AddComponent<Split>() : nullptr;
        std::vector<SpiderController*> spiders;
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Stage/Enemy/14");
        for (int32_t i = 0; i < 3; ++i) {
            engine::GameObject* member = engine::Instantiate(*prefab, root->transform());
            auto* spider = member->GetComponent<SpiderController>();
            spider->idx = i;
            spider->splitManager = split;
            if (split) split->gameObjects.push_back(member);
            if (i > 0) member->SetActive(false);
            spiders.push_back(spider);
        }
        spiders[0]->enemyStatus->transform()->SetPosition(engine::Vector3(2, 0, 3));
        return spiders;
    }
};

// Only the first spider of a family with a split manager splits, 0.15 s after its death; a child never
// splits again and a spider without a manager just dies.
TEST_F(SpiderFamily, OnlyTheFirstSpiderSplits) {
    for (const bool withSplit : {true, false}) {
        auto spiders = MakeFamily(withSplit);
        StepFrames(1);
        spiders[0]->DeadEnemy();
        StepSeconds(0.3f);
        EXPECT_EQ(spiders[1]->gameObject()->activeSelf(), withSplit);
        EXPECT_EQ(spiders[2]->gameObject()->activeSelf(), withSplit);
        if (withSplit) {
            EXPECT_NEAR(
                engine::Vector3::Distance(spiders[1]->transform()->position(), engine::Vector3(2, 0, 3)),
                0.0f, 1e-4f);
            // The children's own deaths start nothing more.
            spiders[1]->DeadEnemy();
            StepSeconds(0.3f);
            EXPECT_TRUE(spiders[2]->gameObject()->activeSelf());
        }
    }
}

// The bomber's blast after its death animation hurts a hero within 2 units of the point above it only.
TEST_F(Chapter3Minions, BomberBlastReachesTwoUnits) {
    GiveHeroBody();
    struct Case {
        float heroX;
        bool hurt;
    };
    const Case cases[] = {{1.0f, true}, {4.0f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<SuicidebombController>(ids::kSuicidebombId, engine::Vector3(0, 0, 0));
        ASSERT_NE(c, nullptr);
        hero->transform()->SetPosition(engine::Vector3(k.heroX, 0, 0));
        StepFrames(2);
        hero->myCurrentHp = hero->MaxHp();
        const int32_t before = hero->CurrentHp();
        c->DeadEnemyAfterAni();
        StepFrames(2);
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.heroX;
        engine::Destroy(c->gameObject());
        StepSeconds(2.0f);
    }
}

}  // namespace
