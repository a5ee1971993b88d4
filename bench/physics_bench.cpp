// The physics of a busy stage room (12 x 20): 40 box walls and obstacles, 60 capsule enemies walked by
// their controllers, 300 kinematic trigger bullets in flight. One fixed step (moves, contacts and their
// messages), and 1,000 masked ray casts of the kind the hero's targeting makes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/random_generator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/memory_settings_store.h"

namespace {

// Builds a room of static walls, moving enemies and trigger bullets, then times two kinds of
// physics work on it. The Room constructor creates the engine and all objects from one seeded
// random generator and runs ten steps, so timing starts on a scene already in motion. Step queues
// a move for each body, simulates, dispatches contacts and then turns slowed enemies round, in
// that order. The step benchmark repeats Step; the ray benchmark leaves the scene still and casts
// a prepared list of rays into it.
constexpr int32_t kEnemyLayer = 8;
constexpr int32_t kWallLayer = 9;
constexpr int32_t kBulletLayer = 10;
constexpr float kStep = 0.02f;
constexpr float kHalfWidth = 6.0f;  // x from -6 to 6
constexpr float kLength = 20.0f;    // z from 0 to 20

// Counts the bullets that touch it, as an enemy's damage intake would.
class HitCounter : public engine::Behaviour {
public:
    int32_t hits = 0;
    void OnTriggerEnter(engine::Collider& other) override { ++hits; }
};

// Pairs a body with the velocity it is walked at, in units per second. The pointer does not own
// the body. Bullets keep their velocity, while Step flips an enemy's when it gets stuck.
struct Mover {
    engine::Rigidbody* body = nullptr;
    engine::Vector3 velocity;
};

struct Room {
    // Declared before the engine because the config hands the engine a pointer to it: members are
    // destroyed in reverse order, so the settings outlive the engine.
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;
    engine::PhysicsWorld* world = nullptr;
    engine::RandomGenerator random;
    std::vector<Mover> enemies;
    std::vector<Mover> bullets;

    Room() {
        engine::EngineConfig config;
        config.settings = &settings;
        config.frameTime = kStep;
        engine = std::make_unique<engine::Engine>(config);
        // Fetched after the engine has been made, and kept so that Step can drive the simulation
        // by hand.
        world = &engine::PhysicsWorld::Current();
        // The fixed seed gives each Room the same sequence of draws. Adding or reordering a draw
        // below shifts all later positions and headings, and so changes the load that is measured.
        random.ResetSeed(7);
        // Bullets skip one another and enemies skip one another; 300 bullets alone would make
        // 44,850 pairs. Bullet against enemy, bullet against wall and enemy against wall remain.
        engine::Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        engine::Physics::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);

        // 4 outer walls and 36 obstacles.
        Wall(engine::Vector3(-kHalfWidth - 0.5f, 1, kLength * 0.5f), engine::Vector3(1, 2, kLength + 2));
        // The centre lies half a unit outside the room and the wall is one thick, so its inner
        // face sits exactly at x = 6. The extra 2 in length runs from z = -1 to 21 and closes the
        // corners.
        Wall(engine::Vector3(kHalfWidth + 0.5f, 1, kLength * 0.5f), engine::Vector3(1, 2, kLength + 2));
        Wall(engine::Vector3(0, 1, -0.5f), engine::Vector3(kHalfWidth * 2, 2, 1));
        Wall(engine::Vector3(0, 1, kLength + 0.5f), engine::Vector3(kHalfWidth * 2, 2, 1));
        for (int32_t i = 0; i < 36; ++i) {
            // A grid of six by six: the remainder picks the column (x from -5 to 5 in steps of 2),
            // the quotient the row (z from 2 to 17 in steps of 3). For i = 35 that gives x = 5, z
            // = 17.
            const float x = -5.0f + static_cast<float>(i % 6) * 2.0f;
            const float z = 2.0f + static_cast<float>(i / 6) * 3.0f;
            Wall(engine::Vector3(x, 1, z), engine::Vector3(0.6f, 2, 0.6f));
        }
        for (int32_t i = 0; i < 60; ++i) {
            engine::GameObject* go = engine::GameObject::Create("enemy");
            go->layer = kEnemyLayer;
            go->transform()->SetPosition(RandomFloorPoint(1.0f));
            auto* capsule = go->AddComponent<engine::CapsuleCollider>();
            capsule->radius = 0.4f;
            capsule->height = 2.0f;
            capsule->center = engine::Vector3(0, 1, 0);
            auto* body = go->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            body->mass = 999999.0f;
            // Enemies stay upright at their starting height however a contact pushes them, so the
            // walk stays on the floor plane.
            body->constraints =
                engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY;
            go->AddComponent<HitCounter>();
            enemies.push_back({body, RandomHeading(2.0f)});
        }
        for (int32_t i = 0; i < 300; ++i) {
            engine::GameObject* go = engine::GameObject::Create("bullet");
            go->layer = kBulletLayer;
            engine::Vector3 p = RandomFloorPoint(0.5f);
            p.y = 1.0f;
            go->transform()->SetPosition(p);
            auto* sphere = go->AddComponent<engine::SphereCollider>();
            sphere->radius = 0.2f;
            sphere->isTrigger = true;
            auto* body = go->AddComponent<engine::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            bullets.push_back({body, RandomHeading(20.0f)});
        }
        for (int32_t i = 0; i < 10; ++i) Step();
    }

    void Wall(const engine::Vector3& centre, const engine::Vector3& size) {
        engine::GameObject* go = engine::GameObject::Create("wall");
        go->layer = kWallLayer;
        go->transform()->SetPosition(centre);
        go->AddComponent<engine::BoxCollider>()->size = size;
    }

    // Picks a point on the floor at least the margin away from the outer walls. Obstacles are not
    // looked at.
    engine::Vector3 RandomFloorPoint(float margin) {
        return engine::Vector3(random.Range(-kHalfWidth + margin, kHalfWidth - margin), 0.0f,
                               random.Range(margin, kLength - margin));
    }
    engine::Vector3 RandomHeading(float speed) {
        const float angle = random.Range(0.0f, 360.0f);
        return engine::Quaternion::Euler(0, angle, 0) * engine::Vector3(0, 0, speed);
    }

    // What the controllers do in their physics step, then the step itself.
    void Step() {
        for (Mover& e : enemies) e.body->MovePosition(e.body->position() + e.velocity * kStep);
        for (Mover& b : bullets) {
            // At speed 20 a bullet moves 0.4 units a step. The wrap below shifts by one full room
            // size, so x = 6.1 becomes -5.9.
            engine::Vector3 next = b.body->position() + b.velocity * kStep;
            // A bullet that leaves the room comes back in at the far side, so the load stays the same.
            if (next.x < -kHalfWidth) next.x += kHalfWidth * 2;
            if (next.x > kHalfWidth) next.x -= kHalfWidth * 2;
            if (next.z < 0.0f) next.z += kLength;
            if (next.z > kLength) next.z -= kLength;
            b.body->MovePosition(next);
        }
        // The moves above must be set before this call, and the contacts it finds reach the
        // components in the dispatch that follows.
        world->Simulate(kStep);
        world->DispatchContacts();
        // Enemies that stopped against a wall turn round.
        for (Mover& e : enemies) {
            // Squared lengths are compared, so the factor 0.25 means half the speed: an enemy
            // walking at 2 turns round once its step velocity falls below 1.
            if (e.body->stepVelocity().sqrMagnitude() < e.velocity.sqrMagnitude() * 0.25f)
                e.velocity = -e.velocity;
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.Step();
    // Read once after the loop, so it is the count left by the last step and not a sum over the
    // run.
    state.counters["contacts"] = static_cast<double>(room.world->contactCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);

void BM_MaskedRaycasts1000(benchmark::State& state) {
    Room room;
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;
    };
    std::vector<Ray> rays;
    // The rays are drawn before the timed loop, so the loop measures casting alone and repeats the
    // same 1,000 rays in each iteration.
    for (int32_t i = 0; i < 1000; ++i) {
        engine::Vector3 origin = room.RandomFloorPoint(0.5f);
        origin.y = 1.0f;
        engine::Vector3 direction = room.RandomHeading(1.0f);
        // Tilts the ray slightly upwards, 0.05 for each unit of floor. Starting at height 1, it
        // reaches the wall tops at height 2 after 20 units.
        direction.y = 0.05f;
        rays.push_back({origin, direction});
    }
    // One bit for each layer, 256 + 512 = 768. Bullets are on layer 10, so the rays pass through
    // them.
    const int32_t mask = (1 << kEnemyLayer) | (1 << kWallLayer);
    int32_t hits = 0;
    for (auto _ : state) {
        for (const Ray& r : rays) {
            engine::RaycastHit hit;
            hits += engine::Physics::Raycast(r.origin, r.direction, hit, 100.0f, mask) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    // The hits add up over all iterations, so dividing by rays times iterations gives a share
    // between 0 and 1.
    state.counters["hit share"] =
        static_cast<double>(hits) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MaskedRaycasts1000)->Unit(benchmark::kMillisecond);

}  // namespace
