/*
 * Checks how the hero's controller picks a target, decides to attack, stays inside the room and
 * turns its stats into attack speed. Most tests spawn a hero in a paused stage, place enemies and
 * walls around it, and call FindTarget and then TryAttack by hand, since TryAttack works on the
 * target found before. The tests of the frame loop lift the pause and step frames instead. Enemies
 * share the room's list and its living count with the controller, and both steer the choice of
 * target. Attack speed is followed from the stat slot through the status to the animator.
 */
#include "game/hero/player_controller.h"
#include "game/battle_core/battle_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "game/enemies/framework/enemy_status.h"
#include "tests/game/hero/hero_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

using State = CharacterStatus::CharacterState;
using engine::Vector3;

// The room's enemies and walls, placed around a hero standing at (0, 0, 2).
class TargetingTest : public HeroTest {
protected:
    // Builds an enemy from the parts that targeting reads: tag, layer, collider, status and a
    // place in the room's list. The capsule is centred at half its height, so the enemy's position
    // is at its feet. The living count is set to the size of the whole list, so an enemy added
    // after another has died would count the dead one too.
    EnemyStatus* AddEnemy(const std::string& name, Vector3 at) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->tag = "Enemy";
        body->layer = 8;
        body->transform()->SetPosition(at);
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.6f;
        capsule->center = Vector3(0.0f, 0.8f, 0.0f);
        auto* status = body->AddComponent<EnemyStatus>();
        room->AddEnemy(status);
        room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
        return status;
    }

    // The position is the wall's centre: with y = 1 and a height of 2 it stands on the floor and
    // reaches above a 1.6 high enemy.
    void AddWall(Vector3 at, Vector3 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->tag = "Wall";
        wall->layer = 9;
        wall->transform()->SetPosition(at);
        wall->AddComponent<engine::BoxCollider>()->size = size;
    }

    // The weapon is chosen and the pause set before the hero exists, so the hero starts with both.
    // Tests that need the frame loop clear the pause themselves.
    void Spawn(int32_t weaponType) {
        SetWeapon(weaponType);
        MakeStage(GameMode::Normal, 0);
        // Paused, so that only the calls of the test move the hero's state.
        ui->isOnPausePanel = true;
        SpawnHero(Vector3(0.0f, 0.0f, 2.0f));
    }
};

// Tells which of the two enemies a weapon type should pick: the near one behind the wall, or the
// far one in sight.
struct SightCase {
    int32_t weaponType;
    bool expectNear;
};

class SightTest : public TargetingTest, public ::testing::WithParamInterface<SightCase> {};

// The near enemy stands behind a wall; the far one is in plain sight.
TEST_P(SightTest, RangedAndMagicHeroesSkipAnEnemyBehindAWallButMeleeHeroesDoNot) {
    const SightCase& c = GetParam();
    Spawn(c.weaponType);
    EnemyStatus* hidden = AddEnemy("Near", Vector3(0.0f, 0.0f, 6.0f));
    EnemyStatus* seen = AddEnemy("Far", Vector3(6.0f, 0.0f, 6.0f));
    // The wall covers x from -1.5 to 1.5 at z = 4. The near enemy is 4 away straight behind it;
    // the far one is about 7.2 away, and the line to it crosses z = 4 at x = 3, clear of the wall.
    AddWall(Vector3(0.0f, 1.0f, 4.0f), Vector3(3.0f, 2.0f, 0.4f));
    controller->FindTarget();
    EXPECT_EQ(controller->target.get(), c.expectNear ? hidden : seen) << "weapon " << c.weaponType;
    // The mark must sit on the chosen enemy as well, since other code reads it from the enemy's
    // status.
    EXPECT_TRUE(EnemyStatus::Of(controller->target.get())->isTarget);
}

INSTANTIATE_TEST_SUITE_P(Classes, SightTest,
                         ::testing::Values(SightCase{1, true}, SightCase{2, true}, SightCase{3, false},
                                           SightCase{4, false}, SightCase{5, false}, SightCase{6, false}));

TEST_F(TargetingTest, WhenEveryEnemyIsHiddenTheNearestIsTakenAnyway) {
    Spawn(3);
    // The far enemy is added first, so taking the first of the list would fail here. The distances
    // from the hero are 7 and 4.
    AddEnemy("Far", Vector3(0.0f, 0.0f, 9.0f));
    EnemyStatus* near = AddEnemy("Near", Vector3(0.0f, 0.0f, 6.0f));
    AddWall(Vector3(0.0f, 1.0f, 4.0f), Vector3(3.0f, 2.0f, 0.4f));
    controller->FindTarget();
    EXPECT_EQ(controller->target.get(), near);
}

TEST_F(TargetingTest, EqualDistancesKeepTheEarlierEnemyOfTheList) {
    Spawn(3);
    // Both enemies are exactly 5 away, as 3 and 4 are the short sides of the triangle. A later
    // enemy must be strictly nearer to replace an earlier one.
    EnemyStatus* first = AddEnemy("Left", Vector3(-3.0f, 0.0f, 6.0f));
    AddEnemy("Right", Vector3(3.0f, 0.0f, 6.0f));
    controller->FindTarget();
    EXPECT_EQ(controller->target.get(), first);
}

TEST_F(TargetingTest, JumpingInactiveAndDeadEnemiesAreNeverChosenAndTheOldTargetLosesItsMarks) {
    Spawn(3);
    EnemyStatus* jumping = AddEnemy("Jumping", Vector3(0.0f, 0.0f, 4.0f));
    EnemyStatus* dead = AddEnemy("Dead", Vector3(1.0f, 0.0f, 4.0f));
    EnemyStatus* hidden = AddEnemy("Hidden", Vector3(-1.0f, 0.0f, 4.0f));
    EnemyStatus* far = AddEnemy("Far", Vector3(0.0f, 0.0f, 12.0f));
    // All four can be chosen at this point, and the jumping one is nearest at 2. This first search
    // gives the second an old target whose marks must be cleared.
    controller->FindTarget();
    ASSERT_EQ(controller->target.get(), jumping);
    jumping->isJumpTarget = true;
    jumping->state = State::Jump;
    dead->living = false;
    // Each of the three near enemies is now ruled out for a different reason, which leaves the one
    // 10 away.
    hidden->gameObject()->SetActive(false);
    controller->FindTarget();
    EXPECT_EQ(controller->target.get(), far);
    EXPECT_FALSE(jumping->isTarget);
    EXPECT_FALSE(jumping->isJumpTarget);
    EXPECT_TRUE(far->isTarget);
}

TEST_F(TargetingTest, ARoomWithoutLivingEnemiesLeavesTheTargetAlone) {
    Spawn(3);
    EnemyStatus* only = AddEnemy("Only", Vector3(0.0f, 0.0f, 6.0f));
    controller->FindTarget();
    ASSERT_EQ(controller->target.get(), only);
    // The count and the flag are changed together, as in a cleared room. The search then ends
    // without clearing or replacing the old target.
    room->livingEnemyCount = 0;
    only->living = false;
    controller->FindTarget();
    EXPECT_EQ(controller->target.get(), only);
}

// ---- the melee reach ----

struct ReachCase {
    float distance;
    bool attacks;
};

class ReachTest : public TargetingTest, public ::testing::WithParamInterface<ReachCase> {};

// The limit is attack range plus enemy width, 2.0 + 0.5 = 2.5, and it is inclusive: 2.5 attacks
// and 2.51 does not. The hero stands at z = 2, so the distance is added to that.
TEST_P(ReachTest, AMeleeHeroAttacksWithinItsRangePlusTheEnemysWidth) {
    const ReachCase& c = GetParam();
    Spawn(1);
    EnemyStatus* foe = AddEnemy("Foe", Vector3(0.0f, 0.0f, 2.0f + c.distance));
    foe->width = 0.5f;
    // The cases are worked out for a range of 2, so a changed range stops the test here and not
    // with a puzzling state below.
    ASSERT_FLOAT_EQ(hero->attackRange, 2.0f);
    controller->FindTarget();
    controller->TryAttack();
    EXPECT_EQ(hero->state, c.attacks ? State::Attack : State::Idle) << c.distance;
}

INSTANTIATE_TEST_SUITE_P(Reach, ReachTest,
                         ::testing::Values(ReachCase{1.0f, true}, ReachCase{2.5f, true},
                                           ReachCase{2.51f, false}));

// With the jump armed, an enemy 10 away is attacked although it is far outside the reach of a
// normal blow. The dash button is locked meanwhile.
TEST_F(TargetingTest, AnArmedJumpAttackMarksItsTargetWhateverTheDistance) {
    Spawn(2);
    EnemyStatus* foe = AddEnemy("Foe", Vector3(0.0f, 0.0f, 12.0f));
    controller->FindTarget();
    controller->canJumpAttack = true;
    controller->TryAttack();
    EXPECT_TRUE(foe->isJumpTarget);
    EXPECT_EQ(hero->state, State::Attack);
    EXPECT_FALSE(ui->dashButton->interactable);
    // An invincible target is left alone.
    controller->EndJumpAttack();
    foe->isInvincibility = true;
    // Armed again, so that the target's invincibility is what holds back this second attack.
    controller->canJumpAttack = true;
    controller->TryAttack();
    EXPECT_EQ(hero->state, State::Idle);
}

// ---- the frame loop ----

TEST_F(TargetingTest, AnIdleRangedHeroAttacksAVisibleTargetButWaitsOnAJumpingOne) {
    Spawn(3);
    EnemyStatus* foe = AddEnemy("Foe", Vector3(0.0f, 0.0f, 8.0f));
    ui->isOnPausePanel = false;
    // A jumping enemy is not taken as a target at all, so the hero stays idle; once it lands, a
    // single frame is enough to find it, turn and attack.
    foe->state = State::Jump;
    StepFrames(1);
    EXPECT_EQ(controller->target.get(), nullptr);
    EXPECT_EQ(hero->state, State::Idle);
    foe->state = State::Idle;
    StepFrames(1);
    EXPECT_EQ(controller->target.get(), foe);
    EXPECT_EQ(hero->state, State::Attack);
    EXPECT_TRUE(controller->animator->GetBool("Attack"));
    // The hero turned to face it.
    EXPECT_NEAR(heroObject->transform()->forward().z, 1.0f, 1e-4f);
}

// A visible enemy at this distance is attacked within one frame when the stage runs, so three
// quiet frames show the pause at work.
TEST_F(TargetingTest, APausedStageStopsBothLoops) {
    Spawn(3);
    AddEnemy("Foe", Vector3(0.0f, 0.0f, 8.0f));
    StepFrames(3);
    EXPECT_EQ(controller->target.get(), nullptr);
    EXPECT_EQ(hero->state, State::Idle);
}

// ---- the room box ----

struct BoundsCase {
    Vector3 at;
    bool movedBack;
};

class BoundsTest : public TargetingTest, public ::testing::WithParamInterface<BoundsCase> {};

// The box reaches 7.5 to each side and 12.75 forwards and back, edges included: x = 7.5 stays,
// 7.51 is put back. Being put back also ends a jump attack under way, which is why the flag is
// raised beforehand and read in both branches.
TEST_P(BoundsTest, AHeroOutsideTheRoomBoxIsPutBackAtTheRoomsStart) {
    const BoundsCase& c = GetParam();
    Spawn(1);
    ui->isOnPausePanel = false;
    stage->startPos[1] = Vector3(0.0f, 0.0f, 9.0f);
    controller->jumpAttackCoroutine = true;
    heroObject->transform()->SetPosition(c.at);
    StepFrames(3);
    const Vector3 now = heroObject->transform()->position();
    if (c.movedBack) {
        EXPECT_EQ(now, Vector3(0.0f, 0.0f, 9.0f));
        EXPECT_FALSE(controller->jumpAttackCoroutine);
    } else {
        EXPECT_EQ(now, c.at);
        EXPECT_TRUE(controller->jumpAttackCoroutine);
    }
}

INSTANTIATE_TEST_SUITE_P(Box, BoundsTest,
                         ::testing::Values(BoundsCase{Vector3(7.5f, 0.0f, 5.0f), false},
                                           BoundsCase{Vector3(7.51f, 0.0f, 5.0f), true},
                                           BoundsCase{Vector3(-7.5f, 0.0f, -12.75f), false},
                                           BoundsCase{Vector3(0.0f, 0.0f, 12.76f), true},
                                           BoundsCase{Vector3(0.0f, 0.0f, -12.76f), true}));

TEST_F(TargetingTest, TheSmallRoomsBoxStandsAroundItsOwnSlot) {
    Spawn(1);
    ui->isOnPausePanel = false;
    // Size 0 makes the room use entry 0 of the stage's positions, for the box as well as for the
    // start.
    room->size = 0;
    stage->mapPos[0] = Vector3(0.0f, 0.0f, 68.0f);
    stage->startPos[0] = Vector3(0.0f, 0.3f, 72.5f);
    // The slot's centre is at z = 68, so 78.5 is 10.5 away and inside, while 79.0 is 11 away and
    // outside. A box around the origin would reject both.
    heroObject->transform()->SetPosition(Vector3(0.0f, 0.0f, 78.5f));
    StepFrames(3);
    EXPECT_EQ(heroObject->transform()->position(), Vector3(0.0f, 0.0f, 78.5f));
    heroObject->transform()->SetPosition(Vector3(0.0f, 0.0f, 79.0f));
    StepFrames(3);
    EXPECT_EQ(heroObject->transform()->position(), Vector3(0.0f, 0.3f, 72.5f));
}

// ---- attack speed ----

struct SpeedCase {
    float base;
    int32_t sum;
    float speed;
};

class AttackSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

// The speed is base * (100 + sum) / 100, cut off at 2.5: a sum of 149 gives 2.49, and 200 would
// give 3.0 but ends at 2.5. A sum of -150 goes through as -0.5.
TEST_P(AttackSpeedTest, AttackSpeedIsCappedAtTwoAndAHalfWithNoLowerBound) {
    const SpeedCase& c = GetParam();
    EXPECT_FLOAT_EQ(PlayerController::AttackSpeedOf(c.base, c.sum), c.speed) << c.base << " " << c.sum;
}

INSTANTIATE_TEST_SUITE_P(Caps, AttackSpeedTest,
                         ::testing::Values(SpeedCase{1.0f, 150, 2.5f}, SpeedCase{1.0f, 200, 2.5f},
                                           SpeedCase{1.0f, 149, 2.49f}, SpeedCase{1.0f, -50, 0.5f},
                                           SpeedCase{1.0f, -150, -0.5f}, SpeedCase{0.9f, 100, 1.8f},
                                           SpeedCase{1.2f, 0, 1.2f}));

// The slot's item and random parts add up: 40 + 10 is 50 percent on a base of 0.9, so 1.35.
TEST_F(HeroTest, AttackSpeedFollowsSlot21AndReachesTheAnimation) {
    SetWeapon(1);
    PlayerInfoTestAccess::Status(*player, 21)->statusItemP = 40;
    PlayerInfoTestAccess::Status(*player, 21)->statusRandomP = 10;
    MakeStage();
    PlayerStatus& s = SpawnHero();
    controller->UpdatePlayerAttackSpeed();
    EXPECT_FLOAT_EQ(s.attackSpeed, 0.9f * 1.5f);
    EXPECT_FLOAT_EQ(controller->animator->GetFloat("AttackSpeed"), 0.9f * 1.5f);
    // Changed on the spawned hero's own slot, then computed afresh: 40 + 500 makes 0.9 * 6.4 =
    // 5.76, which the cap brings down to 2.5.
    s.StatSlot(21)->statusRandomP = 500;
    controller->UpdatePlayerAttackSpeed();
    EXPECT_FLOAT_EQ(controller->animator->GetFloat("AttackSpeed"), 2.5f);
}

// The stage shows the hero and computes its attack speed before the hero's first frame has given the
// animator the weapon's controller: the speed must still reach the attack animation, without a warning
// about a missing parameter, for every weapon type.
TEST_F(HeroTest, AttackSpeedWrittenBeforeTheFirstFrameReachesEveryWeaponsAnimator) {
    PlayerInfoTestAccess::Status(*player, 21)->statusItemP = 40;
    PlayerInfoTestAccess::Status(*player, 21)->statusRandomP = 10;
    MakeStage();
    for (int32_t weapon = 1; weapon <= 6; ++weapon) {
        SetWeapon(weapon);
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(
            "Stage/HeroPrefab/" + std::to_string(player->Record().currentHeroIdx));
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* made = engine::Instantiate(*prefab, Vector3::zero, engine::Quaternion::identity);
        made->SetActive(true);
        auto* made_controller = made->GetComponent<PlayerController>();
        auto* made_status = made->GetComponent<PlayerStatus>();
        // Called before the new hero has had a frame, which is the order under test; the single
        // frame after it must carry the value over.
        made_controller->UpdatePlayerAttackSpeed();
        StepFrames(1);
        // The same 50 percent bonus on each weapon's own base. This stays right only while the
        // base is at most about 1.67, where the cap begins.
        const float expected = made_status->baseAttackSpeed * 1.5f;
        EXPECT_FLOAT_EQ(made_status->attackSpeed, expected) << "weapon " << weapon;
        EXPECT_FLOAT_EQ(made_controller->animator->GetFloat("AttackSpeed"), expected) << "weapon " << weapon;
        // Removed at once, so that the next weapon's hero does not share the scene with this one.
        engine::DestroyImmediate(made);
    }
    EXPECT_FALSE(engine().System<engine::AnimationSystem>().HasReported("\"AttackSpeed\" does not exist"));
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// Counts the "Player" colliders that enter it.
class EntryCounter : public engine::Behaviour {
public:
    int32_t entries = 0;
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.CompareTag("Player")) ++entries;
    }
};

TEST_F(HeroTest, TheHeroSetsOffATriggerItEntersOnce) {
    MakeStage();
    SpawnHero(Vector3(0.0f, 0.0f, 0.0f));
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->transform()->SetPosition(Vector3(0.0f, 1.0f, 5.0f));
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->size = Vector3(3.0f, 2.0f, 1.0f);
    box->isTrigger = true;
    auto* counter = zone->AddComponent<EntryCounter>();
    // The hero jumps from outside into the middle of the zone, which spans z from 4.5 to 5.5. The
    // frames after that must not count it again while it stays inside.
    heroObject->transform()->SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    StepFrames(5);
    EXPECT_EQ(counter->entries, 1);
}

}  // namespace
}  // namespace hero_test
