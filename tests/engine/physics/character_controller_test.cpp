/*
 * Moves one capsule walker with direct Move calls and checks where it ends up, which
 * CollisionFlags come back and whether it counts as grounded. Walker builds the capsule and At
 * reads its centre back, so the expected numbers are centre positions: a wall face at z = 3 stops
 * a radius of 0.5 at 2.5. Several tests chain moves, each starting where the last one ended.
 * StepFrames is used just for the velocity test, which needs a frame time.
 */
#include "engine/physics/character_controller.h"

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;

class CharacterControllerTest : public PhysicsTest {
protected:
    // A capsule 2 high with radius 0.5, standing with its centre at `position`.
    CharacterController* Walker(const Vector3& position) {
        auto* controller = Make("Walker", position)->AddComponent<CharacterController>();
        controller->radius = 0.5f;
        controller->height = 2.0f;
        return controller;
    }
    static Vector3 At(const CharacterController* c) { return c->transform()->position(); }
};

TEST_F(CharacterControllerTest, MovesFreelyThroughEmptySpaceAndIgnoresTriggersAndItsOwnColliders) {
    CharacterController* walker = Walker(Vector3(0, 1, 0));
    walker->gameObject()->AddComponent<CapsuleCollider>();  // its own body never blocks it
    // The trigger spans z 2.5 to 3.5, right across the path, yet the move runs its full 5 units.
    Box("Trigger", Vector3(0, 1, 3), Vector3(4, 4, 1), /*trigger=*/true);
    EXPECT_EQ(walker->Move(Vector3(0, 0, 5)), CollisionFlags::None);
    EXPECT_NEAR(At(walker).z, 5.0f, 1e-5f);
    EXPECT_NEAR(At(walker).y, 1.0f, 1e-5f);
    EXPECT_FALSE(walker->isGrounded());
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
    // A wall whose face is at z = 3.
    Box("Wall", Vector3(0, 1, 3.5f), Vector3(20, 4, 1));
    CharacterController* walker = Walker(Vector3(0, 1, 0));
    EXPECT_EQ(walker->Move(Vector3(0, 0, 5)), CollisionFlags::Sides);
    EXPECT_NEAR(At(walker).z, 2.5f, 0.02f);
    EXPECT_LE(At(walker).z, 2.5f);

    // Walking diagonally into the wall keeps the sideways part of the motion.
    walker->Move(Vector3(3, 0, 3));
    EXPECT_NEAR(At(walker).x, 3.0f, 1e-3f);
    EXPECT_NEAR(At(walker).z, 2.5f, 0.02f);
    EXPECT_LE(At(walker).z, 2.5f);

    // Along the wall while touching it: the full motion, nothing blocks it.
    EXPECT_EQ(walker->Move(Vector3(-2, 0, 0)), CollisionFlags::None);
    EXPECT_NEAR(At(walker).x, 1.0f, 1e-3f);
    // Away from the wall: free.
    walker->Move(Vector3(0, 0, -1));
    EXPECT_NEAR(At(walker).z, 1.5f, 0.02f);
}

TEST_F(CharacterControllerTest, NeverTunnelsThroughAThinWallHoweverLongTheMotion) {
    // Faces at z 9.99 and 10.01, so the walker touches at a centre of 9.49. A check of the end
    // position alone would miss the sheet, since a move of 100 ends far behind it.
    Box("Sheet", Vector3(0, 1, 10), Vector3(20, 4, 0.02f));
    CharacterController* walker = Walker(Vector3(0, 1, 0));
    walker->Move(Vector3(0, 0, 100));
    EXPECT_LT(At(walker).z, 10.0f - 0.5f + 1e-3f);
    EXPECT_GT(At(walker).z, 9.4f);
    // Pushes 6 more units in small steps, so that a tiny gain per move would add up and show.
    for (int32_t i = 0; i < 20; ++i) walker->Move(Vector3(0, 0, 0.3f));
    EXPECT_LT(At(walker).z, 10.0f - 0.5f + 1e-3f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatItStartsInsideAndLandsOnTheGround) {
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    // Sunk 0.3 into the floor.
    CharacterController* walker = Walker(Vector3(0, 0.7f, 0));
    walker->Move(Vector3::zero);
    EXPECT_GE(At(walker).y, 1.0f - 1e-4f);
    // The capsule's end spheres sit 0.5 from the centre: half the height of 2 less the radius of
    // 0.5.
    EXPECT_FALSE(
        Physics::CheckCapsule(At(walker) - Vector3(0, 0.5f, 0), At(walker) + Vector3(0, 0.5f, 0), 0.5f));

    EXPECT_EQ(walker->Move(Vector3(0, -1, 0)), CollisionFlags::Below);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(At(walker).y, 1.0f, 0.02f);
    // Walking on the floor with gravity keeps it grounded and moving.
    walker->Move(Vector3(1, -0.1f, 0));
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(At(walker).x, 1.0f, 1e-3f);
    // Grounded follows the latest move, so a step up clears it.
    walker->Move(Vector3(0, 1, 0));
    EXPECT_FALSE(walker->isGrounded());
}

TEST_F(CharacterControllerTest, CornerStopsBothPartsOfTheMotion) {
    Box("WallZ", Vector3(0, 1, 3.5f), Vector3(20, 4, 1));
    Box("WallX", Vector3(3.5f, 1, 0), Vector3(1, 4, 20));
    CharacterController* walker = Walker(Vector3(0, 1, 0));
    // Sliding along one wall leads into the other, so each has to stop its own part of the motion
    // at 2.5.
    walker->Move(Vector3(10, 0, 10));
    EXPECT_LE(At(walker).x, 2.5f);
    EXPECT_LE(At(walker).z, 2.5f);
    EXPECT_GT(At(walker).x, 2.4f);
    EXPECT_GT(At(walker).z, 2.4f);
}

TEST_F(CharacterControllerTest, DisabledOrIgnoredLayerOrBadMotionMovesAsRulesSay) {
    BoxCollider* wall = Box("Wall", Vector3(0, 1, 3.5f), Vector3(20, 4, 1));
    CharacterController* walker = Walker(Vector3(0, 1, 0));

    // A NaN in the motion leaves the position exactly as it was; adding it would have turned z
    // into NaN.
    walker->Move(Vector3(0, 0, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(At(walker), Vector3(0, 1, 0));

    walker->SetEnabled(false);
    walker->Move(Vector3(0, 0, 1));
    EXPECT_EQ(At(walker), Vector3(0, 1, 0));
    walker->SetEnabled(true);

    wall->gameObject()->layer = 8;
    walker->gameObject()->layer = 9;
    Physics::IgnoreLayerCollision(8, 9, true);
    walker->Move(Vector3(0, 0, 5));
    // The wall fills z 3 to 4, so ending at 5 means the walker went straight through it.
    EXPECT_NEAR(At(walker).z, 5.0f, 1e-5f);
    Physics::IgnoreLayerCollision(8, 9, false);
}

TEST_F(CharacterControllerTest, VelocityIsTheLastMoveOverTheFrameTime) {
    CharacterController* walker = Walker(Vector3(0, 1, 0));
    struct Mover : engine::Behaviour {
        CharacterController* controller = nullptr;
        void Update() override { controller->Move(Vector3(0, 0, 0.1f)); }
    };
    // The pointer must be set before the frame runs, because Update uses it without a check. One
    // frame lasts 0.02, so 0.1 moved gives a velocity of 5.
    walker->gameObject()->AddComponent<Mover>()->controller = walker;
    StepFrames(1);
    EXPECT_NEAR(walker->velocity().z, 0.1f / 0.02f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
