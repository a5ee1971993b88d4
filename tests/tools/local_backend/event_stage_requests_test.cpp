// The local backend's event stages: a result is taken only for a started run, is bounded by what the run
// could earn at its level, and is credited once per run; the same result sent again gets the first reply.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace {

using nlohmann::ordered_json;

// Calls the backend's Handle directly with JSON bodies, without a client or a connection. Each
// test has its own database and one account, and plays the event kinds 1 to 3 through Start, Body
// and Send.
class EventStageRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = std::filesystem::temp_directory_path() /
                   ("event_stage_requests_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        // A database left under the same name would bring its old accounts along, so it is removed
        // before the backend opens the file.
        test_support::RemoveDatabase(database);
        backend = std::make_unique<local_backend::LocalBackend>();
        ASSERT_TRUE(backend->Start(0, database.string()));
        std::string error;
        ASSERT_TRUE(backend->LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // AddUser writes the new account's number into `user`, which the other helpers need; they
        // dereference the lookup without a check.
        ASSERT_EQ(backend->WithStore([&](local_backend::BackendStore& store) {
            return store.AddUser("Eventer", "device-1", "uid", "Korean", "A", &user);
        }),
                  local_backend::AddUserResult::Ok);
        // Entries cost energy, and a start without enough of it is answered with NEED, so the
        // account begins with plenty.
        Change([](ordered_json& r) { r["energy"] = 100; });
    }
    void TearDown() override {
        // The backend is destroyed before its database files are deleted, so that it no longer
        // uses them.
        backend.reset();
        test_support::RemoveDatabase(database);
    }
    ordered_json Record() {
        return backend->WithStore(
            [&](local_backend::BackendStore& s) { return s.FindByIndex(user)->record; });
    }
    // Reads, changes and stores the record within one WithStore call, so fields that `change` does
    // not touch are kept.
    void Change(const std::function<void(ordered_json&)>& change) {
        backend->WithStore([&](local_backend::BackendStore& s) {
            ordered_json record = s.FindByIndex(user)->record;
            change(record);
            return s.SetRecord(user, record);
        });
    }
    // Parsing runs without exceptions: a body that is not a JSON object is returned as it is, and
    // an object without msg gives "?". A failed comparison then shows what the backend really
    // answered.
    static std::string Msg(const std::string& body) {
        const auto parsed = nlohmann::json::parse(body, nullptr, false);
        return parsed.is_object() ? parsed.value("msg", std::string("?")) : body;
    }
    // Asks for a run of the given kind and returns the reply's code. The byte_index sent is 10 +
    // kind, so kind 2 goes out as "12".
    std::string Start(int32_t kind) {
        return Msg(
            backend
                ->Handle("/User/Game_Start_Event", ordered_json{{"user_index", std::to_string(user)},
                                                                {"byte_index", std::to_string(10 + kind)}}
                                                       .dump())
                .body);
    }
    // Builds a result with the fields its kind needs: eight scroll counts for kind 2, a hero
    // scroll count and an item list for kind 3. Numbers are sent as text. The same arguments give
    // the same body, which the resend test relies on.
    ordered_json Body(int32_t kind, int64_t level, int64_t cleared, int64_t gold, int64_t exp,
                      const std::string& seed) const {
        ordered_json body = {{"user_index", std::to_string(user)},
                             {"event_level", std::to_string(level)},
                             {"clear_stage", std::to_string(cleared)},
                             {"result_gold", std::to_string(gold)},
                             {"result_exp", std::to_string(exp)}};
        if (kind == 2) {
            for (const char* key : {"result_scroll_sword", "result_scroll_bow", "result_scroll_magic",
                                    "result_scroll_armor", "result_scroll_ring", "result_scroll_bracelet",
                                    "result_scroll_earring", "result_scroll_necklace"})
                body[key] = "0";
        }
        if (kind == 3) {
            body["result_scroll_hero"] = "0";
            body["result_item"] = "";
        }
        body["weapon_type"] = "1";
        body["random_seed"] = seed;
        return body;
    }
    std::string Send(int32_t kind, const ordered_json& body) {
        // The array is indexed by kind, with an unused entry at 0. `kind` must be 1 to 3; nothing
        // checks it.
        static const char* const kPaths[] = {"", "/User/Game_Result_Event_Gold_New",
                                             "/User/Game_Result_Event_Upgrade_New",
                                             "/User/Game_Result_Event_Elite"};
        return backend->Handle(kPaths[kind], body.dump()).body;
    }

    std::unique_ptr<local_backend::LocalBackend> backend;
    std::filesystem::path database;
    int64_t user = 0;
};

TEST_F(EventStageRequestsTest, AResultNeedsAStartAndIsCreditedOnce) {
    EXPECT_EQ(Msg(Send(1, Body(1, 1, 5, 100, 10, "seed0001"))), "NO") << "no run was started";
    ASSERT_EQ(Start(1), "OK");
    // Read after the start, so that the difference below comes from the result alone.
    const int64_t gold = Record()["gold"].get<int64_t>();
    // The whole reply body is kept, not just its code, because a resend must return exactly the
    // same text.
    const std::string first = Send(1, Body(1, 1, 5, 100, 10, "seed0001"));
    EXPECT_EQ(Msg(first), "OK");
    EXPECT_EQ(Record()["gold"].get<int64_t>(), gold + 100);
    // Its reply was lost and it comes again: the same answer, nothing more credited.
    EXPECT_EQ(Send(1, Body(1, 1, 5, 100, 10, "seed0001")), first);
    EXPECT_EQ(Record()["gold"].get<int64_t>(), gold + 100);
    // Another result for the same start is refused.
    EXPECT_EQ(Msg(Send(1, Body(1, 1, 5, 100, 10, "seed0002"))), "NO");
    // A start of another kind does not stand for this one.
    ASSERT_EQ(Start(2), "OK");
    EXPECT_EQ(Msg(Send(1, Body(1, 1, 5, 100, 10, "seed0003"))), "NO");
    // The start of kind 2 is still open after the refused result of kind 1, and the seed of that
    // refused result can still be used here.
    EXPECT_EQ(Msg(Send(2, Body(2, 1, 5, 100, 10, "seed0003"))), "OK");
}

TEST_F(EventStageRequestsTest, ResultsEarnSpecialTokensByRoomsCleared) {
    const std::string today = local_backend::LocalBackend::ServerZoneNow().substr(0, 10);
    // Fetches a fresh copy of the event state at each call, so it shows what the last result
    // stored.
    const auto special = [&] {
        return backend->WithStore(
            [&](local_backend::BackendStore& s) { return *s.SpecialEventVisit(user, 1, today); });
    };
    // One run and the tokens it must bring. `dailyBefore` is what the day has already given. For
    // example, 25 rooms of kind 1 hold two full tens and give 10, while 10 rooms of kind 3 would
    // give 20 but get 1 when 99 of the day's 100 are used.
    struct Case {
        int32_t kind;
        int64_t cleared;
        int32_t dailyBefore;
        int32_t gained;
    };
    int32_t run = 0;
    Change([](ordered_json& r) { r["ruby"] = 100000; });  // for the paid entries after the free ones
    // Five every ten rooms of the melee and ranged events, two a room of the boss event; 100 a day at most.
    for (const Case c : {Case{1, 9, 0, 0}, Case{1, 25, 0, 10}, Case{2, 30, 0, 15}, Case{3, 7, 0, 14},
                         Case{3, 10, 99, 1}, Case{1, 30, 100, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.cleared << " rooms");
        backend->WithStore([&](local_backend::BackendStore& s) {
            local_backend::SpecialEventState state = *s.SpecialEventVisit(user, 1, today);
            // With the balance at zero, the token count after the run is the gain itself.
            state.token = 0;
            state.tokenToday = c.dailyBefore;
            return s.SetSpecialEvent(user, 1, state);
        });
        ASSERT_EQ(Start(c.kind), "OK");
        // Each run needs a seed of its own; a repeated one could be taken for a resend and credit
        // nothing.
        const std::string seed = "tokens" + std::to_string(run++);
        ASSERT_EQ(Msg(Send(c.kind, Body(c.kind, 1, c.cleared, 0, 0, seed))), "OK");
        EXPECT_EQ(special().token, c.gained);
        EXPECT_EQ(special().tokenToday, c.dailyBefore + c.gained);
    }
}

TEST_F(EventStageRequestsTest, ResultsAskingMoreThanTheRunCouldEarnAreRefused) {
    struct Case {
        const char* name;
        int32_t kind;
        ordered_json body;
        const char* code;
    };
    // Level 1 pays 10 gold and 5 experience a kill (the melee event five and two times that): one room of
    // at most 100 kills, times three for the run's bonuses.
    ordered_json scrolls = Body(2, 1, 0, 0, 0, "s-scroll");
    // The count is replaced in the finished body, so this field is the one thing out of range; the
    // lines below do the same for the item lists.
    scrolls["result_scroll_bow"] = "301";
    ordered_json fourItems = Body(3, 1, 9, 0, 0, "s-items");
    fourItems["result_item"] = "1,2,3,4";
    ordered_json unknownItem = Body(3, 1, 9, 0, 0, "s-item33");
    unknownItem["result_item"] = "33";
    ordered_json noSeed = Body(1, 1, 0, 0, 0, "");
    ordered_json negative = Body(1, 1, 0, -5, 0, "s-negative");
    // The ranged product is 10 x 100 x 3 = 3000 gold and the melee one five times that, 15000. The
    // accepted 16500 lies a tenth above it, and 16501 is refused. Impossible but well-formed
    // results get NO, while a missing seed or a negative sum gets ERROR.
    const Case cases[] = {
        {"melee gold at the bound", 1, Body(1, 1, 0, 16500, 0, "s-bound"), "OK"},
        {"melee gold past the bound", 1, Body(1, 1, 0, 16501, 0, "s-past"), "NO"},
        {"ranged gold past its bound", 2, Body(2, 1, 0, 3301, 0, "s-ranged"), "NO"},
        {"experience past the bound", 2, Body(2, 1, 0, 0, 1801, "s-exp"), "NO"},
        {"more rooms than the event has", 3, Body(3, 1, 11, 0, 0, "s-rooms"), "NO"},
        {"a level without a row", 1, Body(1, 999, 0, 0, 0, "s-level"), "NO"},
        {"level zero", 1, Body(1, 0, 0, 0, 0, "s-zero"), "NO"},
        {"more scrolls than boxes could hold", 2, scrolls, "NO"},
        {"four items", 3, fourItems, "NO"},
        {"an item no box gives", 3, unknownItem, "NO"},
        {"no seed", 1, noSeed, "ERROR"},
        {"a negative sum", 1, negative, "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with today's entries unused.
        Change([](ordered_json& r) {
            r["event_1"] = 0;
            r["event_2"] = 0;
            r["event_3"] = 0;
            r["energy"] = 100;
        });
        ASSERT_EQ(Start(c.kind), "OK");
        // Taken after the start and before the result, so a refused result must leave exactly this
        // sum.
        const int64_t gold = Record()["gold"].get<int64_t>();
        EXPECT_EQ(Msg(Send(c.kind, c.body)), c.code);
        // The accepted case does credit gold, so the unchanged sum is required just of the refused
        // ones.
        if (std::string(c.code) != "OK") {
            EXPECT_EQ(Record()["gold"].get<int64_t>(), gold);
        }
        // Leave no start open for the next case.
        Send(c.kind, Body(c.kind, 1, 0, 0, 0, std::string("close-") + c.name));
    }
}

TEST_F(EventStageRequestsTest, BossEventItemsAndScrollsAreStoredAfterTheHighestIndex) {
    ASSERT_EQ(Start(3), "OK");
    ordered_json body = Body(3, 1, 10, 50, 20, "s-boss");
    body["result_scroll_hero"] = "4";
    // Item numbers travel as one comma-separated text and are stored in this order.
    body["result_item"] = "3,17";
    const auto before = Record();
    const int64_t hero = before.value("scroll_hero", int64_t{0});
    // Stays 0 for an account without items, so the first index expected is then 1.
    int64_t highest = 0;
    if (before.contains("user_item_index"))
        for (const auto& i : before["user_item_index"]) highest = std::max(highest, i.get<int64_t>());
    const auto reply = nlohmann::json::parse(Send(3, body));
    ASSERT_EQ(reply.value("msg", std::string()), "OK");
    EXPECT_EQ(reply["item_index_first"].get<int64_t>(), highest + 1);
    const auto after = Record();
    EXPECT_EQ(after["scroll_hero"].get<int64_t>(), hero + 4);
    // Guards the two reads below: with fewer than two entries, size() - 2 would wrap round to a
    // huge unsigned index.
    ASSERT_GE(after["item_index"].size(), 2u);
    EXPECT_EQ(after["item_index"][after["item_index"].size() - 2], 3);
    EXPECT_EQ(after["item_index"].back(), 17);
}

TEST_F(EventStageRequestsTest, ARefusedStartLeavesNoRunAndABannedAccountGetsBan) {
    Change([](ordered_json& r) {
        r["energy"] = 5;
        // Setting the date to now as well means that no time has passed since it, so the energy
        // stays at the 5 set here.
        r["energy_date"] = local_backend::LocalBackend::ServerZoneNow();
    });
    EXPECT_EQ(Start(1), "NEED");
    // A refused start must not open a run, so even an empty result has nothing to count for.
    EXPECT_EQ(Msg(Send(1, Body(1, 1, 0, 0, 0, "s-need"))), "NO");
    Change([](ordered_json& r) { r["energy"] = 50; });
    ASSERT_EQ(Start(1), "OK");
    // The ban comes after a successful start, so a run is open and the BAN reply is due to the
    // account, not to a missing run.
    backend->WithStore([&](local_backend::BackendStore& s) { return s.SetBanned(user, true); });
    EXPECT_EQ(Msg(Send(1, Body(1, 1, 0, 0, 0, "s-ban"))), "BAN");
}

}  // namespace
