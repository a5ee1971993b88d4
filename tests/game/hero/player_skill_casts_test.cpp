// The controller's timed casts of skills 62 and 63: where the skill object starts and which way it flies.
#include <gtest/gtest.h>

#include "game/hero/player_controller.h"
#include "game/hero/player_skill_objects.h"
#include "tests/game/hero/hero_battle_fixture.h"

namespace hero_test {
namespace {

using engine::Vector3;

struct CastCase {
    int32_t skill;
    float period;
    Vector3 targetAt;  // the hero stands at the origin
    Vector3 startAt;   // where the object is put: one unit toward the target, half a unit up
    Vector3 flies;     // its flight, along the ground
};

class SkillCastTest : public HeroBattleTest {
protected:
    // The cast object of skill 62 or 63: its position, whether it flies and its flight direction.
    struct Cast {
        Vector3 at;
        bool used;
        Vector3 moveDir;
    };
    Cast Launched(int32_t skill) {
        if (skill == 62) {
            const PlayerWindCutter& cutter = *controller->windCutter;
            return {cutter.transform()->position(), cutter.isUsed, cutter.moveDir};
        }
        const PlayerFireBolt& bolt = *controller->fireBolt;
        return {bolt.transform()->position(), bolt.isUsed, bolt.moveDir};
    }
};

TEST_F(SkillCastTest, CastsStartOneUnitTowardTheTargetInSpaceAndFlyAlongTheGround) {
    const CastCase cases[] = {
        // A target on the ground ahead.
        {62, 5.0f, Vector3(0.0f, 0.0f, 4.0f), Vector3(0.0f, 0.5f, 1.0f), Vector3(0.0f, 0.0f, 1.0f)},
        {63, 6.0f, Vector3(3.0f, 0.0f, 0.0f), Vector3(1.0f, 0.5f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)},
        // A target above the ground: the start rises toward it, the flight stays level.
        {62, 5.0f, Vector3(0.0f, 4.0f, 3.0f), Vector3(0.0f, 1.3f, 0.6f), Vector3(0.0f, 0.0f, 0.6f)},
        {63, 6.0f, Vector3(-3.0f, 4.0f, 0.0f), Vector3(-0.6f, 1.3f, 0.0f), Vector3(-0.6f, 0.0f, 0.0f)},
        // A target on the hero gives no direction: the object starts half a unit up and does not move.
        {62, 5.0f, Vector3::zero, Vector3(0.0f, 0.5f, 0.0f), Vector3::zero},
        {63, 6.0f, Vector3::zero, Vector3(0.0f, 0.5f, 0.0f), Vector3::zero},
    };
    Spawn(5);
    for (const int32_t skill : {62, 63}) {
        Learn(skill);
        controller->LoadSkillPrefab(skill);
    }
    ASSERT_TRUE(controller->windCutter && controller->fireBolt);
    for (const CastCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.skill << " at " << c.targetAt.x << "," << c.targetAt.y << "," << c.targetAt.z);
        controller->windCutter->isUsed = false;
        controller->fireBolt->isUsed = false;
        controller->skill62Time = 0.0f;
        controller->skill63Time = 0.0f;
        controller->target = AddEnemy("Target", c.targetAt);
        // Both timers run; only the skill whose period is reached casts.
        const float other = c.skill == 62 ? 6.0f : 5.0f;
        controller->UpdateSkillCasts(c.period - 0.01f);
        EXPECT_FALSE(Launched(c.skill).used);
        controller->UpdateSkillCasts(0.01f);
        EXPECT_EQ(Launched(c.skill == 62 ? 63 : 62).used, other <= c.period);
        const Cast cast = Launched(c.skill);
        ASSERT_TRUE(cast.used);
        EXPECT_LT(Vector3::Distance(cast.at, c.startAt), 1e-4f);
        EXPECT_LT(Vector3::Distance(cast.moveDir, c.flies), 1e-4f);
    }
}

}  // namespace
}  // namespace hero_test
