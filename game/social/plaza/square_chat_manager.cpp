/*
 * Sends typed chat lines to the room and shows received ones in a fixed set of reused line
 * objects. TouchSendButton masks the typed text and sends it as a room call; Chat_Set_User writes
 * an accepted line into the next object. CheckInputText shares preTextCnt with the send path to
 * tell typing from deleting. Touching a line hands its stored sender name to SquareManager.
 */
#include "game/social/plaza/square_chat_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/utf16.h"
#include "game/account/backend/host_info.h"
#include "game/account/record/player_info.h"
#include "game/social/plaza/plaza_rules.h"
#include "game/social/plaza/square_connection_manager.h"
#include "game/social/plaza/square_manager.h"

void SquareChatLine::Chat_Set_Message(int32_t, const std::string& name, const std::string& text) {
    userName = name;
    const bool own = PlayerInfo::instance && name == PlayerInfo::instance->Record().userNickname;
    if (!chat_text) return;
    chat_text->text = std::string(own ? "<color=#FFE388>" : "<color=#BCB2F1>") +
                      engine::Text::EscapeRichText(name) + "</color>  " + engine::Text::EscapeRichText(text);
    // A line shows once it holds a message: an empty line would be a blank strip that answers a touch.
    gameObject()->SetActive(true);
}

void SquareChatLine::TouchChatLine() {
    if (userName.empty() || !SquareManager::instance) return;
    if (PlayerInfo::instance && userName == PlayerInfo::instance->Record().userNickname) return;
    const engine::Vector3 at = squareMyRectTf ? squareMyRectTf->position() : transform()->position();
    SquareManager::instance->OpenSquareChatDetail(engine::Vector2(at.x, at.y), userName);
}

void SquareChatManager::TouchSendButton() {
    if (!inputField) return;
    const std::string text = inputField->text();
    if (text.empty()) return;
    const std::string masked = plaza_rules::MaskChat(text, HostInfo::no_id(), HostInfo::no_id_2());
    engine::RoomClient* room =
        SquareConnectionManager::instance ? SquareConnectionManager::instance->Room() : nullptr;
    if (room) room->SendCall("input_chat", engine::RoomTarget::All, {masked});
    inputField->SetText("");
    // Without the reset, the first characters of the next message would count as a deletion and
    // keep their markup characters.
    preTextCnt = 0;
}

void SquareChatManager::CheckInputText() {
    if (!inputField) return;
    const std::string stripped = plaza_rules::StripTypedMarkup(inputField->text(), preTextCnt);
    if (stripped != inputField->text()) inputField->SetText(stripped);
    // Counted after the strip, so a removed character is not part of the remembered length.
    preTextCnt = engine::Utf16Length(inputField->text());
}

void SquareChatManager::Chat_Set_User(const std::string& name, const std::string& text) {
    if (chatLines.empty() || !SquareManager::instance || !SquareManager::instance->InfoByName(name)) return;
    if (currentCnt < 0 || currentCnt >= static_cast<int32_t>(chatLines.size())) currentCnt = 0;
    SquareChatLine* line = chatLines[currentCnt].get();
    if (line) {
        line->Chat_Set_Message(0, name, text);
        // The reused line moves behind its siblings, so the newest message comes last.
        line->transform()->SetAsLastSibling();
    }
    // The index moves on even when the reference is empty; with 5 lines, 4 is followed by 0, the
    // oldest line.
    currentCnt = (currentCnt + 1) % static_cast<int32_t>(chatLines.size());
}
