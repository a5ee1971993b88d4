#include "game/hero/skill_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/storage/player_prefs.h"
#include "engine/ui/pointer_event_data.h"
#include "game/hero/skill_button.h"
#include "game/stage/in_game_save_manager.h"
#include "tests/game/hero/hero_battle_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

class SkillManagerTest : public HeroBattleTest {
protected:
    // A fresh hero of a weapon type in a mode, then the scene's skill manager; a second call replaces
    // both on the same stage, from a record without in-run changes.
    SkillManager& Begin(int32_t weaponType, GameMode mode = GameMode::Normal) {
        if (skills) engine::DestroyImmediate(skills->gameObject());
        if (heroObject) engine::DestroyImmediate(heroObject);
        skills = nullptr;
        heroObject = nullptr;
        for (int32_t slot = 0; slot < PlayerInfo::kStatusCount; ++slot)
            PlayerInfoTestAccess::Status(*player, slot)->statusRandomP = 0;
        SetWeapon(weaponType);
        if (!stage) {
            MakeStage(mode, 0);
            ui->isOnPausePanel = true;
        }
        modes->gameMode = mode;
        // The stage scene's skill manager is there before the stage manager brings the hero in.
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        SpawnHero(engine::Vector3::zero);
        return *skills;
    }

    bool InAnyLevelUpPool(int32_t id) const {
        return std::any_of(skills->gradeSkills.begin(), skills->gradeSkills.end(), [id](const auto& pool) {
            return std::find(pool.begin(), pool.end(), id) != pool.end();
        });
    }

    int32_t GradeOf(int32_t id) const { return skills->Info(id)->Random_Skill_Grade; }

    // Every skill at its maximum level but the ones listed.
    void MaxAllBut(std::initializer_list<int32_t> open) {
        for (const Skill& s : skills->skillInfoes) {
            if (std::find(open.begin(), open.end(), s.Random_Skill_Index) == open.end())
                hero->playerSkills[static_cast<size_t>(s.Random_Skill_Index)] = s.Random_Skill_Max_Level;
        }
    }

    int32_t RandomP(int32_t slot) const { return hero->StatSlot(slot)->statusRandomP; }

    SkillManager* skills = nullptr;
};

TEST_F(SkillManagerTest, TableGivesEveryClassEnoughSkillsInEveryPool) {
    for (int32_t weapon : {1, 3, 5}) {
        SCOPED_TRACE(weapon);
        SkillManager& s = Begin(weapon);
        ASSERT_TRUE(s.loadError.empty()) << s.loadError;
        ASSERT_EQ(s.skillInfoes.size(), 74u);
        // A panel can always offer three different skills at the start of a run.
        for (const auto& pool : s.gradeSkills) {
            EXPECT_GE(std::count_if(pool.begin(), pool.end(), [&](int32_t id) { return s.CanSelect(id); }),
                      3);
        }
        EXPECT_FALSE(s.angleSkills[0].empty());
        EXPECT_FALSE(s.angleSkills[1].empty());
        EXPECT_FALSE(s.devilGrade3Skills.empty());
        EXPECT_GT(std::count_if(s.devilGrade5Skills.begin(), s.devilGrade5Skills.end(),
                                [](int32_t id) { return id != 15; }),
                  0);
    }
}

struct ClassCase {
    int32_t weapon;
    GameMode mode;
    int32_t firstBanned;  // the orbiting ids this class never sees in the level-up, tower and raid pools
};

class SkillPoolClassTest : public SkillManagerTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SkillPoolClassTest, PoolsKeepTheClassAndWeaponRules) {
    const ClassCase c = GetParam();
    SkillManager& s = Begin(c.weapon, c.mode);
    s.BuildPools();
    const int32_t attackClass = player->Record().playerAttackType;
    std::vector<int32_t> weaponPools;
    for (const auto& pool : s.gradeSkills) weaponPools.insert(weaponPools.end(), pool.begin(), pool.end());
    for (const auto& pool : s.gradeSkillsTop) weaponPools.insert(weaponPools.end(), pool.begin(), pool.end());
    weaponPools.insert(weaponPools.end(), s.skillsRaid.begin(), s.skillsRaid.end());
    for (int32_t id : weaponPools) {
        EXPECT_TRUE(id < c.firstBanned || id > c.firstBanned + 3) << id;
        const int32_t type = s.Info(id)->Random_Skill_Type;
        EXPECT_TRUE(type == 0 || type == attackClass) << id;
    }
    // The angel and devil pools apply the type rule only.
    std::vector<int32_t> offers(s.angleSkills[0].begin(), s.angleSkills[0].end());
    offers.insert(offers.end(), s.devilGrade3Skills.begin(), s.devilGrade3Skills.end());
    for (int32_t id : offers) {
        const int32_t type = s.Info(id)->Random_Skill_Type;
        EXPECT_TRUE(type == 0 || type == attackClass) << id;
    }
    // The tower has pools of its own, the raid its set, and id 10 is in no tower pool.
    const bool tower = c.mode == GameMode::Event_Top || c.mode == GameMode::Event_Top_Path;
    EXPECT_EQ(std::all_of(s.gradeSkillsTop.begin(), s.gradeSkillsTop.end(),
                          [](const auto& p) { return p.empty(); }),
              !tower);
    EXPECT_EQ(s.skillsRaid.empty(), c.mode != GameMode::Raid);
    EXPECT_EQ(InAnyLevelUpPool(10), !tower);
    for (const auto& pool : s.gradeSkillsTop) EXPECT_EQ(std::count(pool.begin(), pool.end(), 10), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SkillPoolClassTest,
    ::testing::Values(ClassCase{1, GameMode::Normal, 24}, ClassCase{3, GameMode::Normal, 28},
                      ClassCase{5, GameMode::Normal, 28}, ClassCase{2, GameMode::Event_Top, 24},
                      ClassCase{4, GameMode::Event_Top_Path, 28}, ClassCase{6, GameMode::Raid, 28},
                      ClassCase{1, GameMode::Raid, 24}));

TEST_F(SkillManagerTest, OrbitBoostersWaitForTheirOrbitingPair) {
    SkillManager& s = Begin(1);
    struct Case {
        int32_t skill, needs;
    };
    for (const Case c : {Case{39, 28}, Case{68, 31}, Case{59, 25}}) {
        SCOPED_TRACE(c.skill);
        EXPECT_FALSE(s.CanSelect(c.skill));
        Learn(c.needs);
        EXPECT_TRUE(s.CanSelect(c.skill));
        Learn(c.needs, 0);
    }
    // A skill at its maximum level is refused (51 starts at level 1, which its maximum counts).
    Learn(11, 1);
    EXPECT_FALSE(s.CanSelect(11));
    EXPECT_TRUE(s.CanSelect(51));
    Learn(51, 2);
    EXPECT_FALSE(s.CanSelect(51));
}

TEST_F(SkillManagerTest, LevelUpGradesComeUpByTheirWeights) {
    // A bow hero: none of its pools' skills waits for a prerequisite.
    SkillManager& s = Begin(3);
    std::array<int32_t, 5> grades{};
    constexpr int32_t kRolls = 20000;
    for (int32_t k = 0; k < kRolls; ++k) {
        const int32_t id = s.SetLevelUpSkill();
        ASSERT_GE(id, 0);
        ++grades[static_cast<size_t>(GradeOf(id) - 1)];
    }
    const std::array<double, 5> expected{0.2, 0.2, 0.3, 0.2, 0.1};
    for (size_t g = 0; g < 5; ++g)
        EXPECT_NEAR(static_cast<double>(grades[g]) / kRolls, expected[g], 0.015) << "grade " << g + 1;
}

TEST_F(SkillManagerTest, RefusedSkillsLeaveTheirGradesOddsToTheRest) {
    // Half of grade 3 taken to its maximum: a re-drawing roll would give the other half of grade 3 half
    // its share, and the other grades the rest in their proportions.
    SkillManager& s = Begin(3);
    const std::vector<int32_t>& grade3 = s.gradeSkills[2];
    for (size_t i = 0; i < grade3.size() / 2; ++i)
        Learn(grade3[i], s.Info(grade3[i])->Random_Skill_Max_Level);
    const double open3 = static_cast<double>(grade3.size() - grade3.size() / 2) / grade3.size();
    std::array<int32_t, 5> grades{};
    constexpr int32_t kRolls = 20000;
    for (int32_t k = 0; k < kRolls; ++k) {
        const int32_t id = s.SetLevelUpSkill();
        ASSERT_TRUE(s.CanSelect(id)) << id;
        ++grades[static_cast<size_t>(GradeOf(id) - 1)];
    }
    const double total = 0.7 + 0.3 * open3;
    EXPECT_NEAR(static_cast<double>(grades[2]) / kRolls, 0.3 * open3 / total, 0.015);
    EXPECT_NEAR(static_cast<double>(grades[0]) / kRolls, 0.2 / total, 0.015);
}

TEST_F(SkillManagerTest, ThreeOffersAreAlwaysDifferentSelectableSkills) {
    SkillManager& s = Begin(3);
    for (int32_t k = 0; k < 500; ++k) {
        ASSERT_EQ(s.SetRandomSkills(), 3);
        const auto& offers = s.selectedRandomSkillIdx;
        EXPECT_EQ(std::set<int32_t>(offers.begin(), offers.end()).size(), 3u);
        for (int32_t id : offers) EXPECT_TRUE(s.CanSelect(id)) << id;
        // Taking one now and then shrinks what is left, as a run does.
        if (k % 7 == 0) s.SelectSkill(offers[static_cast<size_t>(k % 3)], true);
    }
}

TEST_F(SkillManagerTest, LateRunRollsOfferOnlyWhatIsLeftAndNeverWait) {
    SkillManager& s = Begin(1);
    const int32_t a = s.gradeSkills[0].front();
    const int32_t b = s.gradeSkills[4].front();
    MaxAllBut({a, b});
    EXPECT_EQ(s.SetRandomSkills(), 2);
    const std::set<int32_t> offered(s.selectedRandomSkillIdx.begin(), s.selectedRandomSkillIdx.begin() + 2);
    EXPECT_EQ(offered, (std::set<int32_t>{a, b}));
    EXPECT_EQ(s.selectedRandomSkillIdx[2], -1);
    // Nothing left: every roll answers -1 at once.
    MaxAllBut({});
    EXPECT_EQ(s.SetRandomSkills(), 0);
    EXPECT_EQ(s.selectedRandomSkillIdx, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(s.SetLevelUpSkill(), -1);
    EXPECT_EQ(s.GetAngelSkill(), -1);
    EXPECT_EQ(s.GetDevilSkill(), -1);
    EXPECT_EQ(s.PickSkill(0), -1);
}

TEST_F(SkillManagerTest, DevilNeverOffersTheEmptyContract) {
    SkillManager& s = Begin(1);
    ASSERT_NE(std::find(s.devilGrade5Skills.begin(), s.devilGrade5Skills.end(), 15),
              s.devilGrade5Skills.end());
    int32_t grade5 = 0;
    for (int32_t k = 0; k < 2000; ++k) {
        const int32_t id = s.GetDevilSkill();
        ASSERT_NE(id, 15);
        grade5 += GradeOf(id) == 5 ? 1 : 0;
    }
    EXPECT_NEAR(grade5 / 2000.0, 0.3, 0.04);
}

TEST_F(SkillManagerTest, AngelDrawsOnlyItsFirstGradeOnTheTowerPath) {
    struct Case {
        GameMode mode;
        double grade2Share;
    };
    for (const Case c : {Case{GameMode::Normal, 0.3}, Case{GameMode::Event_Top_Path, 0.0}}) {
        SkillManager& s = Begin(1, c.mode);
        int32_t grade2 = 0;
        for (int32_t k = 0; k < 2000; ++k) grade2 += GradeOf(s.GetAngelSkill()) == 2 ? 1 : 0;
        EXPECT_NEAR(grade2 / 2000.0, c.grade2Share, 0.04);
    }
}

TEST_F(SkillManagerTest, RaidRowNeverRepeatsASkillPastItsMaximum) {
    SkillManager& s = Begin(1, GameMode::Raid);
    const std::vector<int32_t> row = s.GetRaidSkillRow(10);
    ASSERT_EQ(row.size(), 10u);
    for (int32_t id : row)
        EXPECT_LE(std::count(row.begin(), row.end(), id), s.Info(id)->Random_Skill_Max_Level) << id;
    // A pool that cannot fill the row gives what it holds instead of drawing for ever.
    s.skillsRaid = {11, 12};
    EXPECT_EQ(s.GetRaidSkillRow(11).size(), 2u);
}

TEST_F(SkillManagerTest, CriticalCountersMarkTheFifthAndTheRoomsFirstThreeAttacks) {
    Begin(1);
    engine::GameObject* aura = engine::GameObject::Create("CriticalAura");
    aura->SetActive(false);
    hero->skillEffects[1] = aura;
    Learn(17);
    Learn(18);
    hero->ResetAttackCount18();
    std::vector<int32_t> criticals;
    std::vector<bool> auraAfter;
    for (int32_t attack = 1; attack <= 10; ++attack) {
        hero->UpdateAttackCount();
        if ((hero->attackCount17 % 5 == 0) || hero->attackCount18 <= 3) criticals.push_back(attack);
        auraAfter.push_back(aura->activeSelf());
    }
    EXPECT_EQ(criticals, (std::vector<int32_t>{1, 2, 3, 5, 10}));
    EXPECT_TRUE(auraAfter[3]);   // after attack 4, the fifth is ready
    EXPECT_FALSE(auraAfter[4]);  // spent by attack 5
    EXPECT_TRUE(auraAfter[8]);
    // A new room gives three more.
    hero->ResetAttackCount18();
    EXPECT_TRUE(aura->activeSelf());
    hero->UpdateAttackCount();
    EXPECT_LE(hero->attackCount18, 3);
}

TEST_F(SkillManagerTest, RageFollowsMissingHp) {
    SkillManager& s = Begin(1);
    engine::GameObject* aura = engine::GameObject::Create("RageAura");
    hero->skillEffects[0] = aura;
    const int32_t base = RandomP(0);
    s.SelectSkill(12, true);
    EXPECT_EQ(RandomP(0), base);
    EXPECT_FALSE(aura->activeSelf());
    hero->myCurrentHp = hero->myMaxHp / 2;
    hero->CalcRageFactor();
    EXPECT_EQ(RandomP(0), base + 25);
    EXPECT_TRUE(aura->activeSelf());
    hero->myCurrentHp = 0;
    hero->CalcRageFactor();
    EXPECT_EQ(RandomP(0), base + 50);
    hero->myCurrentHp = hero->myMaxHp;
    hero->CalcRageFactor();
    EXPECT_EQ(RandomP(0), base);
    EXPECT_FALSE(aura->activeSelf());
}

TEST_F(SkillManagerTest, PicksPayTheirPriceOnlyWhenTheCatalogueSaysSo) {
    struct Case {
        int32_t skill;
        int32_t picks;
        int32_t slot;
        int32_t change;  // of the slot's in-run percent after the picks
    };
    const Case cases[] = {
        {47, 2, 2, -25},                                    // arrow damage, first pick only
        {44, 3, 2, -10},  {51, 1, 2, -10},                  // 51 starts at 1: its one pick makes 2 and pays
        {51, 1, 21, -15}, {60, 1, 0, -10},  {60, 2, 0, 0},  // the second pick of 60 gives the 10 back
        {60, 1, 21, -15}, {43, 1, 16, 100}, {43, 1, 21, -20}, {52, 1, 20, -20},
        {0, 2, 0, 30},    {6, 1, 12, 10},   {14, 1, 23, 20},  {73, 1, 4, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "skill " << c.skill << " x" << c.picks << " slot " << c.slot);
        SkillManager& s = Begin(3);
        const int32_t before = RandomP(c.slot);
        for (int32_t k = 0; k < c.picks; ++k) s.SelectSkill(c.skill, true);
        EXPECT_EQ(RandomP(c.slot) - before, c.change);
    }
}

TEST_F(SkillManagerTest, StatPicksRecomputeTheirStats) {
    SkillManager& s = Begin(1);
    const int32_t rate = hero->CriticalRate, evasion = hero->EvasionRate, maxHp = hero->myMaxHp;
    s.SelectSkill(7, true);
    s.SelectSkill(14, true);
    s.SelectSkill(5, true);
    EXPECT_EQ(hero->CriticalRate, rate + 20);
    EXPECT_EQ(hero->EvasionRate, evasion + 20);
    EXPECT_EQ(hero->myMaxHp, maxHp * 120 / 100);
    s.SelectSkill(73, true);
    EXPECT_FLOAT_EQ(hero->UltimateDamageFactor, 1.5f);
}

TEST_F(SkillManagerTest, WideBlastStopsAtItsCap) {
    SkillManager& s = Begin(6);
    ASSERT_FLOAT_EQ(hero->magicExplosionRange, 2.0f);
    s.SelectSkill(54, true);
    EXPECT_FLOAT_EQ(hero->magicExplosionRange, 2.5f);
    EXPECT_FLOAT_EQ(hero->explosionEffectScale.x, 1.125f);
    s.SelectSkill(54, true);
    EXPECT_FLOAT_EQ(hero->magicExplosionRange, 2.5f);
    EXPECT_FLOAT_EQ(hero->explosionEffectScale.x, 1.125f);
}

TEST_F(SkillManagerTest, SurvivorGivesAChargeEveryHundredKills) {
    SkillManager& s = Begin(1);
    s.SelectSkill(72, true);
    hero->SetCurrentUltimateCount(-hero->myCurrentUltimateCount, false);
    for (int32_t k = 0; k < 99; ++k) hero->Skill72();
    EXPECT_EQ(hero->CurrentUltimateCount(), 0);
    hero->Skill72();
    EXPECT_EQ(hero->CurrentUltimateCount(), 1);
    EXPECT_EQ(hero->skill72Cnt, 0);
}

TEST_F(SkillManagerTest, HeroTwentyOneGetsItsArrowPenaltyBackAfterItsActive) {
    SkillManager& s = Begin(3);
    s.SelectSkill(45, true);
    s.SelectSkill(48, true);
    ASSERT_EQ(RandomP(2), -25);
    s.OnHero21ActiveSkill();
    EXPECT_EQ(hero->playerSkills[47], 1);
    s.OffHero21ActiveSkill();
    EXPECT_EQ(RandomP(2), -25);
    EXPECT_EQ(hero->playerSkills[47], 0);
    EXPECT_EQ(hero->playerSkills[45], 1);
}

TEST_F(SkillManagerTest, PicksAreStoredOnceAndTakenAgainOnResume) {
    auto* save = engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    (void)save;
    SkillManager& s = Begin(1);
    s.SelectSkill(0, false);
    s.SelectSkill(12, false);
    s.SelectSkill(5, false);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredSkills", ""), "0,12,5,");
    EXPECT_EQ(s.acquiredSkillList, (std::vector<int32_t>{0, 12, 5}));

    // The same run resumed: a new hero and skill manager over the stored picks.
    stage->hasSaveData = true;
    engine::PlayerPrefs::SetInt("PlayerCurrentHp", 100);
    Begin(1);
    EXPECT_EQ(hero->playerSkills[0], 1);
    EXPECT_EQ(hero->playerSkills[12], 1);
    EXPECT_EQ(hero->playerSkills[5], 1);
    EXPECT_EQ(skills->acquiredSkillList, (std::vector<int32_t>{0, 12, 5}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredSkills", ""), "0,12,5,");
    // Max HP +20% came back before the stored HP was read, and rage from the restored HP.
    EXPECT_EQ(hero->myCurrentHp, 100);
    EXPECT_EQ(hero->rageFactor, PlayerStatus::RageFactorOf(100, hero->myMaxHp));
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// A card's click takes it only for a press that began once the offers could be taken: a press begun
// during the panel's opening (a finger still tapping through what came before) takes nothing.
TEST_F(SkillManagerTest, ACardIsTakenOnlyByAPressBegunOnceTheOffersAreOpen) {
    engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    SkillManager& s = Begin(1);
    for (size_t i = 0; i < s.skillButtons.size(); ++i)
        s.skillButtons[i] =
            engine::GameObject::Create("SkillButton" + std::to_string(i))->AddComponent<SkillButton>();
    ui->OnSkillSelectPanel(false);
    const size_t id = static_cast<size_t>(s.selectedRandomSkillIdx[1]);
    const int32_t level = hero->playerSkills[id];
    engine::PointerEventData press;
    SkillButton& card = *s.skillButtons[1];
    // Pressed while the opening plays, released after it.
    card.OnPointerDown(press);
    s.EndAni();
    card.TouchSkillButtonFromPress();
    EXPECT_EQ(hero->playerSkills[id], level);
    // A click with no press of its own takes nothing either.
    card.TouchSkillButtonFromPress();
    EXPECT_EQ(hero->playerSkills[id], level);
    // Pressed and released with the offers open.
    card.OnPointerDown(press);
    card.TouchSkillButtonFromPress();
    EXPECT_EQ(hero->playerSkills[id], level + 1);
}

TEST_F(SkillManagerTest, LevelUpPanelPutsItsOffersOnTheButtonsAndATouchTakesOneOnceTheyUnlock) {
    engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
    SkillManager& s = Begin(1);
    for (size_t i = 0; i < s.skillButtons.size(); ++i)
        s.skillButtons[i] =
            engine::GameObject::Create("SkillButton" + std::to_string(i))->AddComponent<SkillButton>();
    ui->OnSkillSelectPanel(false);
    const std::array<int32_t, 3> offers = s.selectedRandomSkillIdx;
    EXPECT_EQ(std::set<int32_t>(offers.begin(), offers.end()).size(), 3u);
    for (size_t i = 0; i < offers.size(); ++i) {
        EXPECT_TRUE(s.CanSelect(offers[i])) << offers[i];
        EXPECT_EQ(s.skillButtons[i]->skillIdx, offers[i]);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel1", -1), offers[1]);
    const size_t id = static_cast<size_t>(offers[1]);
    const int32_t level = hero->playerSkills[id];
    const int32_t other = hero->playerSkills[static_cast<size_t>(offers[0])];
    // Locked while the panel's opening plays.
    s.skillButtons[1]->TouchSkillButton();
    EXPECT_EQ(hero->playerSkills[id], level);
    s.EndAni();
    s.skillButtons[1]->TouchSkillButton();
    s.skillButtons[0]->TouchSkillButton();  // the pick locked the other offers
    EXPECT_EQ(hero->playerSkills[id], level + 1);
    EXPECT_EQ(hero->playerSkills[static_cast<size_t>(offers[0])], other);
    EXPECT_EQ(engine::PlayerPrefs::GetString("AcquiredSkills", ""), std::to_string(offers[1]) + ",");
    EXPECT_EQ(s.selectedRandomSkillIdx, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("OnSkillPanel", -1), 0);
    EXPECT_FALSE(ui->OnUIPanel);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(SkillManagerTest, PoolsFollowAWeaponTheModeSetsAfterTheSceneWasBuilt) {
    SetWeapon(-1);
    MakeStage(GameMode::Normal, 0);
    ui->isOnPausePanel = true;
    skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    // No attack class yet: no level-up skill at all.
    for (const auto& pool : skills->gradeSkills) EXPECT_TRUE(pool.empty());
    SetWeapon(5);
    SpawnHero(engine::Vector3::zero);
    EXPECT_FALSE(skills->gradeSkills[0].empty());
    for (int32_t id = 28; id <= 31; ++id) EXPECT_FALSE(InAnyLevelUpPool(id)) << id;
    EXPECT_TRUE(InAnyLevelUpPool(24));
}

}  // namespace
}  // namespace hero_test
