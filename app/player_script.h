#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A script of player actions for the headless client, one action a line:
//
//   # a comment; blank lines are skipped
//   click PATH                 tap the control at PATH (a name or names joined by '/')
//   toggle PATH on|off         set the toggle at PATH
//   type PATH TEXT             type TEXT into the input field at PATH
//   wait SECONDS               let SECONDS pass (real time, as a person waits: it runs on while
//                              the game is paused)
//   wait_scene NAME [NAME..]   wait until one of the scenes is the active scene
//   wait_active PATH [PATH..]  wait until one of the objects is active
//   timeout SECONDS            the limit of the waits that follow, in real time (default 120)
//   back                       press the back key
//   if_active PATH ACTION      do ACTION only when the object at PATH is active now
//   if_inactive PATH ACTION    do ACTION only when it is not
//   stick_hold ANGLE SECONDS   press the battle's move stick (the tutorial stage's in that stage) and
//                              push it fully toward ANGLE (degrees clockwise from up: 0 up, 90 right,
//                              180 down, 270 left), then let SECONDS of game time pass; the stick stays
//                              held until stick_release
//   stick_release              let go of the move stick (a hold shorter than 0.135 s is a flick: a dash)
//   wait_until CONDITION [CONDITION] [SECONDS]
//                              wait until the run's CONDITION holds (either of two): room_cleared (the
//                              room in play has no living enemy left) or panel_open (a panel is open over
//                              the stage); the limit is SECONDS, else the timeout
//   fight [SECONDS]            fight the room in play until it is cleared: the stick is let go, so the
//                              hero attacks on its own; when no enemy has fallen for a while the hero
//                              steps toward the nearest one (out of a blind corner) and lets go again
//   walk_to_gate [SECONDS]     walk through the exit gate of the room in play: the stick is held toward
//                              the room's gate (first toward the devil standing in front of a gate
//                              that is still shut) until the next room is in play, the run has ended
//                              or a panel opens over the stage, then let go
//   tap X Y                    tap the screen at X, Y as a finger does: whatever lies under that point
//                              takes it, as in the window
//   drag X Y TO_X TO_Y SECONDS press at X, Y, move evenly to TO_X, TO_Y over SECONDS, then let go
//   press X Y                  put a finger down at X, Y and keep it down (a held stick, a hold)
//   move X Y [SECONDS]         move the finger that is down to X, Y, evenly over SECONDS (default at once)
//   release                    lift the finger that is down
//   keys TEXT                  type TEXT on the keyboard: it goes to the input field that has the focus
//                              (a tap on a field gives it the focus)
//   pick [BUTTON]              take an offer of the level-up skill choice: wait until the choice is open
//                              and its offers can be taken, then tap offer BUTTON (0 to 2, default 0;
//                              the first offer shown when that one is empty)
//
// A level-up choice that opens during fight or walk_to_gate (the hero levels up at moments no script
// can foresee) is answered there as pick does with its first offer, and the action goes on.
//
// Screen points (X, Y) are pixels of the 1080 x 1920 reference screen from its top-left corner, y down,
// as on a screenshot; they go through the same pointer path and hit testing as the window's fingers.
// A tap, press or drag may name the object its point is meant to hit in the line's comment:
//   tap 405 120   # aim login_ui/sign_in_guest (the guest button)
// Then the script fails there when the point hits something else (or nothing), saying what it hit and
// where the named object lies now. A comment starts with a '#' that begins an argument.
//
// Arguments are split at blanks; a double-quoted argument may hold blanks, with \" and \\ inside.
class PlayerScript {
public:
    enum class Kind : int32_t {
        Click = 0,
        Toggle = 1,
        Type = 2,
        Wait = 3,
        WaitScene = 4,
        WaitActive = 5,
        Timeout = 6,
        Back = 7,
        StickHold = 8,
        StickRelease = 9,
        WaitUntil = 10,
        Fight = 11,
        WalkToGate = 12,
        Pick = 13,
        Tap = 30,
        Drag = 31,
        Press = 32,
        Move = 33,
        Release = 34,
        Keys = 35,
    };

    // Whether an action runs, tested when the script reaches it.
    struct Condition {
        std::string path;
        bool active = true;
    };

    struct Action {
        Kind kind = Kind::Click;
        int32_t line = 0;
        // The object paths (one, or several for WaitActive) or the scene names.
        std::vector<std::string> targets;
        std::string text;
        bool on = false;
        float seconds = 0.0f;
        // StickHold: the direction in degrees. WaitUntil: the condition's name in `text`, its own limit
        // in `seconds` when `hasLimit` (so also Fight and WalkToGate). Pick: the offer in `angle`.
        float angle = 0.0f;
        bool hasLimit = false;
        // Tap, Drag, Press, Move: the screen point (reference pixels, y down); Drag: where it ends, its
        // time in `seconds`. Move: its time in `seconds`.
        float x = 0.0f;
        float y = 0.0f;
        float toX = 0.0f;
        float toY = 0.0f;
        // Tap, Press, Drag: the object that the (first) point is meant to hit, from the line's comment
        // "# aim PATH"; empty when the line names none.
        std::string aim;
        std::optional<Condition> condition;
    };

    struct Error {
        int32_t line = 0;
        std::string message;
        // "line N: message".
        std::string ToString() const;
    };

    // The default limit of a wait, in real (unscaled) seconds.
    static constexpr float kDefaultWaitLimit = 120.0f;
    // The reference screen that script points are given in.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Parses a whole script; the first bad line gives an error naming it.
    static std::optional<PlayerScript> Parse(std::string_view text, Error* error);
    // Reads and parses a file; an unreadable file is an error of line 0.
    static std::optional<PlayerScript> Load(const std::filesystem::path& path, Error* error);

    const std::vector<Action>& actions() const { return actions_; }

private:
    std::vector<Action> actions_;
};
