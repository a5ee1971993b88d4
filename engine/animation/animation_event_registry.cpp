/*
 * Delivers animation events to behaviours by handler name. AddEntry files a handler for a class
 * under its name in one shared registry; Send finds the name, goes through the target's live
 * behaviours and lets Resolve pick for each the handler of its nearest class. Choices are cached
 * by name and dynamic type, and each registration clears that cache, so handlers may be added at
 * any time.
 */
#include "engine/animation/animation_event_registry.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#if defined(__GXX_ABI_VERSION)
#include <cxxabi.h>
#define ENGINE_HAS_ITANIUM_RTTI 1
#endif

namespace engine {

namespace {

struct Entry {
    const std::type_info* type = nullptr;
    bool (*isA)(const Behaviour&) = nullptr;
    std::shared_ptr<const std::function<bool(Behaviour&, const AnimationEvent&)>> invoker;
};

struct Registry {
    // The transparent std::less<> lets find take a string_view without building a string. Entries
    // are appended or replaced in place, so a cached index keeps its meaning.
    std::map<std::string, std::vector<Entry>, std::less<>> byName;
    // (name, dynamic type) -> index of the entry that serves it, or -1; cleared by every registration.
    std::map<std::pair<std::string, std::type_index>, int32_t> resolved;
};

Registry& GetRegistry() {
    // Built on first use, so registrations run by static initialisers find it ready.
    static Registry registry;
    return registry;
}

// The classes `type` derives from, nearest first (breadth first), itself included. Without the
// Itanium type information only the class itself is known.
std::vector<const std::type_info*> Ancestry(const std::type_info& type) {
    std::vector<const std::type_info*> order;
    std::deque<const std::type_info*> queue{&type};
    while (!queue.empty()) {
        const std::type_info* current = queue.front();
        queue.pop_front();
        bool seen = false;
        // Compares types by value, since one type may have several type_info objects across shared
        // libraries. A base reached by two paths is listed once: D from B1 and B2, both from A,
        // gives D, B1, B2, A.
        for (const std::type_info* t : order) seen = seen || *t == *current;
        if (seen) continue;
        order.push_back(current);
#if defined(ENGINE_HAS_ITANIUM_RTTI)
        // The first kind describes one plain base, the second several or virtual bases. A class
        // without bases matches neither and ends its path.
        if (auto* single = dynamic_cast<const abi::__si_class_type_info*>(current)) {
            queue.push_back(single->__base_type);
        } else if (auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(current)) {
            for (unsigned i = 0; i < multiple->__base_count; ++i)
                queue.push_back(multiple->__base_info[i].__base_type);
        }
#endif
    }
    return order;
}

// The entries must be the list filed under this name, because the cache key holds only name and
// type. Ancestors form the outer loop, so the nearest class wins over registration order: with
// Base at 0 and Derived at 1, a Derived object gets 1.
int32_t Resolve(Registry& registry, const std::vector<Entry>& entries, const std::string& name,
                const Behaviour& behaviour) {
    const std::type_info& dynamicType = typeid(behaviour);
    const auto key = std::make_pair(name, std::type_index(dynamicType));
    if (auto it = registry.resolved.find(key); it != registry.resolved.end()) return it->second;
    int32_t chosen = -1;
    for (const std::type_info* ancestor : Ancestry(dynamicType)) {
        for (size_t i = 0; i < entries.size() && chosen < 0; ++i) {
            if (*entries[i].type == *ancestor) chosen = static_cast<int32_t>(i);
        }
        if (chosen >= 0) break;
    }
    if (chosen < 0) {
        // No ancestry information (or an unusual hierarchy): the first registration whose class the
        // behaviour is an instance of.
        for (size_t i = 0; i < entries.size() && chosen < 0; ++i) {
            if (entries[i].isA(behaviour)) chosen = static_cast<int32_t>(i);
        }
    }
    // A miss is cached as -1 too, so unhandled types are not searched again.
    registry.resolved[key] = chosen;
    return chosen;
}

}  // namespace

void AnimationEvents::AddEntry(std::string name, const std::type_info& type, bool (*isA)(const Behaviour&),
                               Invoker invoker) {
    Registry& registry = GetRegistry();
    // A new entry may be nearer than a cached choice or answer a cached -1.
    registry.resolved.clear();
    auto shared =
        std::make_shared<const std::function<bool(Behaviour&, const AnimationEvent&)>>(std::move(invoker));
    std::vector<Entry>& entries = registry.byName[name];
    for (Entry& entry : entries) {
        if (*entry.type == type) {  // registering again replaces the handler
            // Only the pointer changes, so a handler replaced while it runs stays alive through
            // the copy Send holds.
            entry.invoker = std::move(shared);
            return;
        }
    }
    entries.push_back(Entry{&type, isA, std::move(shared)});
}

int32_t AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    Registry& registry = GetRegistry();
    int32_t called = 0;
    auto it = registry.byName.find(event.functionName);
    if (it != registry.byName.end()) {
        // The receivers are fixed before the first call: a handler may add or destroy components.
        std::vector<Ref<Behaviour>> receivers;
        for (const auto& component : target.components()) {
            if (!component->IsAlive()) continue;
            if (auto* b = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(b);
        }
        const AnimationEvent copy = event;  // a handler may swap the clip that holds the event
        for (Ref<Behaviour>& ref : receivers) {
            Behaviour* b = ref.get();
            if (!b) continue;
            // Looked up again for each receiver, as the previous handler may have registered
            // others.
            auto found = registry.byName.find(copy.functionName);
            if (found == registry.byName.end()) break;
            const int32_t index = Resolve(registry, found->second, copy.functionName, *b);
            if (index < 0) continue;
            // Held by value: a handler may register more handlers and move the entries.
            const auto invoker = found->second[static_cast<size_t>(index)].invoker;
            // Counts only handlers that return true; if none does, the warning below is given.
            if ((*invoker)(*b, copy)) ++called;
        }
    }
    if (called == 0) {
        AnimationSystem::Warn(
            "event:" + event.functionName,
            "event \"" + event.functionName + "\" sent to \"" + target.name + "\" has no receiver");
    }
    return called;
}

int32_t AnimationEvents::Send(GameObject& target, std::string_view functionName) {
    AnimationEvent event;
    event.functionName = std::string(functionName);
    return Send(target, event);
}

bool AnimationEvents::IsRegistered(std::string_view name) {
    Registry& registry = GetRegistry();
    auto it = registry.byName.find(name);
    return it != registry.byName.end() && !it->second.empty();
}

bool AnimationEvents::Handles(const Behaviour& behaviour, std::string_view name) {
    Registry& registry = GetRegistry();
    auto it = registry.byName.find(name);
    if (it == registry.byName.end()) return false;
    // Uses the same choice as Send, and fills the same cache.
    return Resolve(registry, it->second, it->first, behaviour) >= 0;
}

}  // namespace engine
