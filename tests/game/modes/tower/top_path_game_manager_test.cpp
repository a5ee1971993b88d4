#include "game/modes/tower/top_path_game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/hero/hero_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/hero/hero_skin_objects.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/modes/tower/top_cat_merchant.h"
#include "game/modes/tower/top_path_node.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

using engine::ScriptedReply;

// A live tower run built by hand: the design tables and the content's templates, a player who plays
// hero 3 with a bow in tower 2, the request service on a scripted transport, the stage interface and the
// scene service standing in the tower scene, and the tower's manager.
class TopPathRunTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt("Language", 2);
        content::RegisterContent();
        scripted = &engine::Http().UseScripted();
        scripted->SetReply("/Event/Ranking_Top_Start", ScriptedReply::Ok("\"OK\""));
        scripted->SetReply("/Play/Server_Connect", ScriptedReply::Ok(R"({"msg":"OK"})"));
        scripted->SetReply("/Event/Ranking_Top_Result_New",
                           ScriptedReply::Ok(R"({"msg":"OK","ranking":42})"));
        engine::GameObject* client = engine::GameObject::Create("HTTPClient");
        engine::DontDestroyOnLoad(client);
        client->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = "https://game.test";
        service->serverFlags.assign(31, false);
        service->serverFlags_2.assign(31, false);
        data = DataManager::Create();
        ASSERT_TRUE(data && data->isLoaded) << (data ? data->loadError : std::string("no store"));
        engine::GameObject* record = engine::GameObject::Create("PlayerInfo");
        engine::DontDestroyOnLoad(record);
        player = record->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = 7;
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 3;
        PlayerInfoTestAccess::Edit(*player).selected_hero_index = 3;
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = 2;
        PlayerInfoTestAccess::Edit(*player).selectedGameMode = 2;
        PlayerInfoTestAccess::Edit(*player).topModeCounts.assign(3, 0);
        PlayerInfoTestAccess::Edit(*player).top_ranking.assign(3, 0);
        PlayerInfoTestAccess::Edit(*player).top_floor.assign(3, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*player).userWeeklyMissionInfo.assign(10, 0);
        userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[3];
        hero.hasHero = true;
        hero.heroIdx = 3;
        scenes = engine::GameObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        scenes->sceneIdx = 10;
        engine::GameObject* modesObject = engine::GameObject::Create("GameModeManager");
        modes = modesObject->AddComponent<GameModeManager>();
        modes->gameMode = GameMode::Event_Top_Path;
        engine::GameObject::Create("InGameSaveManager")->AddComponent<InGameSaveManager>();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        engine::GameObject* exit = engine::GameObject::Create("Exit");
        exitButton = exit->AddComponent<engine::Button>();
        exit->SetActive(false);
        managerObject = engine::GameObject::Create("TopPathGameManager");
        managerObject->SetActive(false);
        game = managerObject->AddComponent<TopPathGameManager>();
        game->exitButton = exitButton;
        game->expBall = engine::Resources::LoadPrefab("Stage/ExpBall");
        WireScene();
        managerObject->SetActive(true);
        StepFrames(2);
        // The registration's answer ends the loading; the scene's arrival starts play and the hero comes.
        RunUntil([this] { return game->gameState == GameState::Ready; }, 600);
        StepSeconds(1.6f);
    }

    // What a fixture adds to the scene before the manager is created.
    virtual void WireScene() {}

    // Picks path 0 made of the given node types and lets the section's fade finish.
    void ChoosePath(int32_t type) {
        game->pathTypes[0].fill(type);
        game->SelectPath(0);
        ASSERT_TRUE(RunUntil([this] { return game->gameState == GameState::Start; }, 600));
    }

    // The room's enemies all fall and their balls are picked up: the room clears.
    void ClearFloor() {
        StageInfo* room = game->currentStageInfo.get();
        if (room) room->livingEnemyCount = 0;
        game->expBallCount = 0;
        game->IsClearStage();
    }

    // From a cleared floor through its exit into the next floor's room.
    void WalkToNextFloor() {
        const StageInfo* left = game->currentStageInfo.get();
        game->MoveToNextStage();
        ASSERT_TRUE(RunUntil([this, left] { return game->currentStageInfo.get() != left; }, 60));
        game->StartStage();
    }

    nlohmann::json LastBody(const std::string& path) const {
        const auto sent = scripted->RequestsTo(path);
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body, nullptr, false);
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    GameModeManager* modes = nullptr;
    ScenesManager* scenes = nullptr;
    UIManager* ui = nullptr;
    engine::Button* exitButton = nullptr;
    engine::GameObject* managerObject = nullptr;
    TopPathGameManager* game = nullptr;
};

// The tower scene with the battle sticks, the ultimate pictures, the cut-in's portrait and the health
// canvas with its hero bar, for a hero with a crossbow.
class TopPathDressTest : public TopPathRunTest {
protected:
    void WireScene() override {
        PlayerInfoTestAccess::Edit(*player).playerWeaponType = 4;
        PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(4);
        engine::GameObject* canvas = engine::Canvas::CreateScreenCanvas("Canvas")->gameObject();
        game->joystick = content::hero::BuildBattleSticks(canvas->transform());
        for (int32_t w = 1; w <= 6; ++w) {
            auto picture = std::make_shared<engine::Sprite>();
            picture->name = "Ultimate" + std::to_string(w);
            game->ultimateImages.push_back(picture);
        }
        engine::GameObject* portrait =
            engine::GameObject::Create<engine::RectTransform>("Portrait", canvas->transform());
        ui->ultimateBackgroundImgae = portrait->AddComponent<engine::Image>();
        engine::GameObject* bars =
            engine::GameObject::Create<engine::RectTransform>("HpCanvas", canvas->transform());
        game->hpCanvasManager = bars->AddComponent<HpCanvasManager>();
        engine::GameObject* heroBar =
            engine::GameObject::Create<engine::RectTransform>("PlayerHpBar", bars->transform());
        game->hpCanvasManager->playerHpBar = content::hero::BuildPlayerHpBar(*heroBar);
        heroBar->SetActive(false);
    }
};

TEST_F(TopPathDressTest, UltimateButtonShowsTheWeaponsPictureAndTheHeroTheScenesBar) {
    const engine::Image& button = *game->joystick->ultimateImage;
    EXPECT_EQ(button.sprite, game->ultimateImages[3]);
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button.transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(5.0f, 5.0f));
    // The cut-in's portrait is not the button.
    const engine::Image& portrait = *ui->ultimateBackgroundImgae;
    EXPECT_EQ(portrait.sprite, nullptr);
    const auto* portraitRect = dynamic_cast<const engine::RectTransform*>(portrait.transform());
    EXPECT_EQ(portraitRect->anchoredPosition(), engine::Vector2::zero);
    // The hero entered (the fixture waits for it) with the scene's bar shown.
    PlayerHpBar* bar = game->hpCanvasManager->playerHpBar.get();
    EXPECT_EQ(game->hero->GetComponent<PlayerStatus>()->myHpBar.get(), bar);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->FrontWidth(), PlayerHpBar::WidthForMaxHp(PlayerStatus::instance->MaxHp()));
}

TEST_F(TopPathRunTest, TheSceneRegistersTheRunAndCountsTheEntry) {
    ASSERT_TRUE(game->loadError.empty()) << game->loadError;
    EXPECT_EQ(modes->gameMode, GameMode::Event_Top_Path);
    EXPECT_EQ(game->gameType, 2);
    ASSERT_TRUE(RunUntil([this] { return player->Record().topModeCounts[1] == 1; }, 120));
    EXPECT_EQ(LastBody("/Event/Ranking_Top_Start").value("byte_index", ""), "2");
    // The bosses of floors 50, 70 and 100 are fixed; the first section's boss room is loaded ahead.
    EXPECT_EQ(game->bossIdx[4], 20);
    EXPECT_EQ(game->bossIdx[6], 24);
    EXPECT_EQ(game->bossIdx[9], 30);
    for (int32_t id : game->bossIdx) {
        EXPECT_NE(id, 1);
        EXPECT_NE(id, 9);
    }
    EXPECT_EQ(game->bossStageInfos.size(), 1u);
}

TEST_F(TopPathRunTest, ARefusedRegistrationLeavesForTheLobby) {
    // A second run whose start the backend refuses.
    scripted->SetReply("/Event/Ranking_Top_Start", ScriptedReply::Ok("\"END\""));
    engine::Destroy(managerObject);
    StepFrames(1);
    managerObject = engine::GameObject::Create("TopPathGameManager");
    game = managerObject->AddComponent<TopPathGameManager>();
    ASSERT_TRUE(RunUntil([this] { return scenes->sceneIdx == 0 || scenes->isStageCheckError; }, 120));
}

TEST_F(TopPathRunTest, TheFirstPathsAreDrawnForFloorsOneToNine) {
    game->InitPath();
    for (const auto& path : game->pathTypes) {
        int32_t special = 0;
        for (int32_t t : path) special += t != tower_rules::kNormal ? 1 : 0;
        EXPECT_LE(special, 4);
    }
    EXPECT_TRUE(ui->isOnPathPanel);
}

TEST_F(TopPathRunTest, TheThreePathsLieSideBySideEachAboutItsOwnColumn) {
    // Nine 120-wide marks a path, each node on a panel of its own column.
    engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>("Panel");
    for (size_t p = 0; p < 3; ++p) {
        for (size_t j = 0; j < tower_rules::kPathLength; ++j) {
            engine::GameObject* node =
                engine::GameObject::Create<engine::RectTransform>("Node", panel->transform());
            auto* n = node->AddComponent<TopPathNode>();
            n->myRectTransform = dynamic_cast<engine::RectTransform*>(node->transform());
            n->myRectTransform->SetAnchoredPosition(engine::Vector2(0.0f, 150.0f * static_cast<float>(j)));
            n->myLineRectTransform = dynamic_cast<engine::RectTransform*>(
                engine::GameObject::Create<engine::RectTransform>("Line", node->transform())->transform());
            game->pathNodes[p][j] = n;
        }
    }
    game->pathColumnX = {-400.0f, -100.0f, 200.0f};
    for (int32_t draw = 0; draw < 5; ++draw) {
        game->InitPath();
        float previousRight = -1e9f;
        for (size_t p = 0; p < 3; ++p) {
            float left = 1e9f, right = -1e9f;
            for (const auto& node : game->pathNodes[p]) {
                const float x = node->myRectTransform->anchoredPosition().x;
                left = std::min(left, x - node->originSize.x / 2.0f);
                right = std::max(right, x + node->originSize.x / 2.0f);
                // Each node zig-zags within 70 of its column's x + 100.
                EXPECT_LE(std::abs(x - (game->pathColumnX[p] + 100.0f)), 70.0f) << "path " << p;
            }
            EXPECT_LT(previousRight, left) << "path " << p << " overlaps the one left of it";
            previousRight = right;
        }
    }
}

TEST_F(TopPathRunTest, AHeadlessClimbReachesTheFirstBossAndSendsTheResult) {
    ASSERT_TRUE(RunUntil([this] { return player->Record().topModeCounts[1] == 1; }, 120));
    ChoosePath(tower_rules::kNormal);
    ASSERT_EQ(game->currentStage, 1);
    ASSERT_EQ(game->stageInfos.size(), 9u);
    game->StartStage();
    for (int32_t floor = 1; floor <= 9; ++floor) {
        ASSERT_EQ(game->currentStage, floor);
        StageInfo* room = game->currentStageInfo.get();
        ASSERT_NE(room, nullptr);
        // A room of the first section holds 5 or 6 enemies (a split enemy counts three) with the stats
        // of its floor.
        EXPECT_GE(room->enemyList.size(), 5u) << floor;
        const TopEnemyInfo& row = data->topEnemyInfo.at(floor);
        for (const auto& enemy : room->enemyList) {
            if (!enemy || enemy->isSplit) continue;
            EXPECT_EQ(enemy->damage, row.enemyDamage);
            EXPECT_EQ(enemy->maxHp, row.enemyHp);
        }
        EXPECT_EQ(game->gameState, GameState::Start);
        ClearFloor();
        EXPECT_EQ(game->gameState, GameState::Clear);
        WalkToNextFloor();
    }
    // Floor 10: the section's boss with the stats of its floor.
    ASSERT_EQ(game->currentStage, 10);
    ASSERT_EQ(game->currentStageInfo.get(), game->bossStageInfos[0].get());
    ASSERT_FALSE(game->currentStageInfo->enemyList.empty());
    const EnemyStatus* boss = EnemyStatus::Of(game->currentStageInfo->enemyList[0].get());
    EXPECT_EQ(boss->damage, data->topEnemyInfo.at(10).enemyDamage);
    EXPECT_EQ(boss->maxHp, data->topEnemyInfo.at(10).enemyHp);
    ClearFloor();
    EXPECT_EQ(game->gameState, GameState::Clear);

    // The run ends on the cleared boss floor: floor 10 is submitted, and the reply's rank is kept.
    game->EndGame(true);
    ASSERT_TRUE(RunUntil([this] { return scripted->CountTo("/Event/Ranking_Top_Result_New") == 1; }, 300));
    ASSERT_TRUE(RunUntil([this] { return player->Record().top_ranking[1] == 42; }, 120));
    const nlohmann::json body = LastBody("/Event/Ranking_Top_Result_New");
    EXPECT_EQ(body.value("top_type", ""), "2");
    EXPECT_EQ(body.value("floor", ""), "10");
    EXPECT_EQ(body.value("character", ""), "4");
    EXPECT_EQ(body.value("record", "").size(), 8u);
    EXPECT_EQ(player->Record().top_floor[1], 10);
    ASSERT_TRUE(player->Record().my_ranking[1].has_value());
    EXPECT_EQ(player->Record().my_ranking[1]->ranking, 42);
    EXPECT_EQ(player->Record().userRaidToken, 6);
    EXPECT_EQ(player->Record().userDailyMissionInfo[2], 1);
    EXPECT_EQ(player->Record().userDailyMissionInfo[13], 1);
    EXPECT_EQ(player->Record().userWeeklyMissionInfo[3], 1);
    EXPECT_TRUE(exitButton->interactable);
}

TEST_F(TopPathRunTest, FallingOnAFloorSubmitsTheFloorBelowAndAnErrorOffersTheResend) {
    ASSERT_TRUE(RunUntil([this] { return player->Record().topModeCounts[1] == 1; }, 120));
    scripted->SetReply("/Event/Ranking_Top_Result_New", ScriptedReply::Status(500, ""));
    engine::GameObject* resend = engine::GameObject::Create("Resend");
    game->resendButton = resend->AddComponent<engine::Button>();
    resend->SetActive(false);
    ChoosePath(tower_rules::kNormal);
    game->StartStage();
    game->EndGame(false);
    ASSERT_TRUE(RunUntil([this] { return scripted->CountTo("/Event/Ranking_Top_Result_New") == 1; }, 300));
    ASSERT_TRUE(RunUntil([this] { return game->resendButton->gameObject()->activeSelf(); }, 120));
    EXPECT_EQ(LastBody("/Event/Ranking_Top_Result_New").value("floor", ""), "0");
    EXPECT_EQ(player->Record().userRaidToken, 0);
    // The resend is answered: the tokens of floor 0 are granted once.
    scripted->SetReply("/Event/Ranking_Top_Result_New", ScriptedReply::Ok(R"({"msg":"NO"})"));
    game->TouchResendButton();
    ASSERT_TRUE(RunUntil([this] { return scripted->CountTo("/Event/Ranking_Top_Result_New") == 2; }, 300));
    ASSERT_TRUE(RunUntil([this] { return player->Record().userRaidToken == 5; }, 120));
    EXPECT_EQ(LastBody("/Event/Ranking_Top_Result_New").value("floor", ""), "0");
    EXPECT_FALSE(player->Record().my_ranking[1].has_value());
}

// Hero 13 wearing skin 22 gets that skin's marking pass once a floor's enemies have appeared.
TEST_F(TopPathRunTest, HeroThirteenInSkinTwentyTwoMarksTheFloorsEnemiesOnceTheyAppear) {
    ASSERT_TRUE(RunUntil([this] { return player->Record().topModeCounts[1] == 1; }, 120));
    ChoosePath(tower_rules::kNormal);
    // This world has no hero of its own: a bare status stands in for it.
    if (!PlayerStatus::instance) engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
    PlayerStatus* hero = PlayerStatus::instance;
    ASSERT_NE(hero, nullptr);
    PlayerInfoTestAccess::Edit(*player).currentHeroIdx = 13;
    userHeroInfo& worn = PlayerInfoTestAccess::Edit(*player).userHeroInfo[13];
    worn.hasHero = true;
    worn.heroSkin = 22;
    ASSERT_FALSE(hero->heroSkin22Passive);
    game->StartStage();
    StepSeconds(0.5f);
    EXPECT_FALSE(hero->heroSkin22Passive) << "the pass waits for the enemies";
    StepSeconds(0.6f);
    EXPECT_TRUE(hero->heroSkin22Passive);
}

TEST_F(TopPathRunTest, KillPointsByNodeAndBossFloor) {
    ChoosePath(tower_rules::kElite);
    game->StartStage();
    const engine::Vector3 at(0.0f, 0.0f, 0.0f);
    // The first drop of the run creates its balls: a non-boss kill carries 9 to 11 points.
    game->DropExp(at, false, true);
    ASSERT_GE(game->expBalls.size(), 5u);
    const int32_t created = game->expBalls[0]->userGold;
    EXPECT_TRUE(created >= 9 && created <= 11) << created;
    // With the balls free again, the elite floor's first reused ball carries 19 to 21.
    for (const auto& ball : game->expBalls) ball->isUsed = false;
    game->DropExp(at, false, true);
    const int32_t reused = game->expBalls[0]->userGold;
    EXPECT_TRUE(reused >= 19 && reused <= 21) << reused;
    EXPECT_EQ(game->expBalls[1]->userGold, 0);
    // A boss kill: 100 on a reused ball; a created ball on floor 20 would carry 150.
    for (const auto& ball : game->expBalls) ball->isUsed = false;
    game->DropExp(at, true, true);
    EXPECT_EQ(game->expBalls[0]->userGold, 100);
    game->currentStage = 20;
    game->DropExp(at, true, true);  // every pooled ball is in use: new balls are made
    EXPECT_EQ(game->expBalls[game->expBalls.size() - 5]->userGold, 150);
}

TEST_F(TopPathRunTest, HitFactorAndSummonStatsFollowTheFloor) {
    struct Case {
        int32_t floor;
        float factor;
        int32_t summonRow;
    };
    for (const Case c : {Case{49, 0.0f, 49}, Case{50, 0.01f, 49}, Case{100, 0.1f, 99}, Case{31, 0.0f, 31}}) {
        game->currentStage = c.floor;
        EXPECT_FLOAT_EQ(game->GetMaxHpPercentFactor(), c.factor);
        EXPECT_EQ(game->GetSummonEnemyDamage(),
                  tower_rules::HalfToEven(data->topEnemyInfo.at(c.summonRow).enemyDamage));
        EXPECT_EQ(game->GetSummonEnemyHp(),
                  tower_rules::HalfToEven(data->topEnemyInfo.at(c.summonRow).enemyHp));
    }
}

TEST_F(TopPathRunTest, EnteringAnOfferFloorOpensItsExitAtOnce) {
    ChoosePath(tower_rules::kAngel);
    game->StartStage();
    EXPECT_EQ(game->gameState, GameState::Clear);
}

// The sample boss table gives the random-boss lists their bosses: a random-boss node below floor 50 is
// fought in a boss room with the stats of its section's boss floor, not as an elite room.
TEST_F(TopPathRunTest, ARandomBossNodeBelowFiftyGetsABossRoom) {
    ASSERT_FALSE(game->canSpawnRandomBossIdxList.empty() && game->canSpawnRandomBossIdxList2.empty());
    for (int32_t id : game->canSpawnRandomBossIdxList)
        EXPECT_EQ(data->enemyBossInfo.at(id).enemyDifficulty, 0);
    for (int32_t id : game->canSpawnRandomBossIdxList2)
        EXPECT_EQ(data->enemyBossInfo.at(id).enemyDifficulty, 1);
    ChoosePath(tower_rules::kRandomBoss);
    EXPECT_EQ(game->floorNodeTypes.at(1), tower_rules::kRandomBoss);
    EXPECT_EQ(game->bossStageCnt, 9);
    game->StartStage();
    StageInfo* room = game->currentStageInfo.get();
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->enemyList.empty());
    const EnemyStatus* boss = EnemyStatus::Of(room->enemyList[0].get());
    EXPECT_EQ(boss->enemyType, 1);
    EXPECT_EQ(room->enemyList.size(), 1u);
    EXPECT_EQ(boss->maxHp, data->topEnemyInfo.at(10).enemyHp);
}

TEST_F(TopPathRunTest, BallPointsReachTheTowerAndTheMerchantSpendsThem) {
    game->AcquireUserGoldAndExp(120, 0);
    EXPECT_EQ(game->TopPoint, 120);
    game->AddTempTopPoint(-500);
    EXPECT_EQ(game->TopPoint, 0);
}

// The merchant's panel on a normal floor: what the run's points afford, and two purchases a visit.
TEST_F(TopPathRunTest, TheMerchantSellsWhatThePointsAffordTwiceAVisit) {
    ChoosePath(tower_rules::kMerchant);
    engine::GameObject* panel = engine::GameObject::Create("Merchant");
    panel->SetActive(false);
    auto* merchant = panel->AddComponent<TopCatMerchant>();
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject* slot = engine::GameObject::Create("Slot", panel->transform());
        auto* offer = slot->AddComponent<TopCatMerchantSlot>();
        offer->goodsType = static_cast<int32_t>(i);
        offer->buyButton = slot->AddComponent<engine::Button>();
        engine::GameObject* sold = engine::GameObject::Create("Sold", slot->transform());
        sold->SetActive(false);
        offer->soldOutImage = sold;
        merchant->slots[i] = offer;
    }
    game->TopPoint = 199;
    panel->SetActive(true);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(merchant->slots[i]->IsBuyable()) << i;
    EXPECT_EQ(merchant->slots[0]->price, 200);
    EXPECT_EQ(merchant->slots[1]->price, 500);
    EXPECT_EQ(merchant->slots[2]->price, 300);
    panel->SetActive(false);
    game->TopPoint = 1000;
    panel->SetActive(true);
    merchant->TouchBuyButton(1);  // the full heal, at full HP too
    EXPECT_EQ(game->TopPoint, 500);
    EXPECT_EQ(merchant->remainCount, 1);
    merchant->TouchBuyButton(1);  // already sold: nothing happens
    EXPECT_EQ(game->TopPoint, 500);
    merchant->TouchBuyButton(0);
    EXPECT_EQ(game->TopPoint, 300);
    EXPECT_EQ(merchant->remainCount, 0);
    // Two purchases made: every offer shows sold, whatever the points left.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(merchant->slots[i]->IsBuyable()) << i;
        EXPECT_TRUE(merchant->slots[i]->IsSoldLook()) << i;
    }
    merchant->TouchBuyButton(2);
    EXPECT_EQ(game->TopPoint, 300);
}

TEST_F(TopPathRunTest, AMissingDesignRowStopsTheRunNamingTheTable) {
    data->topEnemyInfo.erase(77);
    engine::Destroy(managerObject);
    StepFrames(1);
    managerObject = engine::GameObject::Create("TopPathGameManager");
    game = managerObject->AddComponent<TopPathGameManager>();
    EXPECT_NE(game->loadError.find("Top_Enemy_Info"), std::string::npos);
    EXPECT_NE(game->loadError.find("77"), std::string::npos);
    StepFrames(2);
    EXPECT_EQ(scripted->CountTo("/Event/Ranking_Top_Start"), 1);  // only the first run's
}

}  // namespace
