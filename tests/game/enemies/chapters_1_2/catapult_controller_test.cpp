#include "game/enemies/chapters_1_2/catapult_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "content/enemies/chapter2_animations.h"
#include "content/enemies/chapter2_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/projectiles/bomb.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

class CatapultTest : public roster_test::RosterWorld {
protected:
    CatapultController* MakeCatapult(bool withClips) {
        engine::GameObject* made = Make("Stage/Enemy/" + std::to_string(content::enemies::kCatapultId));
        if (!made) return nullptr;
        auto* c = made->GetComponent<CatapultController>();
        if (c && !withClips)
            c->animator->SetRuntimeAnimatorController(content::enemies::Chapter2Animator("Plain"));
        return c;
    }
};

// A catapult that never loaded never attacks, even with the hero in range.
TEST_F(CatapultTest, UnloadedCatapultNeverAttacks) {
    CatapultController* c = MakeCatapult(false);
    ASSERT_NE(c, nullptr);
    hero->transform()->SetPosition(c->transform()->position() + engine::Vector3(0, 0, 5));
    StepSeconds(6.0f);
    EXPECT_FALSE(c->bomb);
    EXPECT_TRUE(c->isAttackCoroutine);
    EXPECT_TRUE(Bullets().empty());
}

// The loaded bomb rides the arm with its collider off; the launch sends it off on its own toward where
// the hero stood at the aim, and the next load follows.
TEST_F(CatapultTest, LoadedBombRidesTheArmUntilTheLaunch) {
    CatapultController* c = MakeCatapult(true);
    ASSERT_NE(c, nullptr);
    hero->transform()->SetPosition(c->transform()->position() + engine::Vector3(0, 0, 200));  // out of sight
    StepSeconds(0.5f);  // the appearing clip loads the first bomb
    ASSERT_TRUE(c->bomb);
    Bomb* loaded = c->bomb.get();
    EXPECT_FALSE(loaded->myCollider->enabled());
    c->spawnPos->SetLocalPosition(engine::Vector3(0.0f, 2.0f, -1.0f));
    StepFrames(2);
    EXPECT_NEAR(engine::Vector3::Distance(loaded->transform()->position(), c->spawnPos->position()), 0.0f,
                1e-3f);
    const engine::Vector3 aim = c->transform()->position() + engine::Vector3(0, 0, 6);
    hero->transform()->SetPosition(aim);
    c->SetAttackPos();
    hero->transform()->SetPosition(aim + engine::Vector3(3, 0, 0));  // the hero moves before the throw
    c->Attack();
    EXPECT_TRUE(loaded->myCollider->enabled());
    EXPECT_TRUE(loaded->shootBomb);
    EXPECT_NEAR(loaded->endPos.x, aim.x, 1e-3f);
    EXPECT_NEAR(loaded->endPos.z, aim.z, 1e-3f);
    EXPECT_EQ(loaded->transform()->parent(), nullptr);
}

}  // namespace
