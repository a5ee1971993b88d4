/*
 * Checks the dragon boss on two levels: the rule functions alone, then the whole boss running in
 * its arena. The rule tests pass their own number source into ChoosePattern, so odds and limits
 * can be checked without a world. The arena fixture registers the templates, builds the raid
 * stage, and stands in for the raid through hooks that record damage and new heroes and supply the
 * hero's damage. Later tests set the dragon's counters or call its attacks by hand, then step time
 * and read the results. The last fixture switches the dragon off and runs the meteor ultimate
 * alone.
 */
#include "game/enemies/raid/dragon_boss_controller.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "content/enemies/raid_dragon_templates.h"
#include "content/stage/stage_templates.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/projectiles/dragon_boss_expand_bullet.h"
#include "game/enemies/raid/dragon_boss_marble.h"
#include "game/enemies/raid/dragon_boss_meteor_ultimate.h"
#include "game/enemies/raid/dragon_boss_rules.h"
#include "game/enemies/raid/dragon_boss_status.h"
#include "game/stage/objects/trap.h"
#include "tests/game/enemies/framework/enemy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// ---- the numbers ----

TEST(DragonBossRules, DifficultyAndShareFollowTheHerosDamage) {
    struct Case {
        int64_t damage;
        int32_t level;
        float share;
    };
    // Each threshold belongs to the higher level: 299999 is still level 1 and 300000 is level 2.
    // The last value does not fit in 32 bits, so the damage must stay 64-bit all the way.
    const Case cases[] = {{0, 1, 0.01f},        {299999, 1, 0.01f},  {300000, 2, 0.025f},
                          {1999999, 2, 0.025f}, {2000000, 3, 0.05f}, {5000000000LL, 3, 0.05f}};
    for (const Case& c : cases) {
        const dragon_rules::Difficulty d = dragon_rules::DifficultyFor(c.damage);
        EXPECT_EQ(d.level, c.level) << c.damage;
        EXPECT_FLOAT_EQ(d.maxHpDmgPercent, c.share) << c.damage;
    }
}

TEST(DragonBossRules, DamageGrowsPerAttackWithTheHerosHpShareAndStopsAtFiveThousand) {
    struct Case {
        int32_t current, n;
        float share;
        int32_t maxHp;
        bool weakened;
        int32_t damage;
    };
    // The unweakened rows fit current + share x maxHp + 70 x n. The first is 500 + 100 + 70 = 670,
    // the second 500 + 500 + 2800 = 3800, and the third would be 500 + 500 + 4200 = 5200.
    const Case cases[] = {
        {500, 1, 0.01f, 10000, false, 670},       // the first attack at difficulty 1
        {500, 40, 0.05f, 10000, false, 3800},     // the 40th at difficulty 3
        {500, 60, 0.05f, 10000, false, 5000},     // 5200 is held
        {500, 3, 0.05f, INT32_MAX, false, 5000},  // a huge HP does not wrap
        {640, 10, 0.05f, 10000, true, 640},       // hero 20's weakening holds the value
        {9000, 10, 0.05f, 10000, true, 5000},     // held in every case
    };
    for (const Case& c : cases)
        EXPECT_EQ(dragon_rules::AttackDamage(c.current, c.n, c.share, c.maxHp, c.weakened), c.damage) << c.n;
}

// A draw that answers from a list, then the low end.
struct Script {
    std::vector<int32_t> values;
    size_t at = 0;
    // The high end is ignored and listed values are returned as they are, so a row must list draws
    // that are valid for the step that consumes them. Once the list runs out the low end comes
    // back, which is why some rows name fewer draws than are made.
    int32_t operator()(int32_t lo, int32_t) { return at < values.size() ? values[at++] : lo; }
};

TEST(DragonBossRules, PatternOddsFollowTheOrbCount) {
    struct Case {
        int32_t orbs, attackCount, useUltimateCnt, pre;
        std::vector<int32_t> draws;
        int32_t pattern;
    };
    // Draws are listed in the order they are consumed, and a step that does not apply consumes
    // none. In the last row the previous pattern was 7, so no draw is spent on the ultimate and 5
    // is the pattern itself. In the fifth row the draw of 3 equals the previous pattern and moves
    // on to 4.
    const Case cases[] = {
        {8, 0, 0, 3, {63}, 9},     // 8 orbs: below 64 detonates
        {13, 0, 0, 3, {99}, 9},    // 13 orbs: certain
        {8, 0, 0, 3, {64, 0}, 0},  // no detonation: the no-repeat draw
        {2, 5, 0, 3, {23}, 0},     // the forced normal attack: below 24 with two orbs
        {2, 5, 0, 3, {24, 3}, 4},  // not forced: the draw skips the previous pattern
        {0, 9, 0, 3, {0, 99}, 0},  // no orbs, never forced: the ultimate's draw (99), then p = 0
        {0, 0, 0, 3, {29}, 7},     // the ultimate below 30
        {0, 0, 2, 3, {0}, 0},      // never a third
        {1, 0, 0, 3, {0}, 0},      // never with an orb on the field
        {0, 0, 0, 7, {5}, 5},      // never twice in a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orbs << " orbs, count " << c.attackCount);
        dragon_rules::PatternState s;
        s.orbCount = c.orbs;
        s.attackCount = c.attackCount;
        s.useUltimateCnt = c.useUltimateCnt;
        s.preRandomNum = c.pre;
        Script draw{c.draws};
        // std::ref hands over this very Script, so its position in the list advances in place
        // instead of in a copy.
        EXPECT_EQ(dragon_rules::ChoosePattern(s, std::ref(draw)), c.pattern);
        // A detonation is not remembered as the previous pattern, so the next no-repeat draw still
        // compares with the attack before it.
        if (c.pattern == 9) {
            EXPECT_EQ(s.preRandomNum, c.pre);
        }
        // Only the forced normal attack resets the count. The orb condition leaves out the row
        // with nine attacks and no orbs, where pattern 0 was drawn and not forced.
        if (c.pattern == 0 && c.attackCount >= 5 && c.orbs > 0) {
            EXPECT_EQ(s.attackCount, 0);
        }
    }
}

TEST(DragonBossRules, DrawnPatternsNeverRepeatAndUltimatesStayWithinTheirRules) {
    std::mt19937 gen(5);
    auto draw = [&](int32_t lo, int32_t hi) {
        // ChoosePattern's high end is exclusive while the distribution includes both ends, hence
        // hi - 1.
        return std::uniform_int_distribution<int32_t>(lo, hi - 1)(gen);
    };
    dragon_rules::PatternState s;
    s.isOnlyPeerAttack = true;
    int32_t previous = -1;
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 2000; ++i) {
        // The orb count changes every 50 attacks. Attacks 100 to 149 have 2 orbs and 400 to 449
        // have 8, while every third block has none. The run needs both: ultimates require an empty
        // field and detonations at least 8 orbs.
        s.orbCount = (i / 50) % 3 == 0 ? 0 : (i / 50) % 10;
        // Read before the call, because ChoosePattern raises the counter itself.
        const int32_t before = s.useUltimateCnt;
        const int32_t pattern = dragon_rules::ChoosePattern(s, draw);
        seen.insert(pattern);
        SCOPED_TRACE(testing::Message() << "attack " << i << " orbs " << s.orbCount);
        // The roar first, whatever was drawn.
        if (i == 0) {
            EXPECT_EQ(pattern, 8);
        }
        if (pattern == 7) {
            EXPECT_EQ(s.orbCount, 0);
            EXPECT_NE(previous, 7);
            EXPECT_EQ(s.useUltimateCnt, before + 1);
        }
        // Pattern 0 is left out because the forced normal attack is also 0 and does not come from
        // the no-repeat draw.
        if (pattern >= 1 && pattern <= 6 && previous >= 0 && previous <= 6) {
            EXPECT_NE(pattern, previous);
        }
        // Nothing resets the counter in this loop, so the limit of two holds over all 2000
        // attacks.
        EXPECT_LE(s.useUltimateCnt, 2);
        if (s.orbCount < 8) {
            EXPECT_NE(pattern, 9);
        }
        previous = pattern;
    }
    // Patterns 0 to 9 must all turn up; otherwise the checks above might never have run for a
    // missing one.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(DragonBossRules, AnUltimateDrawnForTheRoarStillCounts) {
    dragon_rules::PatternState s;
    s.isOnlyPeerAttack = true;
    // 10 is below 30, so the draw picks the ultimate and counts it. The roar then replaces the
    // pattern, and 8 is what the next draw must not repeat.
    Script draw{{10}};
    EXPECT_EQ(dragon_rules::ChoosePattern(s, std::ref(draw)), 8);
    EXPECT_EQ(s.useUltimateCnt, 1);
    EXPECT_EQ(s.preRandomNum, 8);
    EXPECT_FALSE(s.isOnlyPeerAttack);
}

// ---- the boss in its arena ----

class DragonWorld : public enemy_test::EnemyWorld {
protected:
    explicit DragonWorld(int32_t heroMaxHp = 10000) {
        // Templates have to be registered before LoadPrefab below can find the stage.
        content::stage::RegisterStageTemplates();
        content::enemies::RegisterProjectileTemplates();
        content::enemies::RegisterRaidDragonTemplates();
        // The hooks are static and these callbacks capture the fixture, which is why each is set
        // with this as its key and cleared with the same key in the destructor.
        RaidBossHooks::updateDamage.Set(this, [this](int32_t d) {
            total += d;
            ++counted;
        });
        RaidBossHooks::startInitNewHero.Set(this, [this] { ++newHeroes; });
        RaidBossHooks::heroDamage.Set(this, [this](int32_t turn) -> int64_t {
            lastTurnAsked = turn;
            return heroDamage;
        });
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = heroMaxHp;
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Raid/Stage/Raid_Stage_0");
        EXPECT_NE(prefab, nullptr);
        // A constructor cannot use the fatal ASSERT macros, so it returns early and leaves dragon
        // and status null. Tests in this fixture therefore check the pointer before they use it.
        if (!prefab) return;
        arena = engine::Instantiate(*prefab);
        room = arena->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        dragon = arena->GetComponentInChildren<DragonBossController>();
        status = arena->GetComponentInChildren<DragonBossStatus>();
    }
    // The hooks outlive the fixture; a callback left behind would write into a destroyed object
    // during the next test.
    ~DragonWorld() override {
        RaidBossHooks::updateDamage.Clear(this);
        RaidBossHooks::startInitNewHero.Clear(this);
        RaidBossHooks::heroDamage.Clear(this);
    }

    void Hit(int32_t kind, int32_t dmg = 100) {
        status->Damaged(engine::Vector3::zero, 1.0f, dmg, kind, 0, false, 0.0f);
    }
    // Runs until the dragon has begun `n` attacks of the current turn.
    bool RunToAttack(int32_t n, int32_t frames = 6000) {
        return RunUntil([&] { return dragon->totalAttackCnt >= n; }, frames);
    }
    // The traps keep their own copy of the damage, so tests compare it with the value on the
    // status after it changes.
    std::vector<int32_t> TrapDamages() const {
        std::vector<int32_t> out;
        for (Trap* trap : arena->GetComponentsInChildren<Trap>(true)) out.push_back(trap->basicDamage);
        return out;
    }

    engine::GameObject* arena = nullptr;
    DragonBossController* dragon = nullptr;
    DragonBossStatus* status = nullptr;
    // Sum and number of the hits reported through updateDamage. They are kept apart because a hit
    // that is ignored must leave the count unchanged too.
    int64_t total = 0;
    int32_t counted = 0;
    int32_t newHeroes = 0;
    // What the raid reports as the current hero's damage. A test sets it before an attack begins;
    // at 0 the difficulty is 1.
    int64_t heroDamage = 0;
    int32_t lastTurnAsked = -1;
};

TEST_F(DragonWorld, ArenaHoldsTheDragonItsLanesVolumesAndTraps) {
    ASSERT_NE(dragon, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(room->enemyList.size(), 1u);
    EXPECT_GE(dragon->swardSpawnPositions.size(), 9u);
    for (const auto& point : dragon->windSpawnPositions) EXPECT_TRUE(point);
    for (const auto& volume : dragon->breatheColliders) ASSERT_TRUE(volume);
    EXPECT_EQ(dragon->breatheTraps.size(), 3u);
    EXPECT_EQ(TrapDamages().size(), 3u);
    // The prefabs are looked up by string, so a path that is not registered shows up here by name.
    for (const char* path :
         {"Raid/Dragon/MeteorBullet", "Raid/Dragon/ExpandBullet", "Raid/Dragon/ReturnBullet",
          "Raid/Dragon/ReturnBulletChild", "Raid/Dragon/SwordBullet", "Raid/Dragon/WindBullet",
          "Raid/Dragon/CircleGuidedBullet", "Raid/Dragon/MeteorUltimate", "Enemy/Bullet/DragonBossBullet",
          "Enemy/Bullet/DragonBossCurveBullet"})
        EXPECT_NE(engine::Resources::LoadPrefab(path), nullptr) << path;
}

// The first attack is the roar at 670 against 10,000 HP; the clips then end every attack on their own.
TEST_F(DragonWorld, FirstAttackIsTheRoarAndTheClipsEndEveryAttack) {
    ASSERT_NE(dragon, nullptr);
    // Fixes the random sequence, so the number of different attacks seen below does not change
    // from run to run.
    engine::Random::InitState(3);
    ASSERT_TRUE(RunToAttack(1, 300));
    EXPECT_EQ(dragon->randomNum, 8);
    // Base 500, plus 1 percent of 10,000 HP, plus 70 for the first attack.
    EXPECT_EQ(status->damage, 670);
    EXPECT_EQ(lastTurnAsked, 0);
    for (int32_t d : TrapDamages()) EXPECT_EQ(d, 670);
    std::set<int32_t> seen;
    int32_t last = dragon->totalAttackCnt;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A change in the count marks a new attack, and its pattern is read at that moment.
            // Since last starts at the current count, the roar is not in seen: the four kinds come
            // from the attacks after it.
            if (dragon->totalAttackCnt != last) {
                last = dragon->totalAttackCnt;
                seen.insert(dragon->randomNum);
            }
            return dragon->totalAttackCnt >= 14;
        },
        60000));
    // Stays 0 as long as every attack is ended by its clip and none has to be cut off.
    EXPECT_EQ(dragon->forcedEnds, 0);
    EXPECT_GE(seen.size(), 4u);
    EXPECT_EQ(status->currentHp, status->maxHp);
}

TEST_F(DragonWorld, DifficultyFollowsTheDamageOfTheCurrentHero) {
    ASSERT_NE(dragon, nullptr);
    struct Case {
        int64_t damage;
        int32_t difficulty;
    };
    const Case cases[] = {{299999, 1}, {300000, 2}, {1999999, 2}, {2000000, 3}};
    int32_t n = 0;
    for (const Case& c : cases) {
        heroDamage = c.damage;
        // Each case waits for one more attack, because the difficulty is worked out again when an
        // attack begins. The damage must be set before that.
        ASSERT_TRUE(RunToAttack(++n));
        EXPECT_EQ(dragon->currentDifficulty, c.difficulty) << c.damage;
    }
}

TEST_F(DragonWorld, TheFortiethAttackAtDifficultyThreeDeals3800) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    heroDamage = 2000000;
    dragon->isOnlyPeerAttack = false;
    // The next attack is then number 40: 500 + 5 percent of 10,000 + 40 x 70 = 3800. The line
    // above keeps the roar from being played first.
    dragon->totalAttackCnt = 39;
    ASSERT_TRUE(RunToAttack(40));
    EXPECT_EQ(status->damage, 3800);
    for (int32_t d : TrapDamages()) EXPECT_EQ(d, 3800);
}

TEST_F(DragonWorld, HitsFeedTheTotalExceptDuringTheUltimateAndCountAtLeastOne) {
    ASSERT_NE(status, nullptr);
    Hit(0);
    EXPECT_EQ(counted, 1);
    // 90 spread by 5 percent runs from 85.5 to 94.5, which cuts down to 85 to 94 in whole numbers.
    // The dragon's own HP stays full, as hits go to the raid total.
    EXPECT_GE(total, 85);  // a ranged hero: 100 x 0.9, spread by 5 percent
    EXPECT_LE(total, 94);
    EXPECT_EQ(status->currentHp, status->maxHp);
    // False means an ultimate is running. A hit is then dropped completely, so even the count
    // stays at 1.
    dragon->isEndUltimate = false;
    Hit(0);
    EXPECT_EQ(counted, 1);
    dragon->isEndUltimate = true;
    // A hit of zero is raised to 1 and still reported.
    Hit(0, 0);
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(status->lastDamage, 1);
}

TEST_F(DragonWorld, FinalAttackKillsTheHeroAndResetsTheTurn) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    // Three turns are needed because heroCnt stops at 2: it reads 1, 2 and 2.
    for (int32_t turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        // Every value that the turn's end must reset is first moved off its starting value;
        // otherwise the checks below would pass without a reset.
        dragon->isOnlyPeerAttack = false;
        dragon->attackCount = 4;
        dragon->totalAttackCnt = 12;
        dragon->useUltimateCnt = 2;
        dragon->currentDifficulty = 3;
        status->damage = 2000;
        stage->gameState = GameState::MoveNextStage;
        dragon->StartFinalAttackAni();
        // startInitNewHero is the last sign of a finished turn, so the resets are read only after
        // it has fired.
        ASSERT_TRUE(RunUntil([&] { return newHeroes == turn; }, 600));
        EXPECT_FALSE(hero->living);
        EXPECT_TRUE(dragon->isOnlyPeerAttack);
        EXPECT_EQ(dragon->attackCount, 0);
        EXPECT_EQ(dragon->totalAttackCnt, 0);
        EXPECT_EQ(dragon->useUltimateCnt, 0);
        EXPECT_EQ(dragon->currentDifficulty, 1);
        EXPECT_EQ(status->damage, 500);
        for (int32_t d : TrapDamages()) EXPECT_EQ(d, 500);
        EXPECT_EQ(dragon->heroCnt, std::min(turn, 2));
        EXPECT_EQ(dragon->forcedEnds, 0);
        // The same hero serves all three turns and has to be alive again for the next final attack
        // to kill him.
        hero->living = true;
    }
}

TEST_F(DragonWorld, NormalAttackListsItsOrbAndTheExplosionDetonatesAndEmptiesTheList) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    for (int32_t i = 0; i < 3; ++i) dragon->NormalAttack();
    EXPECT_EQ(dragon->dragonBossExpandBullets.size(), 3u);
    EXPECT_EQ(dragon->LiveOrbCount(), 3);
    // A copy, because the explosion empties the dragon's own list while the orbs themselves last a
    // little longer. Its Refs turn false once the orbs are destroyed.
    std::vector<engine::Ref<DragonBossExpandBullet>> orbs = dragon->dragonBossExpandBullets;
    dragon->SetEnabled(false);  // no further attacks
    hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -8.0f));
    StepSeconds(3.0f);  // they land on the floor and grow
    for (const auto& orb : orbs) {
        ASSERT_TRUE(orb);
        EXPECT_TRUE(orb->isStop);
        EXPECT_GE(orb->transform()->position().y, 1.5f - 1e-4f);
    }
    dragon->ExplosionExpandBulelt();
    // The list is empty at once, although the orbs only disappear during the following 2.5 s.
    EXPECT_TRUE(dragon->dragonBossExpandBullets.empty());
    StepSeconds(2.5f);
    for (const auto& orb : orbs) EXPECT_FALSE(orb);
}

TEST_F(DragonWorld, BreathVolumesComeOnWithTheirBreathAndGoOffAtItsEnd) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    dragon->SetEnabled(false);  // the breaths are started by hand
    // The order matters: index 0 is the aimed breath, 1 and 2 are the left and right halves of the
    // big one.
    engine::Collider* aimed = dragon->breatheColliders[0].get();
    engine::Collider* left = dragon->breatheColliders[1].get();
    engine::Collider* right = dragon->breatheColliders[2].get();
    EXPECT_FALSE(aimed->enabled());
    EXPECT_FALSE(left->enabled());
    // The aimed breath goes where this position points. It is filled in by hand because the
    // disabled dragon is not running its own attack.
    dragon->playerTempPos = hero->transform()->position();
    dragon->BreatheAttakck();
    StepFrames(3);
    EXPECT_FALSE(aimed->enabled());  // not in its first 0.2 s
    StepSeconds(0.3f);
    EXPECT_TRUE(aimed->enabled());
    dragon->EndBreatheAttack();
    StepFrames(2);
    EXPECT_FALSE(aimed->enabled());

    dragon->BigBreatheAttakck();
    // No frame is stepped here: the big breath switches its volumes on at the call, unlike the
    // aimed one with its delay.
    EXPECT_TRUE(left->enabled());
    EXPECT_TRUE(right->enabled());
    dragon->EndBigBreatheAttack();
    StepFrames(2);
    EXPECT_FALSE(left->enabled());
    EXPECT_FALSE(right->enabled());
}

TEST_F(DragonWorld, TouchingTheDragonsBodyNeverHurtsTheHero) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    auto* go = engine::GameObject::Create("HeroBody");
    // The tag makes the collider count as the hero's body. The trigger methods are then called
    // directly, so the result does not depend on the physics step.
    go->tag = "Player";
    auto* body = go->AddComponent<engine::SphereCollider>();
    const int32_t before = hero->CurrentHp();
    dragon->OnTriggerEnter(*body);
    dragon->OnTriggerStay(*body);
    EXPECT_EQ(hero->CurrentHp(), before);
}

// ---- the meteor ultimate ----

class DragonUltimateWorld : public DragonWorld {
protected:
    // The hero gets 12,000 HP so that a full strike of 4500 leaves him alive and his loss can be
    // measured.
    DragonUltimateWorld() : DragonWorld(12000) {
        // The dragon itself attacks no more: only the ultimate hurts.
        if (dragon) dragon->SetEnabled(false);
        auto* go = engine::GameObject::Create("HeroBody");
        go->tag = "Player";
        heroBody = go->AddComponent<engine::SphereCollider>();
    }
    DragonBossMeteorUltimate* Start(int32_t damage) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Raid/Dragon/MeteorUltimate");
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* made =
            engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.0f, 8.0f), engine::Quaternion::identity);
        auto* ultimate = made->GetComponent<DragonBossMeteorUltimate>();
        // Normally the dragon's own attack leads here, but it is switched off, so the flag is
        // lowered by hand. The ultimate raises it again when it ends.
        dragon->isEndUltimate = false;
        ultimate->StartGimmick(dragon, damage);
        return ultimate;
    }
    std::vector<DragonBossMarble*> Placed(DragonBossMeteorUltimate* u) const {
        std::vector<DragonBossMarble*> out;
        // Only active marbles count as placed; the rest of the list is unused in this round. The
        // pointers are valid only as long as the ultimate exists.
        for (const auto& m : u->marbles)
            if (m && m->isActive) out.push_back(m.get());
        return out;
    }
    engine::SphereCollider* heroBody = nullptr;
};

TEST_F(DragonUltimateWorld, ThreeMarblesShieldTheHeroAndTwoDoNot) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(2);
    ASSERT_EQ(hero->MaxHp(), 12000);
    for (const int32_t picked : {3, 2}) {
        SCOPED_TRACE(picked);
        // Both rounds share one hero, so HP and hit state are put back before the second;
        // otherwise the first round could affect the measured loss.
        hero->myCurrentHp = hero->MaxHp();
        hero->isHitCor = false;
        DragonBossMeteorUltimate* u = Start(900);
        const engine::Ref<engine::GameObject> ref(u->gameObject());
        std::vector<DragonBossMarble*> marbles = Placed(u);
        ASSERT_EQ(marbles.size(), 3u);
        for (int32_t i = 0; i < picked; ++i) marbles[static_cast<size_t>(i)]->OnTriggerEnter(*heroBody);
        // Counts the marbles still to be picked up, so 0 means the shield is complete.
        EXPECT_EQ(u->marbleCount, 3 - picked);
        // The strike falls between 5.4 and 5.6 s. Full HP just before it shows that the loss comes
        // from the strike alone.
        StepSeconds(5.4f);
        EXPECT_EQ(hero->CurrentHp(), hero->MaxHp());
        StepSeconds(0.2f);
        EXPECT_EQ(u->strikes, 1);
        const int32_t lost = hero->MaxHp() - hero->CurrentHp();
        if (picked == 3) {
            EXPECT_EQ(lost, 0);
        } else
            EXPECT_TRUE(WithinSpread(lost, 900 + 3600));
        EXPECT_TRUE(dragon->isEndUltimate == false);
        // Now 8.6 s after the start, past the end of both the shield and the ultimate, so the
        // object is gone and the dragon's flag is raised again.
        StepSeconds(3.0f);
        EXPECT_FALSE(ref);
        EXPECT_TRUE(dragon->isEndUltimate);
        EXPECT_FALSE(hero->isResurrectionCor);  // the shield ended at 7.4 s
    }
    EXPECT_EQ(DragonBossMeteorUltimate::StrikeDamage(900, 12000), 4500);
}

TEST_F(DragonUltimateWorld, MarblesNeverShareASlotAndLeftOnesAreGoneAtFiveSeconds) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    engine::Random::InitState(8);
    for (int32_t i = 0; i < 30; ++i) {
        DragonBossMeteorUltimate* u = Start(100);
        const std::vector<DragonBossMarble*> marbles = Placed(u);
        // A marble chosen twice would be active only once, leaving fewer than three in the list.
        ASSERT_EQ(marbles.size(), 3u);
        for (DragonBossMarble* m : marbles) {
            // Local to the ultimate, which stands at z = 8, so these bounds are not arena
            // coordinates.
            const engine::Vector3 at = m->transform()->localPosition();
            EXPECT_LE(std::abs(at.x), 6.5f);
            EXPECT_GE(at.z, -6.0f);
            EXPECT_LE(at.z, 7.0f);
        }
        engine::Destroy(u->gameObject());
    }
    DragonBossMeteorUltimate* u = Start(100);
    DragonBossMarble* left = Placed(u)[0];
    // Just past the five seconds, but before the strike.
    StepSeconds(5.05f);
    EXPECT_FALSE(left->isActive);
    EXPECT_FALSE(left->gameObject()->activeSelf());
    // Touching a marble that has already gone must not count as a pick-up, so all three are still
    // missing.
    left->OnTriggerEnter(*heroBody);
    EXPECT_EQ(u->marbleCount, 3);
}

}  // namespace
