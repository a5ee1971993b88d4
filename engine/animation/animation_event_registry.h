#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/animation/animation_clip_info.h"
#include "engine/core/behaviour.h"

namespace engine {

class GameObject;

// The handlers that animation events, legacy clips and cut-scene signals call by name. Content registers
// the handlers of each component class at start-up, from the registration function it calls with the
// rest of its set-up:
//
//     AnimationEvents::Register<MyEnemy>("AttackHit", &MyEnemy::AttackHit);
//
// Never from a static initialiser: an object file of a static library that nothing else refers to is
// left out of the link, and its initialisers with it, so its handlers would silently be missing.
//
// A handler takes nothing, an int, a float, a text or the whole event. An event sent to an object
// calls the handler of that name on each of its behaviours (enabled or not, like the game's engine)
// whose class registered one, looked up by the behaviour's dynamic type: a registration for a base
// class serves its derived classes, and the one of the nearest class wins when several apply.
// An event no behaviour handles is reported once to the animation log and otherwise ignored.
class AnimationEvents {
public:
    template <typename T>
    static void Register(std::string name, void (T::*handler)()) {
        Add<T>(std::move(name), [handler](T& t, const AnimationEvent&) { (t.*handler)(); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*handler)(int32_t)) {
        Add<T>(std::move(name), [handler](T& t, const AnimationEvent& e) { (t.*handler)(e.intParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*handler)(float)) {
        Add<T>(std::move(name), [handler](T& t, const AnimationEvent& e) { (t.*handler)(e.floatParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*handler)(const std::string&)) {
        Add<T>(std::move(name),
               [handler](T& t, const AnimationEvent& e) { (t.*handler)(e.stringParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*handler)(std::string)) {
        Add<T>(std::move(name),
               [handler](T& t, const AnimationEvent& e) { (t.*handler)(e.stringParameter); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*handler)(const AnimationEvent&)) {
        Add<T>(std::move(name), [handler](T& t, const AnimationEvent& e) { (t.*handler)(e); });
    }
    // Any callable taking (T&, const AnimationEvent&).
    template <typename T>
    static void RegisterCallable(std::string name, std::function<void(T&, const AnimationEvent&)> handler) {
        Add<T>(std::move(name), std::move(handler));
    }

    // Calls the event's handler on every behaviour of `target`; returns how many were called.
    static int32_t Send(GameObject& target, const AnimationEvent& event);
    static int32_t Send(GameObject& target, std::string_view functionName);
    // Whether any class registered a handler of that name.
    static bool IsRegistered(std::string_view name);
    // Whether the behaviour's class (or a base) handles the name.
    static bool Handles(const Behaviour& behaviour, std::string_view name);

private:
    using Invoker = std::function<bool(Behaviour&, const AnimationEvent&)>;

    template <typename T, typename F>
    static void Add(std::string name, F handler) {
        static_assert(std::is_base_of_v<Behaviour, T>, "animation event handlers belong to behaviours");
        AddEntry(
            std::move(name), typeid(T),
            [](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; },
            [handler = std::move(handler)](Behaviour& b, const AnimationEvent& e) {
                T* t = dynamic_cast<T*>(&b);
                if (!t) return false;
                handler(*t, e);
                return true;
            });
    }
    static void AddEntry(std::string name, const std::type_info& type, bool (*isA)(const Behaviour&),
                         Invoker invoker);
};

}  // namespace engine
