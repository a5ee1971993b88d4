/*
 * Fills the friend window's pages from lists the backend returns, and sends it the player's status
 * changes and nickname searches. Switching to another page requests that page's list, and the
 * reply fills a fixed set of reusable cells. A cell only passes its user index and slot to the
 * manager, which makes the request; once the answer allows it, that one cell is closed without
 * loading the list again. Replies may come after the window is gone, so each callback tests its
 * Ref before touching the window.
 */
#include "game/social/friend_manager.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_social.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/social_rules.h"

namespace {

std::string TextOf(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}

// Reads one column of a reply. A missing column or one that is too short gives T's default (0, an
// empty string, a default date), so a partial reply still fills its cells.
template <typename T>
T At(const std::optional<std::vector<T>>& values, size_t i) {
    return values && i < values->size() ? (*values)[i] : T{};
}

}  // namespace

// ---- a cell ----

void Friend_Slot::Init_Slot(int32_t index, int32_t user_index, const std::string& nick, int32_t lv,
                            const engine::DateTime& last, int32_t captain_index, int32_t hero_skin,
                            int32_t type) {
    gameObject()->SetActive(true);
    slot_index = index;
    friend_user_index = user_index;
    hero_index = captain_index;
    if (nickname) nickname->text = EscapeRichText(nick);
    if (level) level->text = "Lv. " + std::to_string(lv);
    // Skin and captain numbers start at 1 and sprite positions at 0: skin 3 asks for sprite 2 of
    // its atlas, whatever the captain is. With skin 0 and captain 5, it is sprite 4 of the other
    // one.
    if (hero_image)
        hero_image->sprite =
            hero_skin >= 1 ? AtlasManager::Find(13, hero_skin - 1) : AtlasManager::Find(6, captain_index - 1);
    auto show = [](const engine::Ref<engine::GameObject>& button, bool on) {
        if (button) button->SetActive(on);
    };
    // Any other type leaves the buttons and the date as they were.
    if (type < 0 || type > 2) return;
    // The type is the page number: a friend can be deleted, a received request accepted or
    // rejected, a sent one cancelled. Each button is set both ways, because the cell may have
    // served another page before.
    show(delete_btn, type == 0);
    show(accept_btn, type == 1);
    show(reject_btn, type == 1);
    show(cancel_btn, type == 2);
    if (type == 0) {
        Set_Last_Date(last);
    } else if (lastdate) {
        // Requests show no last login, and a date left by an earlier friend has to go.
        lastdate->text.clear();
    }
}

void Friend_Slot::Init_Slot_Close() {
    gameObject()->SetActive(false);
}

void Friend_Slot::Info_Friend() {
    // The slot goes along with the user index so that a later change can close this very cell.
    if (friend_manager) friend_manager->Friend_Info(friend_user_index, slot_index);
}

void Friend_Slot::Friend_Change_Status(int32_t type) {
    if (friend_manager) friend_manager->Friend_Change_Status(friend_user_index, type, slot_index);
}

void Friend_Slot::Set_Last_Date(const engine::DateTime& last) {
    // Measured against the server's clock, not the device's. The fraction is cut off before the
    // rule picks a text and its value, so 90.7 s counts as 90.
    const double seconds = (ServerFunctionAccount::ServerNow() - last).TotalSeconds();
    const social_rules::LastLogin text = social_rules::LastLoginOf(static_cast<int64_t>(seconds));
    if (lastdate) lastdate->text = engine::Format(TextOf(text.key), text.value);
}

// ---- the window ----

void Friend_Manager::Open_Friend_Panel() {
    Switch_Category(0);
    if (friend_panel) friend_panel->Open();
}

void Friend_Manager::Switch_Category(int32_t type) {
    // Pressing the page already chosen sends no request.
    if (type == now_page) return;
    now_page = type;
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<Friend_Manager> self(this);
    // The backend numbers its lists from 1, so page 0 asks for list 1.
    server->Get_Friend_List(player->Record().userID, type + 1, [self, type](const FriendList_Callback& info) {
        if (!self) return;
        // On an error the method ends here, with the tab images and the cells still showing what
        // they did.
        if (info.msg != "OK") return Notice(TextOf("Lobby_ServerError_Detail"));
        for (int32_t i = 0; i < 3; ++i) {
            if (self->category_images[static_cast<size_t>(i)])
                self->category_images[static_cast<size_t>(i)]->sprite =
                    i == type ? self->on_image : self->off_image;
        }
        self->Init_Slots(info, type);
    });
}

void Friend_Manager::Init_Slots(const FriendList_Callback& info, int32_t type) {
    // A negative count is treated as an empty list. The content object is then hidden as a whole
    // and its cells are not touched.
    slot_cnt = std::max(info.friend_cnt, 0);
    if (slot_cnt == 0) {
        if (friend_content) friend_content->SetActive(false);
        if (notice_no_friend) notice_no_friend->SetActive(true);
        return;
    }
    if (friend_content) friend_content->SetActive(true);
    if (notice_no_friend) notice_no_friend->SetActive(false);
    // Rows beyond the cells are not shown: a count of 34 fills all 30 cells, while a count of 4
    // fills cells 0 to 3 and closes the rest.
    slot_cnt = std::min(slot_cnt, kSlots);
    for (int32_t i = 0; i < kSlots; ++i) {
        Friend_Slot* slot = friend_slots[static_cast<size_t>(i)].get();
        if (!slot) continue;
        if (i >= slot_cnt) {
            slot->Init_Slot_Close();
            continue;
        }
        const size_t e = static_cast<size_t>(i);
        slot->Init_Slot(i, At(info.friend_user_index, e), At(info.friend_nickname, e),
                        At(info.friend_level, e), At(info.friend_lastdate, e),
                        At(info.friend_captain_hero, e), At(info.friend_hero_skin, e), type);
    }
}

void Friend_Manager::Friend_Info(int32_t friend_index, int32_t slot) {
    friend_slot_index = slot;
    if (lobby_info_manager) lobby_info_manager->Open_Info_Panel_Friend(friend_index, now_page, slot);
}

// Sends the change and lets social_rules decide from the answer which notice to show and whether
// the cell goes. Nothing changes on screen before the answer arrives.
void Friend_Manager::Friend_Change_Status(int32_t friend_index, int32_t type, int32_t slot) {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<Friend_Manager> self(this);
    server->Change_Friend_Status(
        player->Record().userID, friend_index, type, [self, type, slot](const std::string& code) {
            const social_rules::FriendStatusOutcome outcome = social_rules::FriendStatusNotice(code, type);
            // An empty key means no notice. The key is read directly, so it must point to a
            // string. The notice needs only the popup manager and is shown even if this window is
            // gone.
            if (*outcome.key) Notice(TextOf(outcome.key));
            if (outcome.removesCell && self) {
                self->Delete_Slot(slot);
                // The profile open on that player no longer offers to remove them: a second press would
                // only be told the player cannot be found.
                Lobby_Info_Manager* profile = self->lobby_info_manager.get();
                if (type == 5 && profile && profile->delete_btn) profile->delete_btn->SetActive(false);
            }
        });
}

// Hides the cell where it is and moves no other, so the slot numbers held by the remaining cells
// stay right. A slot outside 0 to 29 changes nothing, the count included.
void Friend_Manager::Delete_Slot(int32_t slot) {
    if (slot < 0 || slot >= kSlots) return;
    if (Friend_Slot* cell = friend_slots[static_cast<size_t>(slot)].get()) cell->Init_Slot_Close();
    // Counts the cells still open, not the last used position; at zero the empty-list notice
    // appears.
    slot_cnt = std::max(slot_cnt - 1, 0);
    if (slot_cnt == 0 && notice_no_friend) notice_no_friend->SetActive(true);
}

void Friend_Manager::Open_Find_User() {
    if (input_nickname) input_nickname->SetText("");
    if (find_user_panel) find_user_panel->Open();
}

void Friend_Manager::Find_User() {
    if (!input_nickname) return;
    const std::string nickname = input_nickname->text();
    // The length is checked here first, so a name that is too short or too long gets its notice
    // without a request.
    switch (social_rules::CheckNicknameSearch(nickname)) {
        case social_rules::NicknameSearch::TooShort:
            return Notice(PopupManager::ReplaceEscapedLineBreaks(TextOf("Login_Nickname_Notice_4")));
        case social_rules::NicknameSearch::TooLong:
            return Notice(PopupManager::ReplaceEscapedLineBreaks(TextOf("Login_Nickname_Notice_3")));
        case social_rules::NicknameSearch::Send:
            break;
    }
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    if (!server) return;
    const engine::Ref<Friend_Manager> self(this);
    server->Get_User_Info_Nickname(nickname, [self](const UserInfo_Callback& info) {
        if (!self) return;
        // Cleared on every answer, also when no player was found.
        if (self->input_nickname) self->input_nickname->SetText("");
        if (info.msg == "OK") {
            if (self->lobby_info_manager) {
                self->lobby_info_manager->Init_Slots(info, -1);
                if (self->lobby_info_manager->user_info_panel)
                    self->lobby_info_manager->user_info_panel->Open();
            }
        } else if (info.msg == "NO") {
            // "NO" gets a notice about the nickname; any other failure gets the general server
            // error.
            Notice(TextOf("User_Info_Error_Nickname"));
        } else {
            Notice(TextOf("Lobby_ServerError_Detail"));
        }
    });
}
