#include <gtest/gtest.h>

#include <string>

#include "content/enemies/chapter2_animations.h"
#include "content/enemies/chapter2_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/enemy_controller.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using namespace content::enemies;

class AttackEventLimitTest : public roster_test::RosterWorld {};

// An attack whose clip never sends the event its sequence waits for (a clip without events) still ends,
// after the event limit, and the enemy goes back to deciding: none is held for good.
TEST_F(AttackEventLimitTest, AttackWithoutItsClipEventEndsAfterTheLimit) {
    struct Case {
        std::string path;
        bool boss;
    };
    const Case cases[] = {
        {"Stage/Enemy/" + std::to_string(kSwordManId), false},
        {"Stage/Enemy/" + std::to_string(kSpearManId), false},
        {"Stage/Enemy/" + std::to_string(kCitizenId), false},
        {"Stage/Enemy/" + std::to_string(kArcherGirlId), false},
        {"Stage/Enemy/" + std::to_string(kWizardId), false},
        {"Stage/Enemy/" + std::to_string(kSummonerId), false},
        {"Stage/Ch2/Boss1", true},
        {"Stage/Ch2/Boss2", true},
        {"Stage/Ch2/Boss3", true},
        {"Stage/Ch2/Boss4", true},
        {"Stage/Ch2/Boss5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* made = Make(c.path);
        ASSERT_NE(made, nullptr);
        if (c.boss) {
            room = made->GetComponent<StageInfo>();
            stage->currentStageInfo = room;
        }
        auto* enemy = made->GetComponentInChildren<EnemyController>();
        ASSERT_NE(enemy, nullptr);
        ASSERT_TRUE(enemy->animator);
        enemy->animator->SetRuntimeAnimatorController(Chapter2Animator("Plain"));
        // The hero out of sight, so that no attack but this one starts.
        hero->transform()->SetPosition(enemy->enemyStatus->transform()->position() +
                                       engine::Vector3(0, 0, 200));
        StepSeconds(2.5f);
        ASSERT_FALSE(enemy->isAttackCoroutine);
        enemy->StartCoroutine(enemy->AttackCoroutine());
        StepFrames(2);
        EXPECT_TRUE(enemy->isAttackCoroutine);
        int32_t frames = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                ++frames;
                return !enemy->isAttackCoroutine;
            },
            60 * 15));
        // It waited for the event up to the limit before giving up.
        EXPECT_GT(frames, 60 * 3);
        EXPECT_TRUE(RunUntil([&] { return !enemy->enemyStatus->isWait; }, 60 * 5));
        engine::Destroy(made);
        StepFrames(1);
    }
}

}  // namespace
