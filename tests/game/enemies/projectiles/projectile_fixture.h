#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"

namespace projectile_test {

inline constexpr int32_t kHeroHp = 1000000;

// A world for enemy projectiles: a hero body on the hero's layer, walls and obstacles, and optionally a
// stage manager with its speed factor and state.
class ProjectileTest : public test_support::EngineTest {
protected:
    explicit ProjectileTest(test_support::WorldOptions options = {}) : EngineTest(std::move(options)) {}
    // A frame of one physics step each, for the rules counted in physics steps.
    static test_support::WorldOptions OneStepFrames() {
        test_support::WorldOptions o;
        o.frameTime = 0.02f;
        return o;
    }

    PlayerStatus* MakeHero(const engine::Vector3& at) {
        auto* go = engine::GameObject::Create("Player");
        go->tag = "Player";
        go->layer = 11;
        go->transform()->SetPosition(at);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* body = go->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = engine::Vector3(0.0f, 1.0f, 0.0f);
        hero = go->AddComponent<PlayerStatus>();
        hero->myMaxHp = hero->myCurrentHp = kHeroHp;
        return hero;
    }
    // A box with a tag ("Wall", "Obstacle", "Effects") at a centre, of a size.
    engine::GameObject* MakeBox(const std::string& tag, const engine::Vector3& at,
                                const engine::Vector3& size, const std::string& name = "Box") {
        auto* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->layer = tag == "Wall" ? 9 : (tag == "Obstacle" ? 19 : 0);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        if (tag == "Effects") box->isTrigger = true;
        return go;
    }
    GameManager* MakeStage(float xSpeed = 1.0f) {
        auto* go = engine::GameObject::Create("Stage");
        go->AddComponent<GameModeManager>();
        stage = go->AddComponent<GameManager>();
        stage->xSpeed = xSpeed;
        stage->gameState = GameState::Start;
        return stage;
    }
    int32_t Lost() const { return hero ? kHeroHp - hero->myCurrentHp : 0; }
    static bool Alive(const engine::Ref<engine::GameObject>& go) { return go.get() != nullptr; }

    PlayerStatus* hero = nullptr;
    GameManager* stage = nullptr;
};

// A bullet body: a kinematic rigidbody and a small trigger sphere, with a visible part and a hidden hit
// effect as children. Returns the root; T is added after the parts.
template <typename T>
T* MakeBulletBody(const engine::Vector3& at, float radius = 0.2f, bool solid = false) {
    auto* go = engine::GameObject::Create("Bullet");
    go->layer = 12;
    go->transform()->SetPosition(at);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->isKinematic = !solid;
    rb->useGravity = false;
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = !solid;
    return go->AddComponent<T>();
}

inline engine::GameObject* MakeChild(engine::GameObject* parent, const std::string& name, bool active) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->SetActive(active);
    return go;
}

}  // namespace projectile_test
