#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/coroutine_scheduler.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/math/random_generator.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class SettingsStore;
class Transform;

namespace detail {
GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
std::vector<GameObject*> AllGameObjects();
}  // namespace detail

struct EngineConfig {
    // Seconds each Step() advances when no frame time is given: headless runs use a fixed frame.
    float frameTime = 1.0f / 60.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint32_t randomSeed = 1;
    // Where text assets are read from. Empty: none can be read.
    std::filesystem::path contentRoot;
    // Stored settings behind PlayerPrefs; the engine keeps an in-memory store when none is given.
    SettingsStore* settings = nullptr;
    // The wall clock; the system clock when none is given.
    Clock* clock = nullptr;
    // A fake clock moved on by each frame's unscaled time, so date rules follow the run.
    FakeClock* clockFollowingFrames = nullptr;
    // Frames a background scene load takes to reach 0.9.
    int32_t asyncLoadFrames = 3;
};

// A service that runs at fixed points of the frame (physics, navigation, input, HTTP).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each hook.
    virtual int32_t order() const { return 0; }
    virtual void PreUpdate() {}
    // After FixedUpdate of each fixed step: physics and contact callbacks run here.
    virtual void FixedStep() {}
    // Between the sequences and LateUpdate: animation runs here.
    virtual void BeforeLateUpdate() {}
    virtual void PostUpdate() {}
    virtual void EndOfFrame() {}
    // Before the engine tears down its objects.
    virtual void Shutdown() {}
};

struct SceneData {
    std::string name;
    int32_t buildIndex = -1;
    std::vector<std::unique_ptr<GameObject>> objects;
};

// One instance of the engine: its scenes, clocks, sequences, systems and services. Game code reaches
// it through the static facades (Time, Random, SceneManager, Resources, PlayerPrefs).
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Inline: every facade call (Time, Physics, Random, ...) starts here.
    static Engine& Current() {
        if (!current_) [[unlikely]]
            NoEngineRunning();
        return *current_;
    }
    static Engine* CurrentOrNull() { return current_; }

    // One frame: time, pre-update systems, fixed steps, Start, Update, sequences, LateUpdate,
    // post-update systems, end-of-frame waits, destruction and scene changes.
    void Step();
    void Step(float frameSeconds);
    void StepFrames(int32_t frames);
    bool inFrame() const { return inFrame_; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RandomGenerator& random() { return random_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    Clock& clock() { return *clock_; }
    const EngineConfig& config() const { return config_; }
    const std::filesystem::path& contentRoot() const { return config_.contentRoot; }
    SettingsStore& settings() { return *settings_; }

    template <typename T>
    T& System() {
        if (T* found = FindSystem<T>()) return *found;
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            auto created = std::make_unique<T>();
            T& ref = *created;
            AddSystem(typeid(T), std::move(created));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <typename T>
    T* FindSystem() {
        // Systems live as long as the engine, so each one found is kept in its type's slot.
        const size_t slot = SystemSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T*>(systemSlots_[slot]);
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) return nullptr;
        if (!closingSystems_) {
            if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
            systemSlots_[slot] = it->second.get();
        }
        return static_cast<T*>(it->second.get());
    }

    // Application messages to every behaviour.
    void SetApplicationFocus(bool focused);
    void SetApplicationPause(bool paused);
    bool focused() const { return focused_; }
    // Asks the run to stop after this frame; OnApplicationQuit goes out when the engine shuts down.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void Shutdown();

    // Holds back Awake and OnEnable of new components until the outermost build scope ends; scene
    // and template builders run inside one so that their fields are set before Awake.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Scenes.
    void RegisterScene(std::string name, SceneBuilder builder, int32_t buildIndex);
    bool HasScene(std::string_view name) const;
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string* SceneNameAt(int32_t buildIndex) const;
    int32_t sceneCount() const { return static_cast<int32_t>(sceneOrder_.size()); }
    std::vector<std::string> SceneNames() const;
    int32_t AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> listener);
    void RemoveSceneLoaded(int32_t id);

    // Resources.
    void RegisterTemplate(std::string path, Prefab::Builder builder);
    const Prefab* FindTemplate(std::string_view path) const;
    std::shared_ptr<const TextAsset> LoadText(std::string_view name);
    std::shared_ptr<void> FindAsset(std::type_index type, std::string_view path) const;
    void RegisterAsset(std::type_index type, std::string path, std::shared_ptr<void> asset);

private:
    // The object model (objects, components, behaviours, Destroy, the searches and the scene facade)
    // keeps its books here; game code and tests reach objects through that model, never through these.
    friend class Behaviour;
    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(GameObject* target, float delay);
    friend void Destroy(Component* target, float delay);
    friend void DestroyImmediate(GameObject* target);
    friend void DestroyImmediate(Component* target);
    friend void DontDestroyOnLoad(GameObject* target);
    friend GameObject* detail::CreateGameObject(std::string name, Transform* parent,
                                                std::unique_ptr<Transform> transform);
    friend std::vector<GameObject*> detail::AllGameObjects();

    // ---- bookkeeping of the object model ----
    GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void OnComponentAdded(Component& component);
    void ActivateSubtree(GameObject& root);
    void DeactivateSubtree(GameObject& root, bool wasActive);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void ScheduleDestroy(GameObject& object, float delay);
    void ScheduleDestroy(Component& component, float delay);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void RetireComponent(std::unique_ptr<Component> component);
    void MoveToScene(GameObject& root, SceneData* scene);
    void KeepAcrossLoads(GameObject& object);
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    std::vector<GameObject*> AllObjects() const;
    SceneData* activeScene() const { return activeScene_; }
    SceneData* keptScene() { return &keptScene_; }

    // Invoke and InvokeRepeating.
    void AddInvoke(Behaviour& owner, std::string name, std::function<void()> call, float delay, float rate);
    void CancelInvokes(const Behaviour& owner, const std::string* name);
    bool HasInvoke(const Behaviour& owner, const std::string& name) const;

    // Reports that no engine is running and stops the program.
    [[noreturn]] static void NoEngineRunning();
    static inline Engine* current_ = nullptr;

    // One update phase's behaviours in the order they were added. A behaviour whose object is inactive
    // leaves the list when a pass meets it and comes back through woken when the object activates, at
    // its place in the order; an inactive object's behaviours cost the frame nothing.
    struct UpdatePhase {
        std::vector<Behaviour*> list;
        std::vector<Behaviour*> woken;
        std::vector<Behaviour*> scratch;
    };
    struct PendingDestroy {
        std::shared_ptr<LifeBlock> life;
        GameObject* object = nullptr;
        Component* component = nullptr;
        double at = 0.0;
    };
    struct InvokeEntry {
        std::shared_ptr<LifeBlock> ownerLife;
        const Behaviour* owner = nullptr;
        std::string name;
        std::function<void()> call;
        double at = 0.0;
        float rate = -1.0f;
        bool cancelled = false;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
        int32_t buildIndex = -1;
    };

    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void MergeAddedSystems();
    void RunSystemHook(void (EngineSystem::*hook)());
    void AdvanceTime(float frameSeconds);
    void RunFixedSteps();
    void RunStarts();
    template <typename Call>
    void RunPhase(UpdatePhase& phase, uint8_t flag, Call call);
    void UnparkBehaviours(GameObject& object);
    void RunInvokes();
    void ProgressAsyncLoads();
    void ProcessDestroys(bool all);
    void FreeDead();
    void ActivatePendingScene();
    void SwitchScene(const SceneEntry& entry);
    void DestroyObjectTree(GameObject& root);
    void DestroyComponent(Component& component);
    void FlushBuild();
    void RemoveFromScene(GameObject& object);
    const SceneEntry* FindScene(std::string_view name) const;

    EngineConfig config_;
    TimeState time_;
    RandomGenerator random_;
    CoroutineScheduler coroutines_;
    std::unique_ptr<SystemClock> systemClock_;
    Clock* clock_ = nullptr;
    std::unique_ptr<SettingsStore> ownSettings_;
    SettingsStore* settings_ = nullptr;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    template <typename T>
    static size_t SystemSlot() {
        static const size_t slot = nextSystemSlot_.fetch_add(1);
        return slot;
    }
    static inline std::atomic<size_t> nextSystemSlot_{0};
    std::vector<EngineSystem*> systemSlots_;  // systems found, by SystemSlot<T>()
    bool closingSystems_ = false;
    std::vector<EngineSystem*> systemOrder_;
    std::vector<EngineSystem*> addedSystems_;  // created during a hook pass, merged when it ends
    int32_t systemPassDepth_ = 0;

    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData* activeScene_ = nullptr;
    SceneData keptScene_;
    std::vector<SceneEntry> sceneOrder_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<std::pair<int32_t, std::function<void(Scene, LoadSceneMode)>>> sceneLoaded_;
    int32_t nextListenerId_ = 1;

    UpdatePhase fixedUpdates_;
    UpdatePhase updates_;
    UpdatePhase lateUpdates_;
    uint64_t nextBehaviourOrder_ = 0;
    std::vector<Behaviour*> pendingStarts_;
    bool startsChanged_ = false;  // a pending start may have become ready since the last pass
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<InvokeEntry> invokes_;

    int32_t buildDepth_ = 0;
    std::vector<Ref<GameObject>> builtObjects_;

    std::unordered_map<std::string, std::unique_ptr<Prefab>> templates_;
    std::unordered_map<std::string, std::shared_ptr<const TextAsset>> textCache_;
    std::unordered_map<std::string, std::filesystem::path> textIndex_;
    bool textIndexBuilt_ = false;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> assets_;

    bool inFrame_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
