/*
 * Exercises an enemy's elite setup, its death and the damage it takes, by calling EnemyStatus
 * directly and reading its public fields afterwards. A hit given to Damaged may be refused, kill
 * outright as a head shot, be scaled and spread, or be swallowed by a shield before hit points
 * fall. One table sends a single hit per row along that path; separate tests cover what takes two
 * hits, a dead hero or a split enemy. Where the hero's rates matter, a PlayerStatus is created
 * first and the rates are set on it before the hit.
 */
#include "game/enemies/framework/enemy_status.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/split.h"
#include "game/hero/player_status.h"
#include "game/battle_core/hp_bar.h"
#include "tests/support/engine_test.h"

namespace {

class EnemyStatusTest : public test_support::EngineTest {};

TEST_F(EnemyStatusTest, EliteGetsShieldSizeAndWidthOnce) {
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<EnemyStatus>();
    e->maxHp = 500;
    e->SetElite();
    // The second call must change nothing: applying the scale twice would give 1.2 x 1.2 = 1.44
    // instead of 1.2.
    e->SetElite();
    EXPECT_TRUE(e->isElite);
    EXPECT_TRUE(e->hasShield);
    EXPECT_FLOAT_EQ(e->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(e->width, 0.6f);
    EXPECT_GE(e->elementalDef, 0);
    EXPECT_LE(e->elementalDef, 4);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    // The shield maximum is read after the bar is attached and equals maxHp, 500, so maxHp has to
    // be set before these calls.
    e->SetHpBar(bar, 3);
    EXPECT_EQ(e->hpBarIdx, 3);
    EXPECT_EQ(e->maxShield, 500);
    EXPECT_TRUE(bar->showsShield);
}

TEST_F(EnemyStatusTest, HitToZeroKillsOnceAndLetsTheSplitChildrenIn) {
    auto* root = engine::GameObject::Create("Split");
    auto* split = root->AddComponent<Split>();
    auto* parent = engine::GameObject::Create("Parent", root->transform())->AddComponent<EnemyStatus>();
    parent->transform()->SetPosition(engine::Vector3(2.0f, 0.0f, 3.0f));
    split->parent = parent;
    for (int32_t c = 0; c < 2; ++c) {
        auto* child = engine::GameObject::Create("Child", root->transform())->AddComponent<EnemyStatus>();
        // The children start inactive at the origin, so being active at (2, 0, 3) later proves
        // that the parent's death both woke and moved them.
        child->gameObject()->SetActive(false);
        split->children[static_cast<size_t>(c)] = child;
    }
    parent->maxHp = parent->currentHp = 100;
    parent->Damaged(engine::Vector3::zero, 1.0f, 60, 4, 0, false, 0.0f);
    EXPECT_TRUE(parent->living);
    EXPECT_GE(parent->currentHp, 37);  // 60 with a spread of 5 percent either way
    EXPECT_LE(parent->currentHp, 43);
    // The first hit leaves at most 43 and the second takes at least 57, so it kills whatever the
    // spread turns out to be. Hit points must end at exactly 0, not below.
    parent->Damaged(engine::Vector3::zero, 1.0f, 60, 4, 0, false, 0.0f);
    EXPECT_FALSE(parent->living);
    EXPECT_EQ(parent->currentHp, 0);
    for (const auto& child : split->children) {
        EXPECT_TRUE(child->gameObject()->activeSelf());
        EXPECT_EQ(child->transform()->position(), engine::Vector3(2.0f, 0.0f, 3.0f));
    }
}

// One row: the enemy, the hit and what must be left. Results are ranges because of the damage
// spread; where the outcome is exact, both bounds are equal.
struct HitCase {
    const char* name;
    int32_t enemyType;
    bool elite;
    int32_t shield;  // shield points of an elite
    int32_t hp;
    int32_t state;  // character state
    // Factor applied to dmg; at 0 the hit still costs one point.
    float a;
    int32_t dmg;
    // The rows with 0 can roll a head shot; those with 4 stand for a skill and cannot.
    int32_t code;
    int32_t headShotRate;
    bool forcedCritical;
    int32_t minHp, maxHp;          // hit points left
    int32_t minShield, maxShield;  // shield left
    bool living;
};

class EnemyDamagedTest : public EnemyStatusTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyDamagedTest, AppliesTheStepsInOrder) {
    const HitCase& c = GetParam();
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
    hero->HeadShotRate = c.headShotRate;
    // A rate this far below zero cannot win a roll, so a critical happens only in rows that force
    // it.
    hero->CriticalRate = -1000.0f;  // no rolled criticals
    hero->CriticalDamage = 300;
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<EnemyStatus>();
    e->enemyType = c.enemyType;
    e->maxHp = e->currentHp = c.hp;
    e->state = static_cast<CharacterStatus::CharacterState>(c.state);
    // The elite fields are set directly instead of through SetElite, which lets each row pick its
    // own shield size.
    if (c.elite) {
        e->isElite = e->hasShield = true;
        e->maxShield = e->currentShield = c.shield;
    }
    e->Damaged(engine::Vector3::zero, c.a, c.dmg, c.code, 0, c.forcedCritical, 0.0f);
    EXPECT_GE(e->currentHp, c.minHp);
    EXPECT_LE(e->currentHp, c.maxHp);
    EXPECT_GE(e->currentShield, c.minShield);
    EXPECT_LE(e->currentShield, c.maxShield);
    EXPECT_EQ(e->living, c.living);
    // Rows whose shield must end at 0 also require the flag to drop, not just the points.
    if (c.elite && c.minShield == 0 && c.maxShield == 0) {
        EXPECT_FALSE(e->hasShield);
    }
}

constexpr int32_t kJump = 4;
// With 5 percent spread, a 20 point hit takes 19 to 21 from a shield of 100, leaving 79 to 81. A
// forced critical turns 100 into 300 percent, 285 to 315, so 1000 falls to 685 to 715. The last
// row multiplies 2,000,000,000 by 1,000,000, far past the 32-bit range, and must still kill
// instead of wrapping to a negative hit.
INSTANTIATE_TEST_SUITE_P(Pipeline, EnemyDamagedTest,
                         ::testing::Values(HitCase{"smallest hit still deals one", 0, false, 0, 10, 0, 1.0f,
                                                   1, 4, 0, false, 9, 9, 0, 0, true},
                                           HitCase{"zero factor deals one", 0, false, 0, 10, 0, 0.0f, 500, 4,
                                                   0, false, 9, 9, 0, 0, true},
                                           HitCase{"jumping enemy takes nothing", 0, false, 0, 10, kJump,
                                                   1.0f, 500, 0, 100, false, 10, 10, 0, 0, true},
                                           HitCase{"shield breaks and the excess is lost", 0, true, 10, 100,
                                                   0, 1.0f, 50, 4, 0, false, 100, 100, 0, 0, true},
                                           HitCase{"shield absorbs a smaller hit", 0, true, 100, 100, 0, 1.0f,
                                                   20, 4, 0, false, 100, 100, 79, 81, true},
                                           HitCase{"head shot kills a normal enemy", 0, false, 0, 1000, 0,
                                                   1.0f, 1, 0, 100, false, 0, 0, 0, 0, false},
                                           HitCase{"no head shot on a boss", 1, false, 0, 1000, 0, 1.0f, 1, 0,
                                                   100, false, 999, 999, 0, 0, true},
                                           HitCase{"no head shot through a shield", 0, true, 100, 1000, 0,
                                                   1.0f, 1, 0, 100, false, 1000, 1000, 99, 99, true},
                                           HitCase{"no head shot by a skill", 0, false, 0, 1000, 0, 1.0f, 1,
                                                   4, 100, false, 999, 999, 0, 0, true},
                                           HitCase{"critical takes the percentage", 0, false, 0, 1000, 0,
                                                   1.0f, 100, 4, 0, true, 685, 715, 0, 0, true},
                                           HitCase{"huge hit saturates and kills", 0, false, 0, 1000, 0,
                                                   1.0e6f, 2000000000, 4, 0, true, 0, 0, 0, 0, false}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // every other character becomes an underscore. Row names must stay
                             // distinct after that replacement.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The chance is used up even by a hit that rolls no head shot. The rate of 100 set afterwards
// would kill on the second hit if the chance were still open; instead two hits of one point leave
// 998.
TEST_F(EnemyStatusTest, HeadShotChanceEndsAfterTheFirstHit) {
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<EnemyStatus>();
    e->maxHp = e->currentHp = 1000;
    e->Damaged(engine::Vector3::zero, 1.0f, 1, 0, 0, false, 0.0f);
    EXPECT_FALSE(e->canHeadShot);
    hero->HeadShotRate = 100;
    e->Damaged(engine::Vector3::zero, 1.0f, 1, 0, 0, false, 0.0f);
    EXPECT_TRUE(e->living);
    EXPECT_EQ(e->currentHp, 998);
}

TEST_F(EnemyStatusTest, NothingIsTakenAfterTheHerosDeath) {
    auto* hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
    hero->living = false;
    auto* e = engine::GameObject::Create("Enemy")->AddComponent<EnemyStatus>();
    e->maxHp = e->currentHp = 10;
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 0, 0, false, 0.0f);
    EXPECT_EQ(e->currentHp, 10);
    // The hit is refused before it uses up the head shot chance, not merely reduced to no damage.
    EXPECT_TRUE(e->canHeadShot);
}

}  // namespace
