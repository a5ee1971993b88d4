/*
 * Checks that component lookups called from inside a behaviour match those on its GameObject, with
 * inactive and destroyed parts in the tree, and that engine::Ref stops the program when it is
 * dereferenced without a live target. SetUp builds the same small tree for each test and gives its
 * Markers ids. Ids turns a result into a list of numbers, so that order is compared along with
 * content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "tests/engine/core/component_lookup_probe.h"
#include "tests/support/engine_test.h"

namespace component_lookup_test {
namespace {

using engine::GameObject;

class ComponentLookupTest : public test_support::EngineTest {
protected:
    // root (Marker 1, Asker) / middle (inactive, Marker 2) / leaf (Marker 3), and root / side (Marker 4).
    void SetUp() override {
        root = GameObject::Create("root");
        Mark(root, 1);
        asker = root->AddComponent<Asker>();
        middle = GameObject::Create("middle", root->transform());
        Mark(middle, 2);
        leaf = GameObject::Create("leaf", middle->transform());
        Mark(leaf, 3);
        side = GameObject::Create("side", root->transform());
        Mark(side, 4);
        // Only middle is switched off itself; leaf becomes inactive through it.
        middle->SetActive(false);
    }
    static void Mark(GameObject* object, int id) { object->AddComponent<Marker>()->id = id; }
    static std::vector<int> Ids(const std::vector<Marker*>& markers) {
        std::vector<int> ids;
        for (const Marker* m : markers) ids.push_back(m->id);
        return ids;
    }

    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* side = nullptr;
    Asker* asker = nullptr;
};

TEST_F(ComponentLookupTest, LookupsFromAFileWithOnlyBehaviourMatchTheObjectsOwn) {
    EXPECT_EQ(asker->Own(), root->GetComponent<Marker>());
    EXPECT_EQ(asker->Own()->id, 1);
    EXPECT_EQ(asker->OwnOther(), nullptr);
    // The inactive middle cuts off its whole branch, so leaf's 3 is missing as well as 2.
    EXPECT_EQ(Ids(asker->AllInChildren(false)), (std::vector<int>{1, 4}));
    // The order is depth first: leaf's 3 comes before side's 4, although side is nearer to the
    // root.
    EXPECT_EQ(Ids(asker->AllInChildren(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Ids(asker->AllInChildren(true)), Ids(root->GetComponentsInChildren<Marker>(true)));

    Asker* leafAsker = leaf->AddComponent<Asker>();
    // The search upwards begins at the object itself, so it finds 3 and not middle's 2.
    EXPECT_EQ(leafAsker->InParent()->id, 3);
    EXPECT_EQ(leafAsker->InChildren(false), nullptr);  // the leaf is inactive through its parent
    EXPECT_EQ(leafAsker->InChildren(true)->id, 3);
}

TEST_F(ComponentLookupTest, DestroyedComponentsAreSkippedAtOnceByEveryLookup) {
    engine::DestroyImmediate(root->GetComponent<Marker>());
    EXPECT_EQ(asker->Own(), nullptr);
    // The search passes over the root's destroyed Marker and the inactive branch and ends at side.
    EXPECT_EQ(asker->InChildren(false)->id, 4);
    EXPECT_EQ(Ids(root->GetComponents<Marker>()), std::vector<int>{});
    Asker* leafAsker = leaf->AddComponent<Asker>();
    engine::DestroyImmediate(leaf->GetComponent<Marker>());
    // With leaf's own Marker gone the search goes on to middle, even though that object is
    // inactive.
    EXPECT_EQ(leafAsker->InParent()->id, 2);
}

using RefDeathTest = ComponentLookupTest;

TEST_F(RefDeathTest, DereferencingADestroyedTargetStopsNamingTheType) {
    // In this style the child process runs the test again from its start instead of going on from
    // a bare fork, so SetUp is repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Ref<Marker> marker(side->GetComponent<Marker>());
    engine::Destroy(side);
    // Destroy is given a frame to take effect before the Ref is tested.
    StepFrames(1);
    ASSERT_FALSE(marker);
    EXPECT_TRUE(marker.IsStale());
    EXPECT_DEATH(marker->id = 5,
                 "engine::Ref<component_lookup_test::Marker> dereferenced after its target was destroyed");
    // Both operators, -> and *, have to make the check.
    EXPECT_DEATH((*marker).id = 5, "Ref<component_lookup_test::Marker> dereferenced after");
}

TEST_F(RefDeathTest, DereferencingARefNeverSetStopsNamingTheType) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Ref<engine::GameObject> none;
    // A Ref without a target from the start gets a message of its own, different from that of a
    // destroyed one.
    EXPECT_DEATH(none->SetActive(false), "engine::Ref<engine::GameObject> dereferenced without a target");
}

}  // namespace
}  // namespace component_lookup_test
