#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_system.h"
#include "engine/core/behaviour.h"

namespace engine {

// How a legacy clip ends, with the game engine's numbering. Default takes the clip's own loop flag
// (Loop when it loops, Once otherwise); PingPong plays as Loop headless.
enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One clip of a legacy Animation component and its playback.
class AnimationState {
public:
    std::string name;
    std::shared_ptr<const AnimationClipInfo> clip;
    float time = 0.0f;  // seconds into the clip, counting every pass
    float speed = 1.0f;
    float weight = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const;
    void SetNormalizedTime(float value);

private:
    friend class Animation;
    bool freshStart = true;
};

// The legacy clip player: clips by name, Play, Stop, IsPlaying, wrap modes, and clip events sent by
// name to the behaviours of this object (AnimationEvents). Advanced by the AnimationSystem with the
// scaled frame time. A clip that plays Once stops at its end and goes back to time 0; ClampForever
// holds its end and stays playing. With playAutomatically the default clip plays when the component is
// enabled; disabling stops every clip.
class Animation : public Behaviour, public AnimationTickable {
public:
    Animation() = default;
    ~Animation() override;

    // The default clip, played by Play() and by playAutomatically. Adding it also adds it to the list.
    std::shared_ptr<const AnimationClipInfo> clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClipInfo> clip);
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;

    // Adds a clip under its own name or the given one (replacing a clip of that name).
    void AddClip(std::shared_ptr<const AnimationClipInfo> clip, std::string newName = std::string());
    void RemoveClip(std::string_view name);
    std::shared_ptr<const AnimationClipInfo> GetClip(std::string_view name) const;
    int32_t GetClipCount() const { return static_cast<int32_t>(states_.size()); }
    // The playback state of a clip, or null.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Plays the default clip, or the named one, stopping the others; a clip already playing goes on
    // from where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Switches at once (the fade is not modelled).
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Advances every playing clip by deltaTime (x their speeds), as the animation system does.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AnimationTick(float deltaTime, float unscaledDeltaTime) override;
    WrapMode EffectiveWrap(const AnimationState& state) const;
    // False when cut short (this component or the state list changed under an event).
    bool AdvanceState(size_t index, double seconds);

    std::shared_ptr<const AnimationClipInfo> clip_;
    std::vector<std::unique_ptr<AnimationState>> states_;
    uint32_t generation_ = 0;  // changes when clips are added, removed or restarted
};

}  // namespace engine
