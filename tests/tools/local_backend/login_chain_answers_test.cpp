// The local backend's answers to the loads that follow a login, read by the client's own handlers over
// real HTTP on loopback.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/local_backend.h"

namespace {

// Signs an account in through the client, puts known state straight into the backend's store, runs
// a load request, then compares the answer given to the callback and what the client's handler
// wrote into the player record or design data. Because the state is written behind the client's
// back, a value that shows up in the record afterwards has come across in the load's answer.
// Several refused loads are followed by a check that the record still holds what the last good
// load left. The closing test needs no client and hands request bodies directly to `Handle`.
class LoginChainAnswersTest : public backend_test::LoopbackBackendTest {
protected:
    // The ASSERT macros return from the enclosing function and cannot be used in a constructor, so
    // the tests of this fixture check `started` as their first step.
    LoginChainAnswersTest() { Connect("login_chain_answers_"); }

    int32_t SignedIn(const std::string& nickname, const std::string& device) {
        return SignUpAndLogIn(nickname, device);
    }
};

TEST_F(LoginChainAnswersTest, MailboxHoldsTheWelcomeMailAndMailsAddedLater) {
    ASSERT_TRUE(started);
    const int32_t user = SignedIn("Mailer", "device-M");
    ASSERT_GT(user, 0);
    backend.WithStore([&](local_backend::BackendStore& store) {
        local_backend::Mail mail;
        mail.title = "Rubies";
        // The quotes have to be escaped in the JSON answer and unescaped by the client; a slip on
        // either side shows up in the text comparison below.
        mail.text = "For the \"launch\"";
        mail.rewardType1 = 2;
        mail.reward1 = 50;
        mail.rewardType2 = 6;
        mail.reward2 = 3;
        // An end date this far off keeps the mail valid whatever day the test runs.
        mail.endDate = "2999-12-31 23:59:59";
        EXPECT_TRUE(store.AddMail(user, mail));
        // Ended mails are no longer sent.
        mail.title = "Old";
        // Only the title and the end date differ from the mail before, so the date is what keeps
        // this one out: three mails are stored, the welcome mail included, and two are sent.
        mail.endDate = "2001-01-01 00:00:00";
        return store.AddMail(user, mail);
    });
    // A leftover entry planted on the client. The count of 2 after the load shows that the answer
    // replaces the mailbox; merging would leave 3.
    PlayerInfoTestAccess::Edit(*player).userMail[999] = Mail{};

    EXPECT_EQ(Request([&](auto cb) { server->Mail_Load(user, cb); }), "OK");
    ASSERT_EQ(player->Record().userMail.size(), 2u);
    const Mail& welcome = player->Record().userMail.begin()->second;
    EXPECT_EQ(welcome.title, "Welcome");
    EXPECT_EQ(welcome.reward_type_1, 1);
    EXPECT_EQ(welcome.reward_1, 1000);
    const Mail& rubies = std::next(player->Record().userMail.begin())->second;
    // Later mails get higher indexes, and the mailbox is walked in that order, which is why the
    // welcome mail is expected first.
    EXPECT_GT(rubies.index, welcome.index);
    EXPECT_EQ(rubies.title, "Rubies");
    EXPECT_EQ(rubies.text, "For the \"launch\"");
    EXPECT_EQ(rubies.reward_type_1, 2);
    EXPECT_EQ(rubies.reward_1, 50);
    EXPECT_EQ(rubies.reward_type_2, 6);
    EXPECT_EQ(rubies.reward_2, 3);
    EXPECT_EQ(rubies.end_date.Year(), 2999);
    EXPECT_FALSE(rubies.isGet);

    // An account the backend does not know: "NO"; a client signed in as another account is refused before
    // that, and its mailbox stays as it was.
    EXPECT_EQ(
        backend.Handle("/User/Mail_Load", "{\"user_index\":\"" + std::to_string(user + 100) + "\"}").body,
        "{\"msg\":\"NO\"}");
    EXPECT_EQ(Request([&](auto cb) { server->Mail_Load(user + 100, cb); }), "ERROR");
    EXPECT_EQ(player->Record().userMail.size(), 2u);
}

TEST_F(LoginChainAnswersTest, AdvertisementTimesAreReadBack) {
    ASSERT_TRUE(started);
    const int32_t user = SignedIn("Watcher", "device-W");
    EXPECT_EQ(Request([&](auto cb) { server->Ads_Time_Load(user, cb); }), "OK");
    // Nothing has been stored for this account yet, so the load gives a date in the year 2000,
    // which lies far in the past, instead of failing.
    EXPECT_EQ(player->Record().ads_time_gold.Year(), 2000);

    local_backend::AdsTimes times;
    times.gold = "2025-03-04 05:06:07";
    times.ruby = "2025-04-05 06:07:08";
    times.hero = "2025-05-06 07:08:09";
    backend.WithStore([&](local_backend::BackendStore& store) { return store.SetAdsTimes(user, times); });
    EXPECT_EQ(Request([&](auto cb) { server->Ads_Time_Load(user, cb); }), "OK");
    // Formatting the parsed date back into the stored pattern checks every part of it, down to the
    // seconds.
    EXPECT_EQ(player->Record().ads_time_gold.ToString("yyyy-MM-dd HH:mm:ss"), times.gold);
    EXPECT_EQ(player->Record().ads_time_ruby.ToString("yyyy-MM-dd HH:mm:ss"), times.ruby);
    EXPECT_EQ(player->Record().ads_time_hero.ToString("yyyy-MM-dd HH:mm:ss"), times.hero);

    // Unknown account: the generic failure, which stops a login chain.
    EXPECT_EQ(Request([&](auto cb) { server->Ads_Time_Load(user + 100, cb); }), "ERROR");
    // The refused load must not reset the times read before it.
    EXPECT_EQ(player->Record().ads_time_gold.ToString("yyyy-MM-dd HH:mm:ss"), times.gold);
}

TEST_F(LoginChainAnswersTest, SeasonPassTableAndStateAreReadBack) {
    ASSERT_TRUE(started);
    const int32_t user = SignedIn("Passer", "device-P");

    // Emptied first, so that the rows counted below come from this answer alone.
    data->seasonPassInfo.clear();
    EXPECT_EQ(Request([&](auto cb) { server->Load_SeasonPass_Info(1, cb); }), "OK");
    const auto table = local_backend::LocalBackend::SeasonPassTable(1);
    ASSERT_EQ(data->seasonPassInfo.size(), table.size());
    ASSERT_EQ(table.size(), 90u);
    // Keys start at 0 and `pass_index` at 1: key 0 holds pass 1 and key 89 holds pass 90.
    for (int32_t k = 0; k < 90; ++k) {
        const SeasonPassInfo& row = data->seasonPassInfo.at(k);
        EXPECT_EQ(row.pass_index, k + 1);
        EXPECT_EQ(row.pass_type, table[static_cast<size_t>(k)].first);
        EXPECT_EQ(row.pass_amount, table[static_cast<size_t>(k)].second);
    }
    // A season without a table answers "NO", which the client passes on as "OK" and adds nothing.
    data->seasonPassInfo.clear();
    EXPECT_EQ(Request([&](auto cb) { server->Load_SeasonPass_Info(7, cb); }), "OK");
    EXPECT_TRUE(data->seasonPassInfo.empty());

    // A first load creates the pass at level 1; what the store holds is read back, bit lists included.
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().seasonPass_Level, 1);
    EXPECT_EQ(player->Record().seasonPass_Normal, std::vector<bool>(31, false));
    local_backend::SeasonPassState state;
    state.level = 12;
    state.exp = 7;
    // Claimed rewards are stored as bits, lowest first: 5 is binary 101, so flags 0 and 2 of the
    // 31 are set on the client. In the same way 1 sets flag 0 alone, and 0 sets none.
    state.normal = 5;
    state.special = 1;
    state.premium = 0;
    // Bits 0, 2 and 4. The alternating pattern makes special, adventure and raid true with premium
    // and top false between them, so two neighbouring flags read in the wrong order would fail.
    state.dailyFlags = 0b10101;
    backend.WithStore(
        [&](local_backend::BackendStore& store) { return store.SetSeasonPass(user, 1, state); });
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().seasonPass_Level, 12);
    EXPECT_EQ(player->Record().seasonPass_Exp, 7);
    std::vector<bool> normal(31, false);
    normal[0] = normal[2] = true;
    EXPECT_EQ(player->Record().seasonPass_Normal, normal);
    // The size is asserted before element 0 is read, since indexing an empty vector is undefined.
    ASSERT_EQ(player->Record().seasonPass_Special.size(), 31u);
    EXPECT_TRUE(player->Record().seasonPass_Special[0]);
    EXPECT_EQ(player->Record().seasonPass_Premium, std::vector<bool>(31, false));
    EXPECT_TRUE(player->Record().seasonPass_daily_special);
    EXPECT_FALSE(player->Record().seasonPass_daily_premium);
    EXPECT_TRUE(player->Record().seasonPass_daily_adventure);
    EXPECT_FALSE(player->Record().seasonPass_daily_top);
    EXPECT_TRUE(player->Record().seasonPass_daily_raid);

    // Unknown account: "NOT"; a client signed in as another account is refused before that, nothing
    // changed.
    EXPECT_EQ(backend
                  .Handle("/Event/SeasonPass_Load_My_New",
                          "{\"user_index\":\"" + std::to_string(user + 100) + "\"}")
                  .body,
              "{\"msg\":\"NOT\"}");
    EXPECT_EQ(Request([&](auto cb) { server->SeasonPass_Load(user + 100, cb); }), "ERROR");
    EXPECT_EQ(player->Record().seasonPass_Level, 12);
}

TEST_F(LoginChainAnswersTest, SpecialEventCountsTheDayOnce) {
    ASSERT_TRUE(started);
    const int32_t user = SignedIn("Special", "device-S");
    EXPECT_EQ(Request([&](auto cb) { server->Special_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().special_token, 0);
    EXPECT_EQ(player->Record().special_login_cnt, 1);
    EXPECT_EQ(player->Record().special_login_clear, 0);
    EXPECT_EQ(player->Record().special_shop_flags, std::vector<bool>(31, false));
    // A second load the same day counts no further day.
    EXPECT_EQ(Request([&](auto cb) { server->Special_Load(user, cb); }), "OK");
    EXPECT_EQ(player->Record().special_login_cnt, 1);
    EXPECT_EQ(Request([&](auto cb) { server->Special_Load(user + 100, cb); }), "ERROR");
}

// `Handle` is called without the client, whose request functions take typed arguments and could
// not send bodies like these.
TEST(LocalBackendChainHandle, BodiesThatDoNotFitGetTheGenericFailure) {
    local_backend::LocalBackend backend;
    ASSERT_TRUE(backend.Start(0, ":memory:"));
    const char* paths[] = {"/User/Mail_Load", "/User/Ads_Time_Load", "/Event/SeasonPass_Load_My_New",
                           "/Event/Special_Load"};
    for (const char* path : paths) {
        // The index has to be a string that is a number as a whole: a bare JSON 5 is refused, and
        // so is "5 OR 1=1", although it starts with a digit.
        for (const char* body : {"not json", "[]", "{}", "{\"user_index\":5}", "{\"user_index\":\"five\"}",
                                 "{\"user_index\":\"5 OR 1=1\"}", "{\"user_index\":\"\"}"}) {
            EXPECT_EQ(backend.Handle(path, body).body, "{\"msg\":\"ERROR\"}") << path << " " << body;
        }
    }
    for (const char* body : {"{}", "{\"season\":1}", "{\"season\":\"1; DROP TABLE mails\"}"}) {
        EXPECT_EQ(backend.Handle("/Event/SeasonPass_Load_Info_New", body).body, "{\"msg\":\"ERROR\"}")
            << body;
    }
    // A well-formed season without a table gets "NO", which keeps it apart from the malformed
    // bodies above.
    EXPECT_EQ(backend.Handle("/Event/SeasonPass_Load_Info_New", "{\"season\":\"0\"}").body,
              "{\"msg\":\"NO\"}");
    backend.Stop();
}

}  // namespace
