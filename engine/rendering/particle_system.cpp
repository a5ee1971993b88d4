/*
 * Tracks a particle effect by counting particles in batches that share an expiry time. Each frame
 * RenderTick scales the frame time and passes it to Advance, which drops expired batches, emits
 * new ones, moves the cycle time and calls Finish once nothing is emitting and no batch is left.
 * The public controls collect their systems with Targets and then act on them one by one. phase_
 * and emitting_ are read together: Playing with emitting_ false means the system is winding down.
 * Finish can run a stop action that destroys objects, so callers hold a Ref wherever they go on
 * afterwards.
 */
#include "engine/rendering/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
// Frame times add up in single precision: a cycle counts as ended this close to its duration, so that
// sixty frames of 1/60 s end a one-second cycle.
constexpr double kCycleEpsilon = 1e-5;
}  // namespace

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnEnable() {
    RenderingSystem::Get().AddTickable(*this, *this);
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // The engine or its rendering system may be absent here; then there is nothing to unregister
    // from.
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<RenderingSystem>()) system->RemoveTickable(*this);
    }
    Finish(false);
}

void ParticleSystem::OnDestroy() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        if (auto* system = engine->FindSystem<RenderingSystem>()) system->RemoveTickable(*this);
    }
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> list = gameObject()->GetComponentsInChildren<ParticleSystem>();
    // The caller itself must be acted on even when the search leaves it out.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.insert(list.begin(), this);
    return list;
}

void ParticleSystem::Play(bool withChildren) {
    std::vector<Ref<ParticleSystem>> targets;
    for (ParticleSystem* ps : Targets(withChildren)) targets.emplace_back(ps);
    for (auto& ref : targets) {
        if (ParticleSystem* ps = ref.get()) ps->PlaySelf();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    // Stopping one system can run its stop action, which may destroy others in the list. A Ref to
    // a destroyed system gives null, so the loop skips it where a raw pointer would dangle.
    std::vector<Ref<ParticleSystem>> targets;
    for (ParticleSystem* ps : Targets(withChildren)) targets.emplace_back(ps);
    for (auto& ref : targets) {
        if (ParticleSystem* ps = ref.get()) ps->StopSelf(stopBehavior);
    }
}

void ParticleSystem::Pause(bool withChildren) {
    // Raw pointers are enough here, since changing the phase runs no callbacks.
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->phase_ == Phase::Playing) ps->phase_ = Phase::Paused;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    std::vector<Ref<ParticleSystem>> targets;
    for (ParticleSystem* ps : Targets(withChildren)) targets.emplace_back(ps);
    for (auto& ref : targets) {
        if (ParticleSystem* ps = ref.get()) ps->ClearSelf();
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    (void)fixedTimeStep;
    std::vector<Ref<ParticleSystem>> targets;
    for (ParticleSystem* ps : Targets(withChildren)) targets.emplace_back(ps);
    for (auto& ref : targets) {
        ParticleSystem* ps = ref.get();
        if (!ps) continue;
        if (restart) {
            // Forcing Stopped makes PlaySelf start a fresh cycle; from Paused it would just
            // resume, and from an emitting Playing it would return at once.
            ps->batches_.clear();
            ps->phase_ = Phase::Stopped;
            ps->PlaySelf();
        } else if (ps->phase_ == Phase::Stopped) {
            ps->PlaySelf();
        } else {
            ps->phase_ = Phase::Playing;
        }
        // The time goes to Advance as given; simulationSpeed is applied in RenderTick, not here.
        if (std::isfinite(t) && t > 0.0f) ps->Advance(t);
        // Advance may have ended the system and run its stop action, so the Ref is checked again.
        // A system that ended stays Stopped instead of becoming Paused.
        if (ref.get() && ps->phase_ == Phase::Playing) ps->phase_ = Phase::Paused;
    }
}

void ParticleSystem::PlaySelf() {
    // A system on an inactive object (or switched off) does not play; it plays when it is enabled
    // again if playOnAwake is set.
    if (!isActiveAndEnabled()) return;
    // Resuming keeps the cycle time, carries and burst counts, and does not add to playCount_.
    if (phase_ == Phase::Paused) {
        phase_ = Phase::Playing;
        return;
    }
    // A system that is winding down passes this test and starts a new cycle, while its live
    // batches stay.
    if (phase_ == Phase::Playing && emitting_) return;
    phase_ = Phase::Playing;
    emitting_ = true;
    time_ = 0.0f;
    delayRemaining_ = std::max(0.0f, main_.startDelay.Max());
    rateCarry_ = 0.0;
    distanceCarry_ = 0.0;
    // One counter per burst, matched by index: how many of its cycles have gone out in the current
    // cycle of the system.
    burstCycles_.assign(emission_.bursts.size(), 0);
    if (transform()) lastPosition_ = transform()->position();
    ++playCount_;
    // Bursts at time 0 go out at once.
    if (delayRemaining_ <= 0.0 && emission_.enabled) {
        for (size_t i = 0; i < emission_.bursts.size(); ++i) {
            const ParticleBurst& b = emission_.bursts[i];
            if (b.time <= 0.0f && b.cycleCount > 0) {
                AddParticles(b.count);
                // Counted as the first cycle so that Advance does not send it again. A burst at
                // time 0 with 3 cycles 0.5 apart sends one here and the others at 0.5 and 1.0.
                // With a start delay, Advance sends them all.
                burstCycles_[i] = 1;
            }
        }
    }
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (phase_ == Phase::Stopped) {
        batches_.clear();
        return;
    }
    emitting_ = false;
    if (phase_ == Phase::Paused) phase_ = Phase::Playing;  // a paused system winds down
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) batches_.clear();
    // If batches remain, the phase stays Playing and Advance finishes the system when the last one
    // expires.
    if (batches_.empty()) Finish(true);
}

void ParticleSystem::ClearSelf() {
    batches_.clear();
    // Clearing a system that still emits just removes its particles and it plays on; one that was
    // winding down has nothing left to wait for.
    if (phase_ == Phase::Playing && !emitting_) Finish(true);
}

void ParticleSystem::SetTime(float time) {
    if (!std::isfinite(time) || time < 0.0f) return;
    // A looping system may be given a time past its duration; the next Advance that emits wraps
    // it.
    time_ = main_.loop || time <= main_.duration ? time : main_.duration;
}

int32_t ParticleSystem::particleCount() const {
    int64_t total = 0;
    for (const Batch& b : batches_) total += b.count;
    // The cap matters when maxParticles is lowered while more particles are alive.
    return static_cast<int32_t>(std::min<int64_t>(total, main_.maxParticles));
}

bool ParticleSystem::HasLiveParticles(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->isEmitting() || !ps->batches_.empty()) return true;
    }
    return false;
}

void ParticleSystem::Emit(int32_t count) {
    if (count <= 0) return;
    // Counts what was asked for, before AddParticles limits it to the free room.
    emittedByCalls_ += count;
    if (phase_ == Phase::Stopped) {
        // The particles live out their lifetime; then the system stops again.
        phase_ = Phase::Playing;
        // Playing without emitting makes Advance age these particles and then finish, with no
        // output from rate or bursts.
        emitting_ = false;
        time_ = 0.0f;
    }
    AddParticles(count);
}

void ParticleSystem::AddParticles(int32_t count) {
    if (count <= 0) return;
    // With maxParticles 1000 and 990 alive, a request for 30 adds 10.
    const int32_t room = std::max(0, main_.maxParticles - particleCount());
    count = std::min(count, room);
    if (count <= 0) return;
    const double lifetime = std::max(0.0f, main_.startLifetime.Max());
    // Expiry is measured on clock_, which keeps growing when time_ wraps or is reset, so a new
    // cycle does not change the lifetime of older batches.
    batches_.push_back(Batch{clock_ + lifetime, count});
}

void ParticleSystem::RenderTick(float deltaTime, float unscaledDeltaTime) {
    if (phase_ != Phase::Playing) return;
    const double step = static_cast<double>(main_.useUnscaledTime ? unscaledDeltaTime : deltaTime) *
                        static_cast<double>(main_.simulationSpeed);
    // A zero step, as when scaled time stands still, leaves the system exactly as it is.
    if (!std::isfinite(step) || step <= 0.0) return;
    Advance(step);
}

void ParticleSystem::Advance(double seconds) {
    clock_ += seconds;
    // Expired batches go first, so the room they free can be filled in the same step.
    std::erase_if(batches_, [&](const Batch& b) { return b.dieAt <= clock_; });

    if (emitting_) {
        double emitTime = seconds;
        // The delay uses up its share of the step first: with 0.3 s left and a step of 0.5 s, 0.2
        // s remains for emitting.
        if (delayRemaining_ > 0.0) {
            const double used = std::min(delayRemaining_, emitTime);
            delayRemaining_ -= used;
            emitTime -= used;
        }
        const double duration = std::max(0.0f, main_.duration);
        // A single cycle emits no further than its end: at time 4.9 of 5, a step of 0.5 emits for
        // 0.1 s.
        if (!main_.loop) emitTime = std::min(emitTime, std::max(0.0, duration - time_));
        if (emitTime > 0.0 && emission_.enabled) {
            // The fraction is carried over so that short frames still add up. At rate 10 and steps
            // of 0.016 s, each adds 0.16; the seventh reaches 1.12, emits one particle and keeps
            // 0.12.
            rateCarry_ += std::max(0.0f, emission_.rateOverTime.Max()) * emitTime;
            const double fromRate = std::floor(rateCarry_);
            rateCarry_ -= fromRate;
            // The limit keeps a huge step or rate within the range of int32_t before the cast.
            AddParticles(static_cast<int32_t>(std::min(fromRate, 1e6)));
            const float perDistance = emission_.rateOverDistance.Max();
            if (perDistance > 0.0f && transform()) {
                const Vector3 position = transform()->position();
                distanceCarry_ += Vector3::Distance(position, lastPosition_) * perDistance;
                const double fromDistance = std::floor(distanceCarry_);
                distanceCarry_ -= fromDistance;
                AddParticles(static_cast<int32_t>(std::min(fromDistance, 1e6)));
            }
            // Bursts whose time falls in this advance of the cycle.
            const double cycleEnd = time_ + emitTime;
            // Bursts added since the counters were last sized have no counter yet; they wait until
            // the next cycle or play sizes them again.
            for (size_t i = 0; i < emission_.bursts.size() && i < burstCycles_.size(); ++i) {
                const ParticleBurst& b = emission_.bursts[i];
                while (burstCycles_[i] < b.cycleCount) {
                    const double at = b.time + burstCycles_[i] * std::max(0.0001f, b.repeatInterval);
                    // When looping, cycles at or past the duration are dropped. A burst at 0.2
                    // with 3 cycles 0.5 apart falls at 0.2, 0.7 and 1.2, so a one-second loop
                    // sends two.
                    if (at > cycleEnd || (main_.loop && duration > 0.0 && at >= duration)) break;
                    AddParticles(b.count);
                    ++burstCycles_[i];
                }
            }
        }
        // Updated even when nothing was emitted, so movement during the delay or with emission
        // disabled does not pay out later.
        if (transform()) lastPosition_ = transform()->position();
        double t = time_ + emitTime;
        if (main_.loop) {
            if (duration > 0.0 && t + kCycleEpsilon >= duration) {
                // Past the end, the excess carries into the new cycle: 5.3 of 5 becomes 0.3. A
                // time just short of the end becomes 0, since fmod would leave it near the
                // duration.
                t = t >= duration ? std::fmod(t, duration) : 0.0;
                burstCycles_.assign(emission_.bursts.size(), 0);
            }
        } else if (delayRemaining_ <= 0.0 && t + kCycleEpsilon >= duration) {
            t = duration;
            emitting_ = false;
        }
        time_ = static_cast<float>(t);
    }
    // Must stay last: the stop action may destroy this system, so no member may be touched after
    // it.
    if (!emitting_ && batches_.empty()) Finish(true);
}

void ParticleSystem::Finish(bool runStopAction) {
    const bool wasRunning = phase_ != Phase::Stopped;
    // The state is reset before the action runs. Disabling the object can lead back here through
    // OnDisable, which then finds a stopped system, and a callback can call Play without its new
    // cycle being wiped.
    phase_ = Phase::Stopped;
    emitting_ = false;
    time_ = 0.0f;
    batches_.clear();
    if (runStopAction && wasRunning) RunStopAction();
}

void ParticleSystem::RunStopAction() {
    GameObject* go = gameObject();
    if (!go) return;
    switch (main_.stopAction) {
        case ParticleSystemStopAction::None:
            return;
        case ParticleSystemStopAction::Disable:
            ++stopActionCount_;
            go->SetActive(false);
            return;
        case ParticleSystemStopAction::Destroy:
            ++stopActionCount_;
            Destroy(go);
            return;
        case ParticleSystemStopAction::Callback: {
            ++stopActionCount_;
            Ref<ParticleSystem> self(this);
            // Receivers are gathered first because a message may add or remove components while
            // the list is being walked.
            std::vector<Ref<Component>> receivers;
            for (const auto& c : go->components()) {
                if (c->IsAlive() && dynamic_cast<ParticleSystemMessages*>(c.get()))
                    receivers.emplace_back(c.get());
            }
            for (auto& ref : receivers) {
                if (auto* m = dynamic_cast<ParticleSystemMessages*>(ref.get())) m->OnParticleSystemStopped();
                // A receiver may destroy this system; delivery ends there, before
                // stoppedListeners_ is read.
                if (!self) return;
            }
            // A copy, so listeners can add or remove entries during the calls. One removed by an
            // earlier listener is still called this time.
            const auto listeners = stoppedListeners_;
            for (const auto& entry : listeners) {
                entry.second(*this);
                if (!self) return;
            }
            return;
        }
    }
}

int32_t ParticleSystem::AddStoppedListener(std::function<void(ParticleSystem&)> listener) {
    // Ids start at 1, so 0 tells the caller that nothing was added.
    if (!listener) return 0;
    const int32_t id = nextListenerId_++;
    stoppedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void ParticleSystem::RemoveStoppedListener(int32_t id) {
    std::erase_if(stoppedListeners_, [id](const auto& e) { return e.first == id; });
}

void ParticleSystem::SendCollision(GameObject& other) {
    GameObject* go = gameObject();
    if (!go) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : go->components()) {
        if (c->IsAlive() && dynamic_cast<ParticleSystemMessages*>(c.get())) receivers.emplace_back(c.get());
    }
    // A receiver may destroy the object that was hit, and the remaining ones are then not told.
    // The loop uses just local variables, so it also survives the loss of this system.
    Ref<GameObject> target(&other);
    for (auto& ref : receivers) {
        GameObject* hit = target.get();
        if (!hit) return;
        if (auto* m = dynamic_cast<ParticleSystemMessages*>(ref.get())) m->OnParticleCollision(*hit);
    }
}

}  // namespace engine
