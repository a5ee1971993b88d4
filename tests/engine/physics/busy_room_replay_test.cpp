// A seeded, busy room replayed for a few hundred fixed steps: walls, walking capsule enemies, free balls
// that bounce off walls, kinematic trigger bullets, a static trigger zone, an ignored layer pair and an
// ignored collider pair, and mid-run changes (a layer change, a disabled collider, destroyed and spawned
// bullets). The contact messages in order, the final positions and a set of query results are reduced
// to fingerprints and checked against fixed values: any change to how pairs are found or queries walk
// the world that alters a single result shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/random_generator.h"
#include "engine/physics/layer_mask.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

constexpr int32_t kEnemyLayer = 8;
constexpr int32_t kWallLayer = 9;
constexpr int32_t kBulletLayer = 10;
constexpr int32_t kBallLayer = 11;
constexpr int32_t kZoneLayer = 12;
// Enemies and bullets move by velocity times this, and Step compares the resulting step velocity
// with the wanted one, so it must equal the fixed step that StepFrames advances by.
constexpr float kStep = 0.02f;
// The floor runs from -6 to 6 in x and from 0 to 20 in z.
constexpr float kHalfWidth = 6.0f;
constexpr float kLength = 20.0f;

// FNV-1a over texts and rounded numbers.
class Fingerprint {
public:
    void Add(const std::string& text) {
        for (const char c : text) Byte(static_cast<uint8_t>(c));
        // The closing zero keeps text boundaries in the hash: "ab" then "c" differs from "a" then
        // "bc".
        Byte(0);
        ++count_;
    }
    // Rounded to 1/1000 so that the fingerprint names the result, not its last bits.
    void Add(float value) {
        // 1.2344 becomes 1234, and so does 1.2341. The bytes go in lowest first by shifting, so
        // the result does not depend on the machine's byte order.
        const auto rounded = static_cast<int64_t>(std::llround(static_cast<double>(value) * 1000.0));
        for (int32_t i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(rounded >> (i * 8)));
        ++count_;
    }
    void Add(const Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t value() const { return hash_; }
    int32_t count() const { return count_; }

private:
    // Unsigned multiplication wraps, which the hash relies on. Each step builds on the last, so
    // the order of the bytes counts as much as their values.
    void Byte(uint8_t b) { hash_ = (hash_ ^ b) * 1099511628211ULL; }
    uint64_t hash_ = 1469598103934665603ULL;
    int32_t count_ = 0;
};

// `velocity` is the wanted one, kept apart from the body's own. A null `body` marks a bullet that
// has been used up.
struct Mover {
    Rigidbody* body = nullptr;
    Vector3 velocity;
};

class BusyRoomReplayTest : public PhysicsTest {
protected:
    // The recorded figures depend on each draw from this generator. One draw more, or one moved,
    // changes everything placed after it.
    BusyRoomReplayTest() { random.ResetSeed(20240611); }

    // Each draw is taken into a local of its own so that the order of the draws is fixed whatever the
    // compiler's order of evaluating arguments; the recorded figures below were made drawing z first.
    Vector3 FloorPoint(float margin, float y) {
        const float z = random.Range(margin, kLength - margin);
        const float x = random.Range(-kHalfWidth + margin, kHalfWidth - margin);
        return Vector3(x, y, z);
    }
    // Turns a forward vector about the vertical axis, so the result stays level and its length is
    // `speed`.
    Vector3 Heading(float speed) {
        return Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0) * Vector3(0, 0, speed);
    }

    void Wall(const std::string& name, const Vector3& centre, const Vector3& size, float yaw = 0.0f) {
        BoxCollider* box = Box(name, centre, size);
        box->gameObject()->layer = kWallLayer;
        box->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    }

    // `index` only names the object; the new bullet always goes to the end of `bullets`. The place
    // is drawn before the heading, and that order is part of the recorded run.
    SphereCollider* Bullet(int32_t index) {
        GameObject* go = Make("bullet" + std::to_string(index), FloorPoint(0.5f, 1.0f));
        go->layer = kBulletLayer;
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        Rigidbody* body = Body(sphere, true);
        Listen(go);
        bullets.push_back({body, Heading(15.0f)});
        return sphere;
    }

    // The order of creation fixes which object gets which random draws, so moving a block or
    // changing a count here alters the recorded figures.
    void Build() {
        Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        Physics::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
        Physics::IgnoreLayerCollision(kBallLayer, kZoneLayer);
        // Walls are 1 thick and centred half a unit outside the floor: this one spans x from -7 to
        // -6, so its inner face lies on the floor's edge.
        Wall("west", Vector3(-kHalfWidth - 0.5f, 1, kLength * 0.5f), Vector3(1, 2, kLength + 2));
        Wall("east", Vector3(kHalfWidth + 0.5f, 1, kLength * 0.5f), Vector3(1, 2, kLength + 2));
        Wall("south", Vector3(0, 1, -0.5f), Vector3(kHalfWidth * 2, 2, 1));
        Wall("north", Vector3(0, 1, kLength + 0.5f), Vector3(kHalfWidth * 2, 2, 1));
        for (int32_t i = 0; i < 12; ++i) {
            // Four columns by three rows. Pillar 5 is in column 1, row 1: x = -4.5 + 3 = -1.5, z =
            // 3 + 6 = 9, turned by 75 degrees.
            const float x = -4.5f + static_cast<float>(i % 4) * 3.0f;
            const float z = 3.0f + static_cast<float>(i / 4) * 6.0f;
            Wall("pillar" + std::to_string(i), Vector3(x, 1, z), Vector3(0.8f, 2, 0.8f),
                 static_cast<float>(i) * 15.0f);
        }
        BoxCollider* zone = Box("zone", Vector3(0, 1, 10), Vector3(4, 2, 3), true);
        zone->gameObject()->layer = kZoneLayer;
        Listen(zone);

        for (int32_t i = 0; i < 24; ++i) {
            GameObject* go = Make("enemy" + std::to_string(i), FloorPoint(1.0f, 0.0f));
            go->layer = kEnemyLayer;
            auto* capsule = go->AddComponent<CapsuleCollider>();
            capsule->radius = 0.4f;
            capsule->height = 2.0f;
            // Enemies have their origin on the floor; lifting the centre by half the height makes
            // the capsule reach from y = 0 to y = 2.
            capsule->center = Vector3(0, 1, 0);
            auto* body = go->AddComponent<Rigidbody>();
            body->useGravity = false;
            body->mass = 50.0f + static_cast<float>(i);
            body->constraints =
                engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
            Listen(go);
            enemies.push_back({body, Heading(2.0f)});
        }
        for (int32_t i = 0; i < 8; ++i) {
            SphereCollider* ball = Sphere("ball" + std::to_string(i), FloorPoint(1.0f, 1.0f), 0.3f);
            ball->gameObject()->layer = kBallLayer;
            Rigidbody* body = Body(ball, false);
            body->mass = 2.0f;
            body->constraints = engine::RigidbodyConstraints::FreezePositionY;
            body->velocity = Heading(6.0f);
            Listen(ball);
            balls.push_back(body);
        }
        for (int32_t i = 0; i < 80; ++i) Bullet(i);
        // One enemy never touches the first ball.
        Physics::IgnoreCollision(enemies[0].body->GetComponent<Collider>(),
                                 balls[0]->GetComponent<Collider>());
    }

    // Moves are requested first, then the step runs, then its outcome is read. The changes at the
    // end therefore come after this frame's step and first count in the next one.
    void Step(int32_t frame) {
        for (Mover& e : enemies) {
            if (e.body) e.body->MovePosition(e.body->position() + e.velocity * kStep);
        }
        for (Mover& b : bullets) {
            if (!b.body) continue;
            Vector3 next = b.body->position() + b.velocity * kStep;
            // Bullets are triggers and pass through walls, so they are wrapped to the opposite
            // side to stay in the room: x = 6.1 becomes -5.9.
            if (next.x < -kHalfWidth) next.x += kHalfWidth * 2;
            if (next.x > kHalfWidth) next.x -= kHalfWidth * 2;
            if (next.z < 0.0f) next.z += kLength;
            if (next.z > kLength) next.z -= kLength;
            b.body->MovePosition(next);
        }
        StepFrames(1);
        for (Mover& e : enemies) {
            // The factor is applied to squared speeds, so it means half the speed. An enemy that
            // wants 2 turns round once it manages less than 1, as when a wall holds it up.
            if (e.body && e.body->stepVelocity().sqrMagnitude() < e.velocity.sqrMagnitude() * 0.25f)
                e.velocity = -e.velocity;
        }
        // On the ball layer this enemy may touch other enemies but no longer the zone, so one
        // assignment both opens and closes pairs.
        if (frame == 60) enemies[3].body->gameObject()->layer = kBallLayer;
        if (frame == 140) enemies[3].body->gameObject()->layer = kEnemyLayer;
        if (frame == 90) enemies[5].body->GetComponent<Collider>()->SetEnabled(false);
        if (frame == 150) enemies[5].body->GetComponent<Collider>()->SetEnabled(true);
        // True at frames 25, 75, 125, 175, 225 and 275, which use up slots 0, 7, 14, 21, 28 and
        // 35. All six are original bullets, as new ones are added from slot 80 on.
        if (frame % 50 == 25) {
            // A bullet is used up and another one fired.
            const size_t index = static_cast<size_t>(frame / 50) * 7 % bullets.size();
            if (bullets[index].body) engine::Destroy(bullets[index].body->gameObject());
            // The slot is emptied rather than erased, so later bullets keep their indices and the
            // loops skip it.
            bullets[index].body = nullptr;
            Bullet(1000 + frame);
        }
    }

    std::string Name(const Collider* c) const { return c ? c->gameObject()->name : std::string("<none>"); }

    // A fixed set of queries of every kind, rays with and without triggers and masks.
    Fingerprint Queries() {
        Fingerprint print;
        // A generator of its own keeps the queries from using up draws of `random`, and both calls
        // ask exactly the same questions of the world.
        engine::RandomGenerator rays(99);
        const int32_t masks[4] = {Physics::DefaultRaycastLayers, (1 << kEnemyLayer) | (1 << kWallLayer),
                                  1 << kBulletLayer, (1 << kBallLayer) | (1 << kZoneLayer)};
        for (int32_t i = 0; i < 240; ++i) {
            // Drawn z, y, x, one local each (see FloorPoint).
            const float originZ = rays.Range(0.0f, kLength);
            const float originY = rays.Range(0.2f, 1.8f);
            const float originX = rays.Range(-kHalfWidth, kHalfWidth);
            const Vector3 origin(originX, originY, originZ);
            const float directionZ = rays.Range(-1.0f, 1.0f);
            const float directionY = rays.Range(-0.1f, 0.1f);
            const float directionX = rays.Range(-1.0f, 1.0f);
            const Vector3 direction(directionX, directionY, directionZ);
            // The mask repeats every 4 queries and the kind of query every 8, so they are tied:
            // RaycastAll and the capsule queries always use the default mask, SphereCast enemies
            // and walls, OverlapSphere bullets, and OverlapBox balls and the zone.
            const int32_t mask = masks[i % 4];
            const auto triggers = i % 3 == 0 ? engine::QueryTriggerInteraction::Ignore
                                             : engine::QueryTriggerInteraction::UseGlobal;
            RaycastHit hit;
            // A hit adds five items (name, distance and three normal components) and a miss adds
            // one, so a changed hit count shows in count() as well.
            if (Physics::Raycast(origin, direction, hit, 30.0f, mask, triggers)) {
                print.Add(Name(hit.collider));
                print.Add(hit.distance);
                print.Add(hit.normal);
            } else {
                print.Add("miss");
            }
            if (i % 8 == 0) {
                // Results are added in the order returned, so a different order changes the
                // fingerprint too. An empty list adds nothing.
                for (const RaycastHit& h : Physics::RaycastAll(origin, direction, 30.0f, mask, triggers)) {
                    print.Add(Name(h.collider));
                    print.Add(h.distance);
                }
            }
            if (i % 8 == 1) {
                if (Physics::SphereCast(origin, 0.3f, direction, hit, 15.0f, mask, triggers)) {
                    print.Add(Name(hit.collider));
                    print.Add(hit.distance);
                    print.Add(hit.point);
                } else {
                    print.Add("cast miss");
                }
            }
            if (i % 8 == 2) {
                for (Collider* c : Physics::OverlapSphere(origin, 1.5f, mask, triggers)) print.Add(Name(c));
            }
            if (i % 8 == 3) {
                for (Collider* c : Physics::OverlapBox(origin, Vector3(1.0f, 0.5f, 2.0f),
                                                       Quaternion::Euler(0, 30, 0), mask, triggers)) {
                    print.Add(Name(c));
                }
            }
            if (i % 8 == 4) {
                print.Add(Physics::CheckCapsule(origin, origin + Vector3(0, 1, 0), 0.5f, mask, triggers)
                              ? "touch"
                              : "clear");
                for (const RaycastHit& h : Physics::CapsuleCastAll(origin, origin + Vector3(0, 0.5f, 0),
                                                                   0.25f, direction, 10.0f, mask, triggers)) {
                    print.Add(Name(h.collider));
                    print.Add(h.distance);
                }
            }
        }
        return print;
    }

    engine::RandomGenerator random;
    std::vector<Mover> enemies;
    std::vector<Mover> bullets;
    std::vector<Rigidbody*> balls;
};

TEST_F(BusyRoomReplayTest, ReplayKeepsMessagesPositionsAndQueryResults) {
    Build();
    Fingerprint messages;
    Fingerprint midQueries;
    for (int32_t frame = 0; frame < 300; ++frame) {
        Step(frame);
        for (const std::string& line : TakeLog()) messages.Add(line);
        // By frame 100 enemy 3 is on the ball layer and enemy 5 has its collider disabled, so
        // these queries see both changes; by the end of the run both have been undone.
        if (frame == 100) midQueries = Queries();
    }
    Fingerprint positions;
    // Enemies and balls are never destroyed during the run, so only the bullets below need the
    // null check.
    for (const Mover& e : enemies) positions.Add(e.body->position());
    for (const Rigidbody* b : balls) positions.Add(b->position());
    for (const Mover& b : bullets) {
        if (b.body) positions.Add(b.body->position());
    }
    const Fingerprint endQueries = Queries();

    // The counts help to read a failure: an equal count with a different value points to changed
    // content or order rather than to a missing or extra item.
    EXPECT_EQ(messages.count(), 20089);
    EXPECT_EQ(messages.value(), 8928584635991864432u);
    EXPECT_EQ(positions.value(), 13792913052017113325u);
    EXPECT_EQ(midQueries.count(), 1203);
    EXPECT_EQ(midQueries.value(), 15148954687004204014u);
    EXPECT_EQ(endQueries.count(), 1200);
    EXPECT_EQ(endQueries.value(), 5257853343619690737u);
    EXPECT_EQ(PhysicsWorld::Current().contactCount(), 41);
}

}  // namespace
}  // namespace physics_test
