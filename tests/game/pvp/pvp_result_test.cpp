/*
 * Follows the battle result from PvpGameManager to a scripted server and back into the player's
 * rating record. CheckConnect_Server first asks the connection path, and the result request goes
 * out only after an OK. The reply then decides whether the exit button opens, whether the retry
 * panel appears and whether the rating changes. Replies must be scripted before the call, and
 * frames stepped after it, since the answers arrive over later frames. Leaving a running battle is
 * checked separately and sends no result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "engine/ui/button.h"
#include "game/account/backend/http_client.h"
#include "game/backend_api/server_function.h"
#include "tests/game/pvp/pvp_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using pvp_test::PvpTest;

constexpr const char* kResultPath = "/Event/PVP_Result";
constexpr const char* kConnectPath = "/Play/Server_Connect";
// The result of the battle the fixture sets up, as the request sends it.
constexpr const char* kResultBody =
    R"({"user_index":"77","vs_user_index":"555","result_type":"0","battle_second":"125",)"
    R"("user_combat":"3000","vs_user_combat":"300","use_gold":"340","vs_use_gold":"280"})";

// The helpers read the transport's log and the two interface states that tell the outcomes apart:
// whether a retry is offered and whether the player can leave.
class PvpResultTest : public PvpTest {
protected:
    PvpResultTest() {
        // The scripted transport is put in place before the HTTP client exists, so no test request
        // reaches a network. The pointer is kept for setting replies and reading the log.
        scripted = &engine::Http().UseScripted();
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        ServerFunction* server = ServerFunction::CreateDefault();
        server->hostInfo.HOST = "https://game.test";
        PlayerInfoTestAccess::Edit(*player).userID = 77;
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1200;
        PlayerInfoTestAccess::Edit(*player).pvp_vs_info->user_index = 555;
        // Owned heroes count towards the player's combat power; a record not owned does not.
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero = true;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat = 1000;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[1].hero_combat = 500;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[2].hasHero = true;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[2].hero_combat = 2000;
        BuildBattle();
        manager->gameResultExitButton = engine::GameObject::Create("Exit")->AddComponent<engine::Button>();
        // The exit and retry controls start switched off, so a test that finds them on knows the
        // manager did it.
        manager->gameResultExitButton->interactable = false;
        manager->recheckConnectPanel = engine::GameObject::Create("Recheck");
        manager->recheckConnectPanel->SetActive(false);
        manager->recheckConnectButton = engine::GameObject::Create("Retry")->AddComponent<engine::Button>();
        manager->recheckConnectButton->interactable = false;
        // The request carries whole seconds: 125.7 goes out as "125".
        manager->playTime = 125.7f;
        manager->myUsedGold = 340;
        manager->otherUsedGold = 280;
        // A value of -1 means that no result was set, and it is sent as 0, a loss.
        manager->gameType = -1;
    }

    // Builds a reply body with nothing but the message, such as {"msg":"OK"}. The code is inserted
    // without escaping, so it must not contain quotes or backslashes.
    static engine::ScriptedReply Code(const char* code) {
        return engine::ScriptedReply::Ok(std::string(R"({"msg":")") + code + "\"}");
    }
    size_t Sent() const { return scripted->RequestsTo(kResultPath).size(); }
    bool RetryOffered() const { return manager->recheckConnectPanel->activeSelf(); }
    bool CanLeave() const { return manager->gameResultExitButton->interactable; }

    engine::ScriptedHttpTransport* scripted = nullptr;
};

TEST_F(PvpResultTest, TheResultGoesOutInKeyOrderWithAnUnsetResultAsALoss) {
    scripted->SetReply(kConnectPath, Code("OK"));
    scripted->SetReply(kResultPath, engine::ScriptedReply::Ok(R"({"msg":"OK","my_point":1190})"));
    manager->CheckConnect_Server();
    // Six frames leave room for two round trips in a row, the connection check and then the
    // result.
    StepFrames(6);
    ASSERT_EQ(Sent(), 1u);
    EXPECT_EQ(scripted->RequestsTo(kResultPath)[0].body, kResultBody);
    EXPECT_EQ(manager->gameType, 0);
    // The rating is taken from the server's my_point, which replaces the local 1200.
    EXPECT_EQ(player->Record().pvp_point, 1190);
    EXPECT_TRUE(CanLeave());
    EXPECT_FALSE(RetryOffered());
}

TEST_F(PvpResultTest, AResultNotTakenOffersTheRetryWhichSendsTheSameResult) {
    // A "NO" lets the player leave at once as well as retry. An error code or silence keeps the
    // exit shut until a retry succeeds.
    const struct {
        const char* name;
        engine::ScriptedReply reply;
        bool busy;      // another request is in flight: the transport drops the result unanswered
        bool canLeave;  // before any retry
    } cases[] = {
        {"NO", engine::ScriptedReply::Ok(R"({"msg":"NO"})"), false, true},
        {"ERROR", engine::ScriptedReply::Ok(R"({"msg":"BAN"})"), false, false},
        {"no answer", engine::ScriptedReply::Ok(R"({"msg":"OK","my_point":1190})"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the log makes Sent() count this case's requests alone.
        scripted->ClearLog();
        scripted->SetReply(kConnectPath, Code("OK"));
        scripted->SetReply(kResultPath, c.reply);
        manager->gameResultExitButton->interactable = false;
        manager->recheckConnectPanel->SetActive(false);
        if (c.busy) {
            // The flag imitates a request in flight, so the client drops the result. It is lowered
            // again straight after the call, or the later retry would be dropped too.
            HTTPClient::Instance->connecting = true;
            manager->ExitStage_Server();
            HTTPClient::Instance->connecting = false;
            StepFrames(6);
            EXPECT_FALSE(RetryOffered()) << "the reply may still come";
            // Only waiting past the reply limit turns silence into a failure; the extra half
            // second keeps the check clear of the border.
            StepSeconds(PvpGameManager::kResultReplyLimit + 0.5f);
        } else {
            manager->CheckConnect_Server();
            StepFrames(6);
            EXPECT_EQ(Sent(), 1u);
        }
        EXPECT_TRUE(RetryOffered());
        EXPECT_TRUE(manager->recheckConnectButton->interactable);
        EXPECT_EQ(CanLeave(), c.canLeave);
        EXPECT_EQ(player->Record().pvp_point, 1200);
        // The retry: the same result, once more; taken this time.
        scripted->SetReply(kResultPath, engine::ScriptedReply::Ok(R"({"msg":"OK","my_point":1190})"));
        manager->RetryConnect();
        // The panel closes during the call itself, before a frame passes.
        EXPECT_FALSE(RetryOffered());
        StepFrames(6);
        // In the busy case the first attempt never reached the transport, so the retry is the only
        // request logged. The other cases log both attempts.
        ASSERT_EQ(Sent(), c.busy ? 1u : 2u);
        EXPECT_EQ(scripted->RequestsTo(kResultPath).back().body, kResultBody);
        EXPECT_TRUE(CanLeave());
        EXPECT_EQ(player->Record().pvp_point, 1190);
        // The retry lowered the record to 1190, and the next case again expects 1200 before its
        // own retry.
        PlayerInfoTestAccess::Edit(*player).pvp_point = 1200;
    }
}

TEST_F(PvpResultTest, AFailedConnectionCheckSendsNothingUntilARetrySucceeds) {
    scripted->SetReply(kConnectPath, Code("ERROR"));
    manager->CheckConnect_Server();
    StepFrames(6);
    EXPECT_EQ(Sent(), 0u);
    EXPECT_TRUE(RetryOffered());
    EXPECT_FALSE(CanLeave());
    scripted->SetReply(kConnectPath, Code("OK"));
    // The result reply is scripted only now, because the failed check must stop the sequence
    // before that request.
    scripted->SetReply(kResultPath, engine::ScriptedReply::Ok(R"({"msg":"OK","my_point":1190})"));
    manager->RetryConnect();
    StepFrames(6);
    EXPECT_EQ(Sent(), 1u);
    EXPECT_TRUE(CanLeave());
}

TEST_F(PvpResultTest, LeavingARunningBattleCostsTenPointsAboveFiveHundred) {
    // The limit is tested on the rating before the loss, not after it: 501 falls to 491, while 500
    // stays.
    const struct { int32_t before, after; } cases[] = {{505, 495}, {501, 491}, {500, 500}, {120, 120}};
    for (const auto& c : cases) {
        PlayerInfoTestAccess::Edit(*player).pvp_point = c.before;
        // A time scale of 0 stands for a paused battle; leaving must set it back to 1, or whatever
        // follows would stand still.
        engine::Time::SetTimeScale(0.0f);
        manager->ExitPvpStage();
        EXPECT_EQ(player->Record().pvp_point, c.after) << c.before;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(Sent(), 0u);
}

}  // namespace
