/*
 * Runs the frame loop: time advances first, then fixed steps, starts, updates, delayed calls and
 * sequences run in a set order, and queued destruction and scene switches close the frame.
 * Callbacks may add, disable or destroy objects while a phase is walking them, so much of that
 * work goes into queues (pending starts, woken behaviours, pending destroys, a pending scene) that
 * a later step drains. Destruction has two stages: callbacks run and the objects are marked dead,
 * and later FreeDead purges the raw pointers from the phase lists and releases the memory. The
 * awoken, enabled, started and destroyed flags are shared by adding, activating, building and
 * destroying, and decide which callbacks a behaviour still gets.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/settings_store.h"

namespace engine {

namespace {
// Pre-order list of a subtree, so that callbacks that change the hierarchy do not disturb the walk.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // A parent goes in before its children, so activation, disable and destroy callbacks run from
    // the top of the tree down.
    out.push_back(&root);
    for (Transform* child : root.transform()->children()) CollectSubtree(*child->gameObject(), out);
}

Behaviour* AsBehaviour(Component* c) {
    return dynamic_cast<Behaviour*>(c);
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), coroutines_(time_) {
    // The engine that was current is remembered and becomes current again in the destructor, so a
    // nested engine should end before the one around it.
    previous_ = current_;
    current_ = this;
    // A step of zero would keep the loop in RunFixedSteps going forever, as fixedTime would not
    // move. NaN fails the > 0 test too and takes the default.
    time_.fixedDeltaTime = config_.fixedDeltaTime > 0.0f ? config_.fixedDeltaTime : 0.02f;
    time_.maximumDeltaTime = config_.maximumDeltaTime > 0.0f ? config_.maximumDeltaTime : 1.0f / 3.0f;
    random_.ResetSeed(static_cast<int32_t>(config_.randomSeed));
    // An explicit clock wins over the one that follows frames; a system clock is created only when
    // neither is given. AdvanceTime moves clockFollowingFrames whenever it is set, even if it was
    // not the one chosen here.
    if (config_.clock) {
        clock_ = config_.clock;
    } else if (config_.clockFollowingFrames) {
        clock_ = config_.clockFollowingFrames;
    } else {
        systemClock_ = std::make_unique<SystemClock>();
        clock_ = systemClock_.get();
    }
    if (config_.settings) {
        settings_ = config_.settings;
    } else {
        ownSettings_ = std::make_unique<MemorySettingsStore>();
        settings_ = ownSettings_.get();
    }
    PlayerPrefs::Bind(settings_);
    keptScene_.name = "DontDestroyOnLoad";
    // A scene exists from the start, so CreateObject without a parent has somewhere to put objects
    // before the first load.
    auto first = std::make_unique<SceneData>();
    first->name = "Untitled";
    activeScene_ = first.get();
    scenes_.push_back(std::move(first));
}

Engine::~Engine() {
    // Systems are still there while Shutdown runs, so OnDestroy callbacks can reach them. The
    // order list is emptied before the systems it points to are freed.
    Shutdown();
    systemOrder_.clear();
    closingSystems_ = true;
    systemSlots_.clear();
    systems_.clear();
    if (current_ == this) current_ = previous_;
}

void Engine::NoEngineRunning() {
    std::fputs("engine: no engine is running\n", stderr);
    std::abort();
}

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    // The pointer is taken before the move empties `system`. The map owns the system; the order
    // lists only point to it.
    EngineSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    // A system created from inside a hook (an HTTP reply that plays a sound) joins the order when
    // that hook pass ends: sorting it in mid-pass would shift the others and call one of them twice.
    addedSystems_.push_back(raw);
    if (systemPassDepth_ == 0) MergeAddedSystems();
}

void Engine::MergeAddedSystems() {
    if (addedSystems_.empty()) return;
    systemOrder_.insert(systemOrder_.end(), addedSystems_.begin(), addedSystems_.end());
    addedSystems_.clear();
    // The sort is stable and new systems are appended first, so among systems with an equal
    // order() the one added earlier runs earlier.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::RunSystemHook(void (EngineSystem::*hook)()) {
    // A depth rather than a flag, because a hook can lead to another pass, for instance by calling
    // Shutdown. The order list changes only when the outermost pass ends, which keeps the index of
    // an outer loop right.
    ++systemPassDepth_;
    for (size_t i = 0; i < systemOrder_.size(); ++i) (systemOrder_[i]->*hook)();
    if (--systemPassDepth_ == 0) MergeAddedSystems();
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void Engine::Step() {
    Step(config_.frameTime);
}

void Engine::StepFrames(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) Step();
}

void Engine::Step(float frameSeconds) {
    if (shutDown_) return;
    // While this is set, LoadScene queues the switch for ActivatePendingScene instead of
    // destroying objects that a phase is still walking.
    inFrame_ = true;
    AdvanceTime(frameSeconds);

    RunSystemHook(&EngineSystem::PreUpdate);
    ProgressAsyncLoads();

    RunFixedSteps();

    // Catches behaviours that no fixed step has started, since a frame may have no fixed step.
    // Start thus comes before the first Update.
    RunStarts();
    RunPhase(updates_, Behaviour::kWantsUpdate, [](Behaviour* b) { b->Update(); });
    // Delayed calls and sequences run between Update and LateUpdate, so LateUpdate sees what they
    // changed in this frame.
    RunInvokes();
    coroutines_.RunFramePhase();
    RunSystemHook(&EngineSystem::BeforeLateUpdate);
    RunPhase(lateUpdates_, Behaviour::kWantsLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
    RunSystemHook(&EngineSystem::PostUpdate);

    coroutines_.RunEndOfFramePhase();
    RunSystemHook(&EngineSystem::EndOfFrame);

    // Due destroys go first, then a scene switch retires the old scene's objects. FreeDead comes
    // last, so both batches are released when no phase is walking pointers to them.
    ProcessDestroys(false);
    ActivatePendingScene();
    FreeDead();
    inFrame_ = false;
}

void Engine::AdvanceTime(float frameSeconds) {
    // The negated comparison also catches NaN. Negative, NaN and infinite frame times count as
    // zero, so time cannot run backwards or become unusable.
    if (!(frameSeconds >= 0.0f) || !std::isfinite(frameSeconds)) frameSeconds = 0.0f;
    ++time_.frameCount;
    time_.unscaledDeltaTime = frameSeconds;
    time_.unscaledTime += frameSeconds;
    time_.realtimeSinceStartup += frameSeconds;
    // A long frame is cut for scaled time only. With a maximum of 1/3 and a timeScale of 2, a
    // frame of 0.5 s adds 0.5 to unscaledTime but about 0.667 to time.
    const float clamped = std::min(frameSeconds, time_.maximumDeltaTime);
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    // The first frame is taken as it is, otherwise the average would have to climb from zero.
    // Later frames weigh one fifth: 0.02 followed by a frame of 0.03 gives 0.016 + 0.006 = 0.022.
    time_.smoothDeltaTime =
        time_.frameCount == 1 ? time_.deltaTime : time_.smoothDeltaTime * 0.8f + time_.deltaTime * 0.2f;
    // Uses the uncut frame time, rounded to whole microseconds: a frame of 1/60 s moves the clock
    // by 16667.
    if (config_.clockFollowingFrames) {
        config_.clockFollowingFrames->AdvanceMicroseconds(
            static_cast<int64_t>(std::llround(frameSeconds * 1e6)));
    }
}

void Engine::RunFixedSteps() {
    // Fixed time catches up with scaled time, and the remainder carries over. With a step of 0.02,
    // fixedTime at 0.10 and time at 0.15, steps run at 0.12 and 0.14, and 0.01 is left for the
    // next frame. maximumDeltaTime keeps one long frame from asking for an unbounded number of
    // steps, and with a timeScale of 0 no new step comes due.
    const double step = time_.fixedDeltaTime;
    // A small tolerance so that accumulated rounding does not drop a step at exact multiples.
    while (time_.fixedTime + step <= time_.time + 1e-7) {
        // Time moves before the callbacks, so FixedUpdate reads the time of its own step.
        time_.fixedTime += step;
        ++time_.fixedStepCount;
        time_.inFixedStep = true;
        // Behaviours that became ready since the last step get their Start before their first
        // FixedUpdate.
        RunStarts();
        RunPhase(fixedUpdates_, Behaviour::kWantsFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
        RunSystemHook(&EngineSystem::FixedStep);
        coroutines_.RunFixedPhase();
        time_.inFixedStep = false;
    }
}

void Engine::RunStarts() {
    // A waiting start becomes ready only through a queueing, an enable or an activation, each of which
    // marks the list; without one, nothing in it can start and it is not walked.
    if (!startsChanged_) return;
    // Cleared before the walk, so that a Start which queues or enables something sets it again and
    // the next call looks at the list once more.
    startsChanged_ = false;
    if (pendingStarts_.empty()) return;
    // Starts may create objects whose Start then runs in this same pass.
    size_t kept = 0;
    // The size is read again on each turn because Start may append to the list. Behaviours that
    // cannot start yet are moved to the front: from a disabled, a ready and another disabled one,
    // the first and third remain. `kept` is at most i, so no unvisited entry is overwritten.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i];
        if (b->destroyed_ || b->started_) continue;
        if (!b->awoken_ || !b->enabled_ || !b->gameObject_->activeInHierarchy_) {
            pendingStarts_[kept++] = b;
            continue;
        }
        // Both flags change before Start runs, so a Start that turns its behaviour off and on
        // again does not queue it a second time.
        b->started_ = true;
        b->startQueued_ = false;
        b->Start();
    }
    pendingStarts_.resize(kept);
}

// Calls one phase's behaviours and rebuilds its list in the same walk. Destroyed behaviours and
// those that do not want this phase drop out. Those on an inactive object are parked: they leave
// the list too, and UnparkBehaviours brings them back through `woken` on activation. A behaviour
// that is disabled or not yet started stays listed and is just not called.
template <typename Call>
void Engine::RunPhase(UpdatePhase& phase, uint8_t flag, Call call) {
    std::vector<Behaviour*>& list = phase.list;
    std::vector<Behaviour*>& woken = phase.woken;
    std::vector<Behaviour*>& out = phase.scratch;
    // Fixed before the walk, so behaviours that callbacks append are not called in this pass. The
    // list may reallocate meanwhile, which is why it is read by index.
    const size_t count = list.size();
    out.clear();
    out.reserve(count + woken.size());
    // The list and the woken behaviours are walked together in the order they were added, as one list
    // holding them all would be; a behaviour woken during the pass at a place already passed waits for
    // the next pass, as it would have in that list.
    size_t i = 0;
    size_t w = 0;
    size_t wokenSorted = 0;
    uint64_t reached = 0;
    bool unsorted = false;
    auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; };
    for (;;) {
        // A callback that activates an object can add to `woken` during the walk. Only the part
        // from w on is sorted, since the entries before it have been taken already.
        if (woken.size() > wokenSorted) {
            std::sort(woken.begin() + static_cast<std::ptrdiff_t>(w), woken.end(), byOrder);
            wokenSorted = woken.size();
        }
        const bool haveList = i < count;
        const bool haveWoken = w < woken.size();
        if (!haveList && !haveWoken) break;
        // Takes the lower order number of the two heads: a list of 1, 4, 6 with a woken 3 is
        // walked as 1, 3, 4, 6.
        Behaviour* b =
            haveWoken && (!haveList || woken[w]->order_ < list[i]->order_) ? woken[w++] : list[i++];
        if (b->destroyed_ || !(b->wants_ & flag)) continue;
        if (!b->gameObject_->activeInHierarchy_) {
            // Remembers which phase dropped the behaviour, so that activation puts it back into
            // that phase and not into one that still lists it.
            b->parked_ |= flag;
            b->gameObject_->hasParkedBehaviours_ = true;
            continue;
        }
        out.push_back(b);
        // If the walk has reached 7 and a callback wakes number 3, then 3 is kept in `out` without
        // a call and the list is sorted again afterwards.
        if (b->order_ < reached) {
            unsorted = true;
            continue;
        }
        reached = b->order_;
        if (b->started_ && b->enabled_) call(b);
    }
    woken.clear();
    // Sorting before the append is enough: behaviours added during the pass have higher order
    // numbers than those already here.
    if (unsorted) std::sort(out.begin(), out.end(), byOrder);
    // Behaviours added during the pass run from the next frame on.
    out.insert(out.end(), list.begin() + static_cast<std::ptrdiff_t>(count), list.end());
    // Swapping keeps both buffers allocated, so later passes can reuse them as list and scratch.
    list.swap(out);
    out.clear();
}

void Engine::UnparkBehaviours(GameObject& object) {
    object.hasParkedBehaviours_ = false;
    for (auto& component : object.components_) {
        Behaviour* b = AsBehaviour(component.get());
        if (!b || !b->parked_) continue;
        // Only phases whose bit is set get the behaviour back. A phase that has not run since the
        // object was turned off still lists it, and adding it there would call it twice per pass.
        if (b->parked_ & Behaviour::kWantsFixedUpdate) fixedUpdates_.woken.push_back(b);
        if (b->parked_ & Behaviour::kWantsUpdate) updates_.woken.push_back(b);
        if (b->parked_ & Behaviour::kWantsLateUpdate) lateUpdates_.woken.push_back(b);
        b->parked_ = 0;
    }
}

void Engine::RunInvokes() {
    if (invokes_.empty()) return;
    // Calls added from inside a call wait for the next frame. The second bound in the loop matters
    // when a call shuts the engine down, which empties the vector.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled) continue;
        if (!invokes_[i].ownerLife->alive) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (time_.time < invokes_[i].at) continue;
        std::function<void()> call = invokes_[i].call;  // the call may add invokes and move the vector
        // The entry is updated before the call, so a cancellation made inside the call holds. The
        // rate is added to the due time and not to the current time, so lateness does not build
        // up: due at 1.0 with a rate of 0.5 and run at 1.02, the next is due at 1.5. An entry runs
        // at most once per frame, even when it is several periods behind.
        if (invokes_[i].rate > 0.0f) {
            invokes_[i].at += invokes_[i].rate;
        } else {
            invokes_[i].cancelled = true;
        }
        if (call) call();
    }
    // Entries are only flagged during the walk and removed here, so that indices stay right while
    // calls run.
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void Engine::AddInvoke(Behaviour& owner, std::string name, std::function<void()> call, float delay,
                       float rate) {
    InvokeEntry entry;
    entry.ownerLife = owner.lifeBlock();
    entry.owner = &owner;
    entry.name = std::move(name);
    entry.call = std::move(call);
    // A negative delay counts as zero. Such a call added from Update runs in the same frame, as
    // RunInvokes comes later; one added from a delayed call runs in the next. A rate of zero or
    // less means a single call.
    entry.at = time_.time + std::max(0.0f, delay);
    entry.rate = rate;
    invokes_.push_back(std::move(entry));
}

void Engine::CancelInvokes(const Behaviour& owner, const std::string* name) {
    // A null name cancels everything the owner has waiting. Entries are flagged and not erased
    // because this may be called while RunInvokes is walking them.
    for (auto& e : invokes_) {
        if (e.owner == &owner && (!name || e.name == *name)) e.cancelled = true;
    }
}

bool Engine::HasInvoke(const Behaviour& owner, const std::string& name) const {
    // A single call is already flagged when it runs, so asking from inside it gives false unless
    // another entry has the same name.
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && e.name == name && e.ownerLife->alive;
    });
}

// ---------------------------------------------------------------------------------------------
// Objects and lifecycle

GameObject* Engine::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name = std::move(name);
    // A child joins its parent's scene, so one created under an object kept across loads is kept
    // as well.
    SceneData* scene = parent ? parent->gameObject()->scene_ : activeScene_;
    go->scene_ = scene;
    scene->objects.push_back(std::move(owned));

    Transform* t = transform.get();
    t->gameObject_ = go;
    go->transform_ = t;
    go->components_.push_back(std::move(transform));
    go->ComponentsChanged();
    if (parent) {
        parent->AttachChild(t, parent->childCount());
        t->parent_ = parent;
    }
    // Worked out after the parent link is set, because an inactive parent makes the new object
    // inactive too.
    go->activeInHierarchy_ = go->ComputeActiveInHierarchy();
    if (buildDepth_ > 0) builtObjects_.emplace_back(go);
    return go;
}

void Engine::OnComponentAdded(Component& component) {
    Behaviour* b = AsBehaviour(&component);
    if (!b) return;
    // Numbers only grow, so appending keeps the phase lists sorted. The behaviour joins all three
    // lists, and RunPhase drops it from those it does not want.
    b->order_ = ++nextBehaviourOrder_;
    fixedUpdates_.list.push_back(b);
    updates_.list.push_back(b);
    lateUpdates_.list.push_back(b);
    GameObject* go = component.gameObject();
    // While a build scope is open no callback runs; FlushBuild wakes the object once the outermost
    // scope closes.
    if (buildDepth_ > 0) {
        builtObjects_.emplace_back(go);
        return;
    }
    if (!go->activeInHierarchy_) return;  // Awake waits for the first activation
    // Set before the call, so that an Awake which leads back here through an activation is not run
    // twice.
    b->awoken_ = true;
    b->Awake();
    // Awake may have destroyed or disabled the behaviour or turned its object off, so the state is
    // tested again before OnEnable.
    if (b->destroyed_ || !b->enabled_ || !go->activeInHierarchy_) return;
    b->OnEnable();
    if (!b->started_ && !b->startQueued_ && !b->destroyed_) {
        b->startQueued_ = true;
        pendingStarts_.push_back(b);
        startsChanged_ = true;
    }
}

namespace {
void QueueStart(Behaviour* b, std::vector<Behaviour*>& pending, bool& queued, bool started, bool& changed) {
    // `queued` is the behaviour's own flag, so turning it off and on several times before its
    // Start leaves a single entry.
    changed = true;  // newly queued, or already waiting and now perhaps ready
    if (started || queued) return;
    queued = true;
    pending.push_back(b);
}
}  // namespace

void Engine::ActivateSubtree(GameObject& root) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    std::vector<GameObject*> activated;
    // The flags of the whole subtree are settled before the first callback, so callbacks see a
    // consistent tree. Parents come first, so a child that is itself active sees its parent's new
    // state; below a child that is switched off, everything stays inactive.
    for (GameObject* go : objects) {
        const bool active = go->ComputeActiveInHierarchy();
        if (active && !go->activeInHierarchy_) {
            go->activeInHierarchy_ = true;
            if (go->hasParkedBehaviours_) UnparkBehaviours(*go);
            activated.push_back(go);
        } else if (!active) {
            go->activeInHierarchy_ = false;
        }
    }
    if (!activated.empty()) startsChanged_ = true;
    // Callbacks for one object may destroy another further down the list, so the objects are held
    // by Ref and the ones that are gone are skipped.
    std::vector<Ref<GameObject>> refs(activated.begin(), activated.end());
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        for (size_t i = 0; i < go->components_.size(); ++i)
            go->components_[i]->OnActiveInHierarchyChanged(true);
    }
    if (buildDepth_ > 0) {
        for (auto& ref : refs) builtObjects_.push_back(ref);
        return;
    }
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        // Indexed, because a callback may add components and move the vector.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            if (!go->activeInHierarchy_) break;  // a callback turned it off again
            Behaviour* b = AsBehaviour(go->components_[i].get());
            if (!b || b->destroyed_) continue;
            if (!b->awoken_) {
                b->awoken_ = true;
                b->Awake();
                if (b->destroyed_) continue;
            }
            if (b->enabled_ && go->activeInHierarchy_) {
                b->OnEnable();
                QueueStart(b, pendingStarts_, b->startQueued_, b->started_, startsChanged_);
            }
        }
    }
}

void Engine::DeactivateSubtree(GameObject& root, bool wasActive) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    std::vector<Ref<GameObject>> deactivated;
    // The phase lists and queued starts are left alone: RunPhase parks the behaviours on its next
    // pass, and RunStarts keeps their entries until the object is active again.
    for (GameObject* go : objects) {
        if (go->activeInHierarchy_) {
            go->activeInHierarchy_ = false;
            deactivated.emplace_back(go);
        }
    }
    for (auto& ref : deactivated) {
        GameObject* go = ref.get();
        if (!go) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            c->OnActiveInHierarchyChanged(false);
            Behaviour* b = AsBehaviour(c);
            if (!b || b->destroyed_) continue;
            // Turning the object off ends its sequences, even those of a disabled behaviour. Its
            // delayed calls stay, as RunInvokes asks only whether the owner is alive.
            coroutines_.StopAllOf(b);
            if (b->awoken_ && b->enabled_) b->OnDisable();
        }
    }
}

void Engine::EnableBehaviour(Behaviour& b) {
    // Set before the early return, because the behaviour may already wait in the start list from
    // an earlier enable.
    startsChanged_ = true;
    GameObject* go = b.gameObject();
    if (!go->activeInHierarchy_ || b.destroyed_ || buildDepth_ > 0) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
        if (b.destroyed_ || !b.enabled_) return;
    }
    b.OnEnable();
    QueueStart(&b, pendingStarts_, b.startQueued_, b.started_, startsChanged_);
}

void Engine::DisableBehaviour(Behaviour& b) {
    if (!b.gameObject()->activeInHierarchy_ || !b.awoken_ || b.destroyed_) return;
    // Nothing is stopped here: sequences and delayed calls of a disabled behaviour go on, and its
    // entry in the phase lists stays but is not called.
    b.OnDisable();
}

Engine::BuildScope::BuildScope() {
    ++Engine::Current().buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    Engine& engine = Engine::Current();
    // Scopes may nest; only the outermost one wakes what was built.
    if (--engine.buildDepth_ == 0) engine.FlushBuild();
}

void Engine::FlushBuild() {
    std::vector<Ref<GameObject>> built;
    // Taken out first, so that objects built in a scope opened by an Awake gather in a fresh list
    // and are not added to the one being walked.
    built.swap(builtObjects_);
    startsChanged_ = true;
    for (auto& ref : built) {
        GameObject* go = ref.get();
        if (!go || !go->activeInHierarchy_) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            if (!go->activeInHierarchy_) break;
            Behaviour* b = AsBehaviour(go->components_[i].get());
            // An object is listed once when created and once more for each behaviour added, so the
            // awoken flag skips the repeats. Awake and OnEnable of one behaviour both run before
            // the Awake of the next.
            if (!b || b->destroyed_ || b->awoken_) continue;
            b->awoken_ = true;
            b->Awake();
            if (b->destroyed_ || !b->enabled_ || !go->activeInHierarchy_) continue;
            b->OnEnable();
            QueueStart(b, pendingStarts_, b->startQueued_, b->started_, startsChanged_);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Engine::ScheduleDestroy(GameObject& object, float delay) {
    if (!object.IsAlive() || object.pendingDestroy_) return;
    PendingDestroy entry;
    entry.life = object.lifeBlock();
    entry.object = &object;
    // A delayed destroy leaves pendingDestroy_ unset, so a later immediate one is still accepted;
    // the delayed entry is then dropped because its life block is dead. An `at` of -1 means due at
    // the next processing, whatever the time.
    if (delay > 0.0f) {
        entry.at = time_.time + delay;
    } else {
        object.pendingDestroy_ = true;
        entry.at = -1.0;
    }
    pendingDestroys_.push_back(std::move(entry));
}

void Engine::ScheduleDestroy(Component& component, float delay) {
    if (!component.IsAlive() || component.pendingDestroy_) return;
    // An object's code counts on its transform being there, so it can go only together with the
    // object.
    if (&component == component.gameObject()->transform()) {
        std::fputs("engine: a transform cannot be destroyed on its own; destroy its object\n", stderr);
        return;
    }
    PendingDestroy entry;
    entry.life = component.lifeBlock();
    entry.component = &component;
    if (delay > 0.0f) {
        entry.at = time_.time + delay;
    } else {
        component.pendingDestroy_ = true;
        entry.at = -1.0;
    }
    pendingDestroys_.push_back(std::move(entry));
}

void Engine::ProcessDestroys(bool all) {
    // OnDestroy may destroy more; keep going until nothing due is left.
    for (int round = 0; round < 64 && !pendingDestroys_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& entry : pendingDestroys_) {
            if (!entry.life->alive) continue;
            if (all || entry.at < 0.0 || time_.time >= entry.at) {
                due.push_back(std::move(entry));
            } else {
                later.push_back(std::move(entry));
            }
        }
        // Replaced before the callbacks run, so what OnDestroy schedules lands in the new list and
        // is looked at in the next round. The limit on rounds ends a chain in which each destroy
        // schedules another; the rest waits for a later call.
        pendingDestroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& entry : due) {
            // An entry earlier in the batch may have destroyed this one, as when a parent and its
            // child were both scheduled.
            if (!entry.life->alive) continue;
            if (entry.object) {
                DestroyObjectTree(*entry.object);
            } else {
                DestroyComponent(*entry.component);
            }
        }
    }
}

// The memory of what is destroyed goes at the end of the next frame (or at shutdown), never while a
// caller further up the stack may still be running on it.
void Engine::DestroyNow(GameObject& object) {
    if (!object.IsAlive()) return;
    DestroyObjectTree(object);
}

void Engine::DestroyNow(Component& component) {
    if (!component.IsAlive()) return;
    if (&component == component.gameObject()->transform()) return;
    DestroyComponent(component);
}

void Engine::RetireComponent(std::unique_ptr<Component> component) {
    // For a component its owner has already given up: no callbacks run here, and the memory waits
    // for FreeDead.
    component->destroyed_ = true;
    component->MarkDead();
    deadComponents_.push_back(std::move(component));
}

void Engine::DestroyObjectTree(GameObject& root) {
    if (!root.IsAlive()) return;
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    // Marked first, so that a ScheduleDestroy from one of the callbacks below does not queue these
    // objects again.
    for (GameObject* go : objects) go->pendingDestroy_ = true;

    // OnDisable for what was running, then OnDestroy for everything that woke.
    for (GameObject* go : objects) {
        // The active flags are still unchanged in this pass, so OnDisable reaches what was
        // running. The whole tree gets OnDisable before its first OnDestroy.
        const bool active = go->activeInHierarchy_;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            Behaviour* b = AsBehaviour(c);
            if (!b || b->destroyed_) continue;
            coroutines_.StopAllOf(b);
            CancelInvokes(*b, nullptr);
            if (active && b->awoken_ && b->enabled_) b->OnDisable();
        }
    }
    for (GameObject* go : objects) {
        if (go->activeInHierarchy_) {
            for (size_t i = 0; i < go->components_.size(); ++i)
                go->components_[i]->OnActiveInHierarchyChanged(false);
        }
        go->activeInHierarchy_ = false;
    }
    for (GameObject* go : objects) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Behaviour* b = AsBehaviour(go->components_[i].get());
            if (!b || b->destroyed_) continue;
            // Set before the call, so that a destroy made from inside OnDestroy does not run it
            // again. A behaviour that never woke gets no OnDestroy.
            b->destroyed_ = true;
            if (b->awoken_) b->OnDestroy();
            coroutines_.StopAllOf(b);  // sequences started from OnDestroy
        }
    }
    // The hierarchy may have changed during the callbacks; detach and retire what is still ours.
    if (Transform* parent = root.transform()->parent()) {
        if (parent->gameObject()->IsAlive()) parent->DetachChild(root.transform());
        root.transform()->parent_ = nullptr;
    }
    objects.clear();
    CollectSubtree(root, objects);
    // Life blocks are marked dead only after the callbacks, so references into the tree still
    // resolve while OnDestroy runs.
    for (GameObject* go : objects) {
        for (auto& c : go->components_) {
            c->destroyed_ = true;
            c->MarkDead();
        }
        go->MarkDead();
    }
    for (GameObject* go : objects) RemoveFromScene(*go);
}

void Engine::DestroyComponent(Component& component) {
    if (!component.IsAlive()) return;
    GameObject* go = component.gameObject();
    Behaviour* b = AsBehaviour(&component);
    if (b && !b->destroyed_) {
        coroutines_.StopAllOf(b);
        CancelInvokes(*b, nullptr);
        if (go->activeInHierarchy_ && b->awoken_ && b->enabled_) b->OnDisable();
        b->destroyed_ = true;
        if (b->awoken_) b->OnDestroy();
        coroutines_.StopAllOf(b);
    }
    component.destroyed_ = true;
    component.MarkDead();
    // Looked up only now, because the callbacks may have changed the list. The component moves to
    // the dead list instead of being deleted, since the call may come from one of its own methods.
    auto& list = go->components_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &component) {
            deadComponents_.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            go->ComponentsChanged();
            break;
        }
    }
}

void Engine::RemoveFromScene(GameObject& object) {
    SceneData* scene = object.scene_;
    if (!scene) return;
    auto& list = scene->objects;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &object) {
            deadObjects_.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // With no scene set, a second removal does nothing and MoveToScene passes the object over.
    object.scene_ = nullptr;
}

void Engine::FreeDead() {
    if (deadObjects_.empty() && deadComponents_.empty()) return;
    auto gone = [](Behaviour* b) { return b->destroyed_; };
    // The lists hold raw pointers, so destroyed behaviours must leave them before their memory is
    // released.
    for (UpdatePhase* phase : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        std::erase_if(phase->list, gone);
        std::erase_if(phase->woken, gone);
    }
    std::erase_if(pendingStarts_, gone);
    // Freeing may run destructors that destroy more (sequence frames); loop until settled.
    for (int round = 0; round < 16 && (!deadObjects_.empty() || !deadComponents_.empty()); ++round) {
        // Moved into locals, so that a destructor which retires something more adds to the emptied
        // members and not to a vector being cleared. The next round frees those.
        auto objects = std::move(deadObjects_);
        auto components = std::move(deadComponents_);
        deadObjects_.clear();
        deadComponents_.clear();
        components.clear();
        objects.clear();
    }
}

void Engine::MoveToScene(GameObject& root, SceneData* scene) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    for (GameObject* go : objects) {
        SceneData* from = go->scene_;
        if (from == scene || !from) continue;
        auto& list = from->objects;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == go) {
                // Only ownership moves; the object keeps its address. Children are stored beside
                // their parents in the scene's flat list, so each object of the subtree is moved
                // by itself.
                scene->objects.push_back(std::move(list[i]));
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        go->scene_ = scene;
    }
}

void Engine::KeepAcrossLoads(GameObject& object) {
    // Only whole root objects move across loads; a child is kept with its root.
    GameObject* root = object.transform()->root()->gameObject();
    // keptScene_ is not among scenes_, so SwitchScene does not destroy what it holds.
    MoveToScene(*root, &keptScene_);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    // Walks a snapshot, so the visitor may create or destroy objects; newly created ones are not
    // visited.
    for (GameObject* go : AllObjects()) visit(*go);
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& scene : scenes_) {
        for (const auto& go : scene->objects) {
            if (go->IsAlive()) all.push_back(go.get());
        }
    }
    for (const auto& go : keptScene_.objects) {
        if (go->IsAlive()) all.push_back(go.get());
    }
    return all;
}

// ---------------------------------------------------------------------------------------------
// Application

void Engine::SetApplicationFocus(bool focused) {
    focused_ = focused;
    for (GameObject* go : AllObjects()) {
        if (!go->activeInHierarchy_) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Behaviour* b = AsBehaviour(go->components_[i].get());
            if (b && b->awoken_ && b->enabled_ && !b->destroyed_) b->OnApplicationFocus(focused);
        }
    }
}

void Engine::SetApplicationPause(bool paused) {
    // A paused application may be killed without warning: keep what was stored.
    if (paused) settings_->Save();
    for (GameObject* go : AllObjects()) {
        if (!go->activeInHierarchy_) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Behaviour* b = AsBehaviour(go->components_[i].get());
            if (b && b->awoken_ && b->enabled_ && !b->destroyed_) b->OnApplicationPause(paused);
        }
    }
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set first, so that a callback calling Shutdown again returns at once and Step does nothing
    // from here on.
    shutDown_ = true;
    const bool wasInFrame = inFrame_;
    inFrame_ = true;
    for (GameObject* go : AllObjects()) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Behaviour* b = AsBehaviour(go->components_[i].get());
            // Quitting is announced to behaviours that are disabled or on inactive objects too, as
            // long as they have woken.
            if (b && b->awoken_ && !b->destroyed_) b->OnApplicationQuit();
        }
    }
    // This hook comes before the objects are destroyed, so systems can still be called from
    // OnDestroy after it.
    RunSystemHook(&EngineSystem::Shutdown);
    // OnDestroy may create new objects, so the roots are gathered again until none are left, up to
    // the limit.
    for (int round = 0; round < 16; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (GameObject* go : AllObjects()) {
            if (!go->transform()->parent()) roots.emplace_back(go);
        }
        if (roots.empty()) break;
        for (auto& root : roots) {
            if (GameObject* go = root.get()) DestroyObjectTree(*go);
        }
    }
    // Whatever still waits is dropped without being called.
    pendingDestroys_.clear();
    invokes_.clear();
    coroutines_.StopAll();
    inFrame_ = wasInFrame;
    FreeDead();
    // Saved after the teardown, so that values stored in OnDestroy are written as well.
    // PlayerPrefs is unbound afterwards because the engine may own the store.
    settings_->Save();
    PlayerPrefs::Bind(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder, int32_t buildIndex) {
    for (auto& entry : sceneOrder_) {
        if (entry.name == name) {
            entry.builder = std::move(builder);
            // Registering a name again replaces its builder and keeps the old index unless a new
            // one is given.
            if (buildIndex >= 0) entry.buildIndex = buildIndex;
            return;
        }
    }
    SceneEntry entry;
    entry.name = std::move(name);
    entry.builder = std::move(builder);
    // Without an index the scene gets its position: the third one registered gets 2.
    entry.buildIndex = buildIndex >= 0 ? buildIndex : static_cast<int32_t>(sceneOrder_.size());
    sceneOrder_.push_back(std::move(entry));
}

const Engine::SceneEntry* Engine::FindScene(std::string_view name) const {
    for (const auto& entry : sceneOrder_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

bool Engine::HasScene(std::string_view name) const {
    return FindScene(name) != nullptr;
}

const std::string* Engine::SceneNameAt(int32_t buildIndex) const {
    // Indices are not checked for duplicates; the scene registered first wins.
    for (const auto& entry : sceneOrder_) {
        if (entry.buildIndex == buildIndex) return &entry.name;
    }
    return nullptr;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& entry : sceneOrder_) names.push_back(entry.name);
    return names;
}

bool Engine::LoadScene(std::string_view name) {
    const SceneEntry* entry = FindScene(name);
    if (!entry) {
        std::fprintf(stderr, "engine: no scene named \"%.*s\" is registered\n", static_cast<int>(name.size()),
                     name.data());
        return false;
    }
    if (inFrame_) {
        // Kept by name because the registry may change before the frame ends. A later request in
        // the same frame replaces this one, and true means the load was accepted, not that it has
        // happened.
        pendingScene_ = entry->name;
        hasPendingScene_ = true;
    } else {
        SwitchScene(*entry);
    }
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    const SceneEntry* entry = FindScene(name);
    if (!entry) {
        std::fprintf(stderr, "engine: no scene named \"%.*s\" is registered\n", static_cast<int>(name.size()),
                     name.data());
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = entry->name;
    asyncLoads_.push_back(op);
    return op;
}

void Engine::ProgressAsyncLoads() {
    if (asyncLoads_.empty()) return;
    // One load at a time, in the order asked.
    auto& op = asyncLoads_.front();
    // A setting below 1 counts as one frame. With 3 frames the progress goes 0.3, 0.6, 0.9 and
    // stays there until the scene is switched in, which sets it to 1.
    const int32_t frames = std::max(1, config_.asyncLoadFrames);
    if (op->framesLoaded_ < frames) {
        ++op->framesLoaded_;
        op->progress_ = 0.9f * static_cast<float>(op->framesLoaded_) / static_cast<float>(frames);
    }
}

void Engine::ActivatePendingScene() {
    if (hasPendingScene_) {
        // Cleared before the switch, so that a load asked for while the new scene builds is kept
        // for the next frame.
        hasPendingScene_ = false;
        const SceneEntry* entry = FindScene(pendingScene_);
        if (entry) SwitchScene(*entry);
    }
    if (asyncLoads_.empty()) return;
    // A copy, so the operation outlives its removal from the queue. While allowSceneActivation is
    // false it stays at the front and holds back the loads behind it.
    std::shared_ptr<AsyncOperation> op = asyncLoads_.front();
    const int32_t frames = std::max(1, config_.asyncLoadFrames);
    if (op->framesLoaded_ < frames || !op->allowSceneActivation) return;
    asyncLoads_.erase(asyncLoads_.begin());
    const SceneEntry* entry = FindScene(op->sceneName_);
    if (entry) SwitchScene(*entry);
    // Reported as done only after the switch, so `completed` finds the new scene built.
    op->progress_ = 1.0f;
    op->done_ = true;
    if (op->completed) op->completed(*op);
}

void Engine::SwitchScene(const SceneEntry& entry) {
    // Copy what the builder needs: the registry may change while the scene builds.
    const std::string name = entry.name;
    const int32_t buildIndex = entry.buildIndex;
    const SceneBuilder builder = entry.builder;

    const bool wasInFrame = inFrame_;
    // A LoadScene from OnDestroy or the builder is queued instead of starting a switch inside this
    // one, even when this one was called outside a frame.
    inFrame_ = true;
    for (auto& scene : scenes_) {
        for (int round = 0; round < 16 && !scene->objects.empty(); ++round) {
            std::vector<Ref<GameObject>> roots;
            for (auto& go : scene->objects) {
                if (go->IsAlive() && !go->transform()->parent()) roots.emplace_back(go.get());
            }
            for (auto& root : roots) {
                if (GameObject* go = root.get()) DestroyObjectTree(*go);
            }
        }
    }
    // Delayed destroys of objects kept across loads stay in the list.
    std::erase_if(pendingDestroys_, [](const PendingDestroy& e) { return !e.life->alive; });
    auto next = std::make_unique<SceneData>();
    next->name = name;
    next->buildIndex = buildIndex;
    SceneData* raw = next.get();
    // Old scene data stays until the dead objects that point at it are freed.
    std::vector<std::unique_ptr<SceneData>> old = std::move(scenes_);
    scenes_.clear();
    scenes_.push_back(std::move(next));
    // Set before the builder runs, so objects it creates without a parent land in the new scene.
    activeScene_ = raw;
    old.clear();

    {
        // Awake and OnEnable run when the scope closes, so they can find objects that the builder
        // made later than their own. Start is only queued and comes after the listeners below.
        BuildScope scope;
        if (builder) builder();
    }
    inFrame_ = wasInFrame;
    // A copy, so that listeners may add or remove listeners; such changes count from the next
    // switch.
    auto listeners = sceneLoaded_;
    for (auto& [id, listener] : listeners) {
        if (listener) listener(Scene(raw), LoadSceneMode::Single);
    }
}

int32_t Engine::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener) {
    // Ids are not reused, so removing one a second time does nothing.
    const int32_t id = nextListenerId_++;
    sceneLoaded_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveSceneLoaded(int32_t id) {
    std::erase_if(sceneLoaded_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
