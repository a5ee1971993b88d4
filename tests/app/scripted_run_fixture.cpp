/*
 * Runs the client against local servers, with the game's fake clock as the common time.
 * StartServers has to come first, since Options reads the backend's address; SignUp, or a test's
 * own run with Options, then plays a script. Record and StoredDeviceId look at what the run left
 * in the backend's store and the settings file, while the static helpers search the log. The
 * atomic now hands the game time to the backend in whole seconds.
 */
#include "tests/app/scripted_run_fixture.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <string_view>

#include "engine/net/chat_client.h"
#include "engine/platform/device.h"
#include "engine/storage/sqlite_settings_store.h"

ScriptedRunTest::ScriptedRunTest(const std::string& name) {
    folder = std::filesystem::temp_directory_path() /
             (name + "_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process identifiers get reused, so a folder left by an earlier process could bear the same
    // name; stale databases must not leak into this test.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

ScriptedRunTest::~ScriptedRunTest() {
    engine::ChatSettings::Reset();
    chat.Stop();
    // The backend's clock callback reads now, which is declared after backend and so destroyed
    // before it. Stopping here, in the body, happens while both still exist, and before the folder
    // holding its database is removed.
    backend.Stop();
    std::filesystem::remove_all(folder);
}

void ScriptedRunTest::StartServers() {
    std::string error;
    ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error)) << error;
    // Set before the backend starts, so that its clock does not begin at the initial 0. The
    // division drops fractions: 2,900,000 microseconds become 2 seconds.
    now.store(clock.NowUnixMicroseconds() / 1000000);
    backend.configuration().clock = [this] { return now.load(); };
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    ASSERT_TRUE(chat.Start(&error)) << error;
    // The backend signs the chat tickets the keeper checks, as the run script has them share a key.
    backend.configuration().chatTicketKey = chat.ticketKey();
    engine::ChatSettings::Configure(chat.ClientSettings());
}

ClientRun::Options ScriptedRunTest::Options(const std::string& scriptPath) {
    ClientRun::Options options;
    options.contentRoot = std::filesystem::path(SOURCE_ROOT) / "content" / "data";
    // The same file for each call, so a second run in one test continues with the settings and
    // device identifier of the first.
    options.settings = (folder / "settings.sqlite").string();
    options.backendHost = backend.baseUrl();
    PlayerScript::Error error;
    options.script = PlayerScript::Load(scriptPath, &error);
    // An ASSERT macro needs a function returning void, so a script that fails to load is recorded
    // here and the options are still returned.
    EXPECT_TRUE(options.script) << error.ToString();
    options.clock = &clock;
    // Both callbacks capture this, so the options must not outlive the fixture. A test may replace
    // log to collect lines; afterFrame still moves the time on.
    options.log = [this](const std::string&) { now.store(clock.NowUnixMicroseconds() / 1000000); };
    // The backend's clock follows the game's every frame, so that a run's bounds measure the game time
    // it took, however long its stretches without a log line.
    options.afterFrame = [this] { now.store(clock.NowUnixMicroseconds() / 1000000); };
    return options;
}

void ScriptedRunTest::SignUp(const std::string& nickname) {
    const std::filesystem::path script = folder / "sign_up.txt";
    // The unnamed stream closes at the end of this statement, which puts the whole script on disk
    // before Options loads it.
    std::ofstream(script) << "wait_scene Login\n"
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
                             "type login_ui/sign_in_panel/input_id "
                          << nickname
                          << "\n"
                             "click login_ui/sign_in_panel/Confirm_Button\n"
                             "wait_active login_ui/login_Panel/Start_Button\n"
                             "wait 1\n"
                             "click login_ui/login_Panel/Start_Button\n"
                             "wait_scene Tutorial Lobby\n";
    const ClientRun::Result run = ClientRun::Run(Options(script.string()));
    ASSERT_EQ(run.exitCode, 0) << AllOf(run.log);
}

std::string ScriptedRunTest::StoredDeviceId() const {
    engine::SqliteSettingsStore store([](std::string_view) {});
    EXPECT_TRUE(store.Open(folder / "settings.sqlite"));
    return store.GetString(engine::Device::kInstallationIdentifierKey, "");
}

// Returns a copy of the record, or a JSON null when no account has that index.
nlohmann::ordered_json ScriptedRunTest::Record(int64_t user) {
    return backend.WithStore([&](local_backend::BackendStore& store) {
        const std::optional<local_backend::Account> account = store.FindByIndex(user);
        return account ? account->record : nlohmann::ordered_json();
    });
}

std::string ScriptedRunTest::AllOf(const std::vector<std::string>& log) {
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    return all;
}

void ScriptedRunTest::ExpectInOrder(const std::vector<std::string>& log,
                                    const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        while (at < log.size() && log[at] != line) ++at;
        // A missing line leaves at on the end, where no later line could match either, so the
        // first failure ends the check.
        if (at == log.size()) {
            ADD_FAILURE() << "missing, or out of order: \"" << line << "\"; the log:\n" << AllOf(log);
            return;
        }
        // Steps past the match, so a line expected twice must occur twice: for the log A, B, A,
        // expecting A, A matches entries 0 and 2, while B, B fails.
        ++at;
    }
}

int32_t ScriptedRunTest::Count(const std::vector<std::string>& log, const std::string& line) {
    int32_t n = 0;
    for (const std::string& l : log) n += l == line ? 1 : 0;
    return n;
}

void GiveThreeHeroes(nlohmann::ordered_json& record) {
    for (const char* key :
         {"hero_level", "hero_upgrade", "hero_skin", "hero_chroma", "hero_special", "hero_weapon",
          "hero_armor", "hero_ring", "hero_bracelet", "hero_earring", "hero_necklace", "hero_combat"}) {
        nlohmann::ordered_json column = nlohmann::ordered_json::array();
        const auto it = record.find(key);
        // A column [7, 9] becomes [7, 0, 0]; a missing, empty or non-array one becomes [0, 0, 0].
        // The entry is copied before record[key] is assigned, as inserting a new key can
        // invalidate the iterator.
        column.push_back(it != record.end() && it->is_array() && !it->empty() ? (*it)[0]
                                                                              : nlohmann::ordered_json(0));
        column.push_back(0);
        column.push_back(0);
        record[key] = column;
    }
    record["hero_index"] = nlohmann::ordered_json::array({1, 2, 3});
    // Must follow the loop, which would otherwise reset the second and third levels to 0.
    record["hero_level"] = nlohmann::ordered_json::array({80, 80, 80});
}
