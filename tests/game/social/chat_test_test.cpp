// The lobby chat client: against a real nats-server with the social keeper for what crosses the network,
// and with a stand-in client for the lobby's own rules (retries, leaving, channel switches).
#include "game/social/chat_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/options_panel.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/nats_chat_client.h"
#include "engine/text/format.h"
#include "game/account/options/option_manager.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby_core/limited_skin_grant.h"
#include "game/social/chat_child.h"
#include "game/social/chat_manager.h"
#include "tests/game/lobby/lobby_fixture.h"
#include "tests/support/chat_servers.h"
#include "tests/support/chat_tickets.h"
#include "tests/support/player_info_test_access.h"
#include "tools/local_backend/chat_ticket.h"

namespace {

// A chat client whose state the test sets, recording the calls the lobby makes.
struct ClientLog {
    engine::ChatState state = engine::ChatState::Disconnected;
    int connects = 0, disconnects = 0;
    std::vector<std::string> subscribed, unsubscribed, published;
    std::string userId;
};

class StandInClient : public engine::ChatClient {
public:
    explicit StandInClient(ClientLog* log) : log_(log) {}
    bool Connect(const std::string&, const std::string& version, const std::string& userId) override {
        ++log_->connects;
        log_->userId = userId;
        return version == "1.5";
    }
    void Service() override {}
    void Disconnect(engine::ChatDisconnectCause) override { ++log_->disconnects; }
    engine::ChatState State() const override { return log_->state; }
    bool Subscribe(const std::vector<std::string>& c) override {
        log_->subscribed.insert(log_->subscribed.end(), c.begin(), c.end());
        return true;
    }
    bool Unsubscribe(const std::vector<std::string>& c) override {
        log_->unsubscribed.insert(log_->unsubscribed.end(), c.begin(), c.end());
        return true;
    }
    bool ChangeChannel(const std::string& from, const std::string& to) override {
        return Unsubscribe({from}) && Subscribe({to});
    }
    bool PublishMessage(const std::string& channel, const std::string& message) override {
        log_->published.push_back(channel + ":" + message);
        return true;
    }

private:
    ClientLog* log_;
};

class LobbyChatTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        BuildLobby();
        PlayerInfoTestAccess::Edit(*player).userNickname = "\xED\x95\x9C\xEA\xB8\x80\xEB\x8B\x89";
        window = engine::GameObject::Create("Chat")->AddComponent<Chat_Manager>();
        for (int i = 0; i < 8; ++i) {
            auto* line = engine::GameObject::Create("Line", window->transform())->AddComponent<Chat_Child>();
            line->chat_text =
                engine::GameObject::Create("Text", line->transform())->AddComponent<engine::Text>();
            window->chat_script.push_back(line);
        }
        window->server_change_text = engine::GameObject::Create("Channel")->AddComponent<engine::Text>();
        input = engine::GameObject::Create("Input")->AddComponent<engine::InputField>();
    }
    void TearDown() override {
        engine::ChatService::SetMaker(nullptr);
        engine::ChatSettings::Reset();
    }
    ChatTest* StartChat() {
        auto* chat = engine::GameObject::Create("ChatTest")->AddComponent<ChatTest>();
        chat->chat_manager = window;
        chat->inputField = input;
        StepFrames(1);
        return chat;
    }
    void UseStandIn() {
        engine::ChatService::SetMaker(
            [this](engine::ChatListener&) { return std::make_unique<StandInClient>(&log); });
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : window->chat_script)
            if (!line->line().empty()) lines.push_back(line->line());
        return lines;
    }
    // Steps the lobby (servicing every 0.3 s of game time) until the condition holds, within a limit.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            StepFrames(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    Chat_Manager* window = nullptr;
    engine::InputField* input = nullptr;
    ClientLog log;
};

TEST_F(LobbyChatTest, WithoutAServerTheLobbyShowsConnectingAndRetries) {
    UseStandIn();
    StartChat();
    EXPECT_EQ(window->server_change_text->text, "Connecting...");
    EXPECT_EQ(log.connects, 1);
    EXPECT_EQ(log.userId, player->Record().userNickname);
    StepSeconds(1.0f);
    EXPECT_GE(log.connects, 3);
    // Typing while disconnected tells the player and keeps the text.
    input->SetText("hello");
    ChatTest::instance->Input_OnEndEdit();
    EXPECT_EQ(NoticeShown(), Text("Chat_Connecting"));
    EXPECT_EQ(input->text(), "hello");
    EXPECT_TRUE(log.published.empty());
}

TEST_F(LobbyChatTest, LeavingTheLobbyDisconnectsTheClient) {
    UseStandIn();
    ChatTest* chat = StartChat();
    log.state = engine::ChatState::ConnectedAndReady;
    engine::DestroyImmediate(chat->gameObject());
    EXPECT_EQ(log.disconnects, 1);
    EXPECT_EQ(ChatTest::instance, nullptr);
}

TEST_F(LobbyChatTest, SwitchingToTheCurrentChannelOnlyChangesTheButtons) {
    UseStandIn();
    ChatTest* chat = StartChat();
    log.state = engine::ChatState::ConnectedAndReady;
    chat->OnConnected();
    EXPECT_EQ(log.subscribed, (std::vector<std::string>{"EN", "SYSTEM_6"}));
    chat->Change_Server(0);
    EXPECT_TRUE(log.unsubscribed.empty());
    chat->Change_Server(101);
    EXPECT_EQ(log.unsubscribed, std::vector<std::string>{"EN"});
    EXPECT_EQ(log.subscribed.back(), "Global 1");
    EXPECT_EQ(chat->currentChannelName, "Global 1");
    // A banned word is refused with a notice and clears the input; a clean line goes on the talk channel.
    HostInfo::SetBannedWords({"badword"});
    input->SetText("a BadWord here");
    chat->Input_OnEndEdit();
    EXPECT_EQ(NoticeShown(), Text("Chat_Reject"));
    EXPECT_EQ(input->text(), "");
    input->SetText("fine");
    chat->Input_OnEndEdit();
    EXPECT_EQ(log.published, std::vector<std::string>{"Global 1:fine"});
    HostInfo::SetBannedWords({});
}

TEST_F(LobbyChatTest, ANicknameChangeReconnectsUnderTheNewNameOnTheSameChannel) {
    UseStandIn();
    ChatTest* chat = StartChat();
    log.state = engine::ChatState::ConnectedAndReady;
    chat->Change_Server(102);
    PlayerInfoTestAccess::Edit(*player).userNickname = "Renamed";
    // The new connection shows a ticket of the new name, asked for first.
    scripted->SetReply(
        "/User/Chat_Ticket",
        engine::ScriptedReply::Ok(R"({"msg":"OK","nickname":"Renamed","chat_ticket":"renamed-ticket"})"));
    chat->Reconnect_chat();
    EXPECT_EQ(log.disconnects, 1);
    Settle();
    EXPECT_EQ(scripted->CountTo("/User/Chat_Ticket"), 1);
    EXPECT_EQ(engine::ChatSettings::Ticket(), "renamed-ticket");
    EXPECT_EQ(log.connects, 2);
    EXPECT_EQ(log.userId, "Renamed");
    log.subscribed.clear();
    chat->OnConnected();
    EXPECT_EQ(log.subscribed, (std::vector<std::string>{"Global 2", "SYSTEM_6"}));
    // Own lines are told apart by the current nickname.
    chat->OnGetMessages("Global 2", {"Renamed"}, {"me again"});
    EXPECT_EQ(Lines().back(), "<color=#FFCD51>Renamed</color>  me again");
}

TEST_F(LobbyChatTest, TheLobbyTalksThroughARealServer) {
    test_support::ChatServers servers(SOCIAL_KEEPER_PROGRAM);
    std::string error;
    ASSERT_TRUE(servers.Start(&error)) << error;
    engine::ChatSettings::Configure(servers.ClientSettings());
    // The ticket the login gave.
    engine::ChatSettings::SetTicket(
        test_support::TicketFor(servers.ticketKey(), player->Record().userNickname));
    ChatTest* chat = StartChat();
    // Connected, it subscribes the language's channel and the system channel and says so: the notice,
    // " - " and the channels' names joined with ",", which the label shows too.
    ASSERT_TRUE(StepUntil([&] { return !Lines().empty(); }));
    EXPECT_EQ(Lines()[0], Text("Chat_Connect") + " - EN,SYSTEM_6");
    EXPECT_EQ(window->server_change_text->text, "EN,SYSTEM_6");

    // Another player on the same channel: its line shows, escaped; the lobby's own announcement comes
    // back through the keeper under the Hangul nickname.
    struct Silent : engine::ChatListener {
    } silent;
    engine::NatsChatClient other(
        silent, test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), "Other<b>"));
    ASSERT_TRUE(other.Connect("test", "1.5", "Other<b>"));
    ASSERT_TRUE(StepUntil([&] { return other.CanChat(); }));
    ASSERT_TRUE(other.PublishMessage("EN", "hi there"));
    // The backend grants the announcement of the hero the player drew.
    const std::string grant = local_backend::chat_ticket::GrantAnnouncement(
        servers.ticketKey(), test_support::AccountOf(player->Record().userNickname), "L_HERO0",
        local_backend::chat_ticket::Now());
    scripted->SetReply("/User/Chat_Announcement",
                       engine::ScriptedReply::Ok(R"({"msg":"OK","chat_grant":")" + grant + "\"}"));
    chat->Send_Hero_Draw_Legend(0);
    ASSERT_TRUE(StepUntil([&] { return Lines().size() >= 3; }));
    // The two lines come by different ways (the other player's line and the announcement reach the keeper
    // as different requests), so either may come first.
    const std::vector<std::string> lines = Lines();
    const std::string hero = data->heroInfo.at(0).heroFirstName + " " + data->heroInfo.at(0).heroLastName;
    const std::string announcement =
        engine::Format(LocalizationService::Instance()->GetTextByKey("Chat_System_Hero_Legend"),
                       player->Record().userNickname, hero);
    const bool otherFirst = lines[1].find("hi there") != std::string::npos;
    const std::string& said = otherFirst ? lines[1] : lines[2];
    EXPECT_NE(said.find(engine::Text::EscapeRichText("Other<b>")), std::string::npos) << said;
    EXPECT_NE(said.find("hi there"), std::string::npos) << said;
    EXPECT_EQ(otherFirst ? lines[2] : lines[1], announcement);
}

// An accepted nickname change in the options reconnects the lobby's chat under the new name: on the real
// server, another player on the talk channel reads the lobby's next line under it.
TEST_F(LobbyChatTest, AnAcceptedNicknameChangeTalksOnUnderTheNewName) {
    test_support::ChatServers servers(SOCIAL_KEEPER_PROGRAM);
    std::string error;
    ASSERT_TRUE(servers.Start(&error)) << error;
    engine::ChatSettings::Configure(servers.ClientSettings());
    PlayerInfoTestAccess::Edit(*player).userNickname = "Before";
    PlayerInfoTestAccess::Edit(*player).userRuby = 1000;
    // The login's ticket names the old nickname; the backend gives one of the new name on request.
    engine::ChatSettings::SetTicket(test_support::TicketFor(servers.ticketKey(), "Before"));
    scripted->SetReply(
        "/User/Chat_Ticket",
        engine::ScriptedReply::Ok(R"({"msg":"OK","nickname":"After","chat_ticket":")" +
                                  test_support::TicketFor(servers.ticketKey(), "After") + "\"}"));
    ChatTest* chat = StartChat();
    ASSERT_TRUE(StepUntil([&] { return chat->chatClient && chat->chatClient->CanChat(); }));

    struct Reader : engine::ChatListener {
        std::vector<std::string> heard;
        void OnGetMessages(const std::string&, const std::vector<std::string>& senders,
                           const std::vector<std::string>& messages) override {
            for (size_t i = 0; i < senders.size() && i < messages.size(); ++i)
                heard.push_back(senders[i] + ":" + messages[i]);
        }
    } reader;
    engine::NatsChatClient other(
        reader, test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), "Reader"));
    ASSERT_TRUE(other.Connect("test", "1.5", "Reader"));
    ASSERT_TRUE(StepUntil([&] {
        other.Service();
        return other.CanChat();
    }));
    ASSERT_TRUE(other.Subscribe({"EN"}));

    OptionManager* options = nullptr;
    {
        engine::Engine::BuildScope scope;
        options = content::scenes::BuildOptionsPanel(popups->transform()->parent(), ScenesManager::kLobby);
    }
    StepFrames(1);
    scripted->SetReply("/User/Change_Nickname", engine::ScriptedReply::Ok("\"OK\""));
    options->nickname_input->SetText("After");
    options->Server_Nickname_Change();
    Settle();
    ASSERT_EQ(player->Record().userNickname, "After");
    ASSERT_TRUE(StepUntil([&] { return chat->chatClient && chat->chatClient->CanChat(); }));
    EXPECT_EQ(chat->userName, "After");

    input->SetText("renamed and still here");
    chat->Input_OnEndEdit();
    ASSERT_TRUE(StepUntil([&] {
        other.Service();
        return !reader.heard.empty();
    }));
    EXPECT_EQ(reader.heard.back(), "After:renamed and still here");
}

// The replies that grant an item, a hero or a limited skin ask for their announcement; the lobby forwards
// each to its chat, which posts it on the system channel.
TEST_F(LobbyChatTest, TheRepliesAnnouncementsReachTheChatThroughTheLobby) {
    UseStandIn();
    StartChat();
    log.state = engine::ChatState::ConnectedAndReady;
    // Each goes with the backend's grant of it.
    scripted->SetReply("/User/Chat_Announcement",
                       engine::ScriptedReply::Ok(R"({"msg":"OK","chat_grant":"g"})"));
    const int32_t item = data->itemInfo.begin()->first;
    RecordScreenHooks::systemChatItem(item);
    RecordScreenHooks::systemChatItemLegend(item);
    RecordScreenHooks::systemChatItemEpic(item);
    RecordScreenHooks::systemChatHero(0);
    RecordScreenHooks::systemChatHeroLegend(0);
    const int32_t skin = data->heroSkinInfo.rbegin()->first;
    PlayerInfoTestAccess::Edit(*player).my_skin.assign(static_cast<size_t>(skin) + 1, false);
    ASSERT_TRUE(limited_skin::Grant(skin));
    // The grants are asked for one after another.
    ASSERT_TRUE(StepUntil([&] { return log.published.size() >= 6; }));
    EXPECT_EQ(scripted->CountTo("/User/Chat_Announcement"), 6);
    const std::string channel = std::string(engine::ChatClient::kSystemChannel) + ":";
    const std::string i = std::to_string(item);
    std::vector<std::string> expected = {channel + "ITEM" + i,   channel + "L_ITEM" + i,
                                         channel + "E_ITEM" + i, channel + "HERO0",
                                         channel + "L_HERO0",    channel + "L_SKIN" + std::to_string(skin)};
    for (std::string& line : expected) line += "\ng";
    EXPECT_EQ(log.published, expected);
    // One the backend does not grant is not sent.
    log.published.clear();
    scripted->SetReply("/User/Chat_Announcement", engine::ScriptedReply::Ok(R"({"msg":"NO"})"));
    RecordScreenHooks::systemChatHero(0);
    ASSERT_TRUE(StepUntil([&] { return scripted->CountTo("/User/Chat_Announcement") == 7; }));
    Settle();
    EXPECT_TRUE(log.published.empty());
    // Without the lobby nothing is forwarded.
    log.published.clear();
    engine::DestroyImmediate(lobby->gameObject());
    RecordScreenHooks::systemChatHero(0);
    EXPECT_TRUE(log.published.empty());
}

}  // namespace
