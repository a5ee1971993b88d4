/*
 * Checks the tiger raid boss on two levels. The first tests call the pure functions in tiger_rules
 * with tables of inputs, passing Draw as the source of random numbers. The later ones build the
 * arena prefab through the TigerWorld fixture, step the engine's frames, and read the public
 * fields of the boss, its status, its projectiles and its ultimates. Damage and hero changes come
 * back through RaidBossHooks into the fixture's counters. Tests that depend on chance seed their
 * generator first and mostly assert ranges or rules instead of single draws.
 */
#include "game/enemies/raid/tiger_boss_controller.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "content/enemies/projectile_templates.h"
#include "content/enemies/raid_tiger_templates.h"
#include "content/stage/stage_templates.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/raid/tiger_boss_afterimage_ultimate.h"
#include "game/enemies/raid/tiger_boss_reflect_bullet.h"
#include "game/enemies/raid/tiger_boss_rules.h"
#include "game/enemies/raid/tiger_boss_status.h"
#include "game/enemies/raid/tiger_boss_trace_bullet.h"
#include "game/enemies/raid/tiger_boss_ultimate.h"
#include "game/foundation/sound/sound_clip_table.h"
#include "game/foundation/sound/sound_manager.h"
#include "tests/game/enemies/framework/enemy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// ---- the numbers ----

TEST(TigerBossRules, DamageGrowsPerAttackUpToItsCap) {
    // The expected values follow current + 70 x m, then x 1.3 when raging, then the cap of 5000.
    // For m = 10 that is 500 + 700 = 1200, and 1200 x 1.3 = 1560 when raging. The cap is applied
    // last, which is why 4000 x 1.3 = 5200 also ends at 5000. Weakening skips the growth but not
    // the cap, so 300 stays 300 while 9000 drops to 5000.
    struct Case {
        int32_t current, m;
        bool raging, weakened;
        int32_t damage;
    };
    const Case cases[] = {
        {500, 1, false, false, 570},                                     // the first attack of a turn
        {500, 10, false, false, 1200},                                   // the tenth
        {500, 64, false, false, 4980},   {500, 65, false, false, 5000},  // 5050 is capped
        {500, 1000, false, false, 5000}, {500, 1, true, false, 741},     // raging: x 1.3, truncated
        {500, 10, true, false, 1560},    {500, 50, true, false, 5000},   // 5200 is capped
        {300, 10, false, true, 300},   // hero 20's weakening holds the value
        {9000, 10, true, true, 5000},  // capped in every case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << (c.raging ? " raging" : "") << (c.weakened ? " weak" : ""));
        EXPECT_EQ(tiger_rules::GrownDamage(c.current, c.m, c.raging, c.weakened), c.damage);
    }
    // The third argument is a percentage of the second, added to the first: 570 + 1000 x 5 / 100 =
    // 620. The INT32_MAX row needs a sum wider than 32 bits, and the result is held at the largest
    // value instead of wrapping to a negative hit.
    EXPECT_EQ(tiger_rules::HitDamage(570, 1000, 5), 620);
    EXPECT_EQ(tiger_rules::HitDamage(570, 1000, 10), 670);
    EXPECT_EQ(tiger_rules::HitDamage(5000, INT32_MAX, 100), INT32_MAX);
}

TEST(TigerBossRules, RageDropByHitKindAndHero) {
    struct Case {
        int32_t kind, attackType, drop;
    };
    // The attack type matters for kind 0 alone in this table: type 3 drops 2 where types 1 and 2
    // drop 1. Kind 1 drops 3 for both types listed, and the remaining kinds drop 1 even with type
    // 3.
    const Case cases[] = {{0, 1, 1}, {0, 2, 1}, {0, 3, 2}, {1, 1, 3},
                          {1, 3, 3}, {2, 1, 1}, {4, 3, 1}, {7, 2, 1}};
    for (const Case& c : cases) EXPECT_EQ(tiger_rules::RageDrop(c.kind, c.attackType), c.drop) << c.kind;
}

// A uniform draw from [lo, hi) of a fixed-seed generator (the rules take the run's random as a function).
std::mt19937 gen(7);
// The standard distribution includes both ends, so hi - 1 turns it into the half-open range; hi
// must be greater than lo. The standard doesn't fix how the distribution maps generator output, so
// the same seed may draw differently on another library, and the tests assert rules instead of
// exact draws.
int32_t Draw(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi - 1)(gen);
}

TEST(TigerBossRules, RageComesAtTheFourthAttackAndAgainFromTheEleventh) {
    struct Case {
        int32_t n, rageCnt;
        bool raging;
        bool rage;
        int32_t rageCntAfter;
    };
    // With no rage so far the roar is due from attack 4 on, so attack 5 still triggers it. With
    // one behind it, the next is due from attack 11, and only if the boss isn't raging at that
    // moment. After two, attack 20 brings none. A refused rage must also leave rageCnt as it was.
    const Case cases[] = {
        {3, 0, false, false, 0},  {4, 0, false, true, 1},   {5, 0, false, true, 1},   // a late first rage
        {10, 1, false, false, 1}, {11, 1, false, true, 2},  {11, 1, true, false, 1},  // not while raging
        {13, 1, false, true, 2},  {12, 2, false, false, 2}, {20, 2, false, false, 2},
    };
    // Each test reseeds the shared generator, so its draws don't depend on which tests ran before
    // it.
    gen.seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " rages " << c.rageCnt);
        tiger_rules::PatternInput in;
        in.attackCount = c.n;
        in.rageCnt = c.rageCnt;
        in.raging = c.raging;
        in.distance = 3.0f;
        const tiger_rules::PatternChoice out = tiger_rules::ChoosePattern(in, Draw);
        EXPECT_EQ(out.pattern == 7, c.rage);
        EXPECT_EQ(out.rageCnt, c.rageCntAfter);
    }
}

TEST(TigerBossRules, DrawnPatternsFollowDistanceTurnAndNoRepeat) {
    gen.seed(11);
    // The cycles of 11, 3 and 8 share no factor, so the first 264 cases already pair each attack
    // count with each distance and each previous pattern. Distance and useUltimateCnt both come
    // from i % 3, so the far cases always start with no ultimate used and the limit of two is met
    // at distance 2.
    for (int32_t i = 0; i < 400; ++i) {
        tiger_rules::PatternInput in;
        in.attackCount = 1 + i % 11;
        // Two rages are already spent, so the roar can't be forced and pattern 7 must not appear
        // at any attack count.
        in.rageCnt = 2;
        in.distance = (i % 3 == 0) ? 7.0f : 2.0f;
        in.useUltimateCnt = i % 3;
        in.preRandomNum = i % 8;
        const tiger_rules::PatternChoice out = tiger_rules::ChoosePattern(in, Draw);
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_NE(out.pattern, in.preRandomNum);
        EXPECT_NE(out.pattern, 7);
        if (in.attackCount % 4 == 0) {
            EXPECT_TRUE(out.pattern == 1 || out.pattern == 2);
        }
        if (in.distance >= 5.0f) {
            EXPECT_NE(out.pattern, 0);  // no claw swipe from afar
        }
        if (in.useUltimateCnt >= 2) {
            EXPECT_NE(out.pattern, 6);  // never a third afterimage ultimate
        }
        // The function keeps no count of its own: the caller passes the number in and must store
        // the returned one, which rises by one exactly when pattern 6 is chosen.
        EXPECT_EQ(out.useUltimateCnt, in.useUltimateCnt + (out.pattern == 6 ? 1 : 0));
    }
    // A draw that always repeats the previous pattern still ends.
    tiger_rules::PatternInput stuck;
    // Attack 8 is a multiple of 4, so the choice is between patterns 1 and 2, and with one rage
    // behind it the next isn't due before attack 11. The draw keeps returning 0 and the previous
    // pattern was 1, so redrawing until the number differs would loop forever; the expected answer
    // is 2.
    stuck.attackCount = 8;
    stuck.rageCnt = 1;
    stuck.preRandomNum = 1;
    EXPECT_EQ(tiger_rules::ChoosePattern(stuck, [](int32_t, int32_t) { return 0; }).pattern, 2);
}

// ---- the boss in its arena ----

class TigerWorld : public enemy_test::EnemyWorld {
protected:
    // Registration must come before LoadPrefab, which finds the arena by name. A missing prefab
    // fails the expectation and returns with arena, tiger and status still null, which is why many
    // tests begin with ASSERT_NE on the pointer they use.
    TigerWorld() {
        content::stage::RegisterStageTemplates();
        content::enemies::RegisterProjectileTemplates();
        content::enemies::RegisterRaidTigerTemplates();
        // The hooks outlive a single fixture and the callbacks capture this, so they are
        // registered under this and the destructor clears them with the same key. Without that, a
        // later hit could call into a destroyed fixture.
        RaidBossHooks::updateDamage.Set(this, [this](int32_t d) {
            total += d;
            ++counted;
        });
        RaidBossHooks::startInitNewHero.Set(this, [this] { ++newHeroes; });
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 1000000;
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Raid/Stage/Raid_Stage_1");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return;
        arena = engine::Instantiate(*prefab);
        room = arena->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        tiger = arena->GetComponentInChildren<TigerBossController>();
        status = arena->GetComponentInChildren<TigerBossStatus>();
    }
    ~TigerWorld() override {
        RaidBossHooks::updateDamage.Clear(this);
        RaidBossHooks::startInitNewHero.Clear(this);
    }

    // Calls the status directly, so no projectile or collision is needed. The element is fixed at
    // 0; the sound test calls Damaged itself because it needs other elements.
    void Hit(int32_t kind, int32_t dmg = 100) {
        status->Damaged(engine::Vector3::zero, 1.0f, dmg, kind, 0, false, 0.0f);
    }

    engine::GameObject* arena = nullptr;
    TigerBossController* tiger = nullptr;
    TigerBossStatus* status = nullptr;
    int64_t total = 0;
    int32_t counted = 0;
    int32_t newHeroes = 0;
};

TEST_F(TigerWorld, ArenaHoldsTheTaggedWallsThePillarAndTheTiger) {
    ASSERT_NE(tiger, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(room->enemyList.size(), 1u);
    int32_t walls = 0;
    bool pillar = false;
    for (engine::Transform* child : arena->GetComponentsInChildren<engine::Transform>(true)) {
        // A wall has to carry both the tag and layer 9, so losing either one lowers the count.
        if (child->gameObject()->CompareTag("Wall") && child->gameObject()->layer == 9) ++walls;
        pillar = pillar || child->gameObject()->name == "TigerBossLightningPillar(Colne)";
    }
    EXPECT_EQ(walls, 4);
    EXPECT_TRUE(pillar);
    EXPECT_NE(tiger->bossUltimate.get(), nullptr);
    EXPECT_NE(tiger->afterimageUltimate.get(), nullptr);
}

// The clips drive the patterns: the first attack deals 570, the fourth is the roar that starts the rage,
// and no attack needs its time limit.
TEST_F(TigerWorld, ClipsDriveTheAttacksAndTheFourthIsTheRage) {
    ASSERT_NE(tiger, nullptr);
    // Fixes the engine's random sequence, so the same patterns come up on each run. This generator
    // is separate from gen, which serves only the rules tests.
    engine::Random::InitState(3);
    ASSERT_TRUE(RunUntil([&] { return tiger->attackCount == 1; }, 500));
    // 570 is the base 500 plus 70 for attack 1, the same value as the first row of the damage
    // table.
    EXPECT_EQ(status->damage, 570);
    ASSERT_TRUE(RunUntil([&] { return tiger->attackCount == 4; }, 3000));
    EXPECT_EQ(tiger->randomNum, 7);
    EXPECT_EQ(tiger->rageCnt, 1);
    // The attack count reaches 4 as the roar begins, while the rage flag may follow later, so the
    // test waits for it instead of checking at once.
    ASSERT_TRUE(RunUntil([&] { return tiger->isRange; }, 200));
    std::set<int32_t> seen;
    // Starting from the current count keeps the attack already under way out of the set. The
    // predicate runs many times during one attack, and comparing with last records each pattern
    // once.
    int32_t last = tiger->attackCount;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (tiger->attackCount != last) {
                last = tiger->attackCount;
                seen.insert(tiger->randomNum);
            }
            return tiger->attackCount >= 12;
        },
        20000));
    EXPECT_EQ(tiger->forcedEnds, 0);
    EXPECT_EQ(tiger->rageCnt, 1);  // a rage never broken lasts; no second rage comes
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(TigerWorld, HitsFeedTheTotalAndCountMoreOnAStunnedBoss) {
    ASSERT_NE(status, nullptr);
    engine::Random::InitState(5);
    Hit(0);
    const int64_t normal = total;
    // 100 x 0.9 = 90, and 5 percent either way gives 85.5 to 94.5; dropping the fraction leaves 85
    // to 94.
    EXPECT_GE(normal, 85);  // a ranged hero: 100 x 0.9, spread by 5 percent
    EXPECT_LE(normal, 94);
    // The boss loses no HP here: the damage is reported through the updateDamage hook and added to
    // total.
    EXPECT_EQ(status->currentHp, status->maxHp);
    status->stunned = true;
    // The same seed as before the first hit makes the second draw the same spread, so the 1.3 for
    // a stunned boss can be checked exactly. A first hit of 90 must be followed by 117.
    engine::Random::InitState(5);
    Hit(0);
    EXPECT_EQ(total - normal, static_cast<int64_t>(static_cast<double>(normal) * 1.3));
    status->stunned = false;
    // Hits during the afterimage ultimate count nothing.
    tiger->isEndUltimate = false;
    Hit(0);
    // The third hit went through the same call, yet the hook fired just for the first two.
    EXPECT_EQ(counted, 2);
}

// A raid boss's hit sound follows the hit's element, whatever kind of hit carries it: the electric
// chain's ticks (kind 4, element 4) sound electric, and a kind-2 hit without an element sounds plain.
TEST_F(TigerWorld, HitSoundFollowsTheElementNotTheKindOfHit) {
    ASSERT_NE(status, nullptr);
    std::string error;
    SoundManager* sound = SoundClipTable::CreateService(&error);
    ASSERT_NE(sound, nullptr) << error;
    StepFrames(1);
    struct Case {
        int32_t kind, element;
        int32_t elementalClip;  // the elemental clip that plays, -1 for the plain hit
    };
    // Elements 1 to 4 map to clips 0 to 3, one less than the element. Elements 0 and 5 have no
    // clip of their own and fall back to the plain sound. The kinds are mixed on purpose: kind 2
    // appears with four different elements and gives four different results.
    const Case cases[] = {{0, 0, -1}, {2, 0, -1}, {4, 4, 3}, {2, 1, 0},
                          {0, 2, 1},  {3, 3, 2},  {2, 4, 3}, {2, 5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " element " << c.element);
        // The flags are cleared before each hit, since one left over from the previous case would
        // count as a second sound.
        sound->isPlayingElementalClips.assign(sound->isPlayingElementalClips.size(), false);
        sound->isPlayingEnemyDamagedClips.assign(sound->isPlayingEnemyDamagedClips.size(), false);
        status->Damaged(engine::Vector3::zero, 1.0f, 100, c.kind, c.element, false, 0.0f);
        // Compares each flag, so a wrong extra clip fails as surely as a missing one.
        for (size_t k = 0; k < sound->isPlayingElementalClips.size(); ++k)
            EXPECT_EQ(sound->isPlayingElementalClips[k], static_cast<int32_t>(k) == c.elementalClip) << k;
        bool plain = false;
        for (bool playing : sound->isPlayingEnemyDamagedClips) plain = plain || playing;
        EXPECT_EQ(plain, c.elementalClip < 0);
    }
}

TEST_F(TigerWorld, MeleeBasicHitsBreakTheRageInThirtyJumpHitsInTen) {
    ASSERT_NE(tiger, nullptr);
    PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
    struct Case {
        int32_t kind, hits;
    };
    // A melee hero's basic hit drops the rage by 1 and a jump hit by 3, so 30 x 1 and 10 x 3 both
    // use up 30. One hit earlier, 1 or 3 is still left and the rage must hold.
    for (const Case c : {Case{0, 30}, Case{1, 10}}) {
        SCOPED_TRACE(c.kind);
        tiger->isStun = false;
        status->stunned = false;
        // Starts a new rage for each case. The ten jump hits of the second case are enough only if
        // the amount is full again and nothing carries over.
        tiger->StartRange();
        for (int32_t i = 0; i < c.hits - 1; ++i) Hit(c.kind);
        EXPECT_TRUE(tiger->isRange);
        EXPECT_FALSE(tiger->isStun);
        Hit(c.kind);
        EXPECT_FALSE(tiger->isRange);
        EXPECT_TRUE(tiger->isStun);
        // The stun has to end by itself within 5.2 seconds.
        StepSeconds(5.2f);
        EXPECT_FALSE(tiger->isStun);
    }
}

TEST_F(TigerWorld, FinalAttackKillsTheHeroAndResetsTheBoss) {
    ASSERT_NE(tiger, nullptr);
    StepFrames(1);
    // The values set here all differ from what the reset must leave: 6 becomes 0, damage 1000
    // becomes 500, and the position (3, 4) in x and z becomes (0, 15). A reset that skips one of
    // them fails its own check.
    tiger->attackCount = 6;
    tiger->totalAttackCnt = 6;
    tiger->rageCnt = 1;
    tiger->isRange = true;
    status->damage = 1000;
    stage->gameState = GameState::MoveNextStage;
    tiger->transform()->SetPosition(engine::Vector3(3.0f, 0.0f, 4.0f));
    tiger->StartFinalAttackAni();
    ASSERT_TRUE(RunUntil([&] { return newHeroes == 1; }, 300));
    EXPECT_FALSE(hero->living);
    EXPECT_EQ(tiger->attackCount, 0);
    EXPECT_EQ(tiger->totalAttackCnt, 0);
    EXPECT_EQ(tiger->rageCnt, 0);
    EXPECT_FALSE(tiger->isRange);
    EXPECT_EQ(status->damage, 500);
    EXPECT_EQ(tiger->forcedEnds, 0);
    const engine::Vector3 at = tiger->transform()->localPosition();
    EXPECT_NEAR(at.z, 15.0f, 0.001f);
    EXPECT_NEAR(at.x, 0.0f, 0.001f);
}

// ---- the projectiles and ultimates ----

TEST_F(TigerWorld, ReflectBulletExplodesAtSixWallsAndGoes) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Raid/Tiger/ReflectBullet");
    ASSERT_NE(prefab, nullptr);
    // Hero and boss are moved well away along z, because the bullet flies along x at z = 2 and
    // should meet nothing but walls.
    hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 20.0f));
    tiger->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, -7.0f));
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3(0.0f, 1.0f, 2.0f), engine::Quaternion::identity);
    auto* bullet = made->GetComponent<TigerBossReflectBullet>();
    bullet->UpdateDir(1.0f, 0.0f, 0.0f);
    bullet->speed = 3.0f;
    // The reference tests false once the object is destroyed, while the raw bullet pointer would
    // dangle. For that reason the predicate reads the bullet only while ref still holds.
    const engine::Ref<engine::GameObject> ref(made);
    // The sixth wall explodes and removes the bullet in the same step: the last look before it shows five
    // explosions, no bounce left, and well under the 7 s lifetime.
    int32_t lastExplosions = 0, lastReflect = 0;
    float lastAge = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ref) {
                lastExplosions = bullet->explosions;
                lastReflect = bullet->reflectCount;
                lastAge = bullet->calcTime;
            }
            return !ref;
        },
        400));
    EXPECT_EQ(lastExplosions, 5);
    EXPECT_EQ(lastReflect, 0);
    EXPECT_LT(lastAge, 6.5f);
}

TEST_F(TigerWorld, ReflectBulletThatMeetsNothingGoesAfterSevenSeconds) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Raid/Tiger/ReflectBullet");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3(0.0f, 1.0f, 2.0f), engine::Quaternion::identity);
    // Stopped, the bullet stays where it is and reaches no wall, but its age keeps running. The
    // checks at 6.9 and 7.2 seconds close in on the 7 second lifetime from both sides.
    made->GetComponent<TigerBossReflectBullet>()->isStop = true;
    const engine::Ref<engine::GameObject> ref(made);
    StepSeconds(6.9f);
    EXPECT_TRUE(ref);
    StepSeconds(0.3f);
    EXPECT_FALSE(ref);
}

TEST_F(TigerWorld, ElectricFloorSparesTheSafeTileAndItsBoundary) {
    ASSERT_NE(tiger, nullptr);
    StepFrames(1);
    TigerBossUltimate* floor = tiger->bossUltimate.get();
    ASSERT_NE(floor, nullptr);
    const engine::Vector3 boss(0.0f, 0.0f, 7.5f);  // the middle tile
    // One start could avoid the boss's tile by luck, so the choice is repeated sixty times. The
    // last round's safeIdx is the one used below.
    for (int32_t i = 0; i < 60; ++i) {
        floor->StartUltimate(100, boss);
        EXPECT_EQ(floor->bossIdx, 4);
        EXPECT_NE(floor->safeIdx, 4);
    }
    const engine::Vector3 centre =
        floor->warningMarks[static_cast<size_t>(floor->safeIdx)]->transform()->position();
    // On the safe tile's corner: spared.
    floor->gameObject()->SetActive(true);
    // 4.5 in x and 5.5 in z put the hero on two edges of the tile at once, so the boundary itself
    // has to count as inside.
    hero->transform()->SetPosition(centre + engine::Vector3(4.5f, 0.0f, 5.5f));
    const int32_t before = hero->CurrentHp();
    floor->StartAttack();
    EXPECT_EQ(hero->CurrentHp(), before);
    StepSeconds(1.1f);
    EXPECT_FALSE(floor->gameObject()->activeSelf());
    // Anywhere else: hit once.
    floor->gameObject()->SetActive(true);
    floor->StartUltimate(100, boss);
    // Tile 4 is the boss's own and is never the safe one, so the hero is hit whichever tile was
    // picked.
    hero->transform()->SetPosition(floor->warningMarks[4]->transform()->position());
    floor->StartAttack();
    EXPECT_LT(hero->CurrentHp(), before);
}

TEST_F(TigerWorld, TraceMarkerStrikesExactlyTwice) {
    StepFrames(1);
    // With the boss inactive its own attacks can't add to the scene; the marker works without it.
    tiger->gameObject()->SetActive(false);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Raid/Tiger/TraceBullet");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3(4.0f, 0.0f, 3.0f), engine::Quaternion::identity);
    auto* marker = made->GetComponent<TigerBossTraceBullet>();
    marker->Init(50, 0);
    marker->canMove = true;
    const engine::Ref<engine::GameObject> ref(made);
    int32_t strikes = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The count is copied while the marker exists, because it can't be read after removal.
            // The last copy must already show 2, so the marker is still there for a look after its
            // second strike.
            if (ref) strikes = marker->strikes;
            return !ref;
        },
        1000));
    EXPECT_EQ(strikes, 2);
}

TEST_F(TigerWorld, AfterimageVolleysThrowTwoOrThreeChargesAndNeverRepeatASide) {
    ASSERT_NE(tiger, nullptr);
    TigerBossAfterimageUltimate* volleys = tiger->afterimageUltimate.get();
    ASSERT_NE(volleys, nullptr);
    volleys->gameObject()->SetActive(true);
    engine::Random::InitState(9);
    for (int32_t i = 0; i < 200; ++i) {
        // Read before SpawnBullet, which moves preIdx on to the new side.
        const int32_t pre = volleys->preIdx;
        volleys->SpawnBullet(false);
        const engine::Vector3 at = volleys->spawnPos;
        int32_t side = 3;  // a diagonal point
        // The three straight sides are told apart by one fixed coordinate each, and exact
        // comparison works because 45, -25 and 23 are exact as floats. Diagonal points keep side 3
        // and are not checked for repeats.
        if (at.z == 45.0f) side = 0;
        if (at.z == -25.0f) side = 1;
        if (at.x == 23.0f) side = 2;
        if (side < 3) {
            EXPECT_NE(side, pre) << i;
        }
    }
    // Drops the count left by the 200 direct spawns, so that what follows belongs to StartUltimate
    // alone. Three volleys of two or three charges give 6 to 9.
    volleys->spawned = 0;
    volleys->StartUltimate(100, 0);
    StepSeconds(8.0f);
    EXPECT_GE(volleys->spawned, 6);
    EXPECT_LE(volleys->spawned, 9);
}

}  // namespace
