#include "game/modes/survival/survival_game_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/math/quaternion.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "game/account/login/login_manager.h"
#include "game/enemies/survival/survival_boss_controller.h"
#include "game/enemies/survival/survival_exp_ball.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "tests/game/modes/survival/survival_fixture.h"
#include "tests/game/stage/ui/result_goods_ui.h"
#include "tests/support/player_info_test_access.h"

namespace {

using survival_test::SurvivalRunTest;

TEST_F(SurvivalRunTest, TheRunPlaysHeroThirteenAtStarZeroWithoutASkin) {
    EXPECT_EQ(modes->gameMode, GameMode::Survival);
    EXPECT_EQ(player->Record().currentHeroIdx, 13);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].heroSkin, -1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[13].heroStar, 0);
    EXPECT_EQ(player->Record().playerAttackType, 1);
    EXPECT_EQ(player->Record().playerWeaponType, 1);
    EXPECT_EQ(game->gameState, GameState::Loading);
    ASSERT_TRUE(game->playerController);
    EXPECT_EQ(game->myToken, 0);
}

TEST_F(SurvivalRunTest, StartSpawnAndTheFirstLoopStepPlaceFifteenPlainEnemies) {
    StartRun();
    EXPECT_EQ(game->gameState, GameState::Start);
    EXPECT_EQ(game->spawnedCount, 15);
    EXPECT_EQ(Field().livingEnemyCount, 15);
    EXPECT_EQ(LivingTypes(), (std::array<int32_t, 4>{15, 0, 0, 0}));
    EXPECT_TRUE(game->IsSpawning());
    // Every point lies 17 to 20 units from the hero (the field's edge is far) on the floor.
    const engine::Vector3 hero = game->playerController->transform()->position();
    for (const auto& enemy : game->survivalEnemies) {
        const engine::Vector3 at = enemy->transform()->position();
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        const float d = engine::Vector3::Distance(engine::Vector3(at.x, 0.0f, at.z),
                                                  engine::Vector3(hero.x, 0.0f, hero.z));
        EXPECT_GE(d, 17.0f - 0.01f);
        EXPECT_LE(d, 20.0f + 0.01f);
    }
    // The loop's next step, 3 s later, places 5 more plain enemies at level 0.
    StepSeconds(3.05f);
    EXPECT_EQ(game->spawnedCount, 20);
    EXPECT_EQ(LivingTypes(), (std::array<int32_t, 4>{20, 0, 0, 0}));
}

// Each minute mark of the counted clock raises the level, places a giant and sends the level's wave; the
// fifth also ends the spawn loop and the clock.
TEST_F(SurvivalRunTest, EachMinuteMarkRaisesTheLevelAndSendsItsWave) {
    game->normalSpawnDelay = 100000.0f;
    StartRun();
    struct Mark {
        int32_t second;
        int32_t level;
        int32_t wave;
        const char* clock;
    };
    const Mark marks[] = {{60, 1, 10, "01 : 00"},
                          {120, 2, 20, "02 : 00"},
                          {180, 3, 20, "03 : 00"},
                          {240, 4, 20, "04 : 00"},
                          {300, 5, 30, "05 : 00"}};
    int32_t giants = 0;
    for (const Mark& m : marks) {
        game->currentTime = m.second - 1;
        const int32_t before = game->spawnedCount;
        StepSeconds(1.0f);
        EXPECT_EQ(game->gameLevel, m.level) << m.second;
        EXPECT_EQ(game->timerText->text, m.clock);
        StepSeconds(5.5f);
        EXPECT_EQ(game->spawnedCount - before, m.wave + 1) << m.second;
        ++giants;
        EXPECT_EQ(LivingTypes()[3], giants) << m.second;
        EXPECT_EQ(game->IsSpawning(), m.level < 5) << m.second;
    }
    // The clock has ended: no sixth level.
    const int32_t last = game->currentTime;
    StepSeconds(2.0f);
    EXPECT_EQ(game->currentTime, last);
    EXPECT_EQ(game->gameLevel, 5);
}

TEST_F(SurvivalRunTest, TheClockCountsOnlyWhileTheRunPlaysAndNoPanelIsOpen) {
    game->normalSpawnDelay = 100000.0f;
    StartRun();
    game->currentTime = 64;
    StepSeconds(1.0f);
    EXPECT_EQ(game->currentTime, 65);
    EXPECT_EQ(game->timerText->text, "01 : 05");
    ui->OnUIPanel = true;
    StepSeconds(3.0f);
    EXPECT_EQ(game->currentTime, 65) << "a panel holds the clock";
    ui->OnUIPanel = false;
    game->gameState = GameState::Clear;
    StepSeconds(3.0f);
    EXPECT_EQ(game->currentTime, 65) << "the clock counts only in play";
}

// The run pays a token for every ten counted seconds, counted on the HUD as they come; a hero who falls
// keeps them: the run's result sends them at the death, with no clear, once.
TEST_F(SurvivalRunTest, TheClockPaysTokensThatADeathSends) {
    game->normalSpawnDelay = 100000.0f;
    ui->acquiredUserGoldText = engine::GameObject::Create("Goods")->AddComponent<engine::Text>();
    scripted->SetReply("/Event/SubStory2_Result", engine::ScriptedReply::Ok("\"OK\""));
    StartRun();
    StepSeconds(9.5f);
    EXPECT_EQ(game->SurvivalToken(), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(game->SurvivalToken(), 1);
    EXPECT_EQ(ui->acquiredUserGoldText->text, "1");
    // A panel holds the clock, and with it the pay.
    ui->OnUIPanel = true;
    StepSeconds(20.0f);
    EXPECT_EQ(game->SurvivalToken(), 1);
    ui->OnUIPanel = false;
    StepSeconds(20.0f);
    EXPECT_EQ(game->currentTime, 30);
    EXPECT_EQ(game->SurvivalToken(), 3);
    EXPECT_EQ(ui->acquiredUserGoldText->text, "3");
    // The hero falls: the end sends what the run earned.
    game->EndGame(false);
    game->ExitChapter_Ready();
    StepSeconds(12.0f);
    EXPECT_EQ(game->SurvivalToken(), 3) << "the clock pays nothing after the end";
    const auto sent = scripted->RequestsTo("/Event/SubStory2_Result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"result_token\":\"3\""), std::string::npos) << sent[0].body;
    EXPECT_NE(sent[0].body.find("\"is_clear\":\"False\""), std::string::npos) << sent[0].body;
    EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), 0);
}

TEST_F(SurvivalRunTest, TheBossArenaOpensOnlyAtADeathAfterTheFifthMinuteWithNoneLeft) {
    game->normalSpawnDelay = 100000.0f;
    StartRun();
    StageInfo* field = game->currentStageInfo.get();
    // Before the fifth minute an empty field is only an empty field.
    KillHorde();
    EXPECT_EQ(Field().livingEnemyCount, 0);
    EXPECT_FALSE(game->isBossStage);
    EXPECT_EQ(game->gameState, GameState::Start);
    // After it, the arena waits for the last living enemy.
    game->StopSpawnLoop();
    game->gameLevel = 5;
    game->SpawnEnemy(0, false);
    game->SpawnEnemy(0, false);
    KillHorde(1);
    EXPECT_FALSE(game->isBossStage) << "one enemy still lives";
    KillHorde();
    EXPECT_TRUE(game->isBossStage);
    ASSERT_TRUE(RunUntil([this] { return game->gameState == GameState::Start; }, 600));
    ASSERT_TRUE(game->currentStageInfo);
    EXPECT_NE(game->currentStageInfo.get(), field);
    ASSERT_EQ(game->currentStageInfo->enemyList.size(), 1u);
    EXPECT_GT(game->BossMaxHp(), 0);
    // No experience is dropped or gained in the arena.
    const size_t balls = game->survivalExpBalls.size();
    game->DropExp(engine::Vector3::zero, false, true);
    EXPECT_EQ(game->survivalExpBalls.size(), balls);
    for (const auto& ball : game->survivalExpBalls) EXPECT_FALSE(ball->gameObject()->activeSelf());
}

TEST_F(SurvivalRunTest, TheBossDeathClearsTheRunAndOpensTheClosingStory) {
    game->gameState = GameState::Start;
    game->isBossStage = true;
    game->IsClearStage_Survival(SurvivalRun::kBossType);
    EXPECT_EQ(game->gameState, GameState::Clear);
    EXPECT_EQ(ui->survivalStoryIdx, 2);
}

// The reward is asked for only by a cleared run of a player without skin 22; only "OK" grants it here, and
// a reply that says nothing (an error, or none at all) reads the record again from the backend.
TEST_F(SurvivalRunTest, TheRewardGoesOnlyToAClearedRunWithoutTheSkin) {
    engine::PlayerPrefs::SetString(LoginManager::DEVICE, "device-7");
    struct Case {
        const char* what;
        bool owned;
        bool cleared;
        engine::ScriptedReply reply;
        bool sent;
        bool skin;
        bool reread;
    };
    const Case cases[] = {
        {"not cleared", false, false, engine::ScriptedReply::Ok("\"OK\""), false, false, false},
        {"already owned", true, true, engine::ScriptedReply::Ok("\"OK\""), false, true, false},
        {"granted", false, true, engine::ScriptedReply::Ok("\"OK\""), true, true, false},
        {"refused", false, true, engine::ScriptedReply::Ok("\"NO\""), true, false, false},
        {"held already", false, true, engine::ScriptedReply::Ok("\"GOT\""), true, false, false},
        {"error", false, true, engine::ScriptedReply::Ok("\"ERROR\""), true, false, true},
        {"failed status", false, true, engine::ScriptedReply::Status(500, std::nullopt), true, false, true},
        {"no reply", false, true, engine::ScriptedReply::Never(), true, false, true},
    };
    for (const Case& c : cases) {
        engine::Destroy(managerObject);
        StepFrames(1);
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).my_skin[22] = c.owned;
        MakeRun();
        scripted->ClearLog();
        scripted->SetReply("/User/Substory_Reward", c.reply);
        // The reread's answer does not matter here; it must only come, so the next case's request goes.
        scripted->SetReply("/User/Login_Renewal", engine::ScriptedReply::Status(500, std::nullopt));
        exitButton->gameObject()->SetActive(false);
        game->gameState = c.cleared ? GameState::Clear : GameState::Start;
        game->ExitChapter_Ready();
        EXPECT_EQ(game->isClearGame, c.cleared && !c.owned) << c.what;
        StepSeconds(SurvivalGameManager::kRewardReplyLimit + 1.0f);
        EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), c.sent ? 1 : 0) << c.what;
        EXPECT_EQ(player->Record().my_skin[22], c.skin) << c.what;
        EXPECT_EQ(scripted->CountTo("/User/Login_Renewal"), c.reread ? 1 : 0) << c.what;
        EXPECT_TRUE(exitButton->gameObject()->activeSelf()) << c.what;
        if (c.sent) {
            const auto sent = scripted->RequestsTo("/User/Substory_Reward");
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_NE(sent[0].body.find("\"byte_index\":\"2\""), std::string::npos) << sent[0].body;
        }
    }
}

// Every way out of the scene puts the record back: the scene's exit, the pause panel's exit (the stage
// core's leave, which knows nothing of the survival run), and an unload without either.
TEST_F(SurvivalRunTest, LeavingByAnyWayPutsTheRecordBack) {
    engine::Destroy(scenes->gameObject());
    StepFrames(1);
    enum class Way { ExitButton, PauseExit, UnloadOnly };
    for (Way way : {Way::ExitButton, Way::PauseExit, Way::UnloadOnly}) {
        if (way != Way::ExitButton) MakeRun();
        ASSERT_EQ(player->Record().currentHeroIdx, 13);
        if (way == Way::ExitButton) game->ExitChapter_Survival();
        if (way == Way::PauseExit) game->ExitChapter();
        engine::Destroy(managerObject);
        StepFrames(1);
        ExpectRecordAsItWas();
    }
}

// A killed process keeps only what was stored: the run stores nothing, so the next start finds the
// stored settings as they were, no run to resume and no reward sent.
TEST_F(SurvivalRunTest, AKilledRunLeavesNothingStored) {
    StartRun();
    if (InGameSaveManager::instance) InGameSaveManager::instance->SaveClearStage();
    StepSeconds(2.0f);
    game->EndGame(false);
    StepFrames(2);
    for (const char* key :
         {"HasInGameData", "HeroIdx", "PlayerWeaponType", "StageIdx", "GameMode", "PendingGameResult"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), 0);
}

}  // namespace

namespace {

using survival_test::SurvivalRunTest;

// A ball worth two levels gives one; the rest stays as the hero's experience.
TEST_F(SurvivalRunTest, AnExperienceBallGivesAtMostOneLevel) {
    StartRun();
    // The hero as its entry shows it.
    game->hero->SetActive(true);
    StepFrames(1);
    PlayerStatus* hero = PlayerStatus::instance;
    ASSERT_NE(hero, nullptr);
    hero->level = 1;
    hero->currentExp = 0;
    hero->requireExp = 300;
    game->DropExp(engine::Vector3(3.0f, 0.0f, 3.0f), false, true);
    ASSERT_EQ(game->survivalExpBalls.size(), 1u);
    SurvivalExpBall& ball = *game->survivalExpBalls[0];
    ball.inGameExp = 700;
    engine::GameObject* touch = engine::GameObject::Create("Touch");
    touch->tag = "Player";
    auto* collider = touch->AddComponent<engine::SphereCollider>();
    ball.OnTriggerEnter(*collider);
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(hero->currentExp, 400);
    EXPECT_EQ(hero->requireExp, 500);
    EXPECT_FALSE(ball.isUsed);
    EXPECT_FALSE(ball.gameObject()->activeSelf());
    // The freed ball is the next drop's.
    game->DropExp(engine::Vector3(1.0f, 0.0f, 1.0f), false, true);
    EXPECT_EQ(game->survivalExpBalls.size(), 1u);
    EXPECT_TRUE(ball.isUsed);
    EXPECT_GE(ball.inGameExp, 80);
    EXPECT_LT(ball.inGameExp, 120);
}

}  // namespace
namespace {

// The boss in its arena and the hero beside it: the ring strike hurts the hero only in its band.
TEST_F(SurvivalRunTest, TheBossRingStrikeMissesAHeroInsideOrOutsideItsBand) {
    StartRun();
    game->hero->SetActive(true);
    StepFrames(1);
    PlayerStatus* status = PlayerStatus::instance;
    ASSERT_NE(status, nullptr);
    status->EvasionRate = 0;
    const engine::Prefab* arena = engine::Resources::LoadPrefab(SurvivalGameManager::kBossStagePath);
    ASSERT_NE(arena, nullptr);
    engine::GameObject* room =
        engine::Instantiate(*arena, engine::Vector3(0.0f, 0.0f, 100.0f), engine::Quaternion::identity);
    auto* boss = room->GetComponentInChildren<SurvivalBossController>(true);
    ASSERT_NE(boss, nullptr);
    const engine::Vector3 at = boss->transform()->position();
    struct Case {
        float distance;
        bool hurt;
    };
    for (const Case& c : {Case{3.0f, false}, Case{5.5f, false}, Case{7.0f, true}, Case{9.9f, true},
                          Case{10.0f, false}, Case{12.0f, false}}) {
        status->myCurrentHp = status->MaxHp();
        // Each strike finds the hero out of the short invincibility of the one before.
        status->isHitCor = false;
        game->playerController->transform()->SetPosition(at + engine::Vector3(c.distance, 0.0f, 0.0f));
        boss->DoubleAttack1();
        EXPECT_EQ(status->CurrentHp() < status->MaxHp(), c.hurt) << c.distance;
    }
}

// The result of a survival run shows no goods and no event tokens: only skin 22 on the first slot, and only
// when this run earned it (cleared by a player who did not own it yet); then the exit.
TEST_F(SurvivalRunTest, TheResultShowsTheRewardSkinOnlyWhenThisRunEarnedIt) {
    engine::PlayerPrefs::SetString(LoginManager::DEVICE, "device-7");
    struct Case {
        const char* what;
        bool owned;
        bool cleared;
        bool shown;
    };
    const Case cases[] = {
        {"earned", false, true, true},
        {"owned before", true, true, false},
        {"not cleared", false, false, false},
    };
    for (const Case& c : cases) {
        engine::Destroy(managerObject);
        engine::Destroy(ui->gameObject());
        StepFrames(1);
        ui = test_support::MakeResultGoodsUi();
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).my_skin[22] = c.owned;
        MakeRun();
        scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("\"OK\""));
        scripted->SetReply("/User/Substory_Reward", engine::ScriptedReply::Ok("\"OK\""));
        StartRun();
        game->gameState = c.cleared ? GameState::Clear : GameState::Start;
        game->EndGame(false);
        ASSERT_TRUE(RunUntil([&] { return ui->isResultShown; }, 60 * 20)) << c.what;
        EXPECT_EQ(game->IsClearGame(), c.shown) << c.what;
        const AcquireGoodsSlot& first = *ui->acquireGoodsSlots[0];
        EXPECT_EQ(first.gameObject()->activeSelf(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(first.type, 2) << c.what;
            EXPECT_EQ(first.goodsIdx, SurvivalGameManager::kRewardSkin) << c.what;
        }
        // Neither the run's gold and experience nor the event's tokens.
        EXPECT_FALSE(ui->acquireGoodsSlots[1]->gameObject()->activeSelf()) << c.what;
        EXPECT_FALSE(ui->eventGoodsSlot->activeSelf()) << c.what;
        EXPECT_TRUE(ui->exitButton->activeSelf()) << c.what;
    }
}

}  // namespace
