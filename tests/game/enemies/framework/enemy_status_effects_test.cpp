/*
 * Puts burn, poison, freeze, lock, stun, electric chain, weakening and the outline and rim looks
 * on enemies and checks how long they last, what they cost in hit points and what refuses them. An
 * effect is started by a Damaged call with an element or by its own entry such as FireAttack, then
 * StepSeconds runs the clock, and the result is read from the enemy's flags, its hit points or the
 * texts the fixture recorded. Damage carries a spread of 5 percent, so many checks use ranges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/shader.h"
#include "engine/ui/image.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/battle_core/hp_bar.h"
#include "tests/game/enemies/framework/enemy_fixture.h"

namespace {

using enemy_test::EnemyWorld;

// Floating numbers of ticks: colour of the element and at most `maxValue`.
int32_t CountTicks(const TextManager& texts, int32_t colour, int32_t maxValue) {
    // The limit tells ticks from the hit that caused them, which shares their colour: a fire hit
    // of 100 shows about 95 or more and is left out, a burn tick of 15 is counted.
    int32_t n = 0;
    for (const auto& shown : texts.shown)
        if (shown.style == 0 && shown.type == colour && shown.value <= maxValue) ++n;
    return n;
}

TEST_F(EnemyWorld, BurnTicksSevenTimesForFifteenPercentAndCannotRestart) {
    hero->FireAddtionalDamage = 1.0f;
    hero->elementalDamageFactor = 0.0f;
    EnemyStatus* e = MakeEnemy(100000);
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 2, 1, false, 0.0f);
    EXPECT_TRUE(e->isFire);
    StepSeconds(0.6f);
    // If this hit or the FireAttack below started the burn again at 0.6 s, it would still be on at
    // 2.1 s and the count would pass seven.
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 2, 1, false, 0.0f);  // a second fire hit while burning
    e->FireAttack(100);
    StepSeconds(1.3f);
    EXPECT_TRUE(e->isFire);  // still the first burn at 1.9 s
    StepSeconds(0.2f);
    EXPECT_FALSE(e->isFire);
    EXPECT_EQ(CountTicks(*texts, 2, 15), 7);
    for (const auto& shown : texts->shown) {
        if (shown.value <= 15) {
            // 15 less 5 percent is 14.25 and 15 plus 5 percent is 15.75, so with the fraction
            // dropped a tick shows 14 or 15.
            EXPECT_GE(shown.value, 14);  // 15 with the spread of 5 percent
        }
    }
}

TEST_F(EnemyWorld, PoisonTicksEverySecondUntilDeathAndNeverTwice) {
    hero->PoisonAddtionalDamage = 1.0f;
    EnemyStatus* e = MakeEnemy(100000);
    e->PoisonAttack(100);
    EXPECT_EQ(CountTicks(*texts, 4, 31), 1);  // the first tick at once
    // Ticks fall at 0, 1, 2 and 3 s, which makes four by 3.5 s.
    StepSeconds(3.5f);
    EXPECT_EQ(CountTicks(*texts, 4, 31), 4);
    e->PoisonAttack(100);
    // This hit's own number has the poison colour but is far above 31, so a count beyond five
    // could come only from a second poison.
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 2, 3, false, 0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(CountTicks(*texts, 4, 31), 5);  // still one poison
    e->DeadEnemy();
    StepSeconds(3.0f);
    EXPECT_EQ(CountTicks(*texts, 4, 31), 5);
}

// A timed state: active for `activeFor` seconds, then immune until `freeAt`.
struct TimedCase {
    const char* name;
    int32_t heroIdx, star;
    std::function<void(EnemyStatus&)> start;
    std::function<bool(const EnemyStatus&)> active, immune;
    // Both are counted in seconds from the start: a freeze of 2 s that frees at 5 s leaves 3 s of
    // immunity.
    float activeFor, freeAt;
};

class EnemyTimedStateTest : public EnemyWorld, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(EnemyTimedStateTest, RunsThenStaysImmuneThenCanStartAgain) {
    const TimedCase& c = GetParam();
    PlayHero(c.heroIdx, -1, c.star);
    EnemyStatus* e = MakeEnemy(1000);
    c.start(*e);
    EXPECT_TRUE(c.active(*e));
    // The checks sit 0.1 s on either side of the end, for the plain freeze at 1.9 s and 2.1 s.
    StepSeconds(c.activeFor - 0.1f);
    EXPECT_TRUE(c.active(*e));
    StepSeconds(0.2f);
    EXPECT_FALSE(c.active(*e));
    EXPECT_TRUE(c.immune(*e));
    c.start(*e);
    EXPECT_FALSE(c.active(*e));  // immune
    // The steps add up to freeAt plus 0.1: for the plain freeze 2.1 + 3.0 = 5.1 s, just past the
    // end of the immunity. The refused start above must not have lengthened it.
    StepSeconds(c.freeAt - c.activeFor);
    EXPECT_FALSE(c.immune(*e));
    c.start(*e);
    EXPECT_TRUE(c.active(*e));
}

INSTANTIATE_TEST_SUITE_P(
    States, EnemyTimedStateTest,
    ::testing::Values(TimedCase{"Freeze", 0, 0, [](EnemyStatus& e) { e.IceAttack(); },
                                [](const EnemyStatus& e) { return e.iced; },
                                [](const EnemyStatus& e) { return e.isIce; }, 2.0f, 5.0f},
                      TimedCase{"FreezeOfHeroSixWithTwoStars", 6, 2, [](EnemyStatus& e) { e.IceAttack(); },
                                [](const EnemyStatus& e) { return e.iced; },
                                [](const EnemyStatus& e) { return e.isIce; }, 3.0f, 6.0f},
                      TimedCase{"FreezeByAnIceHit", 0, 0,
                                [](EnemyStatus& e) {
                                    // One damage per start leaves the enemy of 1000 hit points
                                    // alive through all three starts; element 2 is what freezes.
                                    e.Damaged(engine::Vector3::zero, 1.0f, 1, 2, 2, false, 0.0f);
                                },
                                [](const EnemyStatus& e) { return e.iced; },
                                [](const EnemyStatus& e) { return e.isIce; }, 2.0f, 5.0f},
                      TimedCase{"Lock", 0, 0, [](EnemyStatus& e) { e.LockDebuff(); },
                                [](const EnemyStatus& e) { return e.locked; },
                                [](const EnemyStatus& e) { return e.isLock; }, 2.0f, 5.0f},
                      TimedCase{"Stun", 0, 0, [](EnemyStatus& e) { e.StunDebuff(); },
                                [](const EnemyStatus& e) { return e.stunned; },
                                [](const EnemyStatus& e) { return e.isStun; }, 2.0f, 5.0f}),
    [](const ::testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyWorld, FrozenEnemyTakesHeroSixsBonusAndRestoresItsSpeed) {
    PlayHero(6);
    EnemyStatus* e = MakeEnemy(100000);
    e->moveSpeed = 4.0f;
    e->currentMoveSpeed = 4.0f;
    e->IceAttack();
    // Read after the freeze, so that only the hit that follows is measured. That hit has no
    // element: the extra 20 percent comes from the enemy being frozen while hero 6 plays.
    const int32_t before = e->currentHp;
    e->Damaged(engine::Vector3::zero, 1.0f, 100, 4, 0, false, 0.0f);
    EXPECT_GE(before - e->currentHp, 114);  // 120 with the spread
    EXPECT_LE(before - e->currentHp, 126);
    StepSeconds(2.1f);
    EXPECT_FALSE(e->iced);
    EXPECT_FLOAT_EQ(e->currentMoveSpeed, 4.0f);
}

TEST_F(EnemyWorld, BossesBurnButAreNeverFrozenSlowedLockedOrStunned) {
    EnemyStatus* e = MakeEnemy(100000);
    e->enemyType = 1;
    e->IceAttack();
    // Ice is tried through a hit as well as through IceAttack, since a boss must refuse both ways.
    e->Damaged(engine::Vector3::zero, 1.0f, 10, 2, 2, false, 0.0f);
    e->Slow();
    e->LockDebuff();
    e->StunDebuff();
    EXPECT_FALSE(e->iced || e->isSlow || e->locked || e->stunned);
    e->FireAttack(10);
    e->PoisonAttack(10);
    EXPECT_TRUE(e->isFire);
    EXPECT_TRUE(e->isPoison);
}

TEST_F(EnemyWorld, UltimateElementEntriesDoNothingInTheRaid) {
    modes->gameMode = GameMode::Raid;
    EnemyStatus* e = MakeEnemy(1000);
    e->FireAttack(10);
    e->IceAttack();
    e->PoisonAttack(10);
    // isIce is checked rather than iced, because it is the flag that outlasts the freeze itself.
    EXPECT_FALSE(e->isFire || e->isIce || e->isPoison);
}

// The electric chain around a struck enemy: what each enemy loses besides the hit itself.
struct ChainCase {
    const char* name;
    float secondDistance;  // the second enemy's distance; it takes part within 3 units
    // Bounds on the hit points lost. Alone, the struck enemy takes half of 100: 47.5 to 52.5 with
    // the spread, hence 47 to 52. With a second one in reach each takes a fifth, 19 to 21.
    int32_t minStruck, maxStruck;
    int32_t minOther, maxOther;
};

class EnemyChainTest : public EnemyWorld, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EnemyChainTest, SharesTheElectricBonusByWhoIsNear) {
    const ChainCase& c = GetParam();
    hero->ElecAddtionalDamage = 1.0f;
    EnemyStatus* struck = MakeEnemy(100000);
    EnemyStatus* other = MakeEnemy(100000, engine::Vector3(c.secondDistance, 0.0f, 0.0f));
    // Called directly, without a hit, so the whole loss comes from the chain.
    struck->ElectricityDamage(100);
    EXPECT_GE(100000 - struck->currentHp, c.minStruck);
    EXPECT_LE(100000 - struck->currentHp, c.maxStruck);
    EXPECT_GE(100000 - other->currentHp, c.minOther);
    EXPECT_LE(100000 - other->currentHp, c.maxOther);
    EXPECT_TRUE(struck->isElec);
}

INSTANTIATE_TEST_SUITE_P(Chain, EnemyChainTest,
                         ::testing::Values(ChainCase{"LoneEnemyTakesHalf", 5.0f, 47, 52, 0, 0},
                                           ChainCase{"TwoNearEnemiesTakeAFifthEach", 2.0f, 19, 21, 19, 21}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EnemyWorld, ChainTicksDoNotChainAgain) {
    hero->ElecAddtionalDamage = 1.0f;
    EnemyStatus* struck = MakeEnemy(100000);
    EnemyStatus* other = MakeEnemy(100000, engine::Vector3(1.0f, 0.0f, 0.0f));
    // Code 3 marks the blow as a tick. The other enemy stands 1 unit away, well in reach, so its
    // full hit points show that a tick of element 4 passes nothing on.
    struck->Damaged(engine::Vector3::zero, 1.0f, 100, 3, 4, false, 0.0f);
    EXPECT_EQ(other->currentHp, 100000);
    EXPECT_TRUE(struck->isElec);
    StepSeconds(0.25f);
    EXPECT_FALSE(struck->isElec);
}

TEST_F(EnemyWorld, EliteKeepsOutOnlyTheElementItResists) {
    hero->ElecAddtionalDamage = 1.0f;
    EnemyStatus* fireproof = MakeEnemy(100000);
    fireproof->isElite = true;
    // elementalDef holds the number of the element kept out: 1 blocks fire here, while ice (2) and
    // poison (3) still take hold.
    fireproof->elementalDef = 1;
    fireproof->Damaged(engine::Vector3::zero, 1.0f, 10, 2, 1, false, 0.0f);
    fireproof->Damaged(engine::Vector3::zero, 1.0f, 10, 2, 2, false, 0.0f);
    fireproof->Damaged(engine::Vector3::zero, 1.0f, 10, 2, 3, false, 0.0f);
    EXPECT_FALSE(fireproof->isFire);
    EXPECT_TRUE(fireproof->iced);
    EXPECT_TRUE(fireproof->isPoison);

    EnemyStatus* shockproof = MakeEnemy(100000, engine::Vector3(10.0f, 0.0f, 0.0f));
    shockproof->isElite = true;
    shockproof->elementalDef = 4;
    shockproof->Damaged(engine::Vector3::zero, 1.0f, 100, 2, 4, false, 0.0f);
    EXPECT_FALSE(shockproof->isElec);
    EXPECT_GE(shockproof->currentHp, 100000 - 105);  // the hit only, no chain
    // The bound below is the same as before this call: the hit already took about 95 or more, so a
    // further 50 from a chain would break it.
    shockproof->EnemyElementalDamaged(4, 100);
    EXPECT_GE(shockproof->currentHp, 100000 - 105);
}

TEST_F(EnemyWorld, WeakeningOnceAndRestoringTheDamageExactly) {
    EnemyStatus* e = MakeEnemy(1000);
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<HpBar>();
    auto* icon = engine::GameObject::Create("Debuff")->AddComponent<engine::Image>();
    icon->gameObject()->SetActive(false);
    bar->debuffImage = icon;
    e->myHpBar = bar;
    e->damage = 101;
    e->OnHero20ActiveEffect();
    // 101 times 0.7 is 70.7, cut to 70. Dividing back would give 100, so the old damage is kept
    // aside and put back as it was.
    EXPECT_EQ(e->damage, 70);
    EXPECT_EQ(e->GetOriginDamage(), 101);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    e->OnHero20ActiveEffect();
    // A second weakening would give 49 and lose the 101 to restore.
    EXPECT_EQ(e->damage, 70);
    e->OffHero20ActiveEffect();
    EXPECT_EQ(e->damage, 101);
    EXPECT_EQ(e->GetOriginDamage(), -1);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

TEST_F(EnemyWorld, DeathStopsEveryEffectWhereItIs) {
    EnemyStatus* e = MakeEnemy(100000);
    auto* effect = engine::GameObject::Create("Burn");
    e->elementalEffects[0] = effect;
    e->FireAttack(100);
    EXPECT_TRUE(effect->activeSelf());
    e->DeadEnemy();
    EXPECT_FALSE(effect->activeSelf());
    // Taken after DeadEnemy, so texts shown up to the death do not count; the 2.5 s below are
    // longer than a whole burn.
    const size_t shown = texts->shown.size();
    StepSeconds(2.5f);
    EXPECT_EQ(texts->shown.size(), shown);  // no tick after the death
}

// An enemy whose renderer's material has an outline (or not), built as a template so that its creation hook
// reads the wired renderer.
class EnemyLookTest : public EnemyWorld {
protected:
    // Builds one enemy with its own shader and stores its renderer for Outline and Width, which
    // must not be called before. The material is captured by value, so the shared pointer lives on
    // in the template after this method returns.
    EnemyStatus* MakeLooking(bool outlined) {
        auto shader = std::make_shared<engine::Shader>(outlined ? "Tests/Outlined" : "Tests/Plain");
        shader->AddColor("_RimColor").AddFloat("_RimPower", 1.0f);
        // hasOutLine depends on these properties being there; width 1.5 and black are the defaults
        // the tests expect after a reset.
        if (outlined)
            shader->AddFloat("_OutlineWidth", 1.5f).AddColor("_OutlineColor", engine::Color(0, 0, 0, 1));
        auto material = std::make_shared<engine::Material>(std::shared_ptr<const engine::Shader>(shader));
        engine::RegisterTemplate("Tests/LookingEnemy", [material](engine::GameObject& root) {
            auto* mesh = root.AddComponent<engine::MeshRenderer>();
            mesh->SetSharedMaterial(material);
            auto* status = root.AddComponent<EnemyStatus>();
            status->myMeshes.emplace_back(mesh);
            engine::GameObject* mark = engine::GameObject::Create("TargetMark", root.transform());
            mark->SetActive(false);
            status->targetMark = mark;
        });
        engine::GameObject* go = engine::Instantiate(*engine::Resources::LoadPrefab("Tests/LookingEnemy"));
        renderer = go->GetComponent<engine::MeshRenderer>();
        return go->GetComponent<EnemyStatus>();
    }
    engine::Color Outline() const { return renderer->GetEffectiveColor("_OutlineColor"); }
    float Width() const { return renderer->GetEffectiveFloat("_OutlineWidth"); }

    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(EnemyLookTest, TargetLightsTheOutlineRedAndResetRestoresTheDefaults) {
    EnemyStatus* e = MakeLooking(true);
    ASSERT_TRUE(e->hasOutLine);
    e->SetTargetMark();
    EXPECT_TRUE(e->targetMark->activeSelf());
    EXPECT_EQ(Outline(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(Width(), 3.0f);
    // The wind-up colour covers the red only until the reset, which goes back to red while the
    // enemy is still the target. The shader's defaults return after UnsetTargetMark.
    e->SetOutLineEffect(1);  // a boss's wind-up
    EXPECT_NEAR(Outline().g, 0.92156863f, 1e-6f);
    e->ResetOutLineEffect();  // still the target: red again
    EXPECT_EQ(Outline(), engine::Color(1, 0, 0, 1));
    e->UnsetTargetMark();
    EXPECT_FALSE(e->targetMark->activeSelf());
    EXPECT_EQ(Outline(), engine::Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(Width(), 1.5f);
}

TEST_F(EnemyLookTest, InvincibleBossIsMarkedButNotOutlined) {
    EnemyStatus* e = MakeLooking(true);
    e->SetInvincibility(true);
    e->SetTargetMark();
    EXPECT_TRUE(e->isTarget);
    EXPECT_TRUE(e->targetMark->activeSelf());
    // Still the shader's black: invincibility keeps the red away but not the mark or isTarget.
    EXPECT_EQ(Outline(), engine::Color(0, 0, 0, 1));
}

TEST_F(EnemyLookTest, WithoutAnOutlineTheMarkStillShows) {
    EnemyStatus* e = MakeLooking(false);
    EXPECT_FALSE(e->hasOutLine);
    // Outline and Width are not read here, as the plain shader has neither property.
    e->SetTargetMark();
    EXPECT_TRUE(e->targetMark->activeSelf());
}

TEST_F(EnemyLookTest, RimFlashesWhiteAndShowsTheElementWhileItLasts) {
    stage->colors[2] = engine::Color(1, 0.5f, 0, 1);  // the burn's rim
    EnemyStatus* e = MakeLooking(false);
    e->HitEffect(0, 0);
    // The flash lifts the rim power from the shader's 1 to 3, and 0.15 s later it must be back.
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_RimPower"), 3.0f);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(renderer->GetEffectiveFloat("_RimPower"), 1.0f);
    e->FireAttack(10);
    e->SetRimEffect();
    EXPECT_EQ(renderer->GetEffectiveColor("_RimColor"), engine::Color(1, 0.5f, 0, 1));
}

}  // namespace
