/*
 * Keeps a log of the animation event handlers called on one object, so that tests can compare
 * their order, number and frames. RegisterHandlers ties the event names to member functions in
 * engine::AnimationEvents; the handlers pass through Record, which appends to the call list that
 * Names and Count read back.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_event_registry.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"

namespace animation_test {

// A behaviour that records every animation event handler called on it, with the frame it came in.
class EventProbe : public engine::Behaviour {
public:
    struct Call {
        std::string name;
        // Engine frame count at the time of the call, not a frame within a clip; tests subtract a
        // start frame from it.
        int32_t frame = 0;
        // Holds the argument of Damage and stays 0 for handlers without one.
        int32_t intValue = 0;
    };
    std::vector<Call> calls;
    // Run inside the handler of "Hook", for tests that change the animator from an event.
    std::function<void()> onHook;

    void Hit() { Record("Hit"); }
    void EndAttack() { Record("EndAttack"); }
    void Step() { Record("Step"); }
    void Damage(int32_t amount) { Record("Damage", amount); }
    void Hook() {
        // Recording comes first, so the call is in the list even if onHook stops or destroys the
        // component that sent the event.
        Record("Hook");
        if (onHook) onHook();
    }
    void Signal() { Record("Signal"); }
    void Other() { Record("Other"); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.name);
        return names;
    }
    int32_t Count(const std::string& name) const {
        int32_t n = 0;
        for (const Call& c : calls) n += c.name == name ? 1 : 0;
        return n;
    }

    static void RegisterHandlers() {
        engine::AnimationEvents::Register<EventProbe>("Hit", &EventProbe::Hit);
        engine::AnimationEvents::Register<EventProbe>("EndAttack", &EventProbe::EndAttack);
        engine::AnimationEvents::Register<EventProbe>("Step", &EventProbe::Step);
        engine::AnimationEvents::Register<EventProbe>("Damage", &EventProbe::Damage);
        engine::AnimationEvents::Register<EventProbe>("Hook", &EventProbe::Hook);
        engine::AnimationEvents::Register<EventProbe>("Signal", &EventProbe::Signal);
        engine::AnimationEvents::Register<EventProbe>("Other", &EventProbe::Other);
    }

private:
    void Record(std::string name, int32_t value = 0) {
        calls.push_back(Call{std::move(name), engine::Time::frameCount(), value});
    }
};

}  // namespace animation_test
