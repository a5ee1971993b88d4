#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/player_script.h"

// Plays a player script against the running engine, between frames: each call to Advance() carries
// out the actions that can be done now and stops at the first one that has to wait for coming frames
// (a tap in progress, a wait). A fault (no such object, a wait past its limit) stops the script with
// a message naming the script line.
class PlayerScriptRunner {
public:
    enum class State : int32_t { Running = 0, Finished = 1, Failed = 2 };

    // Seconds on a clock that runs in real time: the steady clock unless a test gives its own.
    using WallClock = std::function<double()>;
    explicit PlayerScriptRunner(PlayerScript script, WallClock wallClock = {});

    // Call once before each engine step.
    State Advance();

    State state() const { return state_; }
    // "line N: ..." when failed.
    const std::string& failure() const { return failure_; }

private:
    // True when the action is done; false to be asked again next frame.
    bool Perform(const PlayerScript::Action& action, bool firstCall);
    void Fail(const PlayerScript::Action& action, const std::string& message);
    // The scripted player in a stage room: fights it until cleared, walks through its exit gate.
    bool Fight(const PlayerScript::Action& action, bool firstCall);
    bool WalkToGate(const PlayerScript::Action& action, bool firstCall);
    // Answers an open level-up choice whose offers can be taken by tapping offer `button` (or the first
    // one shown); true while the choice is open (the tap may still be on its way).
    bool AnswerSkillChoice(int32_t button);
    // The screen actions: a tap, a drag, the finger that is put down, moved and lifted, and keys typed.
    bool PerformPointer(const PlayerScript::Action& action, bool firstCall);
    // Whether the action's point hits the object its comment aims at (or something inside it); fails
    // the script otherwise, naming what it hit and where the aimed object lies.
    bool HitsAim(const PlayerScript::Action& action);
    // Whether a wait for something to come (a scene, an object, a choice, a run condition) is past its
    // limit: both the frames' unscaled time and the wall clock must have passed it. A headless run
    // plays its frames faster than real time while a server's reply comes in real time, so a limit
    // on frame time alone would give up on a reply that is merely slow on a loaded machine.
    bool PastWaitLimit(float limit) const;

    PlayerScript script_;
    size_t next_ = 0;
    State state_ = State::Running;
    std::string failure_;
    float waitLimit_ = PlayerScript::kDefaultWaitLimit;
    // The action in progress: game time waited (scaled, for a held stick), real frame time waited
    // (unscaled, for waits and limits, which run on while the game is paused), frames still to let pass
    // after a tap or a key.
    bool started_ = false;
    float waited_ = 0.0f;
    float waitedUnscaled_ = 0.0f;
    WallClock wallClock_;
    double startedAt_ = 0.0;
    int32_t framesLeft_ = 0;
    // The fight in progress: the living enemies last counted, the game time since one fell, the time
    // left of a step toward an enemy. The walk to a gate: the room it started in.
    int32_t fightLiving_ = -1;
    float sinceFall_ = 0.0f;
    float stepLeft_ = 0.0f;
    int32_t gateRoom_ = -1;
    // Frames still to let pass after a tap on a level-up offer.
    int32_t pickFramesLeft_ = 0;
    // The finger put down by press (reference screen pixels, y down), and where a move or a drag in
    // progress started; whether a drag's finger has reached its end.
    bool fingerDown_ = false;
    float fingerX_ = 0.0f;
    float fingerY_ = 0.0f;
    float fromX_ = 0.0f;
    float fromY_ = 0.0f;
    bool dragAtEnd_ = false;
};
