// A tiger raid and a dragon raid, each played by the headless client with the raid player script against the
// local backend on loopback, from the lobby through the raid entry, the team of three, the run and its result
// back to the lobby, with the result credited on the account.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/client_run.h"
#include "engine/core/clock.h"
#include "engine/net/chat_client.h"
#include "engine/platform/device.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/support/chat_servers.h"
#include "tests/support/test_world.h"
#include "tools/local_backend/local_backend.h"

namespace {

// A new player signs up, the account is made ready for the raid (past both tutorials and its first level,
// chapter 3 cleared, three strong heroes), and the raid player script `script` plays a raid from the
// lobby to its result and back. The account's record before and after the raid.
struct RaidRecords {
    nlohmann::ordered_json before, after;
};

class RaidRunScriptTest : public ::testing::Test {
protected:
    RaidRunScriptTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("raid_run_script_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~RaidRunScriptTest() override {
        engine::ChatSettings::Reset();
        chat.Stop();
        backend.Stop();
        std::filesystem::remove_all(folder);
    }

    void PlayRaid(const std::string& script, RaidRecords* records);

    void StartServers() {
        std::string error;
        ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // The backend measures the raid's length on its own clock, from the start request to the result. A
        // headless run plays its six minutes in a few seconds of wall time, so the backend reads the game's
        // clock instead, as the client last logged it (its thread never touches the client's clock).
        now.store(clock.NowUnixMicroseconds() / 1000000);
        backend.configuration().clock = [this] { return now.load(); };
        ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
        ASSERT_TRUE(chat.Start(&error)) << error;
        engine::ChatSettings::Configure(chat.ClientSettings());
    }

    ClientRun::Options Options(const std::string& scriptPath) {
        ClientRun::Options options;
        options.contentRoot = std::filesystem::path(SOURCE_ROOT) / "content" / "data";
        options.settings = (folder / "settings.sqlite").string();
        options.backendHost = backend.baseUrl();
        PlayerScript::Error error;
        options.script = PlayerScript::Load(scriptPath, &error);
        EXPECT_TRUE(options.script) << error.ToString();
        options.clock = &clock;
        options.log = [this](const std::string&) { now.store(clock.NowUnixMicroseconds() / 1000000); };
        return options;
    }

    // This installation's device identifier, the guest account's key, as the client keeps it.
    std::string StoredDeviceId() const {
        engine::SqliteSettingsStore store([](std::string_view) {});
        EXPECT_TRUE(store.Open(folder / "settings.sqlite"));
        return store.GetString(engine::Device::kInstallationIdentifierKey, "");
    }

    static std::string AllOf(const std::vector<std::string>& log) {
        std::string all;
        for (const std::string& line : log) all += line + "\n";
        return all;
    }

    // The lines appear in this order (other lines may stand between them).
    static void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const std::string& line : lines) {
            while (at < log.size() && log[at] != line) ++at;
            if (at == log.size()) {
                ADD_FAILURE() << "missing, or out of order: \"" << line << "\"; the log:\n" << AllOf(log);
                return;
            }
            ++at;
        }
    }

    static int32_t Count(const std::vector<std::string>& log, const std::string& line) {
        int32_t n = 0;
        for (const std::string& l : log) n += l == line ? 1 : 0;
        return n;
    }

    std::filesystem::path folder;
    local_backend::LocalBackend backend;
    test_support::ChatServers chat{SOCIAL_KEEPER_PROGRAM};
    engine::FakeClock clock{test_support::kDefaultClockStart};
    std::atomic<int64_t> now{0};
};

// The guest sign-up of a new player, up to the first scene after the start panel.
constexpr const char* kSignUp =
    "wait_scene Login\n"
    "wait_active login_ui/sign_in_guest\n"
    "wait 0.5\n"
    "click login_ui/sign_in_guest\n"
    "wait_active login_ui/agree_panel/Confirm_Button\n"
    "wait 1\n"
    "toggle login_ui/agree_panel/terms_Toggle_1 on\n"
    "toggle login_ui/agree_panel/terms_Toggle_2 on\n"
    "click login_ui/agree_panel/Confirm_Button\n"
    "wait_active login_ui/sign_in_panel/input_id\n"
    "wait 1\n"
    "type login_ui/sign_in_panel/input_id Raider1\n"
    "click login_ui/sign_in_panel/Confirm_Button\n"
    "wait_active login_ui/login_Panel/Start_Button\n"
    "wait 1\n"
    "click login_ui/login_Panel/Start_Button\n"
    "wait_scene Tutorial Lobby\n";

void RaidRunScriptTest::PlayRaid(const std::string& script, RaidRecords* records) {
    StartServers();
    const std::filesystem::path signUp = folder / "sign_up.txt";
    std::ofstream(signUp) << kSignUp;
    const ClientRun::Result first = ClientRun::Run(Options(signUp.string()));
    ASSERT_EQ(first.exitCode, 0) << AllOf(first.log);

    // The account past both tutorials and its first level, with chapter 3 cleared (the raid is open from 1-3)
    // and three heroes strong enough to live a turn each (the backend numbers heroes from 1).
    int32_t user = 0;
    ASSERT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
        if (!account) return false;
        user = account->userIndex;
        nlohmann::ordered_json r = account->record;
        for (const char* key :
             {"hero_level", "hero_upgrade", "hero_skin", "hero_chroma", "hero_special", "hero_weapon",
              "hero_armor", "hero_ring", "hero_bracelet", "hero_earring", "hero_necklace", "hero_combat"}) {
            nlohmann::ordered_json column = nlohmann::ordered_json::array();
            const auto it = r.find(key);
            column.push_back(it != r.end() && it->is_array() && !it->empty() ? (*it)[0]
                                                                             : nlohmann::ordered_json(0));
            column.push_back(0);
            column.push_back(0);
            r[key] = column;
        }
        r["hero_index"] = nlohmann::ordered_json::array({1, 2, 3});
        r["hero_level"] = nlohmann::ordered_json::array({80, 80, 80});
        r["tutorial_index"] = 7;
        r["chapter_clear"] = 300;
        r["player_level"] = 20;
        return store.SetRecord(user, r);
    }));
    const auto record = [&] {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    };
    records->before = record();

    const ClientRun::Result run =
        ClientRun::Run(Options(std::string(SOURCE_ROOT) + "/content/data/scripts/" + script));
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    // The entry's check, the raid scene with its start and its result, and the way back.
    ExpectInOrder(run.log,
                  {"scene: Lobby", "request: /User/Game_Start_Check -> OK", "scene: Raid_Stage",
                   "request: /Event/Ranking_Raid_Start_New -> OK",
                   "request: /Event/Ranking_Raid_Result_New -> OK", "scene: Lobby", "ended in scene: Lobby"});
    EXPECT_EQ(Count(run.log, "scene: Raid_Stage"), 1) << AllOf(run.log);

    records->after = record();
}

TEST_F(RaidRunScriptTest, ATigerRaidFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
    RaidRecords records;
    ASSERT_NO_FATAL_FAILURE(PlayRaid("raid_run.txt", &records));
    // The day's free entry of the tiger raid (raid type 1, sent as 2) was taken, the result stored and its
    // tokens credited; the dragon's entry is untouched.
    EXPECT_EQ(records.after.value("raid_cnt_2", 0), 1);
    EXPECT_EQ(records.after.value("raid_cnt", 0), 0);
    EXPECT_GT(records.after.value("raid_best_point_2", 0), 0);
    EXPECT_GT(records.after.value("raid_token", 0), records.before.value("raid_token", 0));
}

TEST_F(RaidRunScriptTest, ADragonRaidFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
    RaidRecords records;
    ASSERT_NO_FATAL_FAILURE(PlayRaid("raid_dragon_run.txt", &records));
    // The day's free entry of the dragon raid (raid type 0, sent as 1) was taken, the result stored under
    // it and its tokens credited; the tiger's entry is untouched.
    EXPECT_EQ(records.after.value("raid_cnt", 0), 1);
    EXPECT_EQ(records.after.value("raid_cnt_2", 0), 0);
    EXPECT_GT(records.after.value("raid_best_point_1", 0), 0);
    EXPECT_GT(records.after.value("raid_token", 0), records.before.value("raid_token", 0));
}

}  // namespace
