// Whole runs of the headless client with the default player script against the local backend on
// loopback: a new player's road through the first-play tutorial, the first-lobby tutorial and its
// chapter run back to the lobby, and the same stored settings again, straight to the lobby and a chapter
// run from its home screen.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The last lines of a run's log, for a failure message: what the script waited for, where it ended.
std::string Tail(const std::vector<std::string>& log, size_t lines = 40) {
    std::string out;
    for (size_t i = log.size() > lines ? log.size() - lines : 0; i < log.size(); ++i) out += log[i] + "\n";
    return out;
}

class DefaultRunTest : public ::testing::Test {
protected:
    DefaultRunTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("default_run_test_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~DefaultRunTest() override {
        engine::ChatSettings::Reset();
        chat.Stop();
        backend.Stop();
        std::filesystem::remove_all(folder);
    }

    // The backend as the default run serves it: with the design tables it checks items against.
    void StartBackend() {
        std::string error;
        ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error))
            << error;
        ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
        // The chat server beside it, as scripts/run starts it: the script waits for the lobby chat.
        ASSERT_TRUE(chat.Start(&error)) << error;
        backend.configuration().chatTicketKey = chat.ticketKey();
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

    ClientRun::Options DefaultOptions() {
        return Options(std::string(SOURCE_ROOT) + "/content/data/scripts/default_run.txt");
    }

    // The lines appear in this order (other lines may stand between them).
    static void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const std::string& line : lines) {
            while (at < log.size() && log[at] != line) ++at;
            if (at == log.size()) {
                std::string all;
                for (const std::string& l : log) all += l + "\n";
                ADD_FAILURE() << "missing, or out of order: \"" << line << "\"; the log:\n" << all;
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

    // This installation's device identifier, as the client keeps it in its stored settings.
    static int32_t StoredInt(const std::filesystem::path& settingsFile, const char* key) {
        engine::SqliteSettingsStore store([](std::string_view) {});
        EXPECT_TRUE(store.Open(settingsFile));
        return store.GetInt(key, -1);
    }

    static std::string StoredDeviceId(const std::filesystem::path& settingsFile) {
        engine::SqliteSettingsStore store([](std::string_view) {});
        EXPECT_TRUE(store.Open(settingsFile));
        return store.GetString(engine::Device::kInstallationIdentifierKey, "");
    }

    // The default script with another nickname for the sign-up.
    std::string DefaultScriptSigningUpAs(const std::string& nickname) {
        std::ifstream in(std::string(SOURCE_ROOT) + "/content/data/scripts/default_run.txt");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t at = text.find("Runner1"); at != std::string::npos;
             at = text.find("Runner1", at + nickname.size())) {
            text.replace(at, 7, nickname);
        }
        const std::filesystem::path script = folder / ("default_as_" + nickname + ".txt");
        std::ofstream(script) << text;
        return script.string();
    }

    std::filesystem::path folder;
    local_backend::LocalBackend backend;
    test_support::ChatServers chat{SOCIAL_KEEPER_PROGRAM};
    engine::FakeClock clock{test_support::kDefaultClockStart};
};

const std::vector<std::string> kLoads = {
    "request: /User/Login_Renewal -> OK", "request: /User/Mail_Load -> OK",
    "request: /User/Ads_Time_Load -> OK", "request: /Event/SeasonPass_Load_My_New -> OK",
    "request: /Event/Special_Load -> OK",
};
// A new account plays the tutorial scene and the tutorial stage, whose result the backend accepts.
const std::vector<std::string> kTutorial = {
    "scene: Tutorial",
    "scene: TutorialStage",
    "request: /User/Tutorial_Result -> OK",
    "scene: Lobby",
};
// In the lobby a new player follows the first-lobby tutorial: the weapon (step 1), the first stage
// started by the tutorial (the stage saves step 2), the run's result, and back in the lobby the gold box
// (step 3), the armor's level-up (step 4), its equip (step 5) and the end (step 6); then a visit to the
// plaza and back.
const std::vector<std::string> kLobbyTutorial = {
    "request: /User/Tutorial_Save -> OK",
    "scene: Stage",
    "request: /User/Tutorial_Save -> OK",
    "request: /User/Game_Result_Renewal_Tutorial -> OK",
    "scene: Lobby",
    "request: /User/Tutorial_Save -> OK",
    "request: /User/Tutorial_Save -> OK",
    "request: /User/Tutorial_Save -> OK",
    "request: /User/Tutorial_Save -> OK",
    "scene: Square",
    "scene: Lobby",
    "ended in scene: Lobby",
};
// A returning player starts chapter 1 from the home screen, plays its stage and comes back, then visits
// the plaza.
const std::vector<std::string> kChapterRun = {
    "scene: Lobby",          "request: /User/Game_Start_Check -> OK",
    "scene: Stage",          "scene: Lobby",
    "scene: Square",         "scene: Lobby",
    "ended in scene: Lobby",
};

TEST_F(DefaultRunTest, NewPlayerSignsUpPlaysBothTutorialsAndAChapterRunThenReturnsThroughTheStartPanel) {
    StartBackend();
    const ClientRun::Result first = ClientRun::Run(DefaultOptions());
    EXPECT_EQ(first.exitCode, 0) << Tail(first.log);
    EXPECT_EQ(first.endScene, "Lobby");
    std::vector<std::string> road = {
        "scene: FirstScene",
        "scene: Login",
        "request: /User/Server_Version_Check -> OK",
        "request: /Event/SeasonPass_Load_Info_New -> OK",
        "request: /User/Login_Check -> NO",
        "request: /User/Add_User_Renewal -> OK",
        "request: /User/Login_Check -> OK",
    };
    road.insert(road.end(), kLoads.begin(), kLoads.end());
    road.insert(road.end(), kTutorial.begin(), kTutorial.end());
    road.insert(road.end(), kLobbyTutorial.begin(), kLobbyTutorial.end());
    ExpectInOrder(first.log, road);
    EXPECT_EQ(Count(first.log, "request: /User/Add_User_Renewal -> OK"), 1);
    EXPECT_EQ(Count(first.log, "request: /User/Tutorial_Result -> OK"), 1);
    EXPECT_EQ(Count(first.log, "request: /User/Tutorial_Save -> OK"), 6);
    // The tutorial's run needs no start of its own.
    EXPECT_EQ(Count(first.log, "request: /User/Game_Start_Check -> OK"), 0);
    // The last line of the tutorial stage stored the tutorial's progress.
    EXPECT_EQ(StoredInt(folder / "settings.sqlite", "TutorialIdx"), 3);

    // The account exists once, under this installation's device key, with the script's nickname, the
    // first tutorial's level, and the lobby tutorial done: the box's armor levelled once and worn.
    const std::string device = StoredDeviceId(folder / "settings.sqlite");
    auto account =
        backend.WithStore([&](local_backend::BackendStore& store) { return store.FindByDevice(device); });
    ASSERT_TRUE(account);
    EXPECT_EQ(account->nickname, "Runner1");
    EXPECT_GE(account->record["player_level"], 2);
    EXPECT_EQ(account->record["energy"], 60);
    EXPECT_EQ(account->record["tutorial_index"], 6);
    ASSERT_EQ(account->record["user_item_index"].size(), 4u);
    EXPECT_EQ(account->record["user_item_index"][3], 4);
    EXPECT_EQ(account->record["item_level"][3], 2);
    EXPECT_EQ(account->record["hero_armor"][0], 4);

    // The same stored settings: the stored guest login goes through the start panel, no sign-up, and
    // the account past both tutorials goes to the lobby and plays a chapter run from its home screen.
    const ClientRun::Result second = ClientRun::Run(DefaultOptions());
    EXPECT_EQ(second.exitCode, 0) << Tail(second.log);
    EXPECT_EQ(second.endScene, "Lobby");
    road = {
        "scene: FirstScene",
        "scene: Login",
        "request: /User/Server_Version_Check -> OK",
        "request: /Event/SeasonPass_Load_Info_New -> OK",
        "request: /User/Login_Check -> OK",
    };
    road.insert(road.end(), kLoads.begin(), kLoads.end());
    road.insert(road.end(), kChapterRun.begin(), kChapterRun.end());
    ExpectInOrder(second.log, road);
    EXPECT_EQ(Count(second.log, "request: /User/Add_User_Renewal -> OK"), 0);
    EXPECT_EQ(Count(second.log, "request: /User/Login_Check -> NO"), 0);
    EXPECT_EQ(Count(second.log, "scene: Tutorial"), 0);
    EXPECT_EQ(Count(second.log, "request: /User/Tutorial_Result -> OK"), 0);
    EXPECT_EQ(Count(second.log, "request: /User/Tutorial_Save -> OK"), 0);
    account =
        backend.WithStore([&](local_backend::BackendStore& store) { return store.FindByDevice(device); });
    ASSERT_TRUE(account);
    EXPECT_EQ(account->record["tutorial_index"], 6);
    EXPECT_EQ(account->record["energy"], 55) << "the second run's start took its energy";
}

// Each installation has a device identifier of its own, so two fresh ones are two guests, not one
// shared account; the app's option sets the identifier instead.
TEST_F(DefaultRunTest, TwoFreshInstallationsSignUpAsTwoPlayers) {
    StartBackend();
    struct Installation {
        std::string nickname;
        std::string deviceId;  // empty: the installation's own
    };
    const std::vector<Installation> installations = {
        {"Runner1", ""}, {"Runner2", ""}, {"Runner3", "test-device-7"}};
    std::vector<std::string> devices;
    std::vector<int64_t> players;
    for (const Installation& installation : installations) {
        SCOPED_TRACE(installation.nickname);
        ClientRun::Options options = Options(DefaultScriptSigningUpAs(installation.nickname));
        const std::filesystem::path settings = folder / installation.nickname / "settings.sqlite";
        options.settings = settings.string();
        options.deviceId = installation.deviceId;
        const ClientRun::Result run = ClientRun::Run(options);
        EXPECT_EQ(run.exitCode, 0) << Tail(run.log);
        ExpectInOrder(run.log, {"request: /User/Login_Check -> NO", "request: /User/Add_User_Renewal -> OK",
                                "request: /User/Login_Check -> OK", "request: /User/Login_Renewal -> OK"});

        const std::string device =
            installation.deviceId.empty() ? StoredDeviceId(settings) : installation.deviceId;
        EXPECT_TRUE(installation.deviceId.empty() ? engine::Device::IsIdentifier(device)
                                                  : StoredDeviceId(settings).empty())
            << "the option stands in for the stored identifier";
        const auto account =
            backend.WithStore([&](local_backend::BackendStore& store) { return store.FindByDevice(device); });
        ASSERT_TRUE(account);
        EXPECT_EQ(account->nickname, installation.nickname);
        devices.push_back(device);
        players.push_back(account->userIndex);
    }
    EXPECT_NE(devices[0], devices[1]);
    EXPECT_NE(players[0], players[1]);
    EXPECT_NE(players[1], players[2]);
}

// A start that plays exactly like an earlier one (the same gameplay seed, the same script, the player's
// record and the installation's settings as they were) sends a result seed of its own, so the backend
// credits it instead of answering with the earlier run's reply.
TEST_F(DefaultRunTest, TwoStartsThatPlayAlikeAreBothCredited) {
    StartBackend();
    const ClientRun::Result signUp = ClientRun::Run(DefaultOptions());
    ASSERT_EQ(signUp.exitCode, 0) << Tail(signUp.log);
    const std::filesystem::path settings = folder / "settings.sqlite";
    const std::string device = StoredDeviceId(settings);
    const auto account = [&] {
        return backend.WithStore(
            [&](local_backend::BackendStore& store) { return store.FindByDevice(device); });
    };
    const std::optional<local_backend::Account> before = account();
    ASSERT_TRUE(before);
    const int64_t goldBefore = before->record["gold"].get<int64_t>();
    // The installation as it stands before the first of the two starts.
    const std::filesystem::path kept = folder / "settings.before";
    std::filesystem::copy_file(settings, kept);

    std::vector<int64_t> credited;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (start > 0) {
            // Back to the state of the first start: the record the backend holds and the stored settings.
            ASSERT_TRUE(backend.WithStore([&](local_backend::BackendStore& store) {
                return store.SetRecord(before->userIndex, before->record);
            }));
            std::filesystem::copy_file(kept, settings, std::filesystem::copy_options::overwrite_existing);
        }
        ClientRun::Options options = DefaultOptions();
        options.seed = 7;
        const ClientRun::Result run = ClientRun::Run(options);
        EXPECT_EQ(run.exitCode, 0) << Tail(run.log);
        ExpectInOrder(run.log, {"scene: Stage", "request: /User/Game_Result_Renewal -> OK", "scene: Lobby"});
        const std::optional<local_backend::Account> after = account();
        ASSERT_TRUE(after);
        credited.push_back(after->record["gold"].get<int64_t>() - goldBefore);
    }
    EXPECT_GT(credited[0], 0) << "the first run found gold and was credited";
    EXPECT_EQ(credited[1], credited[0]) << "the second run, played alike, is credited as well";
}

// The settings file is damaged between two starts: it is moved aside and fresh settings begin, but the
// installation keeps its identifier (a guest's account key) through the copy beside the file.
TEST_F(DefaultRunTest, ADamagedSettingsFileKeepsTheInstallationsIdentifier) {
    StartBackend();
    const std::filesystem::path script = folder / "to_login.txt";
    std::ofstream(script) << "wait_scene Login\n";
    const std::filesystem::path settings = folder / "settings.sqlite";
    ASSERT_EQ(ClientRun::Run(Options(script.string())).exitCode, 0);
    const std::string id = StoredDeviceId(settings);
    ASSERT_TRUE(engine::Device::IsIdentifier(id));
    EXPECT_EQ(engine::Device::ReadIdentifierCopy(engine::Device::IdentifierCopyBeside(settings)), id);

    std::ofstream(settings, std::ios::binary | std::ios::trunc) << "damaged: not a settings database";
    const ClientRun::Result second = ClientRun::Run(Options(script.string()));
    EXPECT_EQ(second.exitCode, 0) << Tail(second.log);
    EXPECT_TRUE(std::filesystem::exists(settings.string() + ".damaged-1"));
    EXPECT_EQ(StoredDeviceId(settings), id);

    std::filesystem::remove(settings);
    EXPECT_EQ(ClientRun::Run(Options(script.string())).exitCode, 0);
    EXPECT_EQ(StoredDeviceId(settings), id) << "a lost settings file keeps it too";
}

TEST(ClientRunArguments, DeviceIdOptionStandsInForTheInstallationsOwn) {
    std::string error;
    const char* given[] = {"game", "--settings", "memory", "--device-id", "test-device-7"};
    const auto options = ClientRun::ParseArguments(5, given, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->deviceId, "test-device-7");
    const char* none[] = {"game", "--settings", "memory"};
    EXPECT_EQ(ClientRun::ParseArguments(3, none, &error)->deviceId, "");
    const char* empty[] = {"game", "--device-id", ""};
    EXPECT_FALSE(ClientRun::ParseArguments(3, empty, &error));
}

TEST_F(DefaultRunTest, WithTheSpecialEventClosedItsLoadIsNeverSent) {
    backend.configuration().serverFlags = 1 << 26;
    StartBackend();
    const ClientRun::Result run = ClientRun::Run(DefaultOptions());
    EXPECT_EQ(run.exitCode, 0) << Tail(run.log);
    EXPECT_EQ(run.endScene, "Lobby");
    ExpectInOrder(run.log, {"request: /User/Login_Renewal -> OK",
                            "request: /Event/SeasonPass_Load_My_New -> OK", "scene: Tutorial"});
    EXPECT_EQ(Count(run.log, "request: /Event/Special_Load -> OK"), 0);
}

TEST_F(DefaultRunTest, AnActionThatCannotBeDoneStopsTheRunNamingItsLine) {
    StartBackend();
    const std::filesystem::path script = folder / "broken.txt";
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("wait_scene Login\nclick login_ui/no_such_button\nwait_scene Lobby\n", file);
        std::fclose(file);
    }
    const ClientRun::Result run = ClientRun::Run(Options(script.string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.endScene, "Login");
    ExpectInOrder(run.log, {"script: line 2: no active object \"login_ui/no_such_button\" to click",
                            "ended in scene: Login"});
}

TEST_F(DefaultRunTest, AWaitPastItsLimitStopsTheRun) {
    StartBackend();
    const std::filesystem::path script = folder / "slow.txt";
    {
        std::FILE* file = std::fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("timeout 2\nwait_scene Lobby\n", file);
        std::fclose(file);
    }
    const ClientRun::Result run = ClientRun::Run(Options(script.string()));
    EXPECT_EQ(run.exitCode, 1);
    const std::string failure = "script: line 2: scene \"Lobby\" did not load within 2 s";
    bool found = false;
    for (const std::string& line : run.log) found = found || line.rfind(failure, 0) == 0;
    EXPECT_TRUE(found);
}

}  // namespace
