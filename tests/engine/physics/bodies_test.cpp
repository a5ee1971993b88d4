/*
 * Tests how rigidbodies move and collide when the physics world is stepped. Kinematic bodies are
 * mostly moved by Walker, which asks for a new position in each FixedUpdate, while free bodies
 * move by velocity, gravity and the push out of overlaps. StepFrames runs the steps, and the
 * checks compare the resulting positions with the place where surfaces meet. The expected numbers
 * rest on a step of 0.02 seconds, so 50 steps are one second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::RigidbodyConstraints;

// Moves its rigidbody by a fixed step every physics step, the way the game's controllers walk their
// bodies (`MovePosition(position + direction * speed * dt)`).
class Walker : public engine::Behaviour {
public:
    Vector3 stepMove;
    int32_t steps = 0;

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        // Starts from where the body really is, so a blocked walker asks again for one step from
        // the wall and builds up no backlog of distance.
        body->MovePosition(body->position() + stepMove);
        ++steps;
    }
};

class BodyTest : public PhysicsTest {
protected:
    // A wall whose -z face lies at z = 4.5, 20 wide and 4 high.
    BoxCollider* Wall(const std::string& name = "wall") {
        return Box(name, Vector3(0, 0, 5), Vector3(20, 4, 1));
    }

    Walker* Walk(Collider* mover, const Vector3& stepMove, bool kinematic = true) {
        // The rigidbody is added first, since Walker's FixedUpdate looks it up on the same object.
        Body(mover, kinematic);
        auto* walker = mover->gameObject()->AddComponent<Walker>();
        walker->stepMove = stepMove;
        return walker;
    }

    Vector3 PositionOf(Collider* c) { return c->transform()->position(); }
};

struct MoverCase {
    const char* name;
    std::function<Collider*()> make;
    float reach;  // how far the mover extends along +z from its origin
};

TEST_F(BodyTest, KinematicBodiesOfEveryShapeStopAtAWallTheyAreMovedInto) {
    const MoverCase cases[] = {
        {"sphere", [this] { return Sphere("hero", Vector3(0, 0, 0), 0.5f); }, 0.5f},
        {"capsule", [this] { return Capsule("hero", Vector3(0, 0, 0), 0.5f, 2.0f); }, 0.5f},
        {"lying capsule", [this] { return Capsule("hero", Vector3(0, 0, 0), 0.5f, 3.0f, 2); }, 1.5f},
        {"box", [this] { return Box("hero", Vector3(0, 0, 0), Vector3(1, 1, 1)); }, 0.5f},
    };
    for (const MoverCase& c : cases) {
        BoxCollider* wall = Wall();
        Collider* hero = c.make();
        Walk(hero, Vector3(0, 0, 0.3f));  // 15 units per second
        // Unblocked, 40 steps of 0.3 would carry the mover 12 units, well past the wall face at
        // 4.5.
        StepFrames(40);
        const float front = PositionOf(hero).z + c.reach;
        EXPECT_LE(front, 4.5f) << c.name;
        EXPECT_GT(front, 4.45f) << c.name << " stops at the surface, not short of it";
        // Both are removed at once, so the next case does not run into a leftover wall or hero.
        engine::DestroyImmediate(hero->gameObject());
        engine::DestroyImmediate(wall->gameObject());
    }
}

TEST_F(BodyTest, KinematicBodySlidesAlongTheWallAndIntoACorner) {
    Wall();
    Box("side wall", Vector3(5.5f, 0, 0), Vector3(1, 4, 20));  // -x face at x = 5
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f);
    Walk(hero, Vector3(0.1f, 0, 0.3f));
    StepFrames(15);  // 4.5 along z: the wall is met, x goes on
    EXPECT_NEAR(PositionOf(hero).z, 4.0f, 0.01f);
    EXPECT_NEAR(PositionOf(hero).x, 1.5f, 0.01f) << "the part along the wall is kept";
    // Unblocked, x would reach 7.5 after 75 steps, but the side wall's face at 5 less the radius
    // of 0.5 holds it at 4.5.
    StepFrames(60);
    EXPECT_NEAR(PositionOf(hero).x, 4.5f, 0.01f);
    EXPECT_NEAR(PositionOf(hero).z, 4.0f, 0.01f);
    EXPECT_FLOAT_EQ(PositionOf(hero).y, 0.0f);
}

TEST_F(BodyTest, FastMoveDoesNotTunnelThroughAThinWall) {
    Box("thin wall", Vector3(0, 0, 5), Vector3(4, 4, 0.1f));
    SphereCollider* bolt = Sphere("hero", Vector3(0, 0, 0), 0.2f);
    // One step would end at z = 20, far behind the wall, so looking for an overlap at the end
    // position would find nothing; the way there has to be checked too. The near face is at 4.95,
    // which puts the stopped centre at 4.75.
    Walk(bolt, Vector3(0, 0, 20.0f));  // a whole wall-and-more per step
    StepFrames(3);
    EXPECT_LE(PositionOf(bolt).z, 4.95f - 0.2f + 1e-4f);
    EXPECT_GT(PositionOf(bolt).z, 4.7f);
}

TEST_F(BodyTest, TriggersIgnoredLayersAndOtherBodiesLetAKinematicBodyPass) {
    Box("trigger wall", Vector3(0, 0, 2), Vector3(20, 4, 0.5f), true);
    BoxCollider* layered = Box("layered wall", Vector3(0, 0, 4), Vector3(20, 4, 0.5f));
    layered->gameObject()->layer = 9;
    BoxCollider* moving = Box("moving wall", Vector3(0, 0, 6), Vector3(20, 4, 0.5f));
    // Frozen in place, so the hero has to pass through it and cannot just push it aside.
    Body(moving, false)->constraints = RigidbodyConstraints::FreezeAll;
    Box("end wall", Vector3(0, 0, 12), Vector3(20, 4, 1));

    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.4f);
    hero->gameObject()->layer = 8;
    Physics::IgnoreLayerCollision(8, 9);
    Walk(hero, Vector3(0, 0, 0.25f));
    // 60 steps of 0.25 make 15 units, enough to pass three walls and still reach the last one,
    // where the centre stops at 11.1.
    StepFrames(60);
    EXPECT_NEAR(PositionOf(hero).z, 11.5f - 0.4f, 0.01f) << "only the static end wall stops it";
}

TEST_F(BodyTest, FreeBodyWithVelocityStopsAtTheWallAndLosesTheVelocityIntoIt) {
    Wall();
    SphereCollider* ball = Sphere("ball", Vector3(0, 0, 0), 0.5f);
    Rigidbody* rb = Body(ball, false);
    rb->velocity = Vector3(2, 0, 25);
    StepFrames(12);
    EXPECT_NEAR(PositionOf(ball).z, 4.0f, 0.01f);
    EXPECT_NEAR(rb->velocity.z, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity.x, 2.0f, 1e-4f) << "the part along the wall stays";
}

TEST_F(BodyTest, GravityDropsAFreeBodyOntoTheFloorWhereItRests) {
    Box("floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    CapsuleCollider* hero = Capsule("hero", Vector3(0, 3, 0), 0.5f, 2.0f);
    Body(hero, false, true);
    Listen(hero);
    StepFrames(80);
    // The floor's top is at y = 0 and half the capsule's height is 1, hence a centre at 1.0.
    EXPECT_NEAR(PositionOf(hero).y, 1.0f, 0.01f);
    const auto log = TakeLog();
    ASSERT_FALSE(log.empty());
    // A bounce that broke the contact would log a second enter.
    EXPECT_EQ(std::count(log.begin(), log.end(), "hero CollisionEnter floor"), 1);
    EXPECT_EQ(log.back(), "hero CollisionStay floor") << "resting on the floor keeps the contact";
}

TEST_F(BodyTest, ConstraintsFreezeTheirAxes) {
    SphereCollider* ball = Sphere("ball", Vector3(0, 5, 0), 0.5f);
    Rigidbody* rb = Body(ball, false, true);
    rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    // Gravity is on as well, so y staying at 5 shows the freeze at work, while x, left free, moves
    // 1 unit in the second.
    rb->velocity = Vector3(1, 0, 0);
    rb->angularVelocity = Vector3(0, 3, 0);
    StepFrames(50);  // one second
    EXPECT_FLOAT_EQ(PositionOf(ball).y, 5.0f);
    EXPECT_NEAR(PositionOf(ball).x, 1.0f, 1e-3f);
    EXPECT_NEAR(engine::Quaternion::Angle(ball->transform()->rotation(), Quaternion::identity), 0.0f, 1e-3f);
}

TEST_F(BodyTest, LastMovePositionBeforeAStepWinsAndKinematicBodiesIgnoreVelocity) {
    SphereCollider* hero = Sphere("hero", Vector3(0, 0, 0), 0.5f);
    Rigidbody* rb = Body(hero, true, true);
    rb->velocity = Vector3(0, 0, 100);
    rb->MovePosition(Vector3(5, 0, 0));
    rb->MovePosition(Vector3(1, 0, 0));
    EXPECT_EQ(PositionOf(hero), Vector3::zero) << "the move waits for the step";
    StepFrames(1);
    EXPECT_EQ(PositionOf(hero), Vector3(1, 0, 0));
    StepFrames(3);
    EXPECT_EQ(PositionOf(hero), Vector3(1, 0, 0)) << "no gravity or velocity for a kinematic body";
    // Three steps without a new MovePosition leave no speed behind from the earlier move.
    EXPECT_NEAR(rb->stepVelocity().sqrMagnitude(), 0.0f, 1e-6f);
}

TEST_F(BodyTest, OverlappingFreeBodiesArePushedApart) {
    SphereCollider* a = Sphere("a", Vector3(0, 0, 0), 0.5f);
    SphereCollider* b = Sphere("b", Vector3(0.6f, 0, 0), 0.5f);
    Body(a, false);
    Body(b, false);
    StepFrames(3);
    // The radii add up to 1.0 and the centres start 0.6 apart, so each ball moves about 0.2
    // outwards, to -0.2 and 0.8, and the sum of the two stays 0.6.
    const float gap = (PositionOf(b) - PositionOf(a)).magnitude();
    EXPECT_GE(gap, 1.0f - 1e-3f);
    EXPECT_NEAR(PositionOf(a).x + PositionOf(b).x, 0.6f, 1e-3f) << "equal masses share the push";

    // A heavy body (the game's enemies sit at mass 999999) is not pushed by a light one.
    SphereCollider* hero = Sphere("hero", Vector3(10, 0, 0), 0.5f);
    SphereCollider* enemy = Sphere("enemy", Vector3(10.5f, 0, 0), 0.5f);
    Body(hero, false);
    Body(enemy, false)->mass = 999999.0f;
    StepFrames(3);
    EXPECT_NEAR(PositionOf(enemy).x, 10.5f, 1e-4f);
    // The light body takes the whole overlap of 0.5, from 10 to 9.5.
    EXPECT_LE(PositionOf(hero).x, 9.5f + 1e-3f);
}

TEST_F(BodyTest, FreeBodiesOnOneCentreSeparateSidewaysAndStop) {
    // Three flyers spawned on one spot (no gravity, upright capsules): they move apart across the floor
    // instead of all being pushed up together for ever.
    std::vector<CapsuleCollider*> flyers;
    // Equal centres give no direction to push along, so one has to be picked; the checks demand
    // that it lies in the floor plane, with y kept at 0.8.
    for (int32_t i = 0; i < 3; ++i) {
        flyers.push_back(Capsule("flyer" + std::to_string(i), Vector3(0, 0.8f, 0), 0.5f, 1.6f));
        Body(flyers.back(), false)->useGravity = false;
    }
    StepFrames(30);
    for (size_t i = 0; i < flyers.size(); ++i) {
        EXPECT_NEAR(PositionOf(flyers[i]).y, 0.8f, 1e-3f) << "flyer " << i;
        for (size_t j = i + 1; j < flyers.size(); ++j) {
            const Vector3 d = PositionOf(flyers[i]) - PositionOf(flyers[j]);
            EXPECT_GE(std::sqrt(d.x * d.x + d.z * d.z), 1.0f - 1e-2f) << i << " and " << j;
        }
    }
    // Another 30 steps must not shift it: velocity left over from the push would show as drift.
    const Vector3 settled = PositionOf(flyers[0]);
    StepFrames(30);
    EXPECT_NEAR((PositionOf(flyers[0]) - settled).magnitude(), 0.0f, 1e-3f) << "apart, they stay put";
}

}  // namespace
}  // namespace physics_test
