#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/user_info_callback.h"

class Lobby_Info_Slot;
class PopupFade;

// The plaza's profile popup of another player: the public profile from the backend, its hero cells, and
// the friend request and friend delete buttons. Every text from the backend is escaped before it goes
// into a label; a failed or malformed reply leaves the panel closed.
class SquareUserInfoManager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> user_info_panel;
    engine::Ref<engine::Text> info_nickname, info_level;
    engine::Ref<engine::Image> info_captain_image;
    engine::Ref<engine::Text> info_captain_text;
    engine::Ref<engine::GameObject> friend_btn, delete_btn;
    engine::Ref<engine::Text> chapter_text, hell_text, top_text_1, top_text_2, top_text_3, raid_text,
        ability_text, mastery_text;
    engine::Ref<engine::RectTransform> hero_slots_content;
    std::vector<engine::Ref<Lobby_Info_Slot>> hero_slots;
    int32_t user_index = 0;
    bool isFriend = false;

    void Open_Info_Panel_Square(int32_t index);
    void Init_Slots(const UserInfo_Callback& info, bool isFriend);
    // Type 1 sends a friend request (friend button), 5 removes the friend (delete button).
    void TouchSendFriendButton(int32_t type);
    void Friend_Change_Status(int32_t type);

protected:
    // Refreshes the own friend list, which decides the buttons.
    void Start() override;
};
