// What the client shows a player as earned is what the backend stored: whole runs of the headless client
// against the local backend, each followed by a fresh start of the client on the same stored settings,
// and the record the client held at the end of the run equals the record the fresh login reads.
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/account/record/player_info.h"
#include "tests/app/scripted_run_fixture.h"

namespace {

// The parts of the client's record a result changes.
struct HeldRecord {
    int32_t level = 0;
    int32_t exp = 0;
    int64_t ruby = 0;
    int64_t gold = 0;
    int32_t energy = 0;
    int32_t raidToken = 0;
    int32_t chapterClear = 0;
    int32_t hellClear = 0;
    int32_t tutorial = 0;
    std::vector<int32_t> scrolls;
    std::map<int32_t, std::pair<int32_t, int32_t>> items;  // user item index: design number, level

    bool operator==(const HeldRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HeldRecord& r) {
    out << "level " << r.level << ", exp " << r.exp << ", ruby " << r.ruby << ", gold " << r.gold
        << ", energy " << r.energy << ", raid token " << r.raidToken << ", chapter " << r.chapterClear
        << ", hell " << r.hellClear << ", tutorial " << r.tutorial << ", scrolls";
    for (const int32_t s : r.scrolls) out << " " << s;
    out << ", items";
    for (const auto& [index, item] : r.items) out << " " << index << ":" << item.first << "/" << item.second;
    return out;
}

std::optional<HeldRecord> Snapshot() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->userLevel == 0) return std::nullopt;
    HeldRecord r;
    r.level = player->userLevel;
    r.exp = player->userExp;
    r.ruby = player->userRuby;
    r.gold = player->userGold;
    r.energy = player->userEnergy;
    r.raidToken = player->userRaidToken;
    r.chapterClear = player->chapter_clear;
    r.hellClear = player->hell_clear;
    r.tutorial = player->tutorial_index;
    r.scrolls = player->userScrollInfo;
    for (const auto& [index, item] : player->invenItems) r.items[index] = {item.itemIdx, item.itemLv};
    return r;
}

class RecordAgreementTest : public ScriptedRunTest {
protected:
    RecordAgreementTest() : ScriptedRunTest("record_agreement_test") {}

    // Plays `script` and gives the record the client held at its end (its last logged line).
    HeldRecord Play(const std::string& script, std::optional<int64_t> frames = std::nullopt,
                    const char* resultLine = nullptr) {
        ClientRun::Options options = Options(script);
        if (frames) options.frames = frames;
        std::optional<HeldRecord> held;
        const auto tick = options.log;
        options.log = [&](const std::string& line) {
            tick(line);
            if (std::optional<HeldRecord> now = Snapshot()) held = now;
        };
        const ClientRun::Result run = ClientRun::Run(options);
        EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
        EXPECT_EQ(run.endScene, "Lobby") << AllOf(run.log);
        if (resultLine) {
            EXPECT_EQ(Count(run.log, resultLine), 1) << AllOf(run.log);
        }
        EXPECT_TRUE(held) << "the client never held a record";
        return held.value_or(HeldRecord{});
    }

    // A fresh start of the client: through the start panel to the lobby, where the login's record is read.
    HeldRecord FreshLogin() {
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
    const HeldRecord first =
        Play(Script("default_run.txt"), std::nullopt, "request: /User/Game_Result_Renewal_Tutorial -> OK");
    const HeldRecord login = FreshLogin();
    EXPECT_EQ(first, login);
    EXPECT_GE(login.level, 3) << "the tutorial run's experience takes the account past level 2";

    const HeldRecord second =
        Play(Script("default_run.txt"), std::nullopt, "request: /User/Game_Result_Renewal -> OK");
    EXPECT_EQ(second, FreshLogin());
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
        const HeldRecord played = Play(Script(c.script), c.frames, c.resultLine);
        EXPECT_EQ(played, FreshLogin());
    }
}

}  // namespace
