#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_3_4/ice_leapers.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/hero/player_controller.h"
#include "tests/game/enemies/chapters_3_4/chapter4_fixture.h"

namespace {

namespace ids = content::enemies;
using State = CharacterStatus::CharacterState;

class Chapter4Minions : public chapter4_test::Chapter4World {
protected:
    // The yaw of a bullet's flight, in degrees (0 along +z, 90 along +x).
    static float Yaw(const TempBullet& b) {
        const engine::Vector3 f = b.transform()->forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
    static void ClearBullets() {
        for (TempBullet* b : Bullets()) engine::Destroy(b->gameObject());
    }
};

// Every chapter 4 kind has its template and its controller class.
TEST_F(Chapter4Minions, EveryKindHasItsTemplate) {
    struct Case {
        int32_t id;
        std::function<bool(engine::GameObject&)> isKind;
    };
    const Case cases[] = {
        {ids::kBearWarriorId, [](auto& g) { return g.template GetComponent<BearWarriorController>(); }},
        {ids::kIceGolemId, [](auto& g) { return g.template GetComponent<IceGolemController>(); }},
        {ids::kIceGoblinArcherId,
         [](auto& g) { return g.template GetComponent<IceGoblinArcherController>(); }},
        {ids::kIceGoblinMagicId, [](auto& g) { return g.template GetComponent<IceGoblinMagicController>(); }},
        {ids::kSnowMonsterId, [](auto& g) { return g.template GetComponent<SnowMonsterController>(); }},
        {ids::kIceBunnyId, [](auto& g) { return g.template GetComponent<IceBunnyController>(); }},
        {ids::kIceGhostId, [](auto& g) { return g.template GetComponent<IceGhostController>(); }},
        {ids::kIceWolfId, [](auto& g) { return g.template GetComponent<IceWolfController>(); }},
    };
    for (const Case& c : cases) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(c.id));
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_TRUE(c.isKind(*made)) << c.id;
        EXPECT_EQ(made->GetComponent<EnemyStatus>()->enemyId, c.id);
    }
}

// An attack whose clip never calls its end handler still ends after the limit.
TEST_F(Chapter4Minions, AttackWithoutItsClipEventStillEnds) {
    const int32_t kinds[] = {ids::kBearWarriorId, ids::kIceGolemId, ids::kIceGoblinArcherId,
                             ids::kIceGoblinMagicId, ids::kSnowMonsterId};
    hero->transform()->SetPosition(engine::Vector3(0, 0, 100));
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        StepFrames(1);
        c->animator->SetEnabled(false);  // a silent model: its clips call nothing
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->isAttackCoroutine) << id;
        const int32_t limit = static_cast<int32_t>((ice::kEndLimit + c->attackDelay + 2.0f) * 60.0f);
        EXPECT_TRUE(RunUntil([c] { return !c->isAttackCoroutine; }, limit)) << id;
        EXPECT_FALSE(c->enemyStatus->isWait) << id;
        EXPECT_EQ(c->enemyStatus->state, State::Idle) << id;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The bear warrior's strike reaches 3.5 units straight ahead; a wall between does not shield the hero.
TEST_F(Chapter4Minions, BearWarriorStrikesThreeAndAHalfUnitsAhead) {
    GiveHeroBody();
    auto* wall = engine::GameObject::Create("Wall");
    wall->tag = "Wall";
    wall->layer = 9;
    wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(4, 4, 0.2f);
    wall->transform()->SetPosition(engine::Vector3(0, 0, 1.5f));
    struct Case {
        float heroZ;
        bool hurt;
    };
    const Case cases[] = {{3.0f, true}, {3.4f, true}, {4.2f, false}, {-2.0f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<BearWarriorController>(ids::kBearWarriorId);
        ASSERT_NE(c, nullptr);
        c->SetEnabled(false);  // the test strikes itself
        c->SetRotation(engine::Vector3(0, 0, 1));
        hero->transform()->SetPosition(engine::Vector3(0, 0, k.heroZ));
        StepFrames(2);
        EXPECT_EQ(Hurts([c] { c->MeleeAttack(); }), k.hurt) << k.heroZ;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// A golem of type 0 hurts within 2 units of its fist, one of type 1 within 2.5; only type 1 fires its fan
// of three, 30 degrees apart.
TEST_F(Chapter4Minions, IceGolemReachAndFanByType) {
    GiveHeroBody();
    struct Case {
        int32_t type;
        float fistToHero;
        bool hurt;
    };
    const Case cases[] = {{0, 1.9f, true}, {0, 2.2f, false}, {1, 2.2f, true}, {1, 2.7f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<IceGolemController>(ids::kIceGolemId);
        ASSERT_NE(c, nullptr);
        c->SetEnabled(false);  // the test strikes itself
        c->type = k.type;
        c->SetRotation(engine::Vector3(0, 0, 1));
        hero->transform()->SetPosition(engine::Vector3(10, 0, 10));  // clear of the golem's touch
        StepFrames(2);
        const engine::Vector3 fist = c->fistPos->position();
        hero->transform()->SetPosition(fist + engine::Vector3(k.fistToHero, 0, 0));
        c->SetRotation(engine::Vector3(0, 0, 1));
        c->attackCount = 0;
        EXPECT_EQ(Hurts([c] { c->MeleeAttack(); }), k.hurt) << k.type << " " << k.fistToHero;
        EXPECT_EQ(c->attackCount, 1);
        ClearBullets();
        StepFrames(1);
        c->LongRangeAttack();
        const std::vector<TempBullet*> fan = Bullets();
        ASSERT_EQ(fan.size(), k.type == 1 ? 3u : 0u) << k.type;
        std::multiset<int32_t> yaws;
        for (TempBullet* b : fan) yaws.insert(static_cast<int32_t>(std::lround(Yaw(*b) - Yaw(*fan[0]))));
        if (k.type == 1) {
            EXPECT_EQ(yaws, (std::multiset<int32_t>{-30, 0, 30}));
            EXPECT_NEAR(c->fistPos->localEulerAngles().y, 0.0f, 1e-3f);
        }
        ClearBullets();
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// A snow monster of type 1 throws one snowball per throw event; any other throws three 30 degrees apart;
// all are 1.2 times the template's size, and the throw points are used in order.
TEST_F(Chapter4Minions, SnowMonsterThrowsOneOrAFanOfThree) {
    for (const int32_t type : {1, 0}) {
        auto* c = MakeKind<SnowMonsterController>(ids::kSnowMonsterId);
        ASSERT_NE(c, nullptr);
        c->type = type;
        StepFrames(1);
        ClearBullets();
        StepFrames(1);
        c->attackCount = 0;
        c->Attack();
        std::vector<TempBullet*> balls = Bullets();
        ASSERT_EQ(balls.size(), type == 1 ? 1u : 3u) << type;
        for (TempBullet* b : balls) {
            EXPECT_NEAR(b->transform()->localScale().x, 1.2f, 1e-4f);
            EXPECT_NEAR(
                engine::Vector3::Distance(b->transform()->position(), c->spawnGameObjectArr[0]->position()),
                0.0f, 1e-3f);
        }
        EXPECT_EQ(c->attackCount, 1);
        ClearBullets();
        StepFrames(1);
        c->Attack();
        for (TempBullet* b : Bullets())
            EXPECT_NEAR(
                engine::Vector3::Distance(b->transform()->position(), c->spawnGameObjectArr[1]->position()),
                0.0f, 1e-3f);
        ClearBullets();
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The bunny's landing is the hero's spot lifted a little, clamped into the room.
TEST(IceBunnyRules, LandingPointTable) {
    struct Case {
        engine::Vector3 hero;
        bool hasRoom;
        int32_t size;
        bool tower;
        engine::Vector3 landing;
    };
    const Case cases[] = {
        {{7, 0, 5}, true, 1, false, {5.7f, 0.1f, 5.01f}},
        {{-9, 0, -3}, true, 1, false, {-5.7f, 0.1f, 0.0f}},
        {{0, 0, 30}, true, 1, false, {0.01f, 0.1f, 18.0f}},
        {{0, 0, 10}, true, 0, false, {0.01f, 0.1f, 72.0f}},
        {{0, 0, 90}, true, 0, false, {0.01f, 0.1f, 85.0f}},
        {{0, 0, 10}, true, 2, true, {0.01f, 0.1f, 80.0f}},
        {{0, 0, 130}, true, 2, true, {0.01f, 0.1f, 98.0f}},
        {{7, 0, 30}, false, 1, false, {7.01f, 0.1f, 30.01f}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 got = IceBunnyController::LandingPoint(c.hero, c.hasRoom, c.size, c.tower);
        EXPECT_NEAR(got.x, c.landing.x, 1e-4f) << c.hero.x << " " << c.hero.z;
        EXPECT_NEAR(got.y, c.landing.y, 1e-4f);
        EXPECT_NEAR(got.z, c.landing.z, 1e-4f) << c.hero.x << " " << c.hero.z;
    }
}

// The bunny's leap counts frames: 30 frames up a unit each, away 0.3 s, 30 frames down; it is immune
// from take-off to landing, lands on the clamped spot and cannot leap again for at least 5 s.
TEST_F(Chapter4Minions, IceBunnyLeapsByFramesAndIsImmuneMeanwhile) {
    auto* c = MakeKind<IceBunnyController>(ids::kIceBunnyId);
    ASSERT_NE(c, nullptr);
    hero->transform()->SetPosition(engine::Vector3(7, 0, 5));
    StepFrames(2);
    c->SetEnabled(false);  // the test drives the leap itself
    c->StartCoroutine(c->AttackCoroutine());
    EXPECT_EQ(c->enemyStatus->state, State::Jump);
    EXPECT_TRUE(c->enemyStatus->isInvincibility);
    EXPECT_FALSE(c->canJumpAttack);
    EXPECT_NEAR(c->desPos.x, 5.7f, 1e-4f);
    StepFrames(30);
    EXPECT_NEAR(c->enemyModelTF->localPosition().y, 30.0f, 1e-3f);
    EXPECT_TRUE(RunUntil([c] { return c->enemyModelTF->localPosition().y < 29.5f; }, 60));
    EXPECT_NEAR(c->enemyStatus->transform()->position().x, 5.7f, 1e-3f);
    EXPECT_TRUE(c->enemyStatus->isInvincibility);
    EXPECT_TRUE(RunUntil([c] { return c->enemyStatus->state == State::Idle; }, 40));
    EXPECT_NEAR(c->enemyModelTF->localPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(c->enemyStatus->isInvincibility);
    EXPECT_FALSE(c->isAttackCoroutine);
    // The cool-down runs from the take-off: 5 to 9 whole seconds.
    StepSeconds(3.0f);
    EXPECT_FALSE(c->canJumpAttack);
    EXPECT_TRUE(RunUntil([c] { return c->canJumpAttack; }, 60 * 8));
}

// A type 1 ghost fires its two shots about 0.2 s and 0.4 s into its dash; a dash that meets no wall ends
// by its limit, and one under way ends at once when the room changes.
TEST_F(Chapter4Minions, IceGhostDashEndsByItsLimitOrTheRoomChange) {
    for (const bool roomChanges : {false, true}) {
        auto* c = MakeKind<IceGhostController>(ids::kIceGhostId);
        ASSERT_NE(c, nullptr);
        c->type = 1;
        hero->transform()->SetPosition(engine::Vector3(0, 0, 30));
        StepFrames(2);
        EXPECT_NEAR(c->bulletTime, 0.2f, 1e-5f);
        ClearBullets();
        // An attack starts only outside the idle wait.
        ASSERT_TRUE(RunUntil([c] { return !c->enemyStatus->isWait; }, 120));
        c->StartCoroutine(c->AttackCoroutine());
        EXPECT_TRUE(c->trail);
        ASSERT_TRUE(RunUntil([c] { return c->enemyStatus->isDash; }, 90));
        EXPECT_FALSE(c->trail);
        const float startZ = c->enemyStatus->transform()->position().z;
        std::vector<float> shots;
        int32_t seen = 0;
        for (int32_t frame = 1; frame <= 30; ++frame) {
            StepFrames(1);
            if (c->bulletAttackCount > seen) {
                seen = c->bulletAttackCount;
                shots.push_back(static_cast<float>(frame) / 60.0f);
            }
        }
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NEAR(shots[0], 0.2f, 0.04f);
        EXPECT_NEAR(shots[1], 0.4f, 0.04f);
        EXPECT_GT(c->enemyStatus->transform()->position().z - startZ, 25.0f * 0.45f);
        if (roomChanges) {
            stage->gameState = GameState::MoveNextStage;
            StepFrames(2);
            EXPECT_FALSE(c->enemyStatus->isDash);
            stage->gameState = GameState::Start;
        } else {
            EXPECT_TRUE(c->enemyStatus->isDash);
            const int32_t limit = static_cast<int32_t>(IceGhostController::kDashLimit * 60.0f) + 10;
            EXPECT_TRUE(RunUntil([c] { return !c->enemyStatus->isDash; }, limit));
        }
        EXPECT_FALSE(c->isAttackCoroutine);
        const engine::Vector3 stopped = c->enemyStatus->transform()->position();
        StepFrames(5);
        EXPECT_NEAR(engine::Vector3::Distance(stopped, c->enemyStatus->transform()->position()), 0.0f, 1e-3f);
        ClearBullets();
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The wolf roams along the four world axes only; its dash stops at an obstacle and waits for EndDash, and a
// dash whose clip never ends it ends by its limit.
TEST_F(Chapter4Minions, IceWolfRoamsOnAxesAndStandsAtAnObstacle) {
    for (int32_t n = 0; n < 4; ++n) {
        const engine::Vector3 axis = IceWolfController::AxisOf(n);
        EXPECT_NEAR(std::fabs(axis.x) + std::fabs(axis.z), 1.0f, 1e-6f);
        EXPECT_EQ(axis.y, 0.0f);
    }
    EXPECT_NE(IceWolfController::AxisOf(0), IceWolfController::AxisOf(3));
    EXPECT_NE(IceWolfController::AxisOf(1), IceWolfController::AxisOf(2));
    auto* c = MakeKind<IceWolfController>(ids::kIceWolfId);
    ASSERT_NE(c, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 40));
    StepFrames(1);
    for (int32_t roam = 0; roam < 8; ++roam) {
        c->MoveState();
        ASSERT_TRUE(RunUntil([c] { return c->enemyStatus->state == State::RandomMove; }, 300));
        const engine::Vector3 d = c->randomDir;
        EXPECT_TRUE((std::fabs(d.x) == 1.0f && d.z == 0.0f) || (std::fabs(d.z) == 1.0f && d.x == 0.0f));
        ASSERT_TRUE(RunUntil([c] { return c->enemyStatus->state != State::RandomMove; }, 120));
    }
    c->SetEnabled(false);
    c->animator->SetEnabled(false);
    c->enemyStatus->isWait = false;
    c->Attack();
    EXPECT_TRUE(c->enemyStatus->isDash);
    StepFrames(10);
    // An obstacle's contact stops it where it stands until the clip's end.
    engine::GameObject* stone = engine::GameObject::Create("Stone");
    stone->tag = "Obstacle";
    engine::Collision touch;
    touch.gameObject = stone;
    c->OnCollisionEnter(touch);
    const engine::Vector3 stopped = c->enemyStatus->transform()->position();
    StepFrames(10);
    EXPECT_NEAR(engine::Vector3::Distance(stopped, c->enemyStatus->transform()->position()), 0.0f, 1e-3f);
    EXPECT_TRUE(c->enemyStatus->isDash);
    c->EndDash();
    EXPECT_FALSE(c->enemyStatus->isDash);
    EXPECT_FALSE(c->isAttackCoroutine);
    // Without its EndDash.
    c->enemyStatus->isWait = false;
    c->Attack();
    const int32_t limit = static_cast<int32_t>(IceWolfController::kDashLimit * 60.0f) + 10;
    EXPECT_TRUE(RunUntil([c] { return !c->enemyStatus->isDash; }, limit));
    EXPECT_FALSE(c->dashEffect->activeSelf());
}

// The spawner: 0.5 s of warning, exactly seven slowing shots at the hero, then it removes itself 1 s after
// the last pause.
TEST_F(Chapter4Minions, SpawnerFiresSevenShotsAndRemovesItself) {
    engine::GameObject* made = Make("Enemy/Ch4/IceBulletSpawnTrap");
    ASSERT_NE(made, nullptr);
    auto* trap = made->GetComponent<IceBulletSpawnTrap>();
    trap->SetDamage(77);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 50));
    StepFrames(1);
    EXPECT_TRUE(trap->warningMark->activeSelf());
    EXPECT_FALSE(trap->myCollider->enabled());
    StepSeconds(0.55f);
    EXPECT_FALSE(trap->warningMark->activeSelf());
    EXPECT_TRUE(trap->myCollider->enabled());
    ASSERT_EQ(trap->shotsFired, 1);
    ASSERT_TRUE(trap->tempBullet);
    EXPECT_EQ(trap->tempBullet->damage, 77);
    EXPECT_TRUE(trap->tempBullet->isSlowBullet);
    EXPECT_EQ(trap->tempBullet->enemyType, 1);
    engine::Ref<engine::GameObject> alive = made;
    engine::Ref<IceBulletSpawnTrap> live = trap;
    int32_t fired = 0;
    float fadeStart = 0.0f, t = 0.0f;
    // Seven pauses of at most 3 s, then the 1-s fade.
    for (int32_t frame = 0; frame < 60 * (7 * 3 + 2) && alive; ++frame) {
        StepFrames(1);
        t += 1.0f / 60.0f;
        if (!live) break;
        fired = live->shotsFired;
        if (fadeStart == 0.0f && live->myEffect->activeSelf()) fadeStart = t;
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(fired, IceBulletSpawnTrap::kVolleys);
    EXPECT_GT(fadeStart, 0.0f);
    EXPECT_NEAR(t - fadeStart, 1.0f, 0.05f);
}

// A touch hurts by 500 plus 5 % of the hero's maximum HP, except the first touch of a jump attack, which
// the spawner does not even hand to the hero; colliders of anything but the hero do nothing.
TEST_F(Chapter4Minions, SpawnerTouchSparesAJumpAttackOnlyAtItsStart) {
    EXPECT_EQ(IceBulletSpawnTrap::TouchDamage(500, 0.05f, 10000), 1000);
    EXPECT_EQ(IceBulletSpawnTrap::TouchDamage(500, 0.05f, 1019), 550);
    GiveHeroBody();
    auto* controller = hero->gameObject()->AddComponent<PlayerController>();
    auto* body = hero->gameObject()->GetComponent<engine::Collider>();
    engine::GameObject* made = Make("Enemy/Ch4/IceBulletSpawnTrap");
    ASSERT_NE(made, nullptr);
    auto* trap = made->GetComponent<IceBulletSpawnTrap>();
    trap->bulletPrefab = nullptr;  // only its touch
    hero->transform()->SetPosition(engine::Vector3(0, 0, 30));
    StepFrames(2);
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(Hurts([&] { trap->OnTriggerEnter(*stranger); }));
    hero->myCurrentHp = hero->MaxHp();
    trap->OnTriggerEnter(*body);
    EXPECT_TRUE(WithinSpread(hero->MaxHp() - hero->CurrentHp(),
                             IceBulletSpawnTrap::TouchDamage(500, 0.05f, hero->MaxHp())));
    hero->myCurrentHp = hero->MaxHp();
    ASSERT_TRUE(RunUntil([this] { return !hero->isHitCor; }, 120));
    EXPECT_TRUE(Hurts([&] { trap->OnTriggerStay(*body); }));
    ASSERT_TRUE(RunUntil([this] { return !hero->isHitCor; }, 120));
    const int32_t counted = stage->playerHitCount;
    controller->jumpAttackCoroutine = true;
    trap->OnTriggerEnter(*body);
    EXPECT_EQ(stage->playerHitCount, counted);
    trap->OnTriggerStay(*body);
    EXPECT_EQ(stage->playerHitCount, counted + 1);
}

}  // namespace

namespace {

// The minions' clips call their handlers by name: an attack ends through its clip, well before the limit
// that ends one whose clip is silent, and the wolf's clip both starts and ends its dash.
TEST_F(Chapter4Minions, ClipsCallTheHandlersByName) {
    const int32_t kinds[] = {ids::kBearWarriorId,    ids::kIceGolemId,    ids::kIceGoblinArcherId,
                             ids::kIceGoblinMagicId, ids::kSnowMonsterId, ids::kIceWolfId};
    for (const int32_t id : kinds) {
        auto* c = MakeKind<EnemyController>(id);
        ASSERT_NE(c, nullptr) << id;
        hero->transform()->SetPosition(engine::Vector3(0, 0, 40));
        StepFrames(2);
        // Past its start: the wolf's first roam over, the idle wait done.
        ASSERT_TRUE(RunUntil(
            [c] {
                return c->enemyStatus->state == State::Idle && !c->enemyStatus->isWait &&
                       !c->isAttackCoroutine;
            },
            300))
            << id;
        c->SetEnabled(false);
        hero->transform()->SetPosition(engine::Vector3(0, 0, 3));
        c->enemyStatus->state = State::Idle;
        c->StartCoroutine(c->AttackCoroutine());
        bool dashed = false;
        const int32_t bound = static_cast<int32_t>((ice::kEndLimit - 1.0f) * 60.0f);
        EXPECT_TRUE(RunUntil(
            [c, &dashed] {
                dashed = dashed || c->enemyStatus->isDash;
                return !c->isAttackCoroutine;
            },
            bound))
            << id;
        if (id == ids::kIceWolfId) {
            EXPECT_TRUE(dashed);
            EXPECT_FALSE(c->enemyStatus->isDash);
        }
        engine::Destroy(c->gameObject());
        ClearBullets();
        StepFrames(1);
    }
}

}  // namespace
