// The local backend's smithy and skin requests: fusion, disassembly and the option rerolls are checked
// against the server's own record and tables and rolled there; skins and colour variants are bought with
// the stored diamonds and worn only when owned. A refusal leaves the stored record as it was.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/skin_records.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Puts an account's stored record into an exact state, sends smithy or skin requests, and compares
// the reply with the record read back. Smithy requests go through Post directly to the server's
// handler, so a test can send values the client would not; skins and colour variants go through
// the client's request functions. Inventories are laid out by Items, which also clears the worn
// weapon, so any Change that sets options or a worn item has to come after it. Items are held as
// parallel arrays, and a position found in one is valid in the others.
class SmithyRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    SmithyRequestsTest() {
        std::string error;
        // The prices, refunds and grades that the tests expect come from these tables, so a failed
        // load would show up in many of them.
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        Connect("smithy_requests_");
        user = SignUpAndLogIn("Anvil", "device-A");
    }

    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Gives the callback a copy of the record and stores the result whole. The callback must keep
    // the item arrays equally long, since they are matched by position.
    void Change(const std::function<void(ordered_json&)>& change) {
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            change(record);
            return store.SetRecord(user, record);
        });
    }
    // Posts a flat body (every value a text) straight to the server's handler.
    json Post(const std::string& path, std::map<std::string, std::string> fields) {
        json body = json::object();
        body["user_index"] = std::to_string(user);
        // The fields are written after the default account index, so a caller may override
        // user_index.
        for (const auto& [key, value] : fields) body[key] = value;
        const local_backend::Reply reply = backend.Handle(path, body.dump());
        // With exceptions off, an unreadable body gives a discarded value here; Code then throws
        // when it asks that value for a text.
        return json::parse(reply.body, nullptr, false);
    }
    // The server answers either with an object carrying msg or with a bare JSON text such as
    // "ERROR"; both are reduced to the code. An object without msg gives an empty text.
    static std::string Code(const json& reply) {
        return reply.is_object() ? reply.value("msg", std::string()) : reply.get<std::string>();
    }
    // Replaces the inventory: items (user index, item number, stored grade, level), options empty.
    void Items(const std::vector<std::array<int64_t, 4>>& items) {
        Change([&](ordered_json& r) {
            // All eight arrays are emptied together, so none keeps entries of the previous
            // inventory.
            for (const char* key : {"user_item_index", "item_index", "item_grade", "item_level",
                                    "item_option_1", "item_option_2", "item_option_3", "item_bookmark"})
                r[key] = ordered_json::array();
            for (const auto& item : items) {
                r["user_item_index"].push_back(item[0]);
                r["item_index"].push_back(item[1]);
                r["item_grade"].push_back(item[2]);
                r["item_level"].push_back(item[3]);
                for (const char* key : {"item_option_1", "item_option_2", "item_option_3"})
                    r[key].push_back(0);
                r["item_bookmark"].push_back(false);
            }
            // 0 means no weapon worn. Without this the hero could still point at an item that has
            // just been removed.
            r["hero_weapon"] = {0};
        });
    }
    // The first item is the one kept and raised; the second and third are the materials used up.
    // The type defaults to 1, the sword.
    json Fuse(int64_t a, int64_t b, int64_t c, int64_t type = 1) {
        return Post("/User/Combine_Item_New_2", {{"user_item_index", std::to_string(a)},
                                                 {"item_type", std::to_string(type)},
                                                 {"item_option_type", "1"},
                                                 {"user_item_index_2", std::to_string(b)},
                                                 {"user_item_index_3", std::to_string(c)}});
    }

    int32_t user = 0;
};

TEST_F(SmithyRequestsTest, FusionRaisesTheKeptItemRemovesTheMaterialsAndRefundsTheirLevels) {
    ASSERT_TRUE(started);
    // Swords (item 1, type 1) at the server's grade 1; the materials at levels 2 and 3.
    Items({{10, 1, 1, 4}, {11, 1, 1, 2}, {12, 1, 1, 3}, {13, 1, 2, 1}, {14, 3, 1, 1}});
    // Gold and scrolls start at 0, so the amounts read after the fusion are exactly what it
    // refunded.
    Change([](ordered_json& r) {
        r["hero_weapon"] = {12};  // a material worn by the hero
        r["hero_combat"] = {100};
        r["gold"] = 0;
        r["scroll_sword"] = 0;
    });
    const ordered_json before = Record();
    struct Refusal {
        const char* name;
        int64_t a, b, c, type;
        const char* code;
    };
    // Each row breaks a single rule. The last one names a trio that does qualify and differs only
    // in the type sent, and the same trio succeeds below with type 1.
    const Refusal refusals[] = {
        {"an item twice", 10, 10, 11, 1, "ERROR"},
        {"an item not owned", 10, 11, 99, 1, "ERROR"},
        {"another grade", 10, 11, 13, 1, "GRADE"},
        {"another item number", 10, 11, 14, 1, "GRADE"},
        {"a type that is not the item's", 10, 11, 12, 2, "ERROR"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Code(Fuse(r.a, r.b, r.c, r.type)), r.code);
    }
    // Compares the entire record, so a refusal that had already taken a material or changed a
    // balance would be noticed.
    EXPECT_EQ(Record(), before);

    const json reply = Fuse(10, 11, 12);
    ASSERT_EQ(Code(reply), "OK");
    const ordered_json record = Record();
    // Materials 11 and 12 are gone and the kept item 10 stays first, which is why position 0 is
    // read below.
    EXPECT_EQ(record["user_item_index"], (ordered_json{10, 13, 14}));
    EXPECT_EQ(record["item_grade"][0], 2);
    // The first random option opens at the server's grade 2; it is one of the item's option kind (1 to 3).
    const int64_t option = record["item_option_1"][0].get<int64_t>();
    EXPECT_GE(option, 1);
    EXPECT_LE(option, 3);
    EXPECT_EQ(reply["new_option"], option);
    // Levels 2 and 3 cost 1000 gold and 1 scroll, and 2300 gold and 2 scrolls, accumulated.
    EXPECT_EQ(reply["refund_gold"], 1000 + 2300);
    EXPECT_EQ(reply["refund_scroll"], 1 + 2);
    EXPECT_EQ(record["gold"], 3300);
    EXPECT_EQ(record["scroll_sword"], 3);
    // Item 12 was worn and used up, so the hero's weapon goes back to 0 instead of naming an item
    // that no longer exists.
    EXPECT_EQ(record["hero_weapon"][0], 0);
    // 100 less 9 leaves 91.
    EXPECT_EQ(record["hero_combat"][0], 100 - (3 * 2 + 3)) << "the worn material's worth leaves with it";
    EXPECT_EQ(record["weekly_7"], 1);
}

// A worn kept item adds the fusion's gain to its wearer: at the client's new grade 1, its level + 4 + the
// worth of the option just given (options 1, 2 and 3 are of grades 0, 1 and 2: 0, 10 and 20).
TEST_F(SmithyRequestsTest, FusionOfAWornItemAddsTheNewGradesGainToItsWearer) {
    ASSERT_TRUE(started);
    Items({{10, 1, 1, 4}, {11, 1, 1, 1}, {12, 1, 1, 1}});
    Change([](ordered_json& r) {
        r["hero_weapon"] = {10};
        r["hero_combat"] = {100};
    });
    ASSERT_EQ(Code(Fuse(10, 11, 12)), "OK");
    const ordered_json record = Record();
    const int64_t option = record["item_option_1"][0].get<int64_t>();
    // Indexed by option number; entry 0 is only a filler because options start at 1. The two
    // assertions below must be fatal, as they keep the index inside the array.
    const int64_t worth[] = {0, 0, 10, 20};
    ASSERT_GE(option, 1);
    ASSERT_LE(option, 3);
    // With option 2, for example, 100 + 4 + 4 + 10 gives 118.
    EXPECT_EQ(record["hero_combat"][0], 100 + 4 + 4 + worth[option]);
    EXPECT_EQ(record["hero_weapon"][0], 10);
}

TEST_F(SmithyRequestsTest, TopGradeCannotBeFused) {
    ASSERT_TRUE(started);
    // Three items of the same number and grade, so nothing but the grade itself can cause the
    // refusal.
    Items({{1, 1, 7, 1}, {2, 1, 7, 1}, {3, 1, 7, 1}});
    EXPECT_EQ(Code(Fuse(1, 2, 3)), "GRADE");
    EXPECT_EQ(Record()["user_item_index"].size(), 3u);
}

TEST_F(SmithyRequestsTest, DisassemblyPaysFromTheServersTablesAndRefusesAListThatDoesNotQualify) {
    ASSERT_TRUE(started);
    // Items 1 and 2 qualify. Item 3 is refused at stored grade 5, and item 4 is refused because
    // the hero wears it.
    Items({{1, 1, 1, 1}, {2, 3, 4, 5}, {3, 1, 5, 1}, {4, 1, 1, 1}});
    Change([](ordered_json& r) {
        r["hero_weapon"] = {4};
        r["gold"] = 0;
    });
    const ordered_json before = Record();
    std::string hundredAndOne;
    // Builds "1,2,3" and so on up to 101, with a comma before every number but the first.
    for (int32_t k = 1; k <= 101; ++k) hundredAndOne += (k > 1 ? "," : "") + std::to_string(k);
    // In order: a repeated item, too high a grade, a worn item, one not owned, a text that is no
    // number, and an empty list. Item 1 would qualify alone, so one bad entry refuses the whole
    // list.
    const char* refused[] = {"1,1", "1,3", "1,4", "1,99", "1,x", ""};
    for (const char* list : refused) {
        SCOPED_TRACE(list);
        EXPECT_EQ(Code(Post("/User/Disassemble_Items", {{"string_text", list}})), "ERROR");
    }
    EXPECT_EQ(Code(Post("/User/Disassemble_Items", {{"string_text", hundredAndOne}})), "ERROR");
    EXPECT_EQ(Record(), before);

    const json reply = Post("/User/Disassemble_Items", {{"string_text", "1,2"}});
    ASSERT_EQ(Code(reply), "OK");
    // A plain grade-1 sword, and a bow of the server's grade 4 at level 5 (accumulated 5800 gold, 4 scrolls).
    EXPECT_EQ(reply["accumulated_gold"], 1000 + 27000 + 5800);
    // Scrolls are counted by weapon type: the sword pays 2 of the first kind, while the bow pays
    // 54 and the 4 spent on its levels into the second, which is stored as scroll_bow.
    EXPECT_EQ(reply["accumulated_scroll_1"], 2);
    EXPECT_EQ(reply["accumulated_scroll_2"], 54 + 4);
    const ordered_json record = Record();
    // Only the listed items leave; 3 and 4 remain in their old order.
    EXPECT_EQ(record["user_item_index"], (ordered_json{3, 4}));
    EXPECT_EQ(record["gold"], 33800);
    EXPECT_EQ(record["scroll_bow"], 58);
}

TEST_F(SmithyRequestsTest, RerollsTakeTheirPriceAndRollOnlyWhatTheItemHolds) {
    ASSERT_TRUE(started);
    Items({{1, 1, 1, 1}, {2, 1, 3, 1}, {3, 1, 7, 1}});
    // Read by column, one per item: item 1 holds no options, item 2 holds 1 and 2 with an empty
    // third slot, and item 3 holds all three. The 150 ruby pay for one reroll at 100 and leave 50,
    // too little for another.
    Change([](ordered_json& r) {
        r["item_option_1"] = {0, 1, 1};
        r["item_option_2"] = {0, 2, 2};
        r["item_option_3"] = {0, 0, 3};
        r["ruby"] = 150;
        r["scroll_option"] = 0;
    });
    // The request states grade 1 for every item, yet items 1 and 2 get different answers: the
    // outcome follows the stored item, not the grade sent.
    const auto ruby = [&](int64_t item) {
        return Post("/User/Buy_Option_Reroll_Ruby_New", {{"user_item_index", std::to_string(item)},
                                                         {"hero_index", "0"},
                                                         {"item_option_type", "1"},
                                                         {"item_grade", "1"}});
    };
    EXPECT_EQ(Code(ruby(1)), "NO");  // no options at the first grade
    json reply = ruby(2);
    ASSERT_EQ(Code(reply), "OK");
    ordered_json record = Record();
    EXPECT_EQ(record["ruby"], 50);
    // The rolled option is random, so the test checks that the reply and the record agree rather
    // than expecting a value.
    EXPECT_EQ(reply["item_option_index_1"].get<int64_t>(), record["item_option_1"][1].get<int64_t>());
    // An empty slot stays at 0; a reroll replaces options but does not open new ones.
    EXPECT_EQ(reply["item_option_index_3"], 0);
    EXPECT_EQ(record["item_option_3"][1], 0);
    EXPECT_EQ(Code(ruby(3)), "NEED");
    EXPECT_EQ(Record()["ruby"], 50);

    // The order is the option's slot counted from 1, so order 3 addresses item_option_3.
    const auto scroll = [&](int64_t item, int64_t order) {
        return Post("/User/Buy_Option_Reroll_New", {{"user_item_index", std::to_string(item)},
                                                    {"hero_index", "0"},
                                                    {"item_option_order", std::to_string(order)},
                                                    {"item_option_type", "1"}});
    };
    EXPECT_EQ(Code(scroll(3, 3)), "NEED");
    // A single scroll serves both requests below: the refused one must not use it up, or the
    // reroll after it would answer "NEED".
    Change([](ordered_json& r) { r["scroll_option"] = 1; });
    EXPECT_EQ(Code(scroll(2, 3)), "ERROR");  // the item holds no third option
    reply = scroll(3, 3);
    ASSERT_EQ(Code(reply), "OK");
    record = Record();
    EXPECT_EQ(record["scroll_option"], 0);
    EXPECT_EQ(record["item_option_3"][2].get<int64_t>(), reply["item_option_index"].get<int64_t>());
    // Only the chosen slot is rolled; the first option keeps its value.
    EXPECT_EQ(record["item_option_1"][2], 1);
}

TEST_F(SmithyRequestsTest, SkinPurchaseAndEquipThroughTheClient) {
    ASSERT_TRUE(started);
    // Skin 0 belongs to hero 1 (the account's hero) and costs 1200 diamonds; skin 4 is not for sale.
    const auto buy = [&](int32_t skin) {
        // The request carries the skin number plus one, so skin 0 is sent as 1.
        return Request([&](auto cb) { server->Buy_Hero_Skin(user, skin + 1, cb); });
    };
    const auto equip = [&](int32_t skin, bool on) {
        return Request([&](auto cb) { server->Equip_Hero_Skin(user, skin + 1, on, cb); });
    };
    EXPECT_EQ(buy(0), "NEED");
    EXPECT_EQ(equip(0, true), "SKIN");
    // More than skin 0 costs, so that purchase can go through and leave 800.
    Change([](ordered_json& r) { r["diamond"] = 2000; });
    EXPECT_EQ(buy(4), "ERROR");
    EXPECT_EQ(buy(1), "HERO");
    EXPECT_EQ(buy(0), "OK");
    // Only 800 diamonds are left, less than the price of 1200, so "HAVE" also shows that ownership
    // is checked before the balance.
    EXPECT_EQ(buy(0), "HAVE");
    ordered_json record = Record();
    EXPECT_EQ(record["diamond"], 800);
    EXPECT_TRUE(local_backend::skin_records::OwnsSkin(record, 0));

    // Read after the purchase and before wearing the skin, so the 6000 can be tied to wearing it
    // and must vanish again when it is taken off.
    const int64_t combat = record["hero_combat"][0].get<int64_t>();
    EXPECT_EQ(equip(0, true), "OK");
    record = Record();
    // The record uses the same numbering plus one: 1 stands for skin 0, and 0 for no skin.
    EXPECT_EQ(record["hero_skin"][0], 1);
    EXPECT_EQ(record["hero_combat"][0], combat + 6000);
    EXPECT_EQ(equip(22, false), "SKIN");  // hero 1 has skin 22 too, but the account does not own it
    EXPECT_EQ(equip(0, false), "OK");
    record = Record();
    EXPECT_EQ(record["hero_skin"][0], 0);
    EXPECT_EQ(record["hero_combat"][0], combat);
}

TEST_F(SmithyRequestsTest, ColourVariantsAreBoughtAndWornOnlyByTheirHero) {
    ASSERT_TRUE(started);
    // Exactly the price of variant 1, which leaves a balance of 0.
    Change([](ordered_json& r) { r["diamond"] = 300; });
    const auto buy = [&](int32_t chroma) {
        return Request([&](auto cb) { server->Buy_Chroma(user, chroma + 1, cb); });
    };
    const auto equip = [&](int32_t hero, int32_t chroma) {
        return Request([&](auto cb) { server->Equip_Chroma(user, hero, chroma + 1, cb); });
    };
    EXPECT_EQ(buy(0), "ERROR");  // not for sale
    EXPECT_EQ(buy(3), "HERO");   // hero 2's
    // Variant 1 belongs to the account's hero but has not been bought yet, so wearing it is
    // refused.
    EXPECT_EQ(equip(1, 1), "SKIN");
    EXPECT_EQ(buy(1), "OK");
    // Asked with no diamonds left, so the owned variant is recognised before the balance is looked
    // at.
    EXPECT_EQ(buy(1), "HAVE");
    EXPECT_EQ(Record()["diamond"], 0);
    // Owning the variant is not enough: it is refused for hero 2, and the next line accepts it for
    // hero 1.
    EXPECT_EQ(equip(2, 1), "NO");
    EXPECT_EQ(equip(1, 1), "OK");
    // Stored as the variant number plus one, so variant 1 reads as 2.
    EXPECT_EQ(Record()["hero_chroma"][0], 2);
    // -1 is sent as 0, which takes the variant off.
    EXPECT_EQ(equip(1, -1), "OK");
    EXPECT_EQ(Record()["hero_chroma"][0], 0);
}

}  // namespace
