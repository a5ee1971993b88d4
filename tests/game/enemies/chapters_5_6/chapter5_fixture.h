#pragma once

#include <string>

#include "content/enemies/chapter5_templates.h"
#include "content/enemies/framework_templates.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "game/battle_core/stage_info.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace chapter5_test {

// The roster world with the chapter 5 roster and its clip handlers registered as well.
class Chapter5World : public roster_test::RosterWorld {
protected:
    Chapter5World() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterChapter5Templates();
    }

    // A copy of an enemy template at `at`.
    template <typename Controller>
    Controller* MakeKind(int32_t id, engine::Vector3 at = engine::Vector3::zero) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(id));
        if (!made) return nullptr;
        made->transform()->SetPosition(at);
        return made->GetComponent<Controller>();
    }

    // The boss room of chapter 5's stage `stageNumber` (1..5) as the current room, and its boss.
    template <typename Boss>
    Boss* LoadBoss(int32_t stageNumber) {
        engine::GameObject* roomObject = Make("Stage/Ch5/Boss" + std::to_string(stageNumber));
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Boss>();
    }

    // The hero as rays and overlaps see it: a "Player" body on layer 11, in a room with living enemies.
    void GiveHeroBody() {
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = engine::Vector3(0, 1, 0);
        room->livingEnemyCount = 1;
    }
};

}  // namespace chapter5_test
