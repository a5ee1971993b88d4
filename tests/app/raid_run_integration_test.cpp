// A tiger raid played by the headless client with the raid player script against the local backend on
// loopback, from the lobby through the raid entry, the team of three, the run and its result back to the
// lobby, with the result credited on the account.
#include <unistd.h>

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

    void StartServers() {
        std::string error;
        ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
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
        options.log = [](const std::string&) {};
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

TEST_F(RaidRunScriptTest, ARaidFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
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
    const int64_t tokensBefore = record().value("raid_token", 0);

    const ClientRun::Result run =
        ClientRun::Run(Options(std::string(SOURCE_ROOT) + "/content/data/scripts/raid_run.txt"));
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    // The entry's check, the raid scene with its start and its result, and the way back.
    ExpectInOrder(run.log,
                  {"scene: Lobby", "request: /User/Game_Start_Check -> OK", "scene: Raid_Stage",
                   "request: /Event/Ranking_Raid_Start_New -> OK",
                   "request: /Event/Ranking_Raid_Result_New -> OK", "scene: Lobby", "ended in scene: Lobby"});
    EXPECT_EQ(Count(run.log, "scene: Raid_Stage"), 1) << AllOf(run.log);

    // The day's free entry was taken, the result stored and its tokens credited.
    const nlohmann::ordered_json after = record();
    EXPECT_EQ(after.value("raid_cnt_2", 0), 1);
    EXPECT_GT(after.value("raid_best_point_2", 0), 0);
    EXPECT_GT(after.value("raid_token", 0), tokensBefore);
}

}  // namespace
