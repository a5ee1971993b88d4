#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/player_script.h"

namespace engine {
class FakeClock;
class GameObject;
}  // namespace engine

// One run of the headless client: an engine on a content root, the stored settings, the backend
// address, and an optional player script; it loads the first scene and runs frames until the game
// quits, the frame limit is reached, or the script has finished (and a short settle time has passed).
// It logs each scene that loads, each backend request's path with its result code, and the scene the
// run ends in.
class ClientRun {
public:
    struct Options {
        std::filesystem::path contentRoot = "content/data";
        std::optional<int64_t> frames;
        std::string scene;  // empty: the first scene
        // Stored settings: a file path, or "memory".
        std::string settings = "memory";
        uint32_t seed = 1;
        // The backend's base address; empty keeps the stored "Backend_Host" setting (or its default).
        std::string backendHost;
        // The device's unique identifier (a guest's account key); empty uses this installation's own,
        // made at random at the first start and kept in the stored settings.
        std::string deviceId;
        std::optional<PlayerScript> script;
        // Game time run after the script has finished, so that what its last action set off shows.
        float settleSeconds = 2.0f;
        // How long one frame may wait for a backend reply (wall time); 0 never holds a frame.
        int32_t replyWaitMs = 15000;
        // A clock for date rules instead of the system clock (tests); moved on by each frame.
        engine::FakeClock* clock = nullptr;
        // Play in a window (mouse, touch and keys go to the game; frames follow the wall clock) instead
        // of headless.
        bool window = false;
        // The window's height in pixels; 0 fits the display.
        int32_t windowHeight = 0;
        // A PNG file to write the last frame of the run to; empty for none.
        std::filesystem::path screenshot;
        // A folder to write a PNG of each screen the run shows to (see CurrentScreenName), once a screen
        // has stayed for a moment, and each screen once (its first showing), named
        // "NN_SCREEN.png" in the order shown; empty for none.
        std::filesystem::path screensFolder;
        // A folder to write a PNG of every screen the game has into once the script has finished (see
        // ScreenTour), each named by its screen, with "faults.txt" listing the faults the screen check
        // finds on them (one a line: "screen: object path: what is wrong"); empty for none.
        std::filesystem::path allScreensFolder;
        // Called once for each screen the run shows (see CurrentScreenName), at its first showing once it
        // has stayed for a moment, with the screen's name: the frame's state can be read then (tests).
        std::function<void(const std::string&)> onScreen;
        // Called after every frame of the headless run, for tests that follow what a screen shows while it
        // stays (a line arriving in an open chat); nothing when empty.
        std::function<void()> onFrame;
        // Where log lines go; stderr when empty.
        std::function<void(const std::string&)> log;
        // Called after each frame the run steps (tests: a backend's clock kept in step with the game's).
        std::function<void()> afterFrame;
    };

    struct Result {
        // 0 normal end; 1 the script failed; 2 the run could not start (or its screenshot could not be
        // written).
        int32_t exitCode = 0;
        std::string endScene;
        std::vector<std::string> log;
        int64_t frames = 0;
    };

    static Result Run(const Options& options);

    // Parses the program's arguments; nullopt with `error` set on a bad one (`error` empty after
    // --help, which prints the usage).
    static std::optional<Options> ParseArguments(int argc, const char* const* argv, std::string* error);
    static const char* Usage();
    // Whether this build can open a window and take screenshots.
    static bool HasWindowFrontEnd();
    // The result code a backend reply carries: its "msg" member, its quoted text, or a description of
    // the failure.
    static std::string ResultCode(long status, const std::optional<std::string>& body, bool hasReply,
                                  const std::string& errorName);
    // The screen the player sees now: the active scene's name, then the name of the panel or popup on
    // top when one is open, joined by '_' with other characters than letters and digits made '_'
    // ("Lobby_Chapter_Panel"). The panel on top is the last drawn active object on a screen canvas named
    // "...Panel" or "...Popup" (a copy's "(Clone)" left out), outside another such one; fades, the
    // stick's area and parents of panels ("...Parent") are not panels. A panel kept across scene changes
    // is named alone ("Loading_Panel").
    static std::string CurrentScreenName();
    // The panel on top that CurrentScreenName names, or null when none is open.
    static const engine::GameObject* CurrentTopPanel();
    // One part of a screen's name: letters and digits kept, every run of other characters one '_', a
    // copy's "(Clone)" left out; "Screen" when nothing is left.
    static std::string ScreenWord(std::string text);
    // The path of a URL ("/User/Login_Check" of "http://127.0.0.1:8080/User/Login_Check").
    static std::string PathOf(const std::string& url);
};
