#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/mail.h"

// One reward group of a mail row or of the mail's detail view: the group, its icon and its label (rows
// also carry a cover shown once the mail is claimed).
struct MailRewardGroup {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::GameObject> cover;
};

// One row of the mailbox: the mail's title, its rewards and whether it is new or claimed.
class MailPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> background;
    std::array<MailRewardGroup, 2> rewards;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::GameObject> receivedMark;
    Mail mailInfo;

    // Fills the row from a mail (the backend's fixed titles become the current language's texts, in the
    // record's mail too).
    void Mail_Init(const Mail& mail);
    // The row was tapped: opens the mail's detail view.
    void Show_Detail();
    // Marks the row claimed and moves it to the end of the list.
    void Set_Receive();
    // The label of reward group 1 or 2; empty for any other index.
    std::string Get_Reward_Text(int32_t index) const;
};
