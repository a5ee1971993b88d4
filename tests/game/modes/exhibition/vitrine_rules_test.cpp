/*
 * Checks the pure rules of the exhibition run by calling them directly, with no scene loaded.
 * Enemy figures go through a chain: difficulty picks a set, the set picks a table, the room picks
 * a section in it, and Stat turns that float entry into the integer compared here. The other tests
 * pin room kinds, the strip of room cells, list sizes and weapons. No state is shared, so the
 * tests can run in any order.
 */
#include "game/modes/exhibition/vitrine_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using vitrine_rules::RoomKind;

// The enemy values of a room: its section's, in the set of the difficulty, split parts halved.
struct RoomValues {
    int32_t difficulty;
    int32_t room;
    int32_t damage, hp;
    int32_t splitDamage, splitHp;
};

TEST(VitrineRules, EnemyValuesOfEachRoomFollowItsSectionAndTheDifficulty) {
    // Values change one room after the section's first room: at difficulty 2000 room 6 still has
    // room 1's 4000 hp and room 7 goes to 5000, just as room 11 keeps 5000 and room 12 goes to
    // 7000.
    const RoomValues cases[] = {
        {2000, 11, 700, 5000, 350, 2500},  // a new section's first room still takes the section before
        {2000, 12, 700, 7000, 350, 3500},
        {2000, 1, 600, 4000, 300, 2000},
        {2000, 6, 600, 4000, 300, 2000},
        {2000, 7, 700, 5000, 350, 2500},
        {2000, 26, 800, 10000, 400, 5000},
        {2000, 29, 900, 12000, 450, 6000},
        {1000, 2, 500, 3000, 250, 1500},
        {1000, 27, 800, 10000, 400, 5000},
        {3000, 16, 900, 8000, 450, 4000},
        {3000, 17, 1000, 10000, 500, 5000},
        {3000, 29, 1000, 15000, 500, 7500},
        // Any other difficulty plays the first set.
        {0, 12, 600, 6000, 300, 3000},
    };
    for (const RoomValues& c : cases) {
        const vitrine_rules::SectionTable& t =
            vitrine_rules::Table(vitrine_rules::SetOfDifficulty(c.difficulty));
        // The section indexes both arrays, so it must not be negative: the cast would turn it into
        // a huge index.
        const size_t s = static_cast<size_t>(vitrine_rules::SectionOfRoom(c.room));
        EXPECT_EQ(vitrine_rules::Stat(t.damage[s], false), c.damage) << c.difficulty << " room " << c.room;
        EXPECT_EQ(vitrine_rules::Stat(t.hp[s], false), c.hp) << c.difficulty << " room " << c.room;
        EXPECT_EQ(vitrine_rules::Stat(t.damage[s], true), c.splitDamage)
            << c.difficulty << " room " << c.room;
        EXPECT_EQ(vitrine_rules::Stat(t.hp[s], true), c.splitHp) << c.difficulty << " room " << c.room;
    }
}

// Ties go to the even neighbour, halved or not: 5 gives 2.5 and then 2, while 7 gives 3.5 and then
// 4.
TEST(VitrineRules, HalvedValuesRoundHalvesToEven) {
    EXPECT_EQ(vitrine_rules::Stat(5.0f, true), 2);
    EXPECT_EQ(vitrine_rules::Stat(7.0f, true), 4);
    EXPECT_EQ(vitrine_rules::Stat(2.5f, false), 2);
}

TEST(VitrineRules, EveryFifthRoomIsABossRoomAndTheLastIsTheRaidArena) {
    struct Case {
        int32_t room;
        RoomKind kind;
        // True in the listed rooms that follow a boss room, such as 6 after 5; room 1 follows
        // none.
        bool redress;
        // True in the room just before a boss: 4 and 29.
        bool bossGate;
    };
    const Case cases[] = {
        {1, RoomKind::Normal, false, false},    {4, RoomKind::Normal, false, true},
        {5, RoomKind::Boss, false, false},      {6, RoomKind::Normal, true, false},
        {11, RoomKind::Normal, true, false},    {25, RoomKind::Boss, false, false},
        {26, RoomKind::Normal, true, false},    {29, RoomKind::Normal, false, true},
        {30, RoomKind::RaidBoss, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vitrine_rules::KindOfRoom(c.room), c.kind) << c.room;
        EXPECT_EQ(vitrine_rules::RedressesAfterWait(c.room), c.redress) << c.room;
        EXPECT_EQ(vitrine_rules::BossGateLook(c.room), c.bossGate) << c.room;
    }
    // The boss number is the room divided by five, so 30 gives 6.
    EXPECT_EQ(vitrine_rules::BossPath(5), "Vitrine/Boss1");
    EXPECT_EQ(vitrine_rules::BossPath(30), "Vitrine/Boss6");
}

TEST(VitrineRules, RoomStripShowsNumbersBossMarksAndBlanksOutsideTheRun) {
    struct Case {
        int32_t currentStage, slot;
        const char* text;
        int32_t stageSprite, backgroundSprite;
    };
    // A cell shows room currentStage + slot - 2, so slot 2 is the current room. Stage 3, slot 4 is
    // boss room 5: no text, stage sprite 2. Stage 29, slot 4 would be room 31, past the end, so it
    // is blank with background -2.
    const Case cases[] = {
        {0, 0, "", 0, -2}, {0, 2, "", 0, -2}, {0, 3, "1", 0, 1}, {3, 2, "3", 0, 0},  {3, 1, "2", 0, 4},
        {3, 4, "", 2, 3},  {7, 0, "", 2, -1}, {29, 3, "", 2, 3}, {29, 4, "", 0, -2}, {30, 2, "", 2, 3},
    };
    for (const Case& c : cases) {
        const vitrine_rules::StripCell cell = vitrine_rules::StripCellOf(c.currentStage, c.slot);
        EXPECT_EQ(cell.text, c.text) << c.currentStage << "/" << c.slot;
        EXPECT_EQ(cell.stageSprite, c.stageSprite) << c.currentStage << "/" << c.slot;
        EXPECT_EQ(cell.backgroundSprite, c.backgroundSprite) << c.currentStage << "/" << c.slot;
    }
}

TEST(VitrineRules, HeroListSizesByTabAndWeaponsByHero) {
    EXPECT_EQ(vitrine_rules::ListSizeOfTab(0)->y, 900.0f);
    EXPECT_EQ(vitrine_rules::ListSizeOfTab(1)->y, 1195.0f);
    EXPECT_EQ(vitrine_rules::ListSizeOfTab(2)->y, 640.0f);
    EXPECT_EQ(vitrine_rules::ListSizeOfTab(2)->x, 920.0f);
    // Tabs outside 0 to 2 give an empty optional, which callers must test before reading a size.
    EXPECT_FALSE(vitrine_rules::ListSizeOfTab(3).has_value());
    EXPECT_FALSE(vitrine_rules::ListSizeOfTab(-1).has_value());

    EXPECT_EQ(vitrine_rules::WeaponOf(0, 1).attackType, 2);
    EXPECT_EQ(vitrine_rules::WeaponOf(0, 1).weaponType, 3);
    EXPECT_EQ(vitrine_rules::WeaponOf(4, 3).attackType, 3);
    EXPECT_EQ(vitrine_rules::WeaponOf(4, 3).weaponType, 5);
    EXPECT_EQ(vitrine_rules::WeaponOf(1, 1).weaponType, 1);
}

}  // namespace
