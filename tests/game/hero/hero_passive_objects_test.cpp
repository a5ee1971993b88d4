/*
 * Plays single heroes in a small battle and checks what their passives, skins and skill picks put
 * into the world: pooled missiles, volleys and slashes, a shockwave, a bomb, a speed bonus and an
 * aura. Play writes the hero into the player record and spawns it; the tests then call the
 * passive's method directly and step game time. Results are read from the pools' isUsed flags,
 * from the hits the enemies recorded and from the hero's own state. Pool checks depend on the
 * order fire, wait until the objects are back, fire again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/hero/hero_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/hero/hero_passive_objects.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_landing_effects.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_buff_effect.h"
#include "game/stage/ui_manager.h"
#include "tests/game/hero/hero_battle_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

class PassiveObjectTest : public HeroBattleTest {
protected:
    // The record is filled in before Spawn because the hero's template is looked up by the
    // record's currentHeroIdx. A skin of -1 is the default look.
    void Play(int32_t heroIdx, int32_t weapon, int32_t stars = 1, int32_t skin = -1) {
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = heroIdx;
        userHeroInfo owned;
        owned.hasHero = true;
        owned.heroIdx = heroIdx;
        owned.heroStar = stars;
        owned.heroSkin = skin;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[heroIdx] = owned;
        Spawn(weapon);
    }

    // Counts the pool entries that still point to an object and are out in the world. The
    // reference is tested first, so an empty entry counts as 0 instead of being read through.
    template <typename T>
    static int32_t InUse(const std::vector<engine::Ref<T>>& pool) {
        int32_t n = 0;
        for (const auto& item : pool) n += item && item->isUsed ? 1 : 0;
        return n;
    }
};

// The argument of ShootBullet decides whether chance plays a part: with false all 20 calls must
// launch, with true about 0.7 of them.
TEST_F(PassiveObjectTest, Hero19MissilesAlwaysTakeALoneEnemyButTheActivesOnlySevenTimesInTen) {
    Play(19, 6);
    ASSERT_TRUE(controller->hero19Passive);
    AddEnemy("Alone", engine::Vector3(0.0f, 0.0f, 5.0f));
    Hero19Passive& shooter = *controller->hero19Passive;
    for (int32_t k = 0; k < 20; ++k) shooter.ShootBullet(false);
    EXPECT_EQ(InUse(shooter.bullets), 20);
    StepSeconds(3.0f);  // every missile has landed and gone back
    int32_t fired = 0;
    for (int32_t k = 0; k < 400; ++k) {
        // No frame runs inside this loop, so no missile can go back between the two counts and
        // their difference is exactly what this call launched.
        const int32_t before = InUse(shooter.bullets);
        shooter.ShootBullet(true);
        fired += InUse(shooter.bullets) - before;
    }
    // 400 calls at 0.7 give 280 on average with a standard deviation of about 9, so a margin of 40
    // leaves more than four deviations for an unlucky run.
    EXPECT_NEAR(fired, 280, 40);
}

TEST_F(PassiveObjectTest, Hero19MissileLaunchedAsTheRoomChangesIsReturnedWithoutExploding) {
    Play(19, 6);
    RecordingEnemy* target = AddEnemy("Target", engine::Vector3(0.0f, 0.0f, 6.0f));
    Hero19Passive& shooter = *controller->hero19Passive;
    shooter.ShootBullet(false);
    ASSERT_EQ(InUse(shooter.bullets), 1);
    // The room changes while the missile is already under way, so this covers its flight and not
    // its launch.
    stage->gameState = GameState::MoveNextStage;
    StepSeconds(2.0f);
    EXPECT_EQ(InUse(shooter.bullets), 0);
    EXPECT_TRUE(target->hits.empty());
    // In a fought room the missile reaches its aim point and hurts what stands there.
    stage->gameState = GameState::Start;
    shooter.ShootBullet(false);
    StepSeconds(2.0f);
    ASSERT_FALSE(target->hits.empty());
    EXPECT_FLOAT_EQ(target->hits[0].factor, 0.5f);
    EXPECT_EQ(target->hits[0].code, 4);
}

TEST_F(PassiveObjectTest, Hero21PassiveShotMirrorsTheExtraShotSkillsHeld) {
    struct Case {
        std::vector<int32_t> skills;
        int32_t shots;
    };
    // The base is one shot. Skill 47 adds one, 45 and 46 together add four, and the full set
    // reaches seven, which leaves one for 44.
    const Case cases[] = {{{}, 1}, {{47}, 2}, {{44, 45, 46, 47}, 7}, {{45, 46}, 5}};
    Play(21, 4);
    ASSERT_TRUE(controller->hero21Passive);
    Hero21Passive& shooter = *controller->hero21Passive;
    for (const Case& c : cases) {
        // One hero serves all the cases, so the four skills are cleared first; otherwise 47 from
        // the second case would still count in the later ones.
        for (int32_t id = 44; id <= 47; ++id) hero->playerSkills[static_cast<size_t>(id)] = 0;
        for (int32_t id : c.skills) Learn(id);
        shooter.ShootPassiveBullet();
        EXPECT_EQ(InUse(shooter.bulletList), c.shots) << c.skills.size();
        // Half a second brings the shots back to the pool, so the next case counts from zero.
        StepSeconds(0.5f);
        EXPECT_EQ(InUse(shooter.bulletList), 0);
    }
}

TEST_F(PassiveObjectTest, Hero18VolleysArePooledAndUpgradedAtTwoStars) {
    for (const int32_t stars : {1, 2}) {
        Play(18, 1, stars);
        controller->HeroPassive18();
        ASSERT_EQ(controller->hero18PassiveEffects.size(), 1u);
        Hero18Passive& volley = *controller->hero18PassiveEffects[0];
        ASSERT_EQ(volley.myBullets.size(), 3u);
        EXPECT_FLOAT_EQ(volley.myBullets[0]->transform()->localScale().x, stars >= 2 ? 1.5f : 1.0f);
        // The first volley is still out, so a second one has to be made. After 3.2 s both are back
        // and the third call must reuse one, leaving the size at 2.
        controller->HeroPassive18();
        EXPECT_EQ(controller->hero18PassiveEffects.size(), 2u);
        StepSeconds(3.2f);
        controller->HeroPassive18();
        EXPECT_EQ(controller->hero18PassiveEffects.size(), 2u);
        // Play runs again for the next star count, so this battle's hero, managers and room are
        // taken down first.
        engine::Destroy(heroObject);
        engine::Destroy(stage->gameObject());
        engine::Destroy(modes->gameObject());
        engine::Destroy(ui->gameObject());
        engine::Destroy(room->gameObject());
        StepFrames(1);
    }
}

TEST_F(PassiveObjectTest, Hero10ShockwaveHitsTheEnemiesWithinThreeUnits) {
    Play(10, 1, 2);
    RecordingEnemy* near = AddEnemy("Near", engine::Vector3(2.0f, 0.0f, 0.0f));
    RecordingEnemy* far = AddEnemy("Far", engine::Vector3(4.0f, 0.0f, 0.0f));
    // HeroPassive10 is called before any further frame runs, so the controller's list of enemies
    // is filled in by hand.
    controller->enemy = {engine::Ref<EnemyStatus>(near), engine::Ref<EnemyStatus>(far)};
    controller->HeroPassive10();
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0].factor, 0.45f);
    EXPECT_TRUE(far->hits.empty());
}

TEST_F(PassiveObjectTest, Skin4GivesOneSpeedBonusFromTheLastDashAndNoneWhenSlowed) {
    Play(11, 5, 1, 4);
    const float base = hero->currentMoveSpeed;
    controller->EndDashAni();
    StepSeconds(1.0f);
    // A second dash one second into the first bonus must neither add another 0.7 nor be ignored:
    // it restarts the time.
    controller->EndDashAni();
    EXPECT_FLOAT_EQ(hero->currentMoveSpeed, std::min(base + 0.7f, 9.0f));
    // This is 3.5 s after the first dash but 2.5 s after the second. The bonus still holds here
    // and is gone at 3.2 s, so its time runs from the last dash.
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(hero->currentMoveSpeed, std::min(base + 0.7f, 9.0f));
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(hero->currentMoveSpeed, base);
    hero->endSlow = false;
    controller->EndDashAni();
    EXPECT_FLOAT_EQ(hero->currentMoveSpeed, base);
}

TEST_F(PassiveObjectTest, Skin21LaysNoBombInAClearedRoomAndABombBeforeARoomChangeNeverExplodes) {
    Play(18, 1, 1, 21);
    for (int32_t k = 0; k < 40; ++k) controller->HeroSkin21();
    EXPECT_FALSE(controller->heroSkin21Effect);
    RecordingEnemy* nearby = AddEnemy("Nearby", engine::Vector3(1.0f, 0.0f, 0.0f));
    // A call may lay nothing, so up to 40 are made until a bomb exists. The assertions below stop
    // the test if none came.
    for (int32_t k = 0;
         k < 40 && (!controller->heroSkin21Effect || controller->heroSkin21Effect->myBullets.empty()); ++k)
        controller->HeroSkin21();
    ASSERT_TRUE(controller->heroSkin21Effect);
    ASSERT_FALSE(controller->heroSkin21Effect->myBullets.empty());
    // The enemy stands one unit from the origin, and the bomb must go back to its pool without
    // hurting it.
    stage->gameState = GameState::MoveNextStage;
    StepSeconds(2.5f);
    EXPECT_TRUE(nearby->hits.empty());
    EXPECT_EQ(InUse(controller->heroSkin21Effect->myBullets), 0);
}

TEST_F(PassiveObjectTest, LandingSlashSetsOfFourAndEightArePooledPerLevel) {
    Play(0, 1);
    Learn(41, 1);
    controller->jumpAttackPos = engine::Vector3(1.0f, 0.0f, 2.0f);
    controller->LandingSlashes();
    ASSERT_EQ(controller->slash4.size(), 1u);
    EXPECT_EQ(controller->slash4[0]->slashs.size(), 4u);
    EXPECT_TRUE(controller->slash4[0]->isUsed);
    StepSeconds(2.2f);
    EXPECT_FALSE(controller->slash4[0]->isUsed);
    // Level 2 draws on a pool of its own, so the free set of four from level 1 is not reused for
    // the set of eight.
    Learn(41, 2);
    controller->LandingSlashes();
    ASSERT_EQ(controller->slash8.size(), 1u);
    EXPECT_EQ(controller->slash8[0]->slashs.size(), 8u);
}

TEST_F(PassiveObjectTest, EveryPickReplaysThePickAuraOnTheHero) {
    Play(0, 1);
    ASSERT_TRUE(hero->skillBuffEffect);
    ASSERT_TRUE(hero->skillBuffEffect->effect);
    EXPECT_FALSE(hero->skillBuffEffect->effect->activeSelf());
    // The pick's line and aura are for a skill of the run's skill table.
    ASSERT_TRUE(content::hero::BuildSkillManager());
    // The aura was off before this call, so finding it active shows that the pick itself started
    // it.
    ui->OnSelectedSkillText(12);
    EXPECT_EQ(hero->skillBuffEffect->lastSkill, 12);
    EXPECT_TRUE(hero->skillBuffEffect->effect->activeSelf());
}

}  // namespace
}  // namespace hero_test
