#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/net/chat_client.h"
#include "engine/ui/input_field.h"

class Chat_Manager;

// The lobby's chat client: connects to the chat service when the lobby starts, under the player's
// nickname, with a talk channel (the language's, or a global one) and the system channel; services the
// connection every 0.3 s, which is when received lines reach the window, and connects again whenever it
// finds the connection lost. The lobby forwards rare draws to the announcement operations, which the
// server's keeper checks before it posts them. Leaving the lobby disconnects the client.
class ChatTest : public engine::Behaviour, public engine::ChatListener {
public:
    static ChatTest* instance;

    std::unique_ptr<engine::ChatClient> chatClient;
    std::string userName;
    std::string currentChannelName;
    std::string systemChannelName = engine::ChatClient::kSystemChannel;
    std::string chat_version = "1.5";
    engine::Ref<Chat_Manager> chat_manager;
    engine::Ref<engine::InputField> inputField;
    float timer = 0.0f;
    float waitingTime = 0.3f;

    // Each publishes its prefix followed by the number ("ITEM12") on the system channel, only while
    // connected and ready and only for a number of the design table it names; anything else is dropped.
    void Send_Item_Draw(int32_t itemIndex);
    void Send_Item_Draw_Legend(int32_t itemIndex);
    void Send_Item_Draw_Epic(int32_t itemIndex);
    void Send_Hero_Draw(int32_t heroIndex);
    void Send_Hero_Draw_Legend(int32_t heroIndex);
    void Send_Limited_Skin(int32_t skinIndex);

    // After a nickname change: a new client under the new name, on the same talk channel.
    void Reconnect_chat();
    // 0 the language's channel, 1 "JAPAN", 101 "Global 1", 102 "Global 2", anything else "DEBUG".
    void Change_Server(int32_t type);
    // Sends the input's text on the talk channel.
    void Input_OnEndEdit();

    static bool CheckingNoId(const std::string& text);
    static bool Check_Text_Alright(const std::string& text) { return !CheckingNoId(text); }
    static bool CheckingSpecialText(const std::string& text);

    // The chat service's events.
    void OnConnected() override;
    void OnDisconnected() override;
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    enum class Table { Item, Hero, Skin };
    void Publish(const char* prefix, Table table, int32_t index);
    void ConnectClient();
    void ConnectWithTicket();
    // Renews the held chat ticket when it is old (or `always`), then runs `then`; asks once at a time.
    void RefreshTicketThen(bool always, std::function<void()> then);
    bool ticketAsked = false;
    // The announcements whose grants are asked for, the first one now.
    void AskNextGrant();
    std::deque<std::string> announcementsWaiting;
    static constexpr size_t kMaxAnnouncementsWaiting = 16;
    bool renewalFailed = false;
    void ShowConnecting();
    // The first connection attempt of a client is logged; the retries while the server is away are not.
    bool connectLogged = false;
};
