#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip_info.h"

namespace engine {

// Kinds of animator parameters, with the game engine's numbering.
enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// How a transition condition tests its parameter, with the game engine's numbering. If and IfNot read
// bools and triggers; Greater and Less read floats and ints; Equals and NotEqual read ints.
enum class AnimatorConditionMode : int32_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    // Shorthands for content builders.
    static AnimatorCondition If(std::string parameter);
    static AnimatorCondition IfNot(std::string parameter);
    static AnimatorCondition Greater(std::string parameter, float threshold);
    static AnimatorCondition Less(std::string parameter, float threshold);
    static AnimatorCondition Equals(std::string parameter, int32_t value);
    static AnimatorCondition NotEqual(std::string parameter, int32_t value);
};

struct AnimatorState {
    std::string name;
    // The clip the state plays; none plays as a one-second clip without events.
    std::shared_ptr<const AnimationClipInfo> clip;
    float speed = 1.0f;
    // A float parameter that multiplies `speed` (an attack-speed parameter), if any.
    std::optional<std::string> speedParameter;
    std::string tag;
};

struct AnimatorStateTransition {
    // The source state; empty means any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state at which the transition may be taken (with hasExitTime).
    float exitTime = 1.0f;
    // Cross-fade length in seconds. The state switches at once; the fade is recorded and reported by
    // IsInTransition until it has run.
    float duration = 0.0f;
    // Normalised time the destination starts at.
    float offset = 0.0f;
    // For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    float defaultWeight = 1.0f;
    // Whether the animator calls the inverse-kinematics pass of its behaviours for this layer.
    bool ikPass = false;

    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClipInfo> clip = nullptr,
                            float speed = 1.0f);
    AnimatorStateTransition& AddTransition(std::string from, std::string to,
                                           std::vector<AnimatorCondition> conditions = {});
    // A transition taken when the source state's clip has played once: exit time 1, no conditions.
    AnimatorStateTransition& AddExitTransition(std::string from, std::string to, float exitTime = 1.0f);
    AnimatorStateTransition& AddAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions);

    const AnimatorState* FindState(std::string_view name) const;
    int32_t StateIndex(std::string_view name) const;
};

// An animation state machine as content defines it: parameters and layers of states with transitions.
// Content builds one in code and registers it with Resources::Register<AnimatorController>(path, ...).
// It is shared by every animator that plays it and never changed by them.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorController() = default;
    explicit AnimatorController(std::string name_) : name(std::move(name_)) {}

    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int32_t defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddTrigger(std::string name);
    AnimatorControllerLayer& AddLayer(std::string name = "Base Layer");

    const AnimatorControllerParameter* FindParameter(std::string_view name) const;

    // Content faults: transitions to or from unknown states, conditions on unknown parameters or with a
    // mode that does not fit the parameter, unknown speed parameters, a layer without states. Empty when
    // the controller is sound; an animator plays an unsound controller but skips the faulty parts.
    std::vector<std::string> Validate() const;
};

}  // namespace engine
