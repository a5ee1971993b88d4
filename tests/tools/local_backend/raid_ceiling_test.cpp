// The raid's damage ceiling as pure functions: a hero's attack ceiling from a small record and small
// design rows, and the saturating product a raid share is held to.
#include "tools/local_backend/raid_ceiling.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using local_backend::raid_ceiling::DamageCeiling;
using local_backend::raid_ceiling::HeroAttackCeiling;
using local_backend::raid_ceiling::Tables;
using nlohmann::ordered_json;

// Hero 2 (attack 100, +10 a level, +5 and +7 for its first two stars); a sword (attack slot, grade 2: 40
// and +4 a level), a ring of another slot (20) and a bow of the ranged-attack slot 2 (grade 1: 30, +3);
// talent 1 adds 2 flat attack a level, talent 5 one percent of attack a level, talent 8 raises items' main
// values by 10 % a level and talent 9 the base attack by 5 % a level; talent 2 aims at health.
Tables SmallTables() {
    Tables t;
    t.heroes[2] = {100, 10};
    t.starAttack[{2, 1}] = 5;
    t.starAttack[{2, 2}] = 7;
    Tables::Item sword;
    sword.statusType = 0;
    sword.values = {30, 40, 0, 0, 0, 0, 0};
    sword.rises = {3, 4, 0, 0, 0, 0, 0};
    t.items[11] = sword;
    Tables::Item ring;
    ring.statusType = 20;
    ring.values = {20, 20, 20, 20, 20, 20, 20};
    t.items[12] = ring;
    Tables::Item bow;
    bow.statusType = 2;
    bow.values = {30, 0, 0, 0, 0, 0, 0};
    bow.rises = {3, 0, 0, 0, 0, 0, 0};
    t.items[13] = bow;
    t.talents[1] = {0, 2};
    t.talents[2] = {20, 50};
    t.talents[5] = {0, 1};
    t.talents[8] = {-1, 10};
    t.talents[9] = {-1, 5};
    return t;
}

// Hero 2 at level 3 with no stars, wearing nothing, no talents; hero 1 is owned but has no design row.
ordered_json SmallRecord() {
    ordered_json r = ordered_json::object();
    r["hero_index"] = {1, 2};
    r["hero_level"] = {1, 3};
    r["hero_upgrade"] = {0, 0};
    for (const char* key :
         {"hero_weapon", "hero_armor", "hero_ring", "hero_bracelet", "hero_earring", "hero_necklace"})
        r[key] = {0, 0};
    r["user_item_index"] = {7, 8, 9};
    r["item_index"] = {11, 12, 13};
    r["item_grade"] = {2, 1, 1};
    r["item_level"] = {5, 1, 3};
    ordered_json talents = ordered_json::object();
    for (int n = 1; n <= 9; ++n) talents["ability_" + std::to_string(n)] = 0;
    r["talents"] = talents;
    return r;
}

TEST(RaidCeilingTest, AHerosAttackCeilingAddsWhatItsRecordHolds) {
    struct Case {
        const char* what;
        std::function<void(ordered_json&)> change;
        std::optional<int64_t> ceiling;
        int64_t hero = 2;
    };
    const Case cases[] = {
        {"base at level 3: 100 + 10 x 2", [](ordered_json&) {}, 120},
        {"two stars add 5 and 7", [](ordered_json& r) { r["hero_upgrade"][1] = 2; }, 132},
        {"a star without a row adds nothing", [](ordered_json& r) { r["hero_upgrade"][1] = 3; }, 132},
        {"base talent at 2: +10 % of the base", [](ordered_json& r) { r["talents"]["ability_9"] = 2; }, 132},
        {"the sword at grade 2 level 5: 40 + 4 x 4", [](ordered_json& r) { r["hero_weapon"][1] = 7; }, 176},
        {"the item talent at 5 raises the sword by half",
         [](ordered_json& r) {
             r["hero_weapon"][1] = 7;
             r["talents"]["ability_8"] = 5;
         },
         204},
        {"a ring of another stat adds nothing", [](ordered_json& r) { r["hero_ring"][1] = 8; }, 120},
        {"a class-attack item counts: 30 + 3 x 2", [](ordered_json& r) { r["hero_weapon"][1] = 9; }, 156},
        {"flat talent at 10 adds 20; percent talent at 50 adds half",
         [](ordered_json& r) {
             r["talents"]["ability_1"] = 10;
             r["talents"]["ability_5"] = 50;
         },
         210},
        {"a health talent adds nothing", [](ordered_json& r) { r["talents"]["ability_2"] = 9; }, 120},
        {"an item worn but not in the inventory adds nothing",
         [](ordered_json& r) { r["hero_weapon"][1] = 99; }, 120},
        {"a level below 1 counts as 1", [](ordered_json& r) { r["hero_level"][1] = -5; }, 100},
        {"a hero the account does not own", [](ordered_json& r) { r["hero_index"][1] = 3; }, std::nullopt},
        {"an owned hero without a design row", [](ordered_json&) {}, std::nullopt, 1},
        {"a level past 32 bits saturates instead of wrapping",
         [](ordered_json& r) { r["hero_level"][1] = std::numeric_limits<int64_t>::max(); },
         std::numeric_limits<int64_t>::max()},
    };
    const Tables tables = SmallTables();
    for (const Case& c : cases) {
        ordered_json record = SmallRecord();
        c.change(record);
        EXPECT_EQ(HeroAttackCeiling(tables, record, c.hero), c.ceiling) << c.what;
    }
}

TEST(RaidCeilingTest, TheDamageCeilingSaturatesAndIsNeverNegative) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t attack, factor, seconds, ceiling;
    };
    const Case cases[] = {{138, 100, 120, 1656000}, {138, 100, 0, 0},
                          {0, 100, 120, 0},         {-5, 100, 120, 0},
                          {138, 100, -1, 0},        {kMax, 100, 120, kMax},
                          {kMax / 2, 3, 1, kMax},   {1 << 30, 1 << 30, 1 << 30, kMax}};
    for (const Case& c : cases)
        EXPECT_EQ(DamageCeiling(c.attack, c.factor, c.seconds), c.ceiling)
            << c.attack << " x " << c.factor << " x " << c.seconds;
}

TEST(RaidCeilingTest, TablesAreReadFromTheFourDesignFiles) {
    Tables tables;
    std::string error;
    ASSERT_TRUE(local_backend::raid_ceiling::ReadTables(std::string(SOURCE_ROOT) + "/content/data/Tables",
                                                        &tables, &error))
        << error;
    ASSERT_TRUE(tables.heroes.count(1));
    EXPECT_EQ(tables.heroes.at(1).attack, 110);
    EXPECT_EQ(tables.heroes.at(1).attackUp, 7);
    ASSERT_TRUE(tables.items.count(3));
    EXPECT_EQ(tables.items.at(3).values[0], 28);
    EXPECT_EQ(tables.starAttack.at({1, 2}), 4);

    // A folder without the tables leaves them as they were and names the file.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "raid_ceiling_no_tables";
    std::filesystem::create_directories(empty);
    EXPECT_FALSE(local_backend::raid_ceiling::ReadTables(empty.string(), &tables, &error));
    EXPECT_NE(error.find("Character_Info"), std::string::npos) << error;
    EXPECT_EQ(tables.heroes.at(1).attack, 110);
    std::filesystem::remove_all(empty);
}

}  // namespace
