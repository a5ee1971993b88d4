// A whole melee event run, headless, against the local backend: thirty rooms with the angels and the
// devils, the boss rooms, the result request and the credit on both sides.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/stage/offers/offer_colliders.h"
#include "tests/game/modes/event/event_fixture.h"

namespace event_test {
namespace {

TEST_F(EventStageTest, AMeleeRunIsPlayedToItsResultAndCreditedOnce) {
    const int64_t storedGold = Record()["gold"].get<int64_t>();
    const int64_t gold = player->Record().userGold;
    EventGameManager& run = LoadEvent(1, 0);
    ASSERT_TRUE(RunUntilAnswered([&] { return Record()["event_1"] == 1; }));
    BeginPlay();
    UIManager* ui = UIManager::instance;
    ASSERT_NE(ui, nullptr);
    for (int32_t r = 1; r <= 30; ++r) {
        ASSERT_TRUE(PassEventGate()) << "room " << r;
        ASSERT_EQ(run.currentStage, r);
        if (r % 10 != 0 && r % 5 == 0) {
            EXPECT_TRUE(run.isAngelStage) << r;
            if (ui->angelPanel && ui->angelPanel->activeSelf()) ui->OffAngelPanel(-1);
            continue;
        }
        const bool bossRoom = r % 10 == 0;
        if (bossRoom) {
            EXPECT_EQ(run.currentStageInfo.get(), run.bossStageInfos[static_cast<size_t>(r / 10 - 1)].get());
        } else {
            EXPECT_FALSE(run.currentStageInfo->enemyList.empty()) << r;
        }
        KillRoom();
        ASSERT_TRUE(RunUntil(
            [&] {
                TakePick();
                return run.gameState == GameState::Clear || run.gameState == GameState::End;
            },
            600))
            << "room " << r << " was not cleared";
        CollectBalls();
        if (r == 10 || r == 20) {
            EXPECT_TRUE(run.devil->gameObject()->activeSelf()) << r;
            // The devil's offer is declined: closing it opens the gate.
            ui->OffDevilPanel(-1);
        }
    }
    ASSERT_TRUE(RunUntilAnswered([&] { return run.isResultCredited; })) << run.lastResultCode();
    EXPECT_TRUE(run.lastResultCode() == "OK" || run.lastResultCode() == "LV") << run.lastResultCode();
    EXPECT_EQ(run.stageCount, 30);
    EXPECT_TRUE(run.endedCleared);
    const int32_t sentGold = run.tempAcquiredGoods[9];
    EXPECT_GT(sentGold, 0);
    EXPECT_EQ(player->Record().userGold, gold + sentGold);
    EXPECT_EQ(Record()["gold"].get<int64_t>(), storedGold + sentGold);
    EXPECT_EQ(player->Record().special_token_daily, 15);
    EXPECT_TRUE(run.exitButton->interactable);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData")) << "the run save is gone";

    // The same result sent again (its reply was lost) is answered as the first and credits nothing more.
    const std::string again = Request([&](auto cb) {
        server->Game_Result_Event_1({.user_index = user,
                                     .event_level = 1,
                                     .clear_stage = 30,
                                     .result_gold = sentGold,
                                     .result_exp = run.tempAcquiredGoods[10],
                                     .weapon_type = player->Record().playerAttackType,
                                     .random_seed = run.randomSeed_Server},
                                    cb);
    });
    EXPECT_EQ(again, run.lastResultCode());
    EXPECT_EQ(Record()["gold"].get<int64_t>(), storedGold + sentGold);
    // A second result for the same start under another seed is refused: the run was credited.
    EXPECT_EQ(Request([&](auto cb) {
                  server->Game_Result_Event_1({.user_index = user,
                                               .event_level = 1,
                                               .clear_stage = 30,
                                               .result_gold = sentGold,
                                               .result_exp = 0,
                                               .weapon_type = player->Record().playerAttackType,
                                               .random_seed = "otherSeed"},
                                              cb);
              }),
              "ERROR");
    EXPECT_EQ(Record()["gold"].get<int64_t>(), storedGold + sentGold);
}

}  // namespace
}  // namespace event_test
