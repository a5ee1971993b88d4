/*
 * These tests check the rules of a stage run: the room strip and gate looks, enemy and boss
 * scaling, elites, drops, in-run levels, room clearing, the boss room and resuming. Pure rules are
 * called as static functions of GameManager with hand-made data, while the rest runs in a stage
 * scene set up by the StageTest fixture. There, LoadStage comes first and yields the manager,
 * BeginPlay starts the play, and then PassGate and KillRoom move the run from room to room. Many
 * tests skip the walk by writing public fields such as currentStage, chapterInfo or
 * currentStageInfo and then calling one method that reads them. Frames are stepped by hand, so
 * anything timed happens only after StepFrames, StepSeconds or RunUntil.
 */
#include "game/stage/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/hero/joy_stick.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace stage_test {
namespace {

// ---- room strip and gate looks ----

// The five strip cells as "text/marker/background": "-" for no text.
std::string Strip(const GameManager& game) {
    std::string out;
    for (size_t i = 0; i < 5; ++i) {
        const std::string text = game.stageTexts[i]->text.empty() ? "-" : game.stageTexts[i]->text;
        const auto& marker = game.stageImages[i]->sprite;
        const auto& background = game.stageBackgroundImages[i]->sprite;
        // A missing sprite is printed as "?", so it shows up as a readable mismatch in the failed
        // comparison instead of a null access.
        out += text + "/" + (marker ? marker->name : "?") + "/" + (background ? background->name : "?");
        if (i < 4) out += " ";
    }
    return out;
}

// Short form of the strip for tables: a cell's text wins over its marker, an empty cell becomes A
// or B by its marker's name, and any other empty cell becomes "_". At room 4 this gives
// "2,3,4,A,6".
std::string Texts(const GameManager& game) {
    std::string out;
    for (size_t i = 0; i < 5; ++i) {
        const std::string& text = game.stageTexts[i]->text;
        const auto& marker = game.stageImages[i]->sprite;
        if (!text.empty())
            out += text;
        else if (marker && marker->name == "AngelMarker")
            out += "A";
        else if (marker && marker->name == "BossMarker")
            out += "B";
        else
            out += "_";
        if (i < 4) out += ",";
    }
    return out;
}

// The room goes into currentStage, and cells is what Texts must then return.
struct StripCase {
    int32_t room;
    const char* cells;
};

TEST_F(StageTest, RoomStripShowsTheTwoRoomsBehindAndAheadWithTheirMarkers) {
    GameManager& run = LoadStage();
    // The middle cell is the current room, so room 4 shows rooms 2 to 6 with room 5 as A, and room
    // 18 shows 16 to 20 with room 20 as B. Cells that would fall before room 1 or after room 20
    // stay blank, which rooms 1, 2, 19 and 20 cover.
    const StripCase cases[] = {
        {1, "_,_,1,2,3"},     {2, "_,1,2,3,4"},     {4, "2,3,4,A,6"},      {5, "3,4,A,6,7"},
        {9, "7,8,9,10,11"},   {10, "8,9,10,11,12"}, {15, "13,14,A,16,17"}, {18, "16,17,18,19,B"},
        {19, "17,18,19,B,_"}, {20, "18,19,B,_,_"},
    };
    for (const StripCase& c : cases) {
        run.currentStage = c.room;
        run.SetStageUI();
        EXPECT_EQ(Texts(run), c.cells) << "room " << c.room;
    }
    // Backgrounds: current, two ahead, two behind; an angel or boss ahead takes its own background.
    run.currentStage = 4;
    run.SetStageUI();
    EXPECT_EQ(Strip(run),
              "2/StageMarker/BehindBackground 3/StageMarker/BehindBackground 4/StageMarker/CurrentBackground "
              "-/AngelMarker/AngelBackground 6/StageMarker/AheadBackground");
    run.currentStage = 20;
    run.SetStageUI();
    // Compares from the boss cell onwards, which is the centre cell in room 20. It keeps the boss
    // background even as the current room, and the two blank cells after it use the plain marker
    // sprite for both images.
    EXPECT_EQ(Strip(run).substr(Strip(run).find("-/BossMarker")),
              "-/BossMarker/BossBackground -/StageMarker/StageMarker "
              "-/StageMarker/StageMarker");
}

TEST_F(StageTest, FreshRunShowsNoStripInTheStartRoomAndTheStripAfterTheFirstGate) {
    GameManager& run = LoadStage();
    BeginPlay();
    EXPECT_FALSE(run.stageUIPanel->activeSelf());
    ASSERT_TRUE(PassGate());
    EXPECT_TRUE(run.stageUIPanel->activeSelf());
    EXPECT_EQ(Texts(run), "_,_,1,2,3");
}

// The bossLook flag belongs to the exit gate of the entered room, not to the gate the hero came
// through.
struct GateCase {
    int32_t enteredRoom;
    bool bossLook;
};

TEST_F(StageTest, OnlyRoomNineteensExitGateShowsTheBossLook) {
    GameManager& run = LoadStage(2, 0);
    BeginPlay();
    const GateCase cases[] = {{1, false}, {9, false}, {11, false}, {19, true}};
    for (const GateCase& c : cases) {
        // Puts the run in the cleared room just before the wanted one, so one PassGate lands in
        // enteredRoom. Both stage counters are set together to keep them in agreement.
        run.currentStage = c.enteredRoom - 1;
        run.tempCurrentStage = run.currentStage;
        run.gameState = GameState::Clear;
        ASSERT_TRUE(PassGate()) << c.enteredRoom;
        ASSERT_EQ(run.currentStage, c.enteredRoom);
        EXPECT_EQ(run.arrowImages[1]->sprite->name, c.bossLook ? "BossArrow" : "Arrow") << c.enteredRoom;
        // The entered room is finished before the next case overwrites the counters, so no living
        // enemies carry over into the next entry.
        KillRoom();
        StepFrames(5);
    }
}

TEST_F(StageTest, ArenaTakesTheChaptersLooksAndTheBossGateItsOwn) {
    GameManager& run = LoadStage(2, 0);
    // Chapters are counted from 0 in the code and from 1 in the material names, so chapter 2 takes
    // the looks that begin with Ch3.
    EXPECT_EQ(run.chapterMapReandererArr[0]->sharedMaterial()->name, "Ch3_Floor0");
    EXPECT_EQ(run.chapterMapReandererArr[3]->sharedMaterial()->name, "Ch3_Floor1");
    EXPECT_EQ(run.chapterMapGateStandMeshArr[1]->sharedMaterial()->name, "Ch3_GateStand");
    EXPECT_EQ(run.templeMeshRenderer->sharedMaterial()->name, "Ch3_Temple");
    EXPECT_EQ(run.gateMeshes[2]->sharedMaterial()->name, "Ch3_Gate");
    BeginPlay();
    // From 18 the gate leads into room 19, whose exit opens on the boss room. The same meshes that
    // had the chapter's gate material at load must now have the boss one.
    run.currentStage = 18;
    ASSERT_TRUE(PassGate());
    EXPECT_EQ(run.gateMeshes[2]->sharedMaterial()->name, "Ch3_BossGate");
    EXPECT_EQ(run.gateMeshes[3]->sharedMaterial()->name, "Ch3_BossGate");
}

TEST_F(StageTest, ChapterSevenGatesShowTheirEffectsInsteadOfLeaves) {
    GameManager& run = LoadStage(6, 0);
    ASSERT_TRUE(run.gateEffects[2]);
    EXPECT_FALSE(run.gateAnimators[2]->gameObject()->activeSelf());
    // The start room's gate is open: slot 1's effects are shown.
    EXPECT_TRUE(run.gateEffects[2]->activeSelf());
    EXPECT_TRUE(run.gateEffects[3]->activeSelf());
    EXPECT_FALSE(run.gateEffects[0]->activeSelf());
    BeginPlay();
    ASSERT_TRUE(PassGate());
    // Entering a room closes its gate, which hides the effects; killing the room opens it and
    // shows them again.
    EXPECT_FALSE(run.gateEffects[2]->activeSelf());
    KillRoom();
    EXPECT_TRUE(run.gateEffects[2]->activeSelf());
}

TEST_F(StageTest, EnteredRoomHasANavigationMeshAroundItsObstacles) {
    GameManager& run = LoadStage();
    BeginPlay();
    ASSERT_TRUE(PassGate());
    engine::NavMeshHit hit;
    // A spawn point must find the mesh within 1.0. The probe inside the wall uses a radius of just
    // 0.2, because a wide one could reach walkable ground beside the wall and hide a missing
    // cut-out.
    const engine::Vector3 spawn = run.enemySpawnManager->mapPos[12];
    EXPECT_TRUE(engine::NavMesh::SamplePosition(spawn, hit, 1.0f, engine::NavMesh::AllAreas));
    // A wall of the room is carved out.
    EXPECT_FALSE(engine::NavMesh::SamplePosition(engine::Vector3(-6.5f, 0.0f, 0.0f), hit, 0.2f,
                                                 engine::NavMesh::AllAreas));
}

// ---- scaling, boss multipliers, hell factors ----

struct BossCase {
    // Here n is the stage number over all chapters, chapter x 5 + stage with both counted from 0;
    // chapter 2, stage 3 is number 13.
    int32_t n;
    int32_t multiplier;
};

TEST(GameManagerRules, BossHealthMultiplierByStageNumber) {
    // The pairs sit on both sides of each step: 20 up to number 8, then 2 more at 9, 14, 19, 24,
    // 29 and 34. From 35 on the value is 30 again, so 34 is the one number here with 32.
    const BossCase cases[] = {{0, 20},  {1, 20},  {8, 20},  {9, 22},  {13, 22}, {14, 24}, {18, 24}, {19, 26},
                              {23, 26}, {24, 28}, {28, 28}, {29, 30}, {33, 30}, {34, 32}, {35, 30}, {39, 30}};
    for (const BossCase& c : cases) EXPECT_EQ(GameManager::BossHpMultiplier(c.n), c.multiplier) << c.n;
}

TEST(GameManagerRules, HellFactorsRaiseAttackAndMultiplyHealthAndRewards) {
    // Expected results: attack gains a flat 400 (25 to 425), health is multiplied by 5 (400 to
    // 2000), and gold, experience and the scroll amount double. The two drop chances stay as they
    // were.
    StageMonsterInfo info;
    info.monster_atk = 25;
    info.monster_hp = 400;
    info.monster_gold = 8;
    info.monster_exp = 4;
    info.boss_gold = 400;
    info.boss_exp = 150;
    info.scroll_amount = 1;
    info.scroll_drop = 10;
    info.item_drop = 5;
    GameManager::ApplyHellFactors(info);
    EXPECT_EQ(info.monster_atk, 425);
    EXPECT_EQ(info.monster_hp, 2000);
    EXPECT_EQ(info.monster_gold, 16);
    EXPECT_EQ(info.monster_exp, 8);
    EXPECT_EQ(info.boss_gold, 800);
    EXPECT_EQ(info.boss_exp, 300);
    EXPECT_EQ(info.scroll_amount, 2);
    EXPECT_EQ(info.scroll_drop, 10);
    EXPECT_EQ(info.item_drop, 5);
    // Health that would pass 32 bits stops at the largest value.
    info.monster_hp = 1000000000;
    // Five times 1000000000 is 5000000000, which does not fit in int32_t, so the product has to be
    // limited rather than wrap to a wrong or negative health. The other fields are raised a second
    // time by this call and are not compared again.
    GameManager::ApplyHellFactors(info);
    EXPECT_EQ(info.monster_hp, 2147483647);
}

TEST_F(StageTest, HellRunAppliesItsFactorsOnceToTheRunCopyOnly) {
    GameManager& run = LoadStage(0, 0, 1);
    // The table entry serves as the unraised base. If the factors were written into the table or
    // applied twice, the differences below would no longer be exactly +400, x5 and x2.
    const StageMonsterInfo& table = data->stageInfo.at(0);
    EXPECT_EQ(run.chapterInfo.monster_atk, table.monster_atk + 400);
    EXPECT_EQ(run.chapterInfo.monster_hp, table.monster_hp * 5);
    EXPECT_EQ(run.chapterInfo.scroll_amount, table.scroll_amount * 2);
}

// Puts one listed enemy of each given kind into the current room.
StageInfo& RoomWith(GameManager& run, int32_t room, const std::vector<bool>& splitChildren) {
    // The room is built by hand, without the enemy spawner, so a test knows exactly which enemies
    // are listed and in what order.
    auto* go = engine::GameObject::Create("TestRoom");
    auto* stage = go->AddComponent<StageInfo>();
    EnemyStatus* parent = nullptr;
    for (bool child : splitChildren) {
        auto* e = engine::GameObject::Create("Enemy", go->transform())->AddComponent<EnemyStatus>();
        // A true entry is a split child of the nearest false entry before it, so a list should
        // start with false; a leading true would get a null parent. {false, true, true} is one
        // parent with two children.
        if (child) {
            e->isSplit = true;
            e->splitParent = parent;
        } else {
            parent = e;
        }
        stage->AddEnemy(e);
    }
    // The living count is set to agree with the list. Tests that need a miscount change it
    // afterwards.
    stage->livingEnemyCount = static_cast<int32_t>(stage->enemyList.size());
    // Makes this the room that the manager's methods work on, in place of the one it was in. The
    // game state is left alone, so tests of clearing set it themselves.
    run.currentStageInfo = stage;
    run.currentStage = room;
    return *stage;
}

// The fields atk and hp are the chapter's values before scaling; damage and maxHp are what the
// enemy must end up with in that room.
struct ScaleCase {
    int32_t difficulty;
    int32_t room;
    int32_t atk;
    int32_t hp;
    bool splitChild;
    int32_t damage;
    int32_t maxHp;
};

TEST_F(StageTest, RoomScalingRoundsEachProductHalfToEven) {
    GameManager& run = LoadStage(2, 0);
    const ScaleCase cases[] = {
        {0, 1, 100, 1000, false, 100, 1000},   // rooms 1 to 4: base values
        {1, 3, 100, 1000, false, 100, 600},    // hell rooms 1 to 4: 0.6 of the (already raised) health
        {0, 10, 100, 1000, false, 130, 1600},  // room 10: 1.3 and 1.6
        {0, 10, 100, 1000, true, 65, 800},     // its split child: half of each before rounding
        {0, 15, 3, 5, false, 4, 10},           // 1.5 x 3 = 4.5 rounds to 4 (half to even)
        {0, 15, 5, 5, false, 8, 10},           // 1.5 x 5 = 7.5 rounds to 8
        {1, 19, 1, 3, true, 1, 3},             // 0.75 rounds to 1, 2 x 3 x 0.5 = 3
    };
    for (const ScaleCase& c : cases) {
        // The stage was loaded in normal difficulty and the field is changed afterwards, so the
        // hell factors of loading are not mixed in and atk and hp are exactly the inputs of the
        // scaling.
        run.chapterDifficulty = c.difficulty;
        run.chapterInfo.monster_atk = c.atk;
        run.chapterInfo.monster_hp = c.hp;
        StageInfo& stage =
            c.splitChild ? RoomWith(run, c.room, {false, true}) : RoomWith(run, c.room, {false});
        run.SetEnemyStatusFactor();
        // The last listed enemy is the one checked: the child when the case has a split pair,
        // otherwise the single enemy.
        const EnemyStatus& e = *EnemyStatus::Of(stage.enemyList.back().get());
        EXPECT_EQ(e.damage, c.damage) << "room " << c.room;
        EXPECT_EQ(e.maxHp, c.maxHp) << "room " << c.room;
        EXPECT_EQ(e.currentHp, e.maxHp);
    }
}

TEST_F(StageTest, HellRoomsOneToFourHaveThreeTimesTheNormalFirstRoomHealth) {
    GameManager& hell = LoadStage(0, 0, 1);
    const int32_t base = data->stageInfo.at(0).monster_hp;
    StageInfo& room = RoomWith(hell, 2, {false, false});
    hell.SetEnemyStatusFactor();
    // Loading a hell stage multiplies health by 5 and rooms 1 to 4 then take 0.6 of it, so 5 x 0.6
    // = 3. Attack has no room factor here and keeps just the flat 400.
    EXPECT_EQ(room.enemyList[0]->maxHp, base * 3);
    EXPECT_EQ(room.enemyList[0]->damage, data->stageInfo.at(0).monster_atk + 400);
}

TEST_F(StageTest, SummonedEnemiesTakeHalfOfTheRoomsValues) {
    GameManager& run = LoadStage(1, 0);
    run.chapterInfo.monster_atk = 101;
    run.chapterInfo.monster_hp = 1001;
    run.currentStage = 12;                      // factors 1.3 and 1.6
    EXPECT_EQ(run.GetSummonEnemyDamage(), 66);  // 65.65
    EXPECT_EQ(run.GetSummonEnemyHp(), 801);     // 800.8
    // In hell the health factor of this room is 1.5 instead of 1.6. The fivefold health of a hell
    // load plays no part, since monster_hp was written by hand.
    run.chapterDifficulty = 1;
    EXPECT_EQ(run.GetSummonEnemyHp(), 751);  // 1.5 x 1001 x 0.5 = 750.75
}

struct BossRoomCase {
    int32_t chapter;
    int32_t stage;
    int32_t difficulty;
    int32_t multiplier;  // 0: the template's health stands (times 5 in hell)
};

TEST_F(StageTest, BossRoomHealthByStagePlace) {
    // The stage number picks the multiplier: 2 x 5 + 3 = 13 gives 22, 6 x 5 + 4 = 34 gives 32, and
    // 6 x 5 + 3 = 33 gives 30. Number 0 is the exception, where the boss keeps the health of its
    // template although BossHpMultiplier(0) is 20.
    const BossRoomCase cases[] = {{2, 3, 0, 22}, {6, 4, 0, 32}, {6, 3, 0, 30},
                                  {0, 1, 0, 20}, {0, 0, 0, 0},  {0, 0, 1, 0}};
    for (const BossRoomCase& c : cases) {
        GameManager& run = LoadStage(c.chapter, c.stage, c.difficulty);
        // Builds the boss room directly, without playing through the rooms before it.
        run.LoadBossStage();
        ASSERT_TRUE(run.bossStageInfos[0]) << c.chapter << "/" << c.stage;
        const EnemyStatus& boss = *EnemyStatus::Of(run.bossStageInfos[0]->enemyList[0].get());
        if (c.multiplier > 0) {
            // The base is the run's own chapterInfo, so the check holds whatever the data table
            // contains. Attack takes a fixed 1.5 in place of a multiplier by stage number.
            EXPECT_EQ(boss.maxHp, c.multiplier * run.chapterInfo.monster_hp) << c.chapter << "/" << c.stage;
            EXPECT_EQ(boss.damage,
                      engine::Mathf::RoundToInt(1.5f * static_cast<float>(run.chapterInfo.monster_atk)));
        } else if (c.difficulty == 1) {
            // The first stage's boss has 3000 health in its template, and hell makes that 15000;
            // damage is compared in the normal case alone.
            EXPECT_EQ(boss.maxHp, 3000 * 5);
        } else {
            EXPECT_EQ(boss.maxHp, 3000);
            EXPECT_EQ(boss.damage, 40);
        }
        EXPECT_EQ(boss.currentHp, boss.maxHp);
    }
}

// ---- elites ----

struct EliteCase {
    // The listed field is how many enemies the room holds, and elites is how many of them must be
    // marked.
    int32_t difficulty;
    int32_t chapter;
    int32_t room;
    int32_t listed;
    int32_t elites;
};

int32_t Elites(const StageInfo& stage) {
    int32_t n = 0;
    for (const auto& e : stage.enemyList) n += e->isElite ? 1 : 0;
    return n;
}

TEST_F(StageTest, ElitesPerDifficultyChapterAndRoom) {
    GameManager& run = LoadStage();
    // Hell marks half of the room in rooms 3 and 12, with one marked when a single enemy is
    // listed, and the whole of room 10. In normal difficulty chapter 0 has none in room 6 and
    // three in room 10, or fewer if the room holds fewer: two listed give two. The row with
    // difficulty 2 expects none.
    const EliteCase cases[] = {
        {1, 0, 3, 4, 2},  {1, 0, 3, 1, 1},  {1, 0, 12, 6, 3}, {1, 0, 10, 7, 7},
        {1, 5, 10, 5, 5}, {0, 0, 6, 6, 0},  {0, 0, 10, 7, 3}, {0, 0, 10, 2, 2},
        {0, 1, 6, 6, 1},  {0, 1, 10, 7, 7}, {0, 4, 14, 8, 1}, {2, 3, 10, 5, 0},
    };
    for (const EliteCase& c : cases) {
        run.chapterDifficulty = c.difficulty;
        run.chapterIdx = c.chapter;
        // A fresh room per case keeps the elite marks of the previous case out of the count.
        StageInfo& stage = RoomWith(run, c.room, std::vector<bool>(static_cast<size_t>(c.listed), false));
        run.SetEliteEnemy();
        EXPECT_EQ(Elites(stage), c.elites)
            << c.difficulty << "/" << c.chapter << "/" << c.room << "/" << c.listed;
    }
}

TEST_F(StageTest, SplitFamilyYieldsOneEliteOnItsParent) {
    GameManager& run = LoadStage();
    run.chapterDifficulty = 1;
    // A parent and its two children are three list entries but must be treated as one enemy, so
    // the mark may not land on a child.
    StageInfo& stage = RoomWith(run, 12, {false, true, true});
    run.SetEliteEnemy();
    EXPECT_TRUE(stage.enemyList[0]->isElite);
    EXPECT_FALSE(stage.enemyList[1]->isElite);
    EXPECT_FALSE(stage.enemyList[2]->isElite);
}

// ---- drops ----

struct DropCase {
    // The expected kind is 1 for an item, 2 for a scroll and 0 for nothing; acquired is the run's
    // comma-separated item list.
    float roll;
    const char* acquired;
    int32_t kind;
};

TEST(GameManagerRules, DropRollsAndTheItemCutOff) {
    StageMonsterInfo info;
    info.item_drop = 10;
    info.scroll_drop = 5;
    // With these chances a roll below 2 is an item, from 2 to below 10 a scroll, and from 10 on
    // nothing. Each upper end is open: 1.999 gives 1 but 2.0 gives 2. Both long lists name four
    // items, yet the text of 9 characters still allows an item and the one of 10 does not. A roll
    // cut off this way gives nothing rather than a scroll, and scroll rolls are unaffected.
    const DropCase cases[] = {
        {1.5f, "", 1},           {7.0f, "", 2},           {12.0f, "", 0}, {1.999f, "", 1},
        {2.0f, "", 2},           {9.99f, "", 2},          {10.0f, "", 0}, {1.5f, "3,15,22,7", 1},
        {1.5f, "3,15,22,17", 0}, {7.0f, "3,15,22,17", 2},
    };
    for (const DropCase& c : cases) {
        EXPECT_EQ(GameManager::DropKindOfRoll(c.roll, 2.0f, info, c.acquired), c.kind)
            << c.roll << " with " << c.acquired;
    }
}

TEST_F(StageTest, ItemsAndScrollsCountWhenTheyDrop) {
    GameManager& run = LoadStage();
    run.chapterInfo.scroll_type_1 = 3;
    run.chapterInfo.scroll_type_2 = 5;
    int32_t kindZero = 0;
    for (int32_t i = 0; i < 300; ++i) {
        // The first argument selects the kind of drop, 1 for scrolls, and the second is the
        // amount, so 300 calls of 2 must add up to 600 over the three possible slots.
        const int32_t kind = run.AcquireItem(1, 2);
        EXPECT_TRUE(kind == 3 || kind == 5 || kind == 0) << kind;
        kindZero += kind == 0 ? 1 : 0;
    }
    EXPECT_EQ(run.tempAcquiredGoods[0] + run.tempAcquiredGoods[3] + run.tempAcquiredGoods[5], 600);
    // Slot 0 is expected about once in three calls, near 100 of 300. The bounds are wide enough
    // that random spread should practically not fail the test, but a slot that is never or nearly
    // always picked does.
    EXPECT_GT(kindZero, 60);
    EXPECT_LT(kindZero, 140);
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t idx = run.AcquireItem(0, 1);
        EXPECT_GE(idx, 1);
        EXPECT_LE(idx, 32);
    }
    EXPECT_EQ(run.acquiredItemIdx.size(), 4u);
    // Four entries need three commas, and the list must not begin with one, so the first item is
    // added without a separator.
    EXPECT_EQ(std::count(run.acquiredItem.begin(), run.acquiredItem.end(), ','), 3);
    EXPECT_EQ(run.acquiredItem.front() != ',', true);
}

TEST_F(StageTest, NoItemDropsBeforeTheTutorialEnds) {
    GameManager& run = LoadStage();
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 6;
    // The chances are raised far beyond normal so that twenty empty results come from the tutorial
    // index and not from bad luck.
    run.chapterInfo.item_drop = 1000;
    run.itemDropPercent = 1.0f;
    for (int32_t i = 0; i < 20; ++i) run.DropItem(engine::Vector3::zero);
    EXPECT_TRUE(run.acquiredItemIdx.empty());
    EXPECT_TRUE(run.dropItemBoxes.empty());
}

// A ball's in-game experience is random within ten values, from low to low + 9.
struct ExpCase {
    int32_t room;
    int32_t low;
};

TEST_F(StageTest, ExperienceBallsPerKillAndTheirValuesByRoom) {
    GameManager& run = LoadStage();
    const ExpCase cases[] = {{1, 40}, {4, 40}, {6, 60}, {9, 60}, {10, 80}, {19, 80}};
    for (const ExpCase& c : cases) {
        // Releases the balls of the previous case, so the sums below cover a single kill.
        run.ResetExpBall();
        run.currentStage = c.room;
        // This is the number of balls still owed to the room; a normal kill pays it out and must
        // bring it to 0.
        run.expBallCount = 5;
        run.DropExp(engine::Vector3::zero, false, true);
        EXPECT_EQ(run.expBallCount, 0);
        int32_t used = 0;
        int32_t gold = 0;
        int32_t exp = 0;
        for (const auto& ball : run.expBalls) {
            if (!ball->isUsed) continue;
            ++used;
            EXPECT_GE(ball->inGameExp, c.low) << c.room;
            EXPECT_LE(ball->inGameExp, c.low + 9) << c.room;
            gold += ball->userGold;
            exp += ball->userExp;
        }
        EXPECT_EQ(used, 5);
        // The gold is split over five balls and its total may differ from monster_gold by one,
        // while the experience must add up exactly.
        EXPECT_GE(gold, run.chapterInfo.monster_gold - 1);
        EXPECT_LE(gold, run.chapterInfo.monster_gold + 1);
        EXPECT_EQ(exp, run.chapterInfo.monster_exp);
    }
    // The pool only grows: one kill's balls are reused by the next.
    EXPECT_EQ(run.expBalls.size(), 5u);
}

TEST_F(StageTest, SplitChildWithoutDropsGivesExperienceButNoGoldAndOwesNothing) {
    GameManager& run = LoadStage();
    run.currentStage = 3;
    run.expBallCount = 10;
    // The last argument says whether the kill carries drops. Without it the balls still give
    // in-game experience but no user gold or experience, and the 10 owed balls stay owed, because
    // this child was not counted among them.
    run.DropExp(engine::Vector3::zero, false, false);
    EXPECT_EQ(run.expBallCount, 10);
    for (const auto& ball : run.expBalls) {
        EXPECT_EQ(ball->userGold, 0);
        EXPECT_EQ(ball->userExp, 0);
        EXPECT_GE(ball->inGameExp, 40);
    }
}

TEST_F(StageTest, BossKillCarriesTheBossRewards) {
    GameManager& run = LoadStage();
    // The second argument marks a boss kill, which makes the balls share boss_exp instead of
    // monster_exp.
    run.DropExp(engine::Vector3::zero, true, true);
    int32_t exp = 0;
    for (const auto& ball : run.expBalls) exp += ball->userExp;
    EXPECT_EQ(exp, run.chapterInfo.boss_exp);
}

TEST_F(StageTest, RunGoodsCountOnlyWhileAcquiring) {
    GameManager& run = LoadStage();
    run.AcquireUserGoldAndExp(10, 3);
    run.AcquireUserGoldAndExp(5, 1);
    // Slot 9 holds the gold, 10 + 5, and slot 10 the experience, 3 + 1. Indices outside the array,
    // like 11 and -1 below, return 0.
    EXPECT_EQ(run.GetTempAcquiredGoods(9), 15);
    EXPECT_EQ(run.GetTempAcquiredGoods(10), 4);
    run.canAcquire = false;
    run.AcquireUserGoldAndExp(100, 100);
    EXPECT_EQ(run.GetTempAcquiredGoods(9), 15);
    EXPECT_EQ(run.GetTempAcquiredGoods(11), 0);
    EXPECT_EQ(run.GetTempAcquiredGoods(-1), 0);
}

TEST_F(StageTest, SixthNoticeIsNotShownWhileFiveAreUp) {
    GameManager& run = LoadStage();
    // All six requests come without a frame in between, so no notice can expire and free its slot.
    // The slots keep 10 to 14, and the sixth, 15, must not replace any of them.
    for (int32_t i = 0; i < 6; ++i) run.StartItemAcquireEffect(0, 10 + i, 1);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(run.acquiredItemSlots[i]->isUsed);
        EXPECT_EQ(run.acquiredItemSlots[i]->itemIndex, 10 + static_cast<int32_t>(i));
    }
}

// ---- in-run levels ----

TEST_F(StageTest, LevelUpsOpenTheSkillChoiceOneAfterAnotherAndStopAboveEleven) {
    // A sword hero: a hero of an attack class is offered level-up skills.
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = 1;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = 1;
    GameManager& run = LoadStage();
    BeginPlay();  // the run's first choice, answered
    PlayerStatus& hero = *PlayerStatus::instance;
    run.PlayerLevelUp();
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.requireExp, 1000);
    EXPECT_FALSE(SkillChoiceOpen());  // the level-up effect plays first
    StepSeconds(0.35f);
    EXPECT_TRUE(SkillChoiceOpen());
    // Two more while the choice is open: each waits for the one before to be answered.
    run.PlayerLevelUp();
    run.PlayerLevelUp();
    StepSeconds(0.35f);
    int32_t answered = 0;
    // The limit of 5 keeps a choice that reopens forever from hanging the test. Three answers are
    // expected, one for each level-up, and the frames after each pick let the waiting one open.
    for (; SkillChoiceOpen() && answered < 5; ++answered) {
        EXPECT_GE(TakePick(), 0);
        StepFrames(2);
    }
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(hero.requireExp, 2500);
    // From 11 the level still rises to 12, but no choice opens and the required experience stays
    // at 2500.
    hero.level = 11;
    run.PlayerLevelUp();
    StepSeconds(0.35f);
    EXPECT_EQ(hero.level, 12);
    EXPECT_FALSE(SkillChoiceOpen());
    EXPECT_EQ(hero.requireExp, 2500);
}

TEST_F(StageTest, ExpBallBeyondALevelRaisesTheLevelOnceAndKeepsTheRest) {
    GameManager& run = LoadStage();
    BeginPlay();
    PlayerStatus& hero = *PlayerStatus::instance;
    hero.currentExp = 250;
    run.DropExp(hero.transform()->position(), false, true);
    ExpBall& ball = *run.expBalls[0];
    // The value is overwritten after the drop, since DropExp gives it a random one. 250 + 400 =
    // 650 pays for the first level at 300 and leaves 350, which is below the 1000 needed for the
    // next.
    ball.inGameExp = 400;
    // Calls the trigger handler directly with the hero's collider, so no physics step or flight of
    // the ball is needed.
    ball.OnTriggerEnter(*hero.GetComponent<engine::Collider>());
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.currentExp, 350);
    EXPECT_FALSE(ball.isUsed);
    EXPECT_FALSE(ball.gameObject()->activeSelf());
}

// ---- room clear ----

TEST_F(StageTest, RoomIsNotClearWhileAnEnemyLivesOrBallsAreOwed) {
    GameManager& run = LoadStage();
    StageInfo& stage = RoomWith(run, 3, {false, false});
    run.gameState = GameState::Start;
    stage.livingEnemyCount = 0;  // a miscount: a listed enemy still lives
    run.IsClearStage();
    EXPECT_FALSE(run.clearStage);
    EXPECT_EQ(run.gameState, GameState::Start);
    // Writing the flag instead of calling Die keeps the death sequence from running, so each clear
    // test here is an explicit call. Now the owed balls are all that holds the room open.
    stage.enemyList[0]->living = false;
    stage.enemyList[1]->living = false;
    run.expBallCount = 5;
    run.IsClearStage();
    EXPECT_FALSE(run.clearStage);
    run.expBallCount = 0;
    run.IsClearStage();
    EXPECT_TRUE(run.clearStage);
    EXPECT_EQ(run.gameState, GameState::Clear);
    EXPECT_TRUE(run.isActGateAni);
}

TEST_F(StageTest, LivingCountNeverFallsBelowZeroAndADeathCountsOnce) {
    GameManager& run = LoadStage();
    StageInfo& stage = RoomWith(run, 3, {false, false});
    run.gameState = GameState::Start;
    EnemyStatus& first = *EnemyStatus::Of(stage.enemyList[0].get());
    first.Die();
    first.Die();
    // A hit on a dead enemy must not count as another death: three calls on the same enemy take
    // the count from 2 to 1 and no further.
    first.Damaged(engine::Vector3::zero, 0, 100, 0, 0, false, 0);
    EXPECT_EQ(stage.livingEnemyCount, 1);
    EXPECT_NE(run.gameState, GameState::Clear);
    // Calling the room directly goes past the guard in Die, so each call lowers the count. The
    // first takes it from 1 to 0, the second must leave it at 0.
    stage.OnEnemyDeath(first);
    stage.OnEnemyDeath(first);
    EXPECT_EQ(stage.livingEnemyCount, 0);
    // The count says 0 but the second enemy lives: the room waits for it.
    run.IsClearStage();
    EXPECT_NE(run.gameState, GameState::Clear);
    EnemyStatus::Of(stage.enemyList[1].get())->Die();
    // The death sequence counts the kill and tests the clear after the death animation's time.
    StepSeconds(0.4f);
    EXPECT_EQ(run.gameState, GameState::Clear);
}

TEST_F(StageTest, SummonedEnemyMidRoomKeepsTheRoomOpenUntilItDies) {
    GameManager& run = LoadStage();
    StageInfo& stage = RoomWith(run, 3, {false});
    run.gameState = GameState::Start;
    auto* summoned = engine::GameObject::Create("Summoned")->AddComponent<EnemyStatus>();
    summoned->isSummoned = true;
    run.AddMonster(summoned);
    run.AddMonster(summoned);  // registered once
    EXPECT_EQ(stage.livingEnemyCount, 2);
    EXPECT_EQ(stage.enemyList.size(), 2u);
    // A summoned enemy is appended after the room's own ones, so existing list indices stay valid.
    EXPECT_EQ(run.GetEnemyListIdx(summoned), 1);
    EnemyStatus::Of(stage.enemyList[0].get())->Die();
    StepSeconds(0.4f);
    EXPECT_NE(run.gameState, GameState::Clear);
    const size_t balls = run.expBalls.size();
    summoned->Die();
    StepSeconds(0.4f);
    EXPECT_EQ(run.expBalls.size(), balls);  // a summoned enemy drops nothing
    // The summoned enemy holds the room open but is no kill for the run's total, so the two
    // counters end differently.
    EXPECT_EQ(run.killEnemyCount, 1);
    EXPECT_EQ(stage.livingEnemyCount, 0);
    EXPECT_EQ(run.gameState, GameState::Clear);
}

TEST_F(StageTest, SecondClearTestAfterTheClearOnlyEmptiesTheBoxList) {
    GameManager& run = LoadStage();
    // An empty list satisfies the clear condition at once, which isolates what room 10 does on
    // clearing.
    RoomWith(run, 10, {});
    run.gameState = GameState::Start;
    run.isActGateAni = false;  // entering the room closed its gate
    run.IsClearStage();
    EXPECT_TRUE(run.devil->gameObject()->activeSelf());
    EXPECT_FALSE(run.isActGateAni);  // the devil opens room 10's gate
    // Hidden by hand so that a repeated clear would be noticed: if the second test ran the clear
    // steps again, the devil would reappear.
    run.devil->gameObject()->SetActive(false);
    run.IsClearStage();
    EXPECT_FALSE(run.devil->gameObject()->activeSelf());
    run.OpenGate();
    EXPECT_TRUE(run.isActGateAni);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), 10);
}

TEST_F(StageTest, BossRoomClearEndsTheRunOnce) {
    GameManager& run = LoadStage();
    RoomWith(run, 20, {});
    run.gameState = GameState::Start;
    run.IsClearStage();
    // Clearing room 20 goes to End rather than Clear, as no further gate follows.
    EXPECT_EQ(run.gameState, GameState::End);
}

TEST_F(StageTest, EnemyListQueries) {
    GameManager& run = LoadStage();
    StageInfo& stage = RoomWith(run, 3, {false, false, false});
    stage.enemyList[0]->transform()->SetPosition(engine::Vector3(0, 0, 0));
    // At 7.1 this enemy lies just outside the search range, while the next one at 6.9 is inside.
    // Once the enemy at 6.9 is dead the answer is therefore -1 and not this index.
    stage.enemyList[1]->transform()->SetPosition(engine::Vector3(7.1f, 0, 0));
    stage.enemyList[2]->transform()->SetPosition(engine::Vector3(0, 0, 6.9f));
    EXPECT_EQ(run.GetMinDistanceEnemy(stage.enemyList[0].get()), 2);
    stage.enemyList[2]->living = false;
    EXPECT_EQ(run.GetMinDistanceEnemy(stage.enemyList[0].get()), -1);
    auto* other = engine::GameObject::Create("Elsewhere")->AddComponent<EnemyStatus>();
    EXPECT_EQ(run.GetEnemyListIdx(other), -1);
    auto* list = run.GetCurrentStageEnemyList();
    ASSERT_NE(list, nullptr);
    // Each enemy stores its own position in the list, and the two must match.
    EXPECT_EQ((*list)[2]->enemyListIdx, 2);
}

// ---- the boss room ----

struct BossStoryCase {
    // The story flag says whether panels open both on entering the boss room and after the kill.
    int32_t chapter;
    int32_t stage;
    int32_t chapterClear;
    bool story;
};

TEST_F(StageTest, BossRoomOpensItsBarAndTheStoriesAtTheChaptersFrontier) {
    // The first case is the one that shows stories. The others change one thing each: a lower
    // chapter_clear, an earlier stage, and a higher chapter_clear.
    const BossStoryCase cases[] = {
        {1, 4, 180, true}, {1, 4, 160, false}, {1, 3, 180, false}, {1, 4, 200, false}};
    for (const BossStoryCase& c : cases) {
        GameManager& run = LoadStage(c.chapter, c.stage);
        PlayerInfoTestAccess::Edit(*player).chapter_clear = c.chapterClear;
        // PlayerPrefs outlive the reload of the stage, so a story index stored by one case would
        // otherwise carry over into the next.
        engine::PlayerPrefs::DeleteKey("LocalStoryIdx");
        BeginPlay();
        run.currentStage = 19;
        ASSERT_TRUE(PassGate());
        UIManager& ui = *UIManager::instance;
        const EnemyStatus& boss = *EnemyStatus::Of(run.currentStageInfo->enemyList[0].get());
        EXPECT_TRUE(ui.isBossHpBarShown);
        EXPECT_EQ(ui.bossHpBarMax, boss.maxHp);
        EXPECT_FALSE(ui.isPlayerLevelUIShown);
        EXPECT_EQ(ui.storyPanelIdx.has_value(), c.story) << c.chapterClear;
        // Closes the entry story before the boss dies, so the panel index checked afterwards can
        // only come from the closing story.
        if (c.story) ui.OffStoryPanel(*ui.storyPanelIdx);
        KillRoom();
        EXPECT_FALSE(ui.isBossHpBarShown);
        if (c.story) {
            // With a closing story the run does not end yet, so End must not be set while panel 2
            // is up; without one the kill ends the run straight away.
            EXPECT_EQ(ui.storyPanelIdx, 2);
            EXPECT_NE(run.gameState, GameState::End);
        } else {
            EXPECT_EQ(run.gameState, GameState::End) << c.chapter << "/" << c.stage << "/" << c.chapterClear;
        }
    }
}

TEST_F(StageTest, StartRoomStandsOpenSoTheHeroWalksThroughItsGateIntoTheFirstRoom) {
    GameManager& run = LoadStage();
    BeginPlay();
    JoyStick* stick = JoyStick::instance;
    ASSERT_NE(stick, nullptr);
    stick->Press(engine::Vector2::zero);
    // A drag of the full radius upwards walks the hero towards the gate. This is the one entry
    // here made with the stick instead of PassGate, so it also proves that nothing blocks the way.
    // RunUntil gives up at its limit, and the message then tells where the hero stopped.
    stick->Drag(engine::Vector2(0.0f, stick->radius));
    EXPECT_TRUE(RunUntil([&] { return run.currentStage == 1 && run.gameState == GameState::Start; }, 900))
        << "hero stopped at z " << PlayerStatus::instance->transform()->position().z;
    stick->EndDrag();
}

TEST_F(StageTest, RoomWithoutEnemiesIsClearOnArrival) {
    GameManager& run = LoadStage();
    BeginPlay();
    StageMonsterInfo none;
    // An index of -1 in all five places means no enemy to load, so rooms built from here on come
    // out empty.
    none.monster_index = {-1, -1, -1, -1, -1};
    run.enemySpawnManager->LoadEnemyPrefabs(none);
    // Rooms 1 to 6 were built ahead with enemies; a run far ahead enters one built without.
    for (int32_t i = 0; i < 6; ++i) run.LoadStage();
    // Entry 6 is the seventh room, the first one past the six built with enemies. currentStage is
    // moved along with it so that the room number and the list position stay in step.
    run.stageInfosIdx = 6;
    run.currentStage = 6;
    ASSERT_TRUE(PassGate());
    EXPECT_TRUE(run.currentStageInfo->enemyList.empty());
    // No enemy dies here, so no death can trigger the clear test; the room has to notice it is
    // empty within a frame.
    StepFrames(1);
    EXPECT_EQ(run.gameState, GameState::Clear);
    EXPECT_TRUE(run.isActGateAni);
}

// ---- resume ----

TEST_F(StageTest, SavedRunIsResumedAtItsClearedRoomWithItsGoods) {
    GameManager& first = LoadStage(1, 2);
    EXPECT_FALSE(first.hasSaveData);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HasInGameData"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChapterStage"), 2);
    // These keys imitate a run that cleared room 7. The scroll text has nine values, each followed
    // by a comma, and fills goods slots 0 to 8; gold is stored apart and goes to slot 9. The item
    // list has no trailing comma.
    engine::PlayerPrefs::SetInt("StageIdx", 7);
    engine::PlayerPrefs::SetInt("Gold", 120);
    engine::PlayerPrefs::SetString("AcquiredScrolls", "1,0,2,0,0,0,0,0,0,");
    engine::PlayerPrefs::SetString("AcquiredItems", "3,15");
    engine::SceneManager::LoadScene("Stage");
    StepFrames(2);
    // Loading the scene builds a new manager, so it is fetched again and the earlier reference
    // must not be used from here on.
    GameManager& resumed = *GameModeManager::instance->gameManager;
    EXPECT_TRUE(resumed.hasSaveData);
    EXPECT_EQ(resumed.chapterIdx, 1);
    EXPECT_EQ(resumed.chapterStage, 2);
    EXPECT_EQ(resumed.currentStage, 7);
    EXPECT_EQ(resumed.tempAcquiredGoods[9], 120);
    EXPECT_EQ(resumed.tempAcquiredGoods[2], 2);
    EXPECT_EQ(resumed.acquiredItemIdx, (std::vector<int32_t>{3, 15}));
    // The first generated room stands for the cleared room; the next room is the second one.
    EXPECT_EQ(resumed.stageInfosIdx, 1);
    EXPECT_EQ(resumed.currentStageInfo.get(), resumed.stageInfos[0].get());
    // Room 7 is in the middle, so the strip runs from 5 to 9 with room 5 as the angel.
    EXPECT_EQ(Texts(resumed), "A,6,7,8,9");
}

// ---- a headless run ----

TEST_F(StageTest, HeadlessRunThroughRoomsOneToFour) {
    GameManager& run = LoadStage();
    EXPECT_EQ(run.stageInfos.size(), 5u);
    BeginPlay();
    ASSERT_NE(PlayerStatus::instance, nullptr);
    EXPECT_EQ(run.gameState, GameState::Ready);
    for (int32_t room = 1; room <= 4; ++room) {
        ASSERT_TRUE(PassGate()) << "room " << room;
        EXPECT_EQ(run.currentStage, room);
        // Five rooms are ready at load and each gate passed adds one more, so the run always has
        // rooms built ahead of the hero.
        EXPECT_EQ(run.stageInfos.size(), static_cast<size_t>(5 + room));
        StageInfo& stage = *run.currentStageInfo;
        EXPECT_EQ(stage.stageIdx, room - 1);
        EXPECT_GE(stage.enemyList.size(), 3u);
        EXPECT_EQ(stage.livingEnemyCount, static_cast<int32_t>(stage.enemyList.size()));
        EXPECT_GT(run.expBallCount, 0);
        EXPECT_EQ(run.hpCanvasManager->UsedCount(), static_cast<int32_t>(stage.enemyList.size()));
        // Taken before the kills, because the gold travels with the balls and the comparison makes
        // sense only once all of them have been collected.
        const int32_t goldBefore = run.GetTempAcquiredGoods(9);
        KillRoom();
        EXPECT_EQ(run.gameState, GameState::Clear) << "room " << room;
        EXPECT_EQ(stage.livingEnemyCount, 0);
        EXPECT_TRUE(run.isActGateAni);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIdx"), room);
        // The balls fly to the hero and are collected.
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const auto& ball : run.expBalls)
                    if (ball->isUsed) return false;
                return true;
            },
            600))
            << "room " << room;
        EXPECT_GT(run.GetTempAcquiredGoods(9), goldBefore);
    }
    // Four rooms of at least three enemies make 12 the minimum, so at least one room must have
    // held more.
    EXPECT_GT(run.killEnemyCount, 12);
    EXPECT_GE(PlayerStatus::instance->level, 2);
}

}  // namespace
}  // namespace stage_test
