// The local backend's item requests, sent by the client's own request functions over loopback: the
// server owns the inventory, checks ownership, the weapon kind and the price, and changes its record only
// when it answers "OK".
#include <functional>
#include <string>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

class ItemRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    ItemRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("item_requests_");
        user = SignUpAndLogIn("Smith", "device-S");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    void Change(const std::function<void(ordered_json&)>& change) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            change(record);
            return store.SetRecord(user, record);
        });
    }
    std::string Equip(int32_t hero, int32_t item, int32_t type) {
        return Request([&](auto cb) { server->Equip_Item_New(user, hero, item, type, cb); });
    }
    std::string Upgrade(int32_t item, int32_t type) {
        return Request([&](auto cb) { server->Upgrade_Item(user, item, type, true, cb); });
    }

    int32_t user = 0;
};

// A new account owns a sword (1), a bow (2) and a magic weapon (3), and its hero 1 (ranged) wears the bow.
TEST_F(ItemRequestsTest, EquipRefusesWhatTheAccountDoesNotOwnOrTheHeroCannotWear) {
    ASSERT_TRUE(started);
    ASSERT_GT(user, 0);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_weapon, 2);
    const ordered_json before = Record();
    struct Case {
        const char* name;
        int32_t hero, item, type;
    };
    const Case refused[] = {
        {"an item the account does not own", 1, 99, 1},
        {"a sword on a ranged hero", 1, 1, 1},
        {"a type that is not the item's", 1, 2, 4},
        {"a hero the account does not own", 5, 2, 2},
        {"no item type", 1, 2, 0},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Equip(c.hero, c.item, c.type), "ERROR");
    }
    EXPECT_EQ(Record(), before);

    EXPECT_EQ(Equip(1, 0, 2), "OK");  // take the bow off
    EXPECT_EQ(Record()["hero_weapon"][0], 0);
    EXPECT_EQ(Equip(1, 2, 2), "OK");
    EXPECT_EQ(Record()["hero_weapon"][0], 2);
}

TEST_F(ItemRequestsTest, LevelUpIsPaidFromTheServersBalancesAndStopsAtTheCap) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Upgrade(2, 2), "SCROLL");  // a new account holds no bow scrolls
    Change([](ordered_json& r) {
        r["scroll_bow"] = 3;
        r["gold"] = 1500;
    });
    EXPECT_EQ(Upgrade(2, 2), "OK");  // level 1 costs 1000 gold and 1 scroll
    ordered_json record = Record();
    EXPECT_EQ(record["item_level"][1], 2);
    EXPECT_EQ(record["gold"], 500);
    EXPECT_EQ(record["scroll_bow"], 2);
    EXPECT_EQ(Upgrade(2, 2), "GOLD");
    EXPECT_EQ(Upgrade(99, 2), "ERROR");
    EXPECT_EQ(Upgrade(2, 1), "ERROR");
    Change([](ordered_json& r) {
        r["gold"] = 1000000;
        r["item_level"][1] = 20;  // the cap of the first grade
    });
    EXPECT_EQ(Upgrade(2, 2), "MAX");
    EXPECT_EQ(Record()["item_level"][1], 20);
}

// The top grade (the server counts grades from 1, so 7) levels past 60 up to 80 at the prices of the
// level table's rows 60 to 79.
TEST_F(ItemRequestsTest, TopGradeItemLevelsPastSixtyToEighty) {
    ASSERT_TRUE(started);
    struct Case {
        int32_t level;
        int64_t gold, scrolls;  // the price of the row for `level`
    };
    const Case steps[] = {{60, 18700, 25}, {61, 19000, 25}, {79, 24400, 31}};
    for (const Case& c : steps) {
        SCOPED_TRACE(c.level);
        Change([&](ordered_json& r) {
            r["item_grade"][1] = 7;
            r["item_level"][1] = c.level;
            r["gold"] = 100000;
            r["scroll_bow"] = 100;
        });
        EXPECT_EQ(Upgrade(2, 2), "OK");
        const ordered_json record = Record();
        EXPECT_EQ(record["item_level"][1], c.level + 1);
        EXPECT_EQ(record["gold"], 100000 - c.gold);
        EXPECT_EQ(record["scroll_bow"], 100 - c.scrolls);
    }
    EXPECT_EQ(Upgrade(2, 2), "MAX");  // 80 is the last level of every grade
    EXPECT_EQ(Record()["item_level"][1], 80);
}

// A worn item moves its wearer's stored combat power by the amounts the client adds to the number it
// shows: on, one level up, off again; an item nobody wears moves nothing. After each step the client's
// number (kept by its own increments) and the stored one agree, and a new login reads the same.
TEST_F(ItemRequestsTest, WornItemsMoveTheirWearersStoredCombatPowerAsTheClientCountsIt) {
    ASSERT_TRUE(started);
    // An armor of the client's grade 2 (stored 3) at level 4 with options of grades 1 and 2 (10 and 20):
    // worth 4 x 3 + 17 + 10 + 20 = 59; the hero's stored number starts at 1000.
    Change([](ordered_json& r) {
        r["user_item_index"].push_back(4);
        r["item_index"].push_back(7);
        r["item_grade"].push_back(3);
        r["item_level"].push_back(4);
        r["item_option_1"].push_back(11);
        r["item_option_2"].push_back(12);
        r["item_option_3"].push_back(0);
        r["item_bookmark"].push_back(false);
        r["hero_combat"][0] = 1000;
        r["gold"] = 1000000;
        r["scroll_armor"] = 100;
        r["scroll_magic"] = 100;
    });
    // The client's small tables hold option 11 at grade 1 as the content does; option 12 as the content.
    data->itemRandomOptionInfo[12] = ItemRandomOptionInfo{12, 4, "", 2, 36, 0};
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-S", cb); }), "OK");
    const auto shown = [&] { return PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat; };
    ASSERT_EQ(shown(), 1000);

    EXPECT_EQ(Equip(1, 4, 4), "OK");
    player->Equip_Item(1, 4);
    EXPECT_EQ(Record()["hero_combat"][0], 1059);
    EXPECT_EQ(shown(), 1059);

    EXPECT_EQ(Upgrade(4, 4), "OK");
    player->LevelUpItem(4, 4, 5);
    player->Levelup_Item_Combat(4);
    EXPECT_EQ(Record()["hero_combat"][0], 1062);
    EXPECT_EQ(shown(), 1062);

    EXPECT_EQ(Upgrade(3, 3), "OK") << "the magic weapon, which nobody wears";
    EXPECT_EQ(Record()["hero_combat"][0], 1062);

    EXPECT_EQ(Equip(1, 0, 4), "OK");
    player->Unequip_Item(1);
    EXPECT_EQ(Record()["hero_combat"][0], 1000);
    EXPECT_EQ(shown(), 1000);

    EXPECT_EQ(Equip(1, 4, 4), "OK");
    player->Equip_Item(1, 4);
    ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-S", cb); }), "OK");
    EXPECT_EQ(shown(), 1062) << "the login brings back the number the client showed";
}

TEST_F(ItemRequestsTest, BookmarkFlipsOnlyAnOwnedItem) {
    ASSERT_TRUE(started);
    const auto bookmark = [&](int32_t item) {
        return Request([&](auto cb) { server->Item_Bookmark(user, item, cb); });
    };
    EXPECT_EQ(bookmark(3), "OK");
    EXPECT_EQ(Record()["item_bookmark"][2], true);
    EXPECT_EQ(bookmark(3), "NO");
    EXPECT_EQ(Record()["item_bookmark"][2], false);
    EXPECT_EQ(bookmark(42), "ERROR");
}

TEST_F(ItemRequestsTest, AnItemListSentAsTextIsBounded) {
    ASSERT_TRUE(started);
    const auto result = [&](int32_t count) {
        std::string items;
        for (int32_t i = 0; i < count; ++i) items += (i ? "," : "") + std::to_string(1 + i % 16);
        const std::string body =
            R"({"user_index":")" + std::to_string(user) +
            R"(","game_type":"False","chapter":"1","stage":"1","clear_stage":"1","monster_kill":")" +
            std::to_string(count) +
            R"(","result_gold":"0","result_exp":"0","result_scroll_hero":"0","result_scroll_1":"0",)"
            R"("result_scroll_2":"0","weapon_type":"1","random_seed":"s","result_item":")" +
            items + "\"}";
        return nlohmann::json::parse(backend.Handle("/User/Game_Result_Renewal", body).body)["msg"];
    };
    EXPECT_EQ(result(101), "ERROR");
    EXPECT_EQ(Record()["user_item_index"].size(), 3u);
    // A result finishes a run's start.
    EXPECT_EQ(
        nlohmann::json::parse(backend
                                  .Handle("/User/Game_Start", R"({"user_index":")" + std::to_string(user) +
                                                                  R"(","byte_index":"0"})")
                                  .body)["msg"],
        "OK");
    // A run finds no more items than its drops stop at: the sixth drops while the list reads "1,2,3,4,5".
    EXPECT_EQ(result(100), "NO");
    EXPECT_EQ(result(7), "NO");
    EXPECT_EQ(Record()["user_item_index"].size(), 3u);
    EXPECT_EQ(result(6), "OK");
    EXPECT_EQ(Record()["user_item_index"].size(), 9u);
}

}  // namespace
