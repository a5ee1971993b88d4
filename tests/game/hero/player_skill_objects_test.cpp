/*
 * Runs the skill objects against recording enemies placed just inside or outside their reach, then
 * checks the controller's timed cast and the ring of elemental spirits. Objects tested alone are
 * built from their prefabs and started by hand, while the later tests go through the skill
 * manager, which connects a picked skill to the controller and the hero. Enemy distances are
 * chosen to bracket a radius, so changing a range in the game means moving the enemies here.
 */
#include "game/hero/player_skill_objects.h"

#include <gtest/gtest.h>

#include "content/hero/hero_templates.h"
#include "engine/core/resources.h"
#include "game/hero/roata_elemental_manager.h"
#include "game/hero/skill_manager.h"
#include "tests/game/hero/hero_battle_fixture.h"

namespace hero_test {
namespace {

class SkillObjectTest : public HeroBattleTest {
protected:
    // Hands the object back inactive, so the caller decides when it starts. T must be a component
    // on the prefab's root, because the result is dereferenced without a check.
    template <typename T>
    T& Make(const char* path) {
        engine::GameObject* object = engine::Instantiate(*engine::Resources::LoadPrefab(path),
                                                         engine::Vector3::zero, engine::Quaternion::identity);
        object->SetActive(false);
        return *object->GetComponent<T>();
    }
};

TEST_F(SkillObjectTest, IceNovaHitsEachEnemyInOneRingOnly) {
    Spawn(5);
    RecordingEnemy* near = AddEnemy("Near", engine::Vector3(1.9f, 0.0f, 0.0f));
    RecordingEnemy* middle = AddEnemy("Middle", engine::Vector3(0.0f, 0.0f, 3.0f));
    RecordingEnemy* outer = AddEnemy("Outer", engine::Vector3(-4.9f, 0.0f, 0.0f));
    // At 5.1 this enemy stands just outside the nova while the one at 4.9 is hit, which pins the
    // outer radius between the two.
    RecordingEnemy* beyond = AddEnemy("Beyond", engine::Vector3(0.0f, 0.0f, -5.1f));
    PlayerIceNova& nova = Make<PlayerIceNova>("SkillEffect/64");
    nova.Init(engine::Vector3::zero, 300);
    EXPECT_EQ(near->hits.size(), 1u);  // the first ring at once
    EXPECT_TRUE(outer->hits.empty());
    StepSeconds(0.2f);
    // Still one hit after the later rings have passed: an enemy struck by the first ring is not
    // struck again as the nova widens.
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(middle->hits.size(), 1u);
    EXPECT_EQ(outer->hits.size(), 1u);
    EXPECT_TRUE(beyond->hits.empty());
    EXPECT_EQ(outer->hits[0].code, 2);
    EXPECT_EQ(outer->hits[0].damage, 300);
    StepSeconds(1.0f);
    EXPECT_FALSE(nova.gameObject()->activeSelf());
}

TEST_F(SkillObjectTest, FireBoltMeetingAWallStillBurnsWhatStandsNearIt) {
    Spawn(3);
    AddWall(engine::Vector3(0.0f, 0.5f, 8.0f), engine::Vector3(10.0f, 2.0f, 1.0f));
    // Stands two units to the side of the bolt's line along x = 0, so its hit comes from the burst
    // at the wall and not from the bolt flying into it.
    RecordingEnemy* nearWall = AddEnemy("NearWall", engine::Vector3(2.0f, 0.0f, 6.5f));
    RecordingEnemy* far = AddEnemy("Far", engine::Vector3(0.0f, 0.0f, -6.0f));
    PlayerFireBolt& bolt = Make<PlayerFireBolt>("SkillEffect/63");
    bolt.transform()->SetPosition(engine::Vector3(0.0f, 0.5f, 1.0f));
    bolt.Init(engine::Vector3(0.0f, 0.0f, 1.0f), 500);
    ASSERT_TRUE(RunUntil([&] { return bolt.isStop; }, 200));
    ASSERT_EQ(nearWall->hits.size(), 1u);
    EXPECT_EQ(nearWall->hits[0].code, 4);
    EXPECT_EQ(nearWall->hits[0].damage, 500);
    EXPECT_TRUE(far->hits.empty());
    StepSeconds(1.1f);
    EXPECT_FALSE(bolt.gameObject()->activeSelf());
}

TEST_F(SkillObjectTest, JudgmentSwordsComeFromTheirPoolAndHitWithinThree) {
    Spawn(1);
    // The drop point is (5, 0, 0), so this enemy is 2.9 away and the other 3.2, one on each side
    // of the limit of 3.
    RecordingEnemy* under = AddEnemy("Under", engine::Vector3(5.0f, 0.0f, 2.9f));
    RecordingEnemy* aside = AddEnemy("Aside", engine::Vector3(5.0f, 0.0f, -3.2f));
    PlayerSwordJudgmentManager& manager = Make<PlayerSwordJudgmentManager>("SkillEffect/71");
    manager.gameObject()->SetActive(true);
    manager.DropSword(engine::Vector3(5.0f, 0.0f, 0.0f));
    // The first sword is still in use at the second drop, so the pool has to grow to two. Each
    // sword then hits the enemy once, which makes the two hits below.
    manager.DropSword(engine::Vector3(5.0f, 0.0f, 0.0f));
    ASSERT_EQ(manager.swordList.size(), 2u);
    StepSeconds(0.6f);
    EXPECT_EQ(under->hits.size(), 2u);
    EXPECT_TRUE(aside->hits.empty());
    EXPECT_FLOAT_EQ(under->hits[0].factor, 0.3f);
    StepSeconds(2.0f);
    // Both back in the pool: the next drop reuses one.
    manager.DropSword(engine::Vector3::zero);
    EXPECT_EQ(manager.swordList.size(), 2u);
}

TEST_F(SkillObjectTest, RingsRearrangeForTheThirdPairAndShowAllFourInKindOrder) {
    RoataElementalManager* rings =
        content::hero::BuildSkillManager()->elemental->GetComponent<RoataElementalManager>();
    ASSERT_NE(rings, nullptr);
    const auto at = [&](size_t circle) { return rings->circles[circle]->transform()->localPosition(); };
    const auto near = [](engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 1e-4f; };
    // Kind k owns circles 2k and 2k + 1. With two pairs the places go by order of picking: kind 2
    // came first, so its circle 4 takes place 0, and circle 1 of kind 0 takes place 3.
    rings->SetCirclePos(2);
    rings->SetCirclePos(0);
    EXPECT_TRUE(near(at(4), rings->circlesPositions[0]));
    EXPECT_TRUE(near(at(1), rings->circlesPositions[3]));
    rings->SetCirclePos(3);
    // Kinds 0 and 2 (in kind order) take places 0..3 of the 3-pair layout, the new kind 3 places 4, 5.
    EXPECT_TRUE(near(at(0), rings->circles3Positions[0]));
    EXPECT_TRUE(near(at(4), rings->circles3Positions[2]));
    EXPECT_TRUE(near(at(7), rings->circles3Positions[5]));
    rings->SetCirclePos(1);
    // With all four kinds present the order of picking (2, 0, 3, 1) no longer matters: circle c
    // sits at place c of the first layout again.
    for (size_t c = 0; c < 8; ++c) {
        EXPECT_TRUE(rings->circles[c]->activeSelf());
        EXPECT_TRUE(near(at(c), rings->circlesPositions[c])) << c;
    }
    EXPECT_EQ(rings->count, 4);
}

TEST_F(SkillObjectTest, TimedCastsWaitForTheirObjectAndTarget) {
    Spawn(5);
    SkillManager* skills = content::hero::BuildSkillManager();
    hero->Damage = 700;
    skills->SelectSkill(64, true);
    ASSERT_TRUE(controller->iceNova);
    RecordingEnemy* foe = AddEnemy("Foe", engine::Vector3(0.0f, 0.0f, 1.5f));
    // The two calls bracket the period: nothing happens at 9.9 seconds, and the cast comes at
    // 10.1.
    controller->UpdateSkillCasts(9.9f);
    EXPECT_TRUE(foe->hits.empty());
    controller->UpdateSkillCasts(0.2f);
    ASSERT_FALSE(foe->hits.empty());
    EXPECT_EQ(foe->hits.back().damage, 700);
    // The timer restarts from zero, so the 0.1 seconds beyond the period are not carried over into
    // the next one.
    EXPECT_FLOAT_EQ(controller->skill64Time, 0.0f);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(SkillObjectTest, ElementalPicksShowTheRingAtTheHeroAndItsTrailsFollowRoomJumps) {
    SkillManager* skills = content::hero::BuildSkillManager();
    Spawn(5, engine::Vector3(3.0f, 0.0f, 4.0f));
    // The spirits were built before the hero spawned, so this shows that the controller took over
    // the manager's own object and not a copy.
    ASSERT_EQ(controller->elementals.get(), skills->elemental.get());
    skills->SelectSkill(25, true);
    engine::GameObject* ring = skills->elemental.get();
    ASSERT_TRUE(ring->activeSelf());
    EXPECT_NEAR(ring->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(ring->transform()->position().y, 0.2f, 1e-4f);
    auto* rings = ring->GetComponent<RoataElementalManager>();
    EXPECT_TRUE(rings->circles[2]->activeSelf());
    EXPECT_TRUE(rings->circles[3]->activeSelf());
    EXPECT_FALSE(rings->circles[0]->activeSelf());
    // The booster counts the spirits already held, and each later spirit adds its share.
    const float factor = hero->magicAttackDamageFactor;
    skills->SelectSkill(59, true);
    // One spirit is held when the booster is picked, which adds 0.1. The second spirit below
    // brings the total to 0.2.
    EXPECT_FLOAT_EQ(hero->magicAttackDamageFactor, factor + 0.1f);
    skills->SelectSkill(24, true);
    EXPECT_FLOAT_EQ(hero->magicAttackDamageFactor, factor + 0.2f);
    skills->OffElementalTrail();
    EXPECT_FALSE(rings->trails[2]->activeSelf());
    skills->OnElementalTrail();
    EXPECT_TRUE(rings->trails[2]->activeSelf());
}

}  // namespace
}  // namespace hero_test
