/*
 * Advances a timeline by clock steps and sends the signals it passes to game objects, while light
 * handles forward their calls to the director and yield zero or nothing once its graph is invalid.
 * AnimationTick picks the clock, Tick turns the step into one or more ranges of timeline time, and
 * FireSignals sends the signals in each range. Handlers run in the middle of this and may change
 * or destroy the director, so its playing state, speed and moveGeneration_ are checked after each
 * signal sent. Enabling registers with the AnimationSystem; disabling unregisters and stops.
 */
#include "engine/animation/playable_director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
constexpr int64_t kMaxPassesPerStep = 256;
constexpr size_t kFiredSignalsKept = 256;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Graph handles

bool Playable::IsValid() const {
    PlayableDirector* d = director_.get();
    return d && d->graphValid();
}
void Playable::SetSpeed(double speed) {
    if (IsValid()) director_->SetSpeed(speed);
}
double Playable::GetSpeed() const {
    return IsValid() ? director_->GetSpeed() : 0.0;
}
double Playable::GetTime() const {
    return IsValid() ? director_->time() : 0.0;
}
void Playable::SetTime(double time) {
    if (IsValid()) director_->SetTime(time);
}
double Playable::GetDuration() const {
    return IsValid() ? director_->duration() : 0.0;
}

bool PlayableGraph::IsValid() const {
    PlayableDirector* d = director_.get();
    return d && d->graphValid();
}
Playable PlayableGraph::GetRootPlayable(int32_t index) const {
    if (index != 0 || !IsValid()) return Playable();
    return Playable(director_.get());
}

// ---------------------------------------------------------------------------------------------
// Director

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::OnEnable() {
    Engine::Current().System<AnimationSystem>().Add(*this, *this);
    // Play on a paused graph would resume it, so a graph already started before this point is left
    // as it is.
    if (playOnAwake && asset_ && !graphValid_) Play();
}

void PlayableDirector::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
    if (graphValid_) Stop();
}

void PlayableDirector::OnDestroy() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (asset == asset_) return;
    // Stopping before the swap lets stopped callbacks still see the old timeline through
    // playableAsset.
    if (graphValid_) Stop();
    asset_ = std::move(asset);
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Play() {
    if (!asset_) {
        AnimationSystem::Warn("director-noasset:" + (gameObject() ? gameObject()->name : std::string()),
                              "PlayableDirector on \"" + (gameObject() ? gameObject()->name : std::string()) +
                                  "\" has no timeline to play");
        return;
    }
    if (graphValid_) {
        // Resuming leaves moveGeneration_ and heldAfter_ alone, so signals still waiting at a hold
        // point fire on the next step.
        if (state_ == PlayState::Paused) {
            state_ = PlayState::Playing;
            played.Invoke(*this);
        }
        return;
    }
    // time_ is not reset here: playback begins wherever Stop or SetTime left it, and freshStart_
    // makes the first forward step include a signal exactly at that time.
    graphValid_ = true;
    state_ = PlayState::Playing;
    speed_ = 1.0;
    freshStart_ = true;
    pass_ = 0;
    ++moveGeneration_;
    heldAfter_ = -1;
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (!graphValid_ || state_ == PlayState::Paused) return;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (!graphValid_ || state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    played.Invoke(*this);
}

void PlayableDirector::Stop() {
    if (!graphValid_) return;
    // State is settled before the callbacks run, so a Stop from a stopped callback returns at once
    // and a Play from one starts a new run.
    graphValid_ = false;
    state_ = PlayState::Paused;
    time_ = initialTime;
    speed_ = 1.0;
    freshStart_ = false;
    ++moveGeneration_;
    heldAfter_ = -1;
    stopped.Invoke(*this);
}

void PlayableDirector::SetTime(double time) {
    if (!std::isfinite(time)) return;
    time_ = std::max(0.0, time);
    // After a move the next step excludes its start, so a signal exactly at the new time does not
    // fire, nor do retroactive ones.
    freshStart_ = false;
    ++moveGeneration_;
    heldAfter_ = -1;
}

void PlayableDirector::SetSpeed(double speed) {
    if (!std::isfinite(speed)) return;
    if (!graphValid_) {
        AnimationSystem::Warn("director-speed:" + (gameObject() ? gameObject()->name : std::string()),
                              "PlayableDirector on \"" + (gameObject() ? gameObject()->name : std::string()) +
                                  "\": speed set while no timeline is playing");
        return;
    }
    speed_ = speed;
}

void PlayableDirector::SetGenericBinding(std::string key, GameObject* target) {
    bindings_[std::move(key)] = target;
}

GameObject* PlayableDirector::GetGenericBinding(std::string_view key) const {
    auto it = bindings_.find(key);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::ClearGenericBinding(std::string_view key) {
    auto it = bindings_.find(key);
    if (it != bindings_.end()) bindings_.erase(it);
}

void PlayableDirector::AnimationTick(float deltaTime, float unscaledDeltaTime) {
    switch (timeUpdateMode) {
        case DirectorUpdateMode::GameTime:
            Tick(deltaTime);
            break;
        case DirectorUpdateMode::UnscaledGameTime:
        case DirectorUpdateMode::DSPClock:
            Tick(unscaledDeltaTime);
            break;
        case DirectorUpdateMode::Manual:
            break;
    }
}

bool PlayableDirector::HeldOrMoved(uint32_t moveGeneration) const {
    // The generation catches a handler that stops and replays, or seeks: the director may be
    // playing by then, but the range being walked is out of date.
    return !graphValid_ || state_ != PlayState::Playing || speed_ == 0.0 || moveGeneration_ != moveGeneration;
}

bool PlayableDirector::FireSignals(double from, double to, bool includeStart, bool retroactive,
                                   bool firstPass) {
    if (!asset_) return true;
    // Held here: a handler may set another timeline.
    const std::shared_ptr<const TimelineAsset> asset = asset_;
    Ref<PlayableDirector> self(this);
    const uint32_t generation = moveGeneration_;
    // Signals at the time where a handler held the timeline that had not fired yet come first.
    const int32_t heldAfter = heldAfter_;
    const double heldAt = heldAt_;
    heldAfter_ = -1;
    for (size_t index = 0; index < asset->signals.size(); ++index) {
        const TimelineSignal& signal = asset->signals[index];
        // A hold leaves time_ at the signal's own time, which the next step excludes. With signals
        // 0 and 1 both at 3.0 and a pause in signal 0, heldAfter_ is 0 and heldAt_ is 3.0; on
        // resuming, from is 3.0, so signal 1 is let through here and signal 0 is not sent again.
        const bool leftAtHold = heldAfter >= 0 && static_cast<int32_t>(index) > heldAfter &&
                                signal.time == heldAt && signal.time == from;
        const bool inRange =
            (leftAtHold || (includeStart ? signal.time >= from : signal.time > from)) && signal.time <= to;
        // With a start at 5.0, a retroactive signal at 3.0 is sent on the first step without
        // moving time_.
        const bool late = retroactive && signal.retroactive && signal.time < from;
        if (!inRange && !late) continue;
        if (signal.emitOnce && !firstPass) continue;
        // Handlers read the signal's own time, and a hold stays exactly there, as the leftAtHold
        // comparison needs.
        if (inRange) time_ = signal.time;
        GameObject* target = gameObject();
        if (!signal.receiver.empty()) {
            auto it = bindings_.find(signal.receiver);
            target = it == bindings_.end() ? nullptr : it->second.get();
            if (!target) {
                AnimationSystem::Warn("director-binding:" + asset->name + ":" + signal.receiver,
                                      "timeline \"" + asset->name + "\": no object bound to \"" +
                                          signal.receiver + "\" for signal \"" + signal.event.functionName +
                                          "\"");
                continue;
            }
        }
        if (firedSignals_.size() >= kFiredSignalsKept) firedSignals_.erase(firedSignals_.begin());
        firedSignals_.push_back(signal.event.functionName);
        const AnimationEvent event = signal.event;
        AnimationEvents::Send(*target, event);
        // The handler may have destroyed the director, so no member may be read before this check.
        if (!self) return false;
        if (HeldOrMoved(generation)) {
            // Held (not moved): the signals after this one at the same time fire when it goes on.
            if (graphValid_ && moveGeneration_ == generation && inRange) {
                heldAfter_ = static_cast<int32_t>(index);
                heldAt_ = signal.time;
            }
            return false;
        }
    }
    return true;
}

void PlayableDirector::Tick(double seconds) {
    if (!graphValid_ || state_ != PlayState::Playing || !asset_) return;
    const double step = seconds * speed_;
    if (!std::isfinite(step) || step <= 0.0) {
        // Backwards play only moves the time; signals fire forwards.
        if (std::isfinite(step) && step < 0.0) time_ = std::max(0.0, time_ + step);
        return;
    }
    Ref<PlayableDirector> self(this);
    const double duration = std::max(0.0, asset_->duration);
    double from = time_;
    double to = from + step;
    bool includeStart = freshStart_;
    bool retroactive = freshStart_;
    // Cleared before handlers run, so a step that is cut short is not followed by another fresh
    // start.
    freshStart_ = false;

    const bool loops = extrapolationMode == DirectorWrapMode::Loop && duration > 0.0;
    if (loops) {
        // With duration 2, time 1.5 and step 1, to is 2.5: signals in (1.5, 2] fire, then to
        // becomes 0.5 and those in [0, 0.5] fire. A step ending exactly at 2 goes round once more
        // with to at 0, which fires signals at 0.
        for (int64_t guard = 0; guard < kMaxPassesPerStep; ++guard) {
            const double end = std::min(to, duration);
            if (!FireSignals(from, end, includeStart, retroactive, pass_ == 0)) return;
            if (to < duration) {
                time_ = to;
                return;
            }
            // The end of a pass: start the next one at 0.
            to -= duration;
            from = 0.0;
            includeStart = true;
            retroactive = false;
            ++pass_;
            time_ = 0.0;
        }
        // After kMaxPassesPerStep passes in one step, the time that is left only moves the
        // position and its signals are not sent.
        time_ = std::fmod(to, duration);
        return;
    }

    const double end = std::min(to, duration);
    if (!FireSignals(from, end, includeStart, retroactive, true)) return;
    if (!self) return;
    time_ = end;
    if (to >= duration) {
        if (extrapolationMode == DirectorWrapMode::None) {
            Stop();
        } else {
            // Later steps then run from duration to duration, an empty range, so signals at the
            // end do not repeat.
            time_ = duration;  // Hold: the last frame stays, still playing
        }
    }
}

}  // namespace engine
