/*
 * Checks the design table store from outside: a test writes or removes named tables, creates the
 * store, and reads back its maps, its loaded flag and its error message. The load has run by the
 * time creation returns, so tables, the saved language and static hooks have to be in place before
 * that. A table a test leaves alone keeps its sample content, which is why some tests can compare
 * real names and counts. The last third feeds broken tables and expects loading to stop at the
 * first fault with a message naming table, row and column. The store's static instance and hooks
 * and the saved "Language" number are shared state that outlives a single statement, so tests that
 * set hooks put them back.
 */
#include "game/foundation/design_data/data_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "tests/game/foundation/design_data/design_data_fixture.h"

namespace {

using design_data_test::DesignDataTest;
using engine::SystemLanguage;

// ---- creation and language choice ----

TEST(DataManagerLanguage, ChoiceAtCreationFollowsStoredSettingThenDevice) {
    // One start situation and its outcome. An absent stored number means no language was saved, so
    // the device language decides. A present one wins over the device: stored 3 on a Korean device
    // gives "CN". The expected stored number is what the settings hold after creation, which shows
    // that a choice made from the device is saved too.
    struct Case {
        std::optional<int32_t> stored;
        SystemLanguage device;
        std::string_view expectedCode;
        int32_t expectedStored;
    };
    // The two kinds of Chinese part ways: the traditional script maps to "CN", while the
    // simplified one and the general value fall back to English, as does Dutch, which has no
    // entry. In the fallback rows the number 2 is saved, not just assumed for the session.
    const Case cases[] = {
        {std::nullopt, SystemLanguage::German, "DE", 6},
        {std::nullopt, SystemLanguage::Korean, "KR", 0},
        {std::nullopt, SystemLanguage::ChineseTraditional, "CN", 3},
        {std::nullopt, SystemLanguage::ChineseSimplified, "EN", 2},
        {std::nullopt, SystemLanguage::Chinese, "EN", 2},
        {std::nullopt, SystemLanguage::Dutch, "EN", 2},
        {std::nullopt, SystemLanguage::Portuguese, "PT", 13},
        {3, SystemLanguage::Korean, "CN", 3},
        {13, SystemLanguage::English, "PT", 13},
        // Out of range: the code the object was configured with stays ("EN" by default).
        {99, SystemLanguage::German, "EN", 99},
        {-1, SystemLanguage::German, "EN", -1},
    };
    // A new world per case keeps the cases apart. The first case leaves 6 saved; if that survived,
    // the Korean case would read 6 back and give "DE" where "KR" and 0 are expected.
    for (const Case& c : cases) {
        test_support::TestWorld world;
        engine::ApplicationFacts facts;
        facts.systemLanguage = c.device;
        engine::Application::SetFacts(facts);
        // The device facts and the saved number go in before the store is created, because
        // creation is the moment at which the language is chosen.
        if (c.stored) engine::PlayerPrefs::SetInt("Language", *c.stored);
        DataManager* store = DataManager::Create();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->csv_Lang, c.expectedCode) << engine::SystemLanguageName(c.device);
        // The default of -100 matches no expected value, so a setting that was never saved cannot
        // pass for one of the cases, not even for the one that expects -1.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Language", -100), c.expectedStored);
        // The out-of-range cases must load as well: an unusable saved number leaves the store on
        // "EN", and that is not a fault.
        EXPECT_TRUE(store->isLoaded) << store->loadError;
    }
}

// The three lookups read one mapping from different sides: number to code, number to name, code to
// number. Number 13 is the last one with a code, so 14 tests the first number past the end. An
// unknown number or code gives an empty optional, not an English default.
TEST(DataManagerLanguage, LanguageTableMapsNumbersCodesAndNames) {
    EXPECT_EQ(DataManager::LanguageCode(0), "KR");
    EXPECT_EQ(DataManager::LanguageCode(3), "CN");
    EXPECT_EQ(DataManager::LanguageCode(13), "PT");
    EXPECT_EQ(DataManager::LanguageCode(14), std::nullopt);
    EXPECT_EQ(DataManager::LanguageName(10), "Thai");
    EXPECT_EQ(DataManager::LanguageNumber("VN"), 11);
    EXPECT_EQ(DataManager::LanguageNumber("XX"), std::nullopt);
}

TEST_F(DesignDataTest, StoreBecomesInstanceAndSurvivesSceneChanges) {
    engine::RegisterScene("Other", [] { engine::GameObject::Create("scene object"); });
    DataManager& store = CreateStore();
    EXPECT_EQ(DataManager::instance, &store);
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    // The Ref turns false once its object is destroyed. It is asserted before the store is read
    // again, so a store that died with its scene fails the test cleanly and is not read through a
    // dangling reference.
    engine::Ref<DataManager> kept(&store);
    engine::SceneManager::LoadScene("Other");
    // The scene change needs frames to run through. Checking straight after the request could pass
    // while the old scene is still in place.
    StepFrames(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(DataManager::instance, &store);
    EXPECT_FALSE(store.itemInfo.empty());
}

// A duplicate has to give way without side effects: it must not take over the instance pointer,
// and it must not reload or empty the maps of the store that came first.
TEST_F(DesignDataTest, SecondStoreRemovesItselfAndLeavesTheFirstAlone) {
    DataManager& first = CreateStore();
    const size_t items = first.itemInfo.size();
    // The address is kept along with the count, because a reload of the same tables would give the
    // same count. Comparing addresses also notices a record that was rebuilt elsewhere.
    const ItemInfo* record = &first.itemInfo.at(1);

    engine::GameObject* second = engine::GameObject::Create("Second store");
    engine::Ref<engine::GameObject> secondRef(second);
    second->AddComponent<DataManager>();
    // The second object is not expected to be gone at once; its removal is checked after one
    // frame.
    StepFrames(1);

    EXPECT_FALSE(secondRef);
    EXPECT_EQ(DataManager::instance, &first);
    EXPECT_EQ(first.itemInfo.size(), items);
    EXPECT_EQ(&first.itemInfo.at(1), record);
}

TEST_F(DesignDataTest, InstanceIsClearedWhenTheStoreIsDestroyed) {
    DataManager& store = CreateStore();
    // No frame is stepped afterwards, so the instance pointer has to be cleared by the destruction
    // itself. The local reference dangles from here on and must not be used again.
    engine::DestroyImmediate(store.gameObject());
    EXPECT_EQ(DataManager::instance, nullptr);
}

// ---- key rules and conversions, table by table ----

TEST_F(DesignDataTest, ItemsAreKeyedFromOneAndKeepDigitNamesAsText) {
    // The second row is built to be awkward: its name is made of digits in both languages, and its
    // values differ from those of the first row in each numeric group, so a mixed-up row or column
    // shows.
    WriteTable(
        "Item_Info",
        "Item_Index,Item_Name_EN,Item_Name_DE,Item_Type,Item_Status_Type,Item_Option_type,"
        "Item_Value_1,Item_Value_2,Item_Value_3,Item_Value_4,Item_Value_5,Item_Value_6,Item_Value_7,"
        "Item_Rise_1,Item_Rise_2,Item_Rise_3,Item_Rise_4,Item_Rise_5,Item_Rise_6,Item_Rise_7,"
        "Item_Option_1,Item_Option_2,Item_Option_1_Value,Item_Option_2_Value,Item_Detail_EN,Item_Detail_DE,"
        "Item_Base_EN,Item_Base_DE\n"
        "1,Sword,Schwert,1,0,1,10,20,30,40,50,60,70,1,2,3,4,5,6,7,-1,-1,0,0,\"Sharp, light\",Scharf,Atk,Ang\n"
        "2,007,007,4,20,4,100,200,300,400,500,600,700,10,20,30,40,50,60,70,23,12,2,3,Worn,Alt,HP,LP\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.itemInfo.size(), 2u);
    // The first data row sits at key 1. Code that walks this map from 0, as it may with the hero
    // map, would miss on its first lookup.
    EXPECT_EQ(store.itemInfo.count(0), 0u);
    const ItemInfo& sword = store.itemInfo.at(1);
    EXPECT_EQ(sword.itemName, "Sword");
    // The comma inside the quoted cell does not split it, and the surrounding quotes are gone from
    // the loaded text.
    EXPECT_EQ(sword.itemDetail, "Sharp, light");
    // The seven numbered value columns become one list in column order, so grade 0 is Item_Value_1
    // and grade 6 is Item_Value_7.
    EXPECT_EQ(sword.itemGradeValues, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(sword.itemGradeRises, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    // Main stat at grade 0: level 1 and level 11.
    EXPECT_EQ(sword.itemGradeValues[0] + sword.itemGradeRises[0] * (11 - 1), 20);
    const ItemInfo& second = store.itemInfo.at(2);
    // A cell of digits is read as a number first, and an item name accepts that by turning the
    // number back into text. The leading zeros are lost on the way: 007 becomes 7. Other text
    // columns refuse such a cell, as the fault cases for hero stars and name tags show.
    EXPECT_EQ(second.itemName, "7");
    EXPECT_EQ(second.itemType, 4);
    EXPECT_EQ(second.itemOptionStatusType, (std::vector<int32_t>{23, 12}));
    EXPECT_EQ(second.itemOptionValues, (std::vector<int32_t>{2, 3}));
}

// A doubled backslash in these literals puts the two characters backslash and n into the table,
// not a line break. Which columns turn that pair into a real break is decided column by column:
// the passive detail does, the skill detail does not.
TEST_F(DesignDataTest, HeroTextsKeepOrTurnLineBreakEscapesByColumn) {
    std::string info =
        "Character_Index,Character_First_Name_EN,Character_First_Name_DE,Character_Last_Name_EN,"
        "Character_Last_Name_DE,Character_Grade,Character_Attack,Character_Attack_Up,Character_Hp,Character_"
        "Hp_Up,"
        "Character_Weapon,Character_Passive_EN,Character_Passive_DE,Character_Passive_Detail_EN,"
        "Character_Passive_Detail_DE,Character_Unlock_1_Type,Character_Unlock_2_Type,Character_Unlock_3_Type,"
        "Character_Unlock_4_Type,Character_Unlock_1_Type_Value,Character_Unlock_2_Type_Value,"
        "Character_Unlock_3_Type_Value,Character_Unlock_4_Type_Value,Character_Star_3_Type,Character_Star_3_"
        "Value\n"
        "1,Aria,Aria,Swift,Schnell,1,100,5,900,40,2,Keen,Scharf,Line one\\nLine "
        "two,Zeile\\nZwei,1,5,7,11,3,2,3,5,1,5\n"
        "2,007,007,\"Iron\",Eisen,2,110,6,950,45,1,Will,Wille,Plain,Schlicht,2,6,8,12,1,1,1,1,2,4\n";
    WriteTable("Character_Info", info);
    WriteTable("Character_Skill_Info",
               "Character_Skill_EN,Character_Skill_DE,Character_Skill_Detail_EN,Character_Skill_Detail_DE\n"
               "Rain,Regen,Hits\\nall,Trifft\\nalle\n"
               "Quake,Beben,\"Big, bad\",Gross\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.heroInfo.size(), 2u);
    // Hero records are keyed from 0 while the hero number they carry starts at 1, so key 0 holds
    // hero number 1.
    const HeroInfo& aria = store.heroInfo.at(0);
    EXPECT_EQ(aria.heroIdx, 1);
    EXPECT_EQ(aria.heroPassiveDetail, "Line one\nLine two");
    // The table lists the four unlock types first and then the four values. In this row 1,5,7,11
    // is followed by 3,2,3,5, and position i in one list belongs to position i in the other.
    EXPECT_EQ(aria.heroUnlockTypes, (std::vector<int32_t>{1, 5, 7, 11}));
    EXPECT_EQ(aria.heroUnlockValues, (std::vector<int32_t>{3, 2, 3, 5}));
    EXPECT_EQ(aria.heroWeapon, 2);
    const HeroInfo& second = store.heroInfo.at(1);
    EXPECT_EQ(second.heroFirstName, "7");  // a digit name is accepted, without its leading zeros
    EXPECT_EQ(second.heroLastName, "Iron");
    EXPECT_EQ(second.heroStar3Type, 2);
    EXPECT_EQ(store.heroSkillInfo.at(0).skill_detail, "Hits\\nall");  // kept for the screens
    EXPECT_EQ(store.heroSkillInfo.at(1).skill_detail, "Big, bad");
}

// The indexes run 7 and then 3, neither in order nor equal to a row position. Keys taken from the
// position would put these rows at 0 and 1, and both lookups would fail.
TEST_F(DesignDataTest, UnlockBonusesAreKeyedByTheirIndexColumn) {
    WriteTable("Character_Unlock_Info",
               "Partner_Unlock_Index,Partner_Unlock_Name_EN,Partner_Unlock_Name_DE,Partner_Unlock_Status,"
               "Partner_Unlock_IsPercent\n"
               "7,Attack Speed,Tempo,21,1\n"
               "3,Attack,Angriff,0,0\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.heroUnlockInfo.size(), 2u);
    EXPECT_EQ(store.heroUnlockInfo.at(7).heroUnlockStatusIdx, 21);
    EXPECT_EQ(store.heroUnlockInfo.at(3).heroUnlockName, "Attack");
    EXPECT_EQ(store.heroUnlockInfo.at(3).heroUnlockIsPercent, 0);
}

// The key is a pair, because neither part is unique: hero 1 appears with two stars, and star 1
// with two heroes.
TEST_F(DesignDataTest, HeroStarsAreKeyedByHeroNumberAndStar) {
    WriteTable(
        "HeroStar_Info",
        "Hero_Idx,Hero_Star,Hero_Star_DamageUp,Hero_Star_HpUp,Hero_Star_Detail_EN,Hero_Star_Detail_DE\n"
        "1,1,2,3,One star,Ein Stern\n"
        "1,2,4,6,Two stars,Zwei Sterne\n"
        "2,1,5,7,Other hero,Anderer\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.heroStarInfo.size(), 3u);
    // Hero index 0 at two stars is looked up as (hero number 1, star 2).
    EXPECT_EQ(store.heroStarInfo.at({1, 2}).hero_damage_up, 4);
    EXPECT_EQ(store.heroStarInfo.at({1, 2}).hero_hp_up, 6);
    EXPECT_EQ(store.heroStarInfo.at({2, 1}).hero_star_detail, "Other hero");
    // The hero part of the key counts from 1. A caller holding a hero index from 0 must add one
    // first; the unshifted index 0 finds nothing.
    EXPECT_EQ(store.heroStarInfo.count({0, 1}), 0u);
}

// The tables number heroes from 1, and the skin and chroma records hold that number less one: hero
// 3 is stored as 2. The numbers of the skins and name tags themselves keep counting from 1, so the
// two schemes meet within one record.
TEST_F(DesignDataTest, SkinsChromasAndNameTagsCountTheirHeroesFromZero) {
    WriteTable(
        "Skin_Info",
        "Skin_Hero,Skin_Hero_Order,Skin_Price,Skin_Get_Type,Skin_Name_EN,Skin_Name_DE,Skin_Option_Detail_EN,"
        "Skin_Option_Detail_DE,Skin_Unlock_Index,Skin_Unlock_Value\n"
        "3,1,1200,0,Summer,Sommer,Attack +3%,Angriff +3%,1,3\n"
        "1,2,0,2,Winter,Winter,HP +2%,LP +2%,2,2\n");
    WriteTable("Chroma_Info", "Hero_Index,Hero_Skin,Chroma_Order,Chroma_Price\n3,1,1,0\n3,1,2,300\n");
    WriteTable("NameTag_Info",
               "NameTag_Type,NameTag_Name_EN,NameTag_Name_DE\n0,Rookie,Neuling\n99,Champion,Meister\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    const HeroSkinInfo& summer = store.heroSkinInfo.at(0);
    EXPECT_EQ(summer.skinIdx, 1);
    EXPECT_EQ(summer.heroIdx, 2);
    EXPECT_EQ(summer.skinPrice, 1200);
    EXPECT_EQ(summer.optionDetail, "Attack +3%");
    EXPECT_EQ(store.heroSkinInfo.at(1).skinIdx, 2);
    EXPECT_EQ(store.heroSkinInfo.at(1).skinGetType, 2);
    EXPECT_EQ(store.chromaInfo.at(1).chroma_hero, 2);
    // The skin number of a chroma is lowered as well, from 1 to 0, whereas the skin record checked
    // above keeps 1 for its own number. Code that matches a chroma to a skin has to allow for that
    // difference of one.
    EXPECT_EQ(store.chromaInfo.at(1).chroma_hero_skin, 0);
    EXPECT_EQ(store.chromaInfo.at(1).chroma_price, 300);
    // This table has no index column, so the number comes from the row position: the row at key 1
    // gets index 2. The type beside it is the table's own value and may leave gaps, as 99 does.
    EXPECT_EQ(store.nameTagInfo.at(1).nametag_index, 2);
    EXPECT_EQ(store.nameTagInfo.at(1).nametag_type, 99);
    EXPECT_EQ(store.nameTagInfo.at(1).nametag_name, "Champion");
}

// These tables look alike but start at different keys. Levels and item upgrades start at 1, so key
// 2 is their second row. Abilities, ability upgrades and hero star upgrades start at 0, so key 1
// is their second row. The values differ between rows to make a shift by one visible.
TEST_F(DesignDataTest, GrowthTablesUseTheirPositionRules) {
    WriteTable(
        "Ability_Info",
        "Ability_Index,Ability_Name_EN,Ability_Name_DE,Ability_Status,Ability_Grade,Ability_Max,Ability_Rise,"
        "Ability_Detail_EN,Ability_Detail_DE\n"
        "1,Power,Kraft,0,1,50,2,Attack up,Angriff\n");
    WriteTable("Level_Info",
               "level_index,level_exp,level_total_exp,level_daily_1,level_daily_3\n1,100,0,10,30\n2,150,100,"
               "12,36\n");
    WriteTable("Upgrade_Item_Info",
               "Now_Level,Need_Gold,Need_Scroll,Accumulated_Gold,Accumulated_Scroll\n1,1000,1,0,0\n2,1300,1,"
               "1000,1\n");
    WriteTable("Upgrade_Ability_Info", "Now_Level,Need_Gold,Accumulated_Gold\n0,500,0\n1,750,500\n");
    WriteTable("Upgrade_Hero_Star_Info", "Now_Star,Need_Gold,Need_Token\n0,10000,10\n1,20000,20\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    // The index column says 1, yet the record holds 0, in line with its key.
    EXPECT_EQ(store.abilityInfo.at(0).abilityIdx, 0);
    EXPECT_EQ(store.abilityInfo.at(0).abilityRise, 2);
    EXPECT_EQ(store.levelInfo.count(0), 0u);
    EXPECT_EQ(store.levelInfo.at(2).levelTotalExp, 100);
    EXPECT_EQ(store.upgradeItemInfo.at(2).accumulated_Gold, 1000);
    EXPECT_EQ(store.upgradeItemInfo.at(2).requireIngredient, 1);
    EXPECT_EQ(store.upgradeAbilityInfo.at(1).requireGold, 750);
    EXPECT_EQ(store.upgradeHeroStarInfo.at(1).currentLevel, 1);
    // Both upgrade kinds share the field for the second cost. For hero stars it is filled from the
    // Need_Token column, which is 20 in the second row.
    EXPECT_EQ(store.upgradeHeroStarInfo.at(1).requireIngredient, 20);
}

// No table is written here, because these five entries do not come from one. Key k stands for 20 ×
// (k + 1) points, so the steps run 20, 40, 60, 80, 100. The season pass map, in turn, gets nothing
// from a load.
TEST_F(DesignDataTest, MissionRewardsAreFixedWhateverTheTables) {
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.dailyMissionRewardInfo.size(), 5u);
    for (int32_t key = 0; key < 5; ++key) {
        EXPECT_EQ(store.dailyMissionRewardInfo.at(key).dailyMissionRewardIdx, 20 * (key + 1));
        EXPECT_EQ(store.dailyMissionRewardInfo.at(key).requireExp, 20 * (key + 1));
    }
    EXPECT_TRUE(store.seasonPassInfo.empty());
}

// Stage 5 is written before stage 0 to show that the chapter tax goes by its stage column. The
// hero tax table has no hero column, so there the row position is the hero: the second row belongs
// to hero 1.
TEST_F(DesignDataTest, TaxTablesAreKeyedByStageColumnAndByHero) {
    WriteTable("Tax_Chapter_Info",
               "Tax_Stage,Tax_Gold,Tax_Scroll_Hero,Tax_Scroll_Sword,Tax_Scroll_Bow,Tax_Scroll_Magic,Tax_"
               "Scroll_Armor,"
               "Tax_Scroll_Ring,Tax_Scroll_Bracelet,Tax_Scroll_Earring,Tax_Scroll_Necklace\n"
               "5,2000,1,2,3,4,5,6,7,8,9\n"
               "0,1000,1,1,1,1,1,1,1,1,1\n");
    WriteTable("Tax_Hero_Info", "Reward_Type,Reward_Type_Value_1,Reward_Type_Value_2\n99,5,0\n3,1,2\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    EXPECT_EQ(store.taxChapterInfo.at(5).taxGold, 2000);
    // The nine scroll columns keep their table order in the list, with the hero scroll at position
    // 0 and the necklace scroll at position 8.
    EXPECT_EQ(store.taxChapterInfo.at(5).scrollCounts, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(store.taxChapterInfo.at(0).taxIdx, 0);
    EXPECT_EQ(store.taxHeroInfo.at(1).heroIdx, 1);
    EXPECT_EQ(store.taxHeroInfo.at(0).rewardType, 99);
    EXPECT_EQ(store.taxHeroInfo.at(1).rewardCount, (std::vector<int32_t>{1, 2}));
}

// Index 11 is used in both tables on purpose. It is no repeat, since ordinary enemies and bosses
// live in separate maps; a lookup therefore has to know which kind it wants, or it gets an archer
// where it meant a treant.
TEST_F(DesignDataTest, EnemyAndBossTablesHaveSeparateKeySpaces) {
    const std::string header =
        "Enemy_Index,Enemy_Ch,Enemy_Type,Enemy_Name_EN,Enemy_Name_DE,Enemy_Attack_Sound,Enemy_MoveSound,"
        "Enemy_DeathSound,Enemy_Event_Attack_Type,Enemy_Event_Difficulty,Enemy_Dungeon_Diff\n";
    WriteTable("Enemy_Info", header + "10,1,1,Slime,Schleim,1,2,3,1,1,1\n11,1,2,Archer,Bogen,1,2,3,2,1,1\n");
    WriteTable("Enemy_Boss_Info", header + "11,1,3,Treant,Baum,4,5,6,3,2,2\n12,2,3,Wyrm,Wurm,4,5,6,3,2,2\n");
    WriteTable("Top_Enemy_Info",
               "Stage_Idx,Enemy_Damage,Enemy_Hp,Enemy_Damage_P\n3,30,500,100\n1,10,100,90\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    EXPECT_EQ(store.enemyInfo.count(12), 0u);
    EXPECT_EQ(store.enemyBossInfo.count(10), 0u);
    EXPECT_EQ(store.enemyInfo.at(11).enemyType, 2);
    EXPECT_EQ(store.enemyInfo.at(11).enemyName, "");  // ordinary enemies carry no name
    EXPECT_EQ(store.enemyBossInfo.at(11).enemyName, "Treant");
    EXPECT_EQ(store.enemyBossInfo.at(12).enemyIdx, 12);
    EXPECT_EQ(store.enemyBossInfo.at(12).deathSoundType, 6);
    // The tower rows come in the order 3, 1 and are found by their stage column, not by position.
    EXPECT_EQ(store.topEnemyInfo.at(3).stageIdx, 3);
    EXPECT_EQ(store.topEnemyInfo.at(1).enemyDamageP, 90);
}

TEST_F(DesignDataTest, StagesAreKeyedByChapterTimesFivePlusStage) {
    std::string text =
        "Monster_Index_1,Monster_Index_2,Monster_Index_3,Monster_Index_4,Monster_Index_5,Monster_Atk,Monster_"
        "Hp,"
        "Monster_Gold,Monster_Exp,Boss_Gold,Boss_Exp,Scroll_Type_1,Scroll_Type_2,Scroll_Amount,Scroll_Drop,"
        "Item_Drop\n";
    // The attack value is 100 plus the row number, so it tells which row a record was made from.
    // Sixteen rows take the keys past the end of a third chapter of five stages.
    for (int32_t row = 0; row < 16; ++row) {
        text += "1,2,3,4,5," + std::to_string(100 + row) + ",10,1,1,1,1,1,2,1,10,5\n";
    }
    WriteTable("Stage_Info", text);
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    // The record's own index is one less than its key, which makes it -1 for the first stage and 4
    // for key 5. It cannot be used as a lookup key without adding one.
    EXPECT_EQ(store.stageInfo.at(0).stage_index, -1);
    EXPECT_EQ(store.stageInfo.at(5).stage_index, 4);
    // Chapter 3 (c = 2), stage 5 (s = 4): key 14, the 15th row.
    EXPECT_EQ(store.stageInfo.at(2 * 5 + 4).monster_atk, 114);
    EXPECT_EQ(store.stageInfo.at(0).monster_index, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(DesignDataTest, NpcLinesTurnEscapesIntoLineBreaks) {
    WriteTable(
        "NPC_Info",
        "NPC_Idx,NPC_Type,NPC_First_Name_EN,NPC_First_Name_DE,NPC_Last_Name_EN,NPC_Last_Name_DE,NPC_Ment_1_"
        "EN,"
        "NPC_Ment_1_DE,NPC_Ment_2_EN,NPC_Ment_2_DE,NPC_Ment_3_EN,NPC_Ment_3_DE,NPC_Ment_4_EN,NPC_Ment_4_DE\n"
        "1,1,Mephis,Mephis,Devil,Teufel,A deal?,Handel?,\"Power, a price.\\nYours.\",Macht,c,c,d,d\n"
        "2,2,Sera,Sera,Angel,Engel,Rest,Ruhe,b,b,c,c,d\\ne,d\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.npcInfo.size(), 2u);
    EXPECT_EQ(store.npcInfo.at(0).npcLastName, "Devil");
    // The four speech columns become one list in order. The second cell has a comma within quotes
    // as well as an escape, so splitting, quote removal and the line break are all tested on the
    // same text.
    EXPECT_EQ(store.npcInfo.at(0).npcSpeech,
              (std::vector<std::string>{"A deal?", "Power, a price.\nYours.", "c", "d"}));
    // The conversion reaches the last of the four columns too.
    EXPECT_EQ(store.npcInfo.at(1).npcSpeech[3], "d\ne");
}

TEST_F(DesignDataTest, SpeechAndConditionTablesAreKeyedByPosition) {
    WriteTable("Hero_Speech_Info",
               "Hero_Loading_EN,Hero_Loading_DE,Hero_Select_EN,Hero_Select_DE,Hero_Summon_EN,Hero_Summon_DE\n"
               "Tip\\none,Tipp,Ready,Bereit,Hello,Hallo\n"
               "Tip two,Tipp,Go,Los,Hi,Hi\n");
    std::string conditions = "Character_Number,Condition,Face_Type,Ment_EN,Ment_DE\n";
    for (int32_t hero = 0; hero < 4; ++hero) {
        // Four heroes with six conditions each give 24 rows, written hero by hero. That order
        // matters, because the map goes by row position and a caller computes the key as condition
        // + hero × 6. Each text names the pair it was written for, so a wrong key shows in the
        // message.
        for (int32_t condition = 0; condition < 6; ++condition) {
            conditions += std::to_string(hero + 1) + "," + std::to_string(condition) + ",1,Hero " +
                          std::to_string(hero) + " condition " + std::to_string(condition) + ",x\n";
        }
    }
    WriteTable("CharacterConditionMessage", conditions);
    WriteTable("Onomatopoeia_Info", "Onomatopoeia_EN,Onomatopoeia_DE\nBang!,Peng!\nZap!,Zapp!\n");
    WriteTable("Square_Hero_Face_Info",
               "Face_Type_0,Face_Type_1,Face_Type_2,Face_Type_3\n1,2,3,4\n0,0,1,1\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    // The loading text keeps its escape as two characters, unlike the lines of the NPC table, so
    // whoever displays it has to turn it into a break.
    EXPECT_EQ(store.heroSpeechInfo.at(0).loadingString, "Tip\\none");
    EXPECT_EQ(store.heroSpeechInfo.at(1).heroIdx, 1);
    EXPECT_EQ(store.heroSpeechInfo.at(1).summonString, "Hi");
    // Condition 2 of hero 3: key 2 + 3 × 6.
    EXPECT_EQ(store.heroConditionMsgInfo.at(20).heroMent, "Hero 3 condition 2");
    // The record holds the hero number from the table, which starts at 1, while the key is
    // computed from the hero counted from 0. Hero 3 in the key is therefore 4 here.
    EXPECT_EQ(store.heroConditionMsgInfo.at(20).heroIndex, 4);
    EXPECT_EQ(store.onomatopoeiaInfo.at(1).onomatopoeia, "Zap!");
    EXPECT_EQ(store.squareHeroFaceInfo.at(0).heroFaceTypes, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(store.squareHeroFaceInfo.at(1).heroIdx, 1);
}

// The hero and skin tables share one layout, and each is keyed by position from 0. They stay in
// separate maps, so the single skin row does not follow on from the two hero rows.
TEST_F(DesignDataTest, SpecialMessagesOfHeroesAndSkinsLoadIntoTheirOwnMaps) {
    const std::string header =
        "Hero_Index,Special_level,Special_IsMe,Special_Ment_EN,Special_Ment_DE,Face_Type,Voice_Idx\n";
    WriteTable("CharacterSpecialMessage", header + "1,1,0,Hello\\nthere,Hallo,2,1\n1,1,1,Hi,Hi,3,2\n");
    WriteTable("CharacterSpecialMessage_Skin", header + "4,1,0,New look,Neu,1,1\n");
    WriteTable("CharacterSpecialMessage_Skin_Title",
               "Special_Title_EN,Special_Title_DE\nSkin tale,Hautgeschichte\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.heroSpecialInfo.size(), 2u);
    EXPECT_EQ(store.heroSpecialInfo.at(0).Special_Ment, "Hello\\nthere");
    EXPECT_EQ(store.heroSpecialInfo.at(1).Special_IsMe, 1);
    EXPECT_EQ(store.heroSpecialInfo.at(1).voice_Idx, 2);
    ASSERT_EQ(store.heroSkinSpeicalInfo.size(), 1u);
    EXPECT_EQ(store.heroSkinSpeicalInfo.at(0).Hero_Index, 4);
    // A skin title row makes a record of its own with a one-entry list, while hero titles are
    // gathered five rows at a time.
    EXPECT_EQ(store.heroSkinSpecialTitleInfo.at(0).titles, (std::vector<std::string>{"Skin tale"}));
}

TEST_F(DesignDataTest, SpecialTitlesComeInBlocksOfFivePerHero) {
    std::string text = "Special_Title_EN,Special_Title_DE\n";
    // The table gets 112 rows: 22 heroes × 5 titles use 110 of them, and two are left over.
    // Surplus rows are accepted, while too few are a fault.
    for (int32_t row = 0; row < 112; ++row) text += "T" + std::to_string(row) + ",D\n";
    WriteTable("CharacterSpecialMessage_Title", text);
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.heroSpecialTitleInfo.size(), 22u);
    EXPECT_EQ(store.heroSpecialTitleInfo.at(4).heroIdx, 4);
    // Hero 4 starts at row 4 × 5 = 20 and takes the rows up to 24.
    EXPECT_EQ(store.heroSpecialTitleInfo.at(4).titles,
              (std::vector<std::string>{"T20", "T21", "T22", "T23", "T24"}));
    EXPECT_EQ(store.heroSpecialTitleInfo.at(21).titles.back(),
              "T109");  // rows past the last block are unused
}

// The table does not say where one hero's lines end, so the block sizes are fixed in the store.
// With 22 heroes and 160 rows, 14 blocks of eight and 8 blocks of six fill the table exactly.
// Adding or removing a line in the table shifts the lines of the heroes after it.
TEST_F(DesignDataTest, TouchLinesComeInBlocksOfSixOrEightPerHero) {
    std::string text = "Ment_EN,Ment_DE,Face_Type,Face_Type_3D\n";
    for (int32_t row = 0; row < 160; ++row) {
        // The last column holds the row number itself, so a loaded record shows which rows it was
        // built from. The plain face type repeats 0 to 4 and so stays in a narrow range.
        text +=
            "M" + std::to_string(row) + ",D," + std::to_string(row % 5) + "," + std::to_string(row) + "\n";
    }
    WriteTable("Hero_Spine_Touch_Ment", text);
    WriteTable("Hero_SkinSpine_Touch_Ment",
               "Ment_EN,Ment_DE,Face_Type,Face_Type_3D\nLook\\nat me,Schau,2,1\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.heroSpineTouchMent.size(), 22u);
    // Returns a copy of the 3D face list, which in this test is the list of source rows.
    const auto rows = [](const HeroSpineTouchMent& ment) { return ment.faceType_3D; };
    EXPECT_EQ(rows(store.heroSpineTouchMent.at(2)), (std::vector<int32_t>{16, 17, 18, 19, 20, 21, 22, 23}));
    // Hero 3 has a block of six, from 24 to 29, so hero 4 starts at 30. With eight rows for
    // everyone it would start at 32.
    EXPECT_EQ(rows(store.heroSpineTouchMent.at(3)), (std::vector<int32_t>{24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(rows(store.heroSpineTouchMent.at(4)).front(), 30);
    EXPECT_EQ(rows(store.heroSpineTouchMent.at(4)).back(), 37);
    EXPECT_EQ(rows(store.heroSpineTouchMent.at(21)), (std::vector<int32_t>{154, 155, 156, 157, 158, 159}));
    EXPECT_EQ(store.heroSpineTouchMent.at(21).touchMents.front(), "M154");
    EXPECT_EQ(store.heroSpineTouchMent.at(2).faceType.front(), 16 % 5);
    const HeroSpineTouchMent& skin = store.heroSkinSpineTouchMent.at(0);
    // The one skin row forms a complete record: skin lines are not gathered into blocks, and their
    // escape is kept as written.
    EXPECT_EQ(skin.touchMents, (std::vector<std::string>{"Look\\nat me"}));
    EXPECT_EQ(skin.faceType, (std::vector<int32_t>{2}));
    EXPECT_EQ(skin.faceType_3D, (std::vector<int32_t>{1}));
}

TEST_F(DesignDataTest, PortraitPlacementCoversTheFixedEntriesAndZeroesTheRest) {
    DataManager* store = nullptr;
    {
        // The portrait lists are assigned after the component is added, and the load needs them.
        // Both steps therefore stay inside the build scope, and nothing is checked until it has
        // closed.
        engine::Engine::BuildScope scope;
        engine::GameObject* object = engine::GameObject::Create("DataManager");
        store = object->AddComponent<DataManager>();
        store->heroSpineDatas = DataManager::MakeSpineDatas("Hero_", 23);
        store->heroSkinSpineDatas = DataManager::MakeSpineDatas("Skin_", 26);
    }
    ASSERT_TRUE(store->isLoaded) << store->loadError;
    ASSERT_EQ(store->heroSpinePosInfos.size(), 23u);
    ASSERT_EQ(store->heroSkinSpinePosInfos.size(), 26u);
    const HeroSpinePosInfo& hero3 = store->heroSpinePosInfos[3];
    EXPECT_EQ(hero3.idx, 3);
    EXPECT_EQ(hero3.spinData->name, "Hero_3");
    EXPECT_FLOAT_EQ(hero3.localPos.x, -954.959f);
    EXPECT_FLOAT_EQ(hero3.localPos.y, 71.785f);
    EXPECT_FLOAT_EQ(hero3.sizeDelta.x, 3537.836f);
    EXPECT_FLOAT_EQ(hero3.localScale.z, 0.42f);
    // Entry 22 has a portrait but no fixed placement. It still gets a record, so the list is as
    // long as the portrait list, and its position, size and scale are zero. A caller that applies
    // such a record as it stands draws nothing visible.
    const HeroSpinePosInfo& extra = store->heroSpinePosInfos[22];
    EXPECT_EQ(extra.spinData->name, "Hero_22");
    EXPECT_EQ(extra.localPos.x, 0.0f);
    EXPECT_EQ(extra.sizeDelta.y, 0.0f);
    EXPECT_EQ(extra.localScale.x, 0.0f);
    const HeroSpinePosInfo& skin25 = store->heroSkinSpinePosInfos[25];
    EXPECT_FLOAT_EQ(skin25.localPos.x, -1022.0f);
    EXPECT_FLOAT_EQ(skin25.localScale.y, 0.3f);
    EXPECT_EQ(store->spineAniNameInfo[0], "normal");
    EXPECT_EQ(store->spineAniNameInfo[4], "emotion4");
}

// ---- language change ----

TEST_F(DesignDataTest, LanguageChangeReloadsOnlyTheLanguageGroup) {
    DataManager& store = CreateStore(2);
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.csv_Lang, "EN");
    // The names are copied, not referenced, because the change replaces the records they come
    // from.
    const std::string englishItem = store.itemInfo.at(1).itemName;
    const std::string englishHero = store.heroInfo.at(0).heroPassive;
    // A load leaves this map empty, so an entry is planted by hand. That it is gone afterwards
    // shows that the change clears the map.
    store.seasonPassInfo[0] = SeasonPassInfo{1, 2, 3};
    const size_t items = store.itemInfo.size();
    const size_t heroes = store.heroInfo.size();
    const size_t touchMents = store.heroSpineTouchMent.size();
    const size_t nameTags = store.nameTagInfo.size();
    // These addresses are compared later but never read through, so the comparison works even if a
    // change to the store were to free the records.
    const UpgradeItemInfo* upgrade = &store.upgradeItemInfo.at(1);
    const StageMonsterInfo* stage = &store.stageInfo.at(0);
    const EnemyInfo* enemy = &store.enemyInfo.begin()->second;
    const ChromaInfo* chroma = &store.chromaInfo.at(0);
    const size_t portraits = store.heroSpinePosInfos.size();

    ASSERT_TRUE(store.ChangeLanguage(6)) << store.loadError;
    EXPECT_EQ(store.csv_Lang, "DE");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 6);
    EXPECT_EQ(englishItem, "Long Sword");
    EXPECT_EQ(englishHero, "Keen Eye");
    EXPECT_EQ(store.itemInfo.at(1).itemName, "Langschwert");
    EXPECT_EQ(store.heroInfo.at(0).heroPassive, "Scharfes Auge");
    EXPECT_EQ(store.nameTagInfo.at(0).nametag_name, "Neuling");
    EXPECT_EQ(store.npcInfo.at(0).npcLastName, "der Teufel");
    // Boss names are translated, so the boss map belongs to the reloaded group. The ordinary
    // enemies, which carry no name, keep their records.
    EXPECT_EQ(store.enemyBossInfo.begin()->second.enemyName, "Uralter Baumhirte");
    EXPECT_TRUE(store.seasonPassInfo.empty());
    // Emptied before reloading: the same tables give the same counts.
    EXPECT_EQ(store.itemInfo.size(), items);
    EXPECT_EQ(store.heroInfo.size(), heroes);
    EXPECT_EQ(store.heroSpineTouchMent.size(), touchMents);
    EXPECT_EQ(store.nameTagInfo.size(), nameTags);
    // The once group keeps the very same records.
    EXPECT_EQ(&store.upgradeItemInfo.at(1), upgrade);
    EXPECT_EQ(&store.stageInfo.at(0), stage);
    EXPECT_EQ(&store.enemyInfo.begin()->second, enemy);
    EXPECT_EQ(&store.chromaInfo.at(0), chroma);
    EXPECT_EQ(store.heroSpinePosInfos.size(), portraits);
    // Still five entries: the change neither doubles nor drops the fixed rewards.
    EXPECT_EQ(store.dailyMissionRewardInfo.size(), 5u);
}

// The number is checked before anything is touched. A refusal leaves the language code, the loaded
// texts and the saved number at English, so the next start is not affected either.
TEST_F(DesignDataTest, LanguageChangeToAnUnknownNumberChangesNothing) {
    DataManager& store = CreateStore(2);
    const std::string item = store.itemInfo.at(1).itemName;
    EXPECT_FALSE(store.ChangeLanguage(14));
    EXPECT_EQ(store.csv_Lang, "EN");
    EXPECT_EQ(store.itemInfo.at(1).itemName, item);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 2);
}

// The hook is static and the first one captures a local list by reference, so it must not stay in
// place after the test; the guard is there for that. An empty string returned from the hook means
// success, and other text is taken as the fault.
TEST_F(DesignDataTest, StatusNamesAreRefreshedInTheCurrentLanguageBeforeTheTables) {
    design_data_test::StatusNameRefresherGuard guard;
    std::vector<std::string> calls;
    DataManager::SetStatusNameRefresher([&](const std::string& lang) {
        calls.push_back(lang);
        return std::string();
    });
    DataManager& store = CreateStore(0);
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_TRUE(store.ChangeLanguage(1));
    // There is one call per load, and the second gets "JP". The store has therefore switched its
    // code before it calls the hook, so the names are not fetched in the old language.
    EXPECT_EQ(calls, (std::vector<std::string>{"KR", "JP"}));

    DataManager::SetStatusNameRefresher(
        [](const std::string&) { return std::string("table \"Status\" is missing"); });
    EXPECT_FALSE(store.InitAll(false));
    EXPECT_EQ(store.loadError, "table \"Status\" is missing");
    // The item map was full before this call. It is empty now, so the old records are dropped even
    // though the hook failed before a table was read. After such a failure the store holds no
    // items to fall back on.
    EXPECT_TRUE(store.itemInfo.empty());
}

// The modes' own tables are checked with the store's at the first load, after them; the first fault
// stops the load with its message. A fault a mode's reader meets later stops the store all the same.
TEST_F(DesignDataTest, ModeTableFaultsStopTheFirstLoadAndAReaderFaultStopsTheStore) {
    // Clears the static checks when the test ends, also when an ASSERT returns early. One of them
    // captures a local list by reference and would otherwise be called by the next store.
    struct ChecksGuard {
        ~ChecksGuard() { DataManager::SetModeTableChecks({}); }
    } guard;
    std::vector<size_t> itemsSeen;
    DataManager::SetModeTableChecks(
        {[&] {
             // The check reaches the store through the static instance, which therefore has to be
             // set before the first load runs the checks.
             itemsSeen.push_back(DataManager::instance->itemInfo.size());
             return std::string();
         },
         [] { return std::string("design table \"Mode\", row 0 (line 2): broken"); },
         [] { return std::string("never reached"); }});
    DataManager& store = CreateStore(0);
    EXPECT_FALSE(store.isLoaded);
    EXPECT_EQ(store.loadError, "design table \"Mode\", row 0 (line 2): broken");
    ASSERT_EQ(itemsSeen.size(), 1u);
    EXPECT_GT(itemsSeen[0], 0u) << "the store's tables are in place when a mode's check runs";

    // With the failing check removed, the same store can load again from the start; the earlier
    // failure does not stick to it.
    DataManager::SetModeTableChecks({});
    ASSERT_TRUE(store.InitAll(true)) << store.loadError;
    // The report is a static call without a store argument. It finds the live store itself, marks
    // it as not loaded although its load succeeded, and leaves the message unchanged.
    DataManager::ReportTableFault("design table \"PVP_Buff_Info\", row 3 (line 5): short");
    EXPECT_FALSE(store.isLoaded);
    EXPECT_EQ(store.loadError, "design table \"PVP_Buff_Info\", row 3 (line 5): short");
}

// ---- content faults ----

struct FaultCase {
    // The table name and text are views, not copies. They have to point to literals or to the
    // constants below, which live for the whole run; a text joined on the spot within a case would
    // be gone before the test reads it.
    std::string_view table;
    std::optional<std::string_view> text;  // none: the table is removed
    // Fragments that must all occur in the message, in whatever order. The rest of its wording can
    // change without breaking a case.
    std::vector<std::string_view> messageParts;
};

// Runs one test body for each fault case on the usual fixture. A new case has to name a table that
// is loaded no later than the ordinary enemies, since the body ends by checking that their map is
// still empty.
class DesignDataFaultTest : public DesignDataTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DesignDataFaultTest, ContentFaultStopsLoadingWithAMessageNamingTheCell) {
    const FaultCase& c = GetParam();
    // An empty text is not the same as no text. An empty one writes a table without content, which
    // is reported as having no rows, while an absent one removes the table, which is reported as
    // missing.
    if (c.text) {
        WriteTable(c.table, *c.text);
    } else {
        RemoveTable(c.table);
    }
    DataManager& store = CreateStore();
    EXPECT_FALSE(store.isLoaded);
    for (const std::string_view part : c.messageParts) {
        EXPECT_NE(store.loadError.find(part), std::string::npos)
            << "message: " << store.loadError << "\nmissing: " << part;
    }
    // Loading stopped at the table: the tables after it in the loading order stay empty.
    EXPECT_TRUE(store.enemyInfo.empty());
}

// Shared by the texts below, each of which adds rows with a single fault so that the message can
// be tied to one cell.
const std::string kUnlockHeader =
    "Partner_Unlock_Index,Partner_Unlock_Name_EN,Partner_Unlock_Name_DE,Partner_Unlock_Status,"
    "Partner_Unlock_IsPercent\n";
const std::string kUnlockFloat = kUnlockHeader + "1,Attack,Angriff,0,1\n2,Hp,LP,1.5,1\n";
const std::string kUnlockText = kUnlockHeader + "1,Attack,Angriff,zero,1\n";
const std::string kUnlockRepeat = kUnlockHeader + "1,Attack,Angriff,0,1\n2,Hp,LP,20,1\n1,Again,Wieder,0,1\n";
// Four cells under five columns. The message names the first column left without a cell, and does
// not treat the missing flag as 0.
const std::string kUnlockShort = kUnlockHeader + "1,Attack,Angriff,0\n";
// The second row shares its hero with the first and is fine. The third repeats both hero and star,
// and that pair is the key that must be unique.
const std::string kStarRepeat =
    "Hero_Idx,Hero_Star,Hero_Star_DamageUp,Hero_Star_HpUp,Hero_Star_Detail_EN,Hero_Star_Detail_DE\n"
    "1,1,2,3,a,b\n1,2,2,3,a,b\n1,1,2,3,a,b\n";
// The detail is 1004, which is read as a number. This column insists on text, so digits are a
// fault here although an item name would accept them.
const std::string kStarDigits =
    "Hero_Idx,Hero_Star,Hero_Star_DamageUp,Hero_Star_HpUp,Hero_Star_Detail_EN,Hero_Star_Detail_DE\n1,1,2,3,"
    "1004,b\n";
// Both rows have type 0, which is allowed because name tags are keyed by position. The fault is
// the name made of digits in the second row.
const std::string kNameTagDigits = "NameTag_Type,NameTag_Name_EN,NameTag_Name_DE\n0,Rookie,N\n0,1004,x\n";
// The German columns are left out. With the store in English, a column of another language is not
// asked for, so its absence does not disturb the case.
const std::string kBossRepeat =
    "Enemy_Index,Enemy_Ch,Enemy_Type,Enemy_Name_EN,Enemy_Attack_Sound,Enemy_MoveSound,Enemy_DeathSound,"
    "Enemy_Event_Attack_Type,Enemy_Event_Difficulty,Enemy_Dungeon_Diff\n"
    "4,1,3,Treant,1,2,3,3,2,2\n4,1,3,Again,1,2,3,3,2,2\n";
// Many columns are missing, but the load stops at the first one it asks for and does not find, so
// the message names Item_Type alone.
const std::string kItemNoType = "Item_Index,Item_Name_EN\n1,Sword\n";
const std::string kTaxRepeat =
    "Tax_Stage,Tax_Gold,Tax_Scroll_Hero,Tax_Scroll_Sword,Tax_Scroll_Bow,Tax_Scroll_Magic,Tax_Scroll_Armor,"
    "Tax_Scroll_Ring,Tax_Scroll_Bracelet,Tax_Scroll_Earring,Tax_Scroll_Necklace\n"
    "0,1,1,1,1,1,1,1,1,1,1\n0,1,1,1,1,1,1,1,1,1,1\n";
const std::string kTopRepeat = "Stage_Idx,Enemy_Damage,Enemy_Hp,Enemy_Damage_P\n1,1,1,1\n1,2,2,2\n";
// Builds a one-column table of the given length. The comma after the T adds an empty second cell,
// which the layout rule lets pass, so the row count stays the only fault.
std::string TitleRows(int32_t rows) {
    std::string text = "Special_Title_EN\n";
    for (int32_t row = 0; row < rows; ++row) text += "T,\n";
    return text;
}
std::string TouchRows(int32_t rows) {
    std::string text = "Ment_EN,Face_Type,Face_Type_3D\n";
    for (int32_t row = 0; row < rows; ++row) text += "M,1,1\n";
    return text;
}
// One row short of the 22 × 5 = 110 titles needed. The message must give both numbers.
const std::string kTitles109 = TitleRows(109);
// One row short of the 160 that the blocks of six and eight take up.
const std::string kTouch159 = TouchRows(159);

// Broken layouts and values a column cannot hold.
const std::string kScrollHeader = "Scroll_Idx,Scroll_Name_EN,Scroll_Detail_EN\n";
// The open quote in the first cell leaves the commas after it splitting as usual: read past, the row
// would load as if nothing were wrong.
const std::string kScrollOpenQuote = kScrollHeader + "1,Hero Scroll,Grows heroes\n\"2,Sword Scroll,Sharp\n";
// A fault in the header is reported by line and cell number, with no row or column name.
const std::string kScrollHeaderOpenQuote = "Scroll_Idx,\"Scroll_Name_EN,Scroll_Detail_EN\n1,A,B\n";
// The fourth cell has content, and that makes it a fault: text beyond the last column would
// otherwise be dropped unnoticed. An empty cell in the same place loads.
const std::string kScrollExtraCell =
    kScrollHeader + "1,Hero Scroll,Grows heroes\n2,Sword Scroll,Sharp,oops\n";
const std::string kSkinHeader =
    "Skin_Hero,Skin_Hero_Order,Skin_Price,Skin_Get_Type,Skin_Name_EN,Skin_Option_Detail_EN,Skin_Unlock_Index,"
    "Skin_Unlock_Value\n";
const std::string kSkinNegativePrice = kSkinHeader + "1,1,300,1,Knight,Atk,1,2\n2,1,-100,1,Mage,Hp,2,3\n";
// Hero numbers start at 1 in the table and are stored less one, so a 0 would become hero -1.
const std::string kSkinHeroZero = kSkinHeader + "0,1,300,1,Knight,Atk,1,2\n";
// An empty cell counts as the empty text, not as 0. Otherwise a forgotten price would load as a
// free skin.
const std::string kSkinEmptyPrice = kSkinHeader + "1,1,,1,Knight,Atk,1,2\n";
const std::string kUpgradeNegativeGold =
    "Now_Level,Need_Gold,Need_Scroll,Accumulated_Gold,Accumulated_Scroll\n1,1000,1,0,0\n2,-1200,2,1000,1\n";
const std::string kStageNegativeMonster =
    "Monster_Index_1,Monster_Index_2,Monster_Index_3,Monster_Index_4,Monster_Index_5,Monster_Atk,Monster_Hp,"
    "Monster_Gold,Monster_Exp,Boss_Gold,Boss_Exp,Scroll_Type_1,Scroll_Type_2,Scroll_Amount,Scroll_Drop,"
    "Item_Drop\n1,2,-3,4,5,25,400,8,4,400,150,1,2,1,10,5\n";
// The first row uses face 4, the highest allowed, and must pass, so the message has to point at
// the second row with its 6.
const std::string kConditionFaceSix = "Character_Number,Condition,Face_Type,Ment_EN\n1,0,4,Ouch\n1,1,6,Hot\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, DesignDataFaultTest,
    ::testing::Values(
        FaultCase{"Skin_Info", std::nullopt, {"\"Skin_Info\"", "missing"}},
        FaultCase{
            "Item_Info", kItemNoType, {"\"Item_Info\"", "row 0 (line 2)", "column \"Item_Type\"", "header"}},
        FaultCase{
            "Character_Unlock_Info",
            kUnlockFloat,
            {"\"Character_Unlock_Info\"", "row 1 (line 3)", "\"Partner_Unlock_Status\"", "integer", "1.5"}},
        FaultCase{"Character_Unlock_Info", kUnlockText, {"row 0", "\"Partner_Unlock_Status\"", "\"zero\""}},
        FaultCase{"Character_Unlock_Info",
                  kUnlockRepeat,
                  {"\"Character_Unlock_Info\"", "row 2 (line 4)", "\"Partner_Unlock_Index\"",
                   "repeats the key 1 of row 0 (line 2)"}},
        FaultCase{"Character_Unlock_Info", kUnlockShort, {"row 0", "\"Partner_Unlock_IsPercent\"", "short"}},
        FaultCase{"HeroStar_Info", kStarRepeat, {"\"HeroStar_Info\"", "row 2", "repeats the key (1, 1)"}},
        FaultCase{
            "HeroStar_Info", kStarDigits, {"\"HeroStar_Info\"", "\"Hero_Star_Detail_EN\"", "must hold text"}},
        FaultCase{
            "NameTag_Info", kNameTagDigits, {"\"NameTag_Info\"", "row 1", "\"NameTag_Name_EN\"", "1004"}},
        FaultCase{"Enemy_Boss_Info", kBossRepeat, {"\"Enemy_Boss_Info\"", "row 1", "repeats the key 4"}},
        FaultCase{
            "CharacterSpecialMessage_Title", kTitles109, {"\"CharacterSpecialMessage_Title\"", "110", "109"}},
        FaultCase{"Hero_Spine_Touch_Ment", kTouch159, {"\"Hero_Spine_Touch_Ment\"", "160", "159"}},
        FaultCase{"Level_Info", std::nullopt, {"\"Level_Info\"", "missing"}},
        FaultCase{"Tax_Chapter_Info", kTaxRepeat, {"\"Tax_Chapter_Info\"", "repeats the key 0"}},
        FaultCase{
            "Top_Enemy_Info",
            kTopRepeat,
            {"\"Top_Enemy_Info\"", "row 1 (line 3)", "\"Stage_Idx\"", "repeats the key 1 of row 0 (line 2)"}},
        FaultCase{"Enemy_Info", std::nullopt, {"\"Enemy_Info\"", "missing"}},
        // A tower floor's enemy stats scale its enemies: none may be negative.
        FaultCase{"Top_Enemy_Info",
                  "Stage_Idx,Enemy_Damage,Enemy_Hp,Enemy_Damage_P\n1,42,720,105\n2,54,-940,110\n",
                  {"\"Top_Enemy_Info\"", "row 1 (line 3)", "column \"Enemy_Hp\"",
                   "must not be negative, not -940"}},
        FaultCase{"Top_Enemy_Info",
                  "Stage_Idx,Enemy_Damage,Enemy_Hp,Enemy_Damage_P\n1,-5,720,105\n",
                  {"\"Top_Enemy_Info\"", "row 0 (line 2)", "column \"Enemy_Damage\"", "not -5"}},
        FaultCase{"Top_Enemy_Info",
                  "Stage_Idx,Enemy_Damage,Enemy_Hp,Enemy_Damage_P\n1,42,720,-1\n",
                  {"\"Top_Enemy_Info\"", "row 0 (line 2)", "column \"Enemy_Damage_P\"", "not -1"}},
        // Empty tables: no text, a header alone with or without its line end.
        FaultCase{"Scroll_Info", "", {"design table \"Scroll_Info\"", "has no rows"}},
        FaultCase{"Scroll_Info", kScrollHeader, {"design table \"Scroll_Info\"", "a header but no rows"}},
        FaultCase{
            "Scroll_Info", "Scroll_Idx,Scroll_Name_EN,Scroll_Detail_EN", {"\"Scroll_Info\"", "no rows"}},
        FaultCase{"Level_Info", "level_index,level_exp\r\n\r\n,skipped\r\n", {"\"Level_Info\"", "no rows"}},
        // Layout.
        FaultCase{
            "Scroll_Info",
            kScrollOpenQuote,
            {"\"Scroll_Info\"", "row 1 (line 3)", "column \"Scroll_Idx\"", "quoted cell is not closed"}},
        FaultCase{"Scroll_Info",
                  kScrollHeaderOpenQuote,
                  {"\"Scroll_Info\"", "header (line 1), cell 2", "quoted cell is not closed"}},
        FaultCase{"Scroll_Info",
                  kScrollExtraCell,
                  {"\"Scroll_Info\"", "row 1 (line 3)", "cell 4", "beyond the header's 3 columns"}},
        // Values a column cannot hold.
        FaultCase{
            "Skin_Info",
            kSkinNegativePrice,
            {"\"Skin_Info\"", "row 1 (line 3)", "column \"Skin_Price\"", "must not be negative, not -100"}},
        FaultCase{"Skin_Info", kSkinHeroZero, {"row 0", "column \"Skin_Hero\"", "at least 1, not 0"}},
        FaultCase{"Skin_Info",
                  kSkinEmptyPrice,
                  {"row 0", "column \"Skin_Price\"", "must hold an integer, not the text \"\""}},
        FaultCase{"Upgrade_Item_Info",
                  kUpgradeNegativeGold,
                  {"\"Upgrade_Item_Info\"", "row 1", "column \"Need_Gold\"", "-1200"}},
        FaultCase{"Stage_Info",
                  kStageNegativeMonster,
                  {"\"Stage_Info\"", "row 0", "column \"Monster_Index_3\"", "negative, not -3"}},
        FaultCase{"CharacterConditionMessage",
                  kConditionFaceSix,
                  {"\"CharacterConditionMessage\"", "row 1", "column \"Face_Type\"", "from 0 to 4, not 6"}}));

// What the layout and range rules leave alone: a trailing comma or empty quoted cell after the last
// column, and the negative values that mean "none" or "not offered".
TEST_F(DesignDataTest, EmptyTrailingCellsAndNegativesThatMeanNoneStillLoad) {
    // The first row ends in one empty cell too many. The second has two, a pair of quotes with
    // nothing between them and a single space. None of these holds content that could be lost, so
    // both rows load.
    WriteTable("Scroll_Info", kScrollHeader + "1,Hero Scroll,Grows heroes,\n2,Sword Scroll,Sharp,\"\", \n");
    // A price of 0 is allowed, since the rule rejects values below zero. The get type and the
    // unlock value have no such rule and keep their negative numbers as written.
    WriteTable("Skin_Info", kSkinHeader + "1,1,0,-1,Knight,Atk,1,-2\n");
    DataManager& store = CreateStore();
    ASSERT_TRUE(store.isLoaded) << store.loadError;
    ASSERT_EQ(store.scrollInfo.size(), 2u);
    EXPECT_EQ(store.scrollInfo.at(1).scrollDetail, "Sharp");
    EXPECT_EQ(store.heroSkinInfo.at(0).skinGetType, -1);  // 0 or less: not offered in the cube draw
    EXPECT_EQ(store.heroSkinInfo.at(0).unlock_value, -2);
    // The sample tables use -1 for "no fixed option" and as a speaker of special story lines.
    EXPECT_EQ(store.itemInfo.at(7).itemOptionStatusType, (std::vector<int32_t>{-1, -1}));
    // One line with speaker -1 is enough, so the flag is gathered over the whole map and checked
    // once after the loop.
    bool speakerMinusOne = false;
    for (const auto& [key, line] : store.heroSpecialInfo) speakerMinusOne |= line.Special_IsMe == -1;
    EXPECT_TRUE(speakerMinusOne);
}

// A failed load is not rolled back. Items and scrolls come before the removed table and stay
// filled, while the missions, levels and stages behind it stay empty. Code must therefore look at
// the loaded flag and not take a filled map as proof of a complete load.
TEST_F(DesignDataTest, FaultKeepsEarlierTablesAndLeavesLaterOnesEmpty) {
    RemoveTable("Daily_Info");
    DataManager& store = CreateStore();
    EXPECT_FALSE(store.isLoaded);
    EXPECT_NE(store.loadError.find("\"Daily_Info\""), std::string::npos);
    EXPECT_FALSE(store.itemInfo.empty());
    EXPECT_FALSE(store.scrollInfo.empty());
    EXPECT_TRUE(store.dailyMissionInfo.empty());
    EXPECT_TRUE(store.weeklyMissionInfo.empty());
    EXPECT_TRUE(store.levelInfo.empty());
    EXPECT_TRUE(store.stageInfo.empty());
}

// The store starts in German, but the table has the English columns alone. The load does not fall
// back to English: it stops and names the column with the German ending.
TEST_F(DesignDataTest, ColumnMissingForTheCurrentLanguageIsAFault) {
    WriteTable("Scroll_Info", "Scroll_Idx,Scroll_Name_EN,Scroll_Detail_EN\n1,Hero Scroll,Grows heroes\n");
    DataManager& store = CreateStore(6);
    EXPECT_FALSE(store.isLoaded);
    EXPECT_NE(store.loadError.find("column \"Scroll_Name_DE\""), std::string::npos) << store.loadError;
}

TEST_F(DesignDataTest, TooFewPortraitsIsAFault) {
    DataManager* store = nullptr;
    {
        engine::Engine::BuildScope scope;
        store = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        // One portrait too few for the heroes, while the 26 for the skins are enough, so the fault
        // can come from the hero list alone. Too many would be accepted, as the placement test
        // shows with 23.
        store->heroSpineDatas = DataManager::MakeSpineDatas("Hero_", 21);
        store->heroSkinSpineDatas = DataManager::MakeSpineDatas("Skin_", 26);
    }
    EXPECT_FALSE(store->isLoaded);
    EXPECT_NE(store->loadError.find("portrait"), std::string::npos) << store->loadError;
    EXPECT_NE(store->loadError.find("21"), std::string::npos) << store->loadError;
}

TEST_F(DesignDataTest, FaultDuringALanguageChangeIsReported) {
    DataManager& store = CreateStore(2);
    ASSERT_TRUE(store.isLoaded);
    // The sample tables have every language; a fixture table without German columns fails the change.
    EXPECT_TRUE(store.ChangeLanguage(6));
    // The code is set directly because ChangeLanguage would refuse it. Column names are built from
    // it, so the reload looks for Item_Name_XX and stops at the item table.
    store.csv_Lang = "XX";
    EXPECT_FALSE(store.InitAll(false));
    EXPECT_NE(store.loadError.find("\"Item_Info\""), std::string::npos);
    EXPECT_NE(store.loadError.find("Item_Name_XX"), std::string::npos);
    // The flag was true after the successful change to German. A failed reload has to take it
    // back, or callers would go on using a store whose maps are no longer filled.
    EXPECT_FALSE(store.isLoaded);
}

}  // namespace
