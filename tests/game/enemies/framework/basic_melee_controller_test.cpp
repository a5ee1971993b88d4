/*
 * Runs one melee enemy against the hero in a stepped world and checks how its attack ends and what
 * its death leaves behind. The fixture gives the hero a body, and Spawn puts an enemy in the room
 * with an attack clip that either has or lacks its end event. Each test then steps frames until
 * the enemy's own flags and state show the result.
 */
#include "game/enemies/framework/basic_melee_controller.h"

#include <gtest/gtest.h>

#include "content/enemies/framework_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace {

using enemy_test::EnemyWorld;

class BasicMeleeTest : public EnemyWorld {
protected:
    BasicMeleeTest() {
        content::enemies::RegisterFrameworkTemplates();
        // The hero's body, which the melee enemy's line of sight must reach.
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::BoxCollider>();
        body->size = engine::Vector3(0.8f, 2.0f, 0.8f);
        // Centred at half its height, the 2-unit box spans 0 to 2 above the hero's origin.
        body->center = engine::Vector3(0.0f, 1.0f, 0.0f);
    }

    // The framework's enemy template, 1 unit in front of the hero.
    BasicMeleeController* Spawn(bool withEndEvent) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Enemies/FrameworkMelee");
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* go = engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.0f, 1.0f),
                                                     engine::Quaternion::identity, room->transform());
        auto* controller = go->GetComponent<BasicMeleeController>();
        // Set before any frame is stepped, so the first attack already plays the chosen clip.
        controller->animator->SetRuntimeAnimatorController(
            content::enemies::FrameworkEnemyAnimator(withEndEvent));
        room->AddEnemy(controller->enemyStatus.get());
        // Counted by hand after AddEnemy; the death test relies on this one enemy bringing the
        // count back to 0.
        ++room->livingEnemyCount;
        return controller;
    }
};

TEST_F(BasicMeleeTest, AttackEndsWithItsClipsEndEvent) {
    BasicMeleeController* c = Spawn(true);
    // Waiting for the attack first matters: an enemy that has not attacked yet could already be
    // Idle and satisfy the next wait.
    ASSERT_TRUE(RunUntil([&] { return c->isAttackCoroutine; }, 60));
    ASSERT_TRUE(
        RunUntil([&] { return c->enemyStatus->state == CharacterStatus::CharacterState::Idle; }, 120));
    EXPECT_TRUE(c->lastAttackEndedByEvent);
    EXPECT_LT(hero->myCurrentHp, hero->myMaxHp);  // the swing landed between the two events
    EXPECT_FALSE(c->attackCollider->gameObject()->activeSelf());
}

TEST_F(BasicMeleeTest, AttackWhoseClipLacksItsEndEventStillEnds) {
    BasicMeleeController* c = Spawn(false);
    ASSERT_TRUE(RunUntil([&] { return c->isAttackCoroutine; }, 60));
    // Ends after its time limit, its swing switched off, and the enemy attacks again later.
    ASSERT_TRUE(RunUntil([&] { return c->enemyStatus->state == CharacterStatus::CharacterState::Idle; },
                         static_cast<int32_t>((c->attackEndLimit + 0.5f) * 60.0f)));
    EXPECT_FALSE(c->lastAttackEndedByEvent);
    EXPECT_FALSE(c->attackCollider->gameObject()->activeSelf());
    // The flag must be seen to drop first, or the last wait could pass on this same attack.
    ASSERT_TRUE(RunUntil([&] { return !c->isAttackCoroutine; }, 120));
    EXPECT_TRUE(RunUntil([&] { return c->isAttackCoroutine; }, 120));
}

TEST_F(BasicMeleeTest, DeadEnemyStopsDecidingAndLeavesItsRoom) {
    BasicMeleeController* c = Spawn(true);
    // Damage of 1000000 kills in one hit, and living is false before any frame runs; the remaining
    // checks allow half a second.
    c->enemyStatus->Damaged(engine::Vector3::zero, 1.0f, 1000000, 4, 0, false, 0.0f);
    EXPECT_FALSE(c->enemyStatus->living);
    StepSeconds(0.5f);
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(room->livingEnemyCount, 0);
}

}  // namespace
