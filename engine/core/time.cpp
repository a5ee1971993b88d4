/*
 * Answers game code's time queries from the TimeState of the current engine, looked up anew on
 * each call, so nothing is cached here. During a fixed step the delta and the scaled clock switch
 * to their fixed counterparts, so the same game code works in either kind of update. The setters
 * write to that same state and leave it as it was when given an unusable value.
 */
#include "engine/core/time.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {

namespace {
const TimeState& T() { return Engine::Current().time(); }
}

float Time::deltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::unscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // NaN already fails the comparison; isfinite is there to refuse infinity.
    if (seconds > 0.0f && std::isfinite(seconds)) Engine::Current().time().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds)) Engine::Current().time().maximumDeltaTime = seconds;
}
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) {
    if (scale >= 0.0f && std::isfinite(scale)) Engine::Current().time().timeScale = scale;
}
// Narrowed to float only on return. Near 100000 seconds a float moves in steps of about 0.008, so
// long sessions need timeAsDouble.
float Time::time() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
int32_t Time::frameCount() { return static_cast<int32_t>(T().frameCount); }

}  // namespace engine
