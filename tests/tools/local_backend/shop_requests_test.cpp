// The local backend's shop and box requests, sent by the client's own request functions over loopback:
// the server prices every offer from its own tables, rolls the draws, keeps the balances and answers the
// lack codes when they do not cover the price.
#include <functional>
#include <string>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/combat_rules.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Drives each purchase from a known starting point: a test writes balances straight into the
// server's store, sends one client request, then checks the reply code against the stored record
// and, where it matters, the client's own player record. The constructor loads the tables,
// connects, trims the draw pools and only then signs up the account whose index all helpers use.
// Request gives back just the reply code, so a test that needs more of a reply copies it inside
// its callback. Amounts are chosen so that one purchase leaves too little for the next, which lets
// a single test cover both payment and refusal.
class ShopRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    ShopRequestsTest() {
        std::string error;
        // A failed load is recorded with EXPECT because googletest's ASSERT macros cannot be used
        // in a constructor.
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("shop_requests_");
        // The server draws only what the client's design tables know.
        auto& items = backend.configuration().itemTypes;
        // The loop header has no increment: erase already returns the following iterator, and
        // advancing an erased one would be undefined.
        for (auto it = items.begin(); it != items.end();) {
            it = data->itemInfo.count(it->first) ? std::next(it) : items.erase(it);
        }
        auto& heroes = backend.configuration().heroWeapons;
        for (auto it = heroes.begin(); it != heroes.end();) {
            // The server's hero keys are one above the client's, so server hero 1 is looked up as
            // client hero 0.
            it = data->heroInfo.count(it->first - 1) ? std::next(it) : heroes.erase(it);
        }
        user = SignUpAndLogIn("Buyer", "device-B");
    }

    // Returns a copy, so a record taken before a request still shows the old state afterwards. The
    // account must exist, as the lookup result is dereferenced unchecked.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Copies the record, changes one field and writes the whole record back within one WithStore
    // call. Only the server's side changes; the client's player record is not touched here.
    void Set(const char* key, const std::string& value) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    void Set(const char* key, int64_t value) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    // A field missing from the record would read as a JSON null, and converting that to a number
    // throws, so a misspelt key fails the test instead of passing as 0.
    int64_t Stored(const char* key) { return Record()[key].get<int64_t>(); }

    int32_t user = 0;
};

TEST_F(ShopRequestsTest, GoldIsPricedByTheServerAndRefusedWhenTheRubyIsShort) {
    ASSERT_TRUE(started);
    // One ruby below the price of 100. The exact 100 set further down must then succeed and leave
    // 0, which pins the price from both sides.
    Set("ruby", 99);
    const int64_t gold = Stored("gold");
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Gold(user, 1, cb); }), "NEED");
    EXPECT_EQ(Stored("gold"), gold);
    EXPECT_EQ(Stored("ruby"), 99);
    Set("ruby", 100);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Gold(user, 1, cb); }), "OK");
    EXPECT_EQ(Stored("gold"), gold + 20000);
    EXPECT_EQ(Stored("ruby"), 0);
    // An offer the table does not hold is refused.
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Gold(user, 6, cb); }), "ERROR");
}

TEST_F(ShopRequestsTest, AnItemBoxAddsTheDrawnItemToBothRecords) {
    ASSERT_TRUE(started);
    // The ruby box costs 300, so 359 leaves 59, too little for the gold box tried at the end.
    Set("ruby", 359);
    int32_t key = 0;
    EXPECT_EQ(Request([&](auto cb) {
                  // The drawn item's index is saved before the code is passed on, because Request
                  // hands back only the code.
                  server->Buy_Box_Item(user, 2, [&key, cb](const BoxDrawReply& drawn) {
                      key = drawn.buyBoxIdx;
                      cb(drawn.msg);
                  });
              }),
              "OK");
    EXPECT_EQ(Stored("ruby"), 59);
    // Must be fatal: the at(key) lookups below would throw if the client had not received the
    // item.
    ASSERT_EQ(player->Record().invenItems.count(key), 1u);
    const ordered_json record = Record();
    // A new item is appended to the end of the parallel item arrays, so back() of each describes
    // the same item.
    EXPECT_EQ(record["user_item_index"].back().get<int32_t>(), key);
    EXPECT_EQ(record["item_index"].back().get<int32_t>(), player->Record().invenItems.at(key).itemIdx);
    // The stored grade is one above the client's: client grade 0 is stored as 1.
    EXPECT_EQ(record["item_grade"].back().get<int32_t>(), player->Record().invenItems.at(key).itemGrade + 1);
    // 59 ruby do not pay a gold box; no key opens nothing.
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item(user, 1, cb); }), "NO");
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item(user, 3, cb); }), "NO");
    EXPECT_EQ(Record()["user_item_index"].size(), record["user_item_index"].size());
}

TEST_F(ShopRequestsTest, TenBoxesWithKeysTakeTenKeys) {
    ASSERT_TRUE(started);
    // Nine keys are one short, and the ten-box draw does not open nine boxes instead.
    Set("rubykey", 9);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item_10_Key(user, true, cb); }), "NO");
    Set("rubykey", 10);
    const size_t before = player->Record().invenItems.size();
    size_t shown = 0;
    EXPECT_EQ(Request([&](auto cb) {
                  server->Buy_Box_Item_10_Key(user, true, [&shown, cb](const BoxDrawReply& drawn) {
                      shown = drawn.box10_output.size();
                      cb(drawn.msg);
                  });
              }),
              "OK");
    EXPECT_EQ(Stored("rubykey"), 0);
    EXPECT_EQ(player->Record().invenItems.size(), before + 10);
    EXPECT_EQ(shown, 10u);
}

TEST_F(ShopRequestsTest, HeroDrawsGiveHeroesOrTokensAndChargeTheirPrice) {
    ASSERT_TRUE(started);
    // Enough for one draw of ten at 4500 and then one single draw at 500, after which both later
    // requests meet a balance of 0.
    Set("ruby", 5000);
    BoxDrawReply ten;
    EXPECT_EQ(Request([&](auto cb) {
                  server->Buy_Box_Hero_10(user, [&ten, cb](const BoxDrawReply& drawn) {
                      ten = drawn;
                      cb(drawn.msg);
                  });
              }),
              "OK");
    EXPECT_EQ(Stored("ruby"), 500);
    ASSERT_EQ(ten.boxhero10_output.size(), 10u);
    const ordered_json record = Record();
    // Only ownership is checked, since a repeated hero gives tokens and adds no second entry to
    // hero_index.
    for (const auto& [position, result] : ten.boxhero10_output) {
        bool owned = false;
        for (const auto& hero : record["hero_index"])
            owned = owned || hero.get<int32_t>() == result.hero_index;
        EXPECT_TRUE(owned) << result.hero_index;
    }
    // Each drawn hero starts with its grade's combat power, as the client credits it (the starting hero,
    // position 0, keeps its own).
    for (size_t k = 1; k < record["hero_index"].size(); ++k) {
        // hero_index and hero_combat run in parallel, so position k names the same hero in both.
        const int32_t hero = record["hero_index"][k].get<int32_t>();
        SCOPED_TRACE(hero);
        EXPECT_EQ(record["hero_combat"][k].get<int64_t>(), local_backend::combat_rules::StartingHeroCombat(
                                                               backend.configuration().heroGrades.at(hero)));
    }
    // A single draw answers "HERO" for a hero not owned yet and "OK" for one owned (its tokens).
    const std::string single = Request([&](auto cb) { server->Buy_Box_Hero(user, cb); });
    EXPECT_TRUE(single == "OK" || single == "HERO") << single;
    EXPECT_EQ(Stored("ruby"), 0);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Hero(user, cb); }), "NO");
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Hero_Card(user, cb); }), "NO");
}

TEST_F(ShopRequestsTest, AdvertBoxesComeBackOnlyAfterTheirCoolDown) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item_Ads(user, 1, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item_Ads(user, 1, cb); }), "ERROR");
    // The ruby box keeps its own clock.
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item_Ads(user, 2, cb); }), "OK");
    // Moves the gold box's last use far into the past instead of waiting. The stored times are
    // read first and only gold is replaced, so the ruby box's clock survives.
    backend.WithStore([&](local_backend::BackendStore& store) {
        local_backend::AdsTimes times = store.AdsTimesOf(user);
        times.gold = "2000-01-01 00:00:00";
        return store.SetAdsTimes(user, times);
    });
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Box_Item_Ads(user, 1, cb); }), "OK");
}

TEST_F(ShopRequestsTest, EnergyAndTheDailyDiamondKeepTheServersBalances) {
    ASSERT_TRUE(started);
    // The energy takes 100 and the diamond the remaining 300, so the two closing refusals are
    // asked with no ruby left.
    Set("ruby", 400);
    Set("energy", 3);
    Set("energy_date", local_backend::LocalBackend::ServerZoneNow());  // just spent: nothing comes back yet
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Energy(user, 0, cb); }), "OK");
    // 3 stored plus 20 bought.
    EXPECT_EQ(player->Record().userEnergy, 23);
    EXPECT_EQ(player->Record().userEnergy, Stored("energy"))
        << "the record holds the energy the backend stored";
    EXPECT_EQ(Stored("ruby"), 300);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Diamond_1(user, cb); }), "OK");
    EXPECT_EQ(Stored("diamond"), 1);
    EXPECT_EQ(Stored("ruby"), 0);
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Diamond_1(user, cb); }), "NO");
    EXPECT_EQ(Request([&](auto cb) { server->Buy_Energy(user, 0, cb); }), "NEED");
}

}  // namespace
