#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/callback_list.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class PlayableDirector;

// With the game engine's numbering.
enum class PlayState : int32_t { Paused = 0, Playing = 1 };
// What a timeline does at its end: hold the last frame and keep playing, start again, or stop.
enum class DirectorWrapMode : int32_t { Hold = 0, Loop = 1, None = 2 };
// Which clock drives it; DSPClock follows the real time headless, Manual only Tick.
enum class DirectorUpdateMode : int32_t { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

// The root of a playing timeline, reached the way the game does: director.playableGraph().
// GetRootPlayable(0).SetSpeed(0) holds it, SetSpeed(1) lets it go on. Invalid once the director
// stopped or was destroyed; calls on an invalid one are ignored.
class Playable {
public:
    Playable() = default;
    explicit Playable(PlayableDirector* director) : director_(director) {}
    bool IsValid() const;
    void SetSpeed(double speed);
    double GetSpeed() const;
    double GetTime() const;
    void SetTime(double time);
    double GetDuration() const;

private:
    Ref<PlayableDirector> director_;
};

class PlayableGraph {
public:
    PlayableGraph() = default;
    explicit PlayableGraph(PlayableDirector* director) : director_(director) {}
    bool IsValid() const;
    int32_t GetRootPlayableCount() const { return IsValid() ? 1 : 0; }
    Playable GetRootPlayable(int32_t index) const;

private:
    Ref<PlayableDirector> director_;
};

// Plays a cut-scene timeline: Play, Pause, Resume, Stop, time, speed, wrap mode, and its signals,
// which call named handlers (AnimationEvents) on the director's object or on a bound object when
// playback passes them. Advanced by the AnimationSystem with the frame time (scaled for GameTime,
// real for UnscaledGameTime); a zero step (time scale 0 in GameTime, speed 0) moves nothing and fires
// nothing.
//
// Headless rules, fixed here:
// - Each signal fires once per pass over its time; one exactly at the start fires on the first step,
//   one exactly at the end fires before the end is handled.
// - A handler that pauses the timeline (Pause or speed 0) holds it at that signal's time; the rest of
//   the step is not played, so later signals fire only when it goes on. A handler that stops,
//   restarts or moves the timeline ends the step.
// - With wrap mode None the end stops it (time back to initialTime, `stopped` called once); Hold
//   keeps it playing at its end; Loop starts it again, firing the signals on every pass (but emitOnce).
// - Disabling the director (or its object) while it plays stops it; with playOnAwake, enabling it
//   plays the timeline from the start.
class PlayableDirector : public Behaviour, public AnimationTickable {
public:
    PlayableDirector() = default;
    ~PlayableDirector() override;

    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    // Another timeline stops the one playing.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorWrapMode wrapMode() const { return extrapolationMode; }
    void SetWrapMode(DirectorWrapMode mode) { extrapolationMode = mode; }
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0.0;

    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();
    // Evaluates the graph at the current time; headless it only counts (no signals fire).
    void Evaluate() { ++evaluateCount_; }
    int32_t evaluateCount() const { return evaluateCount_; }

    PlayState state() const { return state_; }
    bool isPlaying() const { return graphValid_ && state_ == PlayState::Playing; }
    double time() const { return time_; }
    // Moves playback without firing the signals in between.
    void SetTime(double time);
    double duration() const { return asset_ ? asset_->duration : 0.0; }

    void SetSpeed(double speed);
    double GetSpeed() const { return speed_; }
    PlayableGraph playableGraph() { return PlayableGraph(this); }
    bool graphValid() const { return graphValid_; }

    // The object that receives signals addressed to `key`.
    void SetGenericBinding(std::string key, GameObject* target);
    GameObject* GetGenericBinding(std::string_view key) const;
    void ClearGenericBinding(std::string_view key);

    // Advances by seconds x speed, as the animation system does each frame.
    void Tick(double seconds);

    CallbackList<PlayableDirector&> played;
    CallbackList<PlayableDirector&> paused;
    CallbackList<PlayableDirector&> stopped;

    // Handler names of the signals fired so far (the last 256), for tests.
    const std::vector<std::string>& firedSignals() const { return firedSignals_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AnimationTick(float deltaTime, float unscaledDeltaTime) override;
    // Fires the signals in the range; false when a handler paused, stopped or moved the timeline.
    bool FireSignals(double from, double to, bool includeStart, bool retroactive, bool firstPass);
    bool HeldOrMoved(uint32_t moveGeneration) const;

    std::shared_ptr<const TimelineAsset> asset_;
    PlayState state_ = PlayState::Paused;
    bool graphValid_ = false;
    bool freshStart_ = false;
    double time_ = 0.0;
    double speed_ = 1.0;
    uint32_t moveGeneration_ = 0;  // changes when playback is stopped, restarted or moved
    int64_t pass_ = 0;
    // Where a handler held the timeline: the index of the signal it held at, and its time.
    int32_t heldAfter_ = -1;
    double heldAt_ = 0.0;
    int32_t evaluateCount_ = 0;
    std::map<std::string, Ref<GameObject>, std::less<>> bindings_;
    std::vector<std::string> firedSignals_;
};

}  // namespace engine
