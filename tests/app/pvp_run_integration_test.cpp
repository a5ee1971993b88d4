// A PvP battle played by the headless client with the PvP player script against the local backend on
// loopback: from the lobby through the PvP start (an opponent drawn from the backend's players), the
// whole battle against the AI playing that opponent's roster, the result request, and back to the
// lobby, with the result credited on the account. The same seed plays the same battle.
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

class PvpRunScriptTest : public ::testing::Test {
protected:
    PvpRunScriptTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("pvp_run_script_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~PvpRunScriptTest() override {
        engine::ChatSettings::Reset();
        chat.Stop();
        backend.Stop();
        std::filesystem::remove_all(folder);
    }

    void StartServers() {
        std::string error;
        ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        // The battle's length is measured on the client's clock, which the headless run moves by frames: the
        // backend reads it as the client last logged it (its thread never touches the client's clock).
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

    // A returning player with the arena open and five heroes, and an opponent with a roster of three.
    int32_t PrepareAccounts() {
        const std::filesystem::path signUp = folder / "sign_up.txt";
        std::ofstream(signUp) << kSignUp;
        const ClientRun::Result first = ClientRun::Run(Options(signUp.string()));
        EXPECT_EQ(first.exitCode, 0) << AllOf(first.log);
        int32_t user = 0;
        EXPECT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(StoredDeviceId());
            if (!account) return false;
            user = static_cast<int32_t>(account->userIndex);
            nlohmann::ordered_json r = account->record;
            r["tutorial_index"] = 9;
            r["chapter_clear"] = 300;
            r["player_level"] = 20;
            r["pvp_point"] = 1200;
            if (!store.SetRecord(user, r)) return false;
            int64_t rival = 0;
            store.AddUser("Rival", "device-rival", "device-rival", "KR", "android", &rival);
            std::optional<local_backend::Account> opponent = store.FindByIndex(rival);
            if (!opponent) return false;
            nlohmann::ordered_json o = opponent->record;
            o["pvp_point"] = 1210;
            o["hero_index"] = nlohmann::ordered_json::array({2, 4, 6});
            o["hero_skin"] = nlohmann::ordered_json::array({0, 0, 0});
            o["hero_chroma"] = nlohmann::ordered_json::array({0, 0, 0});
            o["hero_combat"] = nlohmann::ordered_json::array({800, 900, 700});
            return store.SetRecord(rival, o);
        }));
        return user;
    }

    nlohmann::ordered_json Record(int32_t user) {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByIndex(user)->record; });
    }

    static constexpr const char* kSignUp =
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
        "type login_ui/sign_in_panel/input_id Arena1\n"
        "click login_ui/sign_in_panel/Confirm_Button\n"
        "wait_active login_ui/login_Panel/Start_Button\n"
        "wait 1\n"
        "click login_ui/login_Panel/Start_Button\n"
        "wait_scene Tutorial Lobby\n";

    std::filesystem::path folder;
    local_backend::LocalBackend backend;
    test_support::ChatServers chat{SOCIAL_KEEPER_PROGRAM};
    engine::FakeClock clock{test_support::kDefaultClockStart};
    std::atomic<int64_t> now{0};
};

TEST_F(PvpRunScriptTest, ABattleFromTheLobbyIsPlayedToItsResultCreditedAndBackToTheLobby) {
    StartServers();
    const int32_t user = PrepareAccounts();
    ASSERT_GT(user, 0);
    ClientRun::Options options = Options(std::string(SOURCE_ROOT) + "/content/data/scripts/pvp_run.txt");
    // A bound on the run: the lobby, a whole battle of 30 rounds and the way back fit in ten minutes.
    options.frames = 60 * 60 * 10;
    const ClientRun::Result run = ClientRun::Run(options);
    EXPECT_EQ(run.exitCode, 0) << AllOf(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    ExpectInOrder(run.log, {"scene: Lobby", "request: /Event/PVP_Start -> OK", "scene: PVP_Stage",
                            "request: /Play/Server_Connect -> OK", "request: /Event/PVP_Result -> OK",
                            "scene: Lobby", "ended in scene: Lobby"});
    // The result was taken once and moved the rating by the panel's count.
    const nlohmann::ordered_json after = Record(user);
    const int64_t wins = after.value("pvp_win", 0), losses = after.value("pvp_lose", 0),
                  draws = after.value("pvp_draw", 0);
    EXPECT_EQ(wins + losses + draws, 1) << after.dump();
    EXPECT_EQ(after.value("pvp_point", 0), 1200 + 10 * wins - 10 * losses);
    EXPECT_FALSE(after.contains("pvp_vs_index"));

    // The same seed from the same account state plays the same battle: the same outcome, in the same
    // number of frames.
    ASSERT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
        nlohmann::ordered_json r = store.FindByIndex(user)->record;
        r["pvp_point"] = 1200;
        for (const char* key : {"pvp_win", "pvp_lose", "pvp_draw"}) r.erase(key);
        return store.SetRecord(user, r);
    }));
    const ClientRun::Result again = ClientRun::Run(options);
    EXPECT_EQ(again.exitCode, 0) << AllOf(again.log);
    EXPECT_EQ(again.frames, run.frames);
    const nlohmann::ordered_json second = Record(user);
    EXPECT_EQ(second.value("pvp_win", 0), wins);
    EXPECT_EQ(second.value("pvp_lose", 0), losses);
    EXPECT_EQ(second.value("pvp_point", 0), after.value("pvp_point", 0));
}

}  // namespace
