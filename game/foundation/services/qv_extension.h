#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/foundation/services/qv_tools.h"

namespace engine {
class ParticleSystem;
}

// The in-house utility extensions every screen uses: null-safe show and hide, template copies under a
// parent, and small text helpers.
class QvExtension {
public:
    // Shows or hides the component's object (through SetActiveSafe). Nothing for no component.
    static void SetActive(const engine::Component* component, bool active);
    // Changes the object's own active state only when it differs. Nothing for no object.
    static void SetActiveSafe(engine::GameObject* object, bool isActive);

    // QvTools::AddGameObj as an extension of the parent.
    static engine::GameObject* AddGameObj(engine::GameObject* parent, const engine::Prefab& prefab,
                                          bool isChangeLayer = false, bool isPreSize = false) {
        return QvTools::AddGameObj(parent, prefab, isChangeLayer, isPreSize);
    }
    template <typename T>
    static T* AddChild(engine::GameObject* parent, const engine::Prefab& prefab, bool isChangeLayer = false,
                       bool isPreSize = false) {
        return QvTools::AddChild<T>(parent, prefab, isChangeLayer, isPreSize);
    }
    // A copy of the source's template beside the source, with the source's local position and rotation.
    static engine::GameObject* Clone(engine::GameObject& source, const engine::Prefab& sourcePrefab,
                                     bool isChangeLayer = false, bool isPreSize = false) {
        return QvTools::AddChildByClone(source, sourcePrefab, isChangeLayer, isPreSize);
    }
    template <typename T>
    static T* Clone(const T& source, const engine::Prefab& sourcePrefab, bool isChangeLayer = false,
                    bool isPreSize = false) {
        engine::GameObject* copy =
            QvTools::AddChildByClone(*source.gameObject(), sourcePrefab, isChangeLayer, isPreSize);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Adds the pair, or replaces the value when the key exists.
    template <typename Map, typename Key, typename Value>
    static void AddSafe(Map& map, const Key& key, Value&& value) {
        map.insert_or_assign(key, std::forward<Value>(value));
    }

    // Switches the particle system's emission on or off. Nothing for no system.
    static void SetEmit(engine::ParticleSystem* particleSystem, bool isEmit);

    // The text followed by the platform's line separator.
    static std::string AddlineToText(std::string_view text);
    // Nothing for no text; the whole text upper-cased when shorter than 2 characters; else the first
    // character upper-cased and the rest unchanged.
    static std::string FirstLetterToUpper(std::string_view text);
    // The text read as a decimal integer; 0 when it is not one (or does not fit in 32 bits).
    static int32_t ToInt(std::string_view text);
    static engine::Vector3 ToVec3(const engine::Vector2& v) { return engine::Vector3(v.x, v.y, 0.0f); }

    // The element type of a list.
    template <typename List>
    using GetTypeInList = typename List::value_type;
};
