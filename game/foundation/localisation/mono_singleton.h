#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace mono_singleton_detail {

// The class-wide state of one singleton class. It is kept per engine, so that every run (and every
// test with its fresh engine) starts with no instance and not destroyed.
struct SingletonState {
    engine::Ref<engine::Component> s_Instance;
    bool s_IsDestroyed = false;
};

// The state of the class `type` in the running engine; null when no engine runs.
SingletonState* StateOf(std::type_index type);

}  // namespace mono_singleton_detail

// Base of the application-wide components that are created on first use and survive scene changes.
// T is the component class itself and names its object with `static constexpr std::string_view
// kClassName`.
template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    // None once the singleton has been destroyed; otherwise the registered instance; otherwise the
    // first active component of type T in the loaded scenes, which becomes the registered one;
    // otherwise a new object named after the class, kept across scene loads, with a T added to it
    // (its Awake runs before this returns, unless a scene or template is being built).
    static T* Instance();

    // True once an instance has been destroyed in this run: Instance() then stays none, so nothing
    // re-creates the service while the application shuts down.
    static bool IsDestroyed();

protected:
    MonoSingleton() = default;

    // The destruction handler: destroys the registered instance if it is another one still alive,
    // clears it and marks the class destroyed for the rest of the run.
    void OnDestroy() override;
};

template <typename T>
T* MonoSingleton<T>::Instance() {
    mono_singleton_detail::SingletonState* state = mono_singleton_detail::StateOf(typeid(T));
    if (!state || state->s_IsDestroyed) return nullptr;
    if (engine::Component* registered = state->s_Instance.get()) return static_cast<T*>(registered);

    if (T* found = engine::FindObjectOfType<T>()) {
        state->s_Instance = found;
        return found;
    }
    engine::GameObject* object = engine::GameObject::Create(std::string(T::kClassName));
    engine::DontDestroyOnLoad(object);
    T* created = object->AddComponent<T>();
    state->s_Instance = created;
    return created;
}

template <typename T>
bool MonoSingleton<T>::IsDestroyed() {
    const mono_singleton_detail::SingletonState* state = mono_singleton_detail::StateOf(typeid(T));
    return state && state->s_IsDestroyed;
}

template <typename T>
void MonoSingleton<T>::OnDestroy() {
    mono_singleton_detail::SingletonState* state = mono_singleton_detail::StateOf(typeid(T));
    if (!state) return;
    engine::Component* registered = state->s_Instance.get();
    if (registered && registered != this) engine::Destroy(registered);
    state->s_Instance = nullptr;
    state->s_IsDestroyed = true;
}
