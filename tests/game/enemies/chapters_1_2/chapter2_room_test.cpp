#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "content/enemies/chapter2_templates.h"
#include "engine/core/transform.h"
#include "game/enemies/chapters_1_2/archer_girl_controller.h"
#include "game/enemies/chapters_1_2/catapult_controller.h"
#include "game/enemies/chapters_1_2/citizen_boss_controller.h"
#include "game/enemies/chapters_1_2/citizen_controller.h"
#include "game/enemies/chapters_1_2/knight_boss_controller.h"
#include "game/enemies/chapters_1_2/pig_controller.h"
#include "game/enemies/chapters_1_2/ray_melee_controller.h"
#include "game/enemies/chapters_1_2/spear_man_boss_controller.h"
#include "game/enemies/chapters_1_2/summoner_boss_controller.h"
#include "game/enemies/chapters_1_2/summoner_controller.h"
#include "game/enemies/chapters_1_2/wizard_boss_controller.h"
#include "game/enemies/chapters_1_2/wizard_controller.h"
#include "game/enemies/framework/enemy_controller.h"
#include "tests/game/stage/stage_fixture.h"

namespace stage_test {
namespace {

using namespace content::enemies;

template <typename T>
bool Is(const EnemyController* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}

struct Member {
    int32_t id;
    const char* name;
    bool (*is)(const EnemyController*);
};

const Member kMembers[] = {
    {kSwordManId, "swordsman", Is<SwordManController>},
    {kSpearManId, "spearman", Is<SpearManController>},
    {kArcherGirlId, "archer girl", Is<ArcherGirlController>},
    {kPigId, "pig", Is<PigController>},
    {kCitizenId, "citizen", Is<CitizenController>},
    {kWizardId, "wizard", Is<WizardController>},
    {kCatapultId, "catapult", Is<CatapultController>},
    {kSummonerId, "summoner", Is<SummonerController>},
};

class Chapter2RoomTest : public StageTest {
protected:
    // Chapter 2's first stage with only kind `id` in its table.
    void LoadWithOnly(int32_t id) {
        data->stageInfo.at(5).monster_index = {id, -1, -1, -1, -1};
        LoadStage(1, 0);
        BeginPlay();
    }
    // A hero who outlasts any burst of hits (a chapter hit adds a share of the hero's maximum), topped up
    // again after every hit.
    static void Harden(PlayerStatus& hero) {
        hero.myMaxHp = 1000000;
        hero.myCurrentHp = hero.myMaxHp;
    }
    // Keeps the hero where it entered the room for `seconds`, counting the frames in which it was hit.
    void Hold(float seconds, int32_t& hits) {
        PlayerStatus* hero = PlayerStatus::instance;
        if (hero) Harden(*hero);
        for (int32_t frame = 0; frame < static_cast<int32_t>(seconds * 60.0f) && hero; ++frame) {
            const int32_t before = hero->CurrentHp();
            StepFrames(1);
            if (hero->CurrentHp() < before) ++hits;
            hero->myCurrentHp = hero->MaxHp();
        }
    }
};

// Every chapter 2 kind comes out of the stage's table into a room as its own member, fights the hero there,
// and dies the room's way: the living count runs down to zero and the room is cleared.
TEST_F(Chapter2RoomTest, EveryMemberSpawnsFightsAndDiesInARoom) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        LoadWithOnly(m.id);
        ASSERT_TRUE(PassGate());
        StageInfo& room = *game->currentStageInfo;
        ASSERT_GE(room.enemyList.size(), 4u);
        for (const auto& e : room.enemyList) {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->enemyId, m.id);
            EXPECT_TRUE(m.is(EnemyStatus::Of(e.get())->enemyController.get()));
        }
        EXPECT_EQ(room.livingEnemyCount, static_cast<int32_t>(room.enemyList.size()));
        PlayerStatus* hero = PlayerStatus::instance;
        ASSERT_NE(hero, nullptr);
        // The hero walks in from the gate and stands in the room's near half.
        hero->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
        int32_t hits = 0;
        Hold(12.0f, hits);
        const size_t placed = room.enemyList.size();
        if (m.id == kSummonerId) {
            EXPECT_GT(placed, 4u) << "no summon";  // its allies do its fighting
        } else {
            EXPECT_GT(hits, 0) << "no hit on the hero";
        }
        KillRoom();
        EXPECT_EQ(room.livingEnemyCount, 0);
        EXPECT_EQ(game->gameState, GameState::Clear);
    }
}

struct BossCase {
    int32_t stage;
    const char* name;
    bool (*is)(const EnemyController*);
};

const BossCase kBosses[] = {
    {0, "citizen boss", Is<CitizenBossController>},   {1, "knight boss", Is<KnightBossController>},
    {2, "spearman boss", Is<SpearManBossController>}, {3, "summoner boss", Is<SummonerBossController>},
    {4, "wizard boss", Is<WizardBossController>},
};

// Each stage of chapter 2 ends in its own boss: the boss room comes from the stage's boss template, the
// boss fights (the hero is hit, and none of its attacks holds it for good), and killing every enemy of
// the room, summons included, clears it.
TEST_F(Chapter2RoomTest, EveryBossFightsInItsRoomAndItsDeathClearsIt) {
    for (const BossCase& b : kBosses) {
        SCOPED_TRACE(b.name);
        LoadStage(1, b.stage);
        BeginPlay();
        game->currentStage = 19;
        game->tempCurrentStage = 19;
        game->gameState = GameState::Clear;
        ASSERT_TRUE(PassGate());
        ASSERT_EQ(game->currentStage, 20);
        StageInfo& room = *game->currentStageInfo;
        ASSERT_FALSE(room.enemyList.empty());
        EnemyStatus* boss = EnemyStatus::Of(room.enemyList[0].get());
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->enemyType, 1);
        ASSERT_TRUE(b.is(boss->enemyController.get()));
        PlayerStatus* hero = PlayerStatus::instance;
        ASSERT_NE(hero, nullptr);
        hero->transform()->SetPosition(boss->transform()->position() + engine::Vector3(0.0f, 0.0f, -4.0f));
        Harden(*hero);
        int32_t hits = 0;
        int32_t attacksEnded = 0;
        bool attacking = false;
        for (int32_t frame = 0; frame < 30 * 60; ++frame) {
            const int32_t before = hero->CurrentHp();
            StepFrames(1);
            if (hero->CurrentHp() < before) ++hits;
            hero->myCurrentHp = hero->MaxHp();
            const bool now = boss->enemyController->isAttackCoroutine;
            if (attacking && !now) ++attacksEnded;
            attacking = now;
            if (!boss->living) break;
        }
        EXPECT_GT(hits, 0);
        EXPECT_GE(attacksEnded, 2);
        EXPECT_NE(game->gameState, GameState::End);
        KillRoom();
        EXPECT_EQ(room.livingEnemyCount, 0);
    }
}

}  // namespace
}  // namespace stage_test
