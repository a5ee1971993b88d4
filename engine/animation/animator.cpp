#include "engine/animation/animator.h"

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

// State switches one layer may make within one update (chained exit-time transitions in a long step).
constexpr int32_t kMaxSwitchesPerStep = 16;
// Passes of a looping clip whose events one update fires; a longer step fires only the last ones.
constexpr int64_t kMaxPassesPerStep = 256;
constexpr size_t kFiredEventsKept = 256;

bool Finite(double v) {
    return std::isfinite(v);
}

}  // namespace

Animator::~Animator() = default;

// ---------------------------------------------------------------------------------------------
// Lifecycle

void Animator::Awake() {}

void Animator::OnEnable() {
    if (wasDisabled_ && !keepAnimatorStateOnDisable) ResetToDefaults();
    wasDisabled_ = false;
    Engine::Current().System<AnimationSystem>().Add(*this, *this);
}

void Animator::OnDisable() {
    wasDisabled_ = true;
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void Animator::OnDestroy() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

void Animator::AnimationTick(float deltaTime, float unscaledDeltaTime) {
    if (!controller_) return;
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

// ---------------------------------------------------------------------------------------------
// Controller

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Build();
    ResetToDefaults();
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
    avatar_ = std::move(avatar);
    Rebind();
}

void Animator::Rebind() {
    ResetToDefaults();
}

void Animator::Build() {
    parameters_.clear();
    layerData_.clear();
    layers_.clear();
    ++controllerGeneration_;
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (const std::string& fault : c.Validate()) Report("controller:" + c.name + ":" + fault, fault);

    for (const AnimatorControllerParameter& p : c.parameters) {
        Parameter param;
        param.name = p.name;
        param.hash = AnimatorNameHash(p.name);
        param.type = p.type;
        parameters_.push_back(std::move(param));
    }
    for (const AnimatorControllerLayer& layer : c.layers) {
        LayerData data;
        for (const AnimatorState& s : layer.states) {
            StateIds ids;
            ids.shortHash = AnimatorNameHash(s.name);
            ids.fullHash = AnimatorNameHash(layer.name + "." + s.name);
            ids.tagHash = AnimatorNameHash(s.tag);
            data.ids.push_back(ids);
        }
        data.fromState.resize(layer.states.size());
        for (const AnimatorStateTransition& t : layer.transitions) {
            TransitionRef ref;
            ref.transition = &t;
            ref.to = layer.StateIndex(t.to);
            if (ref.to < 0) continue;  // reported by Validate
            for (const AnimatorCondition& condition : t.conditions) {
                int32_t index = -1;
                for (size_t i = 0; i < parameters_.size(); ++i) {
                    if (parameters_[i].name == condition.parameter) index = static_cast<int32_t>(i);
                }
                ref.parameterIndexes.push_back(index);
            }
            if (t.from.empty()) {
                data.anyState.push_back(std::move(ref));
            } else {
                const int32_t from = layer.StateIndex(t.from);
                if (from >= 0) data.fromState[static_cast<size_t>(from)].push_back(std::move(ref));
            }
        }
        layerData_.push_back(std::move(data));
    }
    layers_.resize(c.layers.size());
}

void Animator::ResetToDefaults() {
    ++controllerGeneration_;
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (size_t i = 0; i < parameters_.size() && i < c.parameters.size(); ++i) {
        const AnimatorControllerParameter& p = c.parameters[i];
        parameters_[i].floatValue = p.defaultFloat;
        parameters_[i].intValue = p.defaultInt;
        parameters_[i].boolValue = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorControllerLayer& layer = c.layers[i];
        LayerRuntime& l = layers_[i];
        const uint32_t generation = l.generation + 1;
        l = LayerRuntime{};
        l.generation = generation;
        l.weight = i == 0 ? 1.0f : layer.defaultWeight;
        if (!layer.states.empty()) {
            const int32_t index = layer.StateIndex(layer.defaultState);
            l.state = index >= 0 ? index : 0;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Parameters

void Animator::Report(const std::string& key, std::string message) const {
    AnimationSystem::Warn(key, std::move(message));
}

Animator::Parameter* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                             const char* call) {
    for (Parameter& p : parameters_) {
        if (p.name != name) continue;
        const bool fits = p.type == type || (type == AnimatorControllerParameterType::Bool &&
                                             p.type == AnimatorControllerParameterType::Trigger);
        if (fits) return &p;
        const std::string controllerName = controller_ ? controller_->name : std::string();
        Report("param-type:" + controllerName + ":" + std::string(name),
               std::string(call) + ": parameter \"" + std::string(name) + "\" of controller \"" +
                   controllerName + "\" has another type");
        return nullptr;
    }
    const std::string controllerName = controller_ ? controller_->name : std::string();
    Report("param:" + controllerName + ":" + std::string(name),
           std::string(call) + ": parameter \"" + std::string(name) + "\" does not exist in controller \"" +
               controllerName + "\" (on \"" + (gameObject() ? gameObject()->name : std::string()) + "\")");
    return nullptr;
}

Animator::Parameter* Animator::FindParameter(int32_t id, AnimatorControllerParameterType type,
                                             const char* call) {
    for (Parameter& p : parameters_) {
        if (p.hash == id) return FindParameter(p.name, type, call);
    }
    const std::string controllerName = controller_ ? controller_->name : std::string();
    Report("param-id:" + controllerName + ":" + std::to_string(id),
           std::string(call) + ": no parameter with id " + std::to_string(id) + " in controller \"" +
               controllerName + "\"");
    return nullptr;
}

const Animator::Parameter* Animator::FindParameterConst(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameterConst(int32_t id) const {
    for (const Parameter& p : parameters_) {
        if (p.hash == id) return &p;
    }
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Bool, "SetBool"))
        p->boolValue = value;
}
void Animator::SetBool(int32_t id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool, "SetBool"))
        p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParameterConst(name);
    return p && p->boolValue;
}
bool Animator::GetBool(int32_t id) const {
    const Parameter* p = FindParameterConst(id);
    return p && p->boolValue;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Int, "SetInteger"))
        p->intValue = value;
}
void Animator::SetInteger(int32_t id, int32_t value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int, "SetInteger"))
        p->intValue = value;
}
int32_t Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParameterConst(name);
    return p ? p->intValue : 0;
}
int32_t Animator::GetInteger(int32_t id) const {
    const Parameter* p = FindParameterConst(id);
    return p ? p->intValue : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Float, "SetFloat"))
        p->floatValue = value;
}
void Animator::SetFloat(int32_t id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float, "SetFloat"))
        p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameterConst(name);
    return p ? p->floatValue : 0.0f;
}
float Animator::GetFloat(int32_t id) const {
    const Parameter* p = FindParameterConst(id);
    return p ? p->floatValue : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->boolValue = true;
}
void Animator::SetTrigger(int32_t id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "SetTrigger"))
        p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = FindParameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
        p->boolValue = false;
    }
}
void Animator::ResetTrigger(int32_t id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
        p->boolValue = false;
    }
}
bool Animator::HasParameter(std::string_view name) const {
    return FindParameterConst(name) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Playback

bool Animator::ValidLayer(int32_t layer) const {
    return layer >= 0 && layer < static_cast<int32_t>(layers_.size());
}

bool Animator::ResolveState(int32_t stateHash, int32_t layer, size_t& outLayer, int32_t& outState) const {
    for (size_t li = 0; li < layerData_.size(); ++li) {
        if (layer >= 0 && static_cast<int32_t>(li) != layer) continue;
        const std::vector<StateIds>& ids = layerData_[li].ids;
        for (size_t s = 0; s < ids.size(); ++s) {
            if (ids[s].shortHash == stateHash || ids[s].fullHash == stateHash) {
                outLayer = li;
                outState = static_cast<int32_t>(s);
                return true;
            }
        }
    }
    return false;
}

void Animator::PlayResolved(size_t layer, int32_t state, double normalizedTime, bool keepIfPlaying,
                            float fadeSeconds) {
    if (keepIfPlaying && layers_[layer].state == state) return;
    SwitchState(layer, state, keepIfPlaying ? 0.0 : normalizedTime, fadeSeconds);
}

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    size_t li = 0;
    int32_t state = -1;
    if (!controller_ || !ResolveState(AnimatorNameHash(stateName), layer, li, state)) {
        Report("state:" + (controller_ ? controller_->name : std::string()) + ":" + std::string(stateName),
               "Play: state \"" + std::string(stateName) + "\" could not be found on \"" +
                   (gameObject() ? gameObject()->name : std::string()) + "\"");
        return;
    }
    const bool unset = !std::isfinite(normalizedTime);
    PlayResolved(li, state, unset ? 0.0 : normalizedTime, unset, 0.0f);
}

void Animator::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    size_t li = 0;
    int32_t state = -1;
    if (!controller_ || !ResolveState(stateNameHash, layer, li, state)) {
        Report("state-id:" + std::to_string(stateNameHash),
               "Play: no state with id " + std::to_string(stateNameHash) + " on \"" +
                   (gameObject() ? gameObject()->name : std::string()) + "\"");
        return;
    }
    const bool unset = !std::isfinite(normalizedTime);
    PlayResolved(li, state, unset ? 0.0 : normalizedTime, unset, 0.0f);
}

void Animator::PlayInFixedTime(std::string_view stateName, int32_t layer, float fixedTime) {
    size_t li = 0;
    int32_t state = -1;
    if (!controller_ || !ResolveState(AnimatorNameHash(stateName), layer, li, state)) {
        Play(stateName, layer, fixedTime);  // reports
        return;
    }
    const bool unset = !std::isfinite(fixedTime);
    const AnimatorState& s = controller_->layers[li].states[static_cast<size_t>(state)];
    const double length = s.clip ? s.clip->safeLength() : 1.0;
    PlayResolved(li, state, unset ? 0.0 : fixedTime / length, unset, 0.0f);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int32_t layer,
                         float normalizedTimeOffset) {
    size_t li = 0;
    int32_t state = -1;
    if (!controller_ || !ResolveState(AnimatorNameHash(stateName), layer, li, state)) {
        Play(stateName, layer, normalizedTimeOffset);  // reports
        return;
    }
    const AnimatorStateInfo current = GetCurrentAnimatorStateInfo(static_cast<int32_t>(li));
    const float fade = std::max(0.0f, normalizedTransitionDuration) * current.length;
    const bool unset = !std::isfinite(normalizedTimeOffset);
    PlayResolved(li, state, unset ? 0.0 : normalizedTimeOffset, unset, fade);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int32_t layer,
                                    float fixedTimeOffset) {
    size_t li = 0;
    int32_t state = -1;
    if (!controller_ || !ResolveState(AnimatorNameHash(stateName), layer, li, state)) {
        Play(stateName, layer, fixedTimeOffset);  // reports
        return;
    }
    const bool unset = !std::isfinite(fixedTimeOffset);
    const AnimatorState& s = controller_->layers[li].states[static_cast<size_t>(state)];
    const double length = s.clip ? s.clip->safeLength() : 1.0;
    PlayResolved(li, state, unset ? 0.0 : fixedTimeOffset / length, unset,
                 std::max(0.0f, fixedTransitionDuration));
}

bool Animator::HasState(int32_t layer, int32_t stateHash) const {
    size_t li = 0;
    int32_t state = -1;
    return ResolveState(stateHash, layer, li, state);
}

void Animator::SwitchState(size_t layer, int32_t state, double normalizedTime, float fadeSeconds) {
    LayerRuntime& l = layers_[layer];
    l.fadeFrom = l.state;
    l.state = state;
    l.normalizedTime = Finite(normalizedTime) ? normalizedTime : 0.0;
    l.freshStart = true;
    l.fading = fadeSeconds > 0.0f;
    l.fadeDuration = std::max(0.0f, fadeSeconds);
    l.fadeElapsed = 0.0f;
    ++l.generation;
}

// ---------------------------------------------------------------------------------------------
// Advancing

void Animator::Update(float deltaTime) {
    const double seconds = static_cast<double>(deltaTime) * static_cast<double>(speed_);
    if (!Finite(seconds) || seconds == 0.0) return;
    Advance(seconds);
}

void Animator::Advance(double seconds) {
    if (!controller_) return;
    Ref<Animator> self(this);
    const uint32_t generation = controllerGeneration_;
    for (size_t li = 0; li < layers_.size(); ++li) {
        StepLayer(li, seconds);
        if (!self || controllerGeneration_ != generation) return;
    }
    RunIKPass();
}

const AnimatorState* Animator::CurrentState(size_t layer) const {
    if (!controller_ || layer >= layers_.size()) return nullptr;
    const int32_t state = layers_[layer].state;
    const AnimatorControllerLayer& l = controller_->layers[layer];
    if (state < 0 || state >= static_cast<int32_t>(l.states.size())) return nullptr;
    return &l.states[static_cast<size_t>(state)];
}

double Animator::StateRate(const AnimatorState& state) const {
    double rate = state.speed;
    if (state.speedParameter) {
        const Parameter* p = FindParameterConst(*state.speedParameter);
        if (p && p->type == AnimatorControllerParameterType::Float) rate *= p->floatValue;
    }
    return Finite(rate) ? rate : 0.0;
}

bool Animator::ConditionsHold(const TransitionRef& t) const {
    const std::vector<AnimatorCondition>& conditions = t.transition->conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const int32_t index = t.parameterIndexes[i];
        if (index < 0) return false;
        const Parameter& p = parameters_[static_cast<size_t>(index)];
        const AnimatorCondition& c = conditions[i];
        const bool isInt = p.type == AnimatorControllerParameterType::Int;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = p.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = isInt ? static_cast<float>(p.intValue) > c.threshold : p.floatValue > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = isInt ? static_cast<float>(p.intValue) < c.threshold : p.floatValue < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = isInt && p.intValue == static_cast<int32_t>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                holds = isInt && p.intValue != static_cast<int32_t>(std::lround(c.threshold));
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransition(size_t layer, const TransitionRef& t) {
    for (const int32_t index : t.parameterIndexes) {
        if (index < 0) continue;
        Parameter& p = parameters_[static_cast<size_t>(index)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.boolValue = false;
    }
    SwitchState(layer, t.to, t.transition->offset, t.transition->duration);
}

bool Animator::TryConditionTransition(size_t layer) {
    const int32_t current = layers_[layer].state;
    const LayerData& data = layerData_[layer];
    for (const TransitionRef& t : data.anyState) {
        const AnimatorStateTransition& tr = *t.transition;
        if (tr.hasExitTime || tr.conditions.empty()) continue;
        if (t.to == current && !tr.canTransitionToSelf) continue;
        if (!ConditionsHold(t)) continue;
        TakeTransition(layer, t);
        return true;
    }
    if (current < 0) return false;
    for (const TransitionRef& t : data.fromState[static_cast<size_t>(current)]) {
        const AnimatorStateTransition& tr = *t.transition;
        if (tr.hasExitTime || tr.conditions.empty()) continue;
        if (!ConditionsHold(t)) continue;
        TakeTransition(layer, t);
        return true;
    }
    return false;
}

bool Animator::StepLayer(size_t layer, double seconds) {
    if (layers_[layer].state < 0) return true;
    {
        LayerRuntime& l = layers_[layer];
        if (l.fading) {
            l.fadeElapsed += static_cast<float>(std::fabs(seconds));
            if (l.fadeElapsed >= l.fadeDuration) l.fading = false;
        }
    }
    Ref<Animator> self(this);
    const uint32_t controllerGeneration = controllerGeneration_;
    double remaining = seconds;
    for (int32_t guard = 0; guard < kMaxSwitchesPerStep; ++guard) {
        TryConditionTransition(layer);
        const AnimatorState* state = CurrentState(layer);
        if (!state) return true;
        const double length = state->clip ? state->clip->safeLength() : 1.0;
        const bool loop = state->clip && state->clip->loop;
        const double rate = StateRate(*state);
        const double from = layers_[layer].normalizedTime;
        const double to = from + remaining * rate / length;
        const bool fresh = layers_[layer].freshStart;

        // The earliest exit-time transition due within this advance (forward play only).
        const TransitionRef* exit = nullptr;
        double exitAt = to;
        if (rate > 0.0) {
            const LayerData& data = layerData_[layer];
            const int32_t current = layers_[layer].state;
            auto consider = [&](const TransitionRef& t, bool fromAny) {
                const AnimatorStateTransition& tr = *t.transition;
                if (!tr.hasExitTime) return;
                if (fromAny && t.to == current && !tr.canTransitionToSelf) return;
                if (!ConditionsHold(t)) return;
                const double e = tr.exitTime;
                double due = 0.0;
                bool found = false;
                if (!loop) {
                    // A clip that holds its last pose: due once its time is at or past the exit time.
                    if (from >= e) {
                        due = from;
                        found = true;
                    } else if (e <= to) {
                        due = e;
                        found = true;
                    }
                } else if (e >= 1.0) {
                    if ((fresh ? from <= e : from < e) && e <= to) {
                        due = e;
                        found = true;
                    }
                } else {
                    // A looping clip offers the exit time once in every pass.
                    double candidate = std::floor(from - e) + e;
                    if (candidate < from || (!fresh && candidate == from)) candidate += 1.0;
                    if (candidate <= to) {
                        due = candidate;
                        found = true;
                    }
                }
                if (found && (!exit || due < exitAt)) {
                    exit = &t;
                    exitAt = due;
                }
            };
            for (const TransitionRef& t : data.anyState) consider(t, true);
            for (const TransitionRef& t : data.fromState[static_cast<size_t>(current)]) consider(t, false);
        }

        const double end = exit ? exitAt : to;
        const uint32_t generation = layers_[layer].generation;
        layers_[layer].freshStart = false;
        const bool completed = FireEventsBetween(layer, from, end, fresh, exit != nullptr);
        if (!self || controllerGeneration_ != controllerGeneration) return false;
        if (!completed || layers_[layer].generation != generation) return false;
        layers_[layer].normalizedTime = end;
        if (!exit) return true;

        remaining -= (end - from) * length / rate;
        TakeTransition(layer, *exit);
        if (remaining <= 1e-9) return true;
    }
    return true;
}

bool Animator::FireEventsBetween(size_t layer, double from, double to, bool includeStart,
                                 bool excludeNextPassStart) {
    const AnimatorState* state = CurrentState(layer);
    if (!state || !state->clip || state->clip->events.empty() || !fireEvents) return true;
    if (layer > 0 && layers_[layer].weight <= 0.0f) return true;
    // Held here: a handler may swap the controller that holds the clip.
    const std::shared_ptr<const AnimationClipInfo> clip = state->clip;
    bool skipped = false;
    const auto due = animation_detail::DueEvents(*clip, clip->loop, from, to, includeStart,
                                                 excludeNextPassStart, kMaxPassesPerStep, &skipped);
    if (skipped) {
        Report("passes:" + clip->name, "clip \"" + clip->name + "\" looped more than " +
                                           std::to_string(kMaxPassesPerStep) +
                                           " times in one update; the earlier passes' events were skipped");
    }
    Ref<Animator> self(this);
    const uint32_t controllerGeneration = controllerGeneration_;
    const uint32_t generation = layers_[layer].generation;
    for (const auto& [position, index] : due) {
        layers_[layer].normalizedTime = position;
        const AnimationEvent event = clip->events[index];
        RecordFired(event.functionName);
        AnimationEvents::Send(*gameObject(), event);
        if (!self || controllerGeneration_ != controllerGeneration) return false;
        if (layers_[layer].generation != generation) return false;
    }
    return true;
}

void Animator::RunIKPass() {
    if (!controller_) return;
    bool any = false;
    for (const AnimatorControllerLayer& layer : controller_->layers) any = any || layer.ikPass;
    if (!any) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : gameObject()->components()) {
        if (component->IsAlive() && dynamic_cast<AnimatorIKHandler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    Ref<Animator> self(this);
    const uint32_t generation = controllerGeneration_;
    for (size_t li = 0; li < controller_->layers.size(); ++li) {
        if (!controller_->layers[li].ikPass) continue;
        ++ikPassCount_;
        for (Ref<Component>& ref : handlers) {
            Component* b = ref.get();
            if (!b) continue;
            if (auto* handler = dynamic_cast<AnimatorIKHandler*>(b))
                handler->OnAnimatorIK(static_cast<int32_t>(li));
            if (!self || controllerGeneration_ != generation) return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

AnimatorStateInfo Animator::MakeInfo(size_t layer, int32_t state, double normalizedTime) const {
    AnimatorStateInfo info;
    if (!controller_ || layer >= layers_.size() || state < 0) return info;
    const AnimatorControllerLayer& l = controller_->layers[layer];
    if (state >= static_cast<int32_t>(l.states.size())) return info;
    const AnimatorState& s = l.states[static_cast<size_t>(state)];
    const StateIds& ids = layerData_[layer].ids[static_cast<size_t>(state)];
    info.name = s.name;
    info.fullPathHash = ids.fullHash;
    info.shortNameHash = ids.shortHash;
    info.tagHash = ids.tagHash;
    info.normalizedTime = static_cast<float>(normalizedTime);
    info.speed = s.speed;
    const double rate = StateRate(s);
    info.speedMultiplier = s.speed != 0.0f ? static_cast<float>(rate / s.speed) : 1.0f;
    const double clipLength = s.clip ? std::max(0.0f, s.clip->length) : 1.0;
    info.length = static_cast<float>(std::fabs(rate) > 0.0 ? clipLength / std::fabs(rate) : clipLength);
    info.loop = s.clip && s.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    if (!ValidLayer(layer)) {
        if (controller_)
            Report("layer:" + std::to_string(layer), "no animator layer " + std::to_string(layer));
        return AnimatorStateInfo{};
    }
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    return MakeInfo(static_cast<size_t>(layer), l.state, l.normalizedTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int32_t layer) const {
    if (!ValidLayer(layer) || !layers_[static_cast<size_t>(layer)].fading) return AnimatorStateInfo{};
    return GetCurrentAnimatorStateInfo(layer);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int32_t layer) const {
    AnimatorTransitionInfo info;
    if (!ValidLayer(layer)) return info;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    if (!l.fading) return info;
    info.duration = l.fadeDuration;
    info.normalizedTime = l.fadeDuration > 0.0f ? std::min(1.0f, l.fadeElapsed / l.fadeDuration) : 1.0f;
    const std::vector<StateIds>& ids = layerData_[static_cast<size_t>(layer)].ids;
    if (l.fadeFrom >= 0 && l.fadeFrom < static_cast<int32_t>(ids.size())) {
        info.fromStateHash = ids[static_cast<size_t>(l.fadeFrom)].shortHash;
    }
    if (l.state >= 0) info.toStateHash = ids[static_cast<size_t>(l.state)].shortHash;
    return info;
}

bool Animator::IsInTransition(int32_t layer) const {
    return ValidLayer(layer) && layers_[static_cast<size_t>(layer)].fading;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int32_t layer) const {
    std::vector<AnimatorClipInfo> clips;
    if (!ValidLayer(layer)) return clips;
    const AnimatorState* s = CurrentState(static_cast<size_t>(layer));
    if (s && s->clip) clips.push_back(AnimatorClipInfo{s->clip, 1.0f});
    return clips;
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int32_t layer) const {
    if (!IsInTransition(layer)) return {};
    return GetCurrentAnimatorClipInfo(layer);
}

std::string Animator::GetLayerName(int32_t layer) const {
    if (!controller_ || !ValidLayer(layer)) return std::string();
    return controller_->layers[static_cast<size_t>(layer)].name;
}

int32_t Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        if (controller_->layers[i].name == layerName) return static_cast<int32_t>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int32_t layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int32_t layer, float weight) {
    // The base layer always weighs 1.
    if (!ValidLayer(layer) || layer == 0) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Inverse kinematics

namespace {
size_t GoalIndex(AvatarIKGoal goal) {
    const int32_t i = static_cast<int32_t>(goal);
    return static_cast<size_t>(std::clamp(i, 0, 3));
}
}  // namespace

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float value) {
    ik_[GoalIndex(goal)].positionWeight = std::clamp(value, 0.0f, 1.0f);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ik_[GoalIndex(goal)].positionWeight;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float value) {
    ik_[GoalIndex(goal)].rotationWeight = std::clamp(value, 0.0f, 1.0f);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ik_[GoalIndex(goal)].rotationWeight;
}
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    ik_[GoalIndex(goal)].position = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return ik_[GoalIndex(goal)].position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    ik_[GoalIndex(goal)].rotation = rotation;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ik_[GoalIndex(goal)].rotation;
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_.weight = std::clamp(weight, 0.0f, 1.0f);
    lookAt_.bodyWeight = std::clamp(bodyWeight, 0.0f, 1.0f);
    lookAt_.headWeight = std::clamp(headWeight, 0.0f, 1.0f);
    lookAt_.eyesWeight = std::clamp(eyesWeight, 0.0f, 1.0f);
    lookAt_.clampWeight = std::clamp(clampWeight, 0.0f, 1.0f);
}

void Animator::SetLookAtPosition(const Vector3& position) {
    lookAt_.position = position;
}

// ---------------------------------------------------------------------------------------------
// Events

void Animator::RecordFired(const std::string& name) {
    if (firedEvents_.size() >= kFiredEventsKept) firedEvents_.erase(firedEvents_.begin());
    firedEvents_.push_back(name);
}

int32_t Animator::FireEvent(std::string_view functionName) {
    AnimationEvent event;
    event.functionName = std::string(functionName);
    return FireEvent(event);
}

int32_t Animator::FireEvent(const AnimationEvent& event) {
    RecordFired(event.functionName);
    return AnimationEvents::Send(*gameObject(), event);
}

}  // namespace engine
