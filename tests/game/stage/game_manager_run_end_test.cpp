// The run's end: the revive offer and its paths, the result's numbers, the result panel, and the result
// request against the local backend, including a result left unconfirmed by a previous session.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/backend/http_client.h"
#include "game/account/backend/server_loading_manager.h"
#include "game/backend_api/server_function.h"
#include "game/stage/run/pending_run_result.h"
#include "game/stage/run/run_seed.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"
#include "tests/support/temp_database.h"
#include "tools/local_backend/local_backend.h"

namespace stage_test {
namespace {

using engine::ScriptedReply;

ScriptedReply Json(const std::string& body) {
    return ScriptedReply::Ok(body);
}

// A chapter stage whose requests go to a scripted backend.
class ScriptedStageTest : public StageTest {
protected:
    // The tests call this after LoadStage and BeginPlay. It leaves the connection check answering
    // OK and every server flag off, so a case that needs a lost connection or a switched flag must
    // set it after this call, or it is overwritten.
    void Connect() {
        scripted = &engine::Http().UseScripted();
        // The request services are kept across scene loads: made once per test.
        if (!ServerFunction::instance) {
            ServerLoadingManager::CreateDefault();
            engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
            ServerFunction::CreateDefault();
        }
        server = ServerFunction::instance;
        server->hostInfo.HOST = "https://backend.test";
        server->serverFlags.assign(30, false);
        // The result kept by an earlier run in a later test carries this same user index, 77, so
        // it counts as this player's own.
        PlayerInfoTestAccess::Edit(*player).userID = 77;
        scripted->SetReply("/Play/Server_Connect", Json(R"({"msg":"OK"})"));
    }

    // The body of the last request to a path.
    nlohmann::json LastBody(const std::string& path) const {
        const auto sent = scripted->RequestsTo(path);
        // With exceptions turned off, a body that is not JSON gives a discarded value, and no
        // request at all gives null. Neither is an object, so callers can tell both from a real
        // body with is_object().
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body, nullptr, false);
    }

    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* server = nullptr;
};

// One way through the revive offer with its expected outcome. A case ends revived, ended, or
// neither; in the last kind the run waits behind a retry control.
struct RevivePath {
    const char* name;
    int32_t type;  // 0 ruby, 2 free
    int64_t rubies;
    bool connected;
    const char* buyReply;  // nullptr: no ruby request expected
    bool revived;
    bool ended;
    int32_t endResult;  // when ended: 1 the "ruby" ending, 0 a death
    bool retryPanel;
    bool rubyRetryButton;
};

TEST_F(ScriptedStageTest, ReviveChoicesFollowTheConnectionAndTheRubyAnswer) {
    // A ruby revive costs 30, so 29 rubies end the run without a request while 40 are enough to
    // ask. "OVER" ends the run as a death, endResult 0, but "NEED" leaves it waiting with the ruby
    // button shown again. The free path sends no ruby request, yet it still needs the connection.
    const RevivePath paths[] = {
        {"ruby paid", 0, 40, true, "OK", true, false, 0, false, false},
        {"too few rubies", 0, 29, true, nullptr, false, true, 1, false, false},
        {"revives used up", 0, 40, true, "OVER", false, true, 0, false, false},
        {"ruby refused", 0, 40, true, "NEED", false, false, 0, false, true},
        {"no connection", 0, 40, false, nullptr, false, false, 0, true, false},
        {"free", 2, 0, true, nullptr, true, false, 0, false, false},
        {"free without connection", 2, 0, false, nullptr, false, false, 0, true, false},
    };
    for (const RevivePath& p : paths) {
        SCOPED_TRACE(p.name);
        GameManager& run = LoadStage();
        BeginPlay();
        Connect();
        // The request counts below must cover this case only, so the log is emptied after the
        // stage has loaded and before the choice is made.
        scripted->ClearLog();
        // This has to follow Connect, which sets the OK answer for the same path.
        if (!p.connected) scripted->SetReply("/Play/Server_Connect", ScriptedReply::Status(500, ""));
        if (p.buyReply)
            scripted->SetReply("/User/Buy_Resurrection_2", Json(std::string("\"") + p.buyReply + "\""));
        PlayerInfoTestAccess::Edit(*player).userRuby = p.rubies;
        // The hero starts out dead, so finding it alive at the end can only come from the revive
        // itself.
        PlayerStatus::instance->living = false;
        run.OnRubyResurrectionPanel();
        UIManager& ui = *UIManager::instance;
        ASSERT_TRUE(ui.rubyResurrectionPanel->activeSelf());
        EXPECT_FALSE(ui.canOpenPause);
        EXPECT_FALSE(run.resurrection_Btn_Ads->activeSelf());  // chapter rooms: the ruby choice only
        EXPECT_EQ(run.randomSeed_Server.size(), 8u);
        // A copy taken before the choice. The purchase must send the seed that was drawn when the
        // offer opened, not one drawn at the press.
        const std::string seed = run.randomSeed_Server;
        run.TouchResurrectionButton(p.type);
        EXPECT_FALSE(ui.rubyResurrectionPanel->activeSelf());
        StepSeconds(5.0f);  // past the countdown and the notice
        EXPECT_EQ(PlayerStatus::instance->living, p.revived);
        // Both state checks are needed. In a waiting case such as "ruby refused" the state must be
        // neither Start nor End, even though more than the four seconds of the countdown have
        // passed: choosing stops the countdown from ending the run.
        EXPECT_EQ(run.gameState == GameState::Start, p.revived);
        EXPECT_EQ(run.gameState == GameState::End, p.ended);
        // For a run that has not ended, the table's 0 is only a filler, so endResult is compared
        // for ended runs alone.
        if (p.ended) {
            EXPECT_EQ(run.endResult, p.endResult);
        }
        EXPECT_EQ(run.recheckConnectPanel->activeSelf(), p.retryPanel);
        EXPECT_EQ(run.rubyResurrectionButton->gameObject()->activeSelf(), p.rubyRetryButton);
        EXPECT_EQ(scripted->CountTo("/User/Buy_Resurrection_2"), p.buyReply ? 1 : 0);
        if (p.buyReply) {
            EXPECT_EQ(LastBody("/User/Buy_Resurrection_2")["random_seed"], seed);
        }
        // Rubies go down only on a confirmed ruby revive: 40 - 30 = 10 for "ruby paid". A refused
        // or unsent purchase keeps the full balance, and so does the free revive.
        EXPECT_EQ(player->Record().userRuby, p.revived && p.type == 0 ? p.rubies - 30 : p.rubies);
    }
}

TEST_F(ScriptedStageTest, CountdownRunningOutEndsTheRunAfterFourSeconds) {
    GameManager& run = LoadStage();
    BeginPlay();
    Connect();
    run.OnRubyResurrectionPanel();
    // The two steps bracket the limit: at 3.9 seconds the offer is still open, at 4.1 it has run
    // out. Letting it run out gives the same endResult, 1, as pressing with too few rubies.
    StepSeconds(3.9f);
    EXPECT_NE(run.gameState, GameState::End);
    StepSeconds(0.2f);
    EXPECT_EQ(run.gameState, GameState::End);
    EXPECT_EQ(run.endResult, 1);
    EXPECT_FALSE(UIManager::instance->rubyResurrectionPanel->activeSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("HasInGameData"));
}

// A room the run stands in but has not cleared does not count: room 7 reports 6, while room 20
// cleared reports 20. Room 0 reports 0 and not -1.
struct ReportCase {
    int32_t room;
    bool cleared;
    bool seasonPassOff;  // server switch 16
    int32_t stageCount;
    int32_t gold;
};

TEST_F(ScriptedStageTest, ResultReportsTheRoomsClearedAndTheGoldWithItsBonus) {
    // The bonus is a fifth of the gold with the fraction dropped: 57 gives 68.4, reported as 68.
    // With switch 16 on there is no bonus and the plain 57 is sent.
    const ReportCase cases[] = {{7, false, false, 6, 68},
                                {7, false, true, 6, 57},
                                {0, false, false, 0, 68},
                                {20, true, false, 20, 68}};
    for (const ReportCase& c : cases) {
        GameManager& run = LoadStage();
        BeginPlay();
        Connect();
        // Connect refills the flags with false, so the switch is set after it, and before EndGame,
        // which fixes the numbers.
        server->serverFlags[16] = c.seasonPassOff;
        scripted->SetReply("/User/Game_Result_Renewal", Json(R"({"msg":"OK","item_index_first":500})"));
        run.currentStage = c.room;
        // The state at the moment of EndGame decides whether the current room counts as cleared.
        run.gameState = c.cleared ? GameState::Clear : GameState::Start;
        run.AddTempGold(57);
        run.tempAcquiredGoods[10] = 40;
        run.killEnemyCount = 9;
        // The found items are held twice, as the text that goes into the request and as the list
        // of indices below. A test that sets them by hand must keep the two in the same order.
        run.acquiredItem = "101,405";
        run.acquiredItemIdx = {101, 405};
        run.EndGame(true);
        StepSeconds(1.0f);
        const nlohmann::json body = LastBody("/User/Game_Result_Renewal");
        // Stops here when nothing was sent or the body is not an object, since reading a key from
        // a constant JSON value of another kind throws. The numbers below are compared as text
        // because the request carries them as strings.
        ASSERT_TRUE(body.is_object()) << c.room;
        EXPECT_EQ(body["clear_stage"], std::to_string(c.stageCount)) << c.room;
        EXPECT_EQ(body["result_gold"], std::to_string(c.gold)) << c.room;
        EXPECT_EQ(body["result_exp"], "40");
        EXPECT_EQ(body["monster_kill"], "9");
        EXPECT_EQ(body["result_item"], "101,405");
        EXPECT_EQ(body["random_seed"], run.randomSeed_Server);
        EXPECT_EQ(body["chapter"], "1");
        // Confirmed: credited once, the two items under 500 and 501, the leave control pressable.
        EXPECT_TRUE(run.isResultCredited);
        EXPECT_TRUE(run.exitButton->interactable);
        EXPECT_EQ(player->Record().invenItems.count(500), 1u);
        EXPECT_EQ(player->Record().invenItems.count(501), 1u);
        // Items take consecutive inventory indices in the order they were found: 101 goes to 500
        // and 405 to 501.
        EXPECT_EQ(player->Record().invenItems.at(501).itemIdx, 405);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(PendingRunResult::kKey));
        // The player's record outlives the stage reload. Without this, the next case would find
        // 500 and 501 already taken and its items would not be placed.
        player->ReplaceInvenItems({});
    }
}

// A reply naming an inventory index that an owned item holds, or a "CLEAR" that names none (the index
// left from an earlier request stays), never overwrites an owned item: the found items wait for the
// inventory to be read again from the backend.
TEST_F(ScriptedStageTest, FoundItemsNeverOverwriteAnOwnedItem) {
    // ownedAt 0 means that the player owns nothing beforehand, so index 0 cannot be used for an
    // owned item here.
    struct Case {
        const char* reply;
        int32_t ownedAt;
        bool placed;
        std::optional<int32_t> energy;  // the energy balance the credit leaves; none: not looked at
    };
    // The case owned at 501 has its first index, 500, free and only the second one taken; still
    // neither item is placed, so the found items go in all together or not at all. The "CLEAR"
    // case relies on the order of the table, because the 500 it collides with was named by the
    // case before it.
    const Case cases[] = {{R"({"msg":"OK","item_index_first":500})", 0, true, std::nullopt},
                          {R"({"msg":"OK","item_index_first":500})", 500, false, std::nullopt},
                          {R"({"msg":"LV","item_index_first":500,"energy":20})", 501, false, 20},
                          {R"({"msg":"CLEAR"})", 500, false, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + " owned at " + std::to_string(c.ownedAt));
        player->ReplaceInvenItems({});
        InvenItem owned;
        owned.invenIdx = c.ownedAt;
        owned.itemIdx = 101;
        owned.itemGrade = 4;
        owned.itemLv = 25;
        owned.randomOption = {3, 7, 0};
        if (c.ownedAt != 0) record_items::Put(*player, owned);
        GameManager& run = LoadStage();
        BeginPlay();
        Connect();
        scripted->SetReply("/User/Game_Result_Renewal", Json(c.reply));
        // The answer to the repeated inventory read brings no items, so the inventory stays as the
        // credit left it and the checks below see only what the credit did.
        scripted->SetReply("/User/Item_Load", Json(R"({"msg":"NO"})"));
        scripted->ClearLog();
        run.currentStage = 5;
        run.acquiredItem = "405,102";
        run.acquiredItemIdx = {405, 102};
        run.EndGame(true);
        ASSERT_TRUE(RunUntil([&] { return run.isResultCredited; }, 300));
        // The credit is already marked when the wait ends. These extra frames let a following
        // inventory request go out before it is counted.
        StepFrames(3);
        if (c.energy)
            EXPECT_EQ(player->Record().userEnergy, *c.energy)
                << "a level-up's energy is credited with the run";
        if (c.placed) {
            ASSERT_EQ(player->Record().invenItems.size(), 2u);
            EXPECT_EQ(player->Record().invenItems.at(500).itemIdx, 405);
            EXPECT_EQ(player->Record().invenItems.at(501).itemIdx, 102);
            EXPECT_EQ(scripted->CountTo("/User/Item_Load"), 0);
            continue;
        }
        ASSERT_EQ(player->Record().invenItems.size(), 1u) << "no found item is placed beside a taken index";
        const InvenItem& kept = player->Record().invenItems.at(c.ownedAt);
        EXPECT_EQ(kept.itemIdx, 101);
        EXPECT_EQ(kept.itemGrade, 4);
        EXPECT_EQ(kept.itemLv, 25);
        EXPECT_EQ(kept.randomOption, owned.randomOption);
        EXPECT_EQ(scripted->CountTo("/User/Item_Load"), 1) << "the inventory is read again";
    }
}

// The seed of the result and of the revive never comes from the run's generator: two runs that play
// alike (the same gameplay seed) send different seeds, and drawing one leaves the generator where it was.
TEST_F(ScriptedStageTest, ResultSeedIsNewForRunsThatPlayAlikeAndLeavesTheRunsGeneratorAlone) {
    GameManager& first = LoadStage();
    // Every draw below starts from the same generator state. If DrawSeed took a number, the Range
    // after it would give the second number of the sequence and differ from the undrawn one. The
    // range of 2^30 values makes an accidental match very unlikely.
    engine::Random::InitState(1);
    const std::string seedA = first.DrawSeed();
    const int32_t nextA = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(1);
    const std::string seedB = first.DrawSeed();
    const int32_t nextB = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(1);
    const int32_t undrawn = engine::Random::Range(0, 1 << 30);
    EXPECT_NE(seedA, seedB);
    EXPECT_EQ(nextA, undrawn) << "the draw took a number from the run's generator";
    EXPECT_EQ(nextB, undrawn);

    // Two whole ends of runs from the same generator state send two seeds.
    std::vector<std::string> sent;
    for (int i = 0; i < 2; ++i) {
        GameManager& run = LoadStage();
        BeginPlay();
        Connect();
        scripted->SetReply("/User/Game_Result_Renewal", Json(R"({"msg":"OK","item_index_first":9})"));
        // Set right before the end of the run, so that loading the stage and starting play cannot
        // leave the two rounds in different states.
        engine::Random::InitState(1);
        run.currentStage = 3;
        run.EndGame(true);
        ASSERT_TRUE(RunUntil([&] { return run.isResultCredited; }, 300));
        const nlohmann::json body = LastBody("/User/Game_Result_Renewal");
        // Checked before the conversion below, which throws on a value that is not a string.
        ASSERT_TRUE(body["random_seed"].is_string());
        const std::string seed = body["random_seed"].get<std::string>();
        EXPECT_TRUE(RunSeed::IsSeed(seed)) << seed;
        sent.push_back(seed);
    }
    EXPECT_NE(sent[0], sent[1]);
}

TEST_F(ScriptedStageTest, FailedResultIsResentWithTheSameNumbersAndKeptUntilConfirmed) {
    GameManager& run = LoadStage();
    BeginPlay();
    Connect();
    scripted->SetReply("/User/Game_Result_Renewal", ScriptedReply::Status(500, ""));
    run.currentStage = 4;
    run.AddTempGold(100);
    // Gold gathered in the run is held apart from the account, so this balance is the one to
    // compare with until the backend confirms the result.
    const int64_t gold = player->Record().userGold;
    run.EndGame(true);
    StepSeconds(1.0f);
    ASSERT_EQ(scripted->CountTo("/User/Game_Result_Renewal"), 1);
    EXPECT_TRUE(run.resendButton->gameObject()->activeSelf());
    EXPECT_TRUE(run.connectingPanel->activeSelf());
    EXPECT_FALSE(run.isResultCredited);
    EXPECT_EQ(player->Record().userGold, gold);
    const std::optional<PendingRunResult> kept = PendingRunResult::Load();
    ASSERT_TRUE(kept.has_value());
    // The stored copy holds the seed and the final numbers of the request, with the bonus already
    // in them: 100 + 20 = 120. A resend therefore has nothing to work out again.
    EXPECT_EQ(kept->random_seed, run.randomSeed_Server);
    EXPECT_EQ(kept->result_gold, 120);
    // The whole body is saved as text, so the comparison after the resend covers each field, the
    // seed included.
    const std::string first = scripted->RequestsTo("/User/Game_Result_Renewal")[0].body;

    scripted->SetReply("/User/Game_Result_Renewal", Json(R"({"msg":"OK","item_index_first":9})"));
    run.TouchResendButton();
    StepFrames(3);
    ASSERT_EQ(scripted->CountTo("/User/Game_Result_Renewal"), 2);
    EXPECT_EQ(scripted->RequestsTo("/User/Game_Result_Renewal")[1].body, first);
    EXPECT_TRUE(run.isResultCredited);
    // The 120 is added once, on the confirmed answer, although the request went out twice.
    EXPECT_EQ(player->Record().userGold, gold + 120);
    EXPECT_TRUE(run.Overlap_Panel->activeSelf());
    EXPECT_FALSE(PendingRunResult::Load().has_value());
}

TEST_F(ScriptedStageTest, UnconfirmedResultOfAnEarlierRunIsKeptBesideTheNextOneAndSentFirst) {
    PendingRunResult earlier;
    earlier.user_index = 77;
    earlier.clear_stage = 3;
    earlier.result_gold = 40;
    earlier.random_seed = "earlierA";
    earlier.Store();
    // The scripted transport has to be in place before the stage loads, because the run's start
    // already tries to send the earlier result. Connect selects it again, so the failing answer is
    // set once more after that call.
    scripted = &engine::Http().UseScripted();
    scripted->SetReply("/User/Game_Result_Renewal", ScriptedReply::Status(500, ""));
    GameManager& run = LoadStage();  // its start cannot send the earlier result
    BeginPlay();
    Connect();
    scripted->SetReply("/User/Game_Result_Renewal", ScriptedReply::Status(500, ""));
    run.currentStage = 2;
    run.EndGame(true);
    StepSeconds(1.0f);
    std::vector<PendingRunResult> kept = PendingRunResult::LoadAll();
    ASSERT_EQ(kept.size(), 2u);
    // Results are kept in the order they were stored, and this order is also the order of sending.
    EXPECT_EQ(kept[0].random_seed, "earlierA");
    EXPECT_EQ(kept[1].random_seed, run.randomSeed_Server);

    // At the next start both go, oldest first, before the run's own start request.
    scripted->SetReply("/User/Game_Result_Renewal", Json(R"({"msg":"OK","item_index_first":1})"));
    scripted->ClearLog();
    bool started = false;
    // The callback is what lets the run's own start go on; it is called once the kept results have
    // been dealt with. It writes to a local by reference, so the test waits for it before leaving.
    GameManager::ResendPendingResult([&started] { started = true; });
    ASSERT_TRUE(RunUntil([&] { return started; }, 60));
    const auto sent = scripted->RequestsTo("/User/Game_Result_Renewal");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(sent[0].body)["random_seed"], "earlierA");
    EXPECT_TRUE(PendingRunResult::LoadAll().empty());
}

TEST_F(ScriptedStageTest, DamagedPendingResultsAreDroppedWithoutTouchingTheGoodOnes) {
    PendingRunResult good;
    good.user_index = 5;
    good.random_seed = "goodSeed";
    good.Store();
    // The key holds a JSON array. Two bad entries are added behind the good one, an object with a
    // negative user index and a plain string, and each must be dropped alone.
    nlohmann::json list = nlohmann::json::parse(engine::PlayerPrefs::GetString(PendingRunResult::kKey));
    list.push_back({{"user_index", -4}, {"random_seed", "bad"}});
    list.push_back("text");
    engine::PlayerPrefs::SetString(PendingRunResult::kKey, list.dump());
    const std::vector<PendingRunResult> kept = PendingRunResult::LoadAll();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].random_seed, "goodSeed");
    // When the text as a whole cannot be parsed, nothing can be picked out of it, so the key
    // itself is removed and later loads start from an empty list.
    engine::PlayerPrefs::SetString(PendingRunResult::kKey, "{not json");
    EXPECT_TRUE(PendingRunResult::LoadAll().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PendingRunResult::kKey));
}

TEST_F(ScriptedStageTest, ResultPanelShowsTheRoomsTheGoodsAndTheLeaveControl) {
    GameManager& run = LoadStage();
    BeginPlay();
    Connect();
    scripted->SetReply("/Play/Server_Connect", ScriptedReply::Status(500, ""));  // the result waits
    PlayerInfoTestAccess::Edit(*player).userLevel = 3;
    PlayerInfoTestAccess::Edit(*player).userExp = 10;
    run.currentStage = 7;
    run.AddTempGold(57);
    run.tempAcquiredGoods[10] = 40;
    run.tempAcquiredGoods[1] = 2;
    run.acquiredItemIdx = {101};
    run.EndGame(false);
    UIManager& ui = *UIManager::instance;
    EXPECT_TRUE(ui.OnUIPanel);
    // The texts are filled as soon as the run ends, while the panel itself appears only after the
    // delay checked below.
    EXPECT_EQ(ui.gameResultStageText->text, "6");
    EXPECT_EQ(ui.gameResultChapterText->text, "1");
    StepSeconds(2.9f);
    EXPECT_FALSE(ui.gameResultPanel->activeSelf());  // a death without revive: three seconds
    ASSERT_TRUE(RunUntil([&] { return ui.isResultShown; }, 1200));
    EXPECT_TRUE(ui.exitButton->activeSelf());
    struct Shown {
        int32_t type, idx;
        const char* count;
    };
    // The gold with its bonus, as the result reports it (fixed when the run ended).
    const Shown expected[] = {{0, 14, "x68"}, {0, 15, "x40"}, {0, 1, "x2"}, {1, 101, ""}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const AcquireGoodsSlot& slot = *ui.acquireGoodsSlots[i];
        EXPECT_TRUE(slot.gameObject()->activeSelf()) << i;
        EXPECT_EQ(slot.type, expected[i].type) << i;
        EXPECT_EQ(slot.goodsIdx, expected[i].idx) << i;
        EXPECT_EQ(slot.goodsCountText->text, expected[i].count) << i;
    }
    // The slot right after the last expected one must be hidden; otherwise the panel would show an
    // entry the run did not earn.
    EXPECT_FALSE(ui.acquireGoodsSlots[std::size(expected)]->gameObject()->activeSelf());
    EXPECT_FALSE(ui.eventGoodsSlot->activeSelf());  // room 7 of a chapter run: no event tokens
    EXPECT_TRUE(run.recheckConnectPanel->activeSelf());
}

struct TokenCase {
    int32_t mode;
    int32_t rooms;
    int32_t tokens;
};

TEST(ResultEventTokens, ByModeAndRooms) {
    // Modes 0 and 1 are tried on both sides of a threshold: 19 rooms give nothing and 20 give 10
    // in mode 0, 9 give nothing and 10 give 5 in mode 1. In mode 2, 29 rooms give 10. Mode 3 has
    // no such threshold in these cases and pays two for each room, 7 giving 14. Modes 5 and 10 pay
    // nothing even at 20 rooms.
    const TokenCase cases[] = {{0, 19, 0}, {0, 20, 10}, {1, 9, 0},  {1, 10, 5}, {2, 29, 10},
                               {3, 0, 0},  {3, 7, 14},  {5, 20, 0}, {10, 20, 0}};
    for (const TokenCase& c : cases)
        EXPECT_EQ(UIManager::ResultEventTokens(c.mode, c.rooms), c.tokens) << c.mode << " " << c.rooms;
    EXPECT_EQ(UIManager::RoomsReached(7, false), 6);
    EXPECT_EQ(UIManager::RoomsReached(0, false), 0);
    EXPECT_EQ(UIManager::RoomsReached(20, true), 20);
}

// A chapter stage against the local backend on loopback, signed in.
class LoopbackStageTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The process id and the test name keep tests that run at the same time from sharing a
        // database file. A file left by an earlier process with the same id is removed before the
        // start.
        database = std::filesystem::temp_directory_path() /
                   ("stage_run_end_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        test_support::RemoveDatabase(database);
        std::string error;
        // Port 0 lets the system pick a free port, so the host address can be read from the
        // backend only after this call.
        ASSERT_TRUE(backend.Start(0, database.string(), &error)) << error;
        engine::Http().UseCurl();
        ServerLoadingManager::CreateDefault();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        server = ServerFunction::CreateDefault();
        server->hostInfo.HOST = backend.baseUrl();
        ASSERT_EQ(
            Request([&](auto cb) { server->Add_User_New("Runner", "device-run", "uid", "English", cb); }),
            "OK");
        // The account must exist before the login, and the login is what gives the record the user
        // index read below.
        ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal("device-run", cb); }), "OK");
        user = player->Record().userID;
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
        // With all switches off the gold bonus applies, and the totals the tests expect depend on
        // it: 50 becomes 60 and 100 becomes 120.
        server->serverFlags.assign(30, false);
    }
    void TearDown() override {
        // The backend is stopped first so that it no longer has the database open when the file is
        // removed.
        backend.Stop();
        test_support::RemoveDatabase(database);
    }

    // Turns a request with a callback into a plain call by running frames until the code arrives.
    // If none comes, the returned text matches no real code, so the caller's comparison fails with
    // a readable message.
    std::string Request(const std::function<void(ServerFunction::CodeCallback)>& send) {
        std::optional<std::string> code;
        send([&code](const std::string& c) { code = c; });
        RunUntil(
            [&] {
                // The answer comes over a real connection. Without the short sleep, the frames
                // could use up the limit before the backend had time to reply.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return code.has_value();
            },
            10000);
        return code.value_or("<no answer>");
    }
    bool RunUntilAnswered(const std::function<bool()>& done) {
        return RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            10000);
    }
    int64_t StoredGold() {
        // Reads the gold from the backend's own record, not from the client's, so a test can tell
        // whether both sides credited the same amount. The account from SetUp must exist.
        return backend.WithStore([&](local_backend::BackendStore& s) { return s.FindByIndex(user); })
            ->record["gold"]
            .get<int64_t>();
    }

    local_backend::LocalBackend backend;
    std::filesystem::path database;
    ServerFunction* server = nullptr;
    int32_t user = 0;
};

TEST_F(LoopbackStageTest, RunStartsEndsAndIsCreditedOnBothSides) {
    const int64_t gold = StoredGold();
    GameManager& run = LoadStage();
    ASSERT_TRUE(RunUntilAnswered([&] { return player->Record().userEnergy == 15; }));  // the run's start
    BeginPlay();
    run.currentStage = 3;
    run.AddTempGold(50);
    run.killEnemyCount = 12;
    run.EndGame(true);
    ASSERT_TRUE(RunUntilAnswered([&] { return run.isResultCredited; }));
    // 50 gathered plus the bonus of 10. The client and the backend must agree on it, and the
    // uncleared room 3 is recorded as 2 rooms.
    EXPECT_EQ(player->Record().userGold, gold + 60);
    EXPECT_EQ(StoredGold(), gold + 60);
    EXPECT_EQ(player->Record().chapter_clear, 2);
    EXPECT_FALSE(PendingRunResult::Load().has_value());
}

// The kept result is sent twice, first by the next run's start and then from a copy put back by
// hand. The stored gold must rise by 120 the first time and stay there the second.
TEST_F(LoopbackStageTest, ResultLeftByAKilledSessionIsSentAtTheNextStartAndCreditedOnce) {
    const int64_t gold = StoredGold();
    GameManager& run = LoadStage();
    ASSERT_TRUE(RunUntilAnswered([&] { return player->Record().userEnergy == 15; }));
    BeginPlay();
    run.currentStage = 5;
    run.AddTempGold(100);
    run.killEnemyCount = 20;
    // The backend goes away before the result reaches it.
    const int32_t port = backend.port();
    // Stopped only after the start of the run was answered, so the result is the only thing the
    // backend misses.
    backend.Stop();
    run.EndGame(true);
    // The connection check fails; the result was fixed and kept when the run ended.
    ASSERT_TRUE(RunUntilAnswered([&] { return run.recheckConnectPanel->activeSelf(); }));
    const std::optional<PendingRunResult> pending = PendingRunResult::Load();
    ASSERT_TRUE(pending.has_value());
    EXPECT_EQ(pending->result_gold, 120);

    // The backend comes back; the player starts the next run (a new session) and the result goes first.
    ASSERT_TRUE(backend.Start(port, database.string()));
    // A start costs 5 energy. Beginning from a known 15, the 10 awaited below shows that the new
    // run's start was answered as well.
    PlayerInfoTestAccess::Edit(*player).userEnergy = 15;
    LoadStage();
    ASSERT_TRUE(RunUntilAnswered(
        [&] { return !PendingRunResult::Load().has_value() && player->Record().userEnergy == 10; }));
    EXPECT_EQ(StoredGold(), gold + 120);

    // Its reply lost again: sent once more after a backend restart, it is not credited twice.
    pending->Store();
    // The copy put back has the seed of the result that was already credited. Restarting drops
    // what the backend held only in memory, so it must recognise the repeat from its database.
    backend.Stop();
    ASSERT_TRUE(backend.Start(port, database.string()));
    bool done = false;
    GameManager::ResendPendingResult([&done] { done = true; });
    ASSERT_TRUE(RunUntilAnswered([&] { return done; }));
    // The repeat is still answered as settled, so the client drops its copy even though no gold is
    // added.
    EXPECT_FALSE(PendingRunResult::Load().has_value());
    EXPECT_EQ(StoredGold(), gold + 120);
}

}  // namespace
}  // namespace stage_test
