#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/rendering_system.h"

namespace engine {

class GameObject;
class ParticleSystem;

// With the game engine's numbering.
enum class ParticleSystemStopAction : int32_t { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemCurveMode : int32_t { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode : int32_t { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };

// A value that is one constant or drawn between two.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
    constexpr MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constant(max), constantMin(min), constantMax(max) {}

    // The largest value it can take.
    constexpr float Max() const {
        if (mode == ParticleSystemCurveMode::TwoConstants)
            return constantMin > constantMax ? constantMin : constantMax;
        return constant;
    }
};

// A colour that is one colour or drawn between two.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = Color::white;
    Color colorMin = Color::white;
    Color colorMax = Color::white;

    constexpr MinMaxGradient() = default;
    constexpr MinMaxGradient(const Color& c) : color(c), colorMin(c), colorMax(c) {}
    constexpr MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), color(max), colorMin(min), colorMax(max) {}
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    bool prewarm = false;
    MinMaxCurve startDelay = 0.0f;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxCurve startRotation = 0.0f;
    MinMaxGradient startColor = Color::white;
    MinMaxCurve gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int32_t maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleBurst {
    float time = 0.0f;
    int32_t count = 30;
    int32_t cycleCount = 1;
    float repeatInterval = 0.01f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;
    MinMaxCurve rateOverDistance = 0.0f;
    std::vector<ParticleBurst> bursts;
};

// A handle to one module of a particle system that writes through to it, like the game engine's module
// structs: `auto emission = ps->emission(); emission->rateOverTime = 7;`. Kept after the system is
// destroyed it reads and writes a scratch copy instead.
template <typename T>
class ParticleModuleRef {
public:
    ParticleModuleRef() = default;
    ParticleModuleRef(ParticleSystem* system, T* module) : system_(system), module_(module) {}
    bool valid() const { return system_.get() != nullptr; }
    T* operator->() const { return target(); }
    T& operator*() const { return *target(); }

private:
    T* target() const {
        if (system_.get()) return module_;
        static thread_local T scratch;
        scratch = T{};
        return &scratch;
    }
    Ref<ParticleSystem> system_;
    T* module_ = nullptr;
};

// Implemented by behaviours on a particle system's object that want its messages.
class ParticleSystemMessages {
public:
    // Stop action Callback: the system finished and its particles died.
    virtual void OnParticleSystemStopped() {}
    // A particle touched `other` (sent by the physics or by tests through SendCollision).
    virtual void OnParticleCollision(GameObject& other) { (void)other; }

protected:
    virtual ~ParticleSystemMessages() = default;
};

// A particle effect. Headless, it simulates no single particles but keeps the state the game reads:
// playing, emitting, paused or stopped, its time in the cycle, an estimate of its live particles (the
// emission rate over time and distance, bursts and Emit calls, each lasting the largest start
// lifetime), and the stop action once it ends. A system that does not loop stops emitting at its
// duration and stops when its last particles die (duration + the largest start lifetime); then its
// stop action runs: Disable hides the object, Destroy destroys it, Callback calls
// OnParticleSystemStopped and the stopped listeners. Stopping it (emitting only) or clearing it
// ends it the same way. Advanced after LateUpdate with the scaled frame time (or the real one with
// useUnscaledTime) times simulationSpeed. With playOnAwake it plays each time it is enabled;
// disabling it stops and clears it without the stop action. Play on a system that is switched off or
// whose object is inactive does nothing.
class ParticleSystem : public Behaviour, public RenderTickable {
public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    ParticleModuleRef<ParticleMainModule> main() {
        return ParticleModuleRef<ParticleMainModule>(this, &main_);
    }
    ParticleModuleRef<ParticleEmissionModule> emission() {
        return ParticleModuleRef<ParticleEmissionModule>(this, &emission_);
    }
    ParticleMainModule& mainSettings() { return main_; }
    const ParticleMainModule& mainSettings() const { return main_; }
    ParticleEmissionModule& emissionSettings() { return emission_; }
    const ParticleEmissionModule& emissionSettings() const { return emission_; }

    // With children: also every active particle system below this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs the system forward by t seconds (from its start with restart) and leaves it paused.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    void Emit(int32_t count);

    bool isPlaying() const { return phase_ == Phase::Playing; }
    bool isEmitting() const { return phase_ == Phase::Playing && emitting_; }
    bool isStopped() const { return phase_ == Phase::Stopped; }
    bool isPaused() const { return phase_ == Phase::Paused; }
    // Whether it has live particles or will make more (the game engine's IsAlive).
    bool HasLiveParticles(bool withChildren = true);

    float time() const { return time_; }
    void SetTime(float time);
    int32_t particleCount() const;
    // Particles asked for with Emit, in all.
    int32_t emittedByCalls() const { return emittedByCalls_; }
    int32_t playCount() const { return playCount_; }
    int32_t stopActionCount() const { return stopActionCount_; }

    // Called with stop action Callback, after OnParticleSystemStopped; returns an id for removal.
    int32_t AddStoppedListener(std::function<void(ParticleSystem&)> listener);
    void RemoveStoppedListener(int32_t id);

    // Delivers a particle collision with `other` to this object's ParticleSystemMessages behaviours.
    void SendCollision(GameObject& other);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Phase : uint8_t { Stopped, Playing, Paused };
    struct Batch {
        double dieAt = 0.0;
        int32_t count = 0;
    };

    void RenderTick(float deltaTime, float unscaledDeltaTime) override;
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ClearSelf();
    void Advance(double seconds);
    void AddParticles(int32_t count);
    void Finish(bool runStopAction);
    void RunStopAction();

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    Phase phase_ = Phase::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    double delayRemaining_ = 0.0;
    double clock_ = 0.0;  // particle time, for lifetimes
    double rateCarry_ = 0.0;
    double distanceCarry_ = 0.0;
    Vector3 lastPosition_;
    std::vector<Batch> batches_;
    std::vector<int32_t> burstCycles_;
    std::vector<std::pair<int32_t, std::function<void(ParticleSystem&)>>> stoppedListeners_;
    int32_t nextListenerId_ = 1;
    int32_t emittedByCalls_ = 0;
    int32_t playCount_ = 0;
    int32_t stopActionCount_ = 0;
};

// The renderer of a particle system (its material carries the particles' picture).
class ParticleSystemRenderer : public Renderer {};

}  // namespace engine
