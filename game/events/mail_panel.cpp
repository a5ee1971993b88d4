/*
 * Draws one mailbox row from its own copy of a mail, passes taps on to the mailbox and switches to
 * the claimed look once a claim succeeds. The mailbox fills the reward groups, so the row and the
 * detail view show them alike.
 */
#include "game/events/mail_panel.h"

#include "engine/math/color.h"
#include "game/events/mail_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

const engine::Color kClaimedTitle(190.0f / 255.0f, 190.0f / 255.0f, 157.0f / 255.0f, 1.0f);
const engine::Color kClaimedBackground(0.5f, 0.5f, 0.5f, 1.0f);

}  // namespace

void MailPanel::Mail_Init(const Mail& mail) {
    // The row works on a copy, so localising changes mailInfo and not the mail passed in.
    mailInfo = mail;
    MailManager::LocaliseMail(mailInfo);
    if (title) title->text = EscapeRichText(mailInfo.title);
    if (MailManager::instance) MailManager::instance->FillRewards(rewards, mailInfo);
    if (mailInfo.isGet) {
        Show(newMark, false);
        for (MailRewardGroup& group : rewards) Show(group.cover, true);
        if (title) title->color = kClaimedTitle;
        if (background) background->color = kClaimedBackground;
    } else {
        Show(newMark, true);
        Show(receivedMark, false);
        for (MailRewardGroup& group : rewards) Show(group.cover, false);
    }
}

void MailPanel::Show_Detail() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    if (MailManager::instance) MailManager::instance->Mail_Open_Detail(this, mailInfo);
}

void MailPanel::Set_Receive() {
    // The flag is set in the row's copy so that a later tap opens the detail view as claimed.
    mailInfo.isGet = true;
    Show(newMark, false);
    Show(receivedMark, true);
    for (MailRewardGroup& group : rewards) Show(group.cover, true);
    if (title) title->color = kClaimedTitle;
    if (background) background->color = kClaimedBackground;
    // The move comes last and changes both the list and the place on screen.
    if (MailManager::instance) MailManager::instance->MoveToEnd(this);
}

std::string MailPanel::Get_Reward_Text(int32_t index) const {
    // The index counts from 1, so 2 reads rewards[1].
    if (index != 1 && index != 2) return {};
    const engine::Ref<engine::Text>& label = rewards[static_cast<size_t>(index - 1)].label;
    return label ? label->text : std::string();
}
