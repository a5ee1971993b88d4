#pragma once

#include <string>

#include "content/enemies/chapter6_templates.h"
#include "content/enemies/framework_templates.h"
#include "content/enemies/raid_dragon_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "game/battle_core/stage_info.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace chapter6_test {

// The roster world with the chapter 6 roster, its clip handlers and the curve projectile it borrows.
class Chapter6World : public roster_test::RosterWorld {
protected:
    Chapter6World() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterRaidDragonTemplates();
        content::enemies::RegisterChapter6Templates();
    }

    // A copy of an enemy template at `at`.
    template <typename Controller>
    Controller* MakeKind(int32_t id, engine::Vector3 at = engine::Vector3::zero) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(id));
        if (!made) return nullptr;
        made->transform()->SetPosition(at);
        return made->GetComponent<Controller>();
    }

    // The boss room of chapter 6's stage `stageNumber` (1..5) as the current room, and its boss.
    template <typename Boss>
    Boss* LoadBoss(int32_t stageNumber) {
        engine::GameObject* roomObject = Make("Stage/Ch6/Boss" + std::to_string(stageNumber));
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Boss>();
    }

    // The hero as the rays and overlaps see it: a "Player" body on layer 11.
    void GiveHeroBody() {
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = engine::Vector3(0, 1, 0);
        // The hero is hurt only while the room has living enemies.
        room->livingEnemyCount = 1;
    }

    // A wall (tag "Wall", layer 9) across the z axis at `z`.
    static engine::GameObject* WallAt(float z, const char* tag = "Wall") {
        auto* wall = engine::GameObject::Create(tag);
        wall->tag = tag;
        wall->layer = 9;
        wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(20, 6, 0.4f);
        wall->transform()->SetPosition(engine::Vector3(0, 1, z));
        return wall;
    }

    // Whether `hit` hurts the hero; its HP is restored after, and the hit's short invincibility left to
    // pass.
    template <typename F>
    bool Hurts(F&& hit) {
        hero->myCurrentHp = hero->MaxHp();
        const int32_t before = hero->CurrentHp();
        hit();
        const bool hurt = hero->CurrentHp() < before;
        hero->myCurrentHp = hero->MaxHp();
        if (hurt) StepSeconds(1.2f);
        return hurt;
    }
};

}  // namespace chapter6_test
