#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/battle_core/stage_info.h"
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

    // The hero at a position, at full HP. There is one hero status at a time (the slot keeps the first),
    // so a test that places him again for each of its cases gets the same hero back, healed, with no
    // hold-off from an earlier case's hit.
    PlayerStatus* MakeHero(const engine::Vector3& at) {
        if (hero && heroObject.get()) {
            hero->transform()->SetPosition(at);
            hero->myCurrentHp = kHeroHp;
            hero->isHitCor = false;
            return hero;
        }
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
        heroObject = go;
        hero = go->AddComponent<PlayerStatus>();
        hero->myMaxHp = hero->myCurrentHp = kHeroHp;
        // The hero takes hits only in a running stage whose room still has a living enemy.
        if (!stage) MakeStage();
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
    // The running stage (made with the hero if a test does not make it first) with its speed factor and
    // a room that still has a living enemy.
    GameManager* MakeStage(float xSpeed = 1.0f) {
        if (!stage) {
            auto* go = engine::GameObject::Create("Stage");
            auto* modes = go->AddComponent<GameModeManager>();
            stage = go->AddComponent<GameManager>();
            stage->reportReadyOnStart = false;
            modes->gameManager = stage;
            room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
            room->livingEnemyCount = 1;
            stage->currentStageInfo = room;
        }
        stage->xSpeed = xSpeed;
        stage->gameState = GameState::Start;
        return stage;
    }
    int32_t Lost() const { return hero ? kHeroHp - hero->myCurrentHp : 0; }
    // Whether the hero lost what `hits` hits of `dmg` cost him: the intake spreads each hit by up to
    // five percent either way (truncated), so each hit costs between 95 and 105 percent of dmg.
    ::testing::AssertionResult LostAbout(int32_t dmg, int32_t hits = 1) const {
        const int64_t lost = Lost();
        const int64_t low = static_cast<int64_t>(dmg) * 95 / 100 * hits;
        const int64_t high = static_cast<int64_t>(dmg) * 105 / 100 * hits;
        if (lost >= low && lost <= high) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "lost " << lost << ", expected " << hits << " hit(s) of "
                                             << dmg << " (" << low << ".." << high << ")";
    }
    // Lets the hero's one-second hold-off after a counted hit pass.
    void PassHitWindow() { StepSeconds(1.05f); }
    // Steps frame by frame and reopens the hero's hold-off after each frame, so that every hit landing
    // within a second (several bursts at once) is counted on its own.
    void StepSecondsCountingEveryHit(float seconds) {
        const float end = engine::Time::time() + seconds;
        for (int32_t frame = 0; frame < 100000 && engine::Time::time() < end; ++frame) {
            StepFrames(1);
            if (hero) hero->isHitCor = false;
        }
    }
    static bool Alive(const engine::Ref<engine::GameObject>& go) { return go.get() != nullptr; }

    PlayerStatus* hero = nullptr;
    engine::Ref<engine::GameObject> heroObject;
    GameManager* stage = nullptr;
    StageInfo* room = nullptr;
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
