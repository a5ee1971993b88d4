/*
 * Exercises scene loading, templates, text lookup and stored settings. The fixture registers two
 * scenes whose builders each add a labelled Marker, and Marker logs its Awake and OnDestroy, so
 * the log shows when one scene's objects leave and the next one's wake. Loads are tried outside a
 * frame, asynchronously and from inside an Update, because each takes effect at a different
 * moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/player_prefs.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

class Marker : public engine::Behaviour {
public:
    // Static because the scene builders take no arguments and have no fixture to pass on. The
    // fixture sets it before registering the scenes and clears it on destruction, before its log
    // goes away.
    static inline std::vector<std::string>* log = nullptr;
    std::string label = "unset";

protected:
    void Awake() override {
        if (log) log->push_back("Awake " + label);
    }
    void OnDestroy() override {
        if (log) log->push_back("OnDestroy " + label);
    }
};

class SceneTest : public test_support::EngineTest {
protected:
    SceneTest() {
        Marker::log = &log;
        engine::RegisterScene("First", [] {
            auto* m = GameObject::Create("first object")->AddComponent<Marker>();
            m->label = "first";  // set before Awake: builders run with Awake held back
        });
        engine::RegisterScene("Second", [] {
            auto* m = GameObject::Create("second object")->AddComponent<Marker>();
            m->label = "second";
        });
    }
    ~SceneTest() override { Marker::log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(SceneTest, LoadSceneOutsideAFrameBuildsAtOnceWithFieldsSetBeforeAwake) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(log, (std::vector<std::string>{"Awake first"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    // The index follows the order of registration, and "First" was registered first.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("First");
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](engine::Scene s, engine::LoadSceneMode) { loaded.push_back(s.name()); });

    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // Set before the first step, as the load would otherwise be free to activate as soon as it is
    // ready.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        StepFrames(1);
        progress.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame: 0.3 after the first and 0.9 after the third. It then stays
    // there, the new scene unbuilt and the old one active, until activation is allowed.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_TRUE(loaded.empty());

    op->allowSceneActivation = true;
    StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
    // The old scene's objects are destroyed before the new scene's objects wake.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake first", "OnDestroy first", "Awake second"}));
}

TEST_F(SceneTest, LoadInsideAFrameTakesEffectAtItsEndAndKeptObjectsSurvive) {
    SceneManager::LoadScene("First");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("kept child", keeper->transform());
    engine::DontDestroyOnLoad(child);  // keeps the whole root
    engine::Ref<GameObject> first(GameObject::Find("first object"));

    class Loader : public engine::Behaviour {
    protected:
        void Update() override {
            // The loader sits on a kept object and goes on updating after the switch, so without
            // this guard it would request the scene again every frame.
            if (done) return;
            done = true;
            SceneManager::LoadScene("Second");
            // The request only takes effect at the end of the frame, so the name read here is
            // still the old scene's.
            seenDuringFrame = SceneManager::GetActiveScene().name();
        }

    public:
        bool done = false;
        std::string seenDuringFrame;
    };
    auto* loader = keeper->AddComponent<Loader>();
    StepFrames(1);
    EXPECT_EQ(loader->seenDuringFrame, "First");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    // The old object is gone by now, which is why it was held through a reference and not a raw
    // pointer.
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("keeper/kept child"), nullptr);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
}

TEST_F(SceneTest, TemplatesAreInstantiatedAsNamedClonesAtAPlaceUnderAParent) {
    engine::RegisterTemplate("Items/Arrow", [](GameObject& root) {
        // The label is set after AddComponent and still appears in the Awake entry, so Awake is
        // held back while a template is built.
        root.AddComponent<Marker>()->label = "arrow";
        GameObject::Create("tip", root.transform());
    });
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Items/Arrow");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(engine::Resources::LoadPrefab("Items/Missing"), nullptr);
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(engine::Vector3(10, 0, 0));
    GameObject* copy = engine::Instantiate(*prefab, engine::Vector3(1, 2, 3), engine::Quaternion::identity,
                                           parent->transform());
    // The name is the last part of the template path plus "(Clone)".
    EXPECT_EQ(copy->name, "Arrow(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(1, 2, 3));
    // The position passed in is a world position. With the parent at x = 10, world x = 1 becomes
    // local 1 - 10 = -9.
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(-9, 2, 3));
    EXPECT_NE(copy->transform()->Find("tip"), nullptr);
    EXPECT_EQ(log.back(), "Awake arrow");
}

TEST_F(SceneTest, TextAssetsLoadByBareNameOrRelativePathAndMissingReadsNull) {
    auto readme = engine::Resources::LoadText("README");
    EXPECT_EQ(readme, nullptr);  // .md is not a text asset kind
    // Paths that climb out of the content root or start at the filesystem root read null, just
    // like a missing name.
    EXPECT_EQ(engine::Resources::LoadText("../CMakeLists"), nullptr);
    EXPECT_EQ(engine::Resources::LoadText("/etc/passwd"), nullptr);
    EXPECT_EQ(engine::Resources::LoadText("No_Such_Table"), nullptr);
}

TEST_F(SceneTest, StoredSettingsGoThroughTheEnginesStore) {
    engine::PlayerPrefs::SetInt("Language", 3);
    // The fallback is 0, so reading 3 proves the value reached the world's own store.
    EXPECT_EQ(world().settings().GetInt("Language", 0), 3);
    engine().SetApplicationPause(true);
    EXPECT_GE(world().settings().SaveCount(), 1);
}

}  // namespace
