// The battle skills: their table, the use by either side with its timed sequence and icon ring, what
// they do to units, and the three objects that fly down the lane (fire bolt, wind cutter, slash wave).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/pvp/pvp_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_hero_registry.h"
#include "game/pvp/skills/pvp_skill_manager.h"
#include "game/pvp/skills/pvp_skill_objects.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/skills/pvp_skill_slot.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using pvp_test::PvpTest;

// Adds a skill manager and its icon ring to the battle that PvpTest provides. Tests either go
// through UseSkill, which runs the timed sequence for a side, or call OnSkill and OffSkill on a
// unit directly, where no timer ends the skill.
class PvpBattleSkillTest : public PvpTest {
protected:
    PvpBattleSkillTest() {
        content::pvp::RegisterPvpTemplates();
        // The units here are bare heroes: the battle skills alone act on them.
        PvpHeroRegistry::Clear();
        // The registry is emptied before this call, so the battle is built with no hero skills
        // registered that could change the numbers a test measures.
        BuildBattle();
        manager->gameState = PvpGameState::Start;
        // The scope lasts until the constructor returns, so the skill manager and the icons below
        // are created inside it, while the battle above is built outside it.
        engine::Engine::BuildScope scope;
        skills = engine::GameObject::Create("PvpSkillManager")->AddComponent<PvpSkillManager>();
        // Three places per side. The image and the animator at index i sit on the same object, so
        // one ring index addresses both lists. Icons start hidden with their animators off, so a
        // visible or animated one is the work of a skill.
        for (int32_t i = 0; i < 3; ++i) {
            for (const bool isMine : {true, false}) {
                auto* icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
                icon->gameObject()->SetActive(false);
                auto* animation = icon->gameObject()->AddComponent<engine::Animator>();
                animation->SetEnabled(false);
                (isMine ? skills->skillBuffInfoImages : skills->skillBuffInfoImages2).emplace_back(icon);
                (isMine ? skills->skillBuffInfoAnimation : skills->skillBuffInfoAnimation2)
                    .emplace_back(animation);
            }
        }
    }

    // A unit with a large health pool and a body on the units' layer that projectiles meet.
    PvpHeroStatus* Body(int32_t hero, bool isMine, engine::Vector3 at = {}) {
        PvpHeroStatus* unit = MakeUnit(hero, isMine, at);
        // The round pool survives the hits in these tests and keeps percentages easy to read:
        // 400000 left is 40 %. Lost() depends on this starting value.
        unit->myMaxHp = unit->myCurrentHp = 1000000;
        engine::GameObject* object = unit->gameObject();
        object->layer = 11;
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        // The centre is at half the height, so the capsule spans from the unit's feet at y 0 up to
        // 1.8, which covers the heights of 1 and 2 at which the flying objects are placed.
        capsule->center = engine::Vector3(0.0f, 0.9f, 0.0f);
        // Kinematic, so neither gravity nor contact pushes the unit away from the spot that the
        // test chose.
        object->AddComponent<engine::Rigidbody>()->isKinematic = true;
        return unit;
    }
    // Net loss since Body(): healing reduces it. It has a meaning just for units made by Body(),
    // because it counts from the health set there.
    int32_t Lost(const PvpHeroStatus* unit) const { return 1000000 - unit->myCurrentHp; }

    PvpSkillManager* skills = nullptr;
};

TEST_F(PvpBattleSkillTest, TheTableHoldsTwentyThreeSkillsWithTheirKindsAndTimes) {
    // A failed read has to stop the test here, because the loop below dereferences the rows.
    ASSERT_TRUE(skills->readError.empty()) << skills->readError;
    ASSERT_EQ(skills->skillList.size(), 23u);
    for (int32_t id = 0; id < 23; ++id) {
        const PvpSkill* skill = skills->Skill(id);
        ASSERT_NE(skill, nullptr);
        EXPECT_FALSE(skill->skillName.empty()) << id;
        // Ids 0 to 10 are free of an attack type and give 0. From 11 on, groups of four follow: 11
        // to 14 give 1, 15 to 18 give 2, 19 to 22 give 3. Id 16, for example, gives 1 + 5 / 4 = 2
        // in integer division.
        const int32_t type = id >= 11 ? 1 + (id - 11) / 4 : 0;
        EXPECT_EQ(skill->skillType, type) << id;
        // Timed skills last long enough for their last-second icon animation.
        if (!PvpSkillManager::IsInstant(id)) {
            EXPECT_GE(skill->skillTime, 1.0f) << id;
        }
    }
    // Repeated because one call shows just one id. The check is on the range of the ids, not on
    // how often they come up.
    for (int32_t draw = 0; draw < 50; ++draw) {
        const int32_t id = PvpSkillManager::GetSkill();
        EXPECT_TRUE(id >= 0 && id < 23) << id;
    }
}

TEST_F(PvpBattleSkillTest, TheSkillAndBuffTablesReadInEveryLanguage) {
    PvpBuffManager* buffs = engine::GameObject::Create("Buffs")->AddComponent<PvpBuffManager>();
    for (int32_t language = 0; language < DataManager::kLanguageCount; ++language) {
        // The language has to be set before the two ReadData calls, which read the tables again
        // into the same managers.
        data->csv_Lang = std::string(*DataManager::LanguageCode(language));
        skills->ReadData();
        buffs->ReadData();
        ASSERT_TRUE(skills->readError.empty()) << data->csv_Lang << ": " << skills->readError;
        ASSERT_TRUE(buffs->readError.empty()) << data->csv_Lang << ": " << buffs->readError;
        // Ids 22, 16 and 21 are the last rows of tables with 23, 17 and 22 entries, so a
        // translation that stops early shows up here.
        EXPECT_FALSE(skills->Skill(22)->skillDes.empty()) << data->csv_Lang;
        EXPECT_FALSE(buffs->DevilBuff(16)->buffName.empty()) << data->csv_Lang;
        EXPECT_FALSE(buffs->HeroBuff(21)->buffDetail.empty()) << data->csv_Lang;
    }
}

TEST_F(PvpBattleSkillTest, TwoOverlappingAttackSkillsAddSixtyAndTheFirstEndLeavesThirty) {
    PvpHeroStatus* unit = Body(3, true);
    const int32_t before = unit->statusInfos[0].skillPer;
    // The duration comes from the table, so the steps below still fit if the skill's time is
    // changed there.
    const float time = skills->Skill(0)->skillTime;
    skills->UseSkill(0, true);
    StepSeconds(2.0f);
    skills->UseSkill(0, true);
    // Each use adds its own 30, and mySkills counts the uses that are running instead of holding a
    // yes or no.
    EXPECT_EQ(unit->statusInfos[0].skillPer - before, 60);
    EXPECT_EQ(unit->mySkills[0], 2);
    // The first use began at 0 and 2 s have gone by, so this step lands 0.1 s after its end. The
    // second use, begun at 2 s, still has about 1.9 s to run.
    StepSeconds(time - 2.0f + 0.1f);
    EXPECT_EQ(unit->statusInfos[0].skillPer - before, 30);
    // Now 0.1 s past the end of the second use, so the attack bonus and the count must both be
    // back at their starting values.
    StepSeconds(2.0f);
    EXPECT_EQ(unit->statusInfos[0].skillPer, before);
    EXPECT_EQ(unit->mySkills[0], 0);
    // The opponent's heroes were never touched.
    EXPECT_EQ(skills->skillBuffInfoIdx2, 0);
}

TEST_F(PvpBattleSkillTest, AHeroSummonedDuringASkillNeverGetsItAndLosesNothingAtItsEnd) {
    skills->UseSkill(0, true);
    StepSeconds(1.0f);
    // Summoned one second into the skill, after UseSkill has already gone through the units on the
    // field.
    PvpHeroStatus* late = Body(4, true);
    const int32_t damage = late->myDamage;
    // One second plus the full duration runs past the skill's end. The end must skip a unit that
    // had no start: its count stays at 0 and does not fall to -1, and its damage is not lowered.
    StepSeconds(skills->Skill(0)->skillTime);
    EXPECT_EQ(late->myDamage, damage);
    EXPECT_EQ(late->mySkills[0], 0);
}

TEST_F(PvpBattleSkillTest, RageGivesHalfTheLostHealthAsAttack) {
    PvpHeroStatus* unit = Body(3, true);
    const int32_t before = unit->statusInfos[0].skillPer;
    // Set directly before the skill starts, so OnSkill has to work from the health the unit has at
    // that moment: 60 % lost, halved, is 30.
    unit->myCurrentHp = 400000;  // 40 %
    unit->OnSkill(6);
    EXPECT_EQ(unit->statusInfos[0].skillPer - before, 30);
    // The bonus is worked out afresh when health changes and also falls with healing: 80 % health
    // is 20 % lost, which gives 10.
    unit->RecoveryHp(400000, false);  // 80 %
    EXPECT_EQ(unit->statusInfos[0].skillPer - before, 10);
    // The hit takes exactly the 800000 that are left. All health lost gives 50, the largest value
    // the bonus reaches.
    unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 800000, 0, 0, 0);  // 0 %
    EXPECT_EQ(unit->statusInfos[0].skillPer - before, 50);
    // The end must take back the current 50, not the 30 that was given at the start.
    unit->OffSkill(6);
    EXPECT_EQ(unit->statusInfos[0].skillPer, before);
}

TEST_F(PvpBattleSkillTest, SkillsBoundToAnAttackTypeWorkOnlyOnThatType) {
    const struct {
        const char* name;
        int32_t hero;  // 3 melee, 16 archer, 4 mage
        std::vector<int32_t> uses;
        // The shares add up and are not multiplied. Skill 12 takes off 25 % and skill 14 puts on
        // 20 %, so both together leave 1000 x 0.95 = 950, where a product would give 900.
        int32_t taken;  // of a skill hit of 1000
        int32_t attackChange;
        float rangeChange;
    } cases[] = {
        {"skill 12 on melee", 3, {12}, 750, 0, 0.0f},
        {"skills 12 and 14 on melee", 3, {12, 14}, 950, 0, 0.0f},
        {"skill 14 on melee", 3, {14}, 1200, 0, 0.0f},
        {"skill 12 on an archer", 16, {12}, 1000, 0, 0.0f},
        {"skill 11 on melee", 3, {11}, 1000, 0, 1.0f},
        {"skill 17 on an archer", 16, {17}, 1000, -10, 0.0f},
        {"skill 17 on a mage", 4, {17}, 1000, 0, 0.0f},
        {"skill 21 on a mage", 4, {21}, 1000, -15, 0.0f},
    };
    for (const auto& c : cases) {
        PvpHeroStatus* unit = Body(c.hero, true);
        const int32_t attack = unit->statusInfos[0].skillPer;
        // The table has no column for critical damage. It is recorded just to prove that the ends
        // of the skills restore it.
        const int32_t criDamage = unit->criticalDamge;
        const float range = unit->myEnemyAttackRange;
        for (const int32_t use : c.uses) unit->OnSkill(use);
        // The hit lands while the skills are active, so Lost() shows their effect on damage taken.
        // The attack and range changes are read before the skills end for the same reason.
        unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
        EXPECT_EQ(Lost(unit), c.taken) << c.name;
        EXPECT_EQ(unit->statusInfos[0].skillPer - attack, c.attackChange) << c.name;
        EXPECT_FLOAT_EQ(unit->myEnemyAttackRange - range, c.rangeChange) << c.name;
        for (const int32_t use : c.uses) unit->OffSkill(use);
        // Everything is taken back exactly; a second end of the same use changes nothing.
        for (const int32_t use : c.uses) unit->OffSkill(use);
        EXPECT_EQ(unit->statusInfos[0].skillPer, attack) << c.name;
        EXPECT_EQ(unit->criticalDamge, criDamage) << c.name;
        EXPECT_FLOAT_EQ(unit->myEnemyAttackRange, range) << c.name;
        EXPECT_FLOAT_EQ(unit->damagDecreasFloat, 1.0f) << c.name;
        // Several cases summon hero 3 again, so the hero's place in summonedHero is emptied and
        // the old unit is switched off before the next pass.
        mine->summonedHero[static_cast<size_t>(c.hero)] = nullptr;
        unit->gameObject()->SetActive(false);
    }
}

TEST_F(PvpBattleSkillTest, TheAuraShowsTheSkillsThatActOnTheUnitUntilItsNextSummon) {
    PvpHeroStatus* unit = Body(3, true);
    // The aura hangs under the unit, and its look is a separate child that starts hidden. The
    // checks below read that child's state, not the aura object's.
    auto* aura = engine::GameObject::Create("Aura", unit->transform())->AddComponent<PvpSkillBuffEffect>();
    aura->effect = engine::GameObject::Create("Look", aura->transform());
    aura->effect->SetActive(false);
    unit->mySkillBuffEffect = aura;
    engine::GameObject* shield = engine::GameObject::Create("Skill5Effect", unit->transform());
    shield->SetActive(false);
    unit->skillEffects.emplace_back(shield);
    // A skill of another attack type neither acts nor shows.
    unit->OnSkill(15);
    EXPECT_FALSE(aura->effect->activeSelf());
    // The use is counted although skill 15 belongs to type 2 and does nothing for this melee unit.
    // A count above 0 therefore does not mean that the skill acts.
    EXPECT_EQ(unit->mySkills[15], 1);
    // Skill 5 shows its own shield instead of the aura, and makes the unit ignore hits.
    unit->OnSkill(5);
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_FALSE(aura->effect->activeSelf());
    unit->Damaged(-1, 1.0f, PvpHeroStatus::kSkillHit, 1000, 0, 0, 0);
    EXPECT_EQ(Lost(unit), 0);
    unit->OffSkill(5);
    EXPECT_FALSE(shield->activeSelf());
    unit->OnSkill(12);
    EXPECT_TRUE(aura->effect->activeSelf());
    EXPECT_EQ(aura->shownSkill, 12);
    // The death is forced by hand. Skill 12 gets no OffSkill, so the cleared count and the hidden
    // aura can come just from the path through DeadHero and ReSpawnHero, which puts the same
    // object back into battle.
    unit->myCurrentHp = -1;
    unit->DeadHero();
    unit->ReSpawnHero(3, 1, true);
    EXPECT_FALSE(aura->effect->activeSelf());
    EXPECT_EQ(unit->mySkills[12], 0);
}

TEST_F(PvpBattleSkillTest, TheDetailPanelShowsTheAttackTypeOfABoundSkillOnly) {
    auto* panel = engine::GameObject::Create("SkillDetail")->AddComponent<PvpSkillBuffDetailPanel>();
    panel->skillNameText = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    panel->skillCategoryImage = engine::GameObject::Create("Category")->AddComponent<engine::Image>();
    manager->skillDetailPanel = panel;
    // Three separate sprite objects, so comparing pointers tells which one the panel took.
    manager->attackTypeSprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>(),
                                  std::make_shared<engine::Sprite>()};
    manager->OpenSkillDetailPanel(16);
    EXPECT_TRUE(manager->isOnSkillDetailPanel);
    EXPECT_EQ(panel->skillNameText->text, skills->Skill(16)->skillName);
    EXPECT_TRUE(panel->skillCategoryImage->gameObject()->activeSelf());
    // The sprite index is the skill's type less one: skill 16 has type 2 and so shows sprite 1.
    // Skill 3 below has type 0 and no sprite, which is why its image is hidden.
    EXPECT_EQ(panel->skillCategoryImage->sprite, manager->attackTypeSprites[1]);
    // The first opening is closed through the panel and the second through the back key, so both
    // ways out are covered.
    panel->ClosePanel();
    manager->OpenSkillDetailPanel(3);
    EXPECT_FALSE(panel->skillCategoryImage->gameObject()->activeSelf());
    manager->BackKey();
    EXPECT_FALSE(manager->isOnSkillDetailPanel);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(PvpBattleSkillTest, UnderSkillSevenEveryFifthSwingIsSureToCrit) {
    PvpHeroStatus* unit = Body(3, true);
    unit->OnSkill(7);
    std::string sure;
    for (int32_t swing = 0; swing < 10; ++swing) {
        unit->UpdatePassiveSkillCnt();
        // Read after the counter has moved on, so the mark appears after steps 4 and 9, five
        // apart, and is gone one step later. The unit holds skill 7 alone, so it is that skill's
        // counter which IsOnSkill12 reports here.
        sure += unit->IsOnSkill12() ? 'x' : '.';
    }
    EXPECT_EQ(sure, "...x....x.");
    unit->OffSkill(7);
    EXPECT_FALSE(unit->IsOnSkill12());
}

TEST_F(PvpBattleSkillTest, InstantSkillsShowNoIconButUseTheirPlaceInTheRing) {
    PvpHeroStatus* unit = Body(3, true);
    unit->myCurrentHp = 100000;
    skills->UseSkill(2, true);
    // The heal of 300000 is 30 % of the unit's maximum. It arrives inside the UseSkill call, with
    // no time stepped.
    EXPECT_EQ(unit->myCurrentHp, 100000 + 300000);
    EXPECT_FALSE(skills->skillBuffInfoImages[0]->gameObject()->activeSelf());
    EXPECT_EQ(skills->skillBuffInfoIdx, 1);
    // A timed skill shows its icon at the next place; the ring wraps after the third.
    skills->UseSkill(1, true);
    EXPECT_TRUE(skills->skillBuffInfoImages[1]->gameObject()->activeSelf());
    // The third use since the start: skill 2 took place 0, skill 1 took place 1 and this one takes
    // place 2, so the index returns to 0.
    skills->UseSkill(3, true);
    EXPECT_EQ(skills->skillBuffInfoIdx, 0);
    // In the skill's last second its icon animates; at its end the icon is hidden.
    const float time = skills->Skill(1)->skillTime;
    // Half a second before the end of skill 1, which is inside its last second. The next step of
    // 0.7 s goes 0.2 s past the end.
    StepSeconds(time - 0.5f);
    EXPECT_TRUE(skills->skillBuffInfoAnimation[1]->enabled());
    StepSeconds(0.7f);
    EXPECT_FALSE(skills->skillBuffInfoAnimation[1]->enabled());
    EXPECT_FALSE(skills->skillBuffInfoImages[1]->gameObject()->activeSelf());
    // Skill 2 started no sequence: nothing is taken back.
    EXPECT_EQ(unit->myCurrentHp, 400000);
}

TEST_F(PvpBattleSkillTest, FrostNovaHitsEveryEnemyOnTheFieldButSparesJumpers) {
    // The enemies stand far apart in x and z to show that position plays no part. The jumper
    // stands between them in z, so it is spared for its state and not for its place.
    PvpHeroStatus* near = Body(3, false, {0.0f, 0.0f, 15.0f});
    PvpHeroStatus* far = Body(4, false, {5.0f, 0.0f, 1.0f});
    PvpHeroStatus* jumper = Body(16, false, {0.0f, 0.0f, 8.0f});
    jumper->heroState = PvpHeroState::Jump;
    PvpHeroStatus* own = Body(5, true);
    skills->UseSkill(10, true);
    // No time is stepped between the use and this check: the damage lands within the UseSkill
    // call.
    EXPECT_EQ(Lost(near), 500);
    EXPECT_EQ(Lost(far), 500);
    EXPECT_EQ(Lost(jumper), 0);
    EXPECT_EQ(Lost(own), 0);
    EXPECT_TRUE(near->iced);
}

TEST_F(PvpBattleSkillTest, ASkillSlotNeedsAHundredGoldAndAPressOverASecondThirdOpensItsDetail) {
    StepFrames(1);  // the battle's first frame fills the draw row
    auto* slot = engine::GameObject::Create("Skill")->AddComponent<PvpSkillSlot>();
    manager->drawSkillSlots.emplace_back(slot);
    slot->slotIdx = 0;
    slot->InitSlot(0, 0);
    // One short of the price. A refused touch must keep the skill in the slot and leave usedSkills
    // alone.
    mine->myGold = 99;
    slot->TouchSlot();
    EXPECT_EQ(slot->GetSkillIdx(), 0);
    EXPECT_EQ(skills->usedSkills, 0);
    mine->myGold = 150;
    slot->TouchSlot();
    // A paid use empties the slot, which then reports -1, and 150 - 100 leaves 50 gold.
    EXPECT_EQ(slot->GetSkillIdx(), -1);
    EXPECT_EQ(mine->GetGold(), 50);
    EXPECT_EQ(skills->usedSkills, 1);

    // The use above emptied the slot, so it is given skill 4 before the presses.
    slot->InitSlot(4, 0);
    slot->PointerDown();
    StepSeconds(0.3f);
    slot->PointerUp();
    EXPECT_FALSE(slot->isOnDetail);
    slot->PointerDown();
    // 0.3 s and 0.4 s lie on either side of a third of a second. The detail opens while the press
    // is still held, without waiting for PointerUp.
    StepSeconds(0.4f);
    EXPECT_TRUE(slot->isOnDetail);
}

TEST_F(PvpBattleSkillTest, AFireBoltIsUnarmedForHalfASecondThenBurstsOnTheEnemiesAround) {
    // The bolt starts at x 0 and z 1.5, so the enemies are 0, 1.8 and 4 to its side and just the
    // last lies outside the burst. The player's own unit is closer than the second enemy, so
    // distance cannot be what spares it.
    PvpHeroStatus* inPath = Body(3, false, {0.0f, 0.0f, 1.5f});
    PvpHeroStatus* beside = Body(4, false, {1.8f, 0.0f, 1.5f});
    PvpHeroStatus* away = Body(16, false, {4.0f, 0.0f, 1.5f});
    PvpHeroStatus* own = Body(5, true, {0.5f, 0.0f, 1.5f});
    engine::GameObject* made =
        engine::Instantiate(*engine::Resources::LoadPrefab("PVP_SKill/9"), engine::Vector3(0.0f, 2.0f, 1.5f),
                            engine::Quaternion::identity);
    // The Ref turns false once the component is destroyed, which is how the end of the test sees
    // the removal.
    engine::Ref<PvpFireBolt> bolt = made->GetComponent<PvpFireBolt>();
    ASSERT_TRUE(bolt);
    bolt->InitBullet(true, 1000);
    // Just short of the half second. The bolt already overlaps the first enemy, yet it neither
    // moves nor does damage.
    StepSeconds(0.45f);
    EXPECT_FALSE(bolt->endDelay);
    EXPECT_EQ(Lost(inPath), 0);
    EXPECT_FLOAT_EQ(bolt->transform()->position().z, 1.5f);
    StepSeconds(0.15f);
    EXPECT_FALSE(bolt->canDamaged);
    EXPECT_EQ(Lost(inPath), 1000);
    EXPECT_EQ(Lost(beside), 1000);
    EXPECT_EQ(Lost(away), 0);
    EXPECT_EQ(Lost(own), 0);
    // Removed 1.5 s after the burst.
    StepSeconds(1.3f);
    EXPECT_TRUE(bolt);
    // 2.3 s in total, past the removal at about 0.5 + 1.5 = 2.0 s. The check before it was made at
    // 1.9 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(bolt);
}

TEST_F(PvpBattleSkillTest, AFireBoltBurstsAtTheEnemyCastleButNotAtItsOwn) {
    for (const bool isMyCastle : {true, false}) {
        engine::GameObject* castle = engine::GameObject::Create("Castle");
        castle->tag = "PvpCastle";
        castle->transform()->SetPosition(engine::Vector3(0.0f, 1.5f, 10.0f));
        // Two deep around z 10 puts the near face at z 9, and three high around y 1.5 covers the
        // bolt's height of 2. Unhindered, the bolt would be at about 1.5 + 20 x 0.5 = 11.5 after
        // the step below, so it must meet the castle.
        castle->AddComponent<engine::BoxCollider>()->size = engine::Vector3(4.0f, 3.0f, 2.0f);
        castle->AddComponent<PvpCastle>()->isMyCastle = isMyCastle;
        engine::GameObject* made =
            engine::Instantiate(*engine::Resources::LoadPrefab("PVP_SKill/9"),
                                engine::Vector3(0.0f, 2.0f, 1.5f), engine::Quaternion::identity);
        engine::Ref<PvpFireBolt> bolt = made->GetComponent<PvpFireBolt>();
        bolt->InitBullet(true, 1000);
        StepSeconds(1.0f);  // 0.5 s armed at 20: it reaches z 9 and the castle's face
        EXPECT_EQ(bolt->isStop, !isMyCastle) << "own castle " << isMyCastle;
        if (!isMyCastle) {
            EXPECT_LT(bolt->transform()->position().z, 10.0f);
        }
        // Both objects go at once, so the second pass finds neither the old castle nor the old
        // bolt in the lane. The bolt is checked first because it may have removed itself.
        engine::DestroyImmediate(castle);
        if (bolt) engine::DestroyImmediate(bolt->gameObject());
    }
}

TEST_F(PvpBattleSkillTest, AWindCutterWaitsASecondThenSweepsAtFortyAndHitsEachEnemyOnce) {
    // The enemies are 7 apart in x and the cutter flies along x 0, so hitting both shows how wide
    // its sweep is.
    PvpHeroStatus* first = Body(3, false, {-3.0f, 0.0f, 6.0f});
    PvpHeroStatus* second = Body(4, false, {4.0f, 0.0f, 15.0f});
    PvpHeroStatus* own = Body(5, true, {0.0f, 0.0f, 10.0f});
    engine::GameObject* made =
        engine::Instantiate(*engine::Resources::LoadPrefab("PVP_SKill/8"), engine::Vector3(0.0f, 1.0f, 1.5f),
                            engine::Quaternion::identity);
    engine::Ref<PvpWindCutter> cutter = made->GetComponent<PvpWindCutter>();
    cutter->InitBullet(true, 1500);
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(cutter->transform()->position().z, 1.5f);
    StepSeconds(0.6f);  // about 0.5 s of flight
    // The tolerance of 1.0 is 0.025 s of flight at speed 40, which leaves room for the frame in
    // which the wait ends.
    EXPECT_NEAR(cutter->transform()->position().z, 1.5f + 40.0f * 0.5f, 1.0f);
    EXPECT_EQ(Lost(first), 1500);
    // The exact value matters: a second hit on the same enemy would show 3000.
    EXPECT_EQ(Lost(second), 1500);
    EXPECT_EQ(Lost(own), 0);
    // 2.8 s in total and still there. The next step reaches 3.1 s, so the removal falls between
    // the two.
    StepSeconds(1.3f);
    EXPECT_TRUE(cutter);
    StepSeconds(0.3f);
    EXPECT_FALSE(cutter);
}

TEST_F(PvpBattleSkillTest, AMeleeUnitsSlashWaveIsNotReleasedAgainWhileOut) {
    // Used while no unit is on the field, because this is the call that makes skill13Template
    // ready. The OnSkill(13) below needs it to give the controller its slash.
    skills->UseSkill(13, true);
    ASSERT_NE(skills->skill13Template, nullptr);
    PvpHeroStatus* unit = Body(3, true, {0.0f, 0.0f, 2.0f});
    auto* controller = unit->gameObject()->AddComponent<PvpHeroController>();
    // Status and controller point at each other, and both links must be set before OnSkill, which
    // hands the slash to the unit's controller.
    controller->myStatus = unit;
    unit->myController = controller;
    unit->OnSkill(13);
    ASSERT_TRUE(controller->tempSlash);
    PvpHeroStatus* enemy = Body(4, false, {0.0f, 0.0f, 6.0f});
    controller->Skill13Attack();
    EXPECT_TRUE(controller->tempSlash->isUsed);
    StepSeconds(0.5f);
    // The middle piece flew 2 + 30 x 0.5 along the unit's forward and cut the enemy at half damage.
    EXPECT_EQ(Lost(enemy), unit->GetDamage() / 2);
    // Kept as a copy of where the wave is now. A second release would put the piece back at the
    // unit and change z.
    const engine::Vector3 out = controller->tempSlash->slashs[1]->transform()->position();
    controller->Skill13Attack();
    EXPECT_FLOAT_EQ(controller->tempSlash->slashs[1]->transform()->position().z, out.z);
    // 1.4 s after the release the wave is over. It is switched off and kept, so the next attack
    // sends out the same object again.
    StepSeconds(0.9f);
    EXPECT_FALSE(controller->tempSlash->isUsed);
    EXPECT_FALSE(controller->tempSlash->gameObject()->activeSelf());
    controller->Skill13Attack();
    EXPECT_TRUE(controller->tempSlash->isUsed);
}

}  // namespace
