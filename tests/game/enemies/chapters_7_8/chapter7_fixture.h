#pragma once

#include <string>

#include "content/enemies/chapter7_templates.h"
#include "content/enemies/framework_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace chapter7_test {

// The roster world with the chapter 7 roster and its clip handlers registered as well.
class Chapter7World : public roster_test::RosterWorld {
protected:
    Chapter7World() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterChapter7Templates();
    }

    // A copy of an enemy template at `at`.
    template <typename Controller>
    Controller* MakeKind(int32_t id, engine::Vector3 at = engine::Vector3::zero) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(id));
        if (!made) return nullptr;
        made->transform()->SetPosition(at);
        return made->GetComponent<Controller>();
    }

    // The hero as rays and overlaps see it: a "Player" body on layer 11; hurt only while the room has
    // living enemies.
    void GiveHeroBody() {
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = engine::Vector3(0, 1, 0);
        room->livingEnemyCount = 1;
    }

    // Full health and no protection left from an earlier hit.
    void Refresh() {
        hero->myCurrentHp = hero->MaxHp();
        hero->isHitCor = false;
        hero->isInvincibilityCor = false;
    }
};

}  // namespace chapter7_test
