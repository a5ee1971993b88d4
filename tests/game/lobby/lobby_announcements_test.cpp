// The lobby's system announcements: each goes to the chat client, which publishes it on the system
// channel only while connected and only for an index of its design table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/social/chat_test.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

class AnnouncementTest : public LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        chat = engine::GameObject::Create("Chat")->AddComponent<ChatTest>();
        chat->publishSystem = [this](const std::string& message) { published.push_back(message); };
    }
    ChatTest* chat = nullptr;
    std::vector<std::string> published;
};

TEST_F(AnnouncementTest, EachAnnouncementPublishesItsPrefixAndIndexWhileConnected) {
    const int32_t item = data->itemInfo.begin()->first;
    const int32_t hero = data->heroInfo.begin()->first;
    ASSERT_FALSE(data->heroSkinInfo.empty());
    const int32_t skin = data->heroSkinInfo.begin()->first;
    chat->connected = true;
    lobby->Send_System_Chat_Item(item);
    lobby->Send_System_Chat_Item_Legend(item);
    lobby->Send_System_Chat_Item_Epic(item);
    lobby->Send_System_Chat_Hero(hero);
    lobby->Send_System_Chat_Hero_Legend(hero);
    lobby->Send_System_Chat_Limited_Skin(skin);
    const std::vector<std::string> expected = {
        "ITEM" + std::to_string(item), "L_ITEM" + std::to_string(item), "E_ITEM" + std::to_string(item),
        "HERO" + std::to_string(hero), "L_HERO" + std::to_string(hero), "L_SKIN" + std::to_string(skin)};
    EXPECT_EQ(published, expected);
}

TEST_F(AnnouncementTest, NothingIsPublishedOfflineOrForAnIndexOutsideTheTables) {
    const int32_t item = data->itemInfo.begin()->first;
    lobby->Send_System_Chat_Item(item);  // not connected
    chat->connected = true;
    lobby->Send_System_Chat_Item(-1);
    lobby->Send_System_Chat_Hero(999999);
    lobby->Send_System_Chat_Limited_Skin(999999);
    EXPECT_TRUE(published.empty());
}

TEST_F(AnnouncementTest, WithoutAChatClientTheHubDoesNothing) {
    engine::DestroyImmediate(chat->gameObject());
    ASSERT_EQ(ChatTest::instance, nullptr);
    lobby->Send_System_Chat_Hero(data->heroInfo.begin()->first);
    lobby->Send_System_Chat_Limited_Skin(data->heroSkinInfo.begin()->first);
    EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace lobby_test
