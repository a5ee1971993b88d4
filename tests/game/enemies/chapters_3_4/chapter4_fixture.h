#pragma once

#include <string>

#include "content/enemies/chapter4_templates.h"
#include "content/enemies/framework_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace chapter4_test {

// The roster world with the chapter 4 roster and its clip handlers registered as well.
class Chapter4World : public roster_test::RosterWorld {
protected:
    Chapter4World() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterChapter4Templates();
    }

    // A copy of an enemy template at `at`.
    template <typename Controller>
    Controller* MakeKind(int32_t id, engine::Vector3 at = engine::Vector3::zero) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(id));
        if (!made) return nullptr;
        made->transform()->SetPosition(at);
        return made->GetComponent<Controller>();
    }

    // The boss room of chapter 4's stage `stageNumber` (1..5) as the current room, and its boss.
    template <typename Boss>
    Boss* LoadBoss(int32_t stageNumber) {
        engine::GameObject* roomObject = Make("Stage/Ch4/Boss" + std::to_string(stageNumber));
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

}  // namespace chapter4_test
