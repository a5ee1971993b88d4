/*
 * Turns program arguments into Options and plays one run of the game from them, ending in an exit
 * code, a log and, when asked, pictures. Run sets up settings, engine, transport and first scene
 * in that order, then repeats one cycle: advance the script, step the engine, check the design
 * data, watch the screen. The screen watch names what is on top through CurrentScreenName and
 * decides from its age and look when a picture is due. After the loop come the optional tour of
 * all screens, the final screenshot and the shutdown. Locals of Run are shared by reference with
 * its lambdas and with callbacks handed to the engine, so their declaration order matters.
 */
#include "app/client_run.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/desktop_url_opener.h"
#include "app/observed_http_transport.h"
#include "app/player_script_runner.h"
#include "app/screen_tour.h"
#include "content/content.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/net/curl_http_transport.h"
#include "engine/net/http_client_system.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/storage/sqlite_settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_check.h"
#include "engine/ui/ui_system.h"
#include "game/account/backend/host_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/hooks/hook_registry.h"

#if GAME_HAS_WINDOW
#include "app/window_hookup.h"
#include "engine/window/window_front_end.h"
#endif

namespace {

// Accepts the text only when the number uses all of it: "12" passes, while "12x", " 12", "+12" and
// an empty text fail, as does a value too large for T. On "12x" `out` has already become 12
// although the result is false, so callers must drop it on failure.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A variable that is set but empty counts as unset and falls through to the next choice. With only
// HOME=/home/a the result is /home/a/.local/share/rpg-client/settings.sqlite. Nothing is created
// here; Run makes the parent folders.
std::filesystem::path DefaultSettingsPath() {
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "rpg-client" / "settings.sqlite";
}

// Clears the configured backend address however the run ends, so that a later run in the same process
// (a test) starts from the stored settings again.
struct HostConfiguration {
    explicit HostConfiguration(const std::string& host) {
        // With an empty host nothing is configured at the start, so the stored setting stays in
        // force; the destructor still clears.
        if (!host.empty()) HostInfo::ConfigureHost(host);
    }
    ~HostConfiguration() { HostInfo::ConfigureHost(""); }
    HostConfiguration(const HostConfiguration&) = delete;
    HostConfiguration& operator=(const HostConfiguration&) = delete;
};

// Game seconds a screen must stay the same, and its look stand still, before its picture is taken: its
// fades and openings have played by then, and screens that pass in a moment are left out. A screen whose
// look never stands still (a running animation) is taken after kScreenLongestSettle.
constexpr float kScreenSettleSeconds = ScreenTour::kSettleSeconds;
constexpr float kScreenLongestSettle = ScreenTour::kLongestSettle;
constexpr float kScreenRetakeSeconds = 0.25f;

// Matches without regard to case, and the exclusions win: "Chapter_Panel" is a panel,
// "PanelParent" and "FadePanel" are not. The cast to unsigned char is needed because std::tolower
// is undefined for negative char values.
bool NamesAPanel(const std::string& name) {
    std::string lower;
    for (const char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // A fade is the passage between screens, the stick's area part of the battle screen, and a parent of
    // panels only holds them: none of them is a screen of its own.
    if (lower.find("fade") != std::string::npos || lower.find("joystick") != std::string::npos ||
        lower.find("parent") != std::string::npos)
        return false;
    return lower.find("panel") != std::string::npos || lower.find("popup") != std::string::npos;
}

// The last drawn active panel under `transform`, not looking inside a panel found.
void FindTopPanel(const engine::Transform* transform, const engine::GameObject*& top) {
    // Children are visited in order and a later find overwrites an earlier one, so `top` ends as
    // the last match. When nothing matches, `top` keeps what the caller passed in, which lets
    // CurrentTopPanel carry it from canvas to canvas.
    for (int32_t i = 0; i < transform->childCount(); ++i) {
        const engine::Transform* child = transform->GetChild(i);
        const engine::GameObject* object = child->gameObject();
        // An inactive object hides its whole subtree, so the search does not go below it.
        if (!object->activeInHierarchy()) continue;
        if (NamesAPanel(object->name)) {
            top = object;
        } else {
            // Objects that NamesAPanel turns down, fades and parents included, are still searched,
            // so a panel inside a "...Parent" is found.
            FindTopPanel(child, top);
        }
    }
}

}  // namespace

// "Chapter Panel (Clone)" loses its 7-character suffix, then the space becomes '_' and the one
// left at the end is trimmed, giving "Chapter_Panel". Leading separators are dropped because '_'
// is added only after a kept character. The result also serves as part of a file name, so it must
// stay free of path characters.
std::string ClientRun::ScreenWord(std::string text) {
    // The search starts from the front again after each erase, so repeated suffixes and any that
    // an erase joins together go too.
    for (size_t at = text.find("(Clone)"); at != std::string::npos; at = text.find("(Clone)"))
        text.erase(at, 7);
    std::string word;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word.push_back(c);
        } else if (!word.empty() && word.back() != '_') {
            word.push_back('_');
        }
    }
    while (!word.empty() && word.back() == '_') word.pop_back();
    return word.empty() ? "Screen" : word;
}

std::string ClientRun::CurrentScreenName() {
    std::string name = ScreenWord(engine::SceneManager::GetActiveScene().name());
    // Null here means no panel is open, or there is no UI system at all; the scene's name then
    // stands alone.
    const engine::GameObject* top = CurrentTopPanel();
    if (!top) return name;
    // A panel kept across scene changes (the loading panel over every change) is one screen, whatever
    // scene it lies over.
    if (!(top->scene() == engine::SceneManager::GetActiveScene())) return ScreenWord(top->name);
    return name + "_" + ScreenWord(top->name);
}

// Collects the root screen canvases, sorts them back to front and lets FindTopPanel overwrite
// `top` canvas by canvas. A front canvas without a panel therefore leaves the panel of a canvas
// behind it as the answer.
const engine::GameObject* ClientRun::CurrentTopPanel() {
    engine::UISystem* ui = engine::UISystem::Find();
    if (!ui) return nullptr;
    // Root screen canvases from the back to the front, as they are drawn.
    struct Root {
        const engine::Canvas* canvas;
        int32_t index;
    };
    std::vector<Root> roots;
    for (const engine::Canvas* canvas : ui->canvases()) {
        // Nested canvases are left out because the search reaches them through their root's
        // children. World space canvases belong to the scene, not to the screen.
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled() ||
            canvas->renderMode == engine::RenderMode::WorldSpace)
            continue;
        roots.push_back(Root{canvas, static_cast<int32_t>(roots.size())});
    }
    // Order is by sorting layer, then sorting order. On a tie the canvas listed later sorts first,
    // so the one listed earlier counts as being in front: of two equal canvases with index 0 and
    // 1, a panel on index 0 wins.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingLayerValue() != b.canvas->sortingLayerValue())
            return a.canvas->sortingLayerValue() < b.canvas->sortingLayerValue();
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.index > b.index;
    });
    const engine::GameObject* top = nullptr;
    for (const Root& root : roots) FindTopPanel(root.canvas->transform(), top);
    return top;
}

// The defaults quoted in this text are set elsewhere (ParseArguments, DefaultSettingsPath, the
// initial values of Options), so a change to one of them has to be made here too.
const char* ClientRun::Usage() {
    return "usage: game [--content DIR] [--frames N] [--scene NAME] [--settings FILE|memory] [--seed N]\n"
           "            [--backend URL] [--script FILE] [--settle SECONDS] [--device-id ID]\n"
           "            [--window] [--window-height PIXELS] [--screenshot FILE] [--screens DIR]\n"
           "            [--all-screens DIR]\n"
           "  --content   folder of text assets (default: $CONTENT_ROOT, else ./content/data)\n"
           "  --frames    run N frames, then stop (default: until the game quits or the script ends)\n"
           "  --settings  stored settings file (default: $XDG_DATA_HOME/rpg-client/settings.sqlite)\n"
           "  --backend   the backend's base address (default: the stored \"Backend_Host\" setting)\n"
           "  --script    a script of player actions; the run stops when it has finished\n"
           "  --settle    game seconds run after the script has finished (default 2)\n"
           "  --device-id the device's unique identifier (default: this installation's own, made at the\n"
           "              first start and kept in the stored settings, with a copy in FILE.device-id)\n"
           "  --window    play in a window: mouse and touch tap and drag, Escape is the back key; the\n"
           "              game runs at the wall clock's pace (default: headless, as fast as it can)\n"
           "  --window-height  the window's height in pixels (default: fits the display)\n"
           "  --screenshot  write the run's last frame to FILE as a PNG (no display needed)\n"
           "  --screens   write a PNG of each screen the run shows into DIR, named by the order shown, the\n"
           "              scene and the panel on top (\"03_Lobby.png\", \"04_Lobby_Chapter_Panel.png\")\n"
           "  --all-screens  after the script, open every scene, lobby page and popup the game has and\n"
           "              write a PNG of each into DIR (\"Lobby_Shop_Tab.png\"), with DIR/faults.txt "
           "listing\n"
           "              the faults the screen check finds on them, one a line\n";
}

bool ClientRun::HasWindowFrontEnd() {
#if GAME_HAS_WINDOW
    return true;
#else
    return false;
#endif
}

// Walks the arguments once, stopping at the first bad one; a repeated option keeps its last value.
// Help also returns nullopt, and the caller tells it from a mistake by the empty error text.
std::optional<ClientRun::Options> ClientRun::ParseArguments(int argc, const char* const* argv,
                                                            std::string* error) {
    auto fail = [error](std::string message) -> std::optional<Options> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    Options options;
    // Read before the arguments, so that --content overrides the environment.
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) options.contentRoot = root;
    // Empty marks "not given" while parsing, and the default file replaces it at the end. The
    // "memory" default in Options therefore holds only for callers that fill Options themselves.
    options.settings.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return fail("");
        // The one option besides help that takes no value, so it must be handled before the check
        // for a following argument.
        if (arg == "--window") {
            options.window = true;
            continue;
        }
        if (i + 1 >= argc) return fail(std::string(arg) + " needs a value");
        // The next argument is taken as the value whatever it looks like: "--scene --window" asks
        // for a scene named "--window".
        const std::string_view value = argv[++i];
        if (arg == "--content") {
            options.contentRoot = std::string(value);
        } else if (arg == "--frames") {
            int64_t frames = 0;
            if (!ParseNumber(value, frames) || frames < 0) {
                return fail("--frames needs a whole number >= 0, not \"" + std::string(value) + "\"");
            }
            options.frames = frames;
        } else if (arg == "--scene") {
            options.scene = std::string(value);
        } else if (arg == "--settings") {
            options.settings = std::string(value);
        } else if (arg == "--seed") {
            // The seed is unsigned 32-bit, so a minus sign or a number above 4294967295 is
            // refused.
            if (!ParseNumber(value, options.seed)) return fail("--seed needs a whole number");
        } else if (arg == "--backend") {
            options.backendHost = std::string(value);
        } else if (arg == "--device-id") {
            if (value.empty()) return fail("--device-id needs a text");
            options.deviceId = std::string(value);
        } else if (arg == "--settle") {
            float seconds = 0.0f;
            // Written as !(seconds >= 0) because std::from_chars accepts "nan", for which every
            // comparison is false; seconds < 0 would let it through. The upper limit also turns
            // away "inf".
            if (!ParseNumber(value, seconds) || !(seconds >= 0.0f) || seconds > 3600.0f) {
                return fail("--settle needs seconds from 0 to 3600");
            }
            options.settleSeconds = seconds;
        } else if (arg == "--window-height") {
            if (!ParseNumber(value, options.windowHeight) || options.windowHeight < 100 ||
                options.windowHeight > 10000) {
                return fail("--window-height needs a whole number of pixels from 100 to 10000");
            }
        } else if (arg == "--screenshot") {
            if (value.empty()) return fail("--screenshot needs a file");
            options.screenshot = std::filesystem::path(std::string(value));
        } else if (arg == "--screens") {
            if (value.empty()) return fail("--screens needs a folder");
            options.screensFolder = std::filesystem::path(std::string(value));
        } else if (arg == "--all-screens") {
            if (value.empty()) return fail("--all-screens needs a folder");
            options.allScreensFolder = std::filesystem::path(std::string(value));
        } else if (arg == "--script") {
            PlayerScript::Error scriptError;
            // The script is read while parsing, so a mistake in it is reported before any engine
            // or settings file is opened.
            options.script = PlayerScript::Load(std::filesystem::path(std::string(value)), &scriptError);
            if (!options.script) return fail("script " + std::string(value) + ": " + scriptError.ToString());
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    // Pictures need the front end as much as a window does, so each of these options is refused in
    // a build without it.
    if ((options.window || !options.screenshot.empty() || !options.screensFolder.empty() ||
         !options.allScreensFolder.empty()) &&
        !HasWindowFrontEnd()) {
        return fail("this build has no window front end (scripts/setup installs SDL2 and SDL2_ttf)");
    }
    if (options.settings.empty()) options.settings = DefaultSettingsPath().string();
    return options;
}

std::string ClientRun::PathOf(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t slash = url.find('/', hostStart);
    if (slash == std::string::npos) return "/";
    const size_t query = url.find_first_of("?#", slash);
    return url.substr(slash, query == std::string::npos ? std::string::npos : query - slash);
}

// A 200 reply with {"msg":"OK"} gives "OK", and a 500 reply whose body is not JSON gives "? (HTTP
// 500)". The error name is used only when there was no reply.
std::string ClientRun::ResultCode(long status, const std::optional<std::string>& body, bool hasReply,
                                  const std::string& errorName) {
    if (!hasReply) return "no reply (" + errorName + ")";
    std::string code;
    if (body) {
        // The false argument turns off exceptions: a malformed body yields a discarded value,
        // which is neither object nor string, and the code becomes "?".
        const nlohmann::json parsed = nlohmann::json::parse(*body, nullptr, false);
        if (parsed.is_object()) {
            const auto msg = parsed.find("msg");
            if (msg != parsed.end() && msg->is_string()) code = msg->get<std::string>();
        } else if (parsed.is_string()) {
            code = parsed.get<std::string>();
        }
    }
    if (code.empty()) code = "?";
    if (status < 200 || status > 299) code += " (HTTP " + std::to_string(status) + ")";
    return code;
}

// Failures before the loop return at once with exit code 2. From the loop on, later steps change
// the exit code only while it is 0, so the first failure decides it.
ClientRun::Result ClientRun::Run(const Options& options) {
    Result result;
    // The settings store, the transport observer and the scene callback all hold this lambda by
    // reference, so it and `result` must be declared before them and outlive them.
    auto log = [&result, &options](std::string line) {
        if (options.log) {
            options.log(line);
        } else {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        result.log.push_back(std::move(line));
    };

    // The std::filesystem calls below take this so that they report failure by their result and do
    // not throw.
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentRoot, error)) {
        log("game: content root \"" + options.contentRoot.string() + "\" is not a folder");
        result.exitCode = 2;
        return result;
    }

    std::unique_ptr<engine::SqliteSettingsStore> settings;
    if (options.settings != "memory") {
        const std::filesystem::path path(options.settings);
        // The outcome is not looked at here; whether the file can be used is decided by Open. A
        // bare file name has no parent folder to make.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
        settings = std::make_unique<engine::SqliteSettingsStore>(
            [&log](std::string_view message) { log("[settings] " + std::string(message)); });
        if (!settings->Open(path)) {
            log("game: cannot open the settings file \"" + path.string() + "\"");
            result.exitCode = 2;
            return result;
        }
    }

    // Declared before the engine, so it is destroyed after it and the address stays configured for
    // the engine's whole life.
    const HostConfiguration host(options.backendHost);
    engine::EngineConfig config;
    config.contentRoot = options.contentRoot;
    config.randomSeed = options.seed;
    // A plain pointer, null for "memory". The store is declared before the engine so that it
    // outlives it.
    config.settings = settings.get();
    if (options.clock) {
        config.clock = options.clock;
        config.clockFollowingFrames = options.clock;
    }
    engine::Engine engine(config);
    // The platform's configuration carries the device facts; a guest's account key is the device's
    // identifier, so each installation has its own. A copy beside the settings file keeps it (and the
    // account) when the settings file is lost or moved aside as damaged.
    engine::PlatformConfig platform;
    // Empty for settings in memory, which have no file to keep a copy beside.
    const std::filesystem::path identifierCopy =
        settings ? engine::Device::IdentifierCopyBeside(options.settings) : std::filesystem::path();
    platform.device.deviceUniqueIdentifier =
        options.deviceId.empty() ? engine::Device::InstallationIdentifier(identifierCopy) : options.deviceId;
    engine::Platform::Configure(platform);
    content::RegisterContent();

    // The curl transport does the sending; the wrapper around it reports each finished request to
    // the log and is given the limit on how long a frame may wait for a reply.
    engine::Http().SetTransport(std::make_unique<ObservedHttpTransport>(
        std::make_unique<engine::CurlHttpTransport>(),
        [&log](const engine::HttpRequest& request, const engine::HttpResponse& response) {
            log("request: " + PathOf(request.url) + " -> " +
                ResultCode(response.status, response.body, response.hasReply(),
                           std::string(engine::HttpErrorName(response.error))));
        },
        options.replyWaitMs));
    // Registered before the first LoadScene, so that the first scene is logged too.
    engine::SceneManager::AddSceneLoaded(
        [&log](engine::Scene scene, engine::LoadSceneMode) { log("scene: " + scene.name()); });

    const std::string first = options.scene.empty() ? std::string(content::kFirstScene) : options.scene;
    if (!engine::SceneManager::HasScene(first)) {
        log("game: no scene named \"" + first + "\"");
        engine.Shutdown();
        result.exitCode = 2;
        return result;
    }
    engine::SceneManager::LoadScene(first);

#if GAME_HAS_WINDOW
    std::unique_ptr<engine::WindowFrontEnd> frontEnd;
    // Both folders are made before any frame runs, so an unusable one ends the run here and not at
    // the first picture. is_directory decides, because create_directories also returns false for a
    // folder that already exists.
    for (const std::filesystem::path& folder : {options.screensFolder, options.allScreensFolder}) {
        if (folder.empty()) continue;
        std::filesystem::create_directories(folder, error);
        if (!std::filesystem::is_directory(folder, error)) {
            log("game: cannot make the screens folder \"" + folder.string() + "\"");
            engine.Shutdown();
            result.exitCode = 2;
            return result;
        }
    }
    if (options.window || !options.screenshot.empty() || !options.screensFolder.empty() ||
        !options.allScreensFolder.empty()) {
        engine::WindowFrontEnd::Options frontOptions;
        // False when only pictures are wanted: the front end is then opened just to paint them,
        // and the loop keeps its headless pace.
        frontOptions.window = options.window;
        frontOptions.windowHeight = options.windowHeight;
        frontOptions.frameSeconds = config.frameTime;
        frontOptions.maximumFrameSeconds = config.maximumDeltaTime;
        frontEnd = std::make_unique<engine::WindowFrontEnd>(frontOptions);
        frontEnd->painter().SetHealthReader(HealthShareOf);
        std::string frontError;
        if (!frontEnd->Open(&frontError)) {
            log("game: " + frontError);
            engine.Shutdown();
            result.exitCode = 2;
            return result;
        }
        // A player at the window has a desktop to open links in; a run that only takes pictures does not.
        if (options.window) {
            engine::PlatformServices& services = engine::Platform::Services();
            // The opener keeps this raw pointer inside the platform services, so the end of Run
            // removes the opener before it destroys the front end.
            engine::WindowFrontEnd* front = frontEnd.get();
            services.SetUrls(std::make_unique<DesktopUrlOpener>(
                services.localUrls(), [front](const std::string& text) { front->CopyText(text); }));
        }
    }
#endif

    // A design table that did not load stops the run at the end of the frame that loaded it: the game
    // must not go on with records missing or read as zeros.
    auto designDataFailed = [&log, &result]() {
        const DataManager* store = DataManager::instance;
        // No manager yet means no tables have been asked for, which is not a failure.
        if (store == nullptr || store->isLoaded) return false;
        log("game: design data did not load: " + store->loadError);
        result.exitCode = 2;
        return true;
    };

    // The screens of the run: the one shown now, for `screenSince` game seconds (unscaled, so that a
    // paused stage counts), and those already written.
    std::string screen;
    float screenSince = 0.0f;
    // The value ScreenCheck::Look gave on the last watched frame; `lookStill` counts the seconds
    // for which it has not changed.
    uint64_t look = 0;
    float lookStill = 0.0f;
    // Screens whose picture is final. A screen pictured only provisionally is in `screenPaths` but
    // not here, so it can still be taken again.
    std::set<std::string> screensShown;
    int32_t screensWritten = 0;
    // Set by the first picture that cannot be written; it stops further ones and turns an exit
    // code of 0 into 2 at the end, while the run itself goes on.
    bool screensFailed = false;
    // A screen that has stayed for a moment but whose look has not yet stood still (a loading bar, an
    // opening that outlasts the screen) is pictured again every kScreenRetakeSeconds in the same file, so
    // that a screen which passes before it settles still has its picture, as it was last.
    std::map<std::string, std::filesystem::path> screenPaths;
    float sinceRetake = 0.0f;
    // Writes the current screen's picture. With `settledNow` false the picture is provisional and
    // a later call overwrites it; with true the screen is done and later calls return at once,
    // which is why watchScreen may call this every frame.
    auto takeScreen = [&](bool settledNow) {
        if (options.screensFolder.empty() || screensFailed || screensShown.count(screen)) return;
        auto at = screenPaths.find(screen);
        const bool first = at == screenPaths.end();
        if (first) {
            char number[16];
            // The number is fixed at a screen's first picture: with 2 written, "Lobby" becomes
            // "03_Lobby.png" and keeps that path for retakes.
            std::snprintf(number, sizeof(number), "%02d_", screensWritten + 1);
            at = screenPaths.emplace(screen, options.screensFolder / (number + screen + ".png")).first;
        }
        const std::filesystem::path& path = at->second;
        std::string screenError = "no front end to paint the screen";
#if GAME_HAS_WINDOW
        const bool saved = frontEnd && frontEnd->SaveScreenshot(path, &screenError);
#else
        const bool saved = false;
#endif
        if (!saved) {
            log("game: screens: " + screenError);
            screensFailed = true;
            return;
        }
        if (settledNow) screensShown.insert(screen);
        // A retake replaces a file already counted and logged.
        if (!first) return;
        ++screensWritten;
        log("screen: " + path.filename().string());
    };
    std::set<std::string> screensSeen;
    // Runs once after each step. A change of name restarts all the timers; after that the screen
    // passes from too new, through provisional pictures, to settled. It does nothing unless a
    // folder or onScreen asks for it.
    auto watchScreen = [&]() {
        if (options.screensFolder.empty() && !options.onScreen) return;
        const std::string now = CurrentScreenName();
        const uint64_t lookNow = engine::ScreenCheck::Look();
        if (now != screen) {
            screen = now;
            screenSince = 0.0f;
            look = lookNow;
            lookStill = 0.0f;
            // Starts at the full interval so that the first provisional picture is due as soon as
            // the settle time has passed, without a further wait.
            sinceRetake = kScreenRetakeSeconds;
            return;
        }
        const float dt = engine::Time::unscaledDeltaTime();
        screenSince += dt;
        sinceRetake += dt;
        // Any change of look restarts the count, so only an unbroken still stretch makes a screen
        // settled.
        lookStill = lookNow == look ? lookStill + dt : 0.0f;
        look = lookNow;
        if (screenSince < kScreenSettleSeconds) return;
        // A panel that shows nothing yet has its opening still to come.
        const engine::GameObject* panel = CurrentTopPanel();
        const bool opened = !panel || engine::ScreenCheck::Shows(*panel);
        // Waiting ends at kScreenLongestSettle even if the look still moves or the panel shows
        // nothing, so an endless animation cannot keep a screen from being reported.
        if ((lookStill < kScreenSettleSeconds || !opened) && screenSince < kScreenLongestSettle) {
            if (sinceRetake < kScreenRetakeSeconds) return;
            sinceRetake = 0.0f;
            takeScreen(false);
            return;
        }
        // Tracked apart from `screensShown` because onScreen also works without a folder. The
        // callback comes before the final picture is taken.
        if (options.onScreen && screensSeen.insert(screen).second) options.onScreen(screen);
        takeScreen(true);
    };

    std::optional<PlayerScriptRunner> runner;
    if (options.script) runner.emplace(*options.script);
    float settled = 0.0f;
    // The frame limit is tested before a step, so a limit of 0 runs no frame at all.
    while (!engine.quitRequested() && (!options.frames || result.frames < *options.frames)) {
#if GAME_HAS_WINDOW
        // Closing the window ends the run as the game quitting would.
        if (frontEnd && !frontEnd->PollEvents()) break;
#endif
        if (runner) {
            // Advanced before the step, so the frame that follows already sees what the script
            // did.
            const PlayerScriptRunner::State state = runner->Advance();
            if (state == PlayerScriptRunner::State::Failed) {
                log("script: " + runner->failure());
                result.exitCode = 1;
                break;
            }
            // A window stays open after its script until the player closes it.
            if (state == PlayerScriptRunner::State::Finished && !options.window) {
                // Adds the last frame's time before each further step: with frames of 0.5 s and a
                // settle of 2, four more frames run and the fifth check ends the loop. Before the
                // first frame there is no frame time to add.
                if (settled >= options.settleSeconds) break;
                settled += result.frames > 0 ? engine::Time::unscaledDeltaTime() : 0.0f;
            }
        }
#if GAME_HAS_WINDOW
        // Steps by the front end's frame time and presents after the screen watch. onFrame belongs
        // to the headless path below and is not called here.
        if (frontEnd && options.window) {
            engine.Step(frontEnd->NextFrameSeconds());
            ++result.frames;
            if (options.afterFrame) options.afterFrame();
            if (designDataFailed()) break;
            watchScreen();
            frontEnd->Present();
            continue;
        }
#endif
        engine.Step();
        ++result.frames;
        if (options.afterFrame) options.afterFrame();
        if (designDataFailed()) break;
        watchScreen();
        if (options.onFrame) options.onFrame();
    }
    // The screen the run ends on, however short a time it was shown.
    if (!screen.empty()) takeScreen(true);
#if GAME_HAS_WINDOW
    // The tour needs a run that went well and a game still running; after a script failure or a
    // quit it is left out.
    if (frontEnd && !options.allScreensFolder.empty() && result.exitCode == 0 && !engine.quitRequested()) {
        // Each screen's fault lines, in the order the screens were first taken (a screen taken again
        // replaces its lines).
        std::vector<std::pair<std::string, std::vector<std::string>>> faults;
        bool pictured = true;
        // Tour frames count in result.frames, but the frame limit, the frame callbacks and the
        // screen watch do not apply to them.
        const ScreenTour::Step step = [&engine, &result]() {
            engine.Step();
            ++result.frames;
        };
        const ScreenTour::Shot shot = [&](const ScreenTour::Screen& shown) {
            auto at = std::find_if(faults.begin(), faults.end(),
                                   [&shown](const auto& entry) { return entry.first == shown.name; });
            if (at == faults.end()) at = faults.insert(faults.end(), {shown.name, {}});
            at->second.clear();
            for (const engine::ScreenCheck::Fault& fault : shown.faults)
                at->second.push_back(shown.name + ": " + fault.path + ": " + fault.what);
            // Fault lines are recorded above even for a screen that did not come up. After one
            // failed write no more pictures are tried, but the tour goes on collecting faults.
            if (!shown.shown || !pictured) return;
            std::string screenError;
            const std::filesystem::path path = options.allScreensFolder / (shown.name + ".png");
            if (!frontEnd->SaveScreenshot(path, &screenError)) {
                log("game: screens: " + screenError);
                pictured = false;
                return;
            }
            log("screen: " + path.filename().string() + " (" + std::to_string(shown.faults.size()) +
                " faults)");
        };
        const int32_t count = ScreenTour::Visit(step, shot, log);
        // By now the run and the tour have built every scene and opened every screen, so each hook slot
        // has had its owner: one that nothing set is a service call no screen or mode ever answers.
        std::vector<std::string> unsetHooks;
        // Only places whose text starts with "game/" are reported; rfind with position 0 is a test
        // for that prefix.
        for (const std::string& place : HookRegistry::NeverSet()) {
            if (place.rfind("game/", 0) == 0)
                unsetHooks.push_back("hooks: " + place + ": set by no screen or mode");
        }
        if (!unsetHooks.empty()) faults.emplace_back("hooks", std::move(unsetHooks));
        // Written even when there are no faults, so an empty file replaces any list from an
        // earlier run.
        std::ofstream list(options.allScreensFolder / "faults.txt", std::ios::trunc);
        size_t lines = 0;
        for (const auto& [name, screenFaults] : faults) {
            for (const std::string& line : screenFaults) list << line << "\n";
            lines += screenFaults.size();
        }
        // Closed before the stream is tested below, so that a failure to flush the last lines
        // counts as well.
        list.close();
        log("screens: " + std::to_string(count) + " screens, " + std::to_string(lines) + " faults");
        if ((!pictured || !list) && result.exitCode == 0) result.exitCode = 2;
    }
#endif
    if (screensFailed && result.exitCode == 0) result.exitCode = 2;
    // Still running here means something else ended the loop, such as the frame limit, a quit or a
    // closed window. That counts as a script failure unless an earlier code is already set.
    if (runner && runner->state() == PlayerScriptRunner::State::Running) {
        log("script: stopped before its end");
        if (result.exitCode == 0) result.exitCode = 1;
    }
    // Read before Shutdown. After a tour this is the scene the tour left active, and the
    // screenshot below likewise shows the state after it.
    result.endScene = engine::SceneManager::GetActiveScene().name();
    log("ended in scene: " + result.endScene);
#if GAME_HAS_WINDOW
    if (frontEnd && !options.screenshot.empty()) {
        std::string screenshotError;
        if (frontEnd->SaveScreenshot(options.screenshot, &screenshotError)) {
            log("screenshot: " + options.screenshot.string());
        } else {
            log("game: screenshot: " + screenshotError);
            if (result.exitCode == 0) result.exitCode = 2;
        }
    }
    // Must come before the reset, because the opener's copy callback points into the front end.
    // The front end in turn goes before the engine shuts down.
    if (frontEnd && options.window) engine::Platform::Services().SetUrls(nullptr);
    frontEnd.reset();
#endif
    engine.Shutdown();
    return result;
}
