#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

class Chat_Child;
class PopupFade;

// The lobby's chat window: a fixed ring of line objects written in turn, the channel labels and the
// three channel buttons. Lines from other players holding a banned word are dropped, and every received
// text is escaped for the rich-text labels.
class Chat_Manager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> chat_panel_small;  // the collapsed chat bar (never read)
    engine::Ref<PopupFade> chat_panel;
    engine::Ref<engine::RectTransform> chat_content;
    std::vector<engine::Ref<Chat_Child>> chat_script;
    int32_t current_count = 0;
    engine::Ref<engine::Text> server_change_text;
    engine::Ref<engine::Text> server_csv_text;
    engine::Ref<engine::GameObject> server_change_panel;  // the channel change panel (never read)
    engine::Ref<engine::Image> global_1_img, global_2_img, local_img;
    std::shared_ptr<engine::Sprite> btn_on, btn_off;
    // Shown while the client is connected and ready (the window's online mark).
    engine::Ref<engine::GameObject> online_mark;

    void Open_Chat();
    void Close_Chat();
    // A player's line; `ownNickname` colours one's own lines.
    void Chat_Set_User(std::string_view sender, std::string_view text, std::string_view ownNickname);
    // A system channel message; false when it was dropped (no line written).
    bool Chat_Set_System(std::string_view sender, std::string_view text);
    void Notice_Server_Connect(std::string_view channelText);
    void Notice_Server_Disconnect() {}
    void Change_Server_Color(int32_t type);
    void Set_Online(bool online);

private:
    // The line object to write next, or null without line objects.
    Chat_Child* NextLine();
    // Moves the written line to the end of the list and advances the ring.
    void Advance(Chat_Child* line);
};
