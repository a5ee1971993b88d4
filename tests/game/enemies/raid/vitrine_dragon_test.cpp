// The exhibition's dragon in its arena ("Vitrine/Boss6"): what differs from the raid dragon.
#include "game/enemies/raid/vitrine_dragon_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/enemies/projectile_templates.h"
#include "content/enemies/raid_dragon_templates.h"
#include "content/exhibition/exhibition_content.h"
#include "content/stage/stage_templates.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/raid/dragon_boss_rules.h"
#include "game/enemies/raid/vitrine_dragon_ultimate.h"
#include "game/stage/objects/trap.h"
#include "tests/game/enemies/framework/enemy_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Builds the dragon's arena from its prefab and hands the tests the dragon with its status. Both
// stay null if the prefab is missing, so a test asserts dragon before using the helpers, which
// don't check it.
class VitrineDragonWorld : public enemy_test::EnemyWorld {
protected:
    // The templates and the exhibition content are registered before the prefab is loaded by name.
    // The room's monster_atk is also set before the arena is created, so it is already in place
    // when the traps start.
    VitrineDragonWorld() {
        content::stage::RegisterStageTemplates();
        content::enemies::RegisterProjectileTemplates();
        content::enemies::RegisterRaidDragonTemplates();
        content::exhibition::RegisterExhibitionContent();
        // The room's summon damage, which an ordinary trap takes twice as it starts.
        stage->chapterInfo.monster_atk = 800;
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 10000;
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
        const engine::Prefab* prefab = engine::Resources::LoadPrefab("Vitrine/Boss6");
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return;
        arena = engine::Instantiate(*prefab);
        room = arena->GetComponent<StageInfo>();
        stage->currentStageInfo = room;
        dragon = arena->GetComponentInChildren<VitrineDragonController>();
        status = dragon ? dragon->enemyStatus.get() : nullptr;
    }

    // A hit on the dragon as a melee hero's, through the framework's intake.
    void Hit(int32_t dmg = 100) { status->Damaged(engine::Vector3::zero, 1.0f, dmg, 1, 0, false, 0.0f); }
    // Waits on totalAttackCnt with >=, so it returns at once if that attack has already begun. The
    // result is false when the frames run out, which is why callers wrap it in ASSERT_TRUE.
    bool RunToAttack(int32_t n, int32_t frames = 6000) {
        return RunUntil([&] { return dragon->totalAttackCnt >= n; }, frames);
    }
    std::vector<int32_t> TrapDamages() const {
        std::vector<int32_t> out;
        for (Trap* trap : arena->GetComponentsInChildren<Trap>(true)) out.push_back(trap->basicDamage);
        return out;
    }
    // Makes a new tagged collider on each call. The tests pass it straight to OnTriggerEnter, so
    // no physics step or overlap is needed.
    engine::Collider* AuraArea() {
        engine::GameObject* aura = engine::GameObject::Create("Aura");
        aura->tag = "HeroPassive";
        return aura->AddComponent<engine::SphereCollider>();
    }

    engine::GameObject* arena = nullptr;
    VitrineDragonController* dragon = nullptr;
    EnemyStatus* status = nullptr;
};

TEST_F(VitrineDragonWorld, ItsDamageStaysAtItsFirstValueAndTheBreathTrapsKeepIt) {
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(status->maxHp, status->currentHp);
    // Six attacks are enough to show growth if there were any: the damage must still equal the
    // base value.
    ASSERT_TRUE(RunToAttack(6, 20000));
    EXPECT_EQ(status->damage, dragon_rules::kBaseDamage);
    EXPECT_EQ(dragon->currentDifficulty, 1);
    EXPECT_FLOAT_EQ(dragon->maxHpDmgPercent, 0.01f);
    // Every breath volume has started by now (the narrow one with its effect).
    dragon->breatheEffects[0]->SetActive(true);
    StepFrames(2);
    const std::vector<int32_t> traps = TrapDamages();
    ASSERT_EQ(traps.size(), 3u);
    for (int32_t d : traps) EXPECT_EQ(d, dragon_rules::kBaseDamage) << "the room's trap value replaced it";
}

TEST_F(VitrineDragonWorld, TheOpeningRoarIgnoresHitsAndHitsTakeItsHpOtherwise) {
    ASSERT_NE(dragon, nullptr);
    engine::Random::InitState(4);
    ASSERT_TRUE(RunToAttack(1, 300));
    // The first attack is the roar whatever the seed. During it the state is Jump, and in that
    // state the hit below takes nothing.
    ASSERT_EQ(dragon->randomNum, dragon_rules::kPeerPattern);
    EXPECT_EQ(status->state, CharacterStatus::CharacterState::Jump);
    const int32_t full = status->currentHp;
    Hit();
    EXPECT_EQ(status->currentHp, full);
    // The roar's clip ends the attack: hits count again.
    ASSERT_TRUE(RunUntil([&] { return status->state == CharacterStatus::CharacterState::Idle; }, 600));
    Hit();
    EXPECT_LT(status->currentHp, full);
}

TEST_F(VitrineDragonWorld, TheMeteorUltimateLeavesItOpenToHitsAndStrikesAsTheRaidsDoes) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(2);
    // Disabling the controller and stopping its coroutines leaves a dragon that acts only when the
    // test calls it, so one strike can be measured alone.
    dragon->SetEnabled(false);  // no attacks of its own
    dragon->StopAllCoroutines();
    // Filling the HP first makes MaxHp minus CurrentHp exactly the damage taken since this point.
    hero->myCurrentHp = hero->MaxHp();
    // The ultimate's attack, past the opening roar.
    dragon->randomNum = dragon_rules::kUltimatePattern;
    status->state = CharacterStatus::CharacterState::Attack;
    dragon->MeteorUltimate();
    // The cast checks that the ultimate created here is the exhibition's own type, and
    // vitrineDragon() that it is tied to this dragon.
    auto* ultimate = dynamic_cast<VitrineDragonUltimate*>(dragon->tempMeteorUltimate.get());
    ASSERT_NE(ultimate, nullptr);
    EXPECT_EQ(ultimate->vitrineDragon(), dragon);
    EXPECT_FALSE(status->isInvincibility);
    const int32_t full = status->currentHp;
    Hit();
    EXPECT_LT(status->currentHp, full);
    // No marble picked: the strike takes the dragon's damage and 30 percent of the hero's maximum HP.
    StepSeconds(5.6f);
    EXPECT_EQ(ultimate->strikes, 1);
    // For a hero with 10000 maximum HP the expected loss is 500 + 10000 x 3 / 10 = 3500, within
    // the damage spread. Multiplying before dividing keeps the integer result from losing more
    // than a fraction.
    EXPECT_TRUE(WithinSpread(hero->MaxHp() - hero->CurrentHp(), 500 + hero->MaxHp() * 3 / 10));
}

TEST_F(VitrineDragonWorld, OnlyTheHarpysAndDarkElfsAurasActOnIt) {
    ASSERT_NE(dragon, nullptr);
    struct Case {
        int32_t hero, skin;
        bool inArea;
    };
    // The two accepted heroes come first and leave the flag true, so it is reset before each case;
    // otherwise the refused ones would read the old value.
    for (const Case c : {Case{7, -1, true}, Case{4, -1, true}, Case{12, 25, false}, Case{16, -1, false}}) {
        PlayHero(c.hero, c.skin);
        dragon->isInPassiveArea = false;
        dragon->OnTriggerEnter(*AuraArea());
        EXPECT_EQ(dragon->isInPassiveArea, c.inArea) << c.hero;
    }
}

TEST_F(VitrineDragonWorld, ItUsesAtMostTwoMeteorUltimatesInTheWholeFight) {
    ASSERT_NE(dragon, nullptr);
    engine::Random::InitState(11);
    int32_t ultimates = 0;
    int32_t last = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The predicate is called many times during one attack, so an ultimate is counted only
            // when the attack number changes.
            if (dragon->totalAttackCnt != last) {
                last = dragon->totalAttackCnt;
                if (dragon->randomNum == dragon_rules::kUltimatePattern) ++ultimates;
            }
            return dragon->totalAttackCnt >= 60;
        },
        240000));
    // At least one ultimate has to appear, or the upper limit would hold without having been
    // tested.
    EXPECT_GE(ultimates, 1);
    EXPECT_LE(ultimates, 2);
    // Nothing resets the count between heroes here.
    EXPECT_EQ(dragon->heroCnt, 0);
    EXPECT_LE(dragon->useUltimateCnt, 2);
    // The dragon's own count may be ahead of the ultimates seen here, but never behind them.
    EXPECT_GE(dragon->useUltimateCnt, ultimates);
}

TEST_F(VitrineDragonWorld, DyingMidBreathHidesItsVolumesAndWarningAndStopsItsSequences) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(2);
    dragon->SetEnabled(false);
    dragon->StopAllCoroutines();
    // A breath, past the opening roar.
    dragon->randomNum = 2;
    status->state = CharacterStatus::CharacterState::Attack;
    dragon->BreatheAttakck();
    // Shown by hand, so that hiding it on death is a real change. The breath's collider is
    // likewise confirmed to be on before the killing hit.
    dragon->bigBreatheWarning->SetActive(true);
    StepSeconds(0.5f);
    ASSERT_TRUE(dragon->breatheColliders[0]->enabled());
    // The largest 32-bit damage kills whatever HP is left, and living is asserted before the
    // clean-up is examined.
    status->Damaged(engine::Vector3::zero, 1.0f, INT32_MAX, 4, 0, false, 0.0f);
    ASSERT_FALSE(status->living);
    for (const auto& volume : dragon->breatheColliders) EXPECT_FALSE(volume->gameObject()->activeSelf());
    EXPECT_FALSE(dragon->bigBreatheWarning->activeSelf());
    // The breath no longer follows the hero.
    engine::Transform* breath = dragon->breatheEffects[0]->transform();
    const engine::Vector3 facing = breath->eulerAngles();
    // The move changes the direction from dragon to hero, so a breath still tracking him would
    // turn within the next second.
    hero->transform()->SetPosition(engine::Vector3(8.0f, 0.0f, 0.0f));
    StepSeconds(1.0f);
    EXPECT_EQ(breath->eulerAngles(), facing);
}

TEST_F(VitrineDragonWorld, ItsFinalAttackHitEndsTheRunCleared) {
    ASSERT_NE(dragon, nullptr);
    StepFrames(1);
    // Called directly, without the fight before it. Unlike the tiger's final attack, which leaves
    // its hero dead, this one ends the run as cleared with the hero alive.
    dragon->FinalAttack();
    EXPECT_TRUE(stage->endedCleared);
    EXPECT_EQ(stage->gameState, GameState::End);
    EXPECT_TRUE(hero->living);
}

}  // namespace
