#include "game/story/dungeon/dungeon_game_manager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "content/dungeon/dungeon_content.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/material.h"
#include "engine/rendering/texture.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "game/account/login/login_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/story/dungeon/dungeon_random_box.h"
#include "tests/game/stage/ui/result_goods_ui.h"
#include "tests/game/story/dungeon/dungeon_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using dungeon_test::DungeonRunTest;

TEST_F(DungeonRunTest, TheRunPlaysHeroEightInItsPlainLook) {
    ASSERT_TRUE(game->loadError.empty()) << game->loadError;
    EXPECT_EQ(modes->gameMode, GameMode::Dungeon);
    EXPECT_EQ(player->Record().currentHeroIdx, 8);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroSkin, -1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroStar, 0);
    EXPECT_EQ(player->Record().playerAttackType, 3);
    EXPECT_EQ(player->Record().playerWeaponType, 5);
    ASSERT_NE(game->CurrentNode(), nullptr);
    EXPECT_EQ(game->CurrentNode()->nodeType, 0);
    EXPECT_TRUE(game->CurrentNode()->isClear);
    EXPECT_EQ(game->gameState, GameState::Loading);
}

// Every way out of the scene puts the record back: the result panel's exit, the pause panel's exit (the
// stage core's leave, which knows nothing of the dungeon), and an unload without either.
TEST_F(DungeonRunTest, LeavingByAnyWayPutsTheRecordBack) {
    // The scene change itself is left out: the unload is the manager's destruction.
    engine::Destroy(scenes->gameObject());
    StepFrames(1);
    enum class Way { ExitButton, PauseExit, UnloadOnly };
    for (Way way : {Way::ExitButton, Way::PauseExit, Way::UnloadOnly}) {
        if (way != Way::ExitButton) {
            // A fresh run for each way.
            managerObject = engine::GameObject::Create("DungeonGameManager");
            game = managerObject->AddComponent<DungeonGameManager>();
            StepFrames(1);
        }
        ASSERT_EQ(player->Record().currentHeroIdx, 8);
        if (way == Way::ExitButton) game->ExitChapter_Dungeon();
        if (way == Way::PauseExit) game->ExitChapter();
        engine::Destroy(managerObject);
        StepFrames(1);
        ExpectRecordAsItWas();
    }
}

// A killed process keeps only what was stored: the run stores nothing, so the next start finds the
// stored settings as they were and no run to resume.
TEST_F(DungeonRunTest, AKilledRunLeavesNothingStored) {
    const DungeonNode* start = game->CurrentNode();
    ASSERT_NE(start, nullptr);
    const int32_t d = FirstDoor(*start);
    ASSERT_GE(d, 0);
    WalkThrough(d);
    if (InGameSaveManager::instance) InGameSaveManager::instance->SaveClearStage();
    // The run ends (the hero dies): the stage core keeps no chapter result to send for it either.
    game->EndGame(false);
    StepFrames(2);
    for (const char* key : {"HasInGameData", "HeroIdx", "PlayerWeaponType", "StageIdx", "GameMode",
                            "Passive8", "PendingGameResult"})
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), 0);
}

TEST_F(DungeonRunTest, ARoomIsFoughtOnceAndStandsEmptyWhenEnteredAgain) {
    DungeonNode* start = game->CurrentNode();
    const int32_t d = FirstDoor(*start);
    ASSERT_GE(d, 0);
    // Make the neighbour a normal room whatever it rolled.
    DungeonNode* next = game->map.Neighbour(*start, d);
    ASSERT_NE(next, nullptr);
    if (next->nodeType != 1) next->nodeType = 3;
    if (next->nodeType == 1) GTEST_SKIP() << "the drawn layout puts the boss next to the start";
    game->gameState = GameState::Clear;
    WalkThrough(d);
    ASSERT_EQ(game->CurrentNode(), next);
    StageInfo* room = game->currentStageInfo.get();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(game->gameState, GameState::Start);
    // Five enemies on five spots (a split enemy lists its parts beside it); obstacles never on those.
    int32_t spots = 0;
    for (int32_t mark : game->map21Check) spots += mark == 1 ? 1 : 0;
    EXPECT_EQ(spots, 5);
    for (int32_t s : {0, 1, 14, 15}) EXPECT_TRUE(game->map21Check[static_cast<size_t>(s)] <= 1) << s;
    int32_t carriers = 0;
    for (const auto& enemy : room->enemyList) {
        EXPECT_EQ(enemy->damage, DungeonGameManager::kEnemyDamage);
        EXPECT_EQ(enemy->maxHp, DungeonGameManager::kEnemyHp);
        EXPECT_EQ(enemy->currentHp, DungeonGameManager::kEnemyHp);
        carriers += enemy->CarriesDrops() ? 1 : 0;
    }
    EXPECT_EQ(game->expBallCount, 5 * carriers);
    // The room is cleared: every enemy gone and its balls picked up.
    for (const auto& enemy : room->enemyList) enemy->living = false;
    room->livingEnemyCount = 0;
    game->expBallCount = 0;
    game->IsClearStage();
    EXPECT_EQ(game->gameState, GameState::Clear);
    EXPECT_TRUE(next->isClear);
    EXPECT_EQ(game->clearNodeCount, 1);
    // Back to the start and in again: nothing is fought, nothing counts twice.
    ASSERT_TRUE(next->GetHasPath((d + 2) % 4)) << "the shipped layouts join their rooms both ways";
    WalkThrough((d + 2) % 4);
    EXPECT_EQ(game->CurrentNode(), start);
    EXPECT_EQ(game->gameState, GameState::Clear);
    const StageInfo* before = game->currentStageInfo.get();
    WalkThrough(d);
    EXPECT_EQ(game->CurrentNode(), next);
    EXPECT_EQ(game->gameState, GameState::Clear);
    EXPECT_EQ(game->currentStageInfo.get(), before) << "no room is built for a cleared node";
    EXPECT_EQ(game->clearNodeCount, 1);
    // The result counts the map's cleared room, though the run never moved along a chain of rooms.
    EXPECT_EQ(game->ResultRooms(false), 1);
}

// The random box of the scene: shown, it drops in closed and untouchable, lands (its first event) and
// opens at a touch, which lets the hero leave the room; the opening reveals its reward in the next
// acquired-item slot with its picture and effect. Leaving a random-box node hides it.
TEST_F(DungeonRunTest, TheRandomBoxLandsOpensAtATouchAndShowsItsReward) {
    struct Case {
        int32_t reward;
        size_t openEffect;  // 0 for the special rewards 3, 7, 8 and 9
    };
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    content::dungeon::BuildDungeonArena(*game, canvas->transform());
    for (size_t i = 0; i < 2; ++i)
        game->acquiredItemSlots[i] =
            engine::GameObject::Create("Slot" + std::to_string(i))->AddComponent<AcquiredItemSlot>();
    ASSERT_TRUE(game->dungeonRandomBox);
    EXPECT_FALSE(game->dungeonRandomBox->activeSelf()) << "no room shows the box from the start";
    auto* box = game->dungeonRandomBox->GetComponent<DungeonRandomBox>();
    ASSERT_NE(box, nullptr);
    DungeonNode* node = game->CurrentNode();
    ASSERT_NE(node, nullptr);
    const int32_t d = FirstDoor(*node);
    ASSERT_GE(d, 0);
    node->nodeType = 2;
    game->gameState = GameState::Clear;
    engine::GameObject* hero = engine::GameObject::Create("Toucher");
    auto* touch = hero->AddComponent<engine::SphereCollider>();

    const Case cases[] = {{7, 0}, {2, 1}};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.reward);
        game->canTouchMove = false;
        game->portalEffects[static_cast<size_t>(d)]->SetActive(false);
        game->dungeonRandomBox->SetActive(true);
        EXPECT_TRUE(box->animator->GetCurrentAnimatorStateInfo(0).IsName("Reset"));
        EXPECT_FALSE(box->boxCollider->enabled());
        EXPECT_FALSE(box->dropEffect->activeSelf());
        EXPECT_FALSE(box->effect->activeSelf());
        StepSeconds(1.0f);
        EXPECT_TRUE(box->boxCollider->enabled()) << "the box has landed";
        EXPECT_TRUE(box->dropEffect->activeSelf());
        box->SetRewardIdx(c.reward, 5);
        box->OnTriggerEnter(*touch);
        EXPECT_FALSE(box->boxCollider->enabled());
        EXPECT_TRUE(game->canTouchMove);
        EXPECT_TRUE(game->portalEffects[static_cast<size_t>(d)]->activeSelf()) << "the doors open";
        StepSeconds(1.0f);
        EXPECT_TRUE(box->animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
        EXPECT_TRUE(game->acquiredItemSlots[k]->isUsed) << "the reward shows in the next slot";
        ASSERT_TRUE(box->rewardIconMaterial->mainTexture());
        EXPECT_EQ(box->rewardIconMaterial->mainTexture()->name, "DungeonReward" + std::to_string(c.reward));
        EXPECT_TRUE(box->effect->activeSelf());
        EXPECT_TRUE(box->openEffects[c.openEffect]->activeSelf());
        EXPECT_FALSE(box->openEffects[1 - c.openEffect]->activeSelf());
        EXPECT_FALSE(box->dropEffect->activeSelf());
        game->dungeonRandomBox->SetActive(false);
    }

    // Without its landing event the box still becomes touchable after its time limit.
    box->animator->fireEvents = false;
    game->dungeonRandomBox->SetActive(true);
    StepSeconds(DungeonRandomBox::kColliderDelay - 0.5f);
    EXPECT_FALSE(box->boxCollider->enabled());
    StepSeconds(1.0f);
    EXPECT_TRUE(box->boxCollider->enabled());

    DungeonNode* next = game->map.Neighbour(*node, d);
    ASSERT_NE(next, nullptr);
    if (next->nodeType == 1) GTEST_SKIP() << "the drawn layout puts the boss next to the start";
    next->nodeType = 3;
    WalkThrough(d);
    EXPECT_FALSE(game->dungeonRandomBox->activeSelf()) << "leaving the box's node hides it";
}

TEST_F(DungeonRunTest, MapMovesNeedAClearedRoomAndAClearedTarget) {
    DungeonNode* start = game->CurrentNode();
    const int32_t d = FirstDoor(*start);
    DungeonNode* next = game->map.Neighbour(*start, d);
    ASSERT_NE(next, nullptr);
    game->gameState = GameState::Start;
    game->OnDungeonMap();
    EXPECT_FALSE(game->isOnDungeonMap) << "the map stays shut while a room is fought";
    game->gameState = GameState::Clear;
    game->MoveToSelectedNode(next->myIdxX, next->myIdxY);  // not cleared
    EXPECT_FALSE(game->isTouchMove);
    game->MoveToSelectedNode(start->myIdxX, start->myIdxY);  // the hero's own node
    EXPECT_FALSE(game->isTouchMove);
    next->SetClearNode();
    game->MoveToSelectedNode(next->myIdxX, next->myIdxY);
    EXPECT_TRUE(game->isTouchMove);
    ASSERT_TRUE(RunUntil([this] { return !game->isTouchMove; }, 600));
    EXPECT_EQ(game->CurrentNode(), next);
    EXPECT_EQ(game->gameState, GameState::Clear);
}

TEST_F(DungeonRunTest, TheRewardSkinIsAskedForOnlyAfterTheBossNodeIsCleared) {
    struct Case {
        const char* reply;
        bool owned;
    };
    const Case cases[] = {{"\"OK\"", true}, {"\"GOT\"", true}, {"\"NO\"", false}, {"\"WHAT\"", false}};
    DungeonNode* boss = nullptr;
    for (int32_t x = 0; x < 7 && !boss; ++x)
        for (int32_t y = 0; y < 7 && !boss; ++y)
            if (DungeonNode* node = game->map.NodeAt(x, y); node && node->nodeType == 1) boss = node;
    ASSERT_NE(boss, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        scripted->ClearLog();
        scripted->SetReply("/User/Substory_Reward", engine::ScriptedReply::Ok(c.reply));
        exitButton->gameObject()->SetActive(false);
        resendButton->gameObject()->SetActive(false);
        // Killed on the boss node, with the room not cleared: no request.
        game->gameState = GameState::Start;
        game->map.SetCurrentNode(boss);
        game->ExitChapter_Ready();
        EXPECT_FALSE(game->isClearStory) << "the boss node is not cleared";
        ASSERT_TRUE(RunUntil([this] { return exitButton->gameObject()->activeSelf(); }, 60));
        EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), 0);
        // Cleared.
        game->gameState = GameState::Clear;
        game->ExitChapter_Ready();
        EXPECT_TRUE(game->isClearStory);
        ASSERT_TRUE(RunUntil([this] { return scripted->CountTo("/User/Substory_Reward") == 1; }, 60));
        StepFrames(5);
        EXPECT_EQ(player->Record().my_skin[12], c.owned);
        EXPECT_FALSE(resendButton->gameObject()->activeSelf()) << "nothing is sent again";
        EXPECT_TRUE(exitButton->gameObject()->activeSelf());
        const auto sent = scripted->RequestsTo("/User/Substory_Reward");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].body.find("\"byte_index\":\"1\""), std::string::npos) << sent[0].body;
    }
    // An owner of the skin is not asked.
    PlayerInfoTestAccess::Edit(*player).my_skin[12] = true;
    scripted->ClearLog();
    game->ExitChapter_Ready();
    StepFrames(5);
    EXPECT_FALSE(game->isClearStory);
    EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), 0);
}

// The dungeon sends no run result at any end: a run left, lost or cleared sends at most the reward
// request of a cleared story, and the exit is usable at once when there is none to send.
TEST_F(DungeonRunTest, NoEndSendsARunResult) {
    DungeonNode* boss = nullptr;
    for (int32_t x = 0; x < 7 && !boss; ++x)
        for (int32_t y = 0; y < 7 && !boss; ++y)
            if (DungeonNode* node = game->map.NodeAt(x, y); node && node->nodeType == 1) boss = node;
    ASSERT_NE(boss, nullptr);
    scripted->SetReply("/User/Substory_Reward", engine::ScriptedReply::Ok("\"OK\""));
    struct Case {
        const char* what;
        bool onBoss;
        GameState state;
        int32_t rewards;
    };
    const Case cases[] = {
        {"left in a room", false, GameState::Start, 0},
        {"fallen on the boss node", true, GameState::Start, 0},
        {"cleared", true, GameState::Clear, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        scripted->ClearLog();
        exitButton->gameObject()->SetActive(false);
        game->clearNodeCount = 4;
        game->gameState = c.state;
        if (c.onBoss) game->map.SetCurrentNode(boss);
        game->ExitChapter_Ready();
        if (c.rewards == 0) {
            EXPECT_TRUE(exitButton->gameObject()->activeSelf()) << "nothing to wait for";
        }
        ASSERT_TRUE(RunUntil([this] { return exitButton->gameObject()->activeSelf(); }, 60));
        StepFrames(5);
        EXPECT_EQ(scripted->CountTo("/User/Substory_Reward"), c.rewards);
        EXPECT_EQ(scripted->CountTo("/Event/Anniversary_Result_First"), 0);
        EXPECT_EQ(scripted->CountTo("/Event/Anniversary_Result"), 0);
    }
}

// The result of a dungeon run shows no goods and no event tokens: only skin 12 on the first slot, and only
// when this run earned it (the boss node cleared by a player who did not own it yet); then the exit.
TEST_F(DungeonRunTest, TheResultShowsTheRewardSkinOnlyWhenThisRunEarnedIt) {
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
        SCOPED_TRACE(c.what);
        engine::Destroy(managerObject);
        engine::Destroy(ui->gameObject());
        StepFrames(1);
        ui = test_support::MakeResultGoodsUi();
        PlayerInfoTestAccess::Edit(*player).my_skin.assign(31, false);
        PlayerInfoTestAccess::Edit(*player).my_skin[12] = c.owned;
        managerObject = engine::GameObject::Create("DungeonGameManager");
        managerObject->SetActive(false);
        game = managerObject->AddComponent<DungeonGameManager>();
        game->exitButton = exitButton;
        game->resendButton = resendButton;
        managerObject->SetActive(true);
        StepFrames(1);
        scripted->SetReply("/Play/Server_Connect", engine::ScriptedReply::Ok("\"OK\""));
        scripted->SetReply("/User/Substory_Reward", engine::ScriptedReply::Ok("\"OK\""));
        DungeonNode* boss = nullptr;
        for (int32_t x = 0; x < 7 && !boss; ++x)
            for (int32_t y = 0; y < 7 && !boss; ++y)
                if (DungeonNode* node = game->map.NodeAt(x, y); node && node->nodeType == 1) boss = node;
        ASSERT_NE(boss, nullptr);
        game->map.SetCurrentNode(boss);
        game->gameState = c.cleared ? GameState::Clear : GameState::Start;
        game->EndGame(false);
        ASSERT_TRUE(RunUntil([&] { return ui->isResultShown; }, 60 * 20));
        EXPECT_EQ(game->IsClearStory(), c.shown);
        const AcquireGoodsSlot& first = *ui->acquireGoodsSlots[0];
        EXPECT_EQ(first.gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(first.type, 2);
            EXPECT_EQ(first.goodsIdx, DungeonGameManager::kRewardSkin);
        }
        // Neither the run's gold and experience nor the event's tokens.
        EXPECT_FALSE(ui->acquireGoodsSlots[1]->gameObject()->activeSelf());
        EXPECT_FALSE(ui->eventGoodsSlot->activeSelf());
        EXPECT_TRUE(ui->exitButton->activeSelf());
    }
}

}  // namespace
