#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace engine {

class Behaviour;

// Something the animation system advances once per frame: animators, legacy clip players, skeletal
// figures and cut-scene directors. It receives the frame's scaled and unscaled time and picks the one
// its update mode asks for.
class AnimationTickable {
public:
    virtual void AnimationTick(float deltaTime, float unscaledDeltaTime) = 0;

protected:
    ~AnimationTickable() = default;
};

// Advances every enabled animation component once per frame, between the sequences and LateUpdate,
// in the order the components were enabled. Also keeps the animation diagnostics of the run (unknown
// events, parameters and states), each reported once.
class AnimationSystem : public EngineSystem {
public:
    int32_t order() const override { return 0; }
    void BeforeLateUpdate() override;
    void Shutdown() override;

    // Registration, from the components' OnEnable and OnDisable. Adding twice does nothing.
    void Add(Behaviour& component, AnimationTickable& tickable);
    void Remove(const Behaviour& component);
    size_t count() const;

    // Writes a warning once per key to the standard error and keeps it for tests.
    void Report(std::string_view onceKey, std::string message);
    const std::vector<std::string>& messages() const { return messages_; }
    bool HasReported(std::string_view text) const;

    // The running engine's system, for reports from code without one at hand; nothing when no engine runs.
    static void Warn(std::string_view onceKey, std::string message);

private:
    struct Entry {
        Ref<Behaviour> component;
        const Behaviour* raw = nullptr;
        AnimationTickable* tickable = nullptr;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    bool ticking_ = false;
    std::vector<std::string> messages_;
    std::unordered_set<std::string> reportedKeys_;
};

}  // namespace engine
