#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/callback_list.h"
#include "engine/animation/skeleton_data_asset.h"
#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class SkeletonAnimationState;

// One animation set on a track of a skeletal figure.
class TrackEntry {
public:
    int32_t trackIndex() const { return trackIndex_; }
    const std::string& animationName() const { return animationName_; }
    float animationEnd() const { return duration_; }  // the animation's duration in seconds
    bool loop = false;
    float timeScale = 1.0f;
    // Seconds of the previous entry's play after which a queued entry starts.
    float delay = 0.0f;
    float trackTime() const { return trackTime_; }
    bool isComplete() const { return completions_ > 0; }
    int32_t completions() const { return completions_; }
    bool isCurrent() const { return current_; }

    // Called each time the animation reaches its end: once for an animation that does not loop, at every
    // loop for one that does. Start: the entry became current; End: it was replaced or cleared.
    CallbackList<TrackEntry&> Start;
    CallbackList<TrackEntry&> Complete;
    CallbackList<TrackEntry&> End;

private:
    friend class SkeletonAnimationState;
    int32_t trackIndex_ = 0;
    std::string animationName_;
    float duration_ = 0.0f;
    float trackTime_ = 0.0f;
    float wait_ = 0.0f;  // seconds still to pass before the track time of a current entry moves
    int32_t completions_ = 0;
    bool current_ = false;
    bool ended_ = false;
};

// The tracks of a skeletal figure: SetAnimation replaces a track's animation, AddAnimation queues one
// after it. Durations come from the figure's skeleton data; an unknown animation name is reported and
// gives no entry.
class SkeletonAnimationState {
public:
    std::shared_ptr<TrackEntry> SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop,
                                             float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int32_t trackIndex) const;
    void ClearTracks();
    void ClearTrack(int32_t trackIndex);
    int32_t trackCount() const { return static_cast<int32_t>(tracks_.size()); }
    float timeScale = 1.0f;

    // Advances every track by deltaTime x timeScale x the entry's own time scale.
    void Update(float deltaTime);

private:
    friend class SkeletonAnimation;
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int32_t trackIndex, std::string_view animationName, bool loop);
    Track& TrackAt(int32_t trackIndex);
    void MakeCurrent(Track& track, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);

    const SkeletonDataAsset* data_ = nullptr;
    std::string ownerName_;
    std::vector<Track> tracks_;
    uint32_t generation_ = 0;
};

// The skeleton's look: tint, skin, flips and scale.
struct Skeleton {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    std::string skinName = "default";
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int32_t setupPoseCount = 0;  // how often the pose was reset to the set-up pose

    Color GetColor() const { return Color(r, g, b, a); }
    void SetColor(const Color& c) {
        r = c.r;
        g = c.g;
        b = c.b;
        a = c.a;
    }
    void SetSkin(std::string name) { skinName = std::move(name); }
    void SetToSetupPose() { ++setupPoseCount; }
    void SetSlotsToSetupPose() { ++setupPoseCount; }
};

// A 2D skeletal figure (hero portraits and figures). Headless, it records what the game asks of it:
// the skeleton data, the animation set on each track and its timing, the tint and the skin; track
// entries complete after their animation's duration and call their callbacks, advanced by the
// AnimationSystem with the scaled frame time (or the real time with unscaledTime).
class SkeletonAnimation : public Behaviour, public AnimationTickable {
public:
    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

    std::shared_ptr<const SkeletonDataAsset> skeletonDataAsset;
    // Set before Initialize: the skin, the starting animation (empty: none) and whether it loops.
    std::string initialSkinName = "default";
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;
    bool unscaledTime = false;
    bool freeze = false;
    // The graphic's colour (interface figures tint through it).
    Color color = Color::white;

    // Builds the figure from skeletonDataAsset: with overwrite, or when not built yet or the data
    // changed, the tracks are cleared, the skin set and the starting animation set. Reports a missing
    // data asset and stays invalid.
    void Initialize(bool overwrite);
    void ClearState();
    bool valid() const { return valid_; }
    int32_t initializeCount() const { return initializeCount_; }

    SkeletonAnimationState& AnimationState() { return state_; }
    const SkeletonAnimationState& AnimationState() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    // The name of the animation playing on a track (empty when none).
    std::string CurrentAnimationName(int32_t trackIndex = 0) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AnimationTick(float deltaTime, float unscaledDeltaTime) override;

    SkeletonAnimationState state_;
    Skeleton skeleton_;
    std::shared_ptr<const SkeletonDataAsset> builtFrom_;
    bool valid_ = false;
    int32_t initializeCount_ = 0;
};

// The interface-element variant of the figure (a portrait inside a canvas). Same behaviour.
class SkeletonGraphic : public SkeletonAnimation {};

}  // namespace engine
