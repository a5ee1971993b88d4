// The lobby's wandering hero: walking to a far enough point of its floor, idling on arrival, the touch
// animation, the seat, and the face sheet.
#include "game/lobby/lobby_hero_ai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/renderer.h"
#include "tests/support/engine_test.h"

namespace {

// Drives a wandering hero through its public calls and then steps simulated time, reading the
// state it leaves behind. In these tests actIdx is 0 while walking, 1 while idling, 2 during the
// touch animation and 3 on the seat. Arrival is produced by placing the hero on desPos and
// stepping a frame, so no test has to wait out a real walk. The face sheet test builds a second
// hero, because the shared one has no face renderer.
class LobbyHeroAITest : public test_support::EngineTest {
protected:
    LobbyHeroAITest() {
        hero = engine::GameObject::Create("Hero")->AddComponent<LobbyHeroAI>();
        hero->areaMinZ = -175.0f;
        hero->areaMaxZ = -155.0f;
        StepFrames(1);
    }
    // Measures on the floor plane only; the height y is left out.
    float DistanceTo(const engine::Vector3& p) const {
        const engine::Vector3 here = hero->transform()->position();
        return std::sqrt((p.x - here.x) * (p.x - here.x) + (p.z - here.z) * (p.z - here.z));
    }

    LobbyHeroAI* hero = nullptr;
};

TEST_F(LobbyHeroAITest, WalksToAFarPointOfItsFloorThenIdlesAndWalksOn) {
    for (int32_t walk = 0; walk < 20; ++walk) {
        hero->StartRandomAct();
        const engine::Vector3 to = hero->desPos;
        EXPECT_GT(DistanceTo(to), 2.0f);
        EXPECT_EQ(to.y, 0.0f);
        EXPECT_GE(to.z, -175.0f);
        EXPECT_LE(to.z, -155.0f);
        // The strip from -168 to -164 keeps to x -3 to -1.5.
        if (to.z >= -168.0f && to.z <= -164.0f) {
            EXPECT_GE(to.x, -3.0f);
            EXPECT_LE(to.x, -1.5f);
        } else {
            EXPECT_GE(to.x, -3.0f);
            EXPECT_LE(to.x, 1.5f);
        }
        // Jumping to the target makes the next walk start from a new place, so the distance rule
        // is tried from twenty starting points.
        hero->transform()->SetPosition(to);
    }
    StepFrames(1);
    EXPECT_EQ(hero->actIdx, 1);
    EXPECT_FALSE(hero->isWalk);
    EXPECT_TRUE(hero->isTimer);
    // The idle time is bracketed: still idle after 9.5 s, walking again by 15.5 s in total.
    StepSeconds(9.5f);
    EXPECT_EQ(hero->actIdx, 1);
    StepSeconds(6.0f);
    EXPECT_EQ(hero->actIdx, 0);
    EXPECT_TRUE(hero->isWalk);
}

TEST_F(LobbyHeroAITest, TouchAnimationThenWalkAndTheSeatKeepsTheHero) {
    hero->PlayerAni(1);
    EXPECT_EQ(hero->actIdx, 2);
    EXPECT_FALSE(hero->endAni);
    StepSeconds(1.5f);
    EXPECT_TRUE(hero->endAni);
    EXPECT_EQ(hero->actIdx, 0);

    hero->PlaySitAni();
    EXPECT_EQ(hero->actIdx, 3);
    hero->PlayerAni(0);
    hero->LockAtCamera();
    EXPECT_EQ(hero->actIdx, 3);
    // Longer than the longest idle of about 15.5 s, so a timer left running would have moved the
    // hero off its seat.
    StepSeconds(35.0f);
    EXPECT_EQ(hero->actIdx, 3);
    EXPECT_FALSE(hero->isWalk);
}

TEST_F(LobbyHeroAITest, LookingAtTheCameraCancelsThePendingAction) {
    hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -160.0f));
    hero->StartRandomAct();
    hero->transform()->SetPosition(hero->desPos);
    StepFrames(1);
    ASSERT_TRUE(hero->isTimer);
    hero->LockAtCamera();
    EXPECT_FALSE(hero->isTimer);
    StepSeconds(20.0f);
    EXPECT_EQ(hero->actIdx, 1);
}

TEST_F(LobbyHeroAITest, FaceSheetOffsets) {
    hero->ChangeHeroFace(1);
    EXPECT_EQ(hero->face, -1);  // no face renderer: nothing
    auto* faced = engine::GameObject::Create("Faced");
    auto* face = faced->AddComponent<engine::MeshRenderer>();
    face->SetMaterial(std::make_shared<engine::Material>());
    auto* withFace = engine::GameObject::Create("With Face");
    // The object is inactive while it is put together, so myFace is set before the component wakes
    // and takes its material from it.
    withFace->SetActive(false);
    auto* ai = withFace->AddComponent<LobbyHeroAI>();
    ai->myFace = face;
    withFace->SetActive(true);
    ASSERT_TRUE(ai->faceMaterial);
    EXPECT_EQ(ai->faceMaterial->GetTextureScale("_MainTex").x, 0.5f);
    ai->ChangeHeroFace(3);
    // A scale of 0.5 shows half the sheet's width, so face 3 at offset (0.5, 0) is in the
    // right-hand column.
    EXPECT_EQ(ai->faceMaterial->GetTextureOffset("_MainTex").x, 0.5f);
    EXPECT_EQ(ai->faceMaterial->GetTextureOffset("_MainTex").y, 0.0f);
}

}  // namespace
