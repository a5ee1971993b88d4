/*
 * Feeds the chat window by reusing a fixed set of line objects as a ring. A message is written to
 * the line NextLine returns, and Advance then moves that line to the end of the list and the ring
 * one step on. Advance follows only a finished write, so a dropped message uses up no line. The
 * channel buttons and the online mark are set independently of the ring.
 */
#include "game/social/chat_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/backend/host_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/social/chat_child.h"
#include "game/social/social_rules.h"

void Chat_Manager::Open_Chat() {
    if (chat_panel) chat_panel->Open();
}

void Chat_Manager::Close_Chat() {
    if (chat_panel) chat_panel->Close();
}

Chat_Child* Chat_Manager::NextLine() {
    if (chat_script.empty()) return nullptr;
    // Both fields are public, so the index may no longer fit the list; 20 with 20 lines starts
    // again at 0.
    if (current_count < 0 || current_count >= static_cast<int32_t>(chat_script.size())) current_count = 0;
    return chat_script[static_cast<size_t>(current_count)].get();
}

// Needs a non-empty chat_script, since the modulo would otherwise divide by zero; callers ensure
// this by stopping when NextLine gives null.
void Chat_Manager::Advance(Chat_Child* line) {
    // Once the ring has gone round, this line held the oldest message; it has to move behind the
    // others before the rebuild places them in their new order.
    if (line) line->transform()->SetAsLastSibling();
    if (chat_content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(chat_content.get());
    current_count = (current_count + 1) % static_cast<int32_t>(chat_script.size());
}

void Chat_Manager::Chat_Set_User(std::string_view sender, std::string_view text,
                                 std::string_view ownNickname) {
    // A line that would be refused when typed here is not shown when another client sends it.
    if (HostInfo::ContainsBannedWord(text)) return;
    Chat_Child* line = NextLine();
    if (!line) return;
    line->Chat_Set_Message(sender, text, ownNickname);
    Advance(line);
}

bool Chat_Manager::Chat_Set_System(std::string_view sender, std::string_view text) {
    const std::optional<social_rules::SystemMessage> message = social_rules::DecodeSystemMessage(text);
    Chat_Child* line = NextLine();
    if (!message || !line) return false;
    // What follows the prefix must be the row number alone; the line object checks that and
    // refuses anything else.
    const std::string_view number = text.substr(message->prefixLength);
    bool written = false;
    switch (message->kind) {
        case social_rules::SystemKind::Item:
            written = line->Chat_Set_Message_Public_Item(sender, number);
            break;
        case social_rules::SystemKind::ItemLegend:
            written = line->Chat_Set_Message_Public_Item_Legend(sender, number);
            break;
        case social_rules::SystemKind::ItemEpic:
            written = line->Chat_Set_Message_Public_Item_Epic(sender, number);
            break;
        case social_rules::SystemKind::Hero:
            written = line->Chat_Set_Message_Public_Hero(sender, number);
            break;
        case social_rules::SystemKind::HeroLegend:
            written = line->Chat_Set_Message_Public_Hero_Legend(sender, number);
            break;
        case social_rules::SystemKind::LimitedSkin:
            written = line->Chat_Set_Message_Public_Limited_Skin(sender, number);
            break;
    }
    // After a refused number the ring stays put, and the next message gets the same line.
    if (written) Advance(line);
    return written;
}

void Chat_Manager::Notice_Server_Connect(std::string_view channelText) {
    // Escaped once for both uses, because Chat_Set_Notice writes its text as it comes.
    const std::string shown = engine::Text::EscapeRichText(channelText);
    if (server_change_text) server_change_text->text = shown;
    Chat_Child* line = NextLine();
    if (!line) return;
    LocalizationService* texts = LocalizationService::Instance();
    std::string notice = texts ? texts->GetTextByKey("Chat_Connect") : std::string("Chat_Connect");
    notice += " - ";
    notice += shown;
    line->Chat_Set_Notice(notice);
    Advance(line);
}

// 0 lights the local button, 101 and 102 the two global ones; another number leaves all three as
// they were.
void Chat_Manager::Change_Server_Color(int32_t type) {
    auto set = [](const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
        if (image) image->sprite = sprite;
    };
    if (type == 0) {
        set(local_img, btn_on);
        set(global_1_img, btn_off);
        set(global_2_img, btn_off);
    } else if (type == 101) {
        set(local_img, btn_off);
        set(global_1_img, btn_on);
        set(global_2_img, btn_off);
    } else if (type == 102) {
        set(local_img, btn_off);
        set(global_1_img, btn_off);
        set(global_2_img, btn_on);
    }
}

void Chat_Manager::Set_Online(bool online) {
    if (online_mark) online_mark->SetActive(online);
}
