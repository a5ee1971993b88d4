/*
 * Plays clips by moving named states along in time and sending the clip events they pass. SetClip
 * and AddClip fill the list of states, Play enables one and disables the rest, and AnimationTick,
 * for which OnEnable joins the AnimationSystem, leads through Advance to AdvanceState. An event
 * handler may call back into this component or destroy it in the middle of a step. So starting,
 * stopping, adding or removing a clip raises generation_, and a running step ends once it sees a
 * new value.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animation_event_registry.h"
#include "engine/animation/clip_events.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

namespace {
constexpr int64_t kMaxPassesPerStep = 256;
}

// Counts whole passes as well: a looping clip of 2 seconds at time 5 gives 2.5, halfway through
// the third pass.
float AnimationState::normalizedTime() const {
    if (!clip) return 0.0f;
    return static_cast<float>(static_cast<double>(time) / clip->safeLength());
}

void AnimationState::SetNormalizedTime(float value) {
    if (!clip || !std::isfinite(value)) return;
    time = static_cast<float>(static_cast<double>(value) * clip->safeLength());
}

Animation::~Animation() = default;

void Animation::OnEnable() {
    Engine::Current().System<AnimationSystem>().Add(*this, *this);
    if (playAutomatically && clip_) Play();
}

// Stop rewinds the states, so enabling again starts from the beginning. The engine may already be
// gone during teardown, hence the null checks.
void Animation::OnDisable() {
    Stop();
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void Animation::OnDestroy() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void Animation::SetClip(std::shared_ptr<const AnimationClipInfo> clip) {
    clip_ = std::move(clip);
    // Play() finds the default clip by its name, so a state of that name must exist; one already
    // there is kept as it is.
    if (clip_ && !GetState(clip_->name)) AddClip(clip_);
}

// Reusing a name swaps the clip inside the existing state and rewinds it, but keeps its speed,
// wrap mode and whether it is playing.
void Animation::AddClip(std::shared_ptr<const AnimationClipInfo> clip, std::string newName) {
    if (!clip) return;
    if (newName.empty()) newName = clip->name;
    ++generation_;
    for (auto& state : states_) {
        if (state->name == newName) {
            state->clip = std::move(clip);
            state->time = 0.0f;
            state->freshStart = true;
            return;
        }
    }
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(newName);
    state->clip = std::move(clip);
    states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    ++generation_;
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name == name; });
}

std::shared_ptr<const AnimationClipInfo> Animation::GetClip(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name == name) return state->clip;
    }
    return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& state : states_) {
        if (state->name == name) return state.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip_) {
        AnimationSystem::Warn("legacy-default:" + (gameObject() ? gameObject()->name : std::string()),
                              "Animation.Play: \"" + (gameObject() ? gameObject()->name : std::string()) +
                                  "\" has no default clip");
        return false;
    }
    return Play(clip_->name);
}

// A clip already playing runs on without a restart. One that was stopped starts from its current
// time, so a position set beforehand holds.
bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        AnimationSystem::Warn("legacy-clip:" + std::string(name),
                              "Animation.Play: no clip \"" + std::string(name) + "\" on \"" +
                                  (gameObject() ? gameObject()->name : std::string()) + "\"");
        return false;
    }
    for (auto& state : states_) {
        if (state.get() != target && state->enabled) {
            state->enabled = false;
            state->time = 0.0f;
        }
    }
    if (!target->enabled) {
        target->enabled = true;
        target->freshStart = true;
        ++generation_;
    }
    return true;
}

// Switches at once, without blending: the fade length has no effect.
bool Animation::CrossFade(std::string_view name, float fadeLength) {
    (void)fadeLength;
    return Play(name);
}

void Animation::Stop() {
    for (auto& state : states_) {
        state->enabled = false;
        state->time = 0.0f;
        state->freshStart = true;
    }
    ++generation_;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->time = 0.0f;
        state->freshStart = true;
        ++generation_;
    }
}

// Leaves enabled and generation_ alone: a playing clip goes on from its start.
void Animation::Rewind() {
    for (auto& state : states_) {
        state->time = 0.0f;
        state->freshStart = true;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->time = 0.0f;
        state->freshStart = true;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name == name) return state->enabled;
    }
    return false;
}

bool Animation::isPlaying() const {
    for (const auto& state : states_) {
        if (state->enabled) return true;
    }
    return false;
}

// The state's own mode wins, then the component's, then the clip's loop flag. PingPong plays as
// Loop.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    WrapMode mode = state.wrapMode != WrapMode::Default ? state.wrapMode : wrapMode;
    if (mode == WrapMode::Default) mode = state.clip && state.clip->loop ? WrapMode::Loop : WrapMode::Once;
    if (mode == WrapMode::PingPong) mode = WrapMode::Loop;
    return mode;
}

void Animation::AnimationTick(float deltaTime, float unscaledDeltaTime) {
    (void)unscaledDeltaTime;
    Advance(deltaTime);
}

void Animation::Advance(float deltaTime) {
    // A zero step returns before freshStart is used up, so the start still counts as fresh on the
    // next real step.
    if (!std::isfinite(deltaTime) || deltaTime == 0.0f) return;
    Ref<Animation> self(this);
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i]->enabled) continue;
        const uint32_t generation = generation_;
        const bool completed = AdvanceState(i, static_cast<double>(deltaTime) * states_[i]->speed);
        if (!self) return;
        // The handler may have changed states_, so the index is no longer reliable; the remaining
        // states wait for the next tick.
        if (!completed || generation_ != generation) return;
    }
}

// Returns false when a handler cut the step short. With length 2, time 1.5 and 1 second to go,
// from is 0.75 and to is 1.25: Loop stores time 2.5, while Once stops at 1.
bool Animation::AdvanceState(size_t index, double seconds) {
    AnimationState& state = *states_[index];
    if (!state.clip) {
        state.enabled = false;
        return true;
    }
    // Holds the clip through the event loop, as a handler may replace or remove it.
    const std::shared_ptr<const AnimationClipInfo> clip = state.clip;
    const WrapMode mode = EffectiveWrap(state);
    const double length = clip->safeLength();
    const double from = static_cast<double>(state.time) / length;
    double to = from + seconds / length;
    const bool fresh = state.freshStart;
    // Cleared before the events go out, so that a handler's Stop or Rewind can set it again.
    state.freshStart = false;
    const bool stopsAtEnd = mode == WrapMode::Once;
    if (stopsAtEnd && to > 1.0) to = 1.0;

    // Events: a looping clip meets them on every pass, the others in their first pass.
    bool skipped = false;
    const auto due = animation_detail::DueEvents(*clip, mode == WrapMode::Loop, from, to, fresh, false,
                                                 kMaxPassesPerStep, &skipped);
    Ref<Animation> self(this);
    const uint32_t generation = generation_;
    AnimationState* const tracked = &state;
    for (const auto& [position, eventIndex] : due) {
        // The handler sees the time of its own event, not the end of the step.
        tracked->time = static_cast<float>(position * length);
        const AnimationEvent event = clip->events[eventIndex];
        AnimationEvents::Send(*gameObject(), event);
        // self is tested first, because generation_ cannot be read once the component is
        // destroyed; tracked may be gone too after a removal.
        if (!self || generation_ != generation) return false;
    }
    // A finished clip goes back to time 0 rather than resting on its end, ready for the next Play.
    if (stopsAtEnd && to >= 1.0) {
        tracked->enabled = false;
        tracked->time = 0.0f;
        tracked->freshStart = true;
        return true;
    }
    tracked->time = static_cast<float>(to * length);
    return true;
}

}  // namespace engine
