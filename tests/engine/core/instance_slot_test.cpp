/*
 * Checks that a behaviour kept as a single shared instance has one holder at a time. Awake claims
 * the static pointer and OnDestroy releases it; a copy that finds it taken gives up its own object
 * instead.
 */
#include "engine/core/instance_slot.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "tests/support/engine_test.h"

namespace {

class SlotManager : public engine::Behaviour {
public:
    static SlotManager* instance;
    bool woke = false;

protected:
    void Awake() override {
        // A failed claim must end Awake here, or the losing copy would go on to set itself up.
        if (!engine::ClaimInstance(instance, this)) return;
        woke = true;
    }
    // Losing copies come through here too, so the release passes this and leaves the slot alone
    // unless this copy holds it.
    void OnDestroy() override { engine::ReleaseInstance(instance, this); }
};
SlotManager* SlotManager::instance = nullptr;

class InstanceSlotTest : public test_support::EngineTest {};

TEST_F(InstanceSlotTest, SecondCopyRemovesItsOwnObjectAndTheFirstKeepsTheSlot) {
    engine::GameObject* firstObject = engine::GameObject::Create("First");
    auto* first = firstObject->AddComponent<SlotManager>();
    ASSERT_EQ(SlotManager::instance, first);
    engine::GameObject* secondObject = engine::GameObject::Create("Second");
    auto* second = secondObject->AddComponent<SlotManager>();
    EXPECT_FALSE(second->woke);  // its Awake stopped at the claim
    // The raw pointer to the second object dangles after the step, so survival is read through
    // references.
    const engine::Ref<engine::GameObject> firstRef(firstObject), secondRef(secondObject);
    StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(firstRef);
    // The copy that lost the claim left the slot alone when it went.
    EXPECT_EQ(SlotManager::instance, first);
    EXPECT_TRUE(first->woke);
}

TEST_F(InstanceSlotTest, DestroyingTheHolderFreesTheSlotForTheNextCopy) {
    engine::GameObject* firstObject = engine::GameObject::Create("First");
    firstObject->AddComponent<SlotManager>();
    engine::Destroy(firstObject);
    StepFrames(1);
    EXPECT_EQ(SlotManager::instance, nullptr);
    auto* next = engine::GameObject::Create("Next")->AddComponent<SlotManager>();
    EXPECT_EQ(SlotManager::instance, next);
    EXPECT_TRUE(next->woke);
}

}  // namespace
