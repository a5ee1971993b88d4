/*
 * Turns JSON text into animator controllers and timelines, and loads them by path through
 * Resources. Each parse makes one FieldReader that its helpers share: after a fault the field
 * readers still return fallbacks, so code tests failed() before it relies on a value, and finish()
 * turns a recorded fault into a null result. A controller is read in a fixed order, clips before
 * layers because states point at clips, and a layer's states before its default state is checked.
 * Loading prefers an asset already registered under the path, and otherwise parses the text and
 * registers the result.
 */
#include "engine/animation/animation_content.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/animation/animation_system.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads typed fields of JSON objects and keeps the first fault, named by its path in the asset.
class FieldReader {
public:
    explicit FieldReader(std::string_view source) : source_(source) {}

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Later faults are dropped, since they are often only the result of the first. With source
    // "goblin", where "clips[0]" and what "is not an object" the error reads "goblin: clips[0]: is
    // not an object". The separators keep the text non-empty even for an empty source, which
    // failed() relies on.
    void Fail(const std::string& where, const std::string& what) {
        if (error_.empty()) error_ = std::string(source_) + ": " + where + ": " + what;
    }

    // The object itself must be an object; a missing field gives its default.
    bool RequireObject(const Json& value, const std::string& where) {
        if (value.is_object()) return true;
        Fail(where, "is not an object");
        return false;
    }

    // Absence is a fault only when the field is required, but a value of the wrong type is a fault
    // either way; a JSON null counts as present and mistyped. An empty text that is present is
    // returned as it is, not replaced by the fallback.
    std::string String(const Json& object, const char* key, const std::string& where, bool required,
                       std::string fallback = std::string()) {
        const auto it = object.find(key);
        if (it == object.end()) {
            if (required) Fail(where, std::string("\"") + key + "\" is missing");
            return fallback;
        }
        if (!it->is_string()) {
            Fail(where, std::string("\"") + key + "\" is not a text");
            return fallback;
        }
        return it->get<std::string>();
    }

    // Integers pass is_number too, so "length": 1 reads as 1.0. Missing, mistyped and non-finite
    // values all give the fallback, and a caller can tell a fault from a default only by failed().
    double Number(const Json& object, const char* key, const std::string& where, bool required,
                  double fallback) {
        const auto it = object.find(key);
        if (it == object.end()) {
            if (required) Fail(where, std::string("\"") + key + "\" is missing");
            return fallback;
        }
        if (!it->is_number()) {
            Fail(where, std::string("\"") + key + "\" is not a number");
            return fallback;
        }
        const double value = it->get<double>();
        if (!std::isfinite(value)) {
            Fail(where, std::string("\"") + key + "\" is not finite");
            return fallback;
        }
        return value;
    }

    // A number that must fit a float of the game (lengths, times, thresholds).
    float Float(const Json& object, const char* key, const std::string& where, bool required,
                float fallback) {
        const double value = Number(object, key, where, required, fallback);
        // The limit lies well under the largest float (about 3.4e38), so the cast below cannot
        // overflow to infinity.
        if (std::fabs(value) > 1e30) {
            Fail(where, std::string("\"") + key + "\" is out of range");
            return fallback;
        }
        return static_cast<float>(value);
    }

    int32_t Int(const Json& object, const char* key, const std::string& where, int32_t fallback) {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        // A number written with a fraction is stored as a float and refused here, even 1.0.
        if (!it->is_number_integer()) {
            Fail(where, std::string("\"") + key + "\" is not an integer");
            return fallback;
        }
        // The parser stores non-negative integers as unsigned, so they are capped before the cast.
        // Without the cap 18446744073709551615 would wrap to -1 and pass the 32-bit test; capped
        // to INT64_MAX it fails as it must.
        const int64_t value =
            it->is_number_unsigned()
                ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), uint64_t{INT64_MAX}))
                : it->get<int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) {
            Fail(where, std::string("\"") + key + "\" does not fit 32 bits");
            return fallback;
        }
        return static_cast<int32_t>(value);
    }

    bool Bool(const Json& object, const char* key, const std::string& where, bool fallback) {
        const auto it = object.find(key);
        if (it == object.end()) return fallback;
        if (!it->is_boolean()) {
            Fail(where, std::string("\"") + key + "\" is not true or false");
            return fallback;
        }
        return it->get<bool>();
    }

    // An array field; a missing one reads as empty.
    const Json* Array(const Json& object, const char* key, const std::string& where) {
        // Null stands for both an absent list and one of the wrong type; only the second records a
        // fault. The pointer leads into the parsed document, so it may be used only while the root
        // value lives.
        const auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_array()) {
            Fail(where, std::string("\"") + key + "\" is not a list");
            return nullptr;
        }
        return &*it;
    }

private:
    // A view, not a copy: the caller's text must outlive the reader. Both parse functions keep to
    // this because their reader is local to the call.
    std::string_view source_;
    std::string error_;
};

std::optional<Json> ParseJson(std::string_view text, FieldReader& reader) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and becomes an ordinary fault.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        reader.Fail("text", "is not valid JSON");
        return std::nullopt;
    }
    if (!reader.RequireObject(root, "top level")) return std::nullopt;
    return root;
}

// The handler name and argument of an event or a signal.
void ReadEventCall(FieldReader& reader, const Json& object, const std::string& where, AnimationEvent& event) {
    // Leaves event.time to the caller: clip events set it before this call, signals after it. The
    // other fields are still read after a fault, which changes nothing in the report because the
    // first one is kept.
    event.functionName = reader.String(object, "function", where, true);
    if (!reader.failed() && event.functionName.empty()) reader.Fail(where, "\"function\" is empty");
    event.intParameter = reader.Int(object, "int", where, 0);
    event.floatParameter = reader.Float(object, "float", where, false, 0.0f);
    event.stringParameter = reader.String(object, "string", where, false);
}

// Matching is exact and case-sensitive, here in lower case and for condition modes with capitals.
// An unknown word gives nullopt so that the caller can quote it in the fault together with its
// place.
std::optional<AnimatorControllerParameterType> ParameterType(const std::string& text) {
    if (text == "bool") return AnimatorControllerParameterType::Bool;
    if (text == "int") return AnimatorControllerParameterType::Int;
    if (text == "float") return AnimatorControllerParameterType::Float;
    if (text == "trigger") return AnimatorControllerParameterType::Trigger;
    return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& text) {
    if (text == "If") return AnimatorConditionMode::If;
    if (text == "IfNot") return AnimatorConditionMode::IfNot;
    if (text == "Greater") return AnimatorConditionMode::Greater;
    if (text == "Less") return AnimatorConditionMode::Less;
    if (text == "Equals") return AnimatorConditionMode::Equals;
    if (text == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

void ReadParameters(FieldReader& reader, const Json& root, AnimatorController& controller) {
    const Json* list = reader.Array(root, "parameters", "top level");
    if (!list) return;
    for (size_t i = 0; i < list->size() && !reader.failed(); ++i) {
        const std::string where = "parameters[" + std::to_string(i) + "]";
        const Json& item = (*list)[i];
        if (!reader.RequireObject(item, where)) return;
        AnimatorControllerParameter p;
        p.name = reader.String(item, "name", where, true);
        const std::string typeText = reader.String(item, "type", where, true);
        // Stops before the type lookup, so a missing "type" is reported as missing and not as an
        // unknown type.
        if (reader.failed()) return;
        const auto type = ParameterType(typeText);
        if (!type) {
            reader.Fail(where, "type \"" + typeText + "\" is not bool, int, float or trigger");
            return;
        }
        p.type = *type;
        // The parameter's type decides how "default" is read: 1.5 is refused for an int and taken
        // for a float. A trigger has no default, so a "default" given for one is not looked at.
        switch (p.type) {
            case AnimatorControllerParameterType::Bool:
                p.defaultBool = reader.Bool(item, "default", where, false);
                break;
            case AnimatorControllerParameterType::Int:
                p.defaultInt = reader.Int(item, "default", where, 0);
                break;
            case AnimatorControllerParameterType::Float:
                p.defaultFloat = reader.Float(item, "default", where, false, 0.0f);
                break;
            case AnimatorControllerParameterType::Trigger:
                break;
        }
        // Also reached when the default was faulty. The loop then ends on failed(), and finish()
        // drops the whole controller, so the half-read entry never gets out.
        controller.parameters.push_back(std::move(p));
    }
}

std::map<std::string, std::shared_ptr<const AnimationClipInfo>> ReadClips(FieldReader& reader,
                                                                          const Json& root) {
    // Keyed by clip name for the state lookup. The clips are held by shared pointer, so several
    // states can play the same clip object.
    std::map<std::string, std::shared_ptr<const AnimationClipInfo>> clips;
    const Json* list = reader.Array(root, "clips", "top level");
    if (!list) return clips;
    for (size_t i = 0; i < list->size() && !reader.failed(); ++i) {
        const std::string where = "clips[" + std::to_string(i) + "]";
        const Json& item = (*list)[i];
        if (!reader.RequireObject(item, where)) break;
        auto clip = std::make_shared<AnimationClipInfo>();
        clip->name = reader.String(item, "name", where, true);
        clip->length = reader.Float(item, "length", where, true, 1.0f);
        clip->loop = reader.Bool(item, "loop", where, false);
        if (reader.failed()) break;
        // Zero is accepted: safeLength() raises it to 0.001 seconds for timing.
        if (clip->length < 0.0f) {
            reader.Fail(where, "\"length\" is negative");
            break;
        }
        // Needed because emplace keeps the first entry of a name and would drop the second without
        // a word.
        if (clips.count(clip->name) > 0) {
            reader.Fail(where, "clip \"" + clip->name + "\" is declared twice");
            break;
        }
        if (const Json* events = reader.Array(item, "events", where)) {
            for (size_t e = 0; e < events->size() && !reader.failed(); ++e) {
                const std::string at = where + ".events[" + std::to_string(e) + "]";
                const Json& eventItem = (*events)[e];
                if (!reader.RequireObject(eventItem, at)) break;
                AnimationEvent event;
                event.time = reader.Float(eventItem, "time", at, true, 0.0f);
                ReadEventCall(reader, eventItem, at, event);
                if (reader.failed()) break;
                // Both ends count as inside: in a clip of length 1.0, events at 0 and 1.0 are
                // accepted and one at 1.1 is refused. Both values have been narrowed to float by
                // then, so the same number in the asset compares equal.
                if (event.time < 0.0f || event.time > clip->length) {
                    reader.Fail(at, "\"time\" lies outside the clip's length");
                    break;
                }
                // AddEvent sorts by time, so the asset may list its events in any order.
                clip->AddEvent(std::move(event));
            }
        }
        // A fault in an event leaves only the inner loop, so the clip is still stored here; the
        // outer loop then stops on failed() and the result is discarded.
        clips.emplace(clip->name, std::move(clip));
    }
    return clips;
}

void ReadStates(FieldReader& reader, const Json& item, const std::string& where,
                const std::map<std::string, std::shared_ptr<const AnimationClipInfo>>& clips,
                AnimatorControllerLayer& layer) {
    // A missing list is no fault at this point; ParseController refuses the layer afterwards when
    // it has no states.
    const Json* states = reader.Array(item, "states", where);
    if (!states) return;
    for (size_t s = 0; s < states->size() && !reader.failed(); ++s) {
        const std::string at = where + ".states[" + std::to_string(s) + "]";
        const Json& stateItem = (*states)[s];
        if (!reader.RequireObject(stateItem, at)) return;
        AnimatorState state;
        state.name = reader.String(stateItem, "name", at, true);
        const std::string clipName = reader.String(stateItem, "clip", at, false);
        state.speed = reader.Float(stateItem, "speed", at, false, 1.0f);
        const std::string speedParameter = reader.String(stateItem, "speedParameter", at, false);
        // An absent or empty text leaves speedParameter as AnimatorState sets it up, instead of
        // storing an empty name.
        if (!speedParameter.empty()) state.speedParameter = speedParameter;
        state.tag = reader.String(stateItem, "tag", at, false);
        if (reader.failed()) return;
        // Naming a clip is optional, but a name that is given must have been read by ReadClips.
        // Without one the state's clip pointer is not set here.
        if (!clipName.empty()) {
            const auto found = clips.find(clipName);
            if (found == clips.end()) {
                reader.Fail(at, "clip \"" + clipName + "\" is not declared");
                return;
            }
            state.clip = found->second;
        }
        // Runs before the push, otherwise the state would find itself and every state would look
        // like a duplicate.
        if (layer.FindState(state.name)) {
            reader.Fail(at, "state \"" + state.name + "\" is declared twice");
            return;
        }
        layer.states.push_back(std::move(state));
    }
}

void ReadTransitions(FieldReader& reader, const Json& item, const std::string& where,
                     AnimatorControllerLayer& layer) {
    // Checks the form of each transition only. The names in "from", "to" and "parameter" are kept
    // as texts and not looked up here, so a transition may name a state or parameter wherever it
    // stands in the asset.
    const Json* transitions = reader.Array(item, "transitions", where);
    if (!transitions) return;
    for (size_t t = 0; t < transitions->size() && !reader.failed(); ++t) {
        const std::string at = where + ".transitions[" + std::to_string(t) + "]";
        const Json& tItem = (*transitions)[t];
        if (!reader.RequireObject(tItem, at)) return;
        AnimatorStateTransition transition;
        transition.from = reader.String(tItem, "from", at, false);
        transition.to = reader.String(tItem, "to", at, true);
        transition.hasExitTime = reader.Bool(tItem, "hasExitTime", at, false);
        transition.exitTime = reader.Float(tItem, "exitTime", at, false, 1.0f);
        transition.duration = reader.Float(tItem, "duration", at, false, 0.0f);
        transition.offset = reader.Float(tItem, "offset", at, false, 0.0f);
        transition.canTransitionToSelf = reader.Bool(tItem, "canTransitionToSelf", at, false);
        if (reader.failed()) return;
        // Zero is allowed for both, and "offset" has no sign check. An exitTime above 1 passes as
        // well.
        if (transition.duration < 0.0f || transition.exitTime < 0.0f) {
            reader.Fail(at, "\"duration\" and \"exitTime\" must not be negative");
            return;
        }
        if (const Json* conditions = reader.Array(tItem, "conditions", at)) {
            for (size_t c = 0; c < conditions->size() && !reader.failed(); ++c) {
                const std::string cAt = at + ".conditions[" + std::to_string(c) + "]";
                const Json& cItem = (*conditions)[c];
                if (!reader.RequireObject(cItem, cAt)) return;
                AnimatorCondition condition;
                condition.parameter = reader.String(cItem, "parameter", cAt, true);
                const std::string modeText = reader.String(cItem, "mode", cAt, true);
                condition.threshold = reader.Float(cItem, "threshold", cAt, false, 0.0f);
                if (reader.failed()) return;
                // The mode is looked up only after the failed() test, so a missing "mode" keeps
                // its own message. The threshold is read for each mode and is 0 when left out.
                const auto mode = ConditionMode(modeText);
                if (!mode) {
                    reader.Fail(cAt, "mode \"" + modeText + "\" is not a condition mode");
                    return;
                }
                condition.mode = *mode;
                transition.conditions.push_back(std::move(condition));
            }
        }
        // "exitTime" alone does not count: { "to": "Idle", "exitTime": 0.5 } is refused until
        // "hasExitTime" is true or a condition is added. When "conditions" is not a list this test
        // can fail too, but the earlier fault is the one kept.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            reader.Fail(at, "has neither an exit time nor a condition, so it could never be taken");
            return;
        }
        layer.transitions.push_back(std::move(transition));
    }
}

// The first argument of Warn is a key made of kind and path, such as "timeline-load:intro", so a
// controller and a timeline of the same path report under different keys.
void ReportLoadFault(std::string_view kind, std::string_view path, const std::string& message) {
    AnimationSystem::Warn(std::string(kind) + "-load:" + std::string(path), message);
}

}  // namespace

std::shared_ptr<AnimatorController> AnimationContent::ParseController(std::string_view text,
                                                                      std::string_view source,
                                                                      std::string* error) {
    FieldReader reader(source);
    // Each return goes through here, so the result is null exactly when the reader has failed. On
    // success the error text is cleared, so a string the caller uses again does not keep an old
    // fault. The caller may pass null for error.
    auto finish = [&](std::shared_ptr<AnimatorController> result) {
        if (reader.failed()) {
            if (error) *error = reader.error();
            return std::shared_ptr<AnimatorController>();
        }
        if (error) error->clear();
        return result;
    };
    const std::optional<Json> root = ParseJson(text, reader);
    // ParseJson records a fault whenever it gives nothing back, so finish() fills in the error
    // here.
    if (!root) return finish(nullptr);

    auto controller = std::make_shared<AnimatorController>();
    // An asset without a name takes its source, which is the path when it comes from
    // LoadController.
    controller->name = reader.String(*root, "name", "top level", false, std::string(source));
    ReadParameters(reader, *root, *controller);
    // The map lives only for this call. Clips named by a state live on through the state's
    // pointer, and the rest are released on return.
    const auto clips = ReadClips(reader, *root);
    const Json* layers = reader.Array(*root, "layers", "top level");
    // The failed() test avoids a second report when "layers" was present but mistyped. The loop
    // below still tests the pointer, as it is null in that case too.
    if (!reader.failed() && (!layers || layers->empty()))
        reader.Fail("top level", "\"layers\" is missing or empty");
    for (size_t l = 0; layers && l < layers->size() && !reader.failed(); ++l) {
        const std::string where = "layers[" + std::to_string(l) + "]";
        const Json& item = (*layers)[l];
        if (!reader.RequireObject(item, where)) break;
        AnimatorControllerLayer layer;
        // Unnamed layers are named by index: the first is "Base Layer", the second "Layer 1".
        layer.name =
            reader.String(item, "name", where, false, l == 0 ? "Base Layer" : "Layer " + std::to_string(l));
        layer.defaultState = reader.String(item, "default", where, false);
        layer.defaultWeight = reader.Float(item, "weight", where, false, 1.0f);
        layer.ikPass = reader.Bool(item, "ikPass", where, false);
        ReadStates(reader, item, where, clips, layer);
        if (reader.failed()) break;
        if (layer.states.empty()) {
            reader.Fail(where, "has no states");
            break;
        }
        // Must follow ReadStates, since the first state read stands in for a missing default. The
        // check after it then refuses a default that names no state of this layer, such as "Idle"
        // where only "Attack" is declared.
        if (layer.defaultState.empty()) layer.defaultState = layer.states.front().name;
        if (!layer.FindState(layer.defaultState)) {
            reader.Fail(where, "default state \"" + layer.defaultState + "\" is not one of its states");
            break;
        }
        ReadTransitions(reader, item, where, layer);
        // A fault in the transitions does not skip this push; the loop ends on failed() and
        // finish() discards all the layers.
        controller->layers.push_back(std::move(layer));
    }
    return finish(std::move(controller));
}

std::shared_ptr<TimelineAsset> AnimationContent::ParseTimeline(std::string_view text, std::string_view source,
                                                               std::string* error) {
    FieldReader reader(source);
    auto finish = [&](std::shared_ptr<TimelineAsset> result) {
        if (reader.failed()) {
            if (error) *error = reader.error();
            return std::shared_ptr<TimelineAsset>();
        }
        if (error) error->clear();
        return result;
    };
    const std::optional<Json> root = ParseJson(text, reader);
    if (!root) return finish(nullptr);

    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = reader.String(*root, "name", "top level", false, std::string(source));
    // Read as a double, without the float range limit used for clip lengths. It is required, may
    // be zero, and must be known before the signals because their times are checked against it.
    timeline->duration = reader.Number(*root, "duration", "top level", true, 0.0);
    if (!reader.failed() && timeline->duration < 0.0) reader.Fail("top level", "\"duration\" is negative");
    const Json* signals = reader.Array(*root, "signals", "top level");
    for (size_t i = 0; signals && i < signals->size() && !reader.failed(); ++i) {
        const std::string where = "signals[" + std::to_string(i) + "]";
        const Json& item = (*signals)[i];
        if (!reader.RequireObject(item, where)) break;
        TimelineSignal signal;
        signal.time = reader.Number(item, "time", where, true, 0.0);
        ReadEventCall(reader, item, where, signal.event);
        // The signal keeps its time as a double, and the event carries the same time rounded to
        // float.
        signal.event.time = static_cast<float>(signal.time);
        signal.receiver = reader.String(item, "receiver", where, false);
        signal.retroactive = reader.Bool(item, "retroactive", where, false);
        signal.emitOnce = reader.Bool(item, "emitOnce", where, false);
        if (reader.failed()) break;
        // Compared as doubles with both ends inside: with a duration of 3.5 a signal at 3.5 is
        // accepted and one at 3.6 refused. In a timeline of duration 0 only time 0 is possible.
        if (signal.time < 0.0 || signal.time > timeline->duration) {
            reader.Fail(where, "\"time\" lies outside the timeline's duration");
            break;
        }
        timeline->AddSignal(std::move(signal));
    }
    return finish(std::move(timeline));
}

std::shared_ptr<const AnimatorController> AnimationContent::LoadController(std::string_view path) {
    // Registered assets come first, so one put in from code under this path is used in place of
    // the text.
    if (auto registered = Resources::Load<AnimatorController>(path)) return registered;
    const std::shared_ptr<const TextAsset> text = Resources::LoadText(path);
    if (!text) {
        ReportLoadFault("controller", path,
                        "animator controller \"" + std::string(path) + "\" does not exist");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<AnimatorController> controller = ParseController(text->text, path, &error);
    // Nothing is registered for a refused or missing asset, so the next load of the path looks for
    // the text and parses it again.
    if (!controller) {
        ReportLoadFault("controller", path, "animator controller refused: " + error);
        return nullptr;
    }
    Resources::Register<AnimatorController>(std::string(path), controller);
    return controller;
}

std::shared_ptr<const TimelineAsset> AnimationContent::LoadTimeline(std::string_view path) {
    // Same route as LoadController with the timeline type: registered asset, then text, then parse
    // and register. Both failures return null after a report.
    if (auto registered = Resources::Load<TimelineAsset>(path)) return registered;
    const std::shared_ptr<const TextAsset> text = Resources::LoadText(path);
    if (!text) {
        ReportLoadFault("timeline", path, "timeline \"" + std::string(path) + "\" does not exist");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<TimelineAsset> timeline = ParseTimeline(text->text, path, &error);
    if (!timeline) {
        ReportLoadFault("timeline", path, "timeline refused: " + error);
        return nullptr;
    }
    Resources::Register<TimelineAsset>(std::string(path), timeline);
    return timeline;
}

}  // namespace engine
