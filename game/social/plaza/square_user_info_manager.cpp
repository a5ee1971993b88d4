/*
 * Fills and opens the profile popup of a plaza player from a backend reply, and sends friend
 * status changes for the profile it holds. Open_Info_Panel_Square asks for the profile, and its
 * reply passes through Init_Slots before the panel opens, so old contents are replaced first.
 * Init_Slots stores user_index and isFriend, and Friend_Change_Status later uses user_index as the
 * other player, so a profile has to be filled in before the buttons mean anything. Replies arrive
 * through callbacks, which test that this object still exists before they touch it.
 */
#include "game/social/plaza/square_user_info_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_social.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/lobby_info_slot.h"
#include "game/social/social_rules.h"

namespace {

// Without the localisation service the key itself is shown, so a label or notice is not left
// blank.
std::string TextOf(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A list that is absent or shorter than the cell index reads as 0. For a hero number that means a
// closed cell, for a skin no skin.
int32_t At(const std::optional<std::vector<int32_t>>& values, size_t i) {
    return values && i < values->size() ? (*values)[i] : 0;
}

}  // namespace

void SquareUserInfoManager::Start() {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    // The reply code is ignored here, so a failed refresh shows no notice. Open_Info_Panel_Square
    // reads friendIds from the player's record when a profile arrives.
    if (server && player) server->Get_Friend_Index(player->Record().userID, [](const std::string&) {});
}

// The index is the player's user index at the backend, not the seat in the room. Without a running
// server object nothing happens and no notice appears.
void SquareUserInfoManager::Open_Info_Panel_Square(int32_t index) {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    if (!server) return;
    const engine::Ref<SquareUserInfoManager> self(this);
    server->Get_User_Info(index, [self, index](const UserInfo_Callback& info) {
        // The popup may have been destroyed while the request was under way, for instance when the
        // scene was left.
        if (!self) return;
        if (info.msg != "OK") return Notice(TextOf("Lobby_ServerError_Detail"));
        const PlayerInfo* player = PlayerInfo::instance;
        // Looked up when the reply arrives, not when the request is sent, so a friend list that
        // changed in between is taken into account.
        const bool friendOf =
            player && std::find(player->Record().friendIds.begin(), player->Record().friendIds.end(),
                                index) != player->Record().friendIds.end();
        self->Init_Slots(info, friendOf);
        if (self->user_info_panel) self->user_info_panel->Open();
    });
}

// Works on a copy of the reply because numbers beyond the design tables are corrected in place.
// The sizes of the tables serve as the highest valid hero and skin numbers; without design data
// both are 0, so each hero cell ends up closed.
void SquareUserInfoManager::Init_Slots(const UserInfo_Callback& reply, bool friendOf) {
    UserInfo_Callback info = reply;
    const DataManager* data = DataManager::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t heroes = data ? static_cast<int32_t>(data->heroInfo.size()) : 0;
    const int32_t skins = data ? static_cast<int32_t>(data->heroSkinInfo.size()) : 0;
    isFriend = friendOf;
    user_index = info.user_index;
    SetText(info_nickname, EscapeRichText(info.nickname));
    SetText(info_level, "Lv. " + std::to_string(info.player_level));

    // The captain: numbers beyond the design tables fall back to hero 1 without a skin.
    if (info.captain_hero < 1 || info.captain_hero > heroes) {
        info.captain_hero = 1;
        info.captain_skin = 0;
    }
    // Checked apart from the hero, since a valid hero can come with an unknown skin; the hero is
    // then kept and shown without a skin.
    if (info.captain_skin > skins) info.captain_skin = 0;
    if (data && heroes > 0) {
        // Hero and skin numbers start at 1 and the table keys at 0, with 0 standing for no skin.
        // Captain 5 with skin 3 takes the last name from hero key 4, and the first part of the
        // name and the picture from skin key 2.
        const auto hero = data->heroInfo.find(info.captain_hero - 1);
        const std::string last = hero != data->heroInfo.end() ? hero->second.heroLastName : std::string();
        std::string name;
        if (info.captain_skin >= 1) {
            const auto skin = data->heroSkinInfo.find(info.captain_skin - 1);
            name = skin != data->heroSkinInfo.end() ? skin->second.skinName : std::string();
            if (info_captain_image)
                info_captain_image->sprite = AtlasManager::Find(13, info.captain_skin - 1);
        } else {
            name = hero != data->heroInfo.end() ? hero->second.heroFirstName : std::string();
            if (info_captain_image) info_captain_image->sprite = AtlasManager::Find(6, info.captain_hero - 1);
        }
        SetText(info_captain_text, EscapeRichText(name + " " + last));
    }

    // The buttons: none on the own profile, delete for a friend, the request for anyone else.
    const bool own = player && info.user_index == player->Record().userID;
    // On the own profile both buttons are hidden; on another one exactly one of them shows. Both
    // are set on each call, so nothing remains from the profile shown before.
    SetShown(friend_btn, !own && !isFriend);
    SetShown(delete_btn, !own && isFriend);

    SetText(chapter_text, Lobby_Info_Manager::ChapterText(info.chapter_clear));
    SetText(hell_text, Lobby_Info_Manager::ChapterText(info.hell_clear));
    SetText(top_text_1, Lobby_Info_Manager::FloorText(info.top_1));
    SetText(top_text_2, Lobby_Info_Manager::FloorText(info.top_2));
    SetText(top_text_3, Lobby_Info_Manager::FloorText(info.top_3));
    // The language goes along because the wording of a place depends on it; "EN" is used while no
    // design data is loaded.
    SetText(raid_text, Lobby_Info_Manager::PlaceText(info.raid, data ? data->csv_Lang : std::string("EN")));
    SetText(ability_text, "Lv. " + std::to_string(info.ability));
    SetText(mastery_text, "Lv. " + std::to_string(info.mastery));

    // The heroes: at most one per cell; a hero beyond the table leaves its cell closed.
    const int32_t count = std::max(info.hero_cnt, 0);
    // Goes through the cells and not through the reply's heroes, so cells left from a longer list
    // are closed again and heroes beyond the last cell are dropped. With hero_cnt 3 and ten cells,
    // cells 0 to 2 can be filled and 3 to 9 close.
    for (size_t j = 0; j < hero_slots.size(); ++j) {
        Lobby_Info_Slot* slot = hero_slots[j].get();
        if (!slot) continue;
        const int32_t hero = At(info.hero_index, j);
        // hero_cnt and the length of the list are separate values in the reply. If the count says
        // 5 but the list holds 3, At gives 0 for cells 3 and 4 and they close here.
        if (static_cast<int32_t>(j) >= count || hero < 1 || hero > heroes) {
            slot->Init_Slot_Close();
            continue;
        }
        int32_t skin = At(info.hero_skin, j);
        if (skin > skins) skin = 0;
        slot->Init_Slot(hero, At(info.hero_level, j), At(info.hero_upgrade, j), skin);
    }
    // Scrolls the list back to its start, as the last profile may have been left scrolled down.
    if (hero_slots_content) hero_slots_content->SetAnchoredPosition(engine::Vector2::zero);
}

void SquareUserInfoManager::TouchSendFriendButton(int32_t type) {
    Friend_Change_Status(type);
}

// Needs both the server and the own record, and does nothing if either is absent.
void SquareUserInfoManager::Friend_Change_Status(int32_t type) {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<SquareUserInfoManager> self(this);
    // Fixed when the request is sent, because user_index changes if another profile is opened
    // before the reply; the record must lose the player the request was about.
    const int32_t other = user_index;
    server->Change_Friend_Status(
        player->Record().userID, other, type, [self, type, other](const std::string& code) {
            const social_rules::FriendStatusOutcome outcome = social_rules::FriendStatusNotice(code, type);
            // An empty key means that this result has no notice to show.
            if (*outcome.key) Notice(TextOf(outcome.key));
            // Just a confirmed removal goes on from here. A friend request, even a successful one,
            // leaves the record and the buttons as they are.
            if (code != "OK" || type != 5) return;
            // Done before the test of self, so the friend also leaves the record when the popup is
            // already gone; later profiles read their friend state from there.
            if (PlayerInfo* record = PlayerInfo::instance) {
                record->ForgetFriend(other);
            }
            if (!self) return;
            self->isFriend = false;
            SetShown(self->friend_btn, true);
            SetShown(self->delete_btn, false);
        });
}
