/*
 * Declares the friend window and its cell, two classes that refer to each other: the manager holds
 * a fixed array of cells and fills them, and each cell calls back with the numbers it was given.
 * Lists are not stored, so the cells' fields and slot_cnt are the only record of what is on
 * screen.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/friend_list_callback.h"

// Declared ahead because Friend_Slot holds a Ref to the manager before the manager is defined.
class Friend_Manager;
class Lobby_Info_Manager;
class PopupFade;

// One cell of the friend window's lists.
class Friend_Slot : public engine::Behaviour {
public:
    engine::Ref<Friend_Manager> friend_manager;
    engine::Ref<engine::Image> hero_image;
    engine::Ref<engine::Text> nickname, level, lastdate;
    engine::Ref<engine::GameObject> delete_btn, accept_btn, reject_btn, cancel_btn;
    // Position in Friend_Manager::friend_slots, handed back with each request so that the right
    // cell is closed.
    int32_t slot_index = 0;
    // Identifies the player to the backend; unlike slot_index it does not depend on the place in
    // the list.
    int32_t friend_user_index = 0;
    int32_t hero_index = 0;

    void Init_Slot(int32_t index, int32_t user_index, const std::string& nick, int32_t lv,
                   const engine::DateTime& last, int32_t captain_index, int32_t hero_skin, int32_t type);
    void Init_Slot_Close();
    void Info_Friend();
    void Friend_Change_Status(int32_t type);
    void Set_Last_Date(const engine::DateTime& last);
};

// The lobby's friend window: friends, requests received and requests sent, and the nickname search. The
// backend makes every change; the window keeps no list beyond its cells.
class Friend_Manager : public engine::Behaviour {
public:
    // Also the upper limit of rows shown from one reply.
    static constexpr int32_t kSlots = 30;

    engine::Ref<Lobby_Info_Manager> lobby_info_manager;
    engine::Ref<PopupFade> friend_panel, find_user_panel;
    // Starts at -1, which equals no page, so the first Switch_Category gets past its same-page
    // test.
    int32_t now_page = -1;
    // Indexed by page number; the chosen page gets on_image and the others off_image.
    std::array<engine::Ref<engine::Image>, 3> category_images;
    std::shared_ptr<engine::Sprite> on_image, off_image;
    engine::Ref<engine::GameObject> friend_content, notice_no_friend;
    std::array<engine::Ref<Friend_Slot>, kSlots> friend_slots;
    engine::Ref<engine::InputField> input_nickname;
    int32_t category_index = 0;
    // Cells now open; Delete_Slot lowers it and never below zero.
    int32_t slot_cnt = 0;
    int32_t friend_slot_index = 0;

    void Open_Friend_Panel();
    void Switch_Category(int32_t type);
    void Init_Slots(const FriendList_Callback& info, int32_t type);
    void Friend_Info(int32_t friend_index, int32_t slot);
    void Friend_Change_Status(int32_t friend_index, int32_t type, int32_t slot);
    void Delete_Slot(int32_t slot);
    void Open_Find_User();
    void Find_User();
};
