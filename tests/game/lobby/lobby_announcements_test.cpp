// The lobby's system announcements: each goes to the chat client, which publishes it on the system
// channel only while connected and only for an index of its design table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/chat_client.h"
#include "game/social/chat_test.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

// A chat client that records what is published and is connected when the test says so.
class RecordingChatClient : public engine::ChatClient {
public:
    // Both pointers are borrowed from the fixture, which must outlive the client. Because State
    // reads the flag on each call, a test can connect or disconnect a client that already exists.
    RecordingChatClient(bool* connected, std::vector<std::string>* published)
        : connected_(connected), published_(published) {}
    bool Connect(const std::string&, const std::string&, const std::string&) override { return false; }
    void Service() override {}
    void Disconnect(engine::ChatDisconnectCause) override {}
    engine::ChatState State() const override {
        return *connected_ ? engine::ChatState::ConnectedAndReady : engine::ChatState::Connecting;
    }
    bool Subscribe(const std::vector<std::string>&) override { return CanChat(); }
    bool Unsubscribe(const std::vector<std::string>&) override { return CanChat(); }
    bool ChangeChannel(const std::string&, const std::string&) override { return CanChat(); }
    bool PublishMessage(const std::string& channel, const std::string& message) override {
        if (!CanChat()) return false;
        // Messages for other channels are accepted but not recorded, so a line sent to the wrong
        // channel shows up as missing.
        if (channel == kSystemChannel) published_->push_back(message);
        return true;
    }

private:
    bool* connected_;
    std::vector<std::string>* published_;
};

class AnnouncementTest : public LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        // The maker has to be set before the chat component is created, so that the component gets
        // the recording client rather than another one. The assertion below confirms that it has a
        // client.
        engine::ChatService::SetMaker([this](engine::ChatListener&) {
            return std::make_unique<RecordingChatClient>(&connected, &published);
        });
        chat = engine::GameObject::Create("Chat")->AddComponent<ChatTest>();
        StepFrames(1);
        ASSERT_TRUE(chat->chatClient);
    }
    // The maker captures this fixture, and the chat service would otherwise keep it after the
    // fixture is gone.
    void TearDown() override { engine::ChatService::SetMaker(nullptr); }
    ChatTest* chat = nullptr;
    bool connected = false;
    std::vector<std::string> published;
};

TEST_F(AnnouncementTest, EachAnnouncementPublishesItsPrefixAndIndexWhileConnected) {
    // Indexes are taken from the loaded tables instead of being written out, so the test holds
    // when the design data changes.
    const int32_t item = data->itemInfo.begin()->first;
    const int32_t hero = data->heroInfo.begin()->first;
    ASSERT_FALSE(data->heroSkinInfo.empty());
    const int32_t skin = data->heroSkinInfo.begin()->first;
    connected = true;
    // Each goes with the backend's grant of it, asked for one after another.
    scripted->SetReply("/User/Chat_Announcement",
                       engine::ScriptedReply::Ok(R"({"msg":"OK","chat_grant":"g"})"));
    lobby->Send_System_Chat_Item(item);
    lobby->Send_System_Chat_Item_Legend(item);
    lobby->Send_System_Chat_Item_Epic(item);
    lobby->Send_System_Chat_Hero(hero);
    lobby->Send_System_Chat_Hero_Legend(hero);
    lobby->Send_System_Chat_Limited_Skin(skin);
    const std::vector<std::string> expected = {
        "ITEM" + std::to_string(item), "L_ITEM" + std::to_string(item), "E_ITEM" + std::to_string(item),
        "HERO" + std::to_string(hero), "L_HERO" + std::to_string(hero), "L_SKIN" + std::to_string(skin)};
    // Each line waits for the reply to its own grant request, so they arrive over several steps.
    // Waiting for the full count comes first, then the comparison, which also checks that the
    // order of the calls was kept.
    ASSERT_TRUE(RunUntil([&] { return published.size() >= expected.size(); }, 600));
    std::vector<std::string> announced;
    // Only the part before the first line break is the announcement. A message without a break is
    // kept whole, since find then returns npos and substr takes everything.
    for (const std::string& line : published) announced.push_back(line.substr(0, line.find('\n')));
    EXPECT_EQ(announced, expected);
}

TEST_F(AnnouncementTest, NothingIsPublishedOfflineOrForAnIndexOutsideTheTables) {
    const int32_t item = data->itemInfo.begin()->first;
    lobby->Send_System_Chat_Item(item);  // not connected
    connected = true;
    // From here the client is connected, so only the table lookup can stop these calls: one index
    // is below the tables and the others are far above them.
    lobby->Send_System_Chat_Item(-1);
    lobby->Send_System_Chat_Hero(999999);
    lobby->Send_System_Chat_Limited_Skin(999999);
    EXPECT_TRUE(published.empty());
}

TEST_F(AnnouncementTest, WithoutAChatClientTheHubDoesNothing) {
    // Destroying the object at once, not at the end of the frame, clears the shared instance
    // before the calls below, which must cope with finding none.
    engine::DestroyImmediate(chat->gameObject());
    ASSERT_EQ(ChatTest::instance, nullptr);
    lobby->Send_System_Chat_Hero(data->heroInfo.begin()->first);
    lobby->Send_System_Chat_Limited_Skin(data->heroSkinInfo.begin()->first);
    EXPECT_TRUE(published.empty());
}

}  // namespace
}  // namespace lobby_test
