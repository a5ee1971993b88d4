/*
 * Builds the data an animator plays: a controller owns parameters and layers, and a layer owns
 * states and transitions. The Add methods append an element and return a reference, either to the
 * controller, so that parameters chain, or to the new element, so that the caller can set its
 * other fields. Transitions and conditions refer to states and parameters by name, and no name is
 * looked up while adding, so a transition may be added before its states. Validate resolves the
 * names afterwards and returns its findings as text; an empty list means that none of its checks
 * failed.
 */
#include "engine/animation/animator_controller.h"

#include <utility>

namespace engine {

namespace {

AnimatorCondition MakeCondition(std::string parameter, AnimatorConditionMode mode, float threshold) {
    AnimatorCondition c;
    c.parameter = std::move(parameter);
    c.mode = mode;
    c.threshold = threshold;
    return c;
}

// Tells whether a condition mode can test a parameter of this type. Equals and NotEqual take Int
// alone, so Equals on a Float parameter does not fit, while Greater does.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorControllerParameterType;
    switch (mode) {
        case M::If:
        case M::IfNot:
            return type == T::Bool || type == T::Trigger;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    // Reached for a mode that no case names, such as one cast from a number; it fits nothing.
    return false;
}

}  // namespace

AnimatorCondition AnimatorCondition::If(std::string parameter) {
    return MakeCondition(std::move(parameter), AnimatorConditionMode::If, 0.0f);
}
AnimatorCondition AnimatorCondition::IfNot(std::string parameter) {
    return MakeCondition(std::move(parameter), AnimatorConditionMode::IfNot, 0.0f);
}
AnimatorCondition AnimatorCondition::Greater(std::string parameter, float threshold) {
    return MakeCondition(std::move(parameter), AnimatorConditionMode::Greater, threshold);
}
AnimatorCondition AnimatorCondition::Less(std::string parameter, float threshold) {
    return MakeCondition(std::move(parameter), AnimatorConditionMode::Less, threshold);
}
AnimatorCondition AnimatorCondition::Equals(std::string parameter, int32_t value) {
    // The threshold is a float, which holds whole numbers exactly up to 16777216 in magnitude.
    return MakeCondition(std::move(parameter), AnimatorConditionMode::Equals, static_cast<float>(value));
}
AnimatorCondition AnimatorCondition::NotEqual(std::string parameter, int32_t value) {
    return MakeCondition(std::move(parameter), AnimatorConditionMode::NotEqual, static_cast<float>(value));
}

// Use the returned reference before adding another state; whether it survives the next push_back
// depends on the container type.
AnimatorState& AnimatorControllerLayer::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClipInfo> clip, float speed) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    state.speed = speed;
    states.push_back(std::move(state));
    // Runs after the push, so front() exists. Adding "Idle" and then "Run" leaves "Idle" as the
    // default, and a name set beforehand is kept.
    if (defaultState.empty()) defaultState = states.front().name;
    return states.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string from, std::string to,
                                                                std::vector<AnimatorCondition> conditions) {
    AnimatorStateTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorStateTransition& AnimatorControllerLayer::AddExitTransition(std::string from, std::string to,
                                                                    float exitTime) {
    // The reference is to the stored transition, so the two assignments below change the layer's
    // own copy.
    AnimatorStateTransition& t = AddTransition(std::move(from), std::move(to));
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return t;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(
    std::string to, std::vector<AnimatorCondition> conditions) {
    // An empty source name is the mark for "from any state"; Validate relies on it too.
    return AddTransition(std::string(), std::move(to), std::move(conditions));
}

// Exact, case-sensitive search in the order of adding. With duplicate names the first state wins;
// null means no match.
const AnimatorState* AnimatorControllerLayer::FindState(std::string_view name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

// Finds the same state as FindState but gives its position: with "Idle" and "Run" added in that
// order, "Run" gives 1. No match gives -1.
int32_t AnimatorControllerLayer::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// A name already in use is still appended here; Validate reports it.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Bool;
    p.defaultBool = defaultValue;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string name, int32_t defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Int;
    p.defaultInt = defaultValue;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Float;
    p.defaultFloat = defaultValue;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = AnimatorControllerParameterType::Trigger;
    parameters.push_back(std::move(p));
    return *this;
}

// Returns the layer, not the controller, so a chain of parameter calls ends here. The layer needs
// at least one state to pass Validate.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string name) {
    AnimatorControllerLayer layer;
    layer.name = std::move(name);
    layers.push_back(std::move(layer));
    return layers.back();
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const AnimatorControllerParameter& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Collects every finding instead of stopping at the first, and changes nothing. Clips and exit
// times are not examined, so a state with a null clip passes.
std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> faults;
    const std::string where = "animator controller \"" + name + "\"";
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Compares with earlier parameters only, so each pair is reported once; three parameters
        // of one name give three messages.
        for (size_t j = 0; j < i; ++j) {
            if (parameters[i].name == parameters[j].name) {
                faults.push_back(where + ": parameter \"" + parameters[i].name + "\" is declared twice");
            }
        }
    }
    for (const AnimatorControllerLayer& layer : layers) {
        const std::string at = where + " layer \"" + layer.name + "\"";
        if (layer.states.empty()) {
            faults.push_back(at + ": has no states");
            // Without states every transition would also fail its name lookups, so the rest of the
            // layer is skipped.
            continue;
        }
        // An empty default name is accepted; only a name that matches no state is reported.
        if (!layer.defaultState.empty() && !layer.FindState(layer.defaultState)) {
            faults.push_back(at + ": default state \"" + layer.defaultState + "\" does not exist");
        }
        for (const AnimatorState& state : layer.states) {
            if (state.speedParameter) {
                const AnimatorControllerParameter* p = FindParameter(*state.speedParameter);
                if (!p || p->type != AnimatorControllerParameterType::Float) {
                    faults.push_back(at + " state \"" + state.name + "\": speed parameter \"" +
                                     *state.speedParameter + "\" is not a float parameter");
                }
            }
        }
        for (const AnimatorStateTransition& t : layer.transitions) {
            const std::string label =
                at + " transition \"" + (t.from.empty() ? "AnyState" : t.from) + "\" -> \"" + t.to + "\"";
            // Source and destination are checked separately, so one transition can yield both
            // messages.
            if (!t.from.empty() && !layer.FindState(t.from))
                faults.push_back(label + ": unknown source state");
            if (!layer.FindState(t.to)) faults.push_back(label + ": unknown destination state");
            for (const AnimatorCondition& c : t.conditions) {
                // The mode can be judged only once the parameter is found, so a condition yields
                // at most one message.
                const AnimatorControllerParameter* p = FindParameter(c.parameter);
                if (!p) {
                    faults.push_back(label + ": unknown parameter \"" + c.parameter + "\"");
                } else if (!ModeFits(c.mode, p->type)) {
                    faults.push_back(label + ": condition mode does not fit parameter \"" + c.parameter +
                                     "\"");
                }
            }
        }
    }
    return faults;
}

}  // namespace engine
