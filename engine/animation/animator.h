#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/avatar.h"
#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Which clock an animator follows: the scaled frame time (Normal, also used for AnimatePhysics) or the
// real frame time (UnscaledTime, for interface animations that play while the game is paused).
enum class AnimatorUpdateMode : int32_t { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
// Stored for the game to read; headless, every animator animates.
enum class AnimatorCullingMode : int32_t { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AvatarIKGoal : int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// Implemented by behaviours that take part in an animator's inverse-kinematics pass: the animator on
// the same object calls OnAnimatorIK after each update for every layer whose ikPass is set.
class AnimatorIKHandler {
public:
    virtual void OnAnimatorIK(int32_t layerIndex) = 0;

protected:
    virtual ~AnimatorIKHandler() = default;
};

// Plays an AnimatorController: named parameters, states with clips, transitions on the parameters and
// on clip ends, and clip events that call handlers by name on the behaviours of this object
// (AnimationEvents). Advanced by the AnimationSystem once per frame, between the sequences and
// LateUpdate, by the frame time x speed x the state's speed; at time scale 0 (Normal mode) nothing
// advances and nothing fires.
//
// Headless rules, fixed here:
// - A transition switches state at once; its cross-fade is recorded (IsInTransition, the next-state
//   info) for its duration. Only the current state's events fire.
// - Play and CrossFade switch at once too, and the new state's events at time 0 fire with the next
//   advance.
// - Swapping the controller, Rebind, and enabling the animator again after it was disabled (unless
//   keepAnimatorStateOnDisable) return every layer to its default state and every parameter to its
//   default value, as the game's engine does when it rebuilds its graph.
// - A trigger stays set until a transition that tests it is taken (which clears it) or ResetTrigger.
// - Unknown parameters, states and events are reported once to the animation log and ignored.
class Animator : public Behaviour, public AnimationTickable {
public:
    static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();

    static int32_t StringToHash(std::string_view name) { return AnimatorNameHash(name); }

    Animator() = default;
    ~Animator() override;

    // ---- controller and avatar ----
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    bool isInitialized() const { return controller_ != nullptr; }
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
    // Binds another skeleton; like the game's engine, a rebind follows (state and parameters reset).
    void SetAvatar(std::shared_ptr<const Avatar> avatar);
    // Returns every layer to its default state and every parameter to its default.
    void Rebind();

    // ---- parameters ----
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger's state
    bool GetBool(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    bool HasParameter(std::string_view name) const;
    int32_t parameterCount() const { return static_cast<int32_t>(parameters_.size()); }

    // ---- playback ----
    // Switches the layer (or, with layer -1, the first layer that has the state) to the state at the
    // normalised time; with the default time a state already playing goes on and another starts at 0.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kUnsetTime);
    void Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = kUnsetTime);
    void PlayInFixedTime(std::string_view stateName, int32_t layer = -1, float fixedTime = kUnsetTime);
    // Switches at once and records a fade of the given length (in the current state's lengths, or seconds).
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer = -1,
                   float normalizedTimeOffset = kUnsetTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int32_t layer = -1,
                              float fixedTimeOffset = kUnsetTime);
    bool HasState(int32_t layer, int32_t stateHash) const;

    // Advances the animator by deltaTime x speed, as the animation system does each frame. Works while
    // the animator is disabled, for manual stepping. Does nothing for a zero or negative-zero step. The
    // behaviour's per-frame Update stays visible beside it (the animation system drives this one).
    using Behaviour::Update;
    void Update(float deltaTime);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion = false;
    bool keepAnimatorStateOnDisable = false;
    // Whether clip events call their handlers.
    bool fireEvents = true;

    // ---- state queries ----
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    // The state a recorded cross-fade leads to (the current state, since it switched at once); empty
    // info when no fade runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int32_t layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int32_t layer) const;

    int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }
    std::string GetLayerName(int32_t layer) const;
    int32_t GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int32_t layer) const;
    void SetLayerWeight(int32_t layer, float weight);

    // ---- inverse kinematics (recorded for each goal) ----
    void SetIKPositionWeight(AvatarIKGoal goal, float value);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float value);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    void SetLookAtPosition(const Vector3& position);
    float lookAtWeight() const { return lookAt_.weight; }
    float lookAtBodyWeight() const { return lookAt_.bodyWeight; }
    float lookAtHeadWeight() const { return lookAt_.headWeight; }
    Vector3 lookAtPosition() const { return lookAt_.position; }
    // How many inverse-kinematics passes have run.
    int32_t ikPassCount() const { return ikPassCount_; }

    // ---- events ----
    // Sends an event to the behaviours of this object as a clip would; returns the handlers called.
    int32_t FireEvent(std::string_view functionName);
    int32_t FireEvent(const AnimationEvent& event);
    // Events sent by clips since creation, for tests (the last 256).
    const std::vector<std::string>& firedEvents() const { return firedEvents_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Parameter {
        std::string name;
        int32_t hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
        float floatValue = 0.0f;
        int32_t intValue = 0;
        bool boolValue = false;
    };
    struct StateIds {
        int32_t shortHash = 0;
        int32_t fullHash = 0;
        int32_t tagHash = 0;
    };
    struct TransitionRef {
        const AnimatorStateTransition* transition = nullptr;
        int32_t to = -1;
        std::vector<int32_t> parameterIndexes;  // per condition, -1 when unknown
    };
    struct LayerData {
        std::vector<StateIds> ids;
        std::vector<TransitionRef> anyState;
        std::vector<std::vector<TransitionRef>> fromState;  // by source state index
    };
    struct LayerRuntime {
        int32_t state = -1;
        double normalizedTime = 0.0;
        bool freshStart = true;  // the next advance includes its starting point
        float weight = 1.0f;
        bool fading = false;
        int32_t fadeFrom = -1;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
        uint32_t generation = 0;  // counts state switches
    };
    struct IKGoalState {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 position;
        Quaternion rotation;
    };
    struct LookAtState {
        float weight = 0.0f;
        float bodyWeight = 0.0f;
        float headWeight = 1.0f;
        float eyesWeight = 0.0f;
        float clampWeight = 0.5f;
        Vector3 position;
    };

    void AnimationTick(float deltaTime, float unscaledDeltaTime) override;
    void Build();
    void ResetToDefaults();
    void Advance(double seconds);
    // False when the step was cut short (the animator or its state changed under an event).
    bool StepLayer(size_t layer, double seconds);
    bool TryConditionTransition(size_t layer);
    bool ConditionsHold(const TransitionRef& t) const;
    void TakeTransition(size_t layer, const TransitionRef& t);
    void SwitchState(size_t layer, int32_t state, double normalizedTime, float fadeSeconds);
    // Fires the events of the layer's state between the two normalised times; false when cut short.
    bool FireEventsBetween(size_t layer, double from, double to, bool includeStart,
                           bool excludeNextPassStart);
    void RunIKPass();
    double StateRate(const AnimatorState& state) const;
    const AnimatorState* CurrentState(size_t layer) const;
    AnimatorStateInfo MakeInfo(size_t layer, int32_t state, double normalizedTime) const;
    Parameter* FindParameter(std::string_view name, AnimatorControllerParameterType type, const char* call);
    Parameter* FindParameter(int32_t id, AnimatorControllerParameterType type, const char* call);
    const Parameter* FindParameterConst(std::string_view name) const;
    const Parameter* FindParameterConst(int32_t id) const;
    bool ResolveState(int32_t stateHash, int32_t layer, size_t& outLayer, int32_t& outState) const;
    void PlayResolved(size_t layer, int32_t state, double normalizedTime, bool keepIfPlaying,
                      float fadeSeconds);
    bool ValidLayer(int32_t layer) const;
    void Report(const std::string& key, std::string message) const;
    void RecordFired(const std::string& name);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const Avatar> avatar_;
    std::vector<Parameter> parameters_;
    std::vector<LayerData> layerData_;
    std::vector<LayerRuntime> layers_;
    uint32_t controllerGeneration_ = 0;
    float speed_ = 1.0f;
    bool wasDisabled_ = false;
    IKGoalState ik_[4];
    LookAtState lookAt_;
    int32_t ikPassCount_ = 0;
    std::vector<std::string> firedEvents_;
};

}  // namespace engine
