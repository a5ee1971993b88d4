// The local backend's answers to chapter select's claims and sweeps and to the captain change, sent by
// the client's own requests over loopback: the server checks progress, tickets, energy and ownership, and
// pays from its own tables, whatever the client sends.
#include <functional>
#include <string>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Each test gets its own backend, client and signed-up account. A test writes the account's state
// straight into the server's store, sends one client request, then compares the stored record
// before and after.
class Lobby2RequestsTest : public backend_test::LoopbackBackendTest {
protected:
    Lobby2RequestsTest() {
        std::string error;
        // gtest's ASSERT macros do not work in a constructor, so a failed load is recorded here
        // and construction goes on.
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // The client knows every item the server's table can roll.
        Connect("lobby2_requests_", [](DataManager& tables) {
            // The types run round from 1 to 8: item 8 gets type 8, item 9 starts again at 1, and
            // item 33 ends on 1.
            for (int32_t item = 1; item <= 33; ++item) {
                ItemInfo& info = tables.itemInfo[item];
                info.itemIdx = item;
                info.itemType = (item - 1) % 8 + 1;
            }
        });
        user = SignUpAndLogIn("Sweeper", "device-L2");
    }

    // Returns a copy, so a record taken before a request stays as it was and can be compared with
    // a later one. The account must exist, as the lookup is dereferenced unchecked.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    // Reads and writes in two separate store visits and replaces the whole record, so call it only
    // while no request is under way. It reaches the server's store only; the client's player
    // record keeps its old values.
    void Change(const std::function<void(ordered_json&)>& edit) {
        ordered_json record = Record();
        edit(record);
        backend.WithStore([&](local_backend::BackendStore& store) { return store.SetRecord(user, record); });
    }
    ServerFunctionGame* Game() { return static_cast<ServerFunctionGame*>(server); }
    // Every key must be in the record: reading a missing key from a const JSON object is
    // undefined.
    int64_t Scrolls(const ordered_json& record, std::initializer_list<const char*> keys) {
        int64_t sum = 0;
        for (const char* key : keys) sum += record[key].get<int64_t>();
        return sum;
    }
    // Chapter and stage both count from 1 here, unlike the reward claims, whose chapter counts
    // from 0. The reply is cut down to its code, the one thing Request waits for.
    std::string SweepChapter(bool hell, int32_t chapter, int32_t stage) {
        return Request([&](auto cb) {
            Game()->Game_Clear_Ticket_Renewal(hell, chapter, stage,
                                              [cb](const Callback_Clear_Ticket& r) { cb(r.msg); });
        });
    }

    int32_t user = 0;
};

TEST_F(Lobby2RequestsTest, StageRewardClaimsAsATable) {
    ASSERT_TRUE(started);
    struct Case {
        const char* what;
        bool hell;
        // Goes to hell_clear or chapter_clear, as the hell flag says; claimedBits is placed the
        // same way.
        int64_t progress;
        int64_t claimedBits;
        int32_t chapter, stage;  // chapter from 0, stage from 1, as the client sends them
        const char* code;
        int64_t ruby;
    };
    // The cases fit a progress of 100 a chapter and 20 a stage. With 247, stage 2 of chapter 2
    // needs 2 x 100 + 2 x 20 = 240 and is cleared, while stage 3 needs 260 and is not. Hell's 320
    // is just enough for stage 1 of chapter 3.
    const Case cases[] = {
        {"a cleared normal stage", false, 247, 0, 2, 2, "OK", 300},
        {"a cleared hell stage of chapter 3", true, 320, 0, 3, 1, "OK", 800},
        {"the furthest stage reached is not cleared", false, 247, 0, 2, 3, "NO", 0},
        {"a later chapter", false, 247, 0, 3, 1, "NO", 0},
        {"hell does not read the normal progress", true, 0, 0, 0, 1, "NO", 0},
        {"already claimed", false, 247, int64_t{1} << 11, 2, 2, "GOT", 0},
        {"stage out of range", false, 800, 0, 1, 6, "ERROR", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The other mode's progress and bits are zeroed, so an OK has to come from the claimed
        // mode's own progress. All four fields are set each time because the cases share one
        // account.
        Change([&](ordered_json& r) {
            r["chapter_clear"] = c.hell ? 0 : c.progress;
            r["hell_clear"] = c.hell ? c.progress : 0;
            r[c.hell ? "hell_reward_bit" : "chapter_reward_bit"] = c.claimedBits;
            r[c.hell ? "chapter_reward_bit" : "hell_reward_bit"] = 0;
        });
        const ordered_json before = Record();
        const std::string code =
            Request([&](auto cb) { Game()->Reward_Game_Clear_Renewal(c.hell, c.chapter, c.stage, cb); });
        EXPECT_EQ(code, c.code);
        const ordered_json after = Record();
        EXPECT_EQ(after["ruby"].get<int64_t>() - before["ruby"].get<int64_t>(), c.ruby);
        if (c.ruby > 0) {
            // Five bits a chapter, one a stage: chapter 2, stage 2 is bit 5 x 2 + 2 - 1 = 11, the
            // bit the "already claimed" case starts with; chapter 3, stage 1 is bit 15.
            const int64_t bit = int64_t{1} << (5 * c.chapter + c.stage - 1);
            EXPECT_EQ(after[c.hell ? "hell_reward_bit" : "chapter_reward_bit"].get<int64_t>(),
                      c.claimedBits | bit);
            // Sent again (its answer lost): already got, nothing more paid.
            EXPECT_EQ(
                Request([&](auto cb) { Game()->Reward_Game_Clear_Renewal(c.hell, c.chapter, c.stage, cb); }),
                "GOT");
            EXPECT_EQ(Record(), after);
        } else {
            // The whole record is compared, so a refusal that touched any field would fail, not
            // just one that paid rubies.
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(Lobby2RequestsTest, ChapterNameTagOnceTheChapterIsClearedInNormal) {
    ASSERT_TRUE(started);
    // One short of the 100 that clears chapter 0.
    Change([](ordered_json& r) {
        r["chapter_clear"] = 99;
        r["mynametag"] = 0;
    });
    EXPECT_NE(Request([&](auto cb) { Game()->Reward_Game_Clear_Nametag(0, cb); }), "OK");
    EXPECT_EQ(Record()["mynametag"], 0);
    // 800 is just enough for chapter 7, the eighth counting from 0, so both claims below are open.
    Change([](ordered_json& r) { r["chapter_clear"] = 800; });
    EXPECT_EQ(Request([&](auto cb) { Game()->Reward_Game_Clear_Nametag(0, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { Game()->Reward_Game_Clear_Nametag(7, cb); }), "OK");
    // Chapter 0's tag is bit 6 and chapter 7's is bit 19, so the bit is not the chapter plus a
    // fixed offset. The second claim must also keep the first one's bit.
    EXPECT_EQ(Record()["mynametag"].get<int64_t>(), (int64_t{1} << 6) | (int64_t{1} << 19));
    EXPECT_NE(Request([&](auto cb) { Game()->Reward_Game_Clear_Nametag(0, cb); }), "OK");
    EXPECT_EQ(Record()["mynametag"].get<int64_t>(), (int64_t{1} << 6) | (int64_t{1} << 19));
}

TEST_F(Lobby2RequestsTest, ChapterSweepPaysTheStageFromTheServersTable) {
    ASSERT_TRUE(started);
    Change([](ordered_json& r) {
        r["chapter_clear"] = 247;
        r["hell_clear"] = 0;
        r["clear_ticket"] = 2;
        r["energy"] = 20;
    });
    // Change left the client's copy alone. Starting it at the same two tickets lets the check for
    // 1 at the end show that the sweep reached the client too.
    PlayerInfoTestAccess::Edit(*player).clear_ticket = 2;
    const ordered_json before = Record();
    const std::string code = SweepChapter(false, 1, 1);
    // Either code means the sweep was paid, and the amounts below must hold for both.
    ASSERT_TRUE(code == "OK" || code == "LV") << code;
    const ordered_json after = Record();
    // Stage 1-1: 400 + 100 x 8 gold, one scroll of ten drops split over the hero scroll and the stage's
    // kinds.
    EXPECT_EQ(after["gold"].get<int64_t>() - before["gold"].get<int64_t>(), 1200);
    EXPECT_EQ(after["clear_ticket"], 1);
    // A chapter sweep costs 5 energy, which is why the refusal test uses 4 as too little.
    EXPECT_EQ(after["energy"], 15);
    const auto kinds = {"scroll_hero", "scroll_sword", "scroll_armor"};
    // Which kind drops is rolled, so only the sum over the kinds is fixed.
    EXPECT_EQ(Scrolls(after, kinds) - Scrolls(before, kinds), 10);
    // The sizes are unsigned: if the bag had shrunk, the difference would wrap to a huge number
    // and the check below would fail as well.
    const size_t items = after["user_item_index"].size() - before["user_item_index"].size();
    EXPECT_LE(items, 1u);
    // The client's record took what the server credited.
    EXPECT_EQ(player->Record().clear_ticket, 1);
    EXPECT_EQ(player->Record().userEnergy, 15);
    EXPECT_EQ(player->Record().invenItems.size(), after["user_item_index"].size());
}

TEST_F(Lobby2RequestsTest, ChapterSweepRefusalsChangeNothing) {
    ASSERT_TRUE(started);
    struct Case {
        const char* what;
        bool hell;
        int32_t chapter, stage;
        int64_t tickets, energy;
        const char* code;
    };
    // Each case spoils one condition and leaves the others good, so the code names that condition.
    // Chapter 3, stage 3 counted from 1 would need a progress of 260, and 247 falls short.
    const Case cases[] = {
        {"the furthest stage itself", false, 3, 3, 2, 20, "CHAP"},
        {"hell not reached", true, 1, 1, 2, 20, "CHAP"},
        {"no ticket", false, 1, 1, 0, 20, "NO"},
        {"not enough energy", false, 1, 1, 2, 4, "NEED"},
        {"no such chapter", false, 9, 1, 2, 20, "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Change([&](ordered_json& r) {
            r["chapter_clear"] = 247;
            r["hell_clear"] = 0;
            r["clear_ticket"] = c.tickets;
            r["energy"] = c.energy;
            // Just spent: no energy comes back before the sweep.
            r["energy_date"] = local_backend::LocalBackend::ServerZoneNow();
        });
        const ordered_json before = Record();
        EXPECT_EQ(SweepChapter(c.hell, c.chapter, c.stage), c.code);
        EXPECT_EQ(Record(), before);
    }
}

TEST_F(Lobby2RequestsTest, AdventureSweepsPerKind) {
    ASSERT_TRUE(started);
    // Level 1 of the adventure table: enemies 10 gold and 5 experience, the boss 500 and 200, drops 1 to 3.
    struct Case {
        // 1 is the gold sweep, 2 the upgrade sweep and 3 the elite sweep.
        int32_t type;
        int64_t gold;
        int64_t heroScrolls, itemScrolls;
    };
    // The gold sums come to 16250, 2800 and 5000. Sweeps 2 and 3 each bring 16 scrolls, one in
    // item scrolls and the other in hero scrolls.
    for (const Case c :
         {Case{1, 15 * 500 + 875 * 10, 0, 0}, Case{2, 3 * 500 + 130 * 10, 0, 16}, Case{3, 10 * 500, 16, 0}}) {
        SCOPED_TRACE(c.type);
        Change([](ordered_json& r) {
            r["clear_ticket"] = 1;
            r["energy"] = 20;
        });
        const ordered_json before = Record();
        std::string code;
        if (c.type == 1) {
            code = Request([&](auto cb) { Game()->Game_Clear_Ticket_Event_Gold(1, cb); });
        } else if (c.type == 2) {
            // The client's own counts are far above what the stage drops; the server rolls its own.
            code = Request([&](auto cb) {
                Game()->Game_Clear_Ticket_Event_Upgrade({1, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000},
                                                        cb);
            });
        } else {
            code = Request([&](auto cb) {
                Game()->Game_Clear_Ticket_Event_Elite(1, [cb](const EventSweepReply& r) { cb(r.msg); });
            });
        }
        ASSERT_TRUE(code == "OK" || code == "LV") << code;
        const ordered_json after = Record();
        EXPECT_EQ(after["gold"].get<int64_t>() - before["gold"].get<int64_t>(), c.gold);
        // These sweeps cost 10 energy. The 10 left would pay for another, so the refusal at the
        // end of the loop is down to the missing ticket.
        EXPECT_EQ(after["energy"], 10);
        EXPECT_EQ(after["clear_ticket"], 0);
        EXPECT_EQ(after["scroll_hero"].get<int64_t>() - before["scroll_hero"].get<int64_t>(), c.heroScrolls);
        const auto itemKinds = {"scroll_sword", "scroll_bow",      "scroll_magic",   "scroll_armor",
                                "scroll_ring",  "scroll_bracelet", "scroll_earring", "scroll_necklace"};
        EXPECT_EQ(Scrolls(after, itemKinds) - Scrolls(before, itemKinds), c.itemScrolls);
        if (c.type == 2) {
            int32_t shown = 0;
            // What the client shows must add up to the server's 16, not to the 8 x 1000 it sent.
            for (const int32_t n : Game()->lastUpgradeSweepScrolls) shown += n;
            EXPECT_EQ(shown, 16);
        }
        // Without a ticket the same sweep is refused.
        EXPECT_EQ(Request([&](auto cb) { Game()->Game_Clear_Ticket_Event_Gold(1, cb); }), "NO");
    }
    // The last ticket is already spent, yet the answer is OVER and not NO: the level is checked
    // before the ticket.
    EXPECT_EQ(Request([&](auto cb) { Game()->Game_Clear_Ticket_Event_Gold(0, cb); }), "OVER");
}

TEST_F(Lobby2RequestsTest, SweepsEarnSpecialTokensUpToTodaysHundred) {
    ASSERT_TRUE(started);
    const std::string today = local_backend::LocalBackend::ServerZoneNow().substr(0, 10);
    // Reads the event state afresh at each call, as a copy, so the checks see what the latest
    // sweep stored.
    const auto special = [&] {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return *store.SpecialEventVisit(user, 1, today); });
    };
    struct Case {
        const char* what;
        int32_t kind;  // 0 chapter stage, 1 gold, 3 elite
        int32_t dailyBefore;
        int32_t gained;
    };
    // A sweep earns 10, 15 or 20 tokens by kind, cut to what is left of the day's 100. Gold from
    // 85 lands exactly on 100 and gets all 15; from 86 it gets 14.
    const Case cases[] = {
        {"chapter sweep", 0, 0, 10},
        {"chapter sweep near the cap", 0, 95, 5},
        {"gold sweep", 1, 85, 15},
        {"gold sweep one above", 1, 86, 14},
        {"elite sweep", 3, 0, 20},
        {"elite sweep near the cap", 3, 90, 10},
        {"the day's tokens are all earned", 1, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.WithStore([&](local_backend::BackendStore& store) {
            local_backend::SpecialEventState s = *store.SpecialEventVisit(user, 1, today);
            // The total starts well above 100, so a cap wrongly applied to it instead of to the
            // day's count would show.
            s.token = 500;
            s.tokenToday = c.dailyBefore;
            return store.SetSpecialEvent(user, 1, s);
        });
        Change([](ordered_json& r) {
            r["chapter_clear"] = 247;
            r["clear_ticket"] = 1;
            r["energy"] = 20;
        });
        std::string code;
        if (c.kind == 0) {
            code = SweepChapter(false, 1, 1);
        } else if (c.kind == 1) {
            code = Request([&](auto cb) { Game()->Game_Clear_Ticket_Event_Gold(1, cb); });
        } else {
            code = Request([&](auto cb) {
                Game()->Game_Clear_Ticket_Event_Elite(1, [cb](const EventSweepReply& r) { cb(r.msg); });
            });
        }
        // At the cap the sweep itself still goes through; only its tokens are cut.
        ASSERT_TRUE(code == "OK" || code == "LV") << code;
        EXPECT_EQ(special().token, 500 + c.gained);
        EXPECT_EQ(special().tokenToday, c.dailyBefore + c.gained);
        // A refused sweep earns nothing.
        EXPECT_EQ(SweepChapter(false, 1, 1), "NO");
        EXPECT_EQ(special().token, 500 + c.gained);
    }
}

TEST_F(Lobby2RequestsTest, CaptainOnlyAnOwnedHero) {
    ASSERT_TRUE(started);
    // The refused change comes first, while the captain is still 0, so a hero 5 stored by mistake
    // would show in the next check.
    EXPECT_NE(Request([&](auto cb) { Game()->Change_Captain_Hero(user, 5, cb); }), "OK");
    EXPECT_EQ(Record()["captain_hero"], 0);
    EXPECT_EQ(Request([&](auto cb) { Game()->Change_Captain_Hero(user, 1, cb); }), "OK");
    EXPECT_EQ(Record()["captain_hero"], 1);
}

}  // namespace
