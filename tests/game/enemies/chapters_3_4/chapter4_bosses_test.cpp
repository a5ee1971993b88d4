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
#include "engine/physics/rigidbody.h"
#include "game/enemies/chapters_3_4/bear_warrior_boss_controller.h"
#include "game/enemies/chapters_3_4/ice_golem_boss_controller.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/chapters_3_4/ice_wizard_boss_controller.h"
#include "game/enemies/chapters_3_4/lich_boss_controller.h"
#include "game/enemies/chapters_3_4/snow_monster_boss_controller.h"
#include "game/hero/hero_passive_areas.h"
#include "game/stage/game_mode_manager.h"
#include "tests/game/enemies/chapters_3_4/chapter4_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using State = CharacterStatus::CharacterState;

// The golem's dashes run at 5.5, 5.5 and 10 against a hero of attack type 1, at 9, 9 and 15 otherwise.
TEST(IceGolemBossRules, DashSpeedTable) {
    struct Case {
        int32_t dash, attackType;
        float speed;
    };
    const Case cases[] = {{1, 1, 5.5f},  {2, 1, 5.5f}, {3, 1, 10.0f}, {1, 2, 9.0f},  {2, 2, 9.0f},
                          {3, 2, 15.0f}, {1, 3, 9.0f}, {3, 3, 15.0f}, {3, -1, 15.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(IceGolemBossController::DashSpeed(c.dash, c.attackType), c.speed)
            << c.dash << " " << c.attackType;
}

// The return attack comes when the percent draw is below 5 x the attacks since the last one.
TEST(LichBossRules, ReturnAttackChanceTable) {
    struct Case {
        int32_t draw, count;
        bool due;
    };
    const Case cases[] = {{4, 1, true},    {5, 1, false},   {9, 2, true},   {10, 2, false},
                          {98, 19, false}, {99, 19, false}, {99, 20, true}, {0, 1, true}};
    for (const Case& c : cases)
        EXPECT_EQ(LichBossController::ReturnAttackDue(c.draw, c.count), c.due) << c.draw << " " << c.count;
}

// The bear's leap: within 5 units the mark stands 2 units beyond the hero and the leap covers the hero's
// distance in 30 steps; farther, the mark stands 7 units ahead and the leap covers 5.
TEST(BearWarriorBossRules, LeapTable) {
    struct Case {
        engine::Vector3 hero;
        engine::Vector3 mark;
        float step;
    };
    const Case cases[] = {{{0, 0, 3}, {0.03f, 0, 5.03f}, 0.1f},
                          {{0, 0, 5}, {0.03f, 0, 7.03f}, 5.0f / 30.0f},
                          {{0, 0, 12}, {0, 0, 7}, 5.0f / 30.0f},
                          {{-12, 0, 0}, {-7, 0, 0}, 5.0f / 30.0f}};
    for (const Case& c : cases) {
        const auto leap = BearWarriorBossController::PlanLeap(engine::Vector3::zero, c.hero);
        EXPECT_NEAR(leap.mark.x, c.mark.x, 1e-4f) << c.hero.z;
        EXPECT_NEAR(leap.mark.z, c.mark.z, 1e-4f) << c.hero.z;
        EXPECT_NEAR(leap.distance / BearWarriorBossController::kLeapFrames, c.step, 1e-5f) << c.hero.z;
    }
}

class Chapter4Bosses : public chapter4_test::Chapter4World {
protected:
    // The boss past its start step and its entry hold, left for the test to drive.
    template <typename Boss>
    Boss* ReadyBoss(int32_t stageNumber) {
        Boss* boss = LoadBoss<Boss>(stageNumber);
        if (!boss) return nullptr;
        StepFrames(2);
        EXPECT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600));
        boss->SetEnabled(false);
        boss->animator->SetEnabled(false);
        return boss;
    }
};

// Every boss room holds its boss, listed in the room.
TEST_F(Chapter4Bosses, EveryBossRoomHoldsItsBoss) {
    EXPECT_NE(LoadBoss<BearWarriorBossController>(1), nullptr);
    EXPECT_NE(LoadBoss<IceGolemBossController>(2), nullptr);
    EXPECT_NE(LoadBoss<IceWizardBossController>(3), nullptr);
    EXPECT_NE(LoadBoss<LichBossController>(4), nullptr);
    EXPECT_NE(LoadBoss<SnowMonsterBossController>(5), nullptr);
    EXPECT_EQ(room->livingEnemyCount, 1);
    EXPECT_EQ(room->enemyList[0]->enemyId, content::enemies::kSnowMonsterBossId);
}

// An attack whose clip never calls its end handler still ends after the limit, whatever pattern it drew;
// a leap or a dash left without its events is stopped and the body made immovable again.
TEST_F(Chapter4Bosses, AttackWithoutItsEndEventStillEnds) {
    const std::function<EnemyController*()> bosses[] = {
        [this] { return ReadyBoss<BearWarriorBossController>(1); },
        [this] { return ReadyBoss<IceGolemBossController>(2); },
        [this] { return ReadyBoss<IceWizardBossController>(3); },
        [this] { return ReadyBoss<LichBossController>(4); },
        [this] { return ReadyBoss<SnowMonsterBossController>(5); },
    };
    int32_t index = 0;
    for (const auto& load : bosses) {
        for (int32_t attempt = 0; attempt < 4; ++attempt) {
            hero->transform()->SetPosition(engine::Vector3(0, 0, 12));
            EnemyController* boss = load();
            ASSERT_NE(boss, nullptr) << index;
            // Near enough that the snow monster's clap needs no walk.
            hero->transform()->SetPosition(boss->enemyStatus->transform()->position() +
                                           engine::Vector3(0, 0, 3));
            boss->enemyStatus->state = State::Idle;
            boss->StartCoroutine(boss->AttackCoroutine());
            StepFrames(40);
            if (auto* bear = dynamic_cast<BearWarriorBossController*>(boss)) bear->StartJumpAttack();
            if (auto* golem = dynamic_cast<IceGolemBossController*>(boss); golem && golem->randomNum == 0)
                golem->StartDash();
            const int32_t limit = static_cast<int32_t>((ice::kEndLimit + boss->attackDelay + 3.0f) * 60.0f);
            EXPECT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, limit))
                << index << " " << attempt;
            EXPECT_FALSE(boss->enemyStatus->isWait) << index;
            EXPECT_FALSE(boss->enemyStatus->isInvincibility) << index;
            if (auto* bear = dynamic_cast<BearWarriorBossController*>(boss)) {
                EXPECT_TRUE(bear->isEndJump);
                EXPECT_EQ(boss->rigidbody->mass, 999999.0f);
            }
            if (auto* golem = dynamic_cast<IceGolemBossController*>(boss)) {
                EXPECT_TRUE(golem->isEndSpinDash);
                if (golem->randomNum == 0) {
                    EXPECT_EQ(boss->rigidbody->mass, 999999.0f);
                }
            }
            engine::Destroy(room->gameObject());
            StepFrames(1);
        }
        ++index;
    }
}

// The golem's dashes run by the hero's attack type: 5.5, 5.5 and 10 units per second against type 1, 9, 9
// and 15 otherwise; the third dash makes no blow of its own.
TEST_F(Chapter4Bosses, IceGolemDashesByTheHerosAttackType) {
    for (const int32_t attackType : {1, 2}) {
        hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
        auto* boss = ReadyBoss<IceGolemBossController>(2);
        ASSERT_NE(boss, nullptr);
        PlayerInfoTestAccess::Edit(*player).playerAttackType = attackType;
        boss->randomNum = 0;
        boss->dashCount = 0;
        std::vector<float> speeds;
        for (int32_t dash = 0; dash < 3; ++dash) {
            boss->StartDash();
            StepFrames(1);
            const engine::Vector3 before = boss->enemyStatus->transform()->position();
            StepFrames(6);
            const float moved = engine::Vector3::Distance(before, boss->enemyStatus->transform()->position());
            speeds.push_back(moved / (6.0f / 60.0f));
            EXPECT_EQ(boss->rigidbody->mass, 100.0f);
            boss->EndDash();
            StepFrames(1);
            EXPECT_EQ(boss->rigidbody->mass, 999999.0f);
        }
        const std::vector<float> expected =
            attackType == 1 ? std::vector<float>{5.5f, 5.5f, 10.0f} : std::vector<float>{9.0f, 9.0f, 15.0f};
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(speeds[i], expected[i], 0.05f) << attackType << " " << i;
        EXPECT_EQ(boss->dashCount, 3);
        engine::Destroy(room->gameObject());
        StepFrames(1);
    }
}

// With a draw stubbed to 99 the lich's return attack comes at exactly the twentieth attack, after which the
// count starts again; it rests 0.5 s after it.
TEST_F(Chapter4Bosses, LichReturnAttackComesAtTheTwentiethAttack) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 12));
    auto* boss = ReadyBoss<LichBossController>(4);
    ASSERT_NE(boss, nullptr);
    boss->percentDraw = [] { return 99; };
    std::vector<int32_t> returns;
    for (int32_t attack = 1; attack <= 41; ++attack) {
        boss->StartCoroutine(boss->AttackCoroutine());
        if (boss->randomNum == 2) returns.push_back(attack);
        boss->EndAttackAni();
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 200));
    }
    EXPECT_EQ(returns, (std::vector<int32_t>{20, 40}));
    EXPECT_EQ(boss->attackCount, 1);
    // The rest after a return attack is 0.5 s.
    boss->percentDraw = [] { return 0; };
    boss->StartCoroutine(boss->AttackCoroutine());
    ASSERT_EQ(boss->randomNum, 2);
    boss->EndAttackAni();
    StepSeconds(0.4f);
    EXPECT_TRUE(boss->isAttackCoroutine);
    StepSeconds(0.2f);
    EXPECT_FALSE(boss->isAttackCoroutine);
}

class IceWizardWalls : public Chapter4Bosses {
protected:
    IceWizardBossController* Attack(IceWizardBossController* boss) {
        boss->StartCoroutine(boss->AttackCoroutine());
        return boss;
    }
    void EndAttack(IceWizardBossController* boss) {
        boss->EndAttackAni();
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 200));
    }
    static std::vector<IceWizardBossIceWall*> Walls() {
        std::vector<IceWizardBossIceWall*> out;
        for (auto* w : engine::FindObjectsOfType<IceWizardBossIceWall>()) out.push_back(w);
        return out;
    }
};

// The first attack raises a wall at z 7 or 15 with two spawners beside the boss carrying its damage; for 30
// s no other wall is raised, though the wall's body stands only from 0.5 s to 15.5 s.
TEST_F(IceWizardWalls, OneWallPerThirtySeconds) {
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3));
    auto* boss = ReadyBoss<IceWizardBossController>(3);
    ASSERT_NE(boss, nullptr);
    Attack(boss);
    ASSERT_EQ(boss->randomNum, 0);
    boss->IceWallAttack();
    const std::vector<IceWizardBossIceWall*> walls = Walls();
    ASSERT_EQ(walls.size(), 1u);
    const float z = walls[0]->transform()->position().z;
    EXPECT_TRUE(std::fabs(z - 7.0f) < 1e-3f || std::fabs(z - 15.0f) < 1e-3f) << z;
    std::vector<IceBulletSpawnTrap*> spawners;
    for (auto* t : engine::FindObjectsOfType<IceBulletSpawnTrap>()) spawners.push_back(t);
    ASSERT_EQ(spawners.size(), 2u);
    const engine::Vector3 at = boss->enemyStatus->transform()->position();
    std::set<int32_t> sides;
    for (auto* t : spawners) {
        EXPECT_EQ(t->damage, boss->enemyStatus->damage);
        const engine::Vector3 d = t->transform()->position() - at;
        sides.insert(static_cast<int32_t>(std::lround(d.x)));
        EXPECT_NEAR(d.y, 1.0f, 1e-3f);
    }
    EXPECT_EQ(sides, (std::set<int32_t>{-4, 4}));
    engine::Ref<IceWizardBossIceWall> wall = walls[0];
    StepFrames(1);
    EXPECT_FALSE(wall->pivotGamgeObject->activeSelf());
    EXPECT_TRUE(wall->warningMark->activeSelf());
    StepSeconds(0.6f);
    EndAttack(boss);
    EXPECT_TRUE(wall->pivotGamgeObject->activeSelf());
    EXPECT_FALSE(wall->warningMark->activeSelf());
    // Every attack within the 30 s is spears or lobs, even after the wall went at 15.5 s.
    std::set<int32_t> patterns;
    int32_t frames = 36;  // since the raising
    while (frames < 28 * 60) {
        Attack(boss);
        patterns.insert(boss->randomNum);
        boss->EndAttackAni();
        for (int32_t f = 0; f < 200 && boss->isAttackCoroutine; ++f, ++frames) StepFrames(1);
        StepFrames(60);
        frames += 60;
        if (frames > 16 * 60) {
            EXPECT_FALSE(wall);
        }
    }
    EXPECT_TRUE(boss->isIceWall);
    EXPECT_EQ(patterns, (std::set<int32_t>{1, 2}));
    ASSERT_TRUE(RunUntil([boss] { return !boss->isIceWall; }, 60 * 5));
    Attack(boss);
    EXPECT_EQ(boss->randomNum, 0);
}

// In the tower modes the wall rises at z 407 or 415.
TEST_F(IceWizardWalls, TowerWallsStandFourHundredFarther) {
    modes->gameMode = GameMode::Event_Top;
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3));
    auto* boss = ReadyBoss<IceWizardBossController>(3);
    ASSERT_NE(boss, nullptr);
    EXPECT_NEAR(boss->iceWallPos[0].z, 407.0f, 1e-3f);
    EXPECT_NEAR(boss->iceWallPos[1].z, 415.0f, 1e-3f);
    boss->IceWallAttack();
    ASSERT_EQ(Walls().size(), 1u);
    const float z = Walls()[0]->transform()->position().z;
    EXPECT_TRUE(std::fabs(z - 407.0f) < 1e-3f || std::fabs(z - 415.0f) < 1e-3f) << z;
}

// The wizard's death leaves the hero's aura it stood in, and its walls and spawners vanish with it.
TEST_F(IceWizardWalls, DeathLeavesTheAuraAndTheWalls) {
    PlayHero(16);
    auto* aura = engine::GameObject::Create("Aura");
    aura->tag = "HeroPassive";
    auto* area = aura->AddComponent<Hero16Passive>();
    auto* volume = aura->AddComponent<engine::BoxCollider>();
    hero->transform()->SetPosition(engine::Vector3(0, 0, 3));
    auto* boss = ReadyBoss<IceWizardBossController>(3);
    ASSERT_NE(boss, nullptr);
    boss->IceWallAttack();
    boss->OnTriggerEnter(*volume);
    ASSERT_EQ(area->enemiesInArea, 1);
    ASSERT_TRUE(boss->isInPassiveArea);
    boss->enemyStatus->DeadEnemy();
    EXPECT_EQ(area->enemiesInArea, 0);
    EXPECT_FALSE(boss->isInPassiveArea);
    EXPECT_FALSE(boss->wallAndSpwanTrapParent->activeInHierarchy());
    for (auto* w : Walls()) EXPECT_FALSE(w->gameObject()->activeInHierarchy());
    for (auto* t : engine::FindObjectsOfType<IceBulletSpawnTrap>())
        EXPECT_FALSE(t->gameObject()->activeInHierarchy());
}

// A clap drawn with the hero 6 units away turns into a walk; the clap then fires within 4 units with
// neither isWait nor the attack flag set, and hurts only within 4.3 inside the front cone.
TEST_F(Chapter4Bosses, SnowMonsterWalksUpToClap) {
    GiveHeroBody();
    hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
    auto* boss = ReadyBoss<SnowMonsterBossController>(5);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 at = boss->enemyStatus->transform()->position();
    hero->transform()->SetPosition(at + engine::Vector3(0, 0, 6));
    bool walked = false;
    for (int32_t attempt = 0; attempt < 40 && !walked; ++attempt) {
        boss->enemyStatus->state = State::Idle;
        boss->StartCoroutine(boss->AttackCoroutine());
        if (boss->randomNum == 0) {
            walked = true;
            EXPECT_FALSE(boss->isAttackCoroutine);
            EXPECT_FALSE(boss->enemyStatus->isWait);
            EXPECT_EQ(boss->enemyStatus->state, State::Move);
        } else {
            boss->EndAttackAni();
            ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 200));
        }
    }
    ASSERT_TRUE(walked);
    boss->MoveState();
    EXPECT_EQ(boss->enemyStatus->state, State::Move);
    hero->transform()->SetPosition(at + engine::Vector3(0, 0, 3.9f));
    boss->MoveState();
    EXPECT_EQ(boss->enemyStatus->state, State::Attack);
    EXPECT_FALSE(boss->isAttackCoroutine);
    EXPECT_FALSE(boss->enemyStatus->isWait);
    boss->SetRotation(engine::Vector3(0, 0, 1));
    struct Case {
        engine::Vector3 offset;
        bool hurt;
    };
    const Case cases[] = {
        {{0, 0, 4.0f}, true}, {{0, 0, 4.6f}, false}, {{4.0f, 0, 0.5f}, false}, {{0, 0, -3.0f}, false}};
    for (const Case& k : cases) {
        hero->transform()->SetPosition(at + k.offset);
        EXPECT_EQ(Hurts([boss] { boss->MeleeAttack(); }), k.hurt) << k.offset.x << " " << k.offset.z;
    }
}

}  // namespace

namespace {

// The bosses' clips call their handlers by name: every pattern ends through its clip's end handler, well
// before the limit that ends an attack whose clip is silent.
TEST_F(Chapter4Bosses, ClipsCallTheHandlersByName) {
    const std::function<EnemyController*()> bosses[] = {
        [this] { return LoadBoss<BearWarriorBossController>(1); },
        [this] { return LoadBoss<IceGolemBossController>(2); },
        [this] { return LoadBoss<IceWizardBossController>(3); },
        [this] { return LoadBoss<LichBossController>(4); },
        [this] { return LoadBoss<SnowMonsterBossController>(5); },
    };
    int32_t index = 0;
    for (const auto& load : bosses) {
        std::set<int32_t> patterns;
        for (int32_t attempt = 0; attempt < 6; ++attempt) {
            hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
            EnemyController* boss = load();
            ASSERT_NE(boss, nullptr) << index;
            StepFrames(2);
            ASSERT_TRUE(RunUntil([boss] { return !boss->enemyStatus->isWait; }, 600)) << index;
            boss->SetEnabled(false);
            hero->transform()->SetPosition(boss->enemyStatus->transform()->position() +
                                           engine::Vector3(0, 0, 3));
            boss->StartCoroutine(boss->AttackCoroutine());
            const int32_t bound = static_cast<int32_t>((ice::kEndLimit - 0.5f) * 60.0f);
            EXPECT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, bound))
                << index << " " << attempt;
            EXPECT_EQ(boss->enemyStatus->state, State::Idle) << index;
            if (auto* bear = dynamic_cast<BearWarriorBossController*>(boss)) {
                patterns.insert(bear->randomNum);
                EXPECT_TRUE(bear->isEndJump);
            }
            if (auto* golem = dynamic_cast<IceGolemBossController*>(boss)) {
                patterns.insert(golem->randomNum);
                if (golem->randomNum == 0) {
                    EXPECT_EQ(golem->dashCount, 3);
                }
            }
            engine::Destroy(room->gameObject());
            StepFrames(1);
        }
        ++index;
    }
}

}  // namespace

namespace {

// The bear's leap counts frames: against a hero 3 units away it advances 0.1 units a frame until the
// landing event, heavy while it moves and immovable after; the landing hurts only within 2.85.
TEST_F(Chapter4Bosses, BearLeapAdvancesByFramesUntilItLands) {
    GiveHeroBody();
    hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
    auto* boss = ReadyBoss<BearWarriorBossController>(1);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 at = boss->enemyStatus->transform()->position();
    const auto leap = BearWarriorBossController::PlanLeap(at, at + engine::Vector3(0, 0, 3));
    boss->jumpAttackDis = leap.distance;
    boss->jumpDir = leap.dir;
    boss->StartJumpAttack();
    StepFrames(1);
    const float start = boss->enemyStatus->transform()->position().z;
    StepFrames(10);
    EXPECT_NEAR(boss->enemyStatus->transform()->position().z - start, 1.0f, 1e-3f);
    EXPECT_EQ(boss->rigidbody->mass, 100.0f);
    hero->transform()->SetPosition(boss->jumpAttackEffect->transform()->position() +
                                   engine::Vector3(2.0f, 0, 0));
    EXPECT_TRUE(Hurts([boss] { boss->JumpAttack(); }));
    StepFrames(2);
    EXPECT_EQ(boss->rigidbody->mass, 999999.0f);
    const float landed = boss->enemyStatus->transform()->position().z;
    StepFrames(5);
    EXPECT_NEAR(boss->enemyStatus->transform()->position().z, landed, 1e-4f);
    for (TempBullet* slash : Bullets()) engine::Destroy(slash->gameObject());
    ASSERT_TRUE(RunUntil([this] { return !hero->isHitCor; }, 120));
    hero->transform()->SetPosition(boss->jumpAttackEffect->transform()->position() +
                                   engine::Vector3(3.5f, 0, 0));
    EXPECT_FALSE(Hurts([boss] { boss->JumpAttack(); }));
}

}  // namespace
