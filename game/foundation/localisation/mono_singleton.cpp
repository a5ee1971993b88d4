#include "game/foundation/localisation/mono_singleton.h"

#include <unordered_map>

#include "engine/core/engine.h"

namespace mono_singleton_detail {

namespace {

// Holds the class-wide state of every singleton class for one engine.
class SingletonRegistry : public engine::EngineSystem {
public:
    // Node-based, so a state's address stays valid while other classes are added.
    std::unordered_map<std::type_index, SingletonState> states;
};

}  // namespace

SingletonState* StateOf(std::type_index type) {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    if (!running) return nullptr;
    return &running->System<SingletonRegistry>().states[type];
}

}  // namespace mono_singleton_detail
