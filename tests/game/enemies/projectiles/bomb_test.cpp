/*
 * Checks thrown bombs from the launch arithmetic to the burning ground they leave. BombArc is
 * tested alone on plain numbers; the other tests build a bomb with MakeBomb, start it with
 * InitBomb and step time past its landing. onCollisionFlag is true in flight and false once the
 * bomb has landed. The bomb's type picks one of the fixture's two effect prefabs, and the spawned
 * copies are looked up by name. The last tests cover a bomb that throws a second one and a strike
 * that hurts through its own colliders.
 */
#include "game/enemies/projectiles/bomb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/resources.h"
#include "engine/physics/sphere_collider.h"
#include "game/enemies/projectiles/bomb_arc.h"
#include "game/enemies/projectiles/bomb_remain.h"
#include "game/enemies/projectiles/double_bomb_bullet.h"
#include "game/enemies/projectiles/hat_ghoul_boss_plus_bullet.h"
#include "tests/game/enemies/projectiles/projectile_fixture.h"

namespace {

using engine::Vector3;
using projectile_test::MakeBulletBody;
using projectile_test::MakeChild;

// One launch with its expected figures; the last five are read only when valid is true.
struct ArcCase {
    Vector3 start, end;
    float angle, gravity;
    bool valid;
    float distance, velocity, vx, vy, flightTime;
};

TEST(BombArcTest, FiguresOfTheLaunch) {
    // In the first row the distance includes the drop in height: sqrt(36 + 1 + 64) = 10.05. The
    // speed is sqrt(10.05 x 100 / sin 120) = 34.07, its parts are 34.07 x cos 60 = 17.03 and 34.07
    // x sin 60 = 29.50, and the flight lasts 10.05 / 17.03 = 0.590 s. The invalid rows have no
    // distance, no gravity, or an angle whose doubled sine is zero or negative, which leaves
    // nothing to divide by or take a root of.
    const ArcCase cases[] = {
        {{0, 1, 0}, {6, 0, 8}, 60.0f, 100.0f, true, 10.05f, 34.07f, 17.03f, 29.50f, 0.590f},
        {{0, 1, 0}, {6, 0, 8}, 70.0f, 100.0f, true, 10.05f, 39.55f, 13.53f, 37.16f, 0.743f},
        {{0, 0, 0}, {3, 0, 4}, 45.0f, 100.0f, true, 5.0f, 22.36f, 15.81f, 15.81f, 0.316f},
        // Arcs that cannot be flown.
        {{1, 1, 1}, {1, 1, 1}, 60.0f, 100.0f, false, 0, 0, 0, 0, 0},
        {{0, 0, 0}, {3, 0, 4}, 90.0f, 100.0f, false, 0, 0, 0, 0, 0},
        {{0, 0, 0}, {3, 0, 4}, 0.0f, 100.0f, false, 0, 0, 0, 0, 0},
        {{0, 0, 0}, {3, 0, 4}, 60.0f, 0.0f, false, 0, 0, 0, 0, 0},
        {{0, 0, 0}, {3, 0, 4}, 120.0f, 100.0f, false, 0, 0, 0, 0, 0},
    };
    for (const ArcCase& c : cases) {
        const BombArc arc = BombArc::Compute(c.start, c.end, c.angle, c.gravity);
        EXPECT_EQ(arc.valid, c.valid) << c.angle << " " << c.gravity;
        if (!c.valid) continue;
        EXPECT_NEAR(arc.distance, c.distance, 0.01f);
        EXPECT_NEAR(arc.velocity, c.velocity, 0.02f);
        EXPECT_NEAR(arc.vx, c.vx, 0.02f);
        EXPECT_NEAR(arc.vy, c.vy, 0.02f);
        EXPECT_NEAR(arc.flightTime, c.flightTime, 0.002f);
    }
}

// Owns the two effect prefabs and the newest bomb's Ref. Bombs hold pointers to these prefabs, so
// the prefabs have to outlive any bomb that may still explode.
class BombTest : public projectile_test::ProjectileTest {
protected:
    BombTest()
        : blast("Blast", [](engine::GameObject&) {}), burning("Burning", [](engine::GameObject& root) {
              // The burning prefab needs its own trigger sphere, through which BombRemain can
              // notice a hero standing in it.
              auto* area = root.AddComponent<engine::SphereCollider>();
              area->radius = 1.0f;
              area->isTrigger = true;
              root.AddComponent<BombRemain>();
          }) {}

    template <typename T = Bomb>
    T* MakeBomb(const Vector3& at, int32_t dmg = 100) {
        T* bomb = MakeBulletBody<T>(at, 0.3f);
        engine::GameObject* go = bomb->gameObject();
        bomb->myCollider = go->template GetComponent<engine::SphereCollider>();
        bomb->myParticle = MakeChild(go, "Particle", true);
        bomb->shadow = MakeChild(go, "Shadow", true);
        bomb->warningCircle = MakeChild(go, "Warning", false);
        // The order matters, as the bomb's type is the index: 0 gives the blast, 1 the burning
        // ground.
        bomb->bombEffects = {&blast, &burning};
        bomb->damage = dmg;
        ref = go;
        return bomb;
    }
    // Instantiated copies carry "(Clone)" after the prefab's name. The first match is returned and
    // null when there is none, so callers assert before using the result.
    engine::GameObject* FindClone(const std::string& name) {
        for (engine::GameObject* go : AllObjects())
            if (go->name == name + "(Clone)") return go;
        return nullptr;
    }

    engine::Prefab blast;
    engine::Prefab burning;
    engine::Ref<engine::GameObject> ref;
};

struct FlightCase {
    float speed, xSpeed, seconds;
};

TEST_F(BombTest, FlightTimeFollowsItsSpeedAndTheStageSpeed) {
    // The 0.59 s flight is divided by both factors: 0.59 / 0.5 = 1.18 s, and a stage speed of 2
    // brings it back to 0.59 s.
    const FlightCase cases[] = {{1.0f, 1.0f, 0.59f}, {0.5f, 1.0f, 1.18f}, {0.5f, 2.0f, 0.59f}};
    MakeStage();
    for (const FlightCase& c : cases) {
        stage->xSpeed = c.xSpeed;
        Bomb* bomb = MakeBomb(Vector3(0, 1, 0));
        bomb->InitBomb(Vector3(0, 1, 0), Vector3(6, 0, 8), 0, c.speed, 1.5f);
        EXPECT_TRUE(bomb->warningCircle->activeSelf());
        // The landing is bracketed from 0.05 s before the expected moment to 0.05 s after it.
        StepSeconds(c.seconds - 0.05f);
        EXPECT_TRUE(bomb->onCollisionFlag) << c.speed << " x " << c.xSpeed;
        StepSeconds(0.1f);
        EXPECT_FALSE(bomb->onCollisionFlag) << c.speed << " x " << c.xSpeed;
        const Vector3 landed = bomb->transform()->position();
        EXPECT_NEAR(landed.x, 6.0f, 0.35f);
        EXPECT_NEAR(landed.z, 8.0f, 0.45f);
        EXPECT_NEAR(landed.y, 0.0f, 0.6f);
        EXPECT_FALSE(bomb->warningCircle->activeSelf());
        StepSeconds(1.1f);
        EXPECT_FALSE(Alive(ref));
    }
}

TEST_F(BombTest, BlastHurtsTheHeroOnlyInsideItsRadius) {
    struct Case {
        Vector3 hero;
        bool hurt;
    };
    // The bomb lands at (6, 0, 8) with a radius of 1.5: the first hero stands 0.5 away, the second
    // 3.
    const Case cases[] = {{{6.5f, 0, 8}, true}, {{9, 0, 8}, false}};
    for (const Case& c : cases) {
        MakeHero(c.hero);
        Bomb* bomb = MakeBomb(Vector3(0, 1, 0), 70);
        bomb->InitBomb(Vector3(0, 1, 0), Vector3(6, 0, 8), 0, 1.0f, 1.5f);
        StepSeconds(1.0f);
        EXPECT_TRUE(LostAbout(c.hurt ? 70 : 0)) << c.hero.x;
        engine::Destroy(hero->gameObject());
        // Time for the old bomb to go, so that it cannot touch the next case's hero.
        StepSeconds(1.0f);
    }
}

TEST_F(BombTest, ObstaclesAreFlownOverAndWallsStopTheBomb) {
    // This box stands halfway along the flight with its top at y = 3; the wall further down
    // reaches y = 6.
    MakeBox("Obstacle", Vector3(3, 1, 4), Vector3(1, 4, 1));
    Bomb* over = MakeBomb(Vector3(0, 1, 0));
    over->InitBomb(Vector3(0, 1, 0), Vector3(6, 0, 8), 0, 0.5f, 1.5f);
    // At half speed the flight lasts 1.18 s, so the bomb is still in the air here.
    StepSeconds(0.4f);
    EXPECT_TRUE(over->onCollisionFlag);
    StepSeconds(1.0f);
    EXPECT_FALSE(over->onCollisionFlag);
    EXPECT_GT(over->transform()->position().z, 7.0f);

    MakeBox("Wall", Vector3(0, 1, 4), Vector3(10, 10, 0.5f));
    Bomb* stopped = MakeBomb(Vector3(0, 1, 0));
    stopped->InitBomb(Vector3(0, 1, 0), Vector3(0, 0, 8), 0, 0.5f, 1.5f);
    ASSERT_TRUE(RunUntil([&] { return !stopped->onCollisionFlag; }, 120));
    EXPECT_LT(stopped->transform()->position().z, 4.5f);
}

TEST_F(BombTest, BurningRemainLivesByItsKindOrTheCreatorsTime) {
    struct Case {
        int32_t enemyType;
        bool creatorTime;
        float life, scale;
    };
    const Case cases[] = {{1, false, 5.0f, 1.5f}, {0, false, 3.0f, 1.0f}, {0, true, 2.0f, 1.0f}};
    for (const Case& c : cases) {
        auto* go = engine::Instantiate(burning);
        BombRemain* remain = go->GetComponent<BombRemain>();
        if (c.creatorTime) {
            // With type 1 the lifetime comes from destoryTime, which has to be set before Init
            // reads it. Otherwise the enemy type decides: 5 s at 1.5 times the size for 1, and 3 s
            // at normal size for 0.
            remain->type = 1;
            remain->destoryTime = c.life;
        }
        remain->Init(10, c.enemyType);
        EXPECT_FLOAT_EQ(remain->lifetime(), c.life);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.scale);
        engine::Ref<engine::GameObject> kept = go;
        StepSeconds(c.life - 0.1f);
        EXPECT_TRUE(Alive(kept));
        StepSeconds(0.2f);
        EXPECT_FALSE(Alive(kept));
    }
}

TEST_F(BombTest, TypeOneBombLeavesARemainThatBurnsTheHeroStandingInIt) {
    MakeHero(Vector3(6, 0, 8));
    Bomb* bomb = MakeBomb(Vector3(0, 1, 0), 40);
    // The blast is cut to 0.1, well below the burning area's radius of 1, so the losses measured
    // here belong to the remain.
    bomb->explosionRange = 0.1f;
    bomb->InitBomb(Vector3(0, 1, 0), Vector3(6, 0, 8), 1, 1.0f, 0.1f);
    StepSeconds(0.7f);
    engine::GameObject* remain = FindClone("Burning");
    ASSERT_NE(remain, nullptr);
    EXPECT_EQ(remain->GetComponent<BombRemain>()->damage, 40);
    StepSeconds(0.5f);
    EXPECT_TRUE(LostAbout(40));
    // It burns again once the hero's one-second hold-off after a hit has passed.
    PassHitWindow();
    EXPECT_TRUE(LostAbout(40, 2));
    const int32_t lost = Lost();
    // Outside the area the burning must stop, even though the remain itself may still be there.
    hero->transform()->SetPosition(Vector3(20, 0, 20));
    StepSeconds(1.5f);
    EXPECT_EQ(Lost(), lost);
}

TEST_F(BombTest, TypeOutsideTheEffectListTakesTheFirstEffect) {
    Bomb* bomb = MakeBomb(Vector3(0, 0.5f, 0));
    // The list has two entries, so 7 lies past its end. Explosion is called directly, which leaves
    // out the flight.
    bomb->type = 7;
    bomb->explosionRange = 2.0f;
    bomb->Explosion();
    engine::GameObject* effect = FindClone("Blast");
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 1.25f);
    // The effect is put near the ground at y = 0.1, not at the bomb's own height of 0.5.
    EXPECT_EQ(effect->transform()->position(), Vector3(0, 0.1f, 0));
}

TEST_F(BombTest, ArcThatCannotBeFlownLandsWhereItIs) {
    MakeHero(Vector3(0, 0, 0.5f));
    Bomb* bomb = MakeBomb(Vector3(0, 1, 0), 30);
    // Start and end are the same point, so there is no arc. The bomb explodes inside this call,
    // before any time passes, and its position must not turn into NaN from a zero distance.
    bomb->InitBomb(Vector3(0, 1, 0), Vector3(0, 1, 0), 0, 1.0f, 1.5f);
    EXPECT_FALSE(bomb->onCollisionFlag);
    const Vector3 p = bomb->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(LostAbout(30));
}

TEST_F(BombTest, BossBombGoesAfterOneAndAHalfSeconds) {
    Bomb* bomb = MakeBomb(Vector3(0, 0.5f, 0));
    // Enemy type 1 keeps the bomb for 1.2 to 1.6 s after its explosion; the bombs in the flight
    // test are gone within 1.15 s.
    bomb->enemyType = 1;
    bomb->Explosion();
    StepSeconds(1.2f);
    EXPECT_TRUE(Alive(ref));
    StepSeconds(0.4f);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(BombTest, DoubleBombThrowsTheSecondFromItsLaunchPointTowardsTheHero) {
    engine::Prefab second(
        "Second", [this](engine::GameObject& root) { root.AddComponent<Bomb>()->bombEffects = {&blast}; });
    MakeHero(Vector3(-4, 0, 2));
    auto* launch = engine::GameObject::Create("Launch");
    launch->transform()->SetPosition(Vector3(1, 3, 1));
    DoubleBombBullet* bomb = MakeBomb<DoubleBombBullet>(Vector3(0, 1, 0), 55);
    bomb->bullet = &second;
    bomb->launchPoint = launch->transform();
    bomb->enemyType = 1;
    bomb->InitBomb(Vector3(0, 1, 0), Vector3(6, 0, 8), 0, 1.0f, 1.5f);
    StepSeconds(0.7f);
    engine::GameObject* made = FindClone("Second");
    ASSERT_NE(made, nullptr);
    Bomb* next = made->GetComponent<Bomb>();
    // The second bomb takes x and z from the launch point but starts at height 1, not at the
    // point's 3. Its target is the hero's position, not the first bomb's landing point.
    EXPECT_EQ(next->startPos, Vector3(1, 1, 1));
    EXPECT_EQ(next->endPos, Vector3(-4, 0, 2));
    EXPECT_EQ(next->damage, 55);
    EXPECT_EQ(next->enemyType, 1);
    EXPECT_FLOAT_EQ(next->speed, 0.5f);
}

TEST_F(BombTest, CrossStrikeHurtsOnlyAtItsLandingAndGoes) {
    struct Case {
        Vector3 hero;
        bool hurt;
    };
    // One hero stands at the landing point, the other on the opposite side of the start.
    const Case cases[] = {{{4, 0, 4}, true}, {{-4, 0, -4}, false}};
    for (const Case& c : cases) {
        MakeHero(c.hero);
        auto* go = engine::GameObject::Create("Cross");
        go->transform()->SetPosition(Vector3(0, 1, 0));
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        auto* arm = go->AddComponent<engine::BoxCollider>();
        arm->size = Vector3(3, 2, 0.5f);
        arm->isTrigger = true;
        // The arm starts disabled so that it cannot hurt during the warning or the flight; it must
        // be off again once the strike is over.
        arm->SetEnabled(false);
        auto* strike = go->AddComponent<HatGhoulBossPlusBullet>();
        strike->colliders = {arm};
        strike->warningMark = MakeChild(go, "Mark", false);
        engine::Ref<engine::GameObject> kept = go;
        strike->InitBomb(Vector3(4, 0, 4), 80);
        EXPECT_TRUE(strike->warningMark->activeSelf());
        StepSeconds(0.45f);
        EXPECT_EQ(Lost(), 0);
        StepSeconds(0.7f);  // the warning and the arc's 0.56 s
        EXPECT_TRUE(LostAbout(c.hurt ? 80 : 0));
        EXPECT_FALSE(arm->enabled());
        EXPECT_NEAR(go->transform()->position().y, 0.1f, 1e-4f);
        StepSeconds(2.1f);
        EXPECT_FALSE(Alive(kept));
        engine::Destroy(hero->gameObject());
        // Gives the destroyed hero a frame to leave the world before the next case makes another.
        StepFrames(1);
    }
}

}  // namespace
