#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// One line of the lobby chat window. Every text from another player (nickname, line) is escaped before it
// goes into the rich-text label; only the colour tags around the sender are markup.
class Chat_Child : public engine::Behaviour {
public:
    engine::Ref<engine::Text> chat_text;
    engine::Ref<engine::Text> chat_last;

    // The own nickname, which colours one's own lines apart.
    void Chat_Set_Message(std::string_view sender, std::string_view text, std::string_view ownNickname);
    // The system announcements: false (line unchanged) when the number text is not a whole number or
    // names no row of its design table.
    bool Chat_Set_Message_Public_Item(std::string_view sender, std::string_view number);
    bool Chat_Set_Message_Public_Item_Legend(std::string_view sender, std::string_view number);
    bool Chat_Set_Message_Public_Item_Epic(std::string_view sender, std::string_view number);
    bool Chat_Set_Message_Public_Hero(std::string_view sender, std::string_view number);
    bool Chat_Set_Message_Public_Hero_Legend(std::string_view sender, std::string_view number);
    bool Chat_Set_Message_Public_Limited_Skin(std::string_view sender, std::string_view number);
    // A notice of this client's own (connection texts); written as it comes.
    void Chat_Set_Notice(std::string_view text);

    const std::string& line() const { return line_; }

private:
    bool SetPublic(const char* key, std::string_view sender, std::string_view number, int kind);
    void Write(std::string text);
    std::string line_;
};
