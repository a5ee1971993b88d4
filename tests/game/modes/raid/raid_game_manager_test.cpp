#include "game/modes/raid/raid_game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/ui/text.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/hero/player_status.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"
#include "tests/game/account/record/record_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// A raid manager without its scene: the player record with a line-up, the hero, the mode holder. The turn
// rules run without the arena (no boss: a turn's end brings the next hero in at once).
class RaidTurns : public test_support::EngineTest {
protected:
    RaidGameManager& Make(std::vector<int32_t> lineUp) {
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).selectedRaidHeroIdx = std::move(lineUp);
        PlayerInfoTestAccess::Status(*player, 20)->statusBasic = 1000;
        hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        raid = modes->gameObject()->AddComponent<RaidGameManager>();
        modes->raidGameManager = raid;
        modes->gameManager = raid;
        StepFrames(1);
        raid->gameState = GameState::Start;
        raid->canUpdateTime = true;
        return *raid;
    }

    PlayerInfo* player = nullptr;
    PlayerStatus* hero = nullptr;
    GameModeManager* modes = nullptr;
    RaidGameManager* raid = nullptr;
};

TEST_F(RaidTurns, BossHitsReachTheTotalThroughTheHookAndNeverWrap) {
    RaidGameManager& r = Make({3, 5, 7});
    RaidBossHooks::updateDamage(1000);
    EXPECT_EQ(r.TotalDamage(), 1000);
    EXPECT_EQ(r.heroDamages[0], 1000);
    r.SetTotalDamage(2100000000);
    RaidBossHooks::updateDamage(100000000);  // at the ceiling: taken, and saturated past 32 bits
    EXPECT_EQ(r.TotalDamage(), INT32_MAX);
    EXPECT_EQ(r.heroDamages[0], 100001000);
    RaidBossHooks::updateDamage(5);  // above it: no more
    EXPECT_EQ(r.TotalDamage(), INT32_MAX);
    EXPECT_EQ(r.heroDamages[0], 100001000);
}

// The boss reads each turn's figure through the hook, as counted (the dragon's difficulty follows it).
TEST_F(RaidTurns, BossReadsEachTurnsDamageThroughTheHook) {
    RaidGameManager& r = Make({3, 5, 7});
    RaidBossHooks::updateDamage(300000);
    r.heroDamages[1] = 2000000;
    struct Case {
        int32_t turn;
        int64_t damage;
    };
    for (const Case c : {Case{0, 300000}, Case{1, 2000000}, Case{2, 0}, Case{-1, 0}, Case{3, 0}})
        EXPECT_EQ(RaidBossHooks::heroDamage(c.turn), c.damage) << c.turn;
}

TEST_F(RaidTurns, TurnEndsByTimeOnlyOnceTheTimerRuns) {
    RaidGameManager& r = Make({3, 5, 7});
    r.canUpdateTime = false;  // the offer panel is open
    StepSeconds(130.0f);
    EXPECT_EQ(r.currentHeroCount, 0);
    r.canUpdateTime = true;
    StepSeconds(119.0f);
    EXPECT_EQ(r.currentHeroCount, 0);
    ASSERT_TRUE(RunUntil([&] { return r.currentHeroCount == 1; }, 200));
    EXPECT_FALSE(r.canUpdateTime);
    EXPECT_FLOAT_EQ(r.calcTime, 0.0f);
    // Without a boss the next hero comes in and its turn starts.
    ASSERT_TRUE(RunUntil([&] { return r.gameState == GameState::Start; }, 500));
    EXPECT_EQ(player->Record().currentHeroIdx, 5);
}

TEST_F(RaidTurns, DeathEndsTheTurnAndASecondEndIsIgnored) {
    RaidGameManager& r = Make({3, 5, 7});
    r.ChangeHero();
    EXPECT_EQ(r.currentHeroCount, 1);
    EXPECT_EQ(r.gameState, GameState::MoveNextStage);
    r.ChangeHero();  // the same turn ends again: nothing
    EXPECT_EQ(r.currentHeroCount, 1);
    ASSERT_TRUE(RunUntil([&] { return r.gameState == GameState::Start; }, 500));
    r.ChangeHero();
    ASSERT_TRUE(RunUntil([&] { return r.gameState == GameState::Start; }, 500));
    EXPECT_EQ(r.currentHeroCount, 2);
    r.ChangeHero();  // the last hero: the run ends
    EXPECT_EQ(r.currentHeroCount, 3);
    EXPECT_EQ(r.gameState, GameState::End);
    RaidBossHooks::updateDamage(50);
    EXPECT_EQ(r.TotalDamage(), 0);
}

TEST_F(RaidTurns, WithOneHeroTheFirstEndEndsTheRun) {
    struct Case {
        bool byTime;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.byTime);
        RaidGameManager& r = Make({4, -1, -1});
        EXPECT_EQ(r.maxHeroCount, 1);
        if (c.byTime) {
            ASSERT_TRUE(RunUntil([&] { return r.gameState == GameState::End; }, 8000));
        } else
            r.ChangeHero();
        EXPECT_EQ(r.gameState, GameState::End);
        EXPECT_EQ(r.currentHeroCount, 1);
        engine::Destroy(modes->gameObject());
        engine::Destroy(player->gameObject());
        engine::Destroy(hero->gameObject());
        StepFrames(1);
    }
}

// The result request from the run's figures, byte for byte: an empty third slot sends zeros, a hero
// without a skin sends skin 0; the reply's reward is granted once, the unranked bonus on "OK" only.
TEST_F(RaidTurns, ResultBodyFromTheRunAndItsRewardOnce) {
    engine::ScriptedHttpTransport& scripted = engine::Http().UseScripted();
    engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
    ServerFunction* server = ServerFunction::CreateDefault();
    server->hostInfo.HOST = "http://raid.test";
    RaidGameManager& r = Make({3, 8, -1});
    PlayerInfoTestAccess::Edit(*player).userID = 1234;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroSkin = -1;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[8].heroSkin = 1;
    r.raidType = 1;
    r.heroDamages = {50000, 40000, 0};
    r.SetTotalDamage(90000);
    r.heroAttack = {900, 800, 0};
    r.heroHp = {9000, 8000, 0};
    scripted.SetDefaultReply(engine::ScriptedReply::Ok("\"OK\""));
    scripted.ClearLog();
    r.ExitChapter_Server();
    StepFrames(4);
    ASSERT_EQ(scripted.requests().size(), 1u);
    EXPECT_EQ(
        scripted.requests()[0].body,
        R"({"user_index":"1234","raid_type":"2","raid_point":"90000","hero_index_1":"4","hero_index_2":"9",)"
        R"("hero_index_3":"0","hero_skin_1":"0","hero_skin_2":"2","hero_skin_3":"0","hero_point_1":"50000",)"
        R"("hero_point_2":"40000","hero_point_3":"0","hero_atk_1":"900","hero_atk_2":"800","hero_atk_3":"0",)"
        R"("hero_hp_1":"9000","hero_hp_2":"8000","hero_hp_3":"0"})");
    // 90,000: the lowest tier, and the unranked bonus of an "OK".
    EXPECT_EQ(player->Record().userRaidToken, 5);
    EXPECT_EQ(player->Record().userRuby, 50 + 1000);
    // A second accepted reply (a resend) credits nothing more.
    r.ApplyRaidResult("NO");
    EXPECT_EQ(player->Record().userRaidToken, 5);
    EXPECT_EQ(player->Record().userRuby, 50 + 1000);
}

// The first ranked result of each raid kind pays the unranked bonus once, as the backend does, whether the
// kind's own ranking row was ever loaded or not; a loaded row with a place pays none. The result panel
// shows what was paid, the bonus among it said apart.
TEST_F(RaidTurns, TheUnrankedBonusIsPaidOncePerKindLoadedOrNotAndShownAsPaid) {
    Make({3, 5, 7});
    auto* ui = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    const auto text = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    };
    ui->raidResultTokenText = text("Token");
    ui->raidResultRubyText = text("Ruby");
    ui->raidResultBonusText = text("Bonus");
    RaidRankingInfo placed;
    placed.ranking = 4;
    struct Case {
        const char* what;
        int32_t kind;
        bool loadPlaced;
        int64_t bonus;
    };
    const Case cases[] = {
        {"the first raid of kind 0, never loaded", 0, false, 1000},
        {"kind 0 again", 0, false, 0},
        {"the first raid of kind 1, never loaded", 1, false, 1000},
        {"kind 1 again", 1, false, 0},
        {"kind 1 loaded with a place", 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Destroy(modes->gameObject());
        StepFrames(1);
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        raid = modes->gameObject()->AddComponent<RaidGameManager>();
        modes->raidGameManager = raid;
        modes->gameManager = raid;
        StepFrames(1);
        if (c.loadPlaced)
            PlayerInfoTestAccess::Edit(*player).my_ranking_raid[static_cast<size_t>(c.kind)] = placed;
        raid->raidType = c.kind;
        raid->SetTotalDamage(90000);
        const int64_t rubies = player->Record().userRuby;
        EXPECT_FALSE(raid->RaidPaidReward().has_value());
        raid->ApplyRaidResult("OK");
        EXPECT_EQ(player->Record().userRuby - rubies, 50 + c.bonus);
        ASSERT_TRUE(raid->RaidPaidReward().has_value());
        EXPECT_EQ(raid->RaidPaidReward()->bonusRubies, c.bonus);
        EXPECT_EQ(ui->raidResultTokenText->text, "+ 5");
        EXPECT_EQ(ui->raidResultRubyText->text, "+ " + std::to_string(50 + c.bonus));
        EXPECT_EQ(ui->raidResultBonusText->gameObject()->activeSelf(), c.bonus > 0);
    }
}

}  // namespace

// Giving the lobby hero back after a raid puts its stat slots where the lobby had them: the worn items'
// parts (main stat, fixed and random options, flat switches) and the basic parts, whatever the raid's
// turns wrote over them for its own heroes.
class RaidLobbyHero : public record_test::RecordTest {};

TEST_F(RaidLobbyHero, RestoreGivesBackTheLobbyStatsWithTheWornItems) {
    store->itemRandomOptionInfo[12] = ItemRandomOptionInfo{12, 0, "", 1, 0, -40};  // attack +40 flat
    const int32_t sword = AddItem(1, 4, 3, {12, 2, 0});
    const int32_t armor = AddItem(7, 2, 2);
    const int32_t staff = AddItem(3, 5, 1);
    PlayerInfoTestAccess::Edit(*record).selected_hero_index = 4;
    Hero(4).heroLevel = 6;
    *Hero(4).Slot(0) = sword;
    *Hero(4).Slot(1) = armor;
    *Hero(6).Slot(0) = staff;

    // The lobby: the selected hero's items equipped, then the start's rebuild.
    record->Set_Equip_Items();
    for (const int32_t index : record->Record().equippedItemInvenIdx) {
        if (index > 0) record->ApplyItemStatus(index, false);
    }
    record->InitPlayerStatus();
    const std::vector<PlayerStatusInfo> before = record->Record().statusInfo;
    const int64_t attackBefore = record->MultCalc1(0);
    ASSERT_GT(record->Record().statusInfo[0].statusItem, 0);
    ASSERT_EQ(record->Record().statusInfo[0].statusOption, 40);

    // A raid turn with another hero rebuilds the slots for that hero, without the lobby's items.
    PlayerInfoTestAccess::Edit(*record).currentHeroIdx = 6;
    record->SetEquipItems();
    record->ResetStatusInfoItem();
    record->ApplyItemStatus(staff, false);
    record->InitPlayerStatusInfo();
    record->SetHeroStatusBasic_Raid();

    RaidGameManager::RestoreLobbyHero();
    EXPECT_EQ(record->Record().currentHeroIdx, 4);
    EXPECT_EQ(record->Record().equippedItemInvenIdx[0], sword);
    for (size_t i = 0; i < before.size(); ++i) {
        const PlayerStatusInfo& a = record->Record().statusInfo[i];
        const PlayerStatusInfo& b = before[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.statusBasic, b.statusBasic);
        EXPECT_EQ(a.statusOption, b.statusOption);
        EXPECT_EQ(a.statusItem, b.statusItem);
        EXPECT_EQ(a.statusItemP, b.statusItemP);
        EXPECT_EQ(a.statusAbility, b.statusAbility);
        EXPECT_EQ(a.statusAbilityP, b.statusAbilityP);
        EXPECT_EQ(a.statusMasteryP, b.statusMasteryP);
        EXPECT_EQ(a.statusRandom, b.statusRandom);
        EXPECT_EQ(a.statusRandomP, b.statusRandomP);
    }
    EXPECT_EQ(record->MultCalc1(0), attackBefore);
}
