#pragma once

// The lobby of the missions tests with the mailbox, tax panel and login and event boards the lobby
// scene builds, on a scripted transport.
#include <string>

#include "content/scenes/mail_panels.h"
#include "engine/core/engine.h"
#include "game/events/mail_manager.h"
#include "tests/game/events/missions_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace mail_test {

class MailTest : public missions_test::MissionsTest {
protected:
    // Builds the lobby and then the mail and board panels (their start runs on the next frame).
    void BuildMailLobby() {
        content::scenes::RegisterMailTemplates();
        BuildLobby();
        {
            engine::Engine::BuildScope scope;
            content::scenes::BuildMailAndBoardPanels(reward->transform()->parent(), *lobby);
        }
        StepFrames(1);
    }
    static Mail MakeMail(int32_t index, int32_t type1, int32_t reward1, int32_t type2 = 0,
                         int32_t reward2 = 0, engine::TimeSpan left = engine::TimeSpan::FromHours(48)) {
        Mail mail;
        mail.index = index;
        mail.title = "Mail " + std::to_string(index);
        mail.text = "Text " + std::to_string(index);
        mail.reward_type_1 = type1;
        mail.reward_1 = reward1;
        mail.reward_type_2 = type2;
        mail.reward_2 = reward2;
        mail.end_date = ServerFunctionAccount::ServerNow() + left;
        return mail;
    }
    void AddMail(const Mail& mail) { PlayerInfoTestAccess::Edit(*player).userMail[mail.index] = mail; }
    MailManager* Mailbox() const { return MailManager::instance; }
};

}  // namespace mail_test
