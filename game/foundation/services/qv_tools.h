#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"

// The object-creation work behind the utility extensions: copies of templates placed under a parent the
// way a screen list expects them (at the parent's origin, unrotated, unit scale unless told otherwise).
class QvTools {
public:
    // Creates a copy of the template. When the parent exists the copy is placed under it (a UI rectangle
    // keeps the template's offset corners), its local position becomes zero and its local rotation none,
    // its local scale one unless isPreSize keeps the template's; with isChangeLayer the copy and all its
    // descendants take the parent's layer. Returns the copy.
    static engine::GameObject* AddGameObj(engine::GameObject* parent, const engine::Prefab& prefab,
                                          bool isChangeLayer = false, bool isPreSize = false);

    // The same, returning the copy's component of type T (null when the template has none).
    template <typename T>
    static T* AddChild(engine::GameObject* parent, const engine::Prefab& prefab, bool isChangeLayer = false,
                       bool isPreSize = false) {
        engine::GameObject* copy = AddGameObj(parent, prefab, isChangeLayer, isPreSize);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // A copy of the template a live object was made from, placed beside that object (under its parent)
    // with the object's local position and rotation. The engine copies objects only from templates, so
    // the caller names the source's template.
    static engine::GameObject* AddChildByClone(engine::GameObject& source, const engine::Prefab& sourcePrefab,
                                               bool isChangeLayer = false, bool isPreSize = false);

    // Gives the object and all its descendants the layer.
    static void SetLayerRecursively(engine::GameObject& object, int32_t layer);
};
