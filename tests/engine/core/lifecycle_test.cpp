#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;

std::vector<std::string>* g_log = nullptr;

class Recorder : public engine::Behaviour {
public:
    std::string id = "r";
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override {
        Log("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        if (g_log) g_log->push_back(id + ":" + what);
    }
};

class LifecycleTest : public test_support::EngineTest {
protected:
    LifecycleTest() : EngineTest(Options()) { g_log = &log; }
    ~LifecycleTest() override { g_log = nullptr; }
    static test_support::WorldOptions Options() {
        test_support::WorldOptions o;
        o.frameTime = 0.02f;  // one fixed step per frame
        return o;
    }
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, FirstFrameRunsCallbacksInFixedOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
    log.clear();
    engine::Destroy(go);
    EXPECT_TRUE(log.empty());  // at the end of the frame
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:FixedUpdate", "r:Update", "r:LateUpdate", "r:OnDisable",
                                             "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>();
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "r:OnDisable");
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("spawner");
    auto* spawner = go->AddComponent<Recorder>();
    spawner->id = "s";
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        if (spawned) return;
        spawned = true;
        auto* child = GameObject::Create("spawned")->AddComponent<Recorder>();
        child->id = "c";
    };
    log.clear();
    StepFrames(1);
    // The new behaviour woke at once but gets no Update in the frame it was made.
    EXPECT_EQ(log, (std::vector<std::string>{"s:Start", "s:FixedUpdate", "s:Update", "r:Awake", "r:OnEnable",
                                             "s:LateUpdate"}));
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Start", "s:FixedUpdate", "c:FixedUpdate", "s:Update",
                                             "c:Update", "s:LateUpdate", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInAwakeIsAwakeBeforeCreatorReturns) {
    auto* outer = GameObject::Create("outer")->AddComponent<Recorder>();
    (void)outer;
    log.clear();
    auto* maker = GameObject::Create("maker")->AddComponent<Recorder>();
    EXPECT_EQ(maker->id, "r");
    GameObject* go = GameObject::Create("m");
    auto* r = go->AddComponent<Recorder>();
    r->id = "late";  // set after Awake: outside a build scope Awake runs inside AddComponent
    log.clear();
    {
        engine::Engine::BuildScope scope;
        auto* built = GameObject::Create("built")->AddComponent<Recorder>();
        built->id = "b";
        built->onAwake = [](Recorder& self) {
            auto* inner = GameObject::Create("inner")->AddComponent<Recorder>();
            (void)inner;
            self.id = "b";
        };
        EXPECT_TRUE(log.empty());  // held back until the build ends
    }
    EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "r:Awake", "r:OnEnable", "b:OnEnable"}));
}

TEST_F(LifecycleTest, WeakReferenceReadsNullAfterEndOfFrame) {
    GameObject* go = GameObject::Create("target");
    auto* r = go->AddComponent<Recorder>();
    engine::Ref<GameObject> ref(go);
    engine::Ref<Recorder> componentRef(r);
    engine::Ref<engine::Behaviour> baseRef = componentRef;
    StepFrames(1);
    engine::Destroy(go, 0.1f);
    StepFrames(4);  // 0.08 s
    EXPECT_TRUE(ref);
    StepFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(ref.IsStale());
    EXPECT_EQ(GameObject::Find("target"), nullptr);
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateAndStartWaitsForEnable) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    log.clear();
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update",
                                             "r:LateUpdate"}));
}

TEST_F(LifecycleTest, HierarchyQueriesAndKeptObjectsAcrossLoads) {
    engine::RegisterScene("Other", [] { GameObject::Create("fresh"); });
    GameObject* root = GameObject::Create("root");
    root->tag = "Player";
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<Recorder>();
    GameObject* kept = GameObject::Create("kept");
    engine::DontDestroyOnLoad(kept);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), child->GetComponent<Recorder>());
    EXPECT_EQ(child->GetComponentInParent<engine::Transform>(), child->transform());
    EXPECT_EQ(GameObject::Find("root/child"), child);
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), child->GetComponent<Recorder>());
    engine::Ref<GameObject> rootRef(root), keptRef(kept);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Other"));
    StepFrames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_EQ(log.back(), "r:OnDestroy");
}

}  // namespace
