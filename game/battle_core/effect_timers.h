#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"

// Removes its one-shot effect `destroyTime` seconds after its first frame; with `type` 0 the effect is
// first laid on the floor (height 0.09).
class DestroyTimer : public engine::Behaviour {
public:
    float destroyTime = 0.5f;
    float time = 0.0f;
    int32_t type = 0;

protected:
    void Start() override;

private:
    engine::Routine Wait();
};

// Removes its one-shot effect `destroyDelay` seconds after its first frame.
class EffectDestroyTimer : public engine::Behaviour {
public:
    float destroyDelay = 1.0f;

protected:
    void Start() override;

private:
    engine::Routine Wait();
};

// A pooled effect shown again and again: `OnEffect` shows it and hides it 1.5 s later.
class EffectTimer : public engine::Behaviour {
public:
    bool isUsed = false;
    float delay = 1.5f;

    void OnEffect();

private:
    engine::Routine Wait();
};

// A flash that hides itself `time` seconds after each showing (the wait is fixed at the first showing).
class SetActiveTimer : public engine::Behaviour {
public:
    float time = 0.2f;
    float delay = -1.0f;
    engine::CoroutineHandle container;

protected:
    void OnEnable() override;

private:
    engine::Routine Wait();
};
