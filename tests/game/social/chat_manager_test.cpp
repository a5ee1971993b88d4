// The chat window: system lines decoded and shown with their table's names, received lines escaped and
// filtered, and the ring of line objects.
#include "game/social/chat_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/text/format.h"
#include "game/account/backend/host_info.h"
#include "game/social/chat_child.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace {

// Feeds system and user lines straight into a chat window that has three line objects, then reads
// back their text. A shown line fills the object at current_count and moves the count on, so the
// count tells whether a line was accepted and where the next one goes. Refused lines must leave
// both the count and the texts alone. The last test covers the channel buttons, which swap between
// two sprites.
class ChatWindowTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        window = engine::GameObject::Create("Chat")->AddComponent<Chat_Manager>();
        for (int i = 0; i < 3; ++i) {
            auto* line = engine::GameObject::Create("Line", window->transform())->AddComponent<Chat_Child>();
            line->chat_text =
                engine::GameObject::Create("Text", line->transform())->AddComponent<engine::Text>();
            window->chat_script.push_back(line);
        }
    }
    std::string Line(int i) const { return window->chat_script[static_cast<size_t>(i)]->chat_text->text; }

    Chat_Manager* window = nullptr;
};

TEST_F(ChatWindowTest, ALegendaryItemIsShownAsLegendaryAndBadSystemLinesWriteNothing) {
    ASSERT_TRUE(data->itemInfo.count(12));
    for (const char* dropped : {"ITEMx", "L_ITEM999999", "HERO", "hello", "L_SKIN-1"}) {
        SCOPED_TRACE(dropped);
        EXPECT_FALSE(window->Chat_Set_System("Ann", dropped));
        EXPECT_EQ(window->current_count, 0);
    }
    ASSERT_TRUE(window->Chat_Set_System("Ann", "L_ITEM12"));
    EXPECT_EQ(window->current_count, 1);
    const std::string expected =
        engine::Format(LocalizationService::Instance()->GetTextByKey("Chat_System_Item_Legend"), "Ann",
                       data->itemInfo.at(12).itemName);
    EXPECT_EQ(Line(0), expected);
}

TEST_F(ChatWindowTest, ReceivedTextsAreEscapedAndOwnLinesColouredApart) {
    window->Chat_Set_User("<b>Mal</b>", "hi", "Me");
    // rfind with position 0 can only match at the start, so this checks that the line opens with
    // the colour for other players.
    EXPECT_EQ(Line(0).rfind("<color=#BC99FF>", 0), 0u);
    EXPECT_EQ(Line(0).find("<b>"), std::string::npos);
    // Angle brackets are reserved: a line carrying markup is refused when typed and not shown when
    // another client sends it anyway.
    window->Chat_Set_User("Mal", "<color=red>hi</color>", "Me");
    EXPECT_EQ(window->current_count, 1);
    window->Chat_Set_User("Me", "mine", "Me");
    EXPECT_EQ(Line(1), "<color=#FFCD51>Me</color>  mine");
    // A hostile announcer's name is escaped too.
    ASSERT_TRUE(window->Chat_Set_System("<size=99>X", "HERO0"));
    // This is the third accepted line, because the markup line in between did not count, so it
    // sits in the last object.
    EXPECT_EQ(Line(2).find("<size=99>"), std::string::npos);
    // The ring wraps to the first line object.
    EXPECT_EQ(window->current_count, 0);
}

TEST_F(ChatWindowTest, ALineHoldingABannedWordIsNotShown) {
    HostInfo::SetBannedWords({"badword"});
    // The banned word is stored in lower case and sent in capitals, so the match has to ignore
    // case.
    window->Chat_Set_User("Other", "you BADWORD", "Me");
    window->Chat_Set_User("Other", "two\nlines", "Me");
    EXPECT_EQ(window->current_count, 0);
    EXPECT_EQ(Line(0), "");
    // The list is static and would outlive this test, so it is emptied for the ones that follow.
    HostInfo::SetBannedWords({});
}

TEST_F(ChatWindowTest, TheChannelButtonsFollowTheChoice) {
    auto sprite = [](const char* name) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        return s;
    };
    window->btn_on = sprite("on");
    window->btn_off = sprite("off");
    for (auto* image : {&window->local_img, &window->global_1_img, &window->global_2_img})
        *image = engine::GameObject::Create("Button")->AddComponent<engine::Image>();
    window->Change_Server_Color(101);
    EXPECT_EQ(window->global_1_img->sprite, window->btn_on);
    EXPECT_EQ(window->local_img->sprite, window->btn_off);
    window->Change_Server_Color(7);
    // Channel 7 belongs to none of the three buttons, so the earlier choice stays lit.
    EXPECT_EQ(window->global_1_img->sprite, window->btn_on);
    window->Change_Server_Color(0);
    EXPECT_EQ(window->local_img->sprite, window->btn_on);
    EXPECT_EQ(window->global_2_img->sprite, window->btn_off);
}

}  // namespace
