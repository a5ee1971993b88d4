#include "game/enemies/framework/roster_routines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/battle_core/hp_bar.h"
#include "tests/game/enemies/chapters_3_4/chapter3_fixture.h"

namespace {

class RosterRoutinesWorld : public chapter3_test::Chapter3World {
protected:
    // An enemy whose own decisions stay out of the way (its frame is off, the hero far away), so that
    // only the routine under test moves its state and flags.
    EnemyController* Quiet(EnemyController* c) {
        if (!c) return nullptr;
        c->SetEnabled(false);
        hero->transform()->SetPosition(engine::Vector3(0, 0, 200));
        return c;
    }
};

// The cone test: strictly inside the cosine, and within the reach (inclusive).
TEST(RosterRoutines, ConeTestTable) {
    struct Case {
        engine::Vector3 target;
        float cosine, reach;
        bool inside;
    };
    const engine::Vector3 from(0, 0, 0), forward(0, 0, 1);
    const Case cases[] = {
        {{0, 0, 4}, 0.7f, 4.5f, true},   {{0, 0, 4.5f}, 0.7f, 4.5f, true},  {{0, 0, 4.6f}, 0.7f, 4.5f, false},
        {{3, 0, 3}, 0.7f, 4.5f, true},   {{3, 0, 2.9f}, 0.7f, 4.5f, false}, {{0, 0, -2}, 0.55f, 5.5f, false},
        {{4, 0, 4}, 0.55f, 5.5f, false}, {{2, 0, 4}, 0.9f, 5.5f, false},    {{1, 0, 4}, 0.9f, 5.5f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roster::InCone(from, forward, c.target, c.cosine, c.reach), c.inside)
            << c.target.x << "," << c.target.z << " cos " << c.cosine;
}

// The guarded draw never runs a pattern three times in a row, and every pattern still comes.
TEST_F(RosterRoutinesWorld, GuardedDrawNeverRunsAPatternThreeTimes) {
    struct Case {
        int32_t low, high, maxRun;
    };
    const Case cases[] = {{1, 3, 2}, {0, 2, 2}, {0, 1, 2}, {0, 3, 1}};
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        roster::RepeatGuard guard;
        int32_t previous = -100, run = 0;
        std::set<int32_t> seen;
        for (int32_t i = 0; i < 2000; ++i) {
            const int32_t drawn = roster::DrawGuarded(c.low, c.high, guard, c.maxRun);
            ASSERT_GE(drawn, c.low);
            ASSERT_LE(drawn, c.high);
            run = drawn == previous ? run + 1 : 1;
            previous = drawn;
            ASSERT_LE(run, c.maxRun) << c.low << ".." << c.high;
            EXPECT_EQ(guard.previous, drawn);
            EXPECT_EQ(guard.count, run);
            seen.insert(drawn);
        }
        EXPECT_EQ(static_cast<int32_t>(seen.size()), c.high - c.low + 1);
    }
}

// The draw without some values never gives them, and gives the low end when nothing is left.
TEST_F(RosterRoutinesWorld, DrawExcludingSkipsTheExcluded) {
    engine::Random::InitState(3);
    for (int32_t i = 0; i < 500; ++i) EXPECT_NE(roster::DrawExcluding(0, 3, {2}), 2);
    for (int32_t i = 0; i < 100; ++i) EXPECT_EQ(roster::DrawExcluding(0, 3, {0, 1, 3}), 2);
    EXPECT_EQ(roster::DrawExcluding(1, 2, {1, 2}), 1);
}

// Flat facing turns on the ground plane only; facing with height looks down at a lower hero.
TEST_F(RosterRoutinesWorld, FacingFlatAndWithHeight) {
    auto* c = MakeKind<EnemyController>(content::enemies::kSkeletonSwordmanId, engine::Vector3(0, 2, 0));
    ASSERT_NE(c, nullptr);
    hero->transform()->SetPosition(engine::Vector3(0, 0, 5));
    ASSERT_TRUE(roster::FaceHero(*c, roster::Facing::Flat));
    EXPECT_NEAR(roster::RootOf(*c)->forward().y, 0.0f, 1e-4f);
    EXPECT_GT(roster::RootOf(*c)->forward().z, 0.99f);
    ASSERT_TRUE(roster::FaceHero(*c, roster::Facing::WithHeight));
    EXPECT_LT(roster::RootOf(*c)->forward().y, -0.3f);
}

// A self-driven move: heavy while it runs, immovable after, its velocity zeroed at every step.
TEST_F(RosterRoutinesWorld, DrivenMoveMassesAndVelocity) {
    auto* c = MakeKind<EnemyController>(content::enemies::kGhostId);
    ASSERT_NE(c, nullptr);
    engine::Rigidbody* body = c->rigidbody.get();
    ASSERT_NE(body, nullptr);
    roster::BeginDrivenMove(body);
    EXPECT_EQ(body->mass, 100.0f);
    body->velocity = engine::Vector3(3, 0, 0);
    roster::DrivenStep(body, roster::RootOf(*c), engine::Vector3(0, 0, 1));
    EXPECT_EQ(body->velocity, engine::Vector3::zero);
    EXPECT_NEAR(body->position().z, 1.0f, 1e-4f);
    roster::EndDrivenMove(body);
    EXPECT_EQ(body->mass, 999999.0f);
}

// The walk up to the hero ends at the reach, or at its limit for a hero too far to reach in time; either
// way the body is left at rest.
TEST_F(RosterRoutinesWorld, ApproachEndsAtTheReachOrAtItsLimit) {
    struct Case {
        float heroZ;
        float endZ;  // speed 2, reach 1, limit 1 s
    };
    const Case cases[] = {{2.0f, 1.0f}, {50.0f, 2.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heroZ);
        auto* c = Quiet(MakeKind<EnemyController>(content::enemies::kGhostId));
        ASSERT_NE(c, nullptr);
        hero->transform()->SetPosition(engine::Vector3(0, 0, k.heroZ));
        engine::CoroutineHandle run = c->StartCoroutine(roster::ApproachHero(*c, 1.0f, 2.0f, 1.0f));
        StepSeconds(1.5f);
        EXPECT_FALSE(run.running());
        EXPECT_NEAR(roster::RootOf(*c)->position().z, k.endZ, 0.1f);
        EXPECT_EQ(c->rigidbody->mass, roster::kRestMass);
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// A dash runs along its direction, read each frame, until its end flag.
TEST_F(RosterRoutinesWorld, DashRunsAlongItsDirectionUntilItsFlag) {
    auto* c = Quiet(MakeKind<EnemyController>(content::enemies::kGhostId));
    ASSERT_NE(c, nullptr);
    bool ended = false;
    engine::Vector3 dir(1, 0, 0);
    engine::CoroutineHandle run = c->StartCoroutine(roster::DashUntil(*c, ended, dir, 4.0f));
    StepSeconds(0.5f);
    EXPECT_EQ(c->rigidbody->mass, roster::kDrivenMass);
    EXPECT_NEAR(roster::RootOf(*c)->position().x, 2.0f, 0.1f);
    dir = engine::Vector3(0, 0, 1);
    StepSeconds(0.25f);
    EXPECT_NEAR(roster::RootOf(*c)->position().z, 1.0f, 0.1f);
    ended = true;
    StepFrames(2);
    EXPECT_FALSE(run.running());
    const engine::Vector3 stopped = roster::RootOf(*c)->position();
    StepSeconds(0.5f);
    EXPECT_EQ(roster::RootOf(*c)->position(), stopped);
    EXPECT_EQ(c->rigidbody->mass, roster::kRestMass);
    engine::Destroy(c->gameObject());
    StepFrames(1);
}

// Summons: a child of the room, marked summoned, listed, with the stats asked for.
TEST_F(RosterRoutinesWorld, SummonVariants) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("Stage/Enemy/13");
    ASSERT_NE(prefab, nullptr);
    const int32_t before = room->livingEnemyCount;
    EnemyStatus* fromStage =
        roster::Summon(prefab, engine::Vector3(1, 0, 1), roster::SummonStats::FromStage());
    ASSERT_NE(fromStage, nullptr);
    EXPECT_TRUE(fromStage->isSummoned);
    EXPECT_EQ(fromStage->transform()->parent(), room->transform());
    EXPECT_EQ(fromStage->maxHp, stage->GetSummonEnemyHp());
    EXPECT_EQ(fromStage->currentHp, fromStage->maxHp);
    EXPECT_EQ(fromStage->damage, stage->GetSummonEnemyDamage());
    EnemyStatus* oneHit = roster::Summon(prefab, engine::Vector3(2, 0, 2), roster::SummonStats::OneHit(1));
    ASSERT_NE(oneHit, nullptr);
    EXPECT_EQ(oneHit->maxHp, 1);
    EXPECT_EQ(oneHit->currentHp, 1);
    if (oneHit->myHpBar) {
        EXPECT_FALSE(oneHit->myHpBar->gameObject()->activeSelf());
    }
    EXPECT_EQ(room->livingEnemyCount, before + 2);
    EXPECT_EQ(roster::Summon(nullptr, engine::Vector3::zero, {}), nullptr);
}

// The chase stops once the hero is within the attack range less the margin and in sight.
TEST_F(RosterRoutinesWorld, ChaseStopsShortOfTheAttackRange) {
    hero->gameObject()->tag = "Player";
    hero->gameObject()->layer = 11;
    auto* body = hero->gameObject()->AddComponent<engine::CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 2.0f;
    body->center = engine::Vector3(0, 1, 0);
    struct Case {
        float heroZ;
        bool stops;
    };
    // Attack range 2.5, margin 0.4: the chase stops at 2.1 or closer.
    const Case cases[] = {{1.5f, true}, {2.05f, true}, {2.3f, false}, {6.0f, false}};
    for (const Case& k : cases) {
        auto* c = MakeKind<EnemyController>(content::enemies::kSkeletonSwordmanId);
        ASSERT_NE(c, nullptr);
        hero->transform()->SetPosition(engine::Vector3(0, 0, k.heroZ));
        StepFrames(2);
        c->canAttack = false;
        EXPECT_EQ(roster::ChaseAndStop(*c, 0.4f), k.stops) << k.heroZ;
        EXPECT_EQ(c->canAttack, k.stops) << k.heroZ;
        if (k.stops) {
            EXPECT_EQ(c->enemyStatus->state, CharacterStatus::CharacterState::Idle);
        }
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// A state's row sets its bools in order, the controller's step runs between them and the later bools;
// a state without a row plays nothing, and nothing plays without an animator.
TEST_F(RosterRoutinesWorld, AnimateByStateSetsTheRowAroundTheStep) {
    using State = CharacterStatus::CharacterState;
    auto* c = Quiet(MakeKind<EnemyController>(content::enemies::kSkeletonSwordmanId));
    ASSERT_NE(c, nullptr);
    auto clips = std::make_shared<engine::AnimatorController>("Bools");
    clips->AddBool("Idle").AddBool("Move").AddBool("Attack").AddBool("Jump");
    clips->AddLayer().AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
    c->animator->SetRuntimeAnimatorController(clips);
    // The later "Move" undoes the earlier one: the order of the row is the order of the calls.
    const roster::StateClip table[] = {
        {State::Idle, {{{"Idle", true}, {"Move", true}, {"Move", false}}}},
        {State::Attack, {{{"Attack", true}}}, {{{"Idle", false}, {"Jump", true}}}},
        {State::Attack, {{{"Move", true}}}},
    };
    struct Case {
        State state;
        bool stepRuns;
        bool idle, move, attack, jump;              // after the call
        bool idleInStep, attackInStep, jumpInStep;  // what the step saw
    };
    const Case cases[] = {
        {State::Idle, true, true, false, false, false, true, false, false},
        {State::Attack, true, false, false, true, true, true, true, false},
        {State::Dash, false, false, false, false, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.state));
        engine::Animator& a = *c->animator;
        for (const char* name : {"Idle", "Move", "Attack", "Jump"}) a.SetBool(name, false);
        if (k.state == State::Attack) a.SetBool("Idle", true);
        c->enemyStatus->state = k.state;
        std::vector<State> steps;
        bool idleInStep = false, attackInStep = false, jumpInStep = false;
        const std::optional<State> played = roster::AnimateByState(*c, table, [&](State s) {
            steps.push_back(s);
            idleInStep = a.GetBool("Idle");
            attackInStep = a.GetBool("Attack");
            jumpInStep = a.GetBool("Jump");
        });
        EXPECT_EQ(played, k.state);
        EXPECT_EQ(steps.size(), k.stepRuns ? 1u : 0u);
        EXPECT_EQ(a.GetBool("Idle"), k.idle);
        EXPECT_EQ(a.GetBool("Move"), k.move);
        EXPECT_EQ(a.GetBool("Attack"), k.attack);
        EXPECT_EQ(a.GetBool("Jump"), k.jump);
        EXPECT_EQ(idleInStep, k.idleInStep);
        EXPECT_EQ(attackInStep, k.attackInStep);
        EXPECT_EQ(jumpInStep, k.jumpInStep);
    }
    c->animator = nullptr;
    EXPECT_EQ(roster::AnimateByState(*c, table), std::nullopt);
}

// The aimed shot: aiming first, the lines only after the aiming time and not while the enemy is iced,
// the clip after the line time; the shot's event ends it, and without the event the limit ends it with
// the lines taken down.
TEST_F(RosterRoutinesWorld, AimedShotHoldsWhileIcedAndEndsByEventOrLimit) {
    for (const bool eventComes : {true, false}) {
        SCOPED_TRACE(eventComes);
        auto* c = Quiet(MakeKind<EnemyController>(content::enemies::kSkeletonSwordmanId));
        ASSERT_NE(c, nullptr);
        bool aiming = false, canDrawLine = false, shotDone = true, came = !eventComes;
        const roster::AimedShot shot{&aiming, &canDrawLine, &shotDone, 0.5f, 0.25f, {}};
        engine::CoroutineHandle run = c->StartCoroutine(roster::AimAndShoot(*c, shot, &came, 2.0f));
        EXPECT_TRUE(aiming);
        EXPECT_FALSE(canDrawLine);
        c->enemyStatus->iced = true;
        StepSeconds(1.0f);
        EXPECT_TRUE(aiming);
        EXPECT_FALSE(canDrawLine);  // held while iced
        c->enemyStatus->iced = false;
        StepFrames(2);
        EXPECT_TRUE(canDrawLine);
        EXPECT_TRUE(aiming);
        StepSeconds(0.3f);
        EXPECT_FALSE(aiming);
        EXPECT_FALSE(shotDone);  // cleared for the clip's event
        EXPECT_TRUE(run.running());
        if (eventComes) {
            shotDone = true;
            StepFrames(2);
            EXPECT_FALSE(run.running());
            EXPECT_TRUE(came);
            EXPECT_TRUE(canDrawLine);  // the shot takes its own lines down
        } else {
            StepSeconds(1.5f);
            EXPECT_TRUE(run.running());
            StepSeconds(0.6f);
            EXPECT_FALSE(run.running());
            EXPECT_FALSE(came);
            EXPECT_FALSE(canDrawLine);
        }
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

// The attack on one clip event ends in the rest: Idle for a living enemy, the state kept for a dead
// one, the rest held for attackDelay either way.
TEST_F(RosterRoutinesWorld, ClipEventAttackRestsWithTheIdleOfALivingEnemy) {
    using State = CharacterStatus::CharacterState;
    for (const bool living : {true, false}) {
        SCOPED_TRACE(living);
        auto* c = Quiet(MakeKind<EnemyController>(content::enemies::kSkeletonSwordmanId));
        ASSERT_NE(c, nullptr);
        c->attackDelay = 0.5f;
        c->isAttackCoroutine = true;
        bool done = true;
        engine::CoroutineHandle run = c->StartCoroutine(roster::ClipEventAttack(*c, done));
        EXPECT_EQ(c->enemyStatus->state, State::Attack);
        EXPECT_FALSE(done);
        StepFrames(3);
        EXPECT_TRUE(run.running());
        c->enemyStatus->living = living;
        done = true;
        StepFrames(2);
        EXPECT_EQ(c->enemyStatus->state, living ? State::Idle : State::Attack);
        EXPECT_TRUE(c->enemyStatus->isWait);
        EXPECT_TRUE(c->isAttackCoroutine);
        StepSeconds(0.6f);
        EXPECT_FALSE(run.running());
        EXPECT_FALSE(c->enemyStatus->isWait);
        EXPECT_FALSE(c->isAttackCoroutine);
        c->enemyStatus->living = true;
        engine::Destroy(c->gameObject());
        StepFrames(1);
    }
}

}  // namespace
