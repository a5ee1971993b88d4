/*
 * Connects a behaviour to the current engine, which holds the update lists, delayed calls and
 * sequences. Stopping, cancelling and asking are harmless without an engine, while starting a
 * sequence or a delayed call goes through Engine::Current. The default per-frame methods clear
 * their own bit in wants_.
 */
#include "engine/core/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the engine is told, so code reached from that call sees the new value. Without an
    // engine or object only the flag changes.
    enabled_ = enabled;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine || !gameObject()) return;
    if (enabled) {
        engine->EnableBehaviour(*this);
    } else {
        engine->DisableBehaviour(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && IsAlive();
}

CoroutineHandle Behaviour::StartCoroutine(Routine routine) {
    // A sequence cannot start on an inactive or destroyed object, as in the game's engine.
    if (!gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) return CoroutineHandle();
    return Engine::Current().coroutines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(CoroutineHandle& handle) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->coroutines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->coroutines().StopAllOf(this);
}

void Behaviour::Invoke(std::string name, std::function<void()> call, float delay) {
    // The -1 takes the place of the repeat rate that InvokeRepeating passes.
    Engine::Current().AddInvoke(*this, std::move(name), std::move(call), delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> call, float delay, float repeatRate) {
    Engine::Current().AddInvoke(*this, std::move(name), std::move(call), delay, repeatRate);
}

void Behaviour::CancelInvoke() {
    // A null name stands for all of this behaviour's calls.
    if (Engine* engine = Engine::CurrentOrNull()) engine->CancelInvokes(*this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& name) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->CancelInvokes(*this, &name);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->HasInvoke(*this, name);
}

// Clears one bit: from 7, wants_ becomes 6. An override that calls this base version clears it
// too.
void Behaviour::FixedUpdate() { wants_ &= static_cast<uint8_t>(~kWantsFixedUpdate); }
void Behaviour::Update() { wants_ &= static_cast<uint8_t>(~kWantsUpdate); }
void Behaviour::LateUpdate() { wants_ &= static_cast<uint8_t>(~kWantsLateUpdate); }

}  // namespace engine
