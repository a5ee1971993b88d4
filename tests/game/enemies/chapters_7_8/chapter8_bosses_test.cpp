#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/enemies/chapter8_templates.h"
#include "content/enemies/framework_templates.h"
#include "content/enemies/raid_dragon_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/chapters_7_8/chapter8_bosses.h"
#include "game/enemies/framework/enemy_attack_collider.h"
#include "game/enemies/framework/roster_services.h"
#include "game/enemies/projectiles/dragon_boss_bullet.h"
#include "game/enemies/projectiles/hat_ghoul_boss_plus_bullet.h"
#include "game/enemies/projectiles/lich_king_boss_warning_bullet.h"
#include "tests/game/enemies/chapters_1_2/roster_fixture.h"

namespace {

using State = CharacterStatus::CharacterState;
using engine::Vector3;

class Chapter8Bosses : public roster_test::RosterWorld {
protected:
    Chapter8Bosses() {
        content::enemies::RegisterFrameworkTemplates();
        content::enemies::RegisterRaidDragonTemplates();  // the dragon's shot
        content::enemies::RegisterChapter8Templates();
    }

    template <typename Boss>
    Boss* LoadBoss(int32_t stageNumber) {
        engine::GameObject* roomObject = Make("Stage/Ch8/Boss" + std::to_string(stageNumber));
        if (!roomObject) return nullptr;
        room = roomObject->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        return roomObject->GetComponentInChildren<Boss>();
    }

    Vector3 BossAt(EnemyController& boss) { return boss.enemyStatus->transform()->position(); }

    // The hero as overlaps see it; hurt only while the room has living enemies.
    void GiveHeroBody() {
        hero->gameObject()->tag = "Player";
        hero->gameObject()->layer = 11;
        auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
        body->radius = 0.4f;
        body->height = 2.0f;
        body->center = Vector3(0, 1, 0);
        room->livingEnemyCount = 1;
    }

    void Refresh() {
        hero->myCurrentHp = hero->MaxHp();
        hero->isHitCor = false;
        hero->isInvincibilityCor = false;
    }

    // Restarts the attack until its draw gives `pattern` (the other attacks are stopped before they run).
    template <typename Boss>
    bool DrawUntil(Boss* boss, int32_t pattern) {
        for (int32_t tries = 0; tries < 200; ++tries) {
            boss->StopAllCoroutines();
            boss->isAttackCoroutine = false;
            boss->enemyStatus->isWait = false;
            boss->enemyStatus->state = State::Idle;
            boss->StartCoroutine(boss->AttackCoroutine());
            if (boss->randomNum == pattern) return true;
        }
        return false;
    }
};

TEST_F(Chapter8Bosses, EveryBossRoomHoldsItsBoss) {
    EXPECT_NE(LoadBoss<CyclopsBossController>(1), nullptr);
    EXPECT_NE(LoadBoss<DemonBossController>(2), nullptr);
    EXPECT_NE(LoadBoss<HatGhoulBossController>(3), nullptr);
    EXPECT_NE(LoadBoss<LichKingBossController>(4), nullptr);
    EXPECT_NE(LoadBoss<OrcWarriorBossController>(5), nullptr);
    EXPECT_EQ(room->livingEnemyCount, 1);
}

// Every boss's attack ends, by its clip's end event or, with a silent model, after the clip limit; no pattern
// comes three times in a row.
TEST_F(Chapter8Bosses, EveryAttackEndsAndNoPatternComesThreeTimes) {
    for (const bool silent : {false, true}) {
        for (int32_t n = 1; n <= 5; ++n) {
            SCOPED_TRACE(std::to_string(n) + (silent ? " silent" : ""));
            auto* boss = LoadBoss<Chapter8Boss>(n);
            ASSERT_NE(boss, nullptr);
            boss->enemyStatus->findTargetRange = 0.0f;
            StepSeconds(2.5f);  // past the entry delay
            hero->transform()->SetPosition(BossAt(*boss) + Vector3(0, 0, 3));
            if (silent) boss->animator->SetEnabled(false);
            std::vector<int32_t> patterns;
            for (int32_t attack = 0; attack < 6; ++attack) {
                boss->StartCoroutine(boss->AttackCoroutine());
                // The demon's walk draws no pattern.
                if (n != 2 || boss->enemyStatus->state != State::Move) patterns.push_back(boss->randomNum);
                const float limit = 8.0f + 6.0f + 3.0f + boss->attackDelay + 2.0f;
                EXPECT_TRUE(
                    RunUntil([boss] { return !boss->isAttackCoroutine; }, static_cast<int32_t>(limit * 60)))
                    << attack;
                EXPECT_FALSE(boss->enemyStatus->isWait) << attack;
                hero->transform()->SetPosition(BossAt(*boss) + Vector3(0, 0, 3));
            }
            for (size_t i = 2; i < patterns.size(); ++i)
                EXPECT_FALSE(patterns[i] == patterns[i - 1] && patterns[i] == patterns[i - 2]) << i;
            engine::Destroy(room->gameObject());
            StepFrames(1);
        }
    }
}

// The cyclops's patterns by the hero's squared distance: leap or swing beyond 35, swing or charge within.
TEST(CyclopsBossRules, PatternsByDistanceAndLeapSteps) {
    struct Case {
        float d;
        int32_t low, high;
    };
    const Case cases[] = {{35.01f, 0, 1}, {100.0f, 0, 1}, {35.0f, 1, 2}, {1.0f, 1, 2}};
    for (const Case& c : cases) {
        int32_t low = -1, high = -1;
        CyclopsBossController::PatternRange(c.d, low, high);
        EXPECT_EQ(low, c.low) << c.d;
        EXPECT_EQ(high, c.high) << c.d;
    }
    struct Steps {
        float dt;
        int32_t steps;
    };
    const Steps steps[] = {
        {1.0f / 30.0f, 12}, {1.0f / 60.0f, 24}, {1.0f / 120.0f, 48}, {0.0f, 0}, {-0.01f, 0}};
    for (const Steps& s : steps) EXPECT_EQ(CyclopsBossController::LeapSteps(s.dt), s.steps) << s.dt;
}

// The leap covers its length (3 units short of the hero) in 0.4 s at 30, 60 and 120 frames per second, and
// waits through frames of time 0 instead of dividing by them.
TEST_F(Chapter8Bosses, CyclopsLeapAtEveryFrameRate) {
    auto* boss = LoadBoss<CyclopsBossController>(1);
    ASSERT_NE(boss, nullptr);
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    boss->animator->SetEnabled(false);
    // Frames of 1/60 s scaled by 2, 1 and 0.5: 30, 60 and 120 frames per second of game time.
    for (const float scale : {2.0f, 1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        const Vector3 start = BossAt(*boss);
        hero->transform()->SetPosition(start + Vector3(0, 0, 9));
        ASSERT_TRUE(DrawUntil(boss, 0));
        EXPECT_NEAR(boss->jumpAttackDis, 6.0f, 1e-3f);
        EXPECT_NEAR(boss->jumpAttackMark->transform()->position().z, start.z + 6.03f + 5.5f, 1e-3f);
        StepSeconds(0.6f);
        ASSERT_EQ(boss->enemyStatus->state, State::Jump);
        engine::Time::SetTimeScale(0.0f);
        StepFrames(1);
        const Vector3 leapStart = BossAt(*boss);
        boss->StartJumpAttack();
        StepFrames(10);
        EXPECT_NEAR(Vector3::Distance(BossAt(*boss), leapStart), 0.0f, 1e-4f) << "no move while time stands";
        engine::Time::SetTimeScale(scale);
        StepSeconds(0.45f / scale);
        EXPECT_NEAR(Vector3::Distance(BossAt(*boss), leapStart), 6.0f, 0.05f);
        engine::Time::SetTimeScale(1.0f);
        boss->JumpAttack();
        boss->EndAttackAni();
        EXPECT_FALSE(boss->enemyStatus->isInvincibility);
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 200));
        boss->enemyStatus->transform()->SetPosition(start);
    }
}

// The safe zone is the warning farthest from the hero (lower index on a tie, the previous one when all are
// at the hero); its rectangle is 8.5 by 10.5 units, bounds included.
TEST(DemonBossRules, SafeZoneAndRectangle) {
    const std::vector<Vector3> zones = {Vector3(-4, 0, 0), Vector3(4, 0, 0), Vector3(-4, 0, 10),
                                        Vector3(4, 0, 10)};
    struct Zone {
        Vector3 hero;
        int32_t previous, safe;
    };
    const Zone picks[] = {{Vector3(-4, 0, 0), 0, 3},
                          {Vector3(4, 0, 10), 3, 0},
                          {Vector3(0, 0, 0), 1, 2},
                          {Vector3(0, 0, 5), 2, 0}};
    for (const Zone& z : picks) EXPECT_EQ(DemonBossController::SafeZone(zones, z.hero, z.previous), z.safe);
    EXPECT_EQ(DemonBossController::SafeZone({Vector3::zero, Vector3::zero}, Vector3::zero, 1), 1);
    struct Rect {
        Vector3 hero;
        bool safe;
    };
    const Rect rects[] = {{Vector3(4.25f, 0, 5.25f), true},
                          {Vector3(-4.25f, 0, -5.25f), true},
                          {Vector3(4.3f, 0, 0), false},
                          {Vector3(0, 0, 5.3f), false},
                          {Vector3(0, 0, 0), true}};
    for (const Rect& r : rects)
        EXPECT_EQ(DemonBossController::InSafeRect(Vector3::zero, r.hero), r.safe)
            << r.hero.x << "," << r.hero.z;
}

// In the room: nothing hits a hero inside the safe zone's rectangle, a full hit anywhere else; the fourth
// attack is a walk to a point more than 2.45 units away.
TEST_F(Chapter8Bosses, DemonSmashSparesOnlyTheSafeZoneAndWalksFourth) {
    auto* boss = LoadBoss<DemonBossController>(2);
    ASSERT_NE(boss, nullptr);
    GiveHeroBody();
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    boss->animator->SetEnabled(false);
    ASSERT_GE(boss->smashWarnings.size(), 2u);
    hero->transform()->SetPosition(boss->smashWarnings[0]->transform()->position());
    boss->StartSmashAttack();
    const Vector3 safe = boss->smashWarnings[static_cast<size_t>(boss->smashIdx)]->transform()->position();
    EXPECT_NE(boss->smashIdx, 0);
    EXPECT_FALSE(boss->smashWarnings[static_cast<size_t>(boss->smashIdx)]->activeSelf());
    struct Case {
        Vector3 offset;
        bool hurt;
    };
    const Case cases[] = {{Vector3(0, 0, 0), false},
                          {Vector3(4.2f, 0, 5.2f), false},
                          {Vector3(4.4f, 0, 0), true},
                          {Vector3(0, 0, -5.4f), true}};
    for (const Case& k : cases) {
        hero->transform()->SetPosition(safe + k.offset);
        room->livingEnemyCount = 1;
        Refresh();
        const int32_t before = hero->CurrentHp();
        boss->SmashAttack();
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.offset.x << "," << k.offset.z;
    }
    boss->EndAttackAni();
    ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 200));
    // Three attacks, then the walk.
    hero->transform()->SetPosition(BossAt(*boss) + Vector3(0, 0, 3));
    boss->ranMoveCnt = 0;
    for (int32_t attack = 0; attack < 3; ++attack) {
        boss->StartCoroutine(boss->AttackCoroutine());
        EXPECT_NE(boss->enemyStatus->state, State::Move) << attack;
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 900)) << attack;
    }
    const Vector3 from = BossAt(*boss);
    boss->StartCoroutine(boss->AttackCoroutine());
    EXPECT_EQ(boss->enemyStatus->state, State::Move);
    EXPECT_GT((boss->ranMovePos - from).sqrMagnitude(), 6.0f);
    EXPECT_GE(boss->ranMoveValue, 3);
    EXPECT_LE(boss->ranMoveValue, 5);
    ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; },
                         static_cast<int32_t>((DemonBossController::kWalkLimit + 2.0f) * 60)));
}

// The lich calls its dragon on the fourth attack, and only once; the dragon's first shot comes 10 s after
// the call; a breath is ordered from the sixth attack after the call, and only while the dragon is idle.
TEST_F(Chapter8Bosses, LichCallsItsDragonAndOrdersBreathsWhenIdle) {
    auto* boss = LoadBoss<LichKingBossController>(4);
    ASSERT_NE(boss, nullptr);
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    hero->transform()->SetPosition(BossAt(*boss) + Vector3(0, 0, -6));
    const auto attack = [this, boss] {
        boss->StartCoroutine(boss->AttackCoroutine());
        const int32_t pattern = boss->randomNum;
        EXPECT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 900));
        return pattern;
    };
    for (int32_t i = 0; i < 3; ++i) EXPECT_LT(attack(), 3) << i;
    EXPECT_FALSE(boss->bornDragon->gameObject()->activeSelf());
    EXPECT_EQ(attack(), 4);
    EXPECT_TRUE(boss->bornDragon->gameObject()->activeSelf());
    EXPECT_EQ(boss->bornDragon->damage, boss->enemyStatus->damage);
    // A busy dragon: the sixth attack after the call and those after it stay everyday patterns.
    boss->bornDragon->SetEnabled(false);
    boss->bornDragon->endAttackAni = false;
    for (int32_t i = 0; i < 7; ++i) EXPECT_LT(attack(), 3) << i;
    boss->bornDragon->endAttackAni = true;
    EXPECT_EQ(attack(), 3) << "the first attack that finds the dragon idle";
    for (int32_t i = 0; i < 4; ++i) EXPECT_LT(attack(), 3) << i;
    EXPECT_EQ(attack(), 3) << "then every fifth";
    EXPECT_TRUE(boss->isOnBornDragon);
}

// The dragon's first shot comes 10 s after the call, not 3 s.
TEST_F(Chapter8Bosses, LichDragonFirstShotAfterTenSeconds) {
    auto* boss = LoadBoss<LichKingBossController>(4);
    ASSERT_NE(boss, nullptr);
    hero->transform()->SetPosition(BossAt(*boss) + Vector3(0, 0, -6));
    boss->bornDragon->Init(50);
    StepSeconds(9.8f);
    EXPECT_TRUE(boss->bornDragon->endAttackAni) << "no shot yet";
    StepSeconds(0.4f);
    EXPECT_FALSE(boss->bornDragon->endAttackAni) << "the shot clip runs";
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectsOfType<DragonBossBullet>().empty(); }, 120));
}

// Each bolt row has six bolts 1.75 units apart, the first spreading toward +x, the second toward -x.
TEST_F(Chapter8Bosses, LichBoltRows) {
    auto* boss = LoadBoss<LichKingBossController>(4);
    ASSERT_NE(boss, nullptr);
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    boss->animator->SetEnabled(false);
    ASSERT_TRUE(DrawUntil(boss, 0));
    StepSeconds(0.65f);
    const auto first = engine::FindObjectsOfType<LichKingBossWarningBullet>();
    ASSERT_EQ(first.size(), 6u);
    StepSeconds(2.0f);
    const auto all = engine::FindObjectsOfType<LichKingBossWarningBullet>();
    ASSERT_EQ(all.size(), 12u);
    const Vector3 start1 = boss->warningBulletSpawnPos->position();
    const Vector3 start2 = boss->warningBulletSpawnPos2->position();
    int32_t row1 = 0, row2 = 0;
    for (int32_t i = 0; i < 6; ++i) {
        const Vector3 a = start1 + Vector3::right * (1.75f * static_cast<float>(i));
        const Vector3 b = start2 - Vector3::right * (1.75f * static_cast<float>(i));
        for (auto* bolt : all) {
            const Vector3 p = bolt->transform()->position();
            if (std::fabs(p.x - a.x) < 1e-3f && std::fabs(p.y - a.y) < 0.5f) ++row1;
            if (std::fabs(p.x - b.x) < 1e-3f && std::fabs(p.y - b.y) < 0.5f) ++row2;
        }
    }
    EXPECT_EQ(row1, 6);
    EXPECT_EQ(row2, 6);
}

// The orc's combo: from 4.5 units or nearer it starts after the warning without walking; from farther it
// walks up to within 3.5 units first.
TEST_F(Chapter8Bosses, OrcComboWalksOnlyFromAfar) {
    auto* boss = LoadBoss<OrcWarriorBossController>(5);
    ASSERT_NE(boss, nullptr);
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    boss->animator->SetEnabled(false);
    struct Case {
        float z;
        bool walks;
    };
    const Case cases[] = {{4.5f, false}, {8.0f, true}};
    for (const Case& k : cases) {
        const Vector3 start = BossAt(*boss);
        hero->transform()->SetPosition(start + Vector3(0, 0, k.z));
        ASSERT_TRUE(DrawUntil(boss, 1));
        EXPECT_EQ(boss->enemyStatus->state == State::Move, k.walks) << k.z;
        StepSeconds(1.5f);
        const float d = Vector3::Distance(BossAt(*boss), start + Vector3(0, 0, k.z));
        if (k.walks) {
            EXPECT_LE(d, 3.5f + 0.2f);
        } else
            EXPECT_NEAR(d, k.z, 1e-3f);
        boss->EndAttackAni();
        ASSERT_TRUE(RunUntil([boss] { return !boss->isAttackCoroutine; }, 200));
        boss->enemyStatus->transform()->SetPosition(start);
    }
}

// The chain strike hurts a hero closer than about 3.16 units of its spot (squared distance below 10).
TEST_F(Chapter8Bosses, LichChainStrikeReach) {
    auto* boss = LoadBoss<LichKingBossController>(4);
    ASSERT_NE(boss, nullptr);
    GiveHeroBody();
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    const Vector3 spot = BossAt(*boss) + Vector3(0, 0.03f, -6);
    struct Case {
        float away;
        bool hurt;
    };
    const Case cases[] = {{3.1f, true}, {3.2f, false}, {0.0f, true}};
    for (const Case& k : cases) {
        boss->chainWarning->transform()->SetPosition(spot);
        boss->chainWarning->SetActive(true);
        hero->transform()->SetPosition(Vector3(spot.x + k.away, 0, spot.z));
        StepFrames(1);
        room->livingEnemyCount = 1;
        Refresh();
        const int32_t before = hero->CurrentHp();
        boss->ChainAttack();
        StepFrames(2);
        EXPECT_FALSE(boss->chainWarning->activeSelf());
        EXPECT_EQ(hero->CurrentHp() < before, k.hurt) << k.away;
        StepSeconds(2.2f);
    }
}

// The dragon's breath: its volumes carry the dragon's damage as boss-class hits that hurt on every step, and
// are live only between the breath clip's start and end events; the dragon is idle again at the clip's end.
TEST_F(Chapter8Bosses, LichDragonBreathVolumesLiveOnlyDuringTheBreath) {
    auto* boss = LoadBoss<LichKingBossController>(4);
    ASSERT_NE(boss, nullptr);
    LichKingBossDragon* dragon = boss->bornDragon.get();
    dragon->Init(70);
    ASSERT_FALSE(dragon->breatheColliders.empty());
    for (const auto& c : dragon->breatheColliders) {
        EXPECT_EQ(c->damage, 70);
        EXPECT_EQ(c->enemyType, 1);
        EXPECT_EQ(c->attackType, 1);
        EXPECT_EQ(c->type, 1);
        EXPECT_FALSE(c->gameObject()->activeSelf());
    }
    dragon->BreatheAttack();
    EXPECT_FALSE(dragon->endAttackAni);
    ASSERT_TRUE(RunUntil([dragon] { return dragon->breatheColliders[0]->gameObject()->activeSelf(); }, 120));
    ASSERT_TRUE(RunUntil([dragon] { return !dragon->breatheColliders[0]->gameObject()->activeSelf(); }, 300));
    EXPECT_FALSE(dragon->endAttackAni) << "the clip has not ended yet";
    ASSERT_TRUE(RunUntil([dragon] { return dragon->endAttackAni; }, 120));
    EXPECT_FALSE(dragon->breatheEffect->activeSelf());
}

// The four bombs of one throw land 3 units from the hero, one in each quarter around the hero.
TEST_F(Chapter8Bosses, HatGhoulBombsLandAroundTheHero) {
    auto* boss = LoadBoss<HatGhoulBossController>(3);
    ASSERT_NE(boss, nullptr);
    boss->enemyStatus->findTargetRange = 0.0f;
    StepSeconds(2.5f);
    const Vector3 at = BossAt(*boss) + Vector3(2, 0, -7);
    hero->transform()->SetPosition(at);
    for (int32_t round = 0; round < 3; ++round) {
        boss->PlusBulletAttack();
        const auto bombs = engine::FindObjectsOfType<HatGhoulBossPlusBullet>();
        ASSERT_EQ(bombs.size(), 4u);
        bool quarter[4] = {false, false, false, false};
        for (auto* b : bombs) {
            const Vector3 off = b->endPos - at;
            EXPECT_NEAR(std::sqrt(off.x * off.x + off.z * off.z), 3.0f, 1e-3f);
            // The bearing from the world's forward axis, clockwise, in 0..360.
            float bearing = std::atan2(off.x, off.z) * 180.0f / 3.14159265f;
            if (bearing < 0.0f) bearing += 360.0f;
            quarter[std::min(3, static_cast<int32_t>(bearing / 90.0f))] = true;
            engine::Destroy(b->gameObject());
        }
        StepFrames(1);
        EXPECT_TRUE(quarter[0] && quarter[1] && quarter[2] && quarter[3]) << round;
    }
}

}  // namespace
