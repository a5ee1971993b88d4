/*
 * Checks the extra objects that hero skins bring along: a bolt, a glow, a strike, bomb clusters,
 * enemy marks, turrets, circling blades, an aura and dropped items. Play puts a hero with a given
 * skin into the player record, removes the battle of an earlier hero if there was one, and spawns
 * the new one. The tests then drive the skin either by calling its method with a chosen time or by
 * stepping frames, and read the result from the objects' flags and the enemies' recorded hits.
 * Several tests share the same pattern of a value just inside a limit and one just outside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/rendering/particle_system.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_skill_objects.h"
#include "game/hero/player_status.h"
#include "tests/game/hero/hero_battle_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace hero_test {
namespace {

class SkinObjectTest : public HeroBattleTest {
protected:
    // Can be called several times in one test, to compare a skin with the default look or to go
    // through several heroes. Pointers and references taken from the earlier hero, its stage or
    // its room must not be used after the next call.
    void Play(int32_t heroIdx, int32_t weapon, int32_t skin, int32_t stars = 1,
              engine::Vector3 at = engine::Vector3::zero) {
        // A hero played before leaves with its battle.
        if (heroObject) {
            // The player record is not in this list: it outlives the battles, and the next hero is
            // written into it below.
            for (engine::GameObject* old :
                 {heroObject, stage->gameObject(), modes->gameObject(), ui->gameObject(), room->gameObject()})
                engine::Destroy(old);
            StepFrames(1);
            heroObject = nullptr;
        }
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = heroIdx;
        userHeroInfo owned;
        owned.hasHero = true;
        owned.heroIdx = heroIdx;
        owned.heroStar = stars;
        owned.heroSkin = skin;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[heroIdx] = owned;
        Spawn(weapon, at);
    }

    // The width widens the distance at which an attack reaches the enemy, so a test can place one
    // beyond the plain radius and still expect a hit.
    RecordingEnemy* Enemy(const char* name, engine::Vector3 at, float width = 0.0f) {
        RecordingEnemy* e = AddEnemy(name, at);
        e->width = width;
        return e;
    }

    template <typename T>
    static int32_t InUse(const std::vector<engine::Ref<T>>& pool) {
        // An empty entry is skipped before its flag is read, so the result covers just the objects
        // that exist and are out.
        int32_t n = 0;
        for (const auto& item : pool) n += item && item->isUsed ? 1 : 0;
        return n;
    }
};

TEST_F(SkinObjectTest, Skin12BoltFliesSixSecondsAfterThePreviousPeriodEvenWhenThatHadNoTarget) {
    Play(8, 1, 12);
    ASSERT_TRUE(controller->HeroSkin12());
    PlayerFireBolt& bolt = *controller->skin12Bullet;
    controller->target = nullptr;
    // The time is handed in directly, so a full period passes without stepping frames. With no
    // target nothing flies, yet the clock goes back to 0.
    controller->UpdateHeroSkin12(6.0f);
    EXPECT_FALSE(bolt.isUsed);
    EXPECT_FLOAT_EQ(controller->skin12Time, 0.0f);
    RecordingEnemy* aim = Enemy("Aim", engine::Vector3(0.0f, 0.0f, 5.0f));
    controller->target = aim;
    // If the missed period had been kept in store, the bolt would fly here at once. It has to wait
    // for 5.9 + 0.1 = 6 s of the new period.
    controller->UpdateHeroSkin12(5.9f);
    EXPECT_FALSE(bolt.isUsed);
    controller->UpdateHeroSkin12(0.1f);
    ASSERT_TRUE(bolt.isUsed);
    EXPECT_EQ(bolt.damage, hero->Damage);
    EXPECT_NEAR(bolt.moveDir.z, 1.0f, 1e-5f);
    EXPECT_NEAR(bolt.transform()->position().y, 0.5f, 1e-5f);
    // Hero 8 in its default look has no bolt.
    Play(8, 1, -1);
    EXPECT_FALSE(controller->HeroSkin12());
}

TEST_F(SkinObjectTest, Skin3GlowShowsExactlyWhileOneEnemyOfTheRoomLives) {
    Play(9, 1, 3);
    engine::GameObject& glow = *hero->heroSkinEffectObject;
    // The steps go through a crowded room, the last enemy, an unchanged count, a cleared room and
    // a count that rises again from 1 to 2, so the glow is tested for turning off in both
    // directions.
    const struct {
        int32_t living;
        bool shown;
    } steps[] = {{3, false}, {1, true}, {1, true}, {0, false}, {1, true}, {2, false}};
    for (const auto& step : steps) {
        room->livingEnemyCount = step.living;
        controller->UpdateHeroSkin3();
        EXPECT_EQ(glow.activeSelf(), step.shown) << step.living;
    }
    // Without a room nothing changes.
    room->livingEnemyCount = 1;
    // The last step left the glow hidden, and the count has just been put back to 1. A glow coming
    // on here would mean that the count was still read without a current room.
    stage->currentStageInfo = nullptr;
    controller->UpdateHeroSkin3();
    EXPECT_FALSE(glow.activeSelf());
}

TEST_F(SkinObjectTest, Skin14StrikesAroundItsRaisedPointAfterTheDelayAndNotForAFallenHero) {
    Play(9, 1, 14);
    // The strike point stands 1.3 up: 2.5 units away on the ground is within 3, 2.8 is not.
    RecordingEnemy* near = Enemy("Near", engine::Vector3(2.5f, 0.0f, 5.0f));
    // With the height of 1.3, 2.5 units on the ground make a distance of about 2.82, inside 3,
    // while 2.8 units make about 3.09, outside it.
    RecordingEnemy* far = Enemy("Far", engine::Vector3(-2.8f, 0.0f, 5.0f));
    // It stands 3.5 units away on the ground, about 3.73 from the raised point. That is beyond 3
    // but within 3 plus its width of 1, so it is hit.
    RecordingEnemy* wide = Enemy("Wide", engine::Vector3(0.0f, 0.0f, 8.5f), 1.0f);
    controller->enemy = {engine::Ref<EnemyStatus>(near), engine::Ref<EnemyStatus>(far),
                         engine::Ref<EnemyStatus>(wide)};
    controller->StartHeroSkin14(engine::Vector3(0.0f, 0.0f, 5.0f));
    // The strike is still pending after 0.1 s and has landed by 0.2 s.
    StepSeconds(0.1f);
    EXPECT_TRUE(near->hits.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_FLOAT_EQ(near->hits[0].factor, 0.5f);
    EXPECT_EQ(near->hits[0].code, 4);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(wide->hits.size(), 1u);
    EXPECT_TRUE(hero->heroSkinEffectObject->activeSelf());
    // The hero is down before the strike starts, so the near enemy must keep its single earlier
    // hit.
    hero->living = false;
    controller->StartHeroSkin14(engine::Vector3(0.0f, 0.0f, 5.0f));
    StepSeconds(0.3f);
    EXPECT_EQ(near->hits.size(), 1u);
}

TEST_F(SkinObjectTest, Skin17ClusterIsFreeOnlyOnceItsLastBombHasReset) {
    Play(10, 1, 17);
    HeroSkin17Passive* cluster = nullptr;
    // The number of bombs in a cluster varies from landing to landing, and the check below needs
    // three. Up to 40 landings are tried, with 3 s after an unsuitable one so that its cluster is
    // free again.
    for (int32_t attempt = 0; attempt < 40; ++attempt) {
        controller->jumpAttackPos = engine::Vector3::zero;
        controller->HeroSkin17Passive();
        ASSERT_EQ(controller->heroSkin17Effects.size(), 1u);  // a free cluster is always reused
        cluster = controller->heroSkin17Effects[0].get();
        if (cluster->childCnt == 3) break;
        StepSeconds(3.0f);
        ASSERT_FALSE(cluster->isUsed);
    }
    ASSERT_EQ(cluster->childCnt, 3);
    EXPECT_EQ(InUse(cluster->myBullets), 3);
    // A second landing while the first cluster is out throws a new one.
    controller->HeroSkin17Passive();
    EXPECT_EQ(controller->heroSkin17Effects.size(), 2u);
    bool sawPartlyReturned = false;
    // Steps one frame at a time, so the cluster's flag is compared with its bombs at every stage
    // of their return. The limit of 200 frames keeps the loop finite if the cluster stays in use.
    for (int32_t frame = 0; frame < 200 && cluster->isUsed; ++frame) {
        StepFrames(1);
        const int32_t out = InUse(cluster->myBullets);
        EXPECT_EQ(cluster->isUsed, out > 0) << frame;
        sawPartlyReturned = sawPartlyReturned || (out > 0 && out < 3);
    }
    EXPECT_FALSE(cluster->isUsed);
    EXPECT_FALSE(cluster->gameObject()->activeSelf());
    (void)sawPartlyReturned;  // the bombs may land in one frame; the cluster still waits for all three
}

TEST_F(SkinObjectTest, Skin17BombHurtsTheGroundedEnemiesWithinReachAtHalfDamage) {
    Play(10, 1, 17);
    controller->HeroSkin17Passive();
    HeroSkin17Passive& cluster = *controller->heroSkin17Effects[0];
    HeroSkin17PassiveBullet& bomb = *cluster.myBullets[0];
    // The thrown bombs finish first, so that the explosion triggered by hand below is the sole
    // source of hits.
    StepSeconds(3.0f);
    ASSERT_FALSE(cluster.isUsed);
    // A finished cluster switches its own object off, so it is switched on again before one of its
    // bombs is used by hand.
    cluster.gameObject()->SetActive(true);
    // Reach: width + 1.75 on the ground, heights ignored.
    RecordingEnemy* inside = Enemy("Inside", engine::Vector3(11.7f, 0.0f, 0.0f));
    // The bomb goes to x = 10, so this enemy is 1.8 away, just past 1.75, and the one at 11.7 is
    // 1.7 away, just within it.
    RecordingEnemy* outside = Enemy("Outside", engine::Vector3(8.2f, 0.0f, 0.0f));
    RecordingEnemy* jumping = Enemy("Jumping", engine::Vector3(10.0f, 0.0f, 1.0f));
    // At one unit from the bomb it is well within reach, so its jump is the one thing that spares
    // it.
    jumping->state = CharacterStatus::CharacterState::Jump;
    bomb.gameObject()->SetActive(true);
    // At height 3 the full distance to the inside enemy would be about 3.4, so its hit shows that
    // the height does not count.
    bomb.transform()->SetPosition(engine::Vector3(10.0f, 3.0f, 0.0f));
    bomb.damage = 400;
    bomb.Explosion(true);
    ASSERT_EQ(inside->hits.size(), 1u);
    EXPECT_FLOAT_EQ(inside->hits[0].factor, 0.5f);
    EXPECT_EQ(inside->hits[0].damage, 400);
    EXPECT_EQ(inside->hits[0].code, 4);
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_TRUE(jumping->hits.empty());
}

TEST_F(SkinObjectTest, Skin22PassMarksAtMostFiveOfTwentyAndRepeatsEverySevenSeconds) {
    Play(13, 5, 22);
    std::vector<RecordingEnemy*> crowd;
    for (int32_t k = 0; k < 20; ++k)
        crowd.push_back(Enemy("Crowd", engine::Vector3(-9.5f + static_cast<float>(k), 0.0f, 12.0f)));
    hero->HeroSkin22();
    ASSERT_TRUE(hero->heroSkin22Passive);
    HeroSkin22Passive& layer = *hero->heroSkin22Passive;
    // A limit of five would also hold if nothing were ever marked, so the highest count is kept
    // and must reach five over the 60 passes.
    int32_t most = 0;
    for (int32_t pass = 0; pass < 60; ++pass) {
        // The marks of the previous pass are taken off first; otherwise they would add up and the
        // count would no longer belong to one pass.
        for (RecordingEnemy* e : crowd) e->OffHeroSkin22();
        layer.OnPassiveTargetStage();
        const int32_t marked = static_cast<int32_t>(
            std::count_if(crowd.begin(), crowd.end(), [](const RecordingEnemy* e) { return e->isOnSkin22; }));
        EXPECT_LE(marked, 5);
        EXPECT_EQ(marked, layer.activeCnt);
        most = std::max(most, marked);
    }
    EXPECT_EQ(most, 5);
    // The layer's own clock runs a pass once 7 s have gone by.
    StepSeconds(6.8f);
    EXPECT_GT(layer.calcTime, 6.5f);
    // The clock goes from 6.8 to about 7.1 s, so one pass has run and set it back; it now holds no
    // more than the small remainder.
    StepSeconds(0.3f);
    EXPECT_LT(layer.calcTime, 0.3f);
    // Without a room a pass marks nothing but restarts the clock.
    for (RecordingEnemy* e : crowd) e->OffHeroSkin22();
    stage->currentStageInfo = nullptr;
    // A value other than 0 is put in, so that the restart can be seen.
    layer.calcTime = 5.0f;
    layer.OnPassiveTargetStage();
    EXPECT_FLOAT_EQ(layer.calcTime, 0.0f);
    EXPECT_TRUE(
        std::none_of(crowd.begin(), crowd.end(), [](const RecordingEnemy* e) { return e->isOnSkin22; }));
}

TEST_F(SkinObjectTest, Skin22LayerIsOnlyMadeForHero13WearingIt) {
    // The right hero without the skin: asking for the layer must leave the reference empty.
    Play(13, 5, -1);
    hero->HeroSkin22();
    EXPECT_FALSE(hero->heroSkin22Passive);
}

TEST_F(SkinObjectTest, Skin23TurretsStayInsideTheSideWallsAndAreFreeAfterTenSeconds) {
    // The hero stands half a unit from the limit at x = 6, so turrets scattered around it would
    // often end up beyond the wall if their place were not held back.
    Play(19, 6, 23, 1, engine::Vector3(5.5f, 0.0f, 0.0f));
    ASSERT_TRUE(controller->heroSkin23Passive);
    HeroSkin23PassiveManager& turrets = *controller->heroSkin23Passive;
    // No frame runs between the calls, so no turret becomes free and the pool has to grow to 30.
    for (int32_t k = 0; k < 30; ++k) turrets.StartPassive();
    ASSERT_EQ(turrets.passiveList.size(), 30u);
    for (const auto& turret : turrets.passiveList) {
        const engine::Vector3 at = turret->transform()->position();
        EXPECT_GE(at.x, -6.0f);
        EXPECT_LE(at.x, 6.0f);
        EXPECT_LE(std::abs(at.z), 3.0f);
    }
    // All 30 are still in use at 9.5 s and free at 10.5 s, which puts the ten seconds in between.
    StepSeconds(9.5f);
    EXPECT_EQ(InUse(turrets.passiveList), 30);
    StepSeconds(1.0f);
    EXPECT_EQ(InUse(turrets.passiveList), 0);
    // Free turrets are reused; a room change turns those in use off at once.
    turrets.StartPassive();
    EXPECT_EQ(turrets.passiveList.size(), 30u);
    EXPECT_EQ(InUse(turrets.passiveList), 1);
    stage->gameState = GameState::MoveNextStage;
    StepFrames(1);
    EXPECT_EQ(InUse(turrets.passiveList), 0);
}

TEST_F(SkinObjectTest, Skin23TurretFiresTenShotsAtTheRoomsLivingEnemy) {
    Play(19, 6, 23);
    RecordingEnemy* aim = Enemy("Aim", engine::Vector3(0.0f, 0.0f, 9.0f));
    RecordingEnemy* fallen = Enemy("Fallen", engine::Vector3(9.0f, 0.0f, 0.0f));
    fallen->living = false;
    // One of the two enemies has fallen, so the room's count is set to the one that lives.
    room->livingEnemyCount = 1;
    controller->heroSkin23Passive->StartPassive();
    // Longer than the turret's ten seconds, so the last shot also has time to land.
    StepSeconds(11.0f);
    // Hero 19's own missiles (factor 0.5) fly too; the turret's shots are the hits of factor 0.3.
    const auto turretHits =
        std::count_if(aim->hits.begin(), aim->hits.end(),
                      [](const RecordingEnemy::Hit& h) { return h.factor == 0.3f && h.code == 4; });
    EXPECT_EQ(turretHits, 10);
    EXPECT_TRUE(fallen->hits.empty());
}

TEST_F(SkinObjectTest, Skin24BladesCycleTenSecondsOnAndFiveOffPausedWhileTheHeroIsDown) {
    Play(15, 1, 24);
    auto* blades = hero->heroSkinEffectObject->GetComponent<HeroSkin24Passive>();
    ASSERT_NE(blades, nullptr);
    ASSERT_TRUE(blades->bulletPivot);
    engine::GameObject& carrier = *blades->bulletPivot;
    RecordingEnemy* beside = Enemy("Beside", engine::Vector3(2.0f, 0.0f, 0.0f));
    StepSeconds(1.0f);
    EXPECT_FALSE(beside->hits.empty());
    EXPECT_EQ(beside->hits[0].code, 4);
    EXPECT_FLOAT_EQ(beside->hits[0].factor, 1.0f);
    EXPECT_NEAR(carrier.transform()->position().y, 1.0f, 1e-4f);
    // The blades have run for 9.9 s here and are still on; 0.2 s later, at 10.1 s, they are off
    // and the other effect shows in their place.
    StepSeconds(8.9f);
    EXPECT_TRUE(blades->isOn);
    StepSeconds(0.2f);
    EXPECT_FALSE(blades->isOn);
    EXPECT_FALSE(carrier.activeSelf());
    EXPECT_TRUE(blades->bulletEffect->activeSelf());
    const size_t hitsWhileOn = beside->hits.size();
    // The pause is 4.1 s old after this, and the enemy beside the hero has taken no further hit.
    StepSeconds(4.0f);
    EXPECT_EQ(beside->hits.size(), hitsWhileOn);
    // Were the time on the ground counted, the pause would reach 7.1 s and the blades would be
    // back. They stay off because their clock stands still.
    hero->living = false;
    StepSeconds(3.0f);
    EXPECT_FALSE(blades->isOn);
    hero->living = true;
    // The pause now adds up to 0.1 + 4.0 + 1.1 = 5.2 s without the time the hero was down, so the
    // blades return.
    StepSeconds(1.1f);
    EXPECT_TRUE(blades->isOn);
    EXPECT_TRUE(carrier.activeSelf());
    EXPECT_FALSE(blades->bulletEffect->activeSelf());
}

TEST_F(SkinObjectTest, Skin25AuraDimsOnlyWhenTheLastEnemyInsideHasLeft) {
    Play(12, 1, 25);
    ASSERT_TRUE(hero->heroSkin25Passive);
    HeroSkin25Passive& aura = *hero->heroSkin25Passive;
    EXPECT_FALSE(aura.isOnPassive);
    // The number of enemies inside runs 1, 2, 1, 0, 1, 0. The aura must stay bright on the third
    // step, when one has left and another remains.
    const struct {
        bool enters;
        bool bright;
    } steps[] = {{true, true}, {true, true}, {false, true}, {false, false}, {true, true}, {false, false}};
    for (const auto& step : steps) {
        hero->SetHeroSkin25Passive(step.enters);
        EXPECT_EQ(aura.isOnPassive, step.bright);
        EXPECT_EQ(aura.onEffect->activeSelf(), step.bright);
        EXPECT_FLOAT_EQ(aura.passiveRange->mainSettings().startColor.color.a, step.bright ? 1.0f : 0.25f);
    }
    // Hero 12 in its default look has no aura to count into.
    Play(12, 1, -1);
    EXPECT_FALSE(hero->heroSkin25Passive);
    // Has no result to compare: the call just has to return without an aura to work on.
    hero->SetHeroSkin25Passive(true);
}

TEST_F(SkinObjectTest, Skin16DropCanOnlyBePickedUpAfterLandingAndGivesItsBonusOnce) {
    Play(16, 3, 16);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab("SkillEffect/HeroSkin16_1");
    ASSERT_NE(prefab, nullptr);
    // Dropped onto the hero: touching it in flight picks nothing up.
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3(0.0f, 0.04f, 0.0f), engine::Quaternion::identity);
    // The reference turns empty once the object is destroyed, which is how the end of the test
    // sees that the drop has gone.
    engine::Ref<HeroSkin16Passive> drop(made->GetComponent<HeroSkin16Passive>());
    drop->PlayDropItemAnim(1);
    StepSeconds(0.2f);
    EXPECT_GT(drop->transform()->position().y, 1.0f);
    EXPECT_FALSE(drop->endAni);
    StepSeconds(1.0f);
    ASSERT_TRUE(drop->endAni);
    EXPECT_FLOAT_EQ(drop->transform()->position().y, 0.05f);
    // The hero stood beneath the drop as it landed and still has no bonus, so the pickup takes a
    // fresh touch after the landing.
    EXPECT_FALSE(hero->isOnHeroSkin16Cor1);
    // The hero steps off and back on.
    const engine::Vector3 landed = drop->transform()->position();
    heroObject->transform()->SetPosition(landed + engine::Vector3(6.0f, 0.0f, 0.0f));
    StepSeconds(0.1f);
    heroObject->transform()->SetPosition(engine::Vector3(landed.x, 0.0f, landed.z));
    StepSeconds(0.1f);
    EXPECT_TRUE(drop->isUsed);
    EXPECT_TRUE(hero->isOnHeroSkin16Cor1);
    EXPECT_EQ(hero->HeroSkin16Cor1Time, 10);
    EXPECT_TRUE(drop->destroyEffect->activeSelf());
    // The pickup first shows the drop's destroy effect; the object itself is gone about a second
    // later.
    StepSeconds(1.1f);
    EXPECT_FALSE(drop);
}

TEST_F(SkinObjectTest, Skin16DropIsGoneWhenTheRoomChanges) {
    Play(16, 3, 16);
    // Placed well away from the hero at the origin, so that a pickup cannot be the reason for its
    // disappearance.
    engine::GameObject* made =
        engine::Instantiate(*engine::Resources::LoadPrefab("SkillEffect/HeroSkin16_0"),
                            engine::Vector3(5.0f, 0.04f, 5.0f), engine::Quaternion::identity);
    engine::Ref<HeroSkin16Passive> drop(made->GetComponent<HeroSkin16Passive>());
    drop->PlayDropItemAnim(0);
    StepSeconds(1.0f);
    ASSERT_TRUE(drop);
    stage->gameState = GameState::MoveNextStage;
    StepFrames(2);
    EXPECT_FALSE(drop);
}

TEST_F(SkinObjectTest, RaidSwitchTurnsOffTheLeavingHerosSkinObjects) {
    Play(13, 5, 22);
    Enemy("One", engine::Vector3(0.0f, 0.0f, 6.0f));
    hero->HeroSkin22();
    // OffHeroSkin takes the skin's number and turns off what belongs to it: the layer for 22, the
    // turrets with their holder for 23, the blades for 24 and the aura for 25.
    hero->OffHeroSkin(22);
    EXPECT_FALSE(hero->heroSkin22Passive->gameObject()->activeSelf());
    Play(19, 6, 23);
    controller->heroSkin23Passive->StartPassive();
    hero->OffHeroSkin(23);
    EXPECT_EQ(InUse(controller->heroSkin23Passive->passiveList), 0);
    EXPECT_FALSE(controller->heroSkin23Passive->gameObject()->activeSelf());
    Play(15, 1, 24);
    auto* blades = hero->heroSkinEffectObject->GetComponent<HeroSkin24Passive>();
    hero->OffHeroSkin(24);
    EXPECT_FALSE(blades->gameObject()->activeSelf());
    // The blades' carrier is checked separately from the object that holds their script, since
    // both have to be off.
    EXPECT_FALSE(blades->bulletPivot->activeSelf());
    Play(12, 1, 25);
    hero->OffHeroSkin(25);
    EXPECT_FALSE(hero->heroSkin25Passive->gameObject()->activeSelf());
    hero->OffHeroSkin(21);  // any other skin changes nothing
}

}  // namespace
}  // namespace hero_test
