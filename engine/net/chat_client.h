#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The state of a chat connection, as the game asks it: only ConnectedAndReady can publish.
enum class ChatState : int32_t {
    Disconnected = 0,
    Connecting = 1,
    ConnectedAndReady = 2,
    Disconnecting = 3,
};

// Why a client disconnects (the game only ever ends its own connection).
enum class ChatDisconnectCause : int32_t {
    DisconnectByClientLogic = 0,
};

// What the chat service reports. Every call happens on the thread that calls ChatClient::Service, inside
// that call, so the game sees its events on its main thread only and in batches.
class ChatListener {
public:
    virtual ~ChatListener() = default;
    virtual void OnConnected() {}
    virtual void OnDisconnected() {}
    virtual void OnChatStateChange(ChatState state) {}
    // The channels of one subscribe request with whether each was subscribed.
    virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {}
    virtual void OnUnsubscribed(const std::vector<std::string>& channels) {}
    // Lines received on one channel since the last servicing, oldest first; senders[i] wrote messages[i].
    virtual void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                               const std::vector<std::string>& messages) {}
};

// Where a client connects and with which credentials. The password never goes into a log line.
struct ChatSettings {
    // "nats://127.0.0.1:PORT"; empty: no chat server is configured, and connecting fails at once.
    std::string url;
    std::string user;
    std::string password;
    // The chat application's id (a name the server shows for the connection).
    std::string appId = "rpg-lobby-chat";
    // The chat ticket a connection shows the keeper; empty: the one held then (SetTicket).
    std::string ticket;

    // The process-wide settings: those configured, or else the environment's CHAT_URL, CHAT_USER and
    // CHAT_PASSWORD (set by the run script beside the servers it started).
    static ChatSettings Current();
    static void Configure(ChatSettings settings);
    // Back to the environment's settings, with no ticket (tests).
    static void Reset();

    // The chat ticket the backend gave this player (at login, or fresh on request): a connection shows
    // it to the chat server's keeper, which then posts the connection's lines and seats it in the plaza
    // under the ticket's nickname. Empty until one is given. Process-wide, like the settings.
    static void SetTicket(std::string ticket);
    static std::string Ticket();
    // Seconds since the ticket was given (a large number when none is held).
    static double TicketAgeSeconds();
    // Whether a ticket is held and has lived half of its hour: the game asks the backend for a fresh one
    // before it connects again.
    static bool TicketNeedsRenewal();
    static constexpr double kTicketRenewSeconds = 1800.0;
};

// One chat connection: channels to subscribe, lines to publish, events delivered when serviced.
// Blocking work (connecting, flushing, requests) runs off the calling thread; the calls below return at
// once, and their outcome arrives as events from Service().
class ChatClient {
public:
    virtual ~ChatClient() = default;

    // Starts connecting as `userId` (the player's nickname), application version `appVersion`. False
    // when the client is not disconnected (it then keeps its connection).
    virtual bool Connect(const std::string& appId, const std::string& appVersion,
                         const std::string& userId) = 0;
    // Delivers the events gathered since the last call to the listener, on the calling thread.
    virtual void Service() = 0;
    virtual void Disconnect(ChatDisconnectCause cause = ChatDisconnectCause::DisconnectByClientLogic) = 0;
    virtual ChatState State() const = 0;
    bool CanChat() const { return State() == ChatState::ConnectedAndReady; }

    // Each is refused (false) unless the client is connected and ready.
    virtual bool Subscribe(const std::vector<std::string>& channels) = 0;
    virtual bool Unsubscribe(const std::vector<std::string>& channels) = 0;
    // Leaves channel `from` and joins channel `to` (the talk channel's switch).
    virtual bool ChangeChannel(const std::string& from, const std::string& to) = 0;
    virtual bool PublishMessage(const std::string& channel, const std::string& message) = 0;
    // Online or offline, as the game sets it before it quits; the service keeps no presence yet.
    virtual bool SetOnlineStatus(bool online) { return CanChat(); }

    // The channel on which announcements are made: a publish there goes to the server's trusted keeper,
    // which checks the announcement and posts it itself. Clients cannot post on it directly.
    static constexpr const char* kSystemChannel = "SYSTEM_6";
};

// Makes chat clients for the game. The default makes NATS clients on ChatSettings::Current(); tests may
// install another maker.
class ChatService {
public:
    using Maker = std::function<std::unique_ptr<ChatClient>(ChatListener& listener)>;
    static std::unique_ptr<ChatClient> Create(ChatListener& listener);
    static void SetMaker(Maker maker);
};

}  // namespace engine
