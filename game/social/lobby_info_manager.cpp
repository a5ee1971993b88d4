/*
 * Fills and opens the profile panel from a backend user record, and runs the change panel where
 * the player picks a captain hero or name tag. A profile request ends in Init_Slots, which writes
 * the labels, pictures and buttons, and the panel opens after that. The two change lists are built
 * from the local player record joined with the design tables. A captain or name tag change goes to
 * the backend first; its reply updates the player record, then the images here, and closes the
 * change panel. Hero and skin numbers start at 1 in the backend's user record, while the table
 * keys start at 0.
 */
#include "game/social/lobby_info_manager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/transform.h"
#include "engine/text/format.h"
#include "game/account/ranking/pvp_tier.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_social.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/captain_hero_slot.h"
#include "game/social/captain_nametag_slot.h"
#include "game/social/friend_manager.h"
#include "game/social/lobby_info_slot.h"
#include "game/social/ranking_rows.h"
#include "game/social/social_rules.h"

namespace {

// Without a localization service the key itself becomes the text, so a label still shows
// something.
std::string TextOf(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// Returns void, so the reply handlers can write `return ServerError();` to report a failure and
// stop in one step.
void ServerError() {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(TextOf("Lobby_ServerError_Detail"));
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Gives 0 for an absent list or an index past its end. Init_Slots relies on this: hero 0 fails its
// range check and the cell is skipped, skin 0 means no skin.
int32_t At(const std::optional<std::vector<int32_t>>& values, size_t i) {
    return values && i < values->size() ? (*values)[i] : 0;
}

}  // namespace

// A value that does not decode gives "-". Chapter 3, stage 2, room 5 gives the chapter word,
// "3-2", two spaces, the stage word and "5".
std::string Lobby_Info_Manager::ChapterText(int32_t value) {
    const std::optional<social_rules::ChapterProgress> p = social_rules::DecodeChapterProgress(value);
    if (!p) return "-";
    return TextOf("Chapter_Chapter") + " " + std::to_string(p->chapter) + "-" + std::to_string(p->stage) +
           "  " + TextOf("Chapter_Stage") + " " + std::to_string(p->room);
}

std::string Lobby_Info_Manager::FloorText(int32_t floor) {
    return engine::Format(TextOf("Profile_Tower_Floor"), floor);
}

std::string Lobby_Info_Manager::PlaceText(int32_t place, const std::string& language) {
    // Everything from kUnranked upwards counts as no place, not just that exact number.
    if (place <= 0 || place >= ranking_rows::kUnranked) return "-";
    const std::string word = TextOf("Top_Place");
    if (language == "KR" || language == "JP" || language == "EN" || language == "CN")
        return std::to_string(place) + " " + word;
    return word + " " + std::to_string(place);
}

// Serves the info panel; the change panel is opened in Open_change_Panel with its own flag. The
// flag is set before the null check, so it turns true even when no panel is assigned.
void Lobby_Info_Manager::Open(PopupFade* panel, bool fast) {
    infoPanelOpen = true;
    if (!panel) return;
    if (fast) {
        panel->FastOpen();
    } else {
        panel->Open();
    }
}

void Lobby_Info_Manager::Open_Info_Panel_Lobby() {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    // The reply arrives later, so the handler captures this reference and tests it before touching
    // the panel; a null one drops the reply.
    const engine::Ref<Lobby_Info_Manager> self(this);
    server->Get_User_Info(player->Record().userID, [self](const UserInfo_Callback& info) {
        if (!self) return;
        if (info.msg != "OK") return ServerError();
        // Page -1 matches no friend list page. The slots are filled before the panel opens, so it
        // does not appear with the previous profile's data.
        self->Init_Slots(info, -1);
        self->Open(self->user_info_panel.get(), false);
    });
}

void Lobby_Info_Manager::Open_Info_Panel_Friend(int32_t friend_index, int32_t now_page, int32_t friend_slot) {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    if (!server) return;
    const engine::Ref<Lobby_Info_Manager> self(this);
    server->Get_User_Info(friend_index, [self, now_page, friend_slot](const UserInfo_Callback& info) {
        if (!self) return;
        if (info.msg != "OK") return ServerError();
        // Stored only once the reply is accepted, together with the user_index that Init_Slots
        // sets, so Friend_Change_Status acts on the profile being shown. A failed request leaves
        // both as they were.
        self->friend_slot_index = friend_slot;
        self->Init_Slots(info, now_page);
        self->Open(self->user_info_panel.get(), false);
    });
}

// Takes the record by value because the captain and skin numbers are corrected in place below.
// `friend_page` decides only which buttons show.
void Lobby_Info_Manager::Init_Slots(UserInfo_Callback info, int32_t friend_page) {
    const DataManager* data = DataManager::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    // Without design data both counts are 0: the captain name and picture are left alone, and
    // every hero cell within the record's count is skipped.
    const int32_t heroes = data ? static_cast<int32_t>(data->heroInfo.size()) : 0;
    const int32_t skins = data ? static_cast<int32_t>(data->heroSkinInfo.size()) : 0;
    profileFilled = true;
    user_index = info.user_index;
    SetText(info_nickname, EscapeRichText(info.nickname));
    SetText(info_level, "Lv. " + std::to_string(info.player_level));

    // The captain: numbers beyond the design tables fall back to hero 1 without a skin.
    if (info.captain_hero < 1 || info.captain_hero > heroes) {
        info.captain_hero = 1;
        info.captain_skin = 0;
    }
    // Only the upper end needs correcting here: the `>= 1` test below already treats zero and
    // negative numbers as no skin.
    if (info.captain_skin > skins) info.captain_skin = 0;
    if (data && heroes > 0) {
        // Number to key: hero 5 is row 4 and sprite 4 of atlas 6; skin 3 is row 2 and sprite 2 of
        // atlas 13. A skin's name replaces the hero's first name, while the last name stays the
        // hero's.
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

    // The buttons: the own profile offers the captain change only.
    const bool own = player && info.user_index == player->Record().userID;
    // For another player, page 0 shows the delete button, pages 1 and 2 show neither button, and
    // any other page shows the friend button. All three tests exclude the own profile, so at most
    // one of the three buttons is active.
    const bool fromFriends = !own && friend_page == 0;
    const bool fromRequests = !own && (friend_page == 1 || friend_page == 2);
    if (captain_btn) captain_btn->SetActive(own);
    if (delete_btn) delete_btn->SetActive(fromFriends);
    if (friend_btn) friend_btn->SetActive(!own && !fromFriends && !fromRequests);

    SetText(chapter_text, ChapterText(info.chapter_clear));
    SetText(hell_text, ChapterText(info.hell_clear));
    SetText(top_text_1, FloorText(info.top_1));
    SetText(top_text_2, FloorText(info.top_2));
    SetText(top_text_3, FloorText(info.top_3));
    const std::string language = data ? data->csv_Lang : std::string("EN");
    SetText(raid_text, PlaceText(info.raid, language));
    SetText(raid_text_2, PlaceText(info.raid_2, language));
    SetText(pvp_text, PlaceText(info.pvp_ranking, language));
    if (pvp_tier) pvp_tier->sprite = AtlasManager::Find(24, pvp_tier::TierOf(info.pvp_point));
    SetText(ability_text, "Lv. " + std::to_string(info.ability));
    SetText(mastery_text, "Lv. " + std::to_string(info.mastery));

    // The heroes: at most one per cell; a hero beyond the table leaves its cell as it was.
    const int32_t count = std::max(info.hero_cnt, 0);
    for (size_t j = 0; j < hero_slots.size(); ++j) {
        Lobby_Info_Slot* slot = hero_slots[j].get();
        if (!slot) continue;
        if (static_cast<int32_t>(j) >= count) {
            slot->Init_Slot_Close();
            continue;
        }
        const int32_t hero = At(info.hero_index, j);
        if (hero < 1 || hero > heroes) continue;
        int32_t skin = At(info.hero_skin, j);
        if (skin > skins) skin = 0;
        slot->Init_Slot(hero, 0, At(info.hero_upgrade, j), skin);
    }
    if (info_nametag) info_nametag->sprite = AtlasManager::Find(25, info.name_tag);
}

// Starts on the hero category each time, whichever one was shown last, and fills it before the
// panel opens.
void Lobby_Info_Manager::Open_change_Panel() {
    Change_Panel_Category(true);
    changePanelOpen = true;
    if (change_panel) change_panel->Open();
}

// Rebuilds the chosen list on every switch, so ownership changes since the last visit show up. The
// button of the category on display is disabled, leaving just the other one clickable.
void Lobby_Info_Manager::Change_Panel_Category(bool is_hero) {
    if (is_hero) {
        Init_Change_Slots();
    } else {
        Init_Change_Slots_Nametag();
    }
    if (category_hero) category_hero->interactable = !is_hero;
    if (category_nametag) category_nametag->interactable = is_hero;
    if (panel_hero) panel_hero->SetActive(is_hero);
    if (panel_nametag) panel_nametag->SetActive(!is_hero);
}

// Joins the player's heroes with the design table to get each grade; a hero without a table row is
// left out of the list.
void Lobby_Info_Manager::Init_Change_Slots() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return;
    struct Pair {
        int32_t heroIdx;
        bool hasHero;
        int32_t grade;
    };
    std::vector<Pair> pairs;
    for (const auto& [key, hero] : player->Record().userHeroInfo) {
        const auto row = data->heroInfo.find(hero.heroIdx);
        if (row == data->heroInfo.end()) continue;
        pairs.push_back({hero.heroIdx, hero.hasHero, row->second.heroGrade});
    }
    // `!hasHero` is false for owned heroes and false sorts first, so owned ones lead, then lower
    // grades, then lower indexes. Owned hero 7 of grade 3, owned hero 9 of grade 1 and missing
    // hero 2 of grade 1 come out as 9, 7, 2.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return std::make_tuple(!a.hasHero, a.grade, a.heroIdx) <
               std::make_tuple(!b.hasHero, b.grade, b.heroIdx);
    });
    // Stops at the shorter of the two lists: heroes beyond the last cell are not shown, and cells
    // beyond the last hero are not touched.
    for (size_t i = 0; i < hero_change_slots.size() && i < pairs.size(); ++i) {
        if (hero_change_slots[i]) hero_change_slots[i]->Init_Slot(pairs[i].heroIdx, pairs[i].hasHero);
    }
}

void Lobby_Info_Manager::Init_Change_Slots_Nametag() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return;
    SetText(preview_nickname, EscapeRichText(player->Record().userNickname));
    // Puts the preview back on the tag being worn, dropping an earlier unsaved choice.
    // Change_Captain_NameTag then sends nothing until another tag is previewed.
    Preview_NameTag(player->Record().nametag);
    struct Pair {
        int32_t key;
        bool owned;
        int32_t type;
    };
    std::vector<Pair> pairs;
    for (const auto& [key, owned] : player->Record().my_nametag) {
        const auto row = data->nameTagInfo.find(key);
        if (row == data->nameTagInfo.end()) continue;
        pairs.push_back({key, owned, row->second.nametag_type});
    }
    // Owned tags come first, then lower types. The sort is stable, so tags equal in both keep the
    // order in which the player record lists them.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return std::make_tuple(!a.owned, a.type) < std::make_tuple(!b.owned, b.type);
    });
    for (size_t i = 0; i < nametag_change_slots.size() && i < pairs.size(); ++i) {
        if (nametag_change_slots[i])
            nametag_change_slots[i]->Init_Slot(pairs[i].key, pairs[i].owned,
                                               pairs[i].key == player->Record().nametag);
    }
}

// True means that the request was sent, not that the backend accepted it; the outcome is handled
// in the reply.
bool Lobby_Info_Manager::Change_Captain_Hero(int32_t hero_index) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    if (!player || !server) return false;
    const ::userHeroInfo* hero = player->Hero(hero_index - 1);
    if (!hero || !hero->hasHero) return false;
    const engine::Ref<Lobby_Info_Manager> self(this);
    server->Change_Captain_Hero(
        player->Record().userID, hero_index, [self, hero_index](const std::string& code) {
            // The player record is looked up again when the reply comes instead of keeping the
            // pointer from the time of the request.
            PlayerInfo* record = PlayerInfo::instance;
            if (code != "OK" || !record) return ServerError();
            const ::userHeroInfo* owned = record->Hero(hero_index - 1);
            // This skin is a table key starting at 0, with a negative value for none, so unlike
            // the skin in Init_Slots it is used without subtracting 1.
            const int32_t skin = owned ? owned->heroSkin : -1;
            // Done before the test of `self`, so an accepted change reaches the player record even
            // when the panel is gone.
            record->SetCaptainHero(hero_index);
            if (!self) return;
            const DataManager* data = DataManager::instance;
            if (data) {
                const auto row = data->heroInfo.find(hero_index - 1);
                const std::string last =
                    row != data->heroInfo.end() ? row->second.heroLastName : std::string();
                std::string first = row != data->heroInfo.end() ? row->second.heroFirstName : std::string();
                if (skin >= 0) {
                    const auto s = data->heroSkinInfo.find(skin);
                    first = s != data->heroSkinInfo.end() ? s->second.skinName : std::string();
                }
                SetText(self->info_captain_text, EscapeRichText(first + " " + last));
            }
            if (self->info_captain_image)
                self->info_captain_image->sprite =
                    skin >= 0 ? AtlasManager::Find(13, skin) : AtlasManager::Find(6, hero_index - 1);
            // Runs after the record is updated, so a listener that reads the record finds the new
            // captain. It gets the hero number counted from 1 but the skin key counted from 0.
            if (self->onCaptainChanged) self->onCaptainChanged(hero_index, skin);
            if (self->change_panel) self->change_panel->Close();
        });
    return true;
}

// Changes just the preview and the pending choice; nothing is sent until Change_Captain_NameTag.
// An index without a table row keeps the previous texts, though the picture and the pending index
// still follow it.
void Lobby_Info_Manager::Preview_NameTag(int32_t nametag_index) {
    const DataManager* data = DataManager::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    if (data) {
        const auto row = data->nameTagInfo.find(nametag_index);
        if (row != data->nameTagInfo.end()) {
            // Type 0 uses the tag's own name as its title, while types 1, 2 and 99 each share one
            // localized title. Any other type leaves the title unchanged.
            switch (row->second.nametag_type) {
                case 0:
                    SetText(preview_title, row->second.nametag_name);
                    break;
                case 1:
                    SetText(preview_title, TextOf("NameTag_Chapter"));
                    break;
                case 2:
                    SetText(preview_title, TextOf("NameTag_MysticCube"));
                    break;
                case 99:
                    SetText(preview_title, TextOf("NameTag_PVP"));
                    break;
                default:
                    break;
            }
            SetText(preview_name, row->second.nametag_name);
        }
    }
    if (preview_image) preview_image->sprite = AtlasManager::Find(25, nametag_index);
    preview_nametag_index = nametag_index;
    // The tag must be in the player's list and marked as owned; a missing entry and a false one
    // both disable the change button. Without a player record it is disabled too.
    bool owned = false;
    if (player) {
        const auto it = player->Record().my_nametag.find(nametag_index);
        owned = it != player->Record().my_nametag.end() && it->second;
    }
    if (nametag_change_btn) nametag_change_btn->interactable = owned;
}

void Lobby_Info_Manager::Change_Captain_NameTag() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    // Choosing the tag already worn sends no request and leaves the change panel open.
    if (!player || !server || preview_nametag_index == player->Record().nametag) return;
    const engine::Ref<Lobby_Info_Manager> self(this);
    // Copied so that previewing another tag while the request is under way does not alter what the
    // reply applies.
    const int32_t tag = preview_nametag_index;
    // The backend call takes the number counted from 1, the record and the atlas the index from 0:
    // tag 4 is sent as 5 and stored as 4.
    server->Change_Captain_Nametag(tag + 1, [self, tag](const std::string& code) {
        PlayerInfo* record = PlayerInfo::instance;
        if (code != "OK" || !record) return ServerError();
        record->SetNametag(tag);
        if (!self) return;
        // Updates the profile's tag and the three other tag images this class holds, skipping
        // those not assigned.
        for (const auto* image :
             {&self->info_nametag, &self->nametag_top, &self->nametag_raid, &self->nametag_pvp}) {
            if (*image) (*image)->sprite = AtlasManager::Find(25, tag);
        }
        if (self->change_panel) self->change_panel->Close();
    });
}

// Acts on the user and friend slot remembered from the loaded profile, so a profile must have been
// opened from the friend screens first.
void Lobby_Info_Manager::Friend_Change_Status(int32_t type) {
    if (friend_manager) friend_manager->Friend_Change_Status(user_index, type, friend_slot_index);
}

// Loads the own profile without opening the panel; Open_Info_Panel_Lobby_Tutorial2 opens it as a
// separate step. The flag is set before the checks, so it is true even when no request can be
// sent, and a failed reply shows no notice.
void Lobby_Info_Manager::Open_Info_Panel_Lobby_Tutorial() {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    profileFilled = true;
    if (!server || !player) return;
    const engine::Ref<Lobby_Info_Manager> self(this);
    server->Get_User_Info(player->Record().userID, [self](const UserInfo_Callback& info) {
        if (self && info.msg == "OK") self->Init_Slots(info, -1);
    });
}

// Sends no request and shows whatever Init_Slots last wrote, using the panel's fast opening.
void Lobby_Info_Manager::Open_Info_Panel_Lobby_Tutorial2() {
    Open(user_info_panel.get(), true);
}
