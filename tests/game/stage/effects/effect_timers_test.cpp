/*
 * Checks how long stage effects stay: a timer that destroys its object, two that only hide theirs,
 * and a trail that leaves fading ghosts of a character. The tests set an object up, step time past
 * or just short of the expected end, and read whether it still exists or shows. The trail's
 * options have to be in place before its object is activated, since that is when its passes begin.
 */
#include "game/battle_core/effect_timers.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/stage/effects/motion_trail.h"
#include "tests/support/engine_test.h"

namespace {

class EffectTest : public test_support::EngineTest {};

TEST_F(EffectTest, AFloorDestroyTimerSitsAtTheFloorAndEnds) {
    for (int32_t type : {0, 1}) {
        engine::GameObject* go = engine::GameObject::Create("Effect");
        go->transform()->SetPosition(engine::Vector3(1.0f, 3.0f, 2.0f));
        go->AddComponent<DestroyTimer>()->type = type;
        // Taken while the object lives: the reference turns false once the timer has destroyed it,
        // when the raw pointer may no longer be read.
        const engine::Ref<engine::GameObject> ref(go);
        StepFrames(1);
        EXPECT_FLOAT_EQ(go->transform()->position().y, type == 0 ? 0.09f : 3.0f);
        EXPECT_FLOAT_EQ(go->transform()->position().x, 1.0f);
        StepSeconds(0.6f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(EffectTest, AShownFlashRestartsItsWait) {
    engine::GameObject* go = engine::GameObject::Create("Flash");
    auto* timer = go->AddComponent<SetActiveTimer>();
    StepSeconds(0.1f);
    go->SetActive(false);
    timer->time = 5.0f;  // read only at the first showing
    go->SetActive(true);
    StepSeconds(0.15f);
    EXPECT_TRUE(go->activeSelf());  // the wait began again
    // This ends 0.25 s after the second showing; had the 5 s been read, the flash would still be
    // up.
    StepSeconds(0.1f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectTest, APooledEffectHidesAfterItsFirstWait) {
    engine::GameObject* go = engine::GameObject::Create("Effect");
    auto* effect = go->AddComponent<EffectTimer>();
    go->SetActive(false);
    effect->OnEffect();
    StepSeconds(1.0f);
    effect->OnEffect();  // a second wait while showing
    // This ends 1.6 s after the first call but only 0.6 s after the second, so the later call does
    // not extend the showing.
    StepSeconds(0.6f);
    EXPECT_FALSE(go->activeSelf());  // the first to end hides it
    EXPECT_FALSE(effect->isUsed);
}

// A trail of a character, with a ghost template described once.
class TrailTest : public test_support::EngineTest {
protected:
    TrailTest() {
        engine::RegisterTemplate("Tests/Ghost",
                                 [](engine::GameObject& root) { root.AddComponent<MotionTrailRenderer>(); });
        target = engine::GameObject::Create("Hero");
        target->AddComponent<engine::SkinnedMeshRenderer>();
        trailObject = engine::GameObject::Create("Trail");
        // Inactive while the component is added, so the trail makes no ghosts until a test has set
        // its options and activates it.
        trailObject->SetActive(false);
        trail = trailObject->AddComponent<MotionTrail>();
        trail->TargetSkinMesh = target;
        trail->ValueName = "_Fade";
        trail->ghostPrefab = engine::Resources::LoadPrefab("Tests/Ghost");
        engine::Instantiate(*trail->ghostPrefab, trailObject->transform())->SetActive(false);  // the template
    }

    int32_t ShownGhosts() const {
        int32_t n = 0;
        // Child 0 is the template made in the constructor, so the count starts at 1.
        for (int32_t i = 1; i < trailObject->transform()->childCount(); ++i)
            n += trailObject->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    engine::GameObject* target = nullptr;
    engine::GameObject* trailObject = nullptr;
    MotionTrail* trail = nullptr;
};

TEST_F(TrailTest, ATrailWithOnlyItsTemplateMakesOneGhostPerPass) {
    trailObject->SetActive(true);
    EXPECT_EQ(trailObject->transform()->childCount(), 2);  // the template and one ghost, not an endless run
    EXPECT_EQ(ShownGhosts(), 1);
    // Each ghost lives 1.1 s and one comes every 0.1 s: the pool settles near 11 or 12 and stops growing.
    StepSeconds(3.0f);
    // The template is counted too, so 12 to 14 children mean 11 to 13 ghosts. The count then holds
    // because ghosts that have faded are hidden and used again.
    const int32_t settled = trailObject->transform()->childCount();
    EXPECT_GE(settled, 12);
    EXPECT_LE(settled, 14);
    StepSeconds(2.0f);
    EXPECT_EQ(trailObject->transform()->childCount(), settled);
}

TEST_F(TrailTest, TheLifetimeStopsNewGhostsAndTheShownOnesFade) {
    trail->UseLifeTime = true;
    trail->EffectLifeTime = 0.5f;
    trailObject->SetActive(true);
    StepSeconds(0.6f);
    const int32_t made = trailObject->transform()->childCount();
    // 1.5 s is longer than a ghost's 1.1 s, so even the last one made has faded; it is hidden, not
    // destroyed, and the child count stays.
    StepSeconds(1.5f);
    EXPECT_EQ(trailObject->transform()->childCount(), made);
    EXPECT_EQ(ShownGhosts(), 0);
}

TEST_F(TrailTest, AGhostFadesInStepsOfItsDetail) {
    trail->ValueDetail = 0.25f;
    trail->ExportSpeedDelay = 10.0f;  // no second pass to reuse the ghost
    trailObject->SetActive(true);
    engine::GameObject* ghost = trailObject->transform()->GetChild(1)->gameObject();
    EXPECT_TRUE(ghost->activeSelf());
    StepSeconds(0.45f);
    EXPECT_TRUE(ghost->activeSelf());  // 0, 0.25, 0.5, 0.75, 1.0: five steps of 0.1 s
    StepSeconds(0.1f);
    EXPECT_FALSE(ghost->activeSelf());  // hidden at 1.25
}

}  // namespace
