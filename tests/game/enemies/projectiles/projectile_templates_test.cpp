/*
 * Fires projectiles made from the registered prefab templates inside a small test world and checks
 * how they end. Two of the tests walk a table that pairs a template path with a set-up function:
 * the prefab is instantiated, set up, remembered through a Ref, and after one long run each Ref
 * must read null. The remaining test sends two shots through an enemy to a hero and checks his
 * health, the stage's hit count and the removal of both shots. Content has to be registered before
 * a prefab is loaded by its path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/resources.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/projectiles/bomb.h"
#include "game/enemies/projectiles/curve_bullet.h"
#include "game/enemies/projectiles/curve_bullet2.h"
#include "game/enemies/projectiles/lava_golem_boss_warning_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_chain_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_warning_bullet.h"
#include "game/enemies/projectiles/mine_bullet.h"
#include "game/enemies/projectiles/normal_sky_bullet.h"
#include "game/enemies/projectiles/orc_warrior_boss_blade_bullet.h"
#include "game/enemies/projectiles/parabola_bullet.h"
#include "game/enemies/projectiles/penetrate_return_bullet.h"
#include "game/enemies/projectiles/remain_guided_bullet.h"
#include "game/enemies/projectiles/return_bullet.h"
#include "game/enemies/projectiles/skeleton_mage_boss_bullet.h"
#include "game/enemies/projectiles/split_bullet.h"
#include "game/enemies/projectiles/split_sky_bullet.h"
#include "game/enemies/projectiles/stop_guided_bullet.h"
#include "game/enemies/projectiles/temp_warning_bullet.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/battle_core/stage_info.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;

// Every projectile template, set up as its creator does, in a room that never changes and has nothing to
// hit: each one still ends.
TEST(ProjectileTemplatesTest, EveryProjectileEndsWithNothingToHit) {
    // Declared first and so destroyed last: the Refs gathered further down go away while the world
    // still exists.
    test_support::TestWorld world;
    content::RegisterContent();
    // The path serves both to load the prefab and to name the case in a failure message. The
    // function gets the fresh object before any time has passed.
    struct Case {
        std::string path;
        std::function<void(engine::GameObject&)> fire;
    };
    // Set-up for templates that need only a heading and a speed. It goes through TempBullet, so a
    // template listed with it must carry a component that GetComponent finds under that type, or
    // the pointer used here is null.
    auto straight = [](engine::GameObject& go) {
        TempBullet* b = go.GetComponent<TempBullet>();
        b->UpdateDir(1, 0, 0.3f);
        b->SetSpeed(0.5f);
    };
    // The order matters only in that the objects made below share their index with this table,
    // which is how a survivor is matched to its path.
    const std::vector<Case> cases = {
        {"Enemy/Bullet/TempBullet", straight},
        {"Enemy/Bullet/BearBossReflectBullet", straight},
        {"Enemy/Bullet/BuckshotBullet", straight},
        {"Enemy/Bullet/CircleBullet", straight},
        {"Enemy/Bullet/DirChangeBullet", straight},
        {"Enemy/Bullet/FireMonBullet", straight},
        {"Enemy/Bullet/GuidedBullet", straight},
        {"Enemy/Bullet/Bomb",
         [](engine::GameObject& go) {
             // The first point repeats the spawn position used in the loop below. The second lies
             // 10 units away on the level, from 6 along x and 8 along z.
             go.GetComponent<Bomb>()->InitBomb(Vector3(0, 1, 0), Vector3(6, 0, 8), 1, 1, 1.5f);
         }},
        {"Enemy/Bullet/CurveBullet",
         [](engine::GameObject& go) { go.GetComponent<CurveBullet>()->Init(Vector3(0, 0, 10), 0); }},
        {"Enemy/Bullet/CurveBullet2",
         [](engine::GameObject& go) {
             go.GetComponent<CurveBullet2>()->Init(Vector3(0, 0, 6), 0, 10, 0, 1, 60);
         }},
        {"Enemy/Bullet/DemonBossSpawnBullet", [](engine::GameObject&) {}},
        {"Enemy/Bullet/ParabolaBullet",
         [](engine::GameObject& go) {
             go.GetComponent<ParabolaBullet>()->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2);
         }},
        {"Enemy/Bullet/SpreadParabolaBullet",
         [](engine::GameObject& go) {
             go.GetComponent<SpreadParabolaBullet>()->InitBullet(Vector3(0, 1, 0), Vector3(4, 0, 0), 2);
         }},
    };
    // Refs, not raw pointers: the objects are expected to be destroyed during the run, and a Ref
    // then gives null where a raw pointer would dangle.
    std::vector<engine::Ref<engine::GameObject>> made;
    // All cases are put into the world before time runs, so the whole table costs one lifetime of
    // stepping instead of one for each template.
    for (const Case& c : cases) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(c.path);
        // ASSERT leaves the test on a missing template, so the dereference below never sees null
        // and the objects cannot get out of step with the table.
        ASSERT_NE(prefab, nullptr) << c.path;
        engine::GameObject* go = engine::Instantiate(*prefab, Vector3(0, 1, 0), engine::Quaternion::identity);
        // Set-up comes straight after creation and before the world is stepped, so the first frame
        // already sees the direction, speed and targets.
        c.fire(*go);
        made.push_back(go);
    }
    // The longest permitted lifetime plus five seconds, so a bullet that lives right up to the
    // limit still has time to be removed.
    world.StepSeconds(enemy_projectile::ProjectileLimits::kMaxLifetime + 5.0f);
    // EXPECT rather than ASSERT, so one run reports the path of each template that is still alive.
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i].get(), nullptr) << cases[i].path;
}

// A shot from a template leaves through its own enemy's body and another shot, and stops at the hero.
TEST(ProjectileTemplatesTest, ShotPassesEnemiesAndShotsAndHitsTheHero) {
    test_support::TestWorld world;
    content::RegisterContent();
    // It keeps its default position, and both shots start at x 0 within 0.1 of z 0, well inside
    // the 0.5 radius set below. They therefore begin in its body instead of flying into it.
    auto* enemy = engine::GameObject::Create("Enemy");
    enemy->tag = "Enemy";
    enemy->layer = 8;
    enemy->AddComponent<engine::CapsuleCollider>()->radius = 0.5f;
    auto* hero = engine::GameObject::Create("Player");
    hero->tag = "Player";
    hero->layer = 11;
    hero->transform()->SetPosition(Vector3(5, 0, 0));
    // Kinematic, so the physics does not move him and he is still at x 5 when the shots arrive.
    hero->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* capsule = hero->AddComponent<engine::CapsuleCollider>();
    // With its centre at height 1, the capsule reaches from y 0 to y 2, and the shots at y 1 meet
    // it halfway up.
    capsule->height = 2.0f;
    capsule->center = Vector3(0, 1, 0);
    auto* status = hero->AddComponent<PlayerStatus>();
    // A round starting value from which the expected range at the end is worked out. Both fields
    // are set so that current health equals the maximum.
    status->myMaxHp = status->myCurrentHp = 1000;
    // The hero takes hits only in a running stage whose room still has a living enemy.
    auto* modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<GameManager>();
    stage->reportReadyOnStart = false;
    // Mode manager, stage and room are linked by hand, and all of it is done before the first
    // step.
    modes->gameManager = stage;
    auto* room = engine::GameObject::Create("Room")->AddComponent<StageInfo>();
    room->livingEnemyCount = 1;
    stage->currentStageInfo = room;
    stage->gameState = GameState::Start;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Enemy/Bullet/TempBullet");
    ASSERT_NE(prefab, nullptr);
    std::vector<TempBullet*> shots;
    // The shots fly side by side, a tenth of a unit apart and at one speed. If shots stopped each
    // other these two would do so at once, and as it is they reach the hero together.
    for (float z : {0.0f, 0.1f}) {
        TempBullet* b = engine::Instantiate(*prefab, Vector3(0, 1, z), engine::Quaternion::identity)
                            ->GetComponent<TempBullet>();
        b->UpdateDir(1, 0, 0);
        b->SetSpeed(0.5f);
        b->damage = 100;
        b->type = 1;
        shots.push_back(b);
    }
    // Taken while both shots are alive. The raw pointers in the other list must not be used after
    // the run, because the shots end in it.
    std::vector<engine::Ref<engine::GameObject>> kept;
    for (TempBullet* b : shots) kept.emplace_back(b->gameObject());
    // Stops at the first loss of health. The limit makes a shot that never arrives fail the test
    // instead of running on for ever.
    ASSERT_TRUE(world.RunUntil([&] { return status->myCurrentHp < 1000; }, 120));
    // Gives the second shot time to land and both objects time to be removed before the checks.
    world.StepFrames(2);
    // Both shots reach the hero together and end there; his one-second hold-off after the first hit
    // lets only that one count (100, spread by up to 5 percent).
    EXPECT_GE(status->myCurrentHp, 895);
    EXPECT_LE(status->myCurrentHp, 905);
    EXPECT_EQ(stage->playerHitCount, 1);
    // This also covers the shot whose damage did not count: a hit during the hold-off still uses
    // the shot up.
    for (const auto& shot : kept) EXPECT_EQ(shot.get(), nullptr);
}

// The warning-then-strike holders, the bouncing, returning, splitting, homing and lingering bullets, the
// gusts, waves and orbits and the mines, set up as their creators do, with nothing to hit: each one ends.
TEST(ProjectileTemplatesTest, EveryLaterProjectileEndsWithNothingToHit) {
    // Same scheme as the first table test, with other templates. A new template belongs in one of
    // the two tables, together with the calls its creator makes.
    test_support::TestWorld world;
    content::RegisterContent();
    struct Case {
        std::string path;
        std::function<void(engine::GameObject&)> fire;
    };
    auto straight = [](engine::GameObject& go) {
        TempBullet* b = go.GetComponent<TempBullet>();
        b->UpdateDir(1, 0, 0.3f);
        b->SetSpeed(0.5f);
    };
    const std::vector<Case> cases = {
        {"Enemy/Bullet/TempWarningBullet",
         [](engine::GameObject& go) { go.GetComponent<TempWarningBullet>()->Init(Vector3(1, 0, 0), 10); }},
        {"Enemy/Bullet/NormalSkyBullet",
         [](engine::GameObject& go) { go.GetComponent<NormalSkyBullet>()->Init(10, 0); }},
        {"Enemy/Bullet/LavaGolemBossWarningBullet",
         [](engine::GameObject& go) { go.GetComponent<LavaGolemBossWarningBullet>()->Init(10); }},
        {"Enemy/Bullet/LichBossWarningBullet", [](engine::GameObject&) {}},
        {"Enemy/Bullet/LichKingBossWarningBullet",
         [](engine::GameObject& go) { go.GetComponent<LichKingBossWarningBullet>()->Init(10); }},
        {"Enemy/Bullet/LichKingBossChainBullet",
         [](engine::GameObject& go) {
             go.GetComponent<LichKingBossChainBullet>()->Init(Vector3(0, 0, 0), 10);
         }},
        {"Enemy/Bullet/OrcWarriorBossBladeBullet",
         [](engine::GameObject& go) {
             go.GetComponent<OrcWarriorBossBladeBullet>()->Init(Vector3(1, 0, 0), 10);
         }},
        {"Enemy/Bullet/ReflectBullet", straight},
        {"Enemy/Bullet/SplitChildReflectBullet", straight},
        {"Enemy/Bullet/ReturnBullet",
         [](engine::GameObject& go) {
             // The direction is given before Init, and the last argument of Init repeats the spawn
             // point at height 1.
             auto* b = go.GetComponent<ReturnBullet>();
             b->UpdateDir(1, 0, 0);
             b->Init(10, 0, 1.0f, Vector3(0, 1, 0));
         }},
        {"Enemy/Bullet/PenetrateBullet", straight},
        {"Enemy/Bullet/PenetrateReturnBullet",
         [](engine::GameObject& go) {
             // The first argument is null, so this case also shows that the bullet comes to its
             // end without that object.
             go.GetComponent<PenetrateReturnBullet>()->Init(nullptr, 10, 1, 1.5f, Vector3(1, 0, 0));
         }},
        {"Enemy/Bullet/SplitBullet",
         [](engine::GameObject& go) {
             auto* b = go.GetComponent<SplitBullet>();
             b->UpdateDir(Vector3(1, 0, 0));
             b->SetSpeed(1.0f);
         }},
        {"Enemy/Bullet/SplitSkyBullet",
         [](engine::GameObject& go) { go.GetComponent<SplitSkyBullet>()->Init(1, 10, 0); }},
        {"Enemy/Bullet/SpreadBullet", straight},
        {"Enemy/Bullet/SpreadChildBullet", straight},
        {"Enemy/Bullet/StopBullet", straight},
        {"Enemy/Bullet/StopGuidedBullet",
         [](engine::GameObject& go) {
             // Held from its first frame, so this case shows that a bullet which stays stopped is
             // removed all the same.
             auto* b = go.GetComponent<StopGuidedBullet>();
             b->UpdateDir(Vector3(1, 0, 0));
             b->isStop = true;  // never released
         }},
        {"Enemy/Bullet/RemainGuidedBullet",
         [](engine::GameObject& go) {
             go.GetComponent<RemainGuidedBullet>()->Init(Vector3(1, 0, 0), 10, 0.7f);
         }},
        {"Enemy/Bullet/RemainBullet", straight},
        {"Enemy/Bullet/SkeletonMageBossBullet",
         [](engine::GameObject& go) {
             // The delay is written after InitBullet, so 3.5 is the value the bullet starts with,
             // whatever InitBullet stores.
             auto* b = go.GetComponent<SkeletonMageBossBullet>();
             b->InitBullet(1, 10, 1);
             b->UpdateDir(Vector3(1, 0, 0));
             b->spawnDelayValue = 3.5f;
             b->SetSpeed(0.2f);
         }},
        {"Enemy/Bullet/WindBullet", straight},
        {"Enemy/Bullet/StopWindBullet", straight},
        {"Enemy/Bullet/WaveBullet", straight},
        {"Enemy/Bullet/RotateAroundBullet", [](engine::GameObject&) {}},
        {"Enemy/Bullet/MineBullet",
         [](engine::GameObject& go) {
             go.GetComponent<MineBullet>()->InitBomb(Vector3(0, 1, 0), Vector3(5, 0, 3), 0.5f);
         }},
    };
    std::vector<engine::Ref<engine::GameObject>> made;
    for (const Case& c : cases) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(c.path);
        ASSERT_NE(prefab, nullptr) << c.path;
        engine::GameObject* go = engine::Instantiate(*prefab, Vector3(0, 1, 0), engine::Quaternion::identity);
        c.fire(*go);
        made.push_back(go);
    }
    // No case may need longer than this, including those that wait, stop or return on the way,
    // such as the one with a delay of 3.5.
    world.StepSeconds(enemy_projectile::ProjectileLimits::kMaxLifetime + 5.0f);
    // Only the objects made from the table are tracked. Whatever they spawn during the run is not
    // looked at here.
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i].get(), nullptr) << cases[i].path;
}

}  // namespace
