// The local backend's hero growth requests, sent by the client's own request functions over loopback:
// prices come from the server's tables and the stored record, the talent is rolled on the server, and
// nothing is stored unless the answer is "OK".
#include <functional>
#include <string>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Sends hero, item, talent and mastery growth requests for one freshly signed-up account and
// checks each reply code together with the record it leaves behind. A test shapes the stored
// record with Change, sends the request through the client's function, then reads the result with
// Record. Many expected prices are read through Config(), the configuration of the running
// backend, while caps, grade steps and the unlock price are written out as numbers. Refusals are
// provoked one at a time, so the order in which the server checks its conditions is part of what
// is tested.
class GrowthRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    // The tables are loaded before connecting because the tests look up price rows with at(),
    // which throws on a missing row. A constructor cannot use a fatal assertion, so a failure here
    // does not end the test; each test therefore asserts `started` first.
    GrowthRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("growth_requests_");
        user = SignUpAndLogIn("Grower", "device-G");
    }

    // Returns a copy, so a snapshot taken before a request can be compared with a fresh one after
    // it.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Edits a copy and stores the whole record back, so fields the callback does not touch keep
    // their values.
    void Change(const std::function<void(ordered_json&)>& change) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            change(record);
            return store.SetRecord(user, record);
        });
    }
    // Hands out a reference, not a copy: writing to it, as the tests do with heroGrades, changes
    // what the running backend works with.
    local_backend::LocalBackend::Configuration& Config() { return backend.configuration(); }

    int32_t user = 0;
};

// A new account owns hero number 1 at level 1 with no star.
TEST_F(GrowthRequestsTest, HeroLevelsArePaidFromTheServersTablesAndOwnedHeroesOnly) {
    ASSERT_TRUE(started);
    const auto& prices = Config().heroLevelPrices;
    // Rows are keyed by the level being left: row 1 pays for 1 to 2. In each row `first` is gold
    // and `second` is scrolls.
    ASSERT_TRUE(prices.count(1) && prices.count(2) && prices.count(3));
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item(user, 1, 0, true, cb); }), "SCROLL");
    Change([](ordered_json& r) {
        r["scroll_hero"] = 100;
        r["gold"] = 1000000;
    });
    // The balances were just filled, so this refusal can only come from ownership, not from the
    // price.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item(user, 2, 0, true, cb); }), "ERROR");  // not owned
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item(user, 1, 0, true, cb); }), "OK");
    EXPECT_EQ(Record()["hero_level"][0], 2);
    EXPECT_EQ(Record()["gold"], 1000000 - prices.at(1).first);
    // Two levels at once cost the two rows.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item_Multi(user, 1, 0, true, 2, cb); }), "OK");
    // From level 2, two more levels give 4 and charge rows 2 and 3, on top of row 1 paid before.
    EXPECT_EQ(Record()["hero_level"][0], 4);
    EXPECT_EQ(Record()["gold"], 1000000 - prices.at(1).first - prices.at(2).first - prices.at(3).first);
    EXPECT_EQ(Record()["scroll_hero"], 100 - prices.at(1).second - prices.at(2).second - prices.at(3).second);
    // Past 65: refused, nothing taken.
    const ordered_json before = Record();
    // The hero is at 4, and 4 + 62 = 66 is one past the last level. The request is refused whole,
    // not cut down to the 61 levels that would fit.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item_Multi(user, 1, 0, true, 62, cb); }), "MAX");
    EXPECT_EQ(Record(), before);
}

TEST_F(GrowthRequestsTest, ItemMultiLevelUpStopsAtTheGradesCap) {
    ASSERT_TRUE(started);
    Change([](ordered_json& r) {
        r["scroll_bow"] = 1000;
        r["gold"] = 10000000;
    });
    // The bow is grade 1 on the server (cap 20), level 1.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item_Multi(user, 2, 2, true, 20, cb); }), "MAX");
    // 1 + 20 = 21 was over the cap, while 1 + 19 = 20 lands exactly on it and is accepted.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item_Multi(user, 2, 2, true, 19, cb); }), "OK");
    EXPECT_EQ(Record()["item_level"][1], 20);
    // The bow already stands at its cap here, so "ERROR" instead of "MAX" shows that the type is
    // checked first.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item_Multi(user, 2, 1, true, 1, cb); }),
              "ERROR");  // wrong type
}

TEST_F(GrowthRequestsTest, StarsNeedLevelGoldAndTokensInThatOrder) {
    ASSERT_TRUE(started);
    // Row 0 is the price of the first star: `first` is gold, `second` is hero tokens.
    const auto& star0 = Config().heroStarPrices.at(0);
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 1, true, cb); }), "LEVEL");
    Change([](ordered_json& r) {
        r["hero_level"][0] = 10;
        r["gold"] = 0;
    });
    // Tokens are missing as well at this point, so this answer fixes gold as the earlier check.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 1, true, cb); }), "GOLD");
    Change([](ordered_json& r) { r["gold"] = 10000000; });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 1, true, cb); }), "TOKEN");
    // hero_token is an array placed by hero number minus one, so hero 1 uses slot 0. Three tokens
    // above the price must remain afterwards.
    Change([&](ordered_json& r) { r["hero_token"] = {star0.second + 3}; });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 1, true, cb); }), "OK");
    EXPECT_EQ(Record()["hero_upgrade"][0], 1);
    EXPECT_EQ(Record()["hero_token"][0], 3);
    EXPECT_EQ(Record()["gold"], 10000000 - star0.first);
    Change([](ordered_json& r) { r["hero_upgrade"][0] = 5; });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 1, true, cb); }), "STAR");
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 7, true, cb); }), "ERROR");  // not owned
}

TEST_F(GrowthRequestsTest, UnlockTakesTheGradesTokensOnceAndAddsTheHero) {
    ASSERT_TRUE(started);
    // Fixing the grade here makes the unlock price 40 tokens whatever the content says: 39 are
    // refused, and 41 leave 1.
    Config().heroGrades[5] = 4;
    EXPECT_EQ(Request([&](auto cb) { server->Combine_Hero(user, 1, cb); }), "SAME");
    Change([](ordered_json& r) { r["hero_token"] = {0, 0, 0, 0, 39}; });
    EXPECT_EQ(Request([&](auto cb) { server->Combine_Hero(user, 5, cb); }), "NO");
    Change([](ordered_json& r) { r["hero_token"][4] = 41; });
    EXPECT_EQ(Request([&](auto cb) { server->Combine_Hero(user, 5, cb); }), "OK");
    const ordered_json r = Record();
    // Hero 5 is appended as the second owned hero, so its level, combat power and weapon sit in
    // slot 1, while its tokens stay in slot 4. The per-hero arrays must grow together or their
    // positions stop matching.
    EXPECT_EQ(r["hero_index"], (ordered_json{1, 5}));
    EXPECT_EQ(r["hero_level"][1], 1);
    EXPECT_EQ(r["hero_combat"][1], 250);
    EXPECT_EQ(r["hero_weapon"].size(), 2u);
    EXPECT_EQ(r["hero_token"][4], 1);
    // One token is left, too few for the price, yet the answer is "SAME": ownership is checked
    // before tokens.
    EXPECT_EQ(Request([&](auto cb) { server->Combine_Hero(user, 5, cb); }), "SAME");
    EXPECT_EQ(Request([&](auto cb) { server->Combine_Hero(user, 999, cb); }), "ERROR");
}

// The server owns the combat power too: every level gained and every star adds its grade's step.
TEST_F(GrowthRequestsTest, LevelsAndStarsRaiseTheStoredCombatPowerByTheGradesSteps) {
    ASSERT_TRUE(started);
    struct Case {
        int32_t grade;
        int64_t level, star;
    };
    // Each row is grade, step per level, step per star. Grade 2 has no steps, so its combat power
    // must stay at 1000 throughout.
    const Case cases[] = {{3, 10, 50}, {4, 13, 100}, {5, 18, 200}, {6, 25, 400}, {2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        Config().heroGrades[1] = c.grade;
        // Every round resets the hero, since the round before left it at level 14 with one star.
        Change([](ordered_json& r) {
            r["hero_level"][0] = 10;
            r["hero_upgrade"][0] = 0;
            r["hero_combat"][0] = 1000;
            r["scroll_hero"] = 1000;
            r["gold"] = 100000000;
            r["hero_token"] = {1000};
        });
        EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item(user, 1, 0, true, cb); }), "OK");
        EXPECT_EQ(Record()["hero_combat"][0], 1000 + c.level);
        EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item_Multi(user, 1, 0, true, 3, cb); }), "OK");
        EXPECT_EQ(Record()["hero_combat"][0], 1000 + 4 * c.level);
        EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Hero_Star(user, 1, true, cb); }), "OK");
        // For grade 3: 1000 + 10 = 1010 after one level, 1040 after three more, and 1090 with the
        // star.
        EXPECT_EQ(Record()["hero_combat"][0], 1000 + 4 * c.level + c.star);
        // A refusal leaves it alone.
        Change([](ordered_json& r) { r["gold"] = 0; });
        EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Item(user, 1, 0, true, cb); }), "GOLD");
        EXPECT_EQ(Record()["hero_combat"][0], 1000 + 4 * c.level + c.star);
    }
}

TEST_F(GrowthRequestsTest, TalentsAreRolledOnTheServerWithinTheCap) {
    ASSERT_TRUE(started);
    // Account level 1: a cap of 3.
    Change([](ordered_json& r) { r["gold"] = 10000000; });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Ability(user, cb); }), "OK");
    // The roll is random, so the test takes the chosen number from the reply the client stored and
    // only checks its range.
    EXPECT_GE(server->selectedAbilityIdx, 1);
    EXPECT_LE(server->selectedAbilityIdx, Config().talentCount);
    EXPECT_EQ(Record()["talents"]["ability_" + std::to_string(server->selectedAbilityIdx)], 1);
    // The price row is the number of talent levels bought so far, over all talents together: 0 for
    // this one, then 1 and 2 for the pair below.
    EXPECT_EQ(Record()["gold"], 10000000 - Config().talentPrices.at(0));
    // One level is taken, so 1 + 3 = 4 exceeds the cap and 1 + 2 = 3 just fits.
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Ability_Multi(user, 3, cb); }), "LEVEL");
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Ability_Multi(user, 2, cb); }), "OK");
    // The rolls may hit one talent twice or different ones, so only the sum is certain. get throws
    // on null, so the record must hold a number for each talent, even an unrolled one.
    int64_t total = 0;
    for (int32_t n = 1; n <= Config().talentCount; ++n)
        total += Record()["talents"]["ability_" + std::to_string(n)].get<int64_t>();
    EXPECT_EQ(total, 3);
    int64_t levels = 0;
    for (const int32_t level : player->Record().userAbilityLevelInfo) levels += level;
    EXPECT_EQ(levels,
              2);  // the multi reply raised the client's talents too (the first reply is the screen's)
    EXPECT_EQ(Record()["gold"], 10000000 - Config().talentPrices.at(0) - Config().talentPrices.at(1) -
                                    Config().talentPrices.at(2));
    // The cap of 3 is used up; the higher account level makes room again, leaving gold as the only
    // thing missing.
    Change([](ordered_json& r) {
        r["gold"] = 0;
        r["player_level"] = 10;
    });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Ability(user, cb); }), "GOLD");
}

TEST_F(GrowthRequestsTest, MasteriesPayWithTheScrollsOfTheirType) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(Config().masteries.count(1));
    const auto& price = Config().masteryPrices.at(0);
    Change([](ordered_json& r) { r["gold"] = 10000000; });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Mastery(user, 1, cb); }), "SCROLL");
    Change([](ordered_json& r) { r["scroll_skill_sword"] = 5; });  // mastery 1 is of type 1
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Mastery(user, 1, cb); }), "OK");
    EXPECT_EQ(Record()["talents"]["mastery_1"], 1);
    EXPECT_EQ(Record()["scroll_skill_sword"], 5 - price.second);
    EXPECT_EQ(Record()["gold"], 10000000 - price.first);
    // Level 10 is the last for a mastery.
    Change([](ordered_json& r) { r["talents"]["mastery_1"] = 10; });
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Mastery(user, 1, cb); }), "MAX");
    EXPECT_EQ(Request([&](auto cb) { server->Upgrade_Mastery(user, 99, cb); }), "ERROR");
}

}  // namespace
