/*
 * Keeps one chat client alive by polling: Update services it and calls ConnectClient when the
 * state is Disconnected, and each connection attempt passes the ticket check before Connect is
 * called. Typed text goes straight to the current talk channel, while draw announcements wait in a
 * queue for a backend grant and then go to the system channel. Backend answers arrive in callbacks
 * that hold a Ref to this object and test it first, since the lobby may be gone by then. While
 * ticketAsked is set, ConnectClient does nothing, because the pending answer carries on with
 * connecting.
 */
#include "game/social/chat_test.h"

#include "engine/core/instance_slot.h"
#include "engine/core/time.h"
#include "engine/net/chat_subjects.h"
#include "engine/platform/platform.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_hooks.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/social/chat_manager.h"

ChatTest* ChatTest::instance = nullptr;

namespace {

// Without a localization service the key itself is returned, so a notice still has something to
// show.
std::string TextOf(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(TextOf(key));
}

// The result is used both as the name of the language's talk channel and as the label text in the
// window.
std::string Language() {
    return DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
}

void Log(const std::string& line) {
    if (engine::PlatformServices* services = engine::Platform::Find()) services->log().Write(line);
}

// Empty when there is no player record yet; ConnectWithTicket asks again if the name stored at
// Start was empty.
std::string Nickname() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().userNickname : std::string();
}

}  // namespace

void ChatTest::Awake() {
    // An object that fails to claim the instance stops here and sets no hook, so a nickname change
    // does not reach it.
    if (!engine::ClaimInstance(instance, this)) return;
    // An accepted nickname change in the options reconnects this client under the new name.
    OptionHooks::ReconnectChat.Set(this, [this] { Reconnect_chat(); });
}

void ChatTest::Start() {
    // The name and channel are set before the client exists, because connecting reads userName and
    // OnConnected subscribes to currentChannelName.
    userName = Nickname();
    currentChannelName = Language();
    if (chat_manager && chat_manager->server_csv_text)
        chat_manager->server_csv_text->text = currentChannelName;
    ShowConnecting();
    chatClient = engine::ChatService::Create(*this);
    ConnectClient();
}

// Runs `then` at once when no renewal is wanted, or after the backend's answer whether or not it
// was OK. A call made while a request is pending returns without running its `then`.
void ChatTest::RefreshTicketThen(bool always, std::function<void()> then) {
    // The keeper posts a connection's lines under the nickname of the ticket the connection shows. A
    // ticket lives an hour: one older than half of that (unless renewing it failed already), or one of a
    // nickname since changed, is renewed before connecting. Without a fresh one the connection is made
    // with what is held (it still reads the channels).
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // After a failed renewal the ordinary path goes straight to `then`, so the frequent reconnect
    // attempts do not ask the backend each time. Only a call with `always` asks again, and an OK
    // answer to it clears renewalFailed.
    if (!server || (!always && (renewalFailed || !engine::ChatSettings::TicketNeedsRenewal()))) {
        then();
        return;
    }
    if (ticketAsked) return;
    ticketAsked = true;
    engine::Ref<ChatTest> self(this);
    server->Chat_Ticket([self, then = std::move(then)](const std::string& code) {
        if (!self) return;
        // Cleared before `then` runs, because `then` may call ConnectClient, which returns at once
        // while the flag is set.
        self->ticketAsked = false;
        self->renewalFailed = code != "OK";
        then();
    });
}

void ChatTest::ConnectClient() {
    if (!chatClient || ticketAsked) return;
    engine::Ref<ChatTest> self(this);
    RefreshTicketThen(false, [self] {
        if (self) self->ConnectWithTicket();
    });
}

void ChatTest::ConnectWithTicket() {
    // Tested again because the ticket's answer may come after the client was dropped.
    if (!chatClient) return;
    const engine::ChatSettings settings = engine::ChatSettings::Current();
    if (chatClient->Connect(settings.appId, chat_version, userName.empty() ? Nickname() : userName) &&
        !connectLogged) {
        // Set only once Connect has returned true, so an attempt that was not started leaves the
        // log line for a later one.
        connectLogged = true;
        // Names the server and the user, never the password.
        Log("chat: connecting to " + (settings.url.empty() ? std::string("(no chat server)") : settings.url) +
            " as " + userName);
    }
}

void ChatTest::ShowConnecting() {
    if (chat_manager && chat_manager->server_change_text)
        chat_manager->server_change_text->text = "Connecting...";
}

void ChatTest::Update() {
    timer += engine::Time::deltaTime();
    if (timer <= waitingTime || !chatClient) return;
    // The timer restarts from zero instead of keeping the remainder: a frame of 1 s leads to one
    // Service call, not three.
    timer = 0.0f;
    chatClient->Service();
    // Service can run the listener events below, so the client is tested again before its state is
    // read.
    if (chatClient && chatClient->State() == engine::ChatState::Disconnected) ConnectClient();
}

void ChatTest::OnApplicationQuit() {
    if (!chatClient) return;
    // The status change comes first and Disconnect last, so that the Service calls between them
    // run while the connection still exists.
    chatClient->SetOnlineStatus(false);
    chatClient->Service();
    chatClient->Service();
    chatClient->Disconnect();
}

void ChatTest::OnDestroy() {
    // Leaving the lobby ends the connection; the client's worker stops with it.
    if (chatClient) chatClient->Disconnect();
    // The client was created with this object as its listener and must not outlive it.
    chatClient.reset();
    // The hook's callback captures a plain `this`, so it has to be removed before the object goes
    // away.
    OptionHooks::ReconnectChat.Clear(this);
    engine::ReleaseInstance(instance, this);
}

void ChatTest::Reconnect_chat() {
    if (!chatClient) return;
    chatClient->Service();
    chatClient->Disconnect();
    if (chat_manager && chat_manager->server_csv_text) chat_manager->server_csv_text->text = Language();
    userName = Nickname();
    connectLogged = false;
    // With the client gone, Update, typed text and announcements do nothing until the answer
    // creates a new one. currentChannelName is left alone, which is how OnConnected rejoins the
    // same talk channel.
    chatClient.reset();
    // The new nickname needs a ticket of its own before the new connection shows one.
    engine::Ref<ChatTest> self(this);
    RefreshTicketThen(true, [self] {
        if (!self) return;
        self->chatClient = engine::ChatService::Create(*self);
        // This runs the ordinary ticket check again; if the renewal has just failed, that check
        // lets the connection go on with the ticket held.
        self->ConnectClient();
    });
}

void ChatTest::Change_Server(int32_t type) {
    std::string name;
    switch (type) {
        case 0:
            name = Language();
            break;
        case 1:
            name = "JAPAN";
            break;
        case 101:
            name = "Global 1";
            break;
        case 102:
            name = "Global 2";
            break;
        default:
            name = "DEBUG";
            break;
    }
    // Done before the comparison below, so choosing the current channel again still updates the
    // colours.
    if (chat_manager) chat_manager->Change_Server_Color(type);
    if (name == currentChannelName) return;
    const std::string previous = currentChannelName;
    // Stored even without a client or a connection: the next OnConnected subscribes to whatever
    // name is held here.
    currentChannelName = name;
    if (chatClient) chatClient->ChangeChannel(previous, name);
}

void ChatTest::Input_OnEndEdit() {
    if (!inputField) return;
    const std::string text = inputField->text();
    if (text.empty() || !chatClient) return;
    const engine::ChatState state = chatClient->State();
    // Here, and in the connecting states below, the method returns before the input is cleared, so
    // the player's text stays for another try. The reconnect is started at once instead of waiting
    // for Update.
    if (state == engine::ChatState::Disconnected) {
        Notice("Chat_Connecting");
        ConnectClient();
        return;
    }
    if (state != engine::ChatState::ConnectedAndReady) return;
    if (CheckingNoId(text)) {
        Notice("Chat_Reject");
    } else {
        chatClient->PublishMessage(currentChannelName, text);
    }
    // Reached for rejected text as well as for sent text, so a refused line has to be typed anew.
    inputField->SetText("");
}

// True means the text must be refused; Check_Text_Alright gives the opposite.
bool ChatTest::CheckingNoId(const std::string& text) {
    return HostInfo::ContainsBannedWord(text);
}

bool ChatTest::CheckingSpecialText(const std::string& text) {
    return !HostInfo::MatchesPattern(text);
}

void ChatTest::OnConnected() {
    // Runs on every connection, so a reconnected client gets its channels back without any other
    // step.
    if (chatClient) chatClient->Subscribe({currentChannelName, systemChannelName});
    if (chat_manager) chat_manager->Set_Online(true);
    Log("chat: connected to " + engine::ChatSettings::Current().url + " as " + userName);
}

void ChatTest::OnDisconnected() {
    ShowConnecting();
    if (chat_manager) chat_manager->Set_Online(false);
}

void ChatTest::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) {
    std::string joined;
    for (size_t i = 0; i < channels.size(); ++i) {
        if (i > 0) joined += ",";
        joined += channels[i];
    }
    // A subscription to the system channel alone is not announced. "EN" together with the system
    // channel gives both names joined by a comma, which is.
    if (joined != systemChannelName && chat_manager) chat_manager->Notice_Server_Connect(joined);
}

void ChatTest::OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                             const std::vector<std::string>& messages) {
    if (!chat_manager) return;
    // Senders and messages are paired by position; the shorter list ends the loop, so an unpaired
    // entry is ignored.
    for (size_t i = 0; i < messages.size() && i < senders.size(); ++i) {
        if (channel == systemChannelName) {
            chat_manager->Chat_Set_System(senders[i], messages[i]);
        } else {
            chat_manager->Chat_Set_User(senders[i], messages[i], Nickname());
        }
    }
}

void ChatTest::Send_Item_Draw(int32_t itemIndex) {
    Publish("ITEM", Table::Item, itemIndex);
}
void ChatTest::Send_Item_Draw_Legend(int32_t itemIndex) {
    Publish("L_ITEM", Table::Item, itemIndex);
}
void ChatTest::Send_Item_Draw_Epic(int32_t itemIndex) {
    Publish("E_ITEM", Table::Item, itemIndex);
}
void ChatTest::Send_Hero_Draw(int32_t heroIndex) {
    Publish("HERO", Table::Hero, heroIndex);
}
void ChatTest::Send_Hero_Draw_Legend(int32_t heroIndex) {
    Publish("L_HERO", Table::Hero, heroIndex);
}
void ChatTest::Send_Limited_Skin(int32_t skinIndex) {
    Publish("L_SKIN", Table::Skin, skinIndex);
}

// Checks the index against the design table and forms the line, for example "L_HERO" and 7 give
// "L_HERO7", then queues it for a grant.
void ChatTest::Publish(const char* prefix, Table table, int32_t index) {
    if (!chatClient || !chatClient->CanChat()) return;
    const DataManager* data = DataManager::instance;
    if (!data) return;
    bool known = false;
    switch (table) {
        case Table::Item:
            known = data->itemInfo.count(index) > 0;
            break;
        case Table::Hero:
            known = data->heroInfo.count(index) > 0;
            break;
        case Table::Skin:
            known = data->heroSkinInfo.count(index) > 0;
            break;
    }
    if (!known) return;
    // The keeper posts an announcement only with the backend's grant of it: asked for first, and handed
    // to the chat client after the announcement (chat_subjects.h). Without the backend (a test's lobby)
    // the announcement goes as it is.
    const std::string message = prefix + std::to_string(index);
    if (!ServerFunctionAccount::instance) {
        chatClient->PublishMessage(systemChannelName, message);
        return;
    }
    // One draw may bring several; the grants are asked for one after another (the backend client sends
    // one request of a kind at a time), a few at most waiting.
    if (announcementsWaiting.size() >= kMaxAnnouncementsWaiting) return;
    announcementsWaiting.push_back(message);
    // A size of one means that no request is running. With more, the callback of the running
    // request reaches this one in its turn.
    if (announcementsWaiting.size() == 1) AskNextGrant();
}

void ChatTest::AskNextGrant() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (announcementsWaiting.empty()) return;
    if (!server) {
        // Emptying the queue lets the next Publish find it at size one and start asking again.
        announcementsWaiting.clear();
        return;
    }
    engine::Ref<ChatTest> self(this);
    const std::string message = announcementsWaiting.front();
    server->Chat_Announcement(message, [self, message](const std::string& code, const std::string& grant) {
        if (!self) return;
        // The connection may have been lost during the wait; the announcement is then dropped, not
        // kept for later.
        if (code == "OK" && self->chatClient && self->chatClient->CanChat())
            self->chatClient->PublishMessage(self->systemChannelName,
                                             message + engine::chat_subjects::kGrantSeparator + grant);
        // Removed whatever the answer was, so one refusal does not hold up those behind it.
        if (!self->announcementsWaiting.empty()) self->announcementsWaiting.pop_front();
        self->AskNextGrant();
    });
}
