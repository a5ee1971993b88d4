// The client's --screens option: a headless run writes a PNG of each screen it shows, numbered in the
// order shown and named by the scene and the panel on top. Its --all-screens option: after the default
// run, every scene, lobby page and popup the game has, each checked by the screen check.
#if GAME_HAS_WINDOW

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/client_run.h"
#include "content/content.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/chat_client.h"
#include "engine/storage/sqlite_settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_check.h"
#include "engine/ui/text.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/chat_servers.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_world.h"
#include "tools/local_backend/local_backend.h"

namespace {

std::filesystem::path Folder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("screens_test_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The PNG files of a folder, sorted by name.
std::vector<std::string> Pictures(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return head.size() > 8 && head.compare(1, 3, "PNG") == 0;
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
}

ClientRun::Options ClientOptions(const std::filesystem::path& folder,
                                 const local_backend::LocalBackend& backend, engine::FakeClock& clock) {
    ClientRun::Options options;
    options.contentRoot = std::filesystem::path(SOURCE_ROOT) / "content" / "data";
    options.settings = (folder / "settings.sqlite").string();
    options.backendHost = backend.baseUrl();
    options.clock = &clock;
    options.deviceId = "screens-test-device";
    options.settleSeconds = 1.5f;
    options.log = [](const std::string&) {};
    return options;
}

// The screen's name from what is on the screen canvases: the scene, then the panel drawn on top.
class ScreenNameTest : public ui_test::UiTest {
protected:
    engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
        return MakeRect(name, engine::Vector2(100.0f, 100.0f), parent)->gameObject();
    }
    // The name after the scene's.
    static std::string PanelPart() {
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        const std::string name = ClientRun::CurrentScreenName();
        return name.size() > scene.size() ? name.substr(scene.size()) : "";
    }
};

TEST_F(ScreenNameTest, NamesTheLastDrawnActivePanelOutsideOthers) {
    EXPECT_EQ(PanelPart(), "");
    engine::GameObject* chapter = Make("Chapter Panel");
    engine::GameObject* inner = Make("Stage Popup", chapter->transform());
    EXPECT_EQ(PanelPart(), "_Chapter_Panel");
    // A later sibling is drawn over it; a panel inside another is part of it.
    engine::GameObject* group = Make("Group");
    engine::GameObject* mail = Make("MailPopup(Clone)", group->transform());
    EXPECT_EQ(PanelPart(), "_MailPopup");
    mail->SetActive(false);
    EXPECT_EQ(PanelPart(), "_Chapter_Panel");
    inner->SetActive(false);
    EXPECT_EQ(PanelPart(), "_Chapter_Panel");
    // Fades, the stick's area and the parents of panels are not panels.
    Make("Fade Panel");
    Make("JoystickPanel");
    engine::GameObject* holder = Make("Panel Parent");
    EXPECT_EQ(PanelPart(), "_Chapter_Panel");
    Make("Options Panel", holder->transform());
    EXPECT_EQ(PanelPart(), "_Options_Panel");
}

TEST_F(ScreenNameTest, APanelOnACanvasOfAHigherOrderIsOnTop) {
    engine::Canvas* front = engine::Canvas::CreateScreenCanvas("Front");
    front->sortingOrder = 5;
    Make("Notice Popup", front->transform());
    // Made later on the first canvas, but drawn under the front canvas.
    Make("Shop Panel");
    StepFrames(1);
    EXPECT_EQ(PanelPart(), "_Notice_Popup");
    front->sortingOrder = -5;
    EXPECT_EQ(PanelPart(), "_Shop_Panel");
}

TEST_F(ScreenNameTest, APanelKeptAcrossScenesIsNamedAlone) {
    engine::Canvas* kept = engine::Canvas::CreateScreenCanvas("Kept Canvas");
    kept->sortingOrder = 10;
    engine::DontDestroyOnLoad(kept->gameObject());
    Make("Loading Panel", kept->transform());
    Make("Shop Panel");
    StepFrames(1);
    EXPECT_EQ(ClientRun::CurrentScreenName(), "Loading_Panel");
}

TEST(ClientScreensOption, IsParsedAndNeedsAFolder) {
    const char* good[] = {"game", "--screens", "out/pictures"};
    std::string error;
    const std::optional<ClientRun::Options> options = ClientRun::ParseArguments(3, good, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screensFolder, std::filesystem::path("out/pictures"));
    const char* empty[] = {"game", "--screens", ""};
    EXPECT_FALSE(ClientRun::ParseArguments(3, empty, &error));
    EXPECT_EQ(error, "--screens needs a folder");
    const char* missing[] = {"game", "--screens"};
    EXPECT_FALSE(ClientRun::ParseArguments(2, missing, &error));
}

// A new player signs up, stops at the start panel; the backend then marks the first-play tutorial done,
// and a second run presses start and lands in the lobby. Each run writes the screens it showed.
TEST(ClientScreensOption, WritesTheLoginAndLobbyScreensOfARun) {
    const std::filesystem::path folder = Folder("road");
    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    engine::FakeClock clock(test_support::kDefaultClockStart);
    ClientRun::Options options = ClientOptions(folder, backend, clock);
    options.screensFolder = folder / "login";
    PlayerScript::Error scriptError;
    options.script = PlayerScript::Parse(
        "wait_scene Login\n"
        "wait_active login_ui/sign_in_guest\n"
        "wait 1.5\n"
        "click login_ui/sign_in_guest\n"
        "wait_active login_ui/agree_panel/Confirm_Button\n"
        "wait 1.5\n"
        "toggle login_ui/agree_panel/terms_Toggle_1 on\n"
        "toggle login_ui/agree_panel/terms_Toggle_2 on\n"
        "click login_ui/agree_panel/Confirm_Button\n"
        "wait_active login_ui/sign_in_panel/input_id\n"
        "wait 1.5\n"
        "type login_ui/sign_in_panel/input_id Viewer1\n"
        "click login_ui/sign_in_panel/Confirm_Button\n"
        "wait_active login_ui/login_Panel/Start_Button\n",
        &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    ASSERT_EQ(ClientRun::Run(options).exitCode, 0);

    ASSERT_TRUE(backend.WithStore([](local_backend::BackendStore& store) {
        std::optional<local_backend::Account> account = store.FindByDevice("screens-test-device");
        if (!account) return false;
        account->record["tutorial_index"] = 6;
        account->record["score"] = 10;
        return store.SetRecord(account->userIndex, account->record);
    }));
    options.screensFolder = folder / "lobby";
    options.script = PlayerScript::Parse(
        "wait_scene Login\n"
        "wait_active login_ui/login_Panel/Start_Button\n"
        "wait 1\n"
        "click login_ui/login_Panel/Start_Button\n"
        "wait_scene Lobby\n"
        "wait 2\n",
        &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    std::vector<std::string> log;
    options.log = [&log](const std::string& line) { log.push_back(line); };
    const ClientRun::Result result = ClientRun::Run(options);
    backend.Stop();
    EXPECT_EQ(result.exitCode, 0);

    const std::vector<std::string> login = Pictures(folder / "login");
    const std::vector<std::string> lobby = Pictures(folder / "lobby");
    // The first run's screens: the login with its guest button first, then the terms, the nickname
    // and the start panel, each once, in that order.
    ASSERT_GE(login.size(), 4u) << Listed(login);
    EXPECT_EQ(login.front().rfind("01_Login", 0), 0u) << Listed(login);
    for (size_t i = 0; i < login.size(); ++i) {
        char number[16];
        std::snprintf(number, sizeof(number), "%02d_", static_cast<int32_t>(i) + 1);
        EXPECT_EQ(login[i].rfind(number, 0), 0u) << Listed(login);
        EXPECT_TRUE(IsPng(folder / "login" / login[i])) << login[i];
    }
    const auto position = [&login](const std::string& panel) {
        for (size_t i = 0; i < login.size(); ++i) {
            if (login[i].find("_Login_" + panel + ".png") != std::string::npos)
                return static_cast<int32_t>(i);
        }
        return -1;
    };
    EXPECT_GE(position("agree_panel"), 0) << Listed(login);
    EXPECT_GT(position("sign_in_panel"), position("agree_panel")) << Listed(login);
    EXPECT_GT(position("login_Panel"), position("sign_in_panel")) << Listed(login);

    // The second run ends in the lobby: its last picture is a lobby screen, logged as written.
    ASSERT_FALSE(lobby.empty());
    EXPECT_NE(lobby.back().find("_Lobby"), std::string::npos) << Listed(lobby);
    EXPECT_TRUE(IsPng(folder / "lobby" / lobby.back()));
    EXPECT_NE(std::find(log.begin(), log.end(), "screen: " + lobby.back()), log.end());
    std::filesystem::remove_all(folder);
}

TEST(ClientScreensOption, AFolderThatCannotBeMadeStopsTheRun) {
    const std::filesystem::path folder = Folder("blocked");
    {
        std::ofstream file(folder / "taken");
        file << "a file, not a folder";
    }
    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    engine::FakeClock clock(test_support::kDefaultClockStart);
    ClientRun::Options options = ClientOptions(folder, backend, clock);
    options.screensFolder = folder / "taken" / "pictures";
    options.frames = 5;
    const ClientRun::Result result = ClientRun::Run(options);
    backend.Stop();
    EXPECT_EQ(result.exitCode, 2);
    ASSERT_FALSE(result.log.empty());
    EXPECT_EQ(result.log.back().rfind("game: cannot make the screens folder", 0), 0u) << result.log.back();
    std::filesystem::remove_all(folder);
}

// The loading panel that covers each change of scene is drawn over the scene, on the screen, its hero's
// name and line and its bar readable (it lay under no canvas, so a change of scene showed a blank screen).
class LoadingPanelTest : public test_support::EngineTest {};

TEST_F(LoadingPanelTest, IsDrawnOverTheSceneAndReads) {
    content::RegisterContent();
    engine::SceneManager::LoadScene(content::kFirstScene);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Login"; }));
    StepFrames(2);
    ScenesManager* scenes = ScenesManager::instance;
    ASSERT_NE(scenes, nullptr);
    scenes->OnLoadingPanel();
    StepFrames(3);
    engine::GameObject* panel = scenes->LoadingPanel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    std::string faults;
    for (const engine::ScreenCheck::Fault& f : engine::ScreenCheck::Check(panel))
        faults += f.path + ": " + f.what + "\n";
    EXPECT_EQ(faults, "");
    ASSERT_TRUE(scenes->nameText);
    EXPECT_FALSE(scenes->nameText->text.empty());
}

// The lines of a fault list, without blank lines and "#" comments.
std::vector<std::string> FaultLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

// Every screen the game has, opened after the default run by --all-screens in `language` (chosen in the
// stored settings before the first start, as the options' language change leaves it): each scene the
// content registers has its picture (or is listed as one that does not open), and each fault the screen
// check finds on any screen is one still to mend in the known lists. The default language's list holds
// no fault that no longer occurs; another language's own list holds the faults of its texts alone (a
// word of its that is too long for its box) and none that no longer occurs there, while a fault it shares
// with the default language is listed once, in the default language's list. A screen built tomorrow is
// opened and checked here the same day.
void CheckEveryScreen(int32_t languageIndex, const std::string& language, const std::string& ownList) {
    const std::filesystem::path folder = Folder("all_" + language);
    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.LoadDesignTables(std::string(SOURCE_ROOT) + "/content/data/Tables", &error)) << error;
    ASSERT_TRUE(backend.Start(0, (folder / "backend.sqlite").string(), &error)) << error;
    test_support::ChatServers chat{SOCIAL_KEEPER_PROGRAM};
    ASSERT_TRUE(chat.Start(&error)) << error;
    backend.configuration().chatTicketKey = chat.ticketKey();
    engine::ChatSettings::Configure(chat.ClientSettings());
    engine::FakeClock clock(test_support::kDefaultClockStart);
    ClientRun::Options options = ClientOptions(folder, backend, clock);
    options.settleSeconds = 2.0f;
    if (!ownList.empty()) {
        engine::SqliteSettingsStore settings;
        ASSERT_TRUE(settings.Open(options.settings));
        settings.SetInt("Language", languageIndex);
        settings.SetString("localization", language);
        ASSERT_TRUE(settings.Save());
    }
    PlayerScript::Error scriptError;
    options.script = PlayerScript::Load(
        std::filesystem::path(SOURCE_ROOT) / "content/data/scripts/default_run.txt", &scriptError);
    ASSERT_TRUE(options.script) << scriptError.ToString();
    options.allScreensFolder = folder / "all";
    std::vector<std::string> log;
    options.log = [&log](const std::string& line) { log.push_back(line); };
    const ClientRun::Result result = ClientRun::Run(options);
    engine::ChatSettings::Reset();
    chat.Stop();
    backend.Stop();
    ASSERT_EQ(result.exitCode, 0) << (log.empty() ? "" : log.back());

    const std::vector<std::string> found = FaultLines(options.allScreensFolder / "faults.txt");
    const std::set<std::string> foundSet(found.begin(), found.end());
    const std::filesystem::path data = std::filesystem::path(SOURCE_ROOT) / "tests/app/data";
    const std::vector<std::string> shared = FaultLines(data / "screen_faults_known.txt");
    const std::vector<std::string> own = ownList.empty() ? shared : FaultLines(data / ownList);
    std::set<std::string> knownSet(shared.begin(), shared.end());
    knownSet.insert(own.begin(), own.end());

    // Each registered scene has its picture, or it did not open, which is a fault of its own.
    std::vector<std::string> scenes;
    for (const std::string& line : log) {
        if (line.rfind("screens: scenes ", 0) != 0) continue;
        std::istringstream words(line.substr(16));
        for (std::string scene; words >> scene;) scenes.push_back(scene);
    }
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        const bool pictured = std::filesystem::exists(options.allScreensFolder / (scene + ".png"));
        const bool unopened = foundSet.count(scene + ": " + scene + ": the scene does not open") > 0;
        EXPECT_TRUE(pictured || unopened) << scene;
        if (pictured) {
            EXPECT_TRUE(IsPng(options.allScreensFolder / (scene + ".png"))) << scene;
        }
    }

    // The table: every screen's faults against the known lists, both ways.
    for (const std::string& line : found) {
        EXPECT_TRUE(knownSet.count(line))
            << "a new fault in " << language << " (mend it, or list it in "
            << (ownList.empty() ? "screen_faults_known.txt" : ownList) << "): " << line;
    }
    for (const std::string& line : own) {
        EXPECT_TRUE(foundSet.count(line))
            << "a known fault no longer occurs in " << language << " (take it off the list): " << line;
    }
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(folder);
}

TEST(ClientAllScreens, EveryScreenIsCheckedAndOnlyKnownFaultsRemain) {
    CheckEveryScreen(0, "English", "");
}

// German writes long compounds, the words most likely to be too wide for a box.
TEST(ClientAllScreens, EveryScreenIsCheckedInGermanAndOnlyKnownFaultsRemain) {
    CheckEveryScreen(6, "German", "screen_faults_known_german.txt");
}

}  // namespace

#endif  // GAME_HAS_WINDOW
