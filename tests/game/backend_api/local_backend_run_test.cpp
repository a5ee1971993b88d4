// The chapter run's requests against the local backend over real HTTP on loopback: what the backend
// stores and what the client's record holds must agree when the account logs in again.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"
#include "tools/local_backend/local_backend.h"

namespace backend_api_test {
namespace {

using nlohmann::ordered_json;

// The backend's configuration and the client's tables must agree on level costs and item types.
// The backend works out its own result from the first set, CreditRun works out the client's from
// the second, and the tests compare the two. Changing a number on one side alone makes the records
// drift apart.
class LocalBackendRunTest : public backend_test::LoopbackBackendTest {
protected:
    LocalBackendRunTest() {
        // Level 1 takes 100 experience to leave, and chapter 1 stage 1 drops sword and armor scrolls, one
        // a drop, and items 1 (a sword) and 7 (an armor), on both sides.
        backend.configuration().levelExp = {{1, 100}, {2, 1000}};
        // Scroll kinds 1 and 4 receive a result's first and second stage scroll counts, in that
        // order. The first test sends 3 and 1, so it credits {1, 3} and {4, 1}.
        backend.configuration().stageScrollKinds = {{0, {1, 4}}};
        backend.configuration().stageEarnings[0] = {8, 4, 400, 150, 1, 10, 5};
        backend.configuration().itemTypes = {{1, 1}, {7, 4}};
        Connect("local_backend_run_test_", [](DataManager& tables) {
            // The level table is cleared first, so only the two levels below exist for the client.
            // Item entries are added or overwritten by index.
            tables.levelInfo.clear();
            tables.levelInfo[1] = UserLevelInfo{1, 100, 0, 0, 0};
            tables.levelInfo[2] = UserLevelInfo{2, 1000, 0, 0, 0};
            for (const auto& [item, type] : {std::pair{1, 1}, std::pair{7, 4}}) {
                ItemInfo info;
                info.itemIdx = item;
                info.itemType = type;
                tables.itemInfo[item] = info;
            }
        });
        game = std::make_unique<ServerFunctionGame>();
    }
    // The service is dropped here, before the base class members that were set up ahead of it are
    // destroyed.
    ~LocalBackendRunTest() override { game.reset(); }

    // Signs up (with the language the run's records were written for) and logs in; the account's index.
    int32_t SignUpAndLogIn(const std::string& nickname, const std::string& device) {
        return LoopbackBackendTest::SignUpAndLogIn(nickname, device, "Korean");
    }

    // Reads the account straight from the store, not over HTTP, so the client's copy cannot colour
    // the answer. An unknown account gives a null JSON value, and a field looked up in it is null
    // too, so a comparison with a number fails instead of crashing.
    ordered_json Stored(int32_t user) {
        const std::optional<local_backend::Account> account =
            backend.WithStore([user](local_backend::BackendStore& store) { return store.FindByIndex(user); });
        return account ? account->record : ordered_json();
    }

    // Replaces the whole record, so callers read it with Stored, change a field and write it back.
    // The assertion ends only this helper; the calling test runs on after a failure.
    void Store(int32_t user, const ordered_json& record) {
        ASSERT_TRUE(backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.SetRecord(user, record); }));
    }

    // What the run's end screen credits after an accepted result (gold, experience, the scrolls and
    // one new item per found item from the first index the backend gave, the chapter progress).
    void CreditRun(const std::string& code, int32_t chapterIdx, int32_t stageIdx, int32_t rooms, int32_t gold,
                   int32_t exp, const std::vector<std::pair<int32_t, int32_t>>& scrolls,
                   const std::vector<int32_t>& items) {
        // The result's reply carries a code and a first item index but no new totals, so the test
        // adds the run's earnings to the client's record by hand.
        PlayerInfoTestAccess::Edit(*player).userGold += gold;
        PlayerInfoTestAccess::Edit(*player).userExp += exp;
        for (const auto& [kind, count] : scrolls)
            PlayerInfoTestAccess::Scrolls(*player).at(static_cast<size_t>(kind)) += count;
        // New items take consecutive indexes: with a first index of 4, items {1, 7} become entries
        // 4 and 5. Each item must be in the client's table, because `at` throws for one that is
        // not.
        for (size_t i = 0; i < items.size(); ++i) {
            InvenItem item;
            item.invenIdx = firstIndex.value_or(0) + static_cast<int32_t>(i);
            item.itemIdx = items[i];
            item.itemType = data->itemInfo.at(items[i]).itemType;
            item.itemGrade = 0;
            item.itemLv = 1;
            item.randomOption = {0, 0, 0};
            item.isNew = true;
            record_items::Put(*player, item);
        }
        // The experience was already added above, so the call passes 0 and only settles the level.
        // With 40 + 70 = 110 experience at level 1, 100 are spent, which leaves level 2 with 10
        // and pays the rubies.
        if (code == "LV") player->UpdateUserExp(0);
        // Progress is one number built from zero-based chapter and stage, while the request counts
        // both from 1. Chapter 1, stage 2, five rooms is 0 * 100 + 1 * 20 + 5 = 25. Taking the
        // larger value keeps a shorter later run from lowering it.
        PlayerInfoTestAccess::Edit(*player).chapter_clear =
            std::max(player->Record().chapter_clear, chapterIdx * 100 + stageIdx * 20 + rooms);
    }

    // A result's callback that keeps the first found item's index the reply named (in `firstIndex`) and
    // reports the reply's code to `cb`.
    ServerFunctionGameRuns::RunResultCallback KeepingFirstIndex(CodeCallback cb) {
        // The index is stored before `cb` reports the code, so it is ready for the checks that
        // follow the request. The closure holds `this`, so the fixture must outlive the reply.
        return [this, cb = std::move(cb)](const RunResultReply& reply) {
            firstIndex = reply.item_index_first;
            cb(reply.msg);
        };
    }
    // Empty until a reply has been received. The resend check empties it again, so the value it
    // then finds must come from the second reply.
    std::optional<int32_t> firstIndex;

    std::unique_ptr<ServerFunctionGame> game;
};

// One account goes through the whole scenario, and each step builds on the last: energy falls from
// 20 to 15 to 10 over two starts, and experience goes from 0 to 40 to 110, which crosses the level
// limit of 100.
TEST_F(LocalBackendRunTest, StartAndResultsAreStoredAndComeBackAtTheNextLogin) {
    // The base fixture sets this. Without a running backend the requests below would fail for an
    // unrelated reason.
    ASSERT_TRUE(started);
    const int32_t user = SignUpAndLogIn("Runner", "device-R");
    ASSERT_GT(user, 0);
    ASSERT_EQ(player->Record().userEnergy, 20);
    // CreditRun indexes this vector by scroll kind, so login must have filled it before a run is
    // credited.
    ASSERT_EQ(player->Record().userScrollInfo.size(), 13u);
    EXPECT_EQ(Request([&](auto cb) { server->Server_Connect(cb); }), "OK");

    // The pre-start check takes nothing; the start takes the run's energy and starts the timer.
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start_Check(user, 0, cb); }), "OK");
    EXPECT_EQ(Stored(user)["energy"], 20);
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start(user, 0, cb); }), "OK");
    EXPECT_EQ(player->Record().userEnergy, 15);
    EXPECT_EQ(Stored(user)["energy"], 15);
    EXPECT_NE(Stored(user)["energy_date"], "2000-01-01 00:00:00");

    // A result: gold, experience, hero and stage scrolls and two items; the first new item follows
    // the starting three.
    const int64_t gold = player->Record().userGold;
    // In order after the account and game type: chapter 1, stage 1, 3 rooms, 12 kills, 250 gold,
    // 40 experience, 2 hero scrolls, 3 and 1 of the stage's two kinds, items 1 and 7, the weapon
    // type and the run's seed.
    EXPECT_EQ(Request([&](auto cb) {
                  game->Game_Result_Renewal(
                      {user, false, 1, 1, 3, 12, 250, 40, 2, 3, 1, "1,7", 1, "seedAAAA"},
                      KeepingFirstIndex(cb));
              }),
              "OK");
    EXPECT_EQ(firstIndex, std::optional<int32_t>(4));
    CreditRun("OK", 0, 0, 3, 250, 40, {{0, 2}, {1, 3}, {4, 1}}, {1, 7});
    // This copy is also the baseline for the resend below, which must leave every field as it is
    // here.
    ordered_json stored = Stored(user);
    EXPECT_EQ(stored["gold"], gold + 250);
    EXPECT_EQ(stored["score"], 40);
    // The two arrays are parallel: entry 4 is item 1 and entry 5 is item 7, placed after the
    // starting entries 1 to 3.
    EXPECT_EQ(stored["user_item_index"], ordered_json({1, 2, 3, 4, 5}));
    EXPECT_EQ(stored["item_index"], ordered_json({1, 3, 5, 1, 7}));

    // The same result resent (its reply was lost) answers alike and credits nothing more.
    firstIndex.reset();
    // The body is identical to the first one, seed included. The reply must name index 4 again,
    // not the next free one, or the client would file the items under entries the backend does not
    // have.
    EXPECT_EQ(Request([&](auto cb) {
                  game->Game_Result_Renewal(
                      {user, false, 1, 1, 3, 12, 250, 40, 2, 3, 1, "1,7", 1, "seedAAAA"},
                      KeepingFirstIndex(cb));
              }),
              "OK");
    EXPECT_EQ(firstIndex, std::optional<int32_t>(4));
    EXPECT_EQ(Stored(user), stored);

    // A second run whose experience raises the level: "LV" with the energy, 100 rubies for the level.
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start(user, 0, cb); }), "OK");
    EXPECT_EQ(player->Record().userEnergy, 10);
    const int64_t ruby = player->Record().userRuby;
    // Chapter 1, stage 2 with no items and no scrolls. It has its own seed and its own start, so
    // it counts as a new run and not as a resend.
    EXPECT_EQ(Request([&](auto cb) {
                  game->Game_Result_Renewal({user, false, 1, 2, 5, 20, 100, 70, 0, 0, 0, "", 1, "seedBBBB"},
                                            KeepingFirstIndex(cb));
              }),
              "LV");
    // A result without items still names the next free index, which is 6 after five stored
    // entries.
    EXPECT_EQ(firstIndex, std::optional<int32_t>(6));
    // The level-up reply brings the energy along, and it is still the 10 the start left: gaining a
    // level refills nothing.
    EXPECT_EQ(player->Record().userEnergy, 10);
    CreditRun("LV", 0, 1, 5, 100, 70, {}, {});
    EXPECT_EQ(player->Record().userLevel, 2);
    EXPECT_EQ(player->Record().userExp, 10);
    EXPECT_EQ(player->Record().userRuby, ruby + 100);

    // Log out and in again: the record the backend sends is the one the client built.
    struct Snapshot {
        int64_t userGold, userRuby;
        int32_t userExp, userLevel, userEnergy, chapter_clear;
        std::vector<int32_t> userScrollInfo;
        std::map<int32_t, InvenItem> invenItems;
    };
    // These are copies, because the client's record is wiped next. The values are matched to the
    // members by position, so a change to the order in one place needs the same change in the
    // other.
    const Snapshot before{player->Record().userGold,       player->Record().userRuby,
                          player->Record().userExp,        player->Record().userLevel,
                          player->Record().userEnergy,     player->Record().chapter_clear,
                          player->Record().userScrollInfo, player->Record().invenItems};
    // Each compared field is emptied first. Otherwise a login that failed to fill one would still
    // pass on the value left over from before.
    PlayerInfoTestAccess::Edit(*player).userGold = 0;
    PlayerInfoTestAccess::Edit(*player).userExp = 0;
    PlayerInfoTestAccess::Edit(*player).userLevel = 0;
    PlayerInfoTestAccess::Edit(*player).userRuby = 0;
    PlayerInfoTestAccess::Edit(*player).userEnergy = 0;
    PlayerInfoTestAccess::Edit(*player).chapter_clear = 0;
    player->ReplaceInvenItems({});
    PlayerInfoTestAccess::Scrolls(*player).clear();
    EXPECT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-R", cb); }), "OK");
    EXPECT_EQ(player->Record().userGold, before.userGold);
    EXPECT_EQ(player->Record().userExp, before.userExp);
    EXPECT_EQ(player->Record().userLevel, before.userLevel);
    EXPECT_EQ(player->Record().userRuby, before.userRuby);
    EXPECT_EQ(player->Record().userEnergy, before.userEnergy);
    // The literal 25 checks the stored progress without relying on CreditRun's formula, which also
    // produced the value compared on the next line.
    EXPECT_EQ(player->Record().chapter_clear, 1 * 20 + 5);  // chapter 0, stage 1, five rooms
    EXPECT_EQ(player->Record().chapter_clear, before.chapter_clear);
    EXPECT_EQ(player->Record().userScrollInfo, before.userScrollInfo);
    // Equal sizes rule out extra entries, and the loop then finds each old entry by its key.
    ASSERT_EQ(player->Record().invenItems.size(), before.invenItems.size());
    for (const auto& [key, item] : before.invenItems) {
        const InvenItem& again = player->Record().invenItems.at(key);
        EXPECT_EQ(again.itemIdx, item.itemIdx) << key;
        EXPECT_EQ(again.itemGrade, item.itemGrade) << key;
        EXPECT_EQ(again.itemLv, item.itemLv) << key;
        EXPECT_EQ(again.randomOption, item.randomOption) << key;
    }
}

// Most refusals are checked against the whole stored record or the exact ruby count, so a partial
// write shows up and not just a wrong code.
TEST_F(LocalBackendRunTest, RefusalsChangeNothingStored) {
    ASSERT_TRUE(started);
    const int32_t user = SignUpAndLogIn("Tired", "device-T");
    ASSERT_GT(user, 0);
    ordered_json record = Stored(user);
    record["energy"] = 3;
    // A current date leaves no elapsed time to count, so the backend weighs exactly 3 energy
    // against the 5 a start costs.
    record["energy_date"] = local_backend::LocalBackend::ServerZoneNow();  // just spent
    // 40 rubies cover one revive at 30 but not a second, which the steps further down depend on.
    record["ruby"] = 40;
    Store(user, record);
    // Store goes around the client, so its copy is set by hand to match the backend.
    PlayerInfoTestAccess::Edit(*player).userEnergy = 3;

    // Too little energy: the start and the check both say "NEED"; the energy stays.
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start(user, 0, cb); }), "NEED");
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start_Check(user, 0, cb); }), "NEED");
    EXPECT_EQ(player->Record().userEnergy, 3);
    EXPECT_EQ(Stored(user), record);

    // An unknown account gets the generic failure everywhere and nothing is written.
    const int32_t nobody = user + 100;
    // Only one account exists in this test, so an index 100 higher belongs to nobody.
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start(nobody, 0, cb); }), "ERROR");
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start_Check(nobody, 0, cb); }), "ERROR");
    EXPECT_EQ(
        Request([&](auto cb) {
            game->Game_Result_Renewal({nobody, false, 1, 1, 1, 1, 10, 10, 0, 0, 0, "", 1, "seedCCCC"}, cb);
        }),
        "ERROR");
    EXPECT_EQ(Request([&](auto cb) { game->Buy_Resurrection_2(nobody, "seedDDDD", cb); }), "ERROR");
    EXPECT_EQ(player->Record().userEnergy, 3);

    // The paid revive: once per run, charged once even when resent, refused without the rubies.
    EXPECT_EQ(Request([&](auto cb) { game->Buy_Resurrection_2(user, "seedEEEE", cb); }), "OK");
    EXPECT_EQ(Stored(user)["ruby"], 10);
    // The same seed means the same run, so the answer is "OK" again and no rubies are taken.
    EXPECT_EQ(Request([&](auto cb) { game->Buy_Resurrection_2(user, "seedEEEE", cb); }), "OK");
    EXPECT_EQ(Stored(user)["ruby"], 10);
    // A different seed without a new start is refused as "OVER". Only 10 rubies are left here, so
    // the once-per-run check comes before the price check.
    EXPECT_EQ(Request([&](auto cb) { game->Buy_Resurrection_2(user, "seedFFFF", cb); }), "OVER");
    // The record is read again because the revive changed it; writing the older copy back would
    // restore the 40 rubies. The energy is raised so that a new start succeeds, which allows
    // another revive and lets the price check answer "NEED".
    record = Stored(user);
    record["energy"] = 20;
    Store(user, record);
    EXPECT_EQ(Request([&](auto cb) { game->Game_Start(user, 0, cb); }), "OK");
    EXPECT_EQ(Request([&](auto cb) { game->Buy_Resurrection_2(user, "seedGGGG", cb); }), "NEED");
    EXPECT_EQ(Stored(user)["ruby"], 10);

    // The skill reroll takes a ticket, and says "NO" without one.
    EXPECT_EQ(Request([&](auto cb) { game->Use_Skill_Reset(cb); }), "NO");
    // One ticket covers exactly one reroll: the first call takes the count to 0 and the next is
    // refused again.
    record = Stored(user);
    record["skill_reset_ticket"] = 1;
    Store(user, record);
    EXPECT_EQ(Request([&](auto cb) { game->Use_Skill_Reset(cb); }), "OK");
    EXPECT_EQ(Stored(user)["skill_reset_ticket"], 0);
    EXPECT_EQ(Request([&](auto cb) { game->Use_Skill_Reset(cb); }), "NO");
}

// Calls Handle directly with hand-written bodies, since the client's own requests would not
// produce these malformed ones.
TEST(LocalBackendRunHandle, RequestsThatDoNotFitGetTheGenericFailure) {
    local_backend::LocalBackend backend;
    ASSERT_TRUE(backend.Start(0, ":memory:"));
    // Item 1 has to be known here, because the well-formed body at the end of the test reports it
    // as found.
    backend.configuration().itemTypes = {{1, 1}};
    int64_t user = 0;
    ASSERT_EQ(backend.WithStore([&](local_backend::BackendStore& store) {
        return store.AddUser("Solo", "device-S", "uid", "Korean", "A", &user);
    }),
              local_backend::AddUserResult::Ok);
    const ordered_json before =
        backend.WithStore([&](local_backend::BackendStore& store) { return store.FindByIndex(user); })
            ->record;
    const std::string id = std::to_string(user);
    // Builds a complete, valid result and then replaces or drops a single key, so a refusal can be
    // traced to that key. Passing a key with the value it already has, as the last check does with
    // weapon_type, gives the valid body unchanged.
    const auto result = [&id](const std::string& changedKey, const std::string& value, bool drop = false) {
        ordered_json body = {
            {"user_index", id},       {"game_type", "False"},     {"chapter", "1"},
            {"stage", "1"},           {"clear_stage", "2"},       {"monster_kill", "3"},
            {"result_gold", "10"},    {"result_exp", "5"},        {"result_scroll_hero", "0"},
            {"result_scroll_1", "0"}, {"result_scroll_2", "0"},   {"result_item", "1"},
            {"weapon_type", "1"},     {"random_seed", "seedHHHH"}};
        if (drop) {
            body.erase(changedKey);
        } else {
            body[changedKey] = value;
        }
        return body.dump();
    };
    const auto tutorial = [&id](const std::string& step, const std::string& param) {
        return ordered_json{{"user_index", id}, {"tutorial_index", step}, {"tutorial_param", param}}.dump();
    };
    struct Case {
        const char* path;
        std::string body;
        const char* answer;
    };
    // Failures come in two shapes: an object with `msg` for the run requests, and a bare JSON
    // string for the revive, the skill reroll and the tutorial. A body that is not an object gets
    // the first shape even on the skill reroll's path. The cases point into these strings, so they
    // must outlive the table.
    const std::string json = "{\"msg\":\"ERROR\"}";
    const std::string raw = "\"ERROR\"";
    // The tutorial values sit at the edges: 10 is one past the highest accepted step, 9. Cut to 32
    // bits, 4294967297 would become 1 and -9223372036854775808 would become 0, both harmless
    // looking, and 2147483648 is one above the largest 32-bit value. Numbers must also arrive as
    // text, so a bare user_index is refused.
    const std::vector<Case> cases = {
        {"/User/Game_Start", "{\"user_index\":\"" + id + "\"}", json.c_str()},
        {"/User/Game_Start", "{\"user_index\":\"x\",\"byte_index\":\"0\"}", json.c_str()},
        {"/User/Game_Start", "{\"user_index\":" + id + ",\"byte_index\":\"0\"}", json.c_str()},
        {"/User/Game_Start_Check", "{\"user_index\":\"999\",\"byte_index\":\"0\"}", json.c_str()},
        {"/User/Game_Result_Renewal", result("result_gold", "", true), json.c_str()},
        {"/User/Game_Result_Renewal", result("result_gold", "-10"), json.c_str()},
        {"/User/Game_Result_Renewal", result("result_exp", "99999999999"), json.c_str()},
        {"/User/Game_Result_Renewal", result("chapter", "0"), json.c_str()},
        {"/User/Game_Result_Renewal", result("game_type", "maybe"), json.c_str()},
        {"/User/Game_Result_Renewal", result("result_item", "101,,405"), json.c_str()},
        {"/User/Game_Result_Renewal", result("result_item", "101,x"), json.c_str()},
        {"/User/Game_Result_Renewal", result("result_item", "-3"), json.c_str()},
        {"/User/Game_Result_Renewal", result("user_index", "1' OR '1'='1"), json.c_str()},
        {"/User/Buy_Resurrection_2", "{\"user_index\":\"" + id + "\"}", raw.c_str()},
        {"/User/Use_Skill_Reset", "{\"user_index\":\"\"}", raw.c_str()},
        {"/User/Use_Skill_Reset", "[1,2]", json.c_str()},
        // Values outside their ranges are refused, not stored and read back cut to 32 bits.
        {"/User/Tutorial_Save", tutorial("10", "0"), raw.c_str()},
        {"/User/Tutorial_Save", tutorial("-1", "0"), raw.c_str()},
        {"/User/Tutorial_Save", tutorial("4294967297", "0"), raw.c_str()},
        {"/User/Tutorial_Save", tutorial("-9223372036854775808", "0"), raw.c_str()},
        {"/User/Tutorial_Save", tutorial("3", "2147483648"), raw.c_str()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backend.Handle(c.path, c.body).body, c.answer) << c.path << " " << c.body;
    }
    // Checked once after all the cases, so a write by any one of them shows. It has to come before
    // the accepted requests below, which may change the record.
    EXPECT_EQ(backend.WithStore([&](local_backend::BackendStore& store) { return store.FindByIndex(user); })
                  ->record,
              before);
    EXPECT_EQ(backend.Handle("/User/Tutorial_Save", tutorial("9", "0")).body, "\"OK\"");
    // The well-formed result goes through, once, after the start it finishes.
    EXPECT_EQ(backend.Handle("/User/Game_Start", "{\"user_index\":\"" + id + "\",\"byte_index\":\"0\"}").body,
              "{\"msg\":\"OK\",\"energy\":15}");
    // The new account's 20 energy less 5 gave the 15 above, and the found item lands at 4, after
    // the three starting entries.
    EXPECT_EQ(backend.Handle("/User/Game_Result_Renewal", result("weapon_type", "1")).body,
              "{\"msg\":\"OK\",\"item_index_first\":4}");
    backend.Stop();
}

}  // namespace
}  // namespace backend_api_test
