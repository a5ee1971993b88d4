/*
 * Plays named animations on numbered tracks, each with a current entry and a queue, and drives
 * them from a figure component. SetAnimation and AddAnimation build entries through MakeEntry;
 * Update moves track time, reports completions and switches to queued entries; MakeCurrent ends
 * the old entry and starts the new one. Callbacks run inside these steps and may change the
 * tracks, so such changes bump generation_, which Update compares after each Complete callback.
 * The component must be initialised with skeleton data before its ticks have an effect.
 */
#include "engine/animation/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

namespace {
constexpr int32_t kMaxSwitchesPerStep = 16;
// A very long step over a short loop reports at most this many completions, though its track time
// still advances in full.
constexpr int32_t kMaxCompletionsPerStep = 256;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Tracks

SkeletonAnimationState::Track& SkeletonAnimationState::TrackAt(int32_t trackIndex) {
    const size_t index = static_cast<size_t>(std::max(0, trackIndex));
    if (tracks_.size() <= index) tracks_.resize(index + 1);
    return tracks_[index];
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int32_t trackIndex,
                                                              std::string_view animationName, bool loop) {
    if (trackIndex < 0) {
        AnimationSystem::Warn(
            "skeleton-track:" + ownerName_,
            "skeletal figure \"" + ownerName_ + "\": negative track index " + std::to_string(trackIndex));
        return nullptr;
    }
    if (!data_) {
        AnimationSystem::Warn("skeleton-nodata:" + ownerName_, "skeletal figure \"" + ownerName_ +
                                                                   "\" has no skeleton data; animation \"" +
                                                                   std::string(animationName) + "\" not set");
        return nullptr;
    }
    const std::optional<float> duration = data_->FindAnimationDuration(animationName);
    if (!duration) {
        AnimationSystem::Warn(
            "skeleton-anim:" + data_->name + ":" + std::string(animationName),
            "skeleton data \"" + data_->name + "\" has no animation \"" + std::string(animationName) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex_ = trackIndex;
    entry->animationName_ = std::string(animationName);
    entry->duration_ = std::max(0.0f, *duration);
    entry->loop = loop;
    return entry;
}

void SkeletonAnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->ended_) return;
    // The flags are set before the callback, so an End handler that clears or replaces tracks
    // cannot end the same entry twice.
    entry->ended_ = true;
    entry->current_ = false;
    entry->End.Invoke(*entry);
}

void SkeletonAnimationState::MakeCurrent(Track& track, std::shared_ptr<TrackEntry> entry) {
    // The new entry is already current when End and Start run, so handlers calling GetCurrent see
    // it. Those handlers may resize or clear tracks_, so track must not be used after the first
    // callback.
    std::shared_ptr<TrackEntry> old = std::move(track.current);
    track.current = entry;
    entry->current_ = true;
    entry->trackTime_ = 0.0f;
    if (old) EndEntry(old);
    entry->Start.Invoke(*entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int32_t trackIndex,
                                                                 std::string_view animationName, bool loop) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    ++generation_;
    Track& track = TrackAt(trackIndex);
    track.queue.clear();  // queued entries never started; nothing is called for them
    MakeCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int32_t trackIndex,
                                                                 std::string_view animationName, bool loop,
                                                                 float delay) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    ++generation_;
    Track& track = TrackAt(trackIndex);
    const std::shared_ptr<TrackEntry> previous = !track.queue.empty() ? track.queue.back() : track.current;
    if (!previous) {
        // An empty track starts the animation at once, after the delay.
        entry->wait_ = std::max(0.0f, delay);
        MakeCurrent(track, entry);
        return entry;
    }
    if (delay <= 0.0f) {
        // Start when the previous animation ends, or at its next loop end when it loops.
        float end = previous->duration_;
        // A 2-second loop at track time 4.5 gives floor(2.25) + 1 = 3 passes, so a delay of 0
        // becomes 6 and one of -0.5 becomes 5.5. A previous entry still in the queue has not
        // begun, so its end is one duration.
        if (previous->loop && previous->duration_ > 0.0f && previous->current_) {
            end = previous->duration_ * (std::floor(previous->trackTime_ / previous->duration_) + 1.0f);
        }
        delay += end;
    }
    // The delay is measured on the previous entry's track time, not from this call.
    entry->delay = std::max(0.0f, delay);
    track.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int32_t trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)].current;
}

void SkeletonAnimationState::ClearTracks() {
    ++generation_;
    // The tracks are moved out first, so End handlers see an empty state and may set new
    // animations without this loop disturbing them.
    std::vector<Track> old = std::move(tracks_);
    tracks_.clear();
    for (Track& track : old) EndEntry(track.current);
}

void SkeletonAnimationState::ClearTrack(int32_t trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    ++generation_;
    Track& track = tracks_[static_cast<size_t>(trackIndex)];
    std::shared_ptr<TrackEntry> current = std::move(track.current);
    track.current = nullptr;
    track.queue.clear();
    EndEntry(current);
}

void SkeletonAnimationState::Update(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime <= 0.0f) return;
    for (size_t ti = 0; ti < tracks_.size(); ++ti) {
        float remaining = deltaTime;
        for (int32_t guard = 0; guard < kMaxSwitchesPerStep && remaining > 0.0f; ++guard) {
            if (ti >= tracks_.size()) return;
            const std::shared_ptr<TrackEntry> current = tracks_[ti].current;
            if (!current) break;
            // The wait runs in the caller's seconds, before the time scales below; only what is
            // left of the step moves the animation.
            if (current->wait_ > 0.0f) {
                const float used = std::min(current->wait_, remaining);
                current->wait_ -= used;
                remaining -= used;
                if (remaining <= 0.0f) break;
            }
            const float scale = timeScale * current->timeScale;
            const float before = current->trackTime_;
            const float after = before + remaining * scale;
            std::shared_ptr<TrackEntry> next =
                tracks_[ti].queue.empty() ? nullptr : tracks_[ti].queue.front();
            // An entry whose delay has already passed switches at the current track time, so the
            // old entry is not wound back to meet it.
            const float switchAt = next ? std::max(next->delay, before) : after;
            const float end = next ? std::min(after, switchAt) : after;
            current->trackTime_ = end;

            // Completions passed during this advance.
            const uint32_t generation = generation_;
            const float d = current->duration_;
            int32_t due = 0;
            // A zero-length animation cannot be divided into passes: it completes once, or once
            // per round of this loop when it loops.
            if (d <= 0.0f) {
                due = (!current->loop && current->completions_ > 0) ? 0 : 1;
            } else if (current->loop) {
                // With a 1-second loop going from 0.5 to 2.3 the floors are 0 and 2, so two
                // completions are due.
                const int64_t passedBefore = static_cast<int64_t>(std::floor(before / d));
                const int64_t passedAfter = static_cast<int64_t>(std::floor(end / d));
                due = static_cast<int32_t>(
                    std::clamp<int64_t>(passedAfter - passedBefore, 0, kMaxCompletionsPerStep));
            } else if (current->completions_ == 0 && end >= d) {
                // Track time runs on past the end, so completions_ keeps this to once per entry.
                due = 1;
            }
            for (int32_t i = 0; i < due; ++i) {
                ++current->completions_;
                current->Complete.Invoke(*current);
                if (generation_ != generation) break;
            }
            if (generation_ != generation) break;  // a callback changed the tracks: the rest waits

            // A scale of zero must stop here because the next line divides by it.
            if (!next || after < switchAt || scale <= 0.0f) break;
            // Leftover track time turns back into step seconds for the next entry: from 1.5 with 1
            // second left at scale 2, after is 3.5, and a switch at 2.5 leaves 0.5.
            remaining = (after - switchAt) / scale;
            tracks_[ti].queue.erase(tracks_[ti].queue.begin());
            ++generation_;
            MakeCurrent(tracks_[ti], next);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Figure

SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::Awake() {
    state_.ownerName_ = gameObject()->name;
    if (skeletonDataAsset) Initialize(false);
}

void SkeletonAnimation::OnEnable() {
    Engine::Current().System<AnimationSystem>().Add(*this, *this);
}

void SkeletonAnimation::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void SkeletonAnimation::OnDestroy() {
    OnDisable();
}

void SkeletonAnimation::ClearState() {
    state_.ClearTracks();
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (gameObject()) state_.ownerName_ = gameObject()->name;
    if (!overwrite && valid_ && builtFrom_ == skeletonDataAsset) return;
    if (!skeletonDataAsset) {
        AnimationSystem::Warn(
            "skeleton-missing:" + state_.ownerName_,
            "skeletal figure \"" + state_.ownerName_ + "\" has no skeleton data to initialise");
        state_.ClearTracks();
        state_.data_ = nullptr;
        builtFrom_ = nullptr;
        valid_ = false;
        return;
    }
    // End handlers run here, while the old data is still in place; builtFrom_ and data_ are then
    // replaced together.
    state_.ClearTracks();
    builtFrom_ = skeletonDataAsset;
    state_.data_ = builtFrom_.get();
    skeleton_ = Skeleton{};
    // An unknown skin only warns; the figure still initialises, with skinName left at its default.
    if (!initialSkinName.empty()) {
        if (builtFrom_->HasSkin(initialSkinName)) {
            skeleton_.skinName = initialSkinName;
        } else {
            AnimationSystem::Warn(
                "skeleton-skin:" + builtFrom_->name + ":" + initialSkinName,
                "skeleton data \"" + builtFrom_->name + "\" has no skin \"" + initialSkinName + "\"");
        }
    }
    valid_ = true;
    ++initializeCount_;
    // Started last, so Start handlers meet a figure that is already valid.
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

std::string SkeletonAnimation::CurrentAnimationName(int32_t trackIndex) const {
    const std::shared_ptr<TrackEntry> entry = state_.GetCurrent(trackIndex);
    return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::AnimationTick(float deltaTime, float unscaledDeltaTime) {
    if (!valid_ || freeze) return;
    // This factor multiplies with the state's and the entry's timeScale, so 0.5, 2 and 1 together
    // give normal speed. A figure timeScale of zero makes Update return at once, which also stops
    // waits from running down.
    state_.Update((unscaledTime ? unscaledDeltaTime : deltaTime) * timeScale);
}

}  // namespace engine
