// The local backend's mail, tax and login-board requests, sent by the client's own request functions over
// loopback: each mail is paid once and only through its family's claim, the tax is priced from the
// server's tables, and the boards count days at the server's midnight (UTC+9) and take claims in order.
#include <array>
#include <cmath>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/account/ranking/pvp_tier.h"
#include "game/backend_api/server_function.h"
#include "game/social/season_reward_rules.h"
#include "tests/game/account/backend/loopback_backend_fixture.h"
#include "tools/local_backend/local_backend.h"

namespace {

using local_backend::LocalBackend;
using nlohmann::ordered_json;

// Stores mails and record values directly in the backend, claims them through the client's request
// functions, and reads the stored record back to see what was paid. `Set` and `AddMail` prepare
// the state, `Claim` sends the request of one mail family, and `Stored` gives the balance before
// and after. They all work on the one account in `user`, which the constructor signs up, so
// balances carry over from claim to claim within a test and are compared as differences or reset
// first. The login-day test stands apart: it calls the backend's static functions on a bare
// record, with times it chooses itself.
class MailRequestsTest : public backend_test::LoopbackBackendTest {
protected:
    // The order matters: the design tables are loaded first, the item types are then trimmed
    // against the client's data, and the account is signed up last, once the configuration is
    // final.
    MailRequestsTest() {
        std::string error;
        EXPECT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // Without welcome gold the mailbox starts empty, which the test that claims its own mails
        // and then expects no mail at all relies on.
        backend.configuration().welcomeMailGold = 0;
        Connect("mail_requests_");
        // The server draws only items the client's design tables know.
        auto& items = backend.configuration().itemTypes;
        // `erase` invalidates the iterator it is given and returns the next one, so the loop
        // advances in its body and not in its header.
        for (auto it = items.begin(); it != items.end();) {
            it = data->itemInfo.count(it->first) ? std::next(it) : items.erase(it);
        }
        user = SignUpAndLogIn("Postman", "device-P");
    }

    // Returns a copy, so a caller may change it without touching the store. The account must
    // exist, as the lookup's result is dereferenced unchecked.
    ordered_json Record() {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }
    template <typename T>
    void Set(const std::string& key, T value) {
        // The store takes whole records, so the current one is read, changed in one key and
        // written back, which leaves the other keys as they were. The client's own player record
        // is not updated here.
        backend.WithStore([&](local_backend::BackendStore& store) {
            ordered_json record = store.FindByIndex(user)->record;
            record[key] = value;
            return store.SetRecord(user, record);
        });
    }
    // A key the record lacks reads as null, and converting that throws, so a misspelled key fails
    // the test and is not taken for 0.
    int64_t Stored(const char* key) { return Record()[key].get<int64_t>(); }
    // `endIn` counts seconds from now, and a negative value gives a mail that has already ended.
    // For PvP ranking mails `reward1` carries the place and `reward2` the points, with `type2`
    // left at 0.
    int64_t AddMail(int32_t type1, int32_t reward1, int32_t type2 = 0, int32_t reward2 = 0,
                    int64_t endIn = 3600) {
        local_backend::Mail mail;
        mail.title = "Gift";
        mail.text = "For you";
        mail.rewardType1 = type1;
        mail.reward1 = reward1;
        mail.rewardType2 = type2;
        mail.reward2 = reward2;
        mail.endDate = LocalBackend::ServerZoneNow(endIn);
        int64_t index = 0;
        backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.AddMail(user, mail, &index); });
        return index;
    }
    std::string Claim(const char* route, int64_t index) {
        const int32_t i = static_cast<int32_t>(index);
        // As a std::string the route is compared by its text; `==` on two `const char*` would
        // compare addresses.
        const std::string r = route;
        return Request([&](auto cb) {
            if (r == "plain") server->Mail_Get(user, i, cb);
            if (r == "tower") server->Mail_Get_Ranking_New(user, i, cb);
            if (r == "pvp") server->Mail_Get_Ranking_PVP(user, i, cb);
        });
    }

    // Stays 0 until the constructor has signed the account up.
    int32_t user = 0;
};

TEST_F(MailRequestsTest, EachMailIsPaidOnceThroughItsFamilysClaim) {
    ASSERT_TRUE(started);
    struct Case {
        int32_t type1;
        int32_t reward1;
        int32_t reward2;
        const char* route;
        int64_t ruby;
    };
    // The tower ranking pays by rank (kind − 100), the PvP ranking by score (second amount) and rank.
    const std::vector<Case> cases = {{2, 700, 0, "plain", 700},    {101, 40, 0, "tower", 3000},
                                     {105, 40, 0, "tower", 1000},  {150, 40, 0, "tower", 500},
                                     {201, 3, 2850, "pvp", 25000}, {201, 1, 1700, "pvp", 3500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type1);
        const int64_t index = AddMail(c.type1, c.reward1, 0, c.reward2);
        // The other families' claims go first. They must be refused and must also leave the mail
        // unclaimed, or the right claim below could not answer "OK".
        for (const char* other : {"plain", "tower", "pvp"}) {
            if (std::string(other) != c.route) {
                EXPECT_EQ(Claim(other, index), "NO") << other;
            }
        }
        const int64_t ruby = Stored("ruby");
        EXPECT_EQ(Claim(c.route, index), "OK");
        EXPECT_EQ(Stored("ruby"), ruby + c.ruby);
        EXPECT_EQ(Claim(c.route, index), "NO");
        EXPECT_EQ(Stored("ruby"), ruby + c.ruby);
    }
    // Claimed mails are no longer in the mailbox.
    ASSERT_EQ(Request([&](auto cb) { server->Mail_Load(user, cb); }), "OK");
    EXPECT_TRUE(player->Record().userMail.empty());
}

TEST_F(MailRequestsTest, PlainMailPaysWhatTheServerStored) {
    ASSERT_TRUE(started);
    // Full energy: the server's regeneration does not move it.
    Set("energy", 20);
    const int64_t gold = Stored("gold");
    // Kind 1 is gold and kind 5 is energy, so one mail pays both of its parts: 500 gold, and 20 +
    // 4 = 24 energy.
    const int64_t index = AddMail(1, 500, 5, 4);
    // Kind 15 gives its amount to each of the three weapon scrolls, kind 16 to each of the five
    // armor and jewelry scrolls. The exact 7 and 3 below also need a new account to start without
    // scrolls.
    const int64_t both = AddMail(15, 7, 16, 3);
    ASSERT_EQ(Claim("plain", index), "OK");
    EXPECT_EQ(Stored("gold"), gold + 500);
    // Energy is added on the server, and the client, which takes the amount as its total, agrees.
    EXPECT_EQ(Stored("energy"), 24);
    EXPECT_EQ(player->Record().userEnergy, 24);
    ASSERT_EQ(Claim("plain", both), "OK");
    const ordered_json record = Record();
    for (const char* key : {"scroll_sword", "scroll_bow", "scroll_magic"}) EXPECT_EQ(record[key], 7) << key;
    for (const char* key :
         {"scroll_armor", "scroll_ring", "scroll_bracelet", "scroll_earring", "scroll_necklace"})
        EXPECT_EQ(record[key], 3) << key;
}

TEST_F(MailRequestsTest, EndedAndForeignMailsAreRefused) {
    ASSERT_TRUE(started);
    // Ended a minute ago. The mail exists, so the answer is "TIME", unlike the "NO" for an index
    // that no mail has.
    const int64_t ended = AddMail(1, 500, 0, 0, -60);
    EXPECT_EQ(Claim("plain", ended), "TIME");
    EXPECT_EQ(Claim("plain", 999999), "NO");
    // The client is now signed in as the second account, so its claim carries its own index and is
    // turned down because the mail is not in its mailbox. `user`, and with it `Stored` and
    // `AddMail`, still means the first account.
    const int32_t other = SignUpAndLogIn("Thief", "device-T");
    const int64_t gold = Stored("gold");
    const int64_t mine = AddMail(1, 500);
    EXPECT_EQ(Request([&](auto cb) { server->Mail_Get(other, static_cast<int32_t>(mine), cb); }), "NO");
    EXPECT_EQ(Stored("gold"), gold);
}

TEST_F(MailRequestsTest, TaxIsPricedFromTheServersTablesOncePerDay) {
    ASSERT_TRUE(started);
    EXPECT_EQ(Request([&](auto cb) { server->Tax_Income(user, false, cb); }), "ERROR") << "below progress 20";
    Set("chapter_clear", 40);
    // Priced before the claim, from the same record and with the same flag as the request below,
    // so that both work from equal input.
    const std::optional<std::array<int64_t, 10>> expected = backend.TaxIncomeOf(Record(), false);
    ASSERT_TRUE(expected.has_value());
    const int64_t gold = Stored("gold");
    ASSERT_EQ(Request([&](auto cb) { server->Tax_Income(user, false, cb); }), "OK");
    EXPECT_EQ(Stored("gold"), gold + (*expected)[0]);
    EXPECT_EQ(player->Record().userTaxRewardCount[0], (*expected)[0]);
    EXPECT_EQ(player->Record().userTaxRewardCount[1], (*expected)[1]);
    EXPECT_EQ(Stored("scroll_hero"), (*expected)[1]);
    // Asking with the other flag value does not open a second claim on the same day.
    EXPECT_EQ(Request([&](auto cb) { server->Tax_Income(user, true, cb); }), "GOT");
    EXPECT_EQ(Stored("gold"), gold + (*expected)[0]);
}

TEST_F(MailRequestsTest, HeroesRaiseTheTax) {
    ASSERT_TRUE(started);
    Set("chapter_clear", 20);
    const auto plain = backend.TaxIncomeOf(Record(), false);
    const auto boosted = backend.TaxIncomeOf(Record(), true);
    ASSERT_TRUE(plain && boosted);
    // `nearbyint` rounds halves to the even neighbour in the default rounding mode: 101 gold gives
    // 151.5 and becomes 152, while 103 gives 154.5 and becomes 154.
    EXPECT_EQ((*boosted)[0], static_cast<int64_t>(std::nearbyint((*plain)[0] * 1.5)));
    // A starred hero of a higher grade raises the gold.
    ordered_json record = Record();
    // Changes the local copy only; the tax is computed from the record passed in, so nothing has
    // to be stored.
    record["hero_upgrade"] = ordered_json::array({4});
    const auto starred = backend.TaxIncomeOf(record, false);
    ASSERT_TRUE(starred);
    EXPECT_GT((*starred)[0], (*plain)[0]);
}

// A server day starts at 15:00 UTC (midnight in UTC+9).
TEST(LoginDayTest, BoardsCountADayAtTheServersMidnight) {
    std::tm parts{};
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 11 is December. `timegm` reads the parts
    // as UTC, and 14:59:59 plus nine hours is 23:59:59, the last second of the server's day.
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = 29;
    parts.tm_hour = 14;
    parts.tm_min = 59;
    parts.tm_sec = 59;
    const int64_t before = static_cast<int64_t>(timegm(&parts));
    EXPECT_EQ(LocalBackend::ServerZoneText(before), "2026-12-29 23:59:59");
    struct Case {
        int64_t condition, clear;
        int64_t nextCondition, nextClear;
    };
    // The first column is the day reached, the second the days claimed. Unclaimed days do not
    // normally hold the count back (5/3 becomes 6/3), but day 28 waits for its claims as day 21
    // does, so 28/25 stays.
    const std::vector<Case> cases = {
        {0, 0, 1, 0},
        {5, 3, 6, 3},
        {20, 20, 21, 20},
        // The special board waits at its last day until all 21 are claimed, then the regular week starts.
        {21, 20, 21, 20},
        {21, 21, 22, 21},
        {24, 22, 25, 22},
        {28, 25, 28, 25},
        // A fully claimed week starts again.
        {28, 28, 22, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + "/" + std::to_string(c.clear));
        ordered_json record = ordered_json::object();
        record["event_new_condition"] = c.condition;
        record["event_new_clear"] = c.clear;
        record["is_got_tax"] = true;
        // The empty record has no day noted yet, so this first roll counts as a new day and notes
        // it. It also moves the counters, which is why they are set again before the real checks.
        ASSERT_TRUE(LocalBackend::RollLoginDay(record, LocalBackend::ServerZoneText(before)));
        record["event_new_condition"] = c.condition;
        record["event_new_clear"] = c.clear;
        record["is_got_tax"] = true;
        // Later the same server day: nothing moves.
        EXPECT_FALSE(LocalBackend::RollLoginDay(record, LocalBackend::ServerZoneText(before - 3600)));
        EXPECT_EQ(record["event_new_condition"], c.condition);
        EXPECT_TRUE(record["is_got_tax"].get<bool>());
        // One second later it is the next server day.
        EXPECT_TRUE(LocalBackend::RollLoginDay(record, LocalBackend::ServerZoneText(before + 1)));
        EXPECT_EQ(record["event_new_condition"], c.nextCondition);
        EXPECT_EQ(record["event_new_clear"], c.nextClear);
        EXPECT_FALSE(record["is_got_tax"].get<bool>());
    }
}

TEST_F(MailRequestsTest, AttendanceDaysAreClaimedInOrderThroughTheirOwnRequest) {
    ASSERT_TRUE(started);
    // Five days reached and one claimed: day 2 is the next to claim, and day 3 is refused for its
    // order although it has been reached.
    Set("event_new_condition", 5);
    Set("event_new_clear", 1);
    const int64_t ruby = Stored("ruby");
    EXPECT_EQ(Request([&](auto cb) { server->Attend_Reward(user, 3, cb); }), "NO") << "day 3 is not next";
    EXPECT_EQ(Request([&](auto cb) { server->Attend_Reward_Renewal(user, 2, cb); }), "NO")
        << "not a regular day";
    ASSERT_EQ(Request([&](auto cb) { server->Attend_Reward(user, 2, cb); }), "OK");
    EXPECT_EQ(Stored("rubykey"), 3);
    EXPECT_EQ(Stored("event_new_clear"), 2);
    // Day 3 is an item day: only the item request pays it.
    EXPECT_EQ(Request([&](auto cb) { server->Attend_Reward(user, 3, cb); }), "NO");
    const size_t items = Record()["item_index"].size();
    ASSERT_EQ(Request([&](auto cb) { server->Attend_Reward_Item(user, 3, cb); }), "OK");
    EXPECT_EQ(Record()["item_index"].size(), items + 1);
    // `item_index` and `item_grade` run in parallel, so the last entry of each describes the item
    // just drawn. The client must have been told that same index.
    EXPECT_EQ(Record()["item_grade"].back(), 2);
    EXPECT_EQ(server->event_box_item_index, Record()["item_index"].back().get<int32_t>());
    EXPECT_EQ(Stored("ruby"), ruby);
    // With five days claimed, day 6 is next in order, so only the days reached can be the reason
    // for the refusal.
    Set("event_new_clear", 5);
    EXPECT_EQ(Request([&](auto cb) { server->Attend_Reward(user, 6, cb); }), "NO") << "day 6 is not reached";
}

TEST_F(MailRequestsTest, NewPlayerDaysAreCreditedOnceEach) {
    ASSERT_TRUE(started);
    Set("event_new_condition", 3);
    Set("event_new_clear", 0);
    const int64_t ruby = Stored("ruby");
    ASSERT_EQ(Request([&](auto cb) { server->Event_New_Clear(user, 1, cb); }), "OK");
    EXPECT_EQ(Stored("ruby"), ruby + 500);
    EXPECT_EQ(Request([&](auto cb) { server->Event_New_Clear(user, 1, cb); }), "NO");
    EXPECT_EQ(Stored("ruby"), ruby + 500);
    ASSERT_EQ(Request([&](auto cb) { server->Event_New_Clear(user, 2, cb); }), "OK");
    EXPECT_EQ(Stored("scroll_bow"), 50);
    ASSERT_EQ(Request([&](auto cb) { server->Event_New_Clear(user, 3, cb); }), "OK");
    // Day 4 would be next in order, but only three days have been reached.
    EXPECT_EQ(Request([&](auto cb) { server->Event_New_Clear(user, 4, cb); }), "NO")
        << "day 4 is not reached";
}

}  // namespace

namespace {

// The season reward panels list what the ranking mails pay: a tower mail at each end of a row's places,
// and a PvP mail at each end of a row's places and points, pays that row's rubies (and raid tokens), and a
// PvP mail of a top-ten place brings the name tag the panel names for it.
TEST_F(MailRequestsTest, RankingMailsPayWhatTheSeasonRewardPanelsList) {
    ASSERT_TRUE(started);
    namespace rules = season_reward_rules;
    for (const rules::TowerReward& row : rules::TowerRewards()) {
        // A last place of 0 marks a row without an end, tried at place 99. The mail kind is 100
        // plus the place, so 99 gives 199, still below the PvP kind 201.
        for (const int32_t place : {row.places.first, row.places.last == 0 ? 99 : row.places.last}) {
            SCOPED_TRACE("tower place " + std::to_string(place));
            // Read again for each mail, because earlier rows have already added to both balances.
            const int64_t ruby = Stored("ruby"), tokens = Stored("raid_token");
            ASSERT_EQ(Claim("tower", AddMail(100 + place, 0)), "OK");
            EXPECT_EQ(Stored("ruby"), ruby + row.ruby);
            EXPECT_EQ(Stored("raid_token"), tokens + row.raidTokens);
        }
    }
    for (const rules::PvpRubyReward& row : rules::PvpRubyRewards()) {
        // The top tier is tried at 3500 points and not at a ceiling taken from `TierCeiling`.
        const int32_t ceiling = row.tier == rules::kPvpTopTier ? 3500 : pvp_tier::TierCeiling(row.tier);
        const bool anyPlace = row.places.first == 0;
        // A first place of 0 marks a row that pays by points alone. Places 50 and 1 are tried to
        // show that the rubies are the same for both; a row with an open end is tried at 100.
        const int32_t first = anyPlace ? 50 : row.places.first;
        const int32_t last = anyPlace ? 1 : (row.places.last == 0 ? 100 : row.places.last);
        for (const int32_t points : {pvp_tier::TierFloor(row.tier), ceiling}) {
            for (const int32_t place : {first, last}) {
                SCOPED_TRACE("tier " + std::to_string(row.tier) + " points " + std::to_string(points) +
                             " place " + std::to_string(place));
                const int64_t ruby = Stored("ruby");
                ASSERT_EQ(Claim("pvp", AddMail(201, place, 0, points)), "OK");
                EXPECT_EQ(Stored("ruby"), ruby + row.ruby);
            }
        }
    }
    const std::vector<rules::PvpNametagReward> tags = rules::PvpNametagRewards(data->nameTagInfo);
    ASSERT_EQ(tags.size(), 2u);
    for (const int32_t place : {1, 2, 10, 11}) {
        SCOPED_TRACE("name tag place " + std::to_string(place));
        // Cleared for each place, so a tag from the mail before cannot pass for this one's.
        Set("mynametag", 0);
        ASSERT_EQ(Claim("pvp", AddMail(201, place, 0, 1000)), "OK");
        const int32_t tag = rules::PvpNametagOf(tags, place);
        // Name tags are bits of one number: tag 5 would be stored as 32. Place 11 has no tag, so
        // the value stays 0. The shifted 1 is 64 bits wide, which leaves room for tags past bit
        // 31.
        EXPECT_EQ(Stored("mynametag"), tag < 0 ? 0 : int64_t{1} << tag);
    }
}

}  // namespace
