#pragma once

// The stage scene and the busy room that the stage and window benchmarks share: a chapter 1 stage with
// its hero, and 60 (or any count of) stand-in enemies pacing in rows with 300 bullets flying across them.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"

namespace bench {

using engine::Vector3;

inline std::filesystem::path ContentRoot() {
    if (const char* root = std::getenv("CONTENT_ROOT"); root && *root) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "data";
}

// A chapter 1 stage scene with the design tables and a player record, play begun.
struct StageWorld {
    engine::MemorySettingsStore settings;
    std::unique_ptr<engine::Engine> engine;
    GameManager* game = nullptr;

    StageWorld() {
        engine::EngineConfig config;
        config.settings = &settings;
        config.contentRoot = ContentRoot();
        config.frameTime = 1.0f / 60.0f;
        engine = std::make_unique<engine::Engine>(config);
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        if (!DataManager::Create()) return;
        auto* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        record->AddComponent<PlayerInfo>()->SetTutorialIndex(7);
        engine::SceneManager::LoadScene("Stage");
        engine->StepFrames(2);
        game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
        if (!game) return;
        game->gameState = GameState::Ready;
        game->SpawnPlayer();
        engine->StepFrames(120);
    }
};

// A stand-in enemy's step: it paces back and forth across its lane.
class Pacer : public engine::Behaviour {
public:
    float speed = 2.0f;
    float phase = 0.0f;

protected:
    void Update() override {
        phase += engine::Time::deltaTime();
        const Vector3 p = transform()->position();
        const float dir = (static_cast<int32_t>(phase) % 2 == 0) ? 1.0f : -1.0f;
        transform()->SetPosition(Vector3(p.x + dir * speed * engine::Time::deltaTime(), p.y, p.z));
    }
};

// A stand-in bullet: flies straight, and when its lifetime or the room's bounds end it, starts again
// from its muzzle (the pool's reuse, no allocation).
class StandInBullet : public engine::Behaviour {
public:
    Vector3 muzzle;
    Vector3 velocity;
    float life = 0.0f;
    int32_t hits = 0;

    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("Enemy") || other.CompareTag("Player")) ++hits;
    }

protected:
    void Update() override {
        life += engine::Time::deltaTime();
        Vector3 p = transform()->position() + velocity * engine::Time::deltaTime();
        if (life > 3.0f || p.x < -7.0f || p.x > 7.0f || p.z < -11.0f || p.z > 11.0f) {
            p = muzzle;
            life = 0.0f;
        }
        transform()->SetPosition(p);
    }
};

// A busy room: `enemyCount` stand-in enemies in rows of ten (1.5 apart up to 60, closer beyond so that
// every row stays in the room) and 300 bullets flying across them, play begun.
struct BusyRoom {
    StageWorld world;
    std::vector<StandInBullet*> bullets;

    explicit BusyRoom(int32_t enemyCount) {
        if (!world.game) return;
        GameManager& game = *world.game;
        auto* roomObject = engine::GameObject::Create("BusyRoom");
        auto* room = roomObject->AddComponent<StageInfo>();
        const engine::Prefab* enemy = engine::Resources::LoadPrefab("Stage/Enemy/1");
        const int32_t rows = (enemyCount + 9) / 10;
        const float rowPitch = rows > 1 ? std::min(1.5f, 16.0f / static_cast<float>(rows - 1)) : 1.5f;
        for (int32_t i = 0; i < enemyCount; ++i) {
            engine::GameObject* e = engine::Instantiate(*enemy, roomObject->transform());
            e->transform()->SetPosition(Vector3(-5.0f + static_cast<float>(i % 10), 0.0f,
                                                -8.0f + rowPitch * static_cast<float>(i / 10)));
            e->AddComponent<Pacer>()->phase = static_cast<float>(i) * 0.1f;
            room->AddEnemy(e->GetComponent<EnemyStatus>());
        }
        room->livingEnemyCount = enemyCount;
        game.currentStageInfo = room;
        game.gameState = GameState::Start;
        for (int32_t i = 0; i < 300; ++i) {
            auto* b = engine::GameObject::Create("Bullet");
            b->layer = 10;
            auto* sphere = b->AddComponent<engine::SphereCollider>();
            sphere->radius = 0.15f;
            sphere->isTrigger = true;
            // Bullets are kinematic bodies, so the physics world reports their contacts with the enemies.
            b->AddComponent<engine::Rigidbody>()->isKinematic = true;
            auto* bullet = b->AddComponent<StandInBullet>();
            bullets.push_back(bullet);
            bullet->muzzle =
                Vector3(-6.0f + 0.04f * static_cast<float>(i), 0.8f, (i % 2 == 0) ? -10.0f : 10.0f);
            bullet->velocity = Vector3(0.0f, 0.0f, (i % 2 == 0) ? 8.0f : -8.0f);
            bullet->life = static_cast<float>(i % 30) * 0.1f;
            b->transform()->SetPosition(bullet->muzzle);
        }
    }

    int64_t hits() const {
        int64_t total = 0;
        for (const StandInBullet* bullet : bullets) total += bullet->hits;
        return total;
    }
};

}  // namespace bench
