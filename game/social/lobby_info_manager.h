#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/user_info_callback.h"

class Captain_Hero_Slot;
class Captain_Nametag_Slot;
class Friend_Manager;
class Lobby_Info_Slot;
class PopupFade;

// The lobby's profile panel of the player or of another player, with the change panel where the player
// picks the captain hero and the name tag. Every text from the backend (nicknames) is escaped before it
// goes into a label. The record changes only after the backend accepted a change.
class Lobby_Info_Manager : public engine::Behaviour {
public:
    engine::Ref<Friend_Manager> friend_manager;
    engine::Ref<PopupFade> user_info_panel, change_panel;
    engine::Ref<engine::Image> info_nametag;
    engine::Ref<engine::Text> info_nickname, info_level;
    engine::Ref<engine::Image> info_captain_image;
    engine::Ref<engine::Text> info_captain_text;
    engine::Ref<engine::GameObject> captain_btn, friend_btn, delete_btn;
    engine::Ref<engine::Text> chapter_text, hell_text, top_text_1, top_text_2, top_text_3, raid_text,
        raid_text_2;
    engine::Ref<engine::Image> pvp_tier;
    engine::Ref<engine::Text> pvp_text, ability_text, mastery_text;
    engine::Ref<engine::RectTransform> hero_slots_content;
    std::vector<engine::Ref<Lobby_Info_Slot>> hero_slots;
    engine::Ref<engine::Button> category_hero, category_nametag;
    engine::Ref<engine::GameObject> panel_hero, panel_nametag;
    std::vector<engine::Ref<Captain_Hero_Slot>> hero_change_slots;
    engine::Ref<engine::RectTransform> content_hero;
    engine::Ref<engine::Image> preview_image;
    engine::Ref<engine::Text> preview_title, preview_name, preview_nickname;
    engine::Ref<engine::GameObject> nametag_check;
    std::vector<engine::Ref<Captain_Nametag_Slot>> nametag_change_slots;
    engine::Ref<engine::RectTransform> content_nametag;
    engine::Ref<engine::Button> nametag_change_btn;
    engine::Ref<engine::Image> nametag_top, nametag_raid, nametag_pvp;
    int32_t preview_nametag_index = 0;
    int32_t user_index = 0;
    int32_t friend_slot_index = 0;
    engine::Color color_on{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_off{0.65f, 0.65f, 0.65f, 1.0f};

    // The lobby's captain display and figure follow an accepted change (set by the lobby scene).
    std::function<void(int32_t heroNumber, int32_t skinIndex)> onCaptainChanged;

    // Set once the profile has been filled, the info panel and the change panel opened (the click
    // tutorial's steps; the panels' own state is their PopupFade's).
    bool profileFilled = false;
    bool infoPanelOpen = false;
    bool changePanelOpen = false;

    void Open_Info_Panel_Lobby();
    void Open_Info_Panel_Friend(int32_t friend_index, int32_t now_page, int32_t friend_slot);
    void Init_Slots(UserInfo_Callback info, int32_t friend_page);
    void Open_change_Panel();
    void Change_Panel_Category(bool is_hero);
    // Hero number from 1; only a hero the player owns. False when nothing was sent.
    bool Change_Captain_Hero(int32_t hero_index);
    void Preview_NameTag(int32_t nametag_index);
    void Change_Captain_NameTag();
    void Friend_Change_Status(int32_t type);
    void Open_Info_Panel_Lobby_Tutorial();
    void Open_Info_Panel_Lobby_Tutorial2();

    // The chapter label of a cleared-room value ("-" for none).
    static std::string ChapterText(int32_t value);
    // A tower floor as a profile or ranking row shows it ("12 F" in English).
    static std::string FloorText(int32_t floor);
    // A place label: the number before the place word for "KR", "JP", "EN", "CN", after it otherwise;
    // "-" for no place (0, which the backend gives a player without a record of the mode, or the
    // rankings' 99999 for an unranked row).
    static std::string PlaceText(int32_t place, const std::string& language);

private:
    void Init_Change_Slots();
    void Init_Change_Slots_Nametag();
    void Open(PopupFade* panel, bool fast);
};
