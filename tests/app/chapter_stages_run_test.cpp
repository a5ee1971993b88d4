// One scripted run of each of the forty chapter stages (eight chapters, stages 1 to 5), with a hero strong
// enough to clear them: each run meets its own stage's boss in room 20 and sees it fall, and meets every
// enemy kind its stage places in the rooms before. The runs are separate cases, so the program's
// shards play them side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "tests/app/chapter_run.h"
#include "tests/support/test_world.h"

namespace {

struct StageCase {
    int32_t chapter;  // from 0
    int32_t stage;    // from 0
};

// A hero of the chapter: the strength of a player who has come through the chapters before, with some
// to spare for the later stages' stronger rooms and bosses.
struct Hero {
    int32_t attack;
    int32_t maxHp;
};
constexpr Hero kHeroes[8] = {{6000, 200000},   {3000, 120000},  {6000, 240000},  {12000, 480000},
                             {40000, 1000000}, {30000, 900000}, {30000, 900000}, {60000, 1600000}};

// What the stage's content says the run should meet: the boss of its boss room and the enemy kinds of its
// stage table row that have a template (the rooms draw only those).
struct StagePlan {
    int32_t bossId = -1;
    std::string bossKind;
    std::set<int32_t> minionKinds;
};

StagePlan PlanOf(const StageCase& c) {
    StagePlan plan;
    test_support::TestWorld world;
    engine::PlayerPrefs::SetInt("Language", 2);
    content::RegisterContent();
    const DataManager* data = DataManager::Create();
    if (!data) return plan;
    const auto row = data->stageInfo.find(c.chapter * 5 + c.stage);
    if (row != data->stageInfo.end()) {
        for (int32_t id : row->second.monster_index) {
            if (id != -1 && engine::Resources::LoadPrefab("Stage/Enemy/" + std::to_string(id)))
                plan.minionKinds.insert(id);
        }
    }
    const std::string path =
        "Stage/Ch" + std::to_string(c.chapter + 1) + "/Boss" + std::to_string(c.stage + 1);
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path)) {
        engine::GameObject* room = engine::Instantiate(*prefab);
        if (const EnemyStatus* boss = room->GetComponentInChildren<EnemyStatus>(true)) {
            plan.bossId = boss->enemyId;
            if (const EnemyController* controller = boss->GetComponent<EnemyController>())
                plan.bossKind = EnemyKindName(*controller);
        }
        engine::Destroy(room);
        world.StepFrames(1);
    }
    return plan;
}

class ChapterStageRun : public testing::TestWithParam<StageCase> {};

TEST_P(ChapterStageRun, MeetsItsBossAndEveryEnemyKindOfItsRooms) {
    const StageCase c = GetParam();
    const StagePlan plan = PlanOf(c);
    ASSERT_FALSE(plan.bossKind.empty()) << "the stage has no boss room";
    ASSERT_FALSE(plan.minionKinds.empty()) << "the stage places no enemy";
    const Hero hero = kHeroes[c.chapter];
    const RunOutcome run = RunStage(c.chapter, c.stage, 7, hero.attack, hero.maxHp);
    std::string log;
    for (const std::string& line : run.log) log += line + "\n";
    ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << log;
    EXPECT_EQ(run.roomsReached, 20) << log;
    EXPECT_TRUE(run.cleared) << log;
    EXPECT_EQ(run.bossId, plan.bossId) << log;
    EXPECT_EQ(run.bossKind, plan.bossKind) << log;
    EXPECT_NE(run.bossKind, "EnemyController") << "the stage's stand-in boss";
    EXPECT_TRUE(run.bossFell) << log;
    EXPECT_EQ(run.minionKinds, plan.minionKinds) << log;
}

std::vector<StageCase> AllStages() {
    std::vector<StageCase> cases;
    for (int32_t chapter = 0; chapter < 8; ++chapter)
        for (int32_t stage = 0; stage < 5; ++stage) cases.push_back({chapter, stage});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ChapterStageRun, testing::ValuesIn(AllStages()),
                         [](const testing::TestParamInfo<StageCase>& info) {
                             return "Chapter" + std::to_string(info.param.chapter + 1) + "Stage" +
                                    std::to_string(info.param.stage + 1);
                         });

}  // namespace
