// What the client shows a player as earned is what the backend stored: whole runs of the headless client
// against the local backend, each followed by a fresh start of the client on the same stored settings,
// and the record the client held at the end of the run equals the record the fresh login reads.
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/account/record/player_info.h"
#include "game/account/record/player_record.h"
#include "tests/app/scripted_run_fixture.h"

namespace {

// One field of the player's record by name: whether two records agree on it, and how to take it over from
// another record (which is how a field is blanked or left out of the comparison).
struct NamedField {
    const char* name;
    bool (*same)(const PlayerRecord&, const PlayerRecord&);
    void (*take)(PlayerRecord&, const PlayerRecord&);
};

// clang-format off
#define RECORD_FIELD(f)                                                                   \
    NamedField{#f, [](const PlayerRecord& a, const PlayerRecord& b) { return a.f == b.f; }, \
               [](PlayerRecord& to, const PlayerRecord& from) { to.f = from.f; }}
// clang-format on

// Every field of the record, to name the ones two records differ in. The comparison itself is the record's
// own ==, so a field missing here still fails it (and the message says so).
const std::vector<NamedField> kFields = {
    RECORD_FIELD(isFirst),
    RECORD_FIELD(statusInfo),
    RECORD_FIELD(calcVal),
    RECORD_FIELD(calcPer),
    RECORD_FIELD(userID),
    RECORD_FIELD(userNickname),
    RECORD_FIELD(userLevel),
    RECORD_FIELD(userExp),
    RECORD_FIELD(userEnergy),
    RECORD_FIELD(maxEnergy),
    RECORD_FIELD(userGold),
    RECORD_FIELD(userRuby),
    RECORD_FIELD(userDiamond),
    RECORD_FIELD(userMysticCube),
    RECORD_FIELD(userMysticCube_pity),
    RECORD_FIELD(userRaidToken),
    RECORD_FIELD(goldKeyCount),
    RECORD_FIELD(rubyKeyCount),
    RECORD_FIELD(summonCard),
    RECORD_FIELD(userScrollInfo),
    RECORD_FIELD(clear_ticket),
    RECORD_FIELD(skill_reset_ticket),
    RECORD_FIELD(special_token),
    RECORD_FIELD(special_token_daily),
    RECORD_FIELD(special_login_cnt),
    RECORD_FIELD(special_login_clear),
    RECORD_FIELD(special_shop_flags),
    RECORD_FIELD(eventModeCounts),
    RECORD_FIELD(topModeCounts),
    RECORD_FIELD(raidModeCounts),
    RECORD_FIELD(pvpModeCount),
    RECORD_FIELD(tutorial_index),
    RECORD_FIELD(playerAttackType),
    RECORD_FIELD(playerWeaponType),
    RECORD_FIELD(userHeroTokenInfo),
    RECORD_FIELD(userAbilityLevelInfo),
    RECORD_FIELD(userMasteryLevelInfo),
    RECORD_FIELD(userDailyMissionInfo),
    RECORD_FIELD(userDailyMissionRewardInfo),
    RECORD_FIELD(userDailyMissionExp),
    RECORD_FIELD(userDailyMissionClear),
    RECORD_FIELD(userWeeklyMissionInfo),
    RECORD_FIELD(userWeeklyMissionRewardInfo),
    RECORD_FIELD(userWeeklyMissionExp),
    RECORD_FIELD(userWeeklyMissionClear),
    RECORD_FIELD(userAchieveInfo),
    RECORD_FIELD(userAchieveRewardInfo),
    RECORD_FIELD(chapter_clear),
    RECORD_FIELD(hell_clear),
    RECORD_FIELD(chapter_reward_bit),
    RECORD_FIELD(hell_reward_bit),
    RECORD_FIELD(chapter_special_bit),
    RECORD_FIELD(hell_special_bit),
    RECORD_FIELD(invenItems),
    RECORD_FIELD(userHeroInfo),
    RECORD_FIELD(userMail),
    RECORD_FIELD(captain_hero_index),
    RECORD_FIELD(nametag),
    RECORD_FIELD(userTopRewardCount),
    RECORD_FIELD(isGotTax),
    RECORD_FIELD(isBuyDia),
    RECORD_FIELD(isGotEnergy),
    RECORD_FIELD(isDailyRuby),
    RECORD_FIELD(isDailyDia),
    RECORD_FIELD(userTaxRewardCount),
    RECORD_FIELD(equippedItemInvenIdx),
    RECORD_FIELD(currentHeroIdx),
    RECORD_FIELD(selectedChapterIdx),
    RECORD_FIELD(selectedChapterDifficulty),
    RECORD_FIELD(selectedGameMode),
    RECORD_FIELD(selectedEventDifficulty),
    RECORD_FIELD(lastAdsTime),
    RECORD_FIELD(countStartTime),
    RECORD_FIELD(serverTime),
    RECORD_FIELD(serverTimeReceivedAt),
    RECORD_FIELD(lastLoginTime),
    RECORD_FIELD(attend_condition),
    RECORD_FIELD(attend_clear),
    RECORD_FIELD(package),
    RECORD_FIELD(mystic_mission),
    RECORD_FIELD(mystic_reward_bit),
    RECORD_FIELD(isBuy_pass_special),
    RECORD_FIELD(isBuy_pass_premium),
    RECORD_FIELD(seasonPass_Level),
    RECORD_FIELD(seasonPass_Exp),
    RECORD_FIELD(seasonPass_Normal),
    RECORD_FIELD(seasonPass_Special),
    RECORD_FIELD(seasonPass_Premium),
    RECORD_FIELD(seasonPass_daily_special),
    RECORD_FIELD(seasonPass_daily_premium),
    RECORD_FIELD(seasonPass_daily_adventure),
    RECORD_FIELD(seasonPass_daily_top),
    RECORD_FIELD(seasonPass_daily_raid),
    RECORD_FIELD(lobby_highlight_event_special),
    RECORD_FIELD(lobby_highlight_event_draw),
    RECORD_FIELD(lobby_highlight_mystic),
    RECORD_FIELD(lobby_highlight_golden),
    RECORD_FIELD(lobby_alarm_seasonpass),
    RECORD_FIELD(lobby_alarm_package),
    RECORD_FIELD(lobby_alarm_golden),
    RECORD_FIELD(isDailyFreePack),
    RECORD_FIELD(top_ranking),
    RECORD_FIELD(top_floor),
    RECORD_FIELD(my_ranking),
    RECORD_FIELD(my_ranking_raid),
    RECORD_FIELD(isClearChapter),
    RECORD_FIELD(ingame_ads_rubybox),
    RECORD_FIELD(ads_time_gold),
    RECORD_FIELD(ads_time_ruby),
    RECORD_FIELD(ads_time_hero),
    RECORD_FIELD(ingameRubyReward),
    RECORD_FIELD(selectedRaidHeroIdx),
    RECORD_FIELD(squareHeroInfo),
    RECORD_FIELD(friendIds),
    RECORD_FIELD(my_chroma),
    RECORD_FIELD(my_skin),
    RECORD_FIELD(my_nametag),
    RECORD_FIELD(anniversary_clear),
    RECORD_FIELD(anniversary_token),
    RECORD_FIELD(is_substory_clear),
    RECORD_FIELD(pvp_point),
    RECORD_FIELD(pvp_vs_info),
    RECORD_FIELD(hero17PassiveValue),
    RECORD_FIELD(selected_hero_index),
};

#undef RECORD_FIELD

// A field left out of the comparison, with the reason.
struct ListedField {
    const char* name;
    const char* reason;
};

// State a login does not bring back: the session's choices, clocks, loads of single screens and values
// worked out from the rest of the record. These fields are blanked on both sides before the comparison.
const std::vector<ListedField> kSessionOnly = {
    {"statusInfo", "the evaluated stats, worked out again from the heroes and items compared below"},
    {"calcVal", "the sum of the last stat evaluation, worked out like statusInfo"},
    {"calcPer", "the percentage of the last stat evaluation, worked out like statusInfo"},
    {"squareHeroInfo", "the plaza profile, made from the evaluated stats when the plaza is entered"},
    {"serverTime", "the backend's clock as of the last reply"},
    {"serverTimeReceivedAt", "the engine's running time when that reply came"},
    {"countStartTime", "the energy refill clock, started by the client and the backend moments apart"},
    {"lastLoginTime", "the date of the previous login, which every login moves on"},
    {"selectedChapterIdx", "the chapter chosen in this session's lobby"},
    {"selectedGameMode", "the mode of this session's last run"},
    {"selectedEventDifficulty", "the event difficulty chosen in this session"},
    {"selectedRaidHeroIdx", "the heroes chosen for this session's raid"},
    {"top_ranking", "the tower rankings, loaded by the tower screen, not by the login"},
    {"top_floor", "the tower floors, loaded with the tower rankings"},
    {"my_ranking", "the player's tower rows, loaded with the tower rankings"},
    {"my_ranking_raid", "the player's raid rows, loaded by the raid screen"},
    {"pvp_point", "the duel points, loaded by the duel screen, not by the login"},
    {"pvp_vs_info", "the opponent drawn for this session's duel"},
    {"anniversary_clear", "the side story's cleared stages, loaded by its screen, not by the login"},
};

// Where the client's record and the one the backend stored really disagree after these runs. Each is left
// out of the comparison (only the part that differs) until the two agree. None is left: the list stays for
// a disagreement found later, which must be named here with its reason before it is left out.
struct KnownDisagreement {
    const char* what;
    void (*blank)(PlayerRecord&);
};
const std::vector<KnownDisagreement> kKnownDisagreements = {};

const NamedField& FieldNamed(const char* name) {
    for (const NamedField& f : kFields)
        if (std::string_view(f.name) == name) return f;
    ADD_FAILURE() << "no field named " << name;
    return kFields.front();
}

// The record as the comparison sees it: the session-only fields set to a new record's values and the known
// disagreements blanked.
PlayerRecord Compared(PlayerRecord r) {
    const PlayerRecord blank;
    for (const ListedField& f : kSessionOnly) FieldNamed(f.name).take(r, blank);
    for (const KnownDisagreement& d : kKnownDisagreements) d.blank(r);
    return r;
}

// Whether the client's record at the end of a run agrees with the one a fresh login reads, with the fields
// they differ in named when they do not.
testing::AssertionResult SameRecord(const PlayerRecord& played, const PlayerRecord& login) {
    const PlayerRecord a = Compared(played);
    const PlayerRecord b = Compared(login);
    if (a == b) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "the client's record and the login's differ in:";
    PlayerRecord rest = a;
    for (const NamedField& f : kFields) {
        if (!f.same(a, b)) failure << " " << f.name;
        f.take(rest, b);
    }
    if (!(rest == b)) failure << " (and a field missing from the name table)";
    return failure;
}

std::optional<PlayerRecord> Snapshot() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().userLevel == 0) return std::nullopt;
    return player->Record();
}

class RecordAgreementTest : public ScriptedRunTest {
protected:
    RecordAgreementTest() : ScriptedRunTest("record_agreement_test") {}

    // Plays `script` and gives the record the client held at its end (its last logged line).
    PlayerRecord Play(const std::string& script, std::optional<int64_t> frames = std::nullopt,
                      const char* resultLine = nullptr) {
        ClientRun::Options options = Options(script);
        if (frames) options.frames = frames;
        std::optional<PlayerRecord> held;
        const auto tick = options.log;
        options.log = [&](const std::string& line) {
            tick(line);
            if (std::optional<PlayerRecord> now = Snapshot()) held = now;
        };
        const ClientRun::Result run = ClientRun::Run(options);
        EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
        EXPECT_EQ(run.endScene, "Lobby") << AllOf(run.log);
        if (resultLine) {
            EXPECT_EQ(Count(run.log, resultLine), 1) << AllOf(run.log);
        }
        EXPECT_TRUE(held) << "the client never held a record";
        return held.value_or(PlayerRecord{});
    }

    // A fresh start of the client: through the start panel to the lobby, where the login's record is read.
    PlayerRecord FreshLogin() {
        const std::filesystem::path script = folder / "fresh_login.txt";
        std::ofstream(script) << "wait_scene Login\n"
                                 "wait_active login_ui/login_Panel/Start_Button\n"
                                 "wait 1\n"
                                 "click login_ui/login_Panel/Start_Button\n"
                                 "wait_scene Lobby\n"
                                 "wait 1\n";
        return Play(script.string());
    }

    static std::string Script(const char* name) {
        return std::string(SOURCE_ROOT) + "/content/data/scripts/" + name;
    }

    int32_t UserOfThisInstallation() {
        return backend.WithStore([&](local_backend::BackendStore& store) {
            const std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
            return account ? static_cast<int32_t>(account->userIndex) : 0;
        });
    }

    // Changes the stored record of this installation's account before a run.
    void Prepare(const std::function<void(nlohmann::ordered_json&)>& change) {
        const int32_t user = UserOfThisInstallation();
        ASSERT_GT(user, 0);
        ASSERT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            nlohmann::ordered_json r = store.FindByIndex(user)->record;
            change(r);
            return store.SetRecord(user, r);
        }));
    }
};

// A new player's default run: both tutorials, the first-lobby tutorial's chapter run (whose result pays
// the experience of account level 2) and its level-up, then a returning player's chapter run.
TEST_F(RecordAgreementTest, TheDefaultRunAndTheLobbyTutorialRunEndWithTheRecordTheBackendKeeps) {
    StartServers();
    const PlayerRecord first =
        Play(Script("default_run.txt"), std::nullopt, "request: /User/Game_Result_Renewal_Tutorial -> OK");
    const PlayerRecord login = FreshLogin();
    EXPECT_TRUE(SameRecord(first, login));
    EXPECT_GE(login.userLevel, 3) << "the tutorial run's experience takes the account past level 2";

    const PlayerRecord second =
        Play(Script("default_run.txt"), std::nullopt, "request: /User/Game_Result_Renewal -> OK");
    EXPECT_TRUE(SameRecord(second, FreshLogin()));
}

// Each mode's scripted run or road by finger, from an account made ready for it, and a fresh login after
// it. (The dungeon side story has no road: no lobby screen starts it.)
TEST_F(RecordAgreementTest, EachModesResultEndsWithTheRecordTheBackendKeeps) {
    struct Case {
        const char* script;
        std::function<void(nlohmann::ordered_json&)> prepare;
        std::optional<int64_t> frames;
        const char* resultLine;
    };
    const auto raidReady = [](nlohmann::ordered_json& r) {
        GiveThreeHeroes(r);
        r["tutorial_index"] = 9;
        r["chapter_clear"] = 300;
        r["player_level"] = 20;
        r["pvp_point"] = 1200;
    };
    // The roads' heroes each hold one of the starting weapons: the bow, the sword and the magic weapon.
    const auto armed = [&raidReady](nlohmann::ordered_json& r) {
        raidReady(r);
        r["hero_weapon"] = nlohmann::ordered_json::array({2, 1, 3});
    };
    const std::vector<Case> cases = {
        {"raid_run.txt", raidReady, std::nullopt, "request: /Event/Ranking_Raid_Result_New -> OK"},
        {"raid_dragon_run.txt", raidReady, std::nullopt, "request: /Event/Ranking_Raid_Result_New -> OK"},
        {"pvp_run.txt", raidReady, 60 * 60 * 10, "request: /Event/PVP_Result -> OK"},
        {"roads/survival.txt", armed, std::nullopt, "request: /Event/SubStory2_Result -> OK"},
        {"roads/tower.txt", armed, std::nullopt, "request: /Event/Ranking_Top_Result_New -> OK"},
        {"roads/event_stage.txt", armed, std::nullopt, "request: /User/Game_Result_Event_Gold_New -> OK"},
    };
    StartServers();
    SignUp("Earner1");
    ASSERT_TRUE(backend.WithStore([](local_backend::BackendStore& store) {
        int64_t rival = 0;
        if (store.AddUser("Rival", "device-rival", "device-rival", "KR", "android", &rival) !=
            local_backend::AddUserResult::Ok)
            return false;
        nlohmann::ordered_json o = store.FindByIndex(rival)->record;
        o["pvp_point"] = 1210;
        o["hero_index"] = nlohmann::ordered_json::array({2, 4, 6});
        o["hero_skin"] = nlohmann::ordered_json::array({0, 0, 0});
        o["hero_chroma"] = nlohmann::ordered_json::array({0, 0, 0});
        o["hero_combat"] = nlohmann::ordered_json::array({800, 900, 700});
        return store.SetRecord(rival, o);
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_NO_FATAL_FAILURE(Prepare(c.prepare));
        const PlayerRecord played = Play(Script(c.script), c.frames, c.resultLine);
        EXPECT_TRUE(SameRecord(played, FreshLogin()));
    }
}

}  // namespace
