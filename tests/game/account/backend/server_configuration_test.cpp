/*
 * Checks how a version-check reply becomes the request service's switch lists, season values and
 * version numbers, and how nickname text is screened. The reply tests start from one complete,
 * good reply, change a few members and mostly hand it to the service as a finished HTTP response,
 * so the rules are tested without a request. The season end dates are counted from the server
 * clock, which keeps the results independent of the day of the run. The text tests at the end use
 * static functions and need no fixture.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/json.h"
#include "tests/game/account/backend/backend_fixture.h"

namespace backend_test {
namespace {

// Fractions of a second are dropped, so the text can lie up to a second before the value it was
// made from.
std::string DateText(const engine::DateTime& when) {
    return when.ToString("yyyy-MM-dd HH:mm:ss");
}

class ServerConfigurationTest : public BackendTest {
protected:
    // A version-check reply with every season open and ending in a day.
    engine::OrderedJson Reply() {
        const std::string future = DateText(ServerFunction::ServerNow().AddDays(1));
        engine::OrderedJson r = engine::OrderedJson::object();
        r["msg"] = "OK";
        // Equal to the client's own version, so the whole reply is taken in; 64 here gives UPDATE
        // instead.
        r["serverVersion"] = 63;
        r["serverTrigger"] = 0;
        // Both lists start with no bits set, so an entry found set after applying this reply was
        // set by a season rule.
        r["serverFlags"] = 0;
        r["serverFlags_2"] = 0;
        r["adventure_attack"] = 110;
        r["adventure_hp"] = 120;
        r["weekly_hero_index"] = 4;
        r["weekly_mastery_index"] = 2;
        // A fixed date, because a test compares the stored value exactly.
        r["weekly_end_date"] = "2026-01-05 00:00:00";
        for (const char* key :
             {"top_end_date", "pass_end_date", "event_special_end_date", "event_draw_end_date",
              "mystic_cube_end_date", "pvp_end_date", "golden_carriage_end_date"}) {
            r[key] = future;
        }
        // The season numbers from here on lie inside the limits that the closing cases probe: pass
        // season 3, for example, is open while 0 and 25 are closed.
        r["season_pass_now"] = 3;
        r["season_pass_ruby_day"] = 12;
        r["event_special_index"] = 5;
        r["event_draw_index"] = 4;
        r["mystic_cube_index"] = 3;
        r["pvp_season"] = 2;
        r["golden_carriage_season"] = 2;
        return r;
    }
    // Returns the service's result code. A status other than 200 can be paired with a good body,
    // to show that the status alone makes the check fail.
    std::string Apply(const engine::OrderedJson& reply, long status = 200) {
        engine::HttpResponse response;
        response.status = status;
        response.body = engine::Dump(reply);
        return server->ApplyVersionCheck(response);
    }
    // Dropping the fraction only moves the date further back, so it has passed by the time it is
    // compared.
    std::string Past() { return DateText(ServerFunction::ServerNow().AddSeconds(-1)); }
    // Builds the full expected list of 31 entries, the length a non-negative switch value gives.
    // Entries must be below 31, as the index is not checked; an empty set gives 31 false entries,
    // not an empty list.
    std::vector<bool> OnlyEntries(std::initializer_list<size_t> set) {
        std::vector<bool> list(31, false);
        for (size_t entry : set) list[entry] = true;
        return list;
    }
};

TEST_F(ServerConfigurationTest, SwitchListEntryNIsBitN) {
    struct Case {
        int32_t value;
        std::vector<size_t> set;
        size_t size;
    };
    // 4194304 is 2 to the power 22, so only entry 22 is set; 5 is 4 + 1, which sets entries 0 and
    // 2. Non-negative values give 31 entries, and -1 gives 32 because the sign bit is listed too.
    const std::vector<Case> cases = {{0, {}, 31},     {1, {0}, 31},         {4194304, {22}, 31},
                                     {5, {0, 2}, 31}, {0x7FFFFFFF, {}, 31}, {-1, {}, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::vector<bool> list = ServerFunction::ToSwitchList(c.value);
        ASSERT_EQ(list.size(), c.size);
        // These two rows leave `set` empty because every entry must be true, so the true entries
        // are counted against the size.
        if (c.value == 0x7FFFFFFF || c.value == -1) {
            EXPECT_EQ(std::count(list.begin(), list.end(), true), static_cast<long>(c.size));
            continue;
        }
        std::vector<bool> expected(c.size, false);
        for (size_t entry : c.set) expected[entry] = true;
        EXPECT_EQ(list, expected);
    }
}

TEST_F(ServerConfigurationTest, OpenSeasonsKeepTheServerSwitchesAndStoreTheValues) {
    engine::OrderedJson reply = Reply();
    reply["serverFlags"] = 1 << 3;
    reply["serverFlags_2"] = 1 << 17;
    EXPECT_EQ(Apply(reply), "OK");
    EXPECT_EQ(server->serverFlags, OnlyEntries({3}));
    EXPECT_EQ(server->serverFlags_2, OnlyEntries({17}));
    EXPECT_EQ(server->clientVersion, 63);
    EXPECT_EQ(server->adventure_attack_percent, 110);
    EXPECT_EQ(server->weekly_hero_index, 4);
    // The stored date is seven days after the reply's 5 January.
    EXPECT_EQ(server->weekly_end_date, engine::DateTime(2026, 1, 12));
    EXPECT_EQ(server->season_pass_now, 3);
    EXPECT_EQ(server->mystic_cube_season, 3);
    // Needs both a season within the cap and an end date still ahead; the cap test below breaks
    // each in turn.
    EXPECT_TRUE(server->is_mystic_cube_limited);
    // Special-event and draw seasons are fixed whatever the reply said.
    EXPECT_EQ(server->event_special_season, 20);
    EXPECT_EQ(server->event_draw_season, 17);
}

TEST_F(ServerConfigurationTest, SeasonRulesCloseFeatures) {
    struct Case {
        const char* name;
        const char* member;
        bool setDate;  // true: write a past end date to `member`; false: write `season` to it
        int32_t season;
        bool second;  // which list
        size_t entry;
    };
    // Each row spoils one member of an otherwise open reply, so the single entry that appears can
    // be traced to it. The three pass rows, for example, all set entry 16 of the first list,
    // whether the season is 0, 25 or past its end.
    const std::vector<Case> cases = {
        {"tower ended a second ago", "top_end_date", true, 0, false, 22},
        {"pass season 25", "season_pass_now", false, 25, false, 16},
        {"pass season 0", "season_pass_now", false, 0, false, 16},
        {"pass ended", "pass_end_date", true, 0, false, 16},
        {"special season 21", "event_special_index", false, 21, false, 26},
        {"special season 0", "event_special_index", false, 0, false, 26},
        {"special ended", "event_special_end_date", true, 0, false, 26},
        {"draw season 18", "event_draw_index", false, 18, true, 28},
        {"draw ended", "event_draw_end_date", true, 0, true, 28},
        {"pvp season 255", "pvp_season", false, 255, false, 1},
        {"pvp ended", "pvp_end_date", true, 0, false, 1},
        {"golden season 5", "golden_carriage_season", false, 5, true, 30},
        {"golden season 0", "golden_carriage_season", false, 0, true, 30},
        {"golden ended", "golden_carriage_end_date", true, 0, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::OrderedJson reply = Reply();
        if (c.setDate) {
            reply[c.member] = Past();
        } else {
            reply[c.member] = c.season;
        }
        ASSERT_EQ(Apply(reply), "OK");
        // The other list must stay all false, so a rule that sets the right entry in the wrong
        // list fails too.
        EXPECT_EQ(c.second ? server->serverFlags : server->serverFlags_2, OnlyEntries({}));
        EXPECT_EQ(c.second ? server->serverFlags_2 : server->serverFlags, OnlyEntries({c.entry}));
    }
}

TEST_F(ServerConfigurationTest, MysticCubeSeasonIsCappedAtSix) {
    engine::OrderedJson reply = Reply();
    reply["mystic_cube_index"] = 9;
    ASSERT_EQ(Apply(reply), "OK");
    EXPECT_EQ(server->mystic_cube_season, 6);
    EXPECT_FALSE(server->is_mystic_cube_limited);
    // Back to a season within the cap, so only the past end date can clear the limited mark this
    // time.
    reply["mystic_cube_index"] = 3;
    reply["mystic_cube_end_date"] = Past();
    ASSERT_EQ(Apply(reply), "OK");
    EXPECT_FALSE(server->is_mystic_cube_limited);
}

TEST_F(ServerConfigurationTest, UpdateStoresOnlyTheVersions) {
    engine::OrderedJson reply = Reply();
    reply["serverVersion"] = 64;
    reply["serverTrigger"] = 2;
    // Would set entries 0 to 2 if it were applied; the list staying empty shows that UPDATE stops
    // before the switches.
    reply["serverFlags"] = 7;
    EXPECT_EQ(Apply(reply), "UPDATE");
    EXPECT_EQ(server->clientVersion, 63);
    EXPECT_EQ(server->serverVersion, 64);
    EXPECT_EQ(server->serverTrigger, 2);
    EXPECT_TRUE(server->serverFlags.empty());
    EXPECT_EQ(server->season_pass_now, 0);
}

TEST_F(ServerConfigurationTest, FailedOrMalformedChecksStoreNothing) {
    // Stores a good state first. The later replies carry other values, so even a partly stored one
    // would show at the end.
    ASSERT_EQ(Apply(Reply()), "OK");
    const std::vector<bool> before = server->serverFlags;
    engine::OrderedJson changed = Reply();
    changed["serverFlags"] = 1;
    changed["season_pass_now"] = 9;

    EXPECT_EQ(Apply(changed, 500), "ERROR");
    engine::OrderedJson notOk = changed;
    notOk["msg"] = "NO";
    EXPECT_EQ(Apply(notOk), "ERROR");
    engine::OrderedJson missing = changed;
    missing.erase("golden_carriage_end_date");
    EXPECT_EQ(Apply(missing), "ERROR");
    engine::OrderedJson wrongType = changed;
    // The right number as text is still refused, not converted.
    wrongType["pvp_season"] = "2";
    EXPECT_EQ(Apply(wrongType), "ERROR");
    engine::OrderedJson badDate = changed;
    badDate["pass_end_date"] = "soon";
    EXPECT_EQ(Apply(badDate), "ERROR");

    EXPECT_EQ(server->serverFlags, before);
    EXPECT_EQ(server->season_pass_now, 3);
}

TEST_F(ServerConfigurationTest, VersionCheckRequestGoesThroughTheTransport) {
    scripted->SetReply("/User/Server_Version_Check", engine::ScriptedReply::Ok(engine::Dump(Reply())));
    server->Server_Version_Check(Collect());
    Answer();
    EXPECT_EQ(codes, std::vector<std::string>{"OK"});
    // A filled list shows that the body was applied, not just that the code came back.
    EXPECT_EQ(server->serverFlags.size(), 31u);
}

TEST(HostInfoTest, NicknameCharacterTest) {
    struct Case {
        const char* text;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"Hero123", true},
        {"용사よう者カタ漢字9", true},
        {"with blank", false},
        {"hy-phen", false},
        {"emoji\xF0\x9F\x98\x80", false},
        {"full\xEF\xBC\x81", false},
        {"\xC3\x28", false},  // invalid UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HostInfo::MatchesPattern(c.text), c.allowed);
    }
}

// Some texts are refused although the list holds only one word, so there are built-in rules
// besides it. List words match inside longer text and in either letter case, as "xBadWordx" shows.
TEST(HostInfoTest, BannedWordTest) {
    HostInfo::SetBannedWords({"badword"});
    EXPECT_TRUE(HostInfo::ContainsBannedWord("line\nbreak"));
    EXPECT_TRUE(HostInfo::ContainsBannedWord("I am GM"));
    EXPECT_TRUE(HostInfo::ContainsBannedWord("xBadWordx"));
    EXPECT_TRUE(HostInfo::ContainsBannedWord("운영자님"));
    EXPECT_TRUE(HostInfo::ContainsBannedWord("<b>"));
    EXPECT_FALSE(HostInfo::ContainsBannedWord("Hero"));
    // The list is static and would outlast this test, so it is emptied again.
    HostInfo::SetBannedWords({});
    EXPECT_FALSE(HostInfo::ContainsBannedWord("badword"));
}

}  // namespace
}  // namespace backend_test
