/*
 * Timed removal and hiding of effects, each run by a coroutine on the effect's own object. The two
 * destroy timers start their wait once, in `Start`, and end by destroying the object. The other
 * two only deactivate it, so it can be shown again.
 */
#include "game/battle_core/effect_timers.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

void DestroyTimer::Start() {
    if (type == 0) {
        const engine::Vector3 at = transform()->position();
        transform()->SetPosition(engine::Vector3(at.x, 0.09f, at.z));
    }
    time = destroyTime;
    StartCoroutine(Wait());
}

engine::Routine DestroyTimer::Wait() {
    co_await engine::WaitForSeconds(time);
    engine::Destroy(gameObject());
}

void EffectDestroyTimer::Start() {
    StartCoroutine(Wait());
}

engine::Routine EffectDestroyTimer::Wait() {
    co_await engine::WaitForSeconds(destroyDelay);
    engine::Destroy(gameObject());
}

void EffectTimer::OnEffect() {
    isUsed = true;
    gameObject()->SetActive(true);
    // A second call while showing starts a second wait; the first to end hides the effect (and hiding
    // stops the other).
    StartCoroutine(Wait());
}

engine::Routine EffectTimer::Wait() {
    co_await engine::WaitForSeconds(delay);
    // Cleared before the object is deactivated, since that stops its coroutines.
    isUsed = false;
    gameObject()->SetActive(false);
}

void SetActiveTimer::OnEnable() {
    if (delay < 0.0f) delay = time;
    // Without this, a wait left from an earlier showing could hide the new one too soon.
    StopCoroutine(container);
    container = StartCoroutine(Wait());
}

engine::Routine SetActiveTimer::Wait() {
    co_await engine::WaitForSeconds(delay);
    container = engine::CoroutineHandle();
    gameObject()->SetActive(false);
}
