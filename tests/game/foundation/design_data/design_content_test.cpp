// Guards the sample design tables under content/data: they load in every language without a fault and
// their cross-references hold.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/storage/player_prefs.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/support/engine_test.h"

namespace {

// Runs the whole load once per language code from 0 up to kLanguageCount - 1. The EXPECT checks
// let the loop carry on to the next language after a failure, and the streamed language code shows
// which one failed.
TEST(DesignContent, SampleTablesLoadInEveryLanguage) {
    for (int32_t language = 0; language < DataManager::kLanguageCount; ++language) {
        // Declared inside the loop, so each language gets its own TestWorld, destroyed before the
        // next pass begins.
        test_support::TestWorld world;
        // The language has to be stored before Create, because the check on csv_Lang expects the
        // new store to have picked it up.
        engine::PlayerPrefs::SetInt("Language", language);
        DataManager* store = DataManager::Create();
        // A null store ends the whole test here, so later languages are not tried.
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->csv_Lang, *DataManager::LanguageCode(language));
        EXPECT_TRUE(store->isLoaded) << *DataManager::LanguageCode(language) << ": " << store->loadError;
        EXPECT_EQ(store->heroInfo.size(), 22u);
    }
}

// GoogleTest builds a new fixture object for each test, so SetUp loads the tables again every
// time, with language 2.
class DesignContentTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        store_ = DataManager::Create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests below can
        // dereference store_ without checking it.
        ASSERT_NE(store_, nullptr);
        ASSERT_TRUE(store_->isLoaded) << store_->loadError;
    }
    DataManager* store_ = nullptr;
};

TEST_F(DesignContentTest, HeroTablesCoverEveryHeroAndReferToKnownBonuses) {
    const DataManager& s = *store_;
    ASSERT_EQ(s.heroInfo.size(), 22u);
    EXPECT_EQ(s.heroSkillInfo.size(), 22u);
    EXPECT_EQ(s.heroSpeechInfo.size(), 22u);
    EXPECT_EQ(s.taxHeroInfo.size(), 22u);
    EXPECT_EQ(s.squareHeroFaceInfo.size(), 22u);
    // Six condition messages per hero, 132 rows in all.
    EXPECT_EQ(s.heroConditionMsgInfo.size(), 22u * 6u);
    EXPECT_EQ(s.heroSpecialTitleInfo.size(), 22u);
    EXPECT_EQ(s.heroSpineTouchMent.size(), 22u);
    for (const auto& [index, hero] : s.heroInfo) {
        // Map keys count from 0 while heroIdx counts from 1: key 0 holds hero 1 and key 21 holds
        // hero 22.
        EXPECT_EQ(hero.heroIdx, index + 1);
        EXPECT_GE(hero.heroWeapon, 1);
        EXPECT_LE(hero.heroWeapon, 3);
        for (const int32_t bonus : hero.heroUnlockTypes)
            EXPECT_EQ(s.heroUnlockInfo.count(bonus), 1u) << bonus;
        EXPECT_EQ(s.heroUnlockInfo.count(hero.heroStar3Type), 1u);
        // Star rows are keyed by the hero number counted from 1 plus the star, so the hero at key
        // 0 needs {1, 1} to {1, 5}.
        for (int32_t star = 1; star <= 5; ++star) EXPECT_EQ(s.heroStarInfo.count({index + 1, star}), 1u);
    }
    // Hero 0 is the ranged archer whose default class the stat model relies on.
    EXPECT_EQ(s.heroInfo.at(0).heroWeapon, 2);
}

TEST_F(DesignContentTest, SkinsChromasAndPortraitsLineUp) {
    const DataManager& s = *store_;
    ASSERT_EQ(s.heroSkinInfo.size(), 26u);
    EXPECT_EQ(s.heroSkinSpinePosInfos.size(), s.heroSkinInfo.size());
    EXPECT_EQ(s.heroSkinSpecialTitleInfo.size(), s.heroSkinInfo.size());
    EXPECT_EQ(s.heroSkinSpineTouchMent.size(), s.heroSkinInfo.size());
    EXPECT_EQ(s.heroSpinePosInfos.size(), 22u);
    for (const auto& [index, skin] : s.heroSkinInfo) {
        // Here heroIdx is used directly as a heroInfo key, so it counts from 0, unlike the heroIdx
        // inside heroInfo itself.
        EXPECT_EQ(s.heroInfo.count(skin.heroIdx), 1u);
        EXPECT_EQ(s.heroUnlockInfo.count(skin.unlock_index), 1u);
    }
    for (const auto& [index, chroma] : s.chromaInfo) {
        // Fatal because at() on the next line would throw for a missing skin.
        ASSERT_EQ(s.heroSkinInfo.count(chroma.chroma_hero_skin), 1u);
        // A chroma names both a skin and a hero, and the two must agree.
        EXPECT_EQ(s.heroSkinInfo.at(chroma.chroma_hero_skin).heroIdx, chroma.chroma_hero);
    }
}

TEST_F(DesignContentTest, ChaptersStagesAndEnemiesAreComplete) {
    const DataManager& s = *store_;
    ASSERT_EQ(s.stageInfo.size(), 40u);  // eight chapters of five stages
    std::set<int32_t> chapters;
    for (const auto& [key, stage] : s.stageInfo) {
        for (const int32_t enemy : stage.monster_index) {
            ASSERT_EQ(s.enemyInfo.count(enemy), 1u) << "stage " << key << " enemy " << enemy;
            // Stage keys run in blocks of five: keys 0 to 4 give chapter 1, key 5 gives chapter 2
            // and key 39 gives chapter 8.
            EXPECT_EQ(s.enemyInfo.at(enemy).enemyChapter, key / 5 + 1);
        }
        EXPECT_LT(stage.scroll_type_1, static_cast<int32_t>(s.scrollInfo.size()));
    }
    for (const auto& [number, boss] : s.enemyBossInfo) {
        EXPECT_FALSE(boss.enemyName.empty());
        // The set merges repeats, so a chapter may have several bosses; the loop below only needs
        // at least one for each chapter.
        chapters.insert(boss.enemyChapter);
    }
    for (int32_t chapter = 1; chapter <= 8; ++chapter) EXPECT_EQ(chapters.count(chapter), 1u) << chapter;
    // Row 0 is the devil of the devil's offer and row 1 the angel of the angel rooms.
    EXPECT_NE(s.npcInfo.at(0).npcLastName.find("Devil"), std::string::npos);
    EXPECT_NE(s.npcInfo.at(1).npcLastName.find("Angel"), std::string::npos);
}

TEST_F(DesignContentTest, ItemsGrowthAndTaxTablesLineUp) {
    const DataManager& s = *store_;
    // Item numbers 1 to 6 are the weapons, one for each weapon type.
    for (int32_t number = 1; number <= 6; ++number) {
        ASSERT_EQ(s.itemInfo.count(number), 1u);
        EXPECT_LE(s.itemInfo.at(number).itemType, 3);
    }
    for (const auto& [number, item] : s.itemInfo) {
        EXPECT_EQ(item.itemIdx, number);
        // Every item carries seven grade values, whatever its type.
        EXPECT_EQ(item.itemGradeValues.size(), 7u);
    }
    // Masteries are paid with scrolls of kind type + 8, and the scroll table has them.
    for (const auto& [index, mastery] : s.masteryInfo) {
        EXPECT_EQ(s.scrollInfo.count(mastery.masteryType + 8), 1u);
    }
    // The tax screen looks a record up by chapter-clear progress / 20, from 0 to the last stage.
    for (int32_t step = 0; step <= 40; ++step) EXPECT_EQ(s.taxChapterInfo.count(step), 1u) << step;
    // Level keys equal levelIdx with no offset, unlike the hero table.
    for (const auto& [level, info] : s.levelInfo) EXPECT_EQ(info.levelIdx, level);
    EXPECT_FALSE(s.upgradeHeroInfo.empty());
    EXPECT_FALSE(s.upgradeMasteryInfo.empty());
    EXPECT_FALSE(s.eventStageEnemyInfo.empty());
    EXPECT_FALSE(s.topEnemyInfo.empty());
    EXPECT_FALSE(s.dailyMissionInfo.empty());
    EXPECT_FALSE(s.weeklyMissionInfo.empty());
    for (const auto& [index, achieve] : s.achieveInfo) {
        // Each achievement name must contain the literal text {0}; the index is printed to
        // identify a row that lacks it.
        EXPECT_NE(achieve.achieveName.find("{0}"), std::string::npos) << index;
    }
    EXPECT_FALSE(s.onomatopoeiaInfo.empty());
    EXPECT_FALSE(s.nameTagInfo.empty());
}

}  // namespace
