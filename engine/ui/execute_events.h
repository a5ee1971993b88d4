#pragma once

#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

// Finding and calling the event handlers of interface I on objects.
class ExecuteEvents {
public:
    // Whether the object has a handler of I that takes part now (alive; a behaviour active and enabled).
    template <typename I>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->IsAlive()) return false;
        for (const auto& c : target->components()) {
            if (Accepts<I>(c.get())) return true;
        }
        return false;
    }

    // The nearest object from `root` upwards with a handler of I, or null.
    template <typename I>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<I>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Calls `call(handler)` on every handler of I on the object. A handler destroyed by an earlier one
    // is skipped. True when there was a handler.
    template <typename I, typename Call>
    static bool Execute(GameObject* target, Call call) {
        if (!target || !target->IsAlive()) return false;
        std::vector<std::pair<Ref<Component>, I*>> handlers;
        for (const auto& c : target->components()) {
            if (Accepts<I>(c.get())) handlers.emplace_back(Ref<Component>(c.get()), dynamic_cast<I*>(c.get()));
        }
        for (auto& [ref, handler] : handlers) {
            Component* c = ref.get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
            call(*handler);
        }
        return !handlers.empty();
    }

    // Execute on the nearest object from `root` upwards that has a handler; returns that object.
    template <typename I, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* root, Call call) {
        GameObject* target = GetEventHandler<I>(root);
        if (target) Execute<I>(target, call);
        return target;
    }

private:
    template <typename I>
    static bool Accepts(Component* c) {
        if (!c || !c->IsAlive() || !dynamic_cast<I*>(c)) return false;
        if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace engine
