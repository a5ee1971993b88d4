// The first-lobby tutorial's finish against a scripted backend: step 6 is recorded only once the backend
// has stored it; a refused or failed save keeps step 5 with the server-error notice, and the next finish
// saves again.
#include <gtest/gtest.h>

#include <string>

#include "game/lobby/lobby_tutorial_manager.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace lobby_test {
namespace {

constexpr const char* kSave = "/User/Tutorial_Save";

class LobbyTutorialFinishTest : public LobbyTest {
protected:
    LobbyTutorialFinishTest() {
        BuildLobby();
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 5;
        tutorial = engine::GameObject::Create("Lobby Tutorial")->AddComponent<LobbyTutorialManager>();
        StepFrames(1);
    }
    LobbyTutorialManager* tutorial = nullptr;
};

TEST_F(LobbyTutorialFinishTest, StepSixIsRecordedOnlyAfterTheBackendStoredIt) {
    struct Case {
        const char* name;
        engine::ScriptedReply reply;
        int32_t stepAfter;
        bool notice;
    };
    const Case cases[] = {
        {"refused", engine::ScriptedReply::Ok("\"NO\""), 5, true},
        {"server error", engine::ScriptedReply::Status(500, std::string("\"OK\"")), 5, true},
        {"no connection", engine::ScriptedReply::Failure(engine::HttpError::ConnectionFailed), 5, true},
        {"stored", engine::ScriptedReply::Ok("\"OK\""), 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfoTestAccess::Edit(*player).tutorial_index = 5;
        popups->notice_panel->gameObject()->SetActive(false);
        scripted->SetReply(kSave, c.reply);
        const int32_t sent = scripted->CountTo(kSave);
        tutorial->CanStartHeroDrawTutorial();
        Settle();
        // The transport may ask again after a failed status; at least one save went out.
        ASSERT_GT(scripted->CountTo(kSave), sent);
        EXPECT_NE(scripted->RequestsTo(kSave).back().body.find(R"("tutorial_index":"6")"), std::string::npos);
        EXPECT_EQ(player->Record().tutorial_index, c.stepAfter);
        EXPECT_EQ(NoticeShown(), c.notice ? Text("Lobby_ServerError_Detail") : std::string());
    }
}

TEST_F(LobbyTutorialFinishTest, AFinishOutsideStepFiveSavesNothing) {
    for (const int32_t step : {4, 6, 8}) {
        PlayerInfoTestAccess::Edit(*player).tutorial_index = step;
        tutorial->CanStartHeroDrawTutorial();
        Settle();
        EXPECT_EQ(player->Record().tutorial_index, step);
    }
    EXPECT_EQ(scripted->CountTo(kSave), 0);
}

}  // namespace
}  // namespace lobby_test
