/*
 * Records the callbacks a behaviour receives and compares them with the exact order expected.
 * Recorder writes "id:callback" entries through a global pointer that the fixture aims at its own
 * log. The tests then create, disable, reparent or destroy objects, step whole frames of 0.02 s
 * and read the log back. Entries logged before a test sets an id carry the default "r", which is
 * why some expected lists mix names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;

// Recorders reach the log through this pointer, since AddComponent creates them without arguments.
// While it is null nothing is recorded.
std::vector<std::string>* g_log = nullptr;

class Recorder : public engine::Behaviour {
public:
    std::string id = "r";
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override {
        Log("Awake");
        // The hook runs after the entry is logged, so anything it creates shows up behind this
        // behaviour's own Awake.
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
    // The log member is destroyed before the base class destructor runs. Clearing the pointer
    // first keeps a later callback from writing into a dead vector.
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
    // Destroy only marks the object. It still gets a full round of updates in the next frame, and
    // OnDisable and OnDestroy follow at the end of it.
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
    // activeSelf is the object's own switch and stays true under an inactive parent; only
    // activeInHierarchy takes the parents into account.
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
        // Update runs every frame, so without this guard the second step would spawn another
        // object and change the expected log.
        if (spawned) return;
        spawned = true;
        auto* child = GameObject::Create("spawned")->AddComponent<Recorder>();
        // Awake and OnEnable have already run inside AddComponent under the default id, so the log
        // shows them as "r" and only later callbacks as "c".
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
        // While the scope is open Awake is held back, so the id and the hook can be set first.
        // When it closes, "b" wakes, its hook creates the inner object, and that one runs Awake
        // and OnEnable in full before "b" gets its own OnEnable.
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
    // A reference to a derived component converts to one of its base class and goes null along
    // with it.
    engine::Ref<engine::Behaviour> baseRef = componentRef;
    StepFrames(1);
    engine::Destroy(go, 0.1f);
    StepFrames(4);  // 0.08 s
    EXPECT_TRUE(ref);
    // Two more frames bring the total to 0.12 s, past the 0.1 s delay.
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
    // Disabled before its first frame, the behaviour has had Awake but not Start. Start stays
    // pending and runs in the first frame after it is enabled.
    r->SetEnabled(false);
    log.clear();
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update",
                                             "r:LateUpdate"}));
}

// Only the entries of one callback, e.g. ":Update".
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& callback) {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
        // Callers pass the leading colon because ":Update" does not match "a:FixedUpdate" or
        // "a:LateUpdate", whereas a bare "Update" would match both.
        if (entry.ends_with(callback)) out.push_back(entry);
    }
    return out;
}

// An object turned off for a while and back on from another behaviour's Update updates again at its
// place among the others: in the same frame when the one waking it comes before it, from the next
// frame when it comes after it.
TEST_F(LifecycleTest, ReactivatedBehaviourUpdatesAtItsPlaceInTheOrder) {
    struct Case {
        const char* waker;
        std::vector<std::string> frames;  // the Updates of the frame that wakes b, then of the next
    };
    // With a as the waker, b's place is still ahead in that frame, so b updates in both frames.
    // With c as the waker, b's place has passed, so the first frame holds only a and c.
    const std::vector<Case> cases = {
        {"a", {"a:Update", "b:Update", "c:Update", "a:Update", "b:Update", "c:Update"}},
        {"c", {"a:Update", "c:Update", "a:Update", "b:Update", "c:Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waker);
        std::vector<Recorder*> recorders;
        std::vector<GameObject*> objects;
        for (const char* id : {"a", "b", "c"}) {
            objects.push_back(GameObject::Create(id));
            recorders.push_back(objects.back()->AddComponent<Recorder>());
            recorders.back()->id = id;
        }
        StepFrames(1);
        objects[1]->SetActive(false);
        StepFrames(2);
        bool woken = false;
        // The comparison needs a std::string, as two const char pointers would be compared by
        // address.
        Recorder* waker = recorders[std::string(c.waker) == "a" ? 0 : 2];
        GameObject* sleeper = objects[1];
        waker->onUpdate = [&](Recorder&) {
            if (woken) return;
            woken = true;
            sleeper->SetActive(true);
        };
        log.clear();
        StepFrames(2);
        EXPECT_EQ(Only(log, ":Update"), c.frames);
        // The hook refers to locals of this loop pass, and the recorders would show up in the next
        // case's log. Destroying the objects and stepping once removes them before those locals go
        // out of scope.
        for (GameObject* go : objects) engine::Destroy(go);
        StepFrames(1);
    }
}

// Starts held back while their objects were off run in the order the behaviours were added, whatever
// the order the objects come back on in.
TEST_F(LifecycleTest, HeldBackStartsRunInTheOrderTheBehavioursWereAdded) {
    std::vector<GameObject*> objects;
    for (const char* id : {"a", "b", "c"}) {
        objects.push_back(GameObject::Create(id));
        objects.back()->AddComponent<Recorder>()->id = id;
    }
    objects[0]->SetActive(false);
    objects[1]->SetActive(false);
    StepFrames(2);
    EXPECT_EQ(Only(log, ":Start"), (std::vector<std::string>{"c:Start"}));
    log.clear();
    // b comes back before a on purpose: the expected Start order is still a, then b, so it follows
    // the adding order and not the activation order.
    objects[1]->SetActive(true);
    objects[0]->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Only(log, ":Start"), (std::vector<std::string>{"a:Start", "b:Start"}));
    EXPECT_EQ(Only(log, ":Update"), (std::vector<std::string>{"a:Update", "b:Update", "c:Update"}));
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
    // The search upwards begins at the object itself, so the child finds its own transform and not
    // its parent's.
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
    // The fresh scene has no Recorder, so the last entry comes from the old child being destroyed.
    EXPECT_EQ(log.back(), "r:OnDestroy");
}

}  // namespace
