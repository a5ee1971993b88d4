#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// One line of the plaza chat. Names and texts come from other players and are escaped before they reach
// the rich-text label.
class SquareChatLine : public engine::Behaviour {
public:
    engine::Ref<engine::Text> chat_text;
    // The line's rectangle: the name popup opens at its position.
    engine::Ref<engine::RectTransform> squareMyRectTf;
    std::string userName;

    void Chat_Set_Message(int32_t userId, const std::string& name, const std::string& text);
    // Opens the name popup for the line's sender (not for one's own lines).
    void TouchChatLine();
};

// The plaza's room chat: each line is sent as "input_chat" through the own avatar, after the banned-word
// mask, and shown in a ring of line objects and in the sender's talk bubble.
class SquareChatManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<SquareChatLine>> chatLines;
    int32_t currentCnt = 0;
    engine::Ref<engine::InputField> inputField;
    int32_t preTextCnt = 0;
    bool isBig = true;
    std::string starString = "******";

    void TouchSendButton();
    void CheckInputText();
    // A line from a seated player; nothing for a name the room does not hold.
    void Chat_Set_User(const std::string& name, const std::string& text);
};
