#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

// The static instance slot of a manager component: one copy of the manager serves through its class's
// `instance`, and a second copy that wakes while the first lives removes its own object.
//
//     void ScenesManager::Awake() {
//         if (!engine::ClaimInstance(instance, this)) return;
//         ...
//     }
//     void ScenesManager::OnDestroy() { engine::ReleaseInstance(instance, this); }
//
// ClaimInstance makes `self` the instance and answers true, or, when another copy holds the slot,
// destroys `self`'s game object and answers false (the caller's Awake stops there).
template <typename T>
bool ClaimInstance(T*& slot, T* self) {
    if (slot != nullptr && slot != self) {
        Destroy(self->gameObject());
        return false;
    }
    slot = self;
    return true;
}

// Clears the slot when `self` still holds it; a copy that lost the claim leaves the slot alone.
template <typename T>
void ReleaseInstance(T*& slot, const T* self) {
    if (slot == self) slot = nullptr;
}

}  // namespace engine
