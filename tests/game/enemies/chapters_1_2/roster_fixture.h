#pragma once

#include <string>
#include <vector>

#include "content/enemies/chapter1_templates.h"
#include "content/enemies/chapter2_templates.h"
#include "content/enemies/projectile_templates.h"
#include "content/stage/stage_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/enemies/framework/temp_bullet.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace roster_test {

// The enemy world with the chapter 1 and 2 rosters' templates (and the projectiles they fire) registered.
class RosterWorld : public enemy_test::EnemyWorld {
protected:
    RosterWorld() {
        content::stage::RegisterStageTemplates();
        content::enemies::RegisterProjectileTemplates();
        content::enemies::RegisterChapter1Templates();
        content::enemies::RegisterChapter2Templates();
    }

    // A copy of a template; fails the test when it is missing.
    engine::GameObject* Make(const std::string& path) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab ? engine::Instantiate(*prefab) : nullptr;
    }

    // Every live straight bullet of the scene.
    static std::vector<TempBullet*> Bullets() {
        std::vector<TempBullet*> out;
        for (TempBullet* b : engine::FindObjectsOfType<TempBullet>()) out.push_back(b);
        return out;
    }
};

}  // namespace roster_test
