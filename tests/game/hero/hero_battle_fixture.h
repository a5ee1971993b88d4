#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "game/enemies/framework/enemy_status.h"
#include "tests/game/hero/hero_fixture.h"

namespace hero_test {

// An enemy that records every hit the hero's side lands on it instead of taking it.
class RecordingEnemy : public EnemyStatus {
public:
    struct Hit {
        float factor;
        int32_t damage;
        int32_t code;
        bool critical;
    };
    std::vector<Hit> hits;

    void Damaged(const engine::Vector3&, float _a, int32_t _dmg, int32_t _playerAttackType, int32_t,
                 bool _isCri, float) override {
        hits.push_back({_a, _dmg, _playerAttackType, _isCri});
    }
};

// A battle room with the hero held still (the pause flag keeps the frame loop from attacking on its
// own), recording enemies and walls.
class HeroBattleTest : public HeroTest {
protected:
    void Spawn(int32_t weaponType, engine::Vector3 at = engine::Vector3::zero) {
        SetWeapon(weaponType);
        MakeStage(GameMode::Normal, 0);
        ui->isOnPausePanel = true;
        SpawnHero(at);
    }

    RecordingEnemy* AddEnemy(const std::string& name, engine::Vector3 at) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->tag = "Enemy";
        body->layer = 8;
        body->transform()->SetPosition(at);
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.6f;
        capsule->center = engine::Vector3(0.0f, 0.8f, 0.0f);
        auto* status = body->AddComponent<RecordingEnemy>();
        room->AddEnemy(status);
        status->enemyListIdx = static_cast<int32_t>(room->enemyList.size()) - 1;
        room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
        return status;
    }

    void AddWall(engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->tag = "Wall";
        wall->layer = 9;
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->size = size;
    }

    void Learn(int32_t skill, int32_t level = 1) { hero->playerSkills[static_cast<size_t>(skill)] = level; }
};

}  // namespace hero_test
