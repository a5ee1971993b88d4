/*
 * Runs a chat connection over NATS on a worker thread, so that blocking network calls do not hold
 * up the caller. Public methods check the state and queue jobs; the worker runs them in order,
 * then polls the connection and the subscriptions. What happens is queued as events, which reach
 * the listener only when Service() is called, on that caller's thread. The mutex guards both
 * queues and the stop flag, the state is atomic, and the connection and subscriptions are touched
 * by the worker alone. Process-wide settings and the login ticket are kept here too.
 */
#include "engine/net/nats_chat_client.h"

#include <nats/nats.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/net/chat_subjects.h"

namespace engine {

namespace {

namespace subjects = chat_subjects;

// How often the worker looks at the connection and the subscriptions when nothing wakes it.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The most lines one servicing takes from one channel; the rest wait for the next.
constexpr int kMaxLinesPerPoll = 200;

// Guards configuredSettings, heldTicket and ticketGiven. The worker reads the ticket in Bind()
// while other threads may set it.
std::mutex settingsMutex;
std::optional<ChatSettings> configuredSettings;
std::string heldTicket;
// A steady clock, so that changes to the system time do not alter the ticket's age.
std::optional<std::chrono::steady_clock::time_point> ticketGiven;
ChatService::Maker maker;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

// ---- settings and the service ----

ChatSettings ChatSettings::Current() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    ChatSettings settings;
    // Configured settings replace the environment as a whole. A field left empty in them is not
    // filled from the variables.
    if (configuredSettings) {
        settings = *configuredSettings;
    } else {
        settings.url = Environment("CHAT_URL");
        settings.user = Environment("CHAT_USER");
        settings.password = Environment("CHAT_PASSWORD");
    }
    return settings;
}

void ChatSettings::Configure(ChatSettings settings) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    configuredSettings = std::move(settings);
}

// Returns to the environment settings and forgets the ticket; a maker that was set stays in place.
void ChatSettings::Reset() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    configuredSettings.reset();
    heldTicket.clear();
    ticketGiven.reset();
}

// Does not touch a running connection. The new ticket is used at the next Bind(), and only by
// clients whose own settings carry no ticket.
void ChatSettings::SetTicket(std::string ticket) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    heldTicket = std::move(ticket);
    ticketGiven = std::chrono::steady_clock::now();
}

bool ChatSettings::TicketNeedsRenewal() {
    // Takes no lock itself, because both calls lock settingsMutex, which is not recursive. The
    // empty test comes first: with no ticket the age reads as 1e9 seconds, which would otherwise
    // ask to renew a ticket nobody holds.
    return !Ticket().empty() && TicketAgeSeconds() >= kTicketRenewSeconds;
}

std::string ChatSettings::Ticket() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    return heldTicket;
}

double ChatSettings::TicketAgeSeconds() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    // No ticket counts as an extremely old one rather than a fresh one.
    if (!ticketGiven || heldTicket.empty()) return 1e9;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - *ticketGiven).count();
}

std::unique_ptr<ChatClient> ChatService::Create(ChatListener& listener) {
    // A maker that was set takes over completely; the settings are not even read then.
    if (maker) return maker(listener);
    return std::make_unique<NatsChatClient>(listener, ChatSettings::Current());
}

void ChatService::SetMaker(Maker newMaker) {
    maker = std::move(newMaker);
}

// ---- the client ----

NatsChatClient::NatsChatClient(ChatListener& listener, ChatSettings settings)
    : listener_(listener), settings_(std::move(settings)) {
    // Started in the body, when all members are already constructed, because the loop uses them at
    // once.
    worker_ = std::thread([this] { WorkerLoop(); });
}

NatsChatClient::~NatsChatClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so that the worker cannot test the flag, miss the change and then
        // go to sleep past the notification.
        stopping_ = true;
    }
    wake_.notify_all();
    // Must run without the lock, which the worker needs to wake up. It waits for the job in
    // progress, including a network call; jobs still queued are dropped, and so are events not yet
    // delivered.
    worker_.join();
}

// Queues work for the worker thread. Jobs run in the order they were queued, which Connect,
// Subscribe and Disconnect rely on.
void NatsChatClient::Run(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

// Wakes nobody: events wait until the next Service().
void NatsChatClient::Post(Event event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

void NatsChatClient::SetState(ChatState state) {
    // The exchange swaps and compares in one step, so setting the same state again posts no second
    // event.
    if (state_.exchange(state) == state) return;
    Post([state](ChatListener& l) { l.OnChatStateChange(state); });
}

bool NatsChatClient::Connect(const std::string& appId, const std::string& appVersion,
                             const std::string& userId) {
    ChatState expected = ChatState::Disconnected;
    // Moves from Disconnected to Connecting in one atomic step, so of two simultaneous calls only
    // one queues a connect. True means that the attempt has started; its outcome comes later as an
    // event.
    if (!state_.compare_exchange_strong(expected, ChatState::Connecting)) return false;
    Post([](ChatListener& l) { l.OnChatStateChange(ChatState::Connecting); });
    Run([this, appId, appVersion, userId] { DoConnect(appId, appVersion, userId); });
    return true;
}

void NatsChatClient::Service() {
    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Takes the whole queue under the lock and calls the listener without it, so a handler may
        // call back into this client. Events posted meanwhile wait for the next Service().
        events.swap(events_);
    }
    for (Event& event : events) event(listener_);
}

void NatsChatClient::Disconnect(ChatDisconnectCause) {
    const ChatState state = state_.load();
    // A second call, or one without a connection, does nothing, so OnDisconnected is not posted
    // twice.
    if (state == ChatState::Disconnected || state == ChatState::Disconnecting) return;
    SetState(ChatState::Disconnecting);
    // Closing is queued like any other job, so messages published before this call are still
    // handled first.
    Run([this] {
        DoClose();
        SetState(ChatState::Disconnected);
        Post([](ChatListener& l) { l.OnDisconnected(); });
    });
}

bool NatsChatClient::Subscribe(const std::vector<std::string>& channels) {
    // True only means that the job was queued. The result for each channel arrives in
    // OnSubscribed.
    if (!CanChat() || channels.empty()) return false;
    Run([this, channels] { DoSubscribe(channels); });
    return true;
}

bool NatsChatClient::Unsubscribe(const std::vector<std::string>& channels) {
    if (!CanChat() || channels.empty()) return false;
    Run([this, channels] { DoUnsubscribe(channels); });
    return true;
}

bool NatsChatClient::ChangeChannel(const std::string& from, const std::string& to) {
    if (!CanChat()) return false;
    // One job for both steps, so no other job runs between them, and OnUnsubscribed is posted
    // before OnSubscribed.
    Run([this, from, to] {
        DoUnsubscribe({from});
        DoSubscribe({to});
    });
    return true;
}

bool NatsChatClient::PublishMessage(const std::string& channel, const std::string& message) {
    // Refuses bad text at once, while the caller can still be told. The limit counts bytes, not
    // characters, and for an announcement it includes the grant.
    if (!CanChat() || message.empty() || message.size() > subjects::kMaxLineBytes ||
        !subjects::IsValidUtf8(message))
        return false;
    Run([this, channel, message] { DoPublish(channel, message); });
    return true;
}

// ---- the worker ----

void NatsChatClient::WorkerLoop() {
    for (;;) {
        std::deque<std::function<void()>> jobs;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Wakes on a stop, on a new job or after the poll interval, so incoming lines are
            // looked for even when nothing is queued.
            wake_.wait_for(lock, kPollInterval, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) break;
            // Jobs are taken out and run without the lock, because they call Post(), which locks
            // the same mutex.
            jobs.swap(jobs_);
        }
        for (auto& job : jobs) job();
        // Comes before the messages: when the connection is lost, DoClose() empties the
        // subscriptions and PollMessages() has nothing to walk.
        PollConnection();
        PollMessages();
    }
    // The final close also happens on this thread, so the connection needs no lock.
    DoClose();
}

void NatsChatClient::DoConnect(const std::string& appId, const std::string& appVersion,
                               const std::string& userId) {
    // Releases whatever an earlier connection left before new handles are stored.
    DoClose();
    userId_ = userId;
    natsOptions* options = nullptr;
    natsConnection* connection = nullptr;
    const std::string name = appId + "/" + appVersion;
    // An empty address fails here without touching the network. From here on each step runs only
    // if the one before succeeded, so the first error falls through to the shared cleanup below.
    natsStatus status = settings_.url.empty() ? NATS_NO_SERVER : natsOptions_Create(&options);
    if (status == NATS_OK) status = natsOptions_SetURL(options, settings_.url.c_str());
    if (status == NATS_OK && !settings_.user.empty())
        status = natsOptions_SetUserInfo(options, settings_.user.c_str(), settings_.password.c_str());
    if (status == NATS_OK) status = natsOptions_SetName(options, name.c_str());
    if (status == NATS_OK) status = natsOptions_SetTimeout(options, kBlockingLimitMs);
    // The library must not reconnect by itself: a lost connection then shows as closed in
    // PollConnection(), which reports it, and connecting again is left to the caller.
    if (status == NATS_OK) status = natsOptions_SetAllowReconnect(options, false);
    if (status == NATS_OK) status = natsConnection_Connect(&connection, options);
    natsOptions_Destroy(options);
    if (status != NATS_OK) {
        natsConnection_Destroy(connection);
        SetState(ChatState::Disconnected);
        Post([](ChatListener& l) { l.OnDisconnected(); });
        return;
    }
    connection_ = connection;
    // The result is not used: a failed bind does not fail the connect, and DoPublish() shows the
    // ticket again when the keeper asks for it.
    Bind();
    // The state changes first, so that CanChat() and the state event are up to date before the
    // listener hears OnConnected.
    SetState(ChatState::ConnectedAndReady);
    Post([](ChatListener& l) { l.OnConnected(); });
}

void NatsChatClient::DoSubscribe(const std::vector<std::string>& channels) {
    // Runs parallel to channels: results[i] belongs to channels[i].
    std::vector<bool> results;
    for (const std::string& channel : channels) {
        bool ok = connection_ != nullptr;
        // A channel already subscribed counts as a success without a second subscription, which
        // would deliver its lines twice. For {"a", "a"} one subscription is made and the results
        // are {true, true}.
        if (ok && !subscriptions_.count(channel)) {
            natsSubscription* subscription = nullptr;
            const std::string subject = subjects::ChannelWildcard(channel);
            // A synchronous subscription has no callback; the library holds the lines until
            // PollMessages() takes them.
            ok = natsConnection_SubscribeSync(&subscription, connection_, subject.c_str()) == NATS_OK;
            if (ok) {
                subscriptions_[channel] = subscription;
            } else {
                natsSubscription_Destroy(subscription);
            }
        }
        results.push_back(ok);
    }
    // The server has the subscriptions once it answers the flush.
    if (connection_ && natsConnection_FlushTimeout(connection_, kBlockingLimitMs) != NATS_OK) {
        // Without the server's answer no channel is known to be subscribed, so all are reported as
        // failed.
        for (size_t i = 0; i < results.size(); ++i) results[i] = false;
    }
    Post([channels, results](ChatListener& l) { l.OnSubscribed(channels, results); });
}

void NatsChatClient::DoUnsubscribe(const std::vector<std::string>& channels) {
    for (const std::string& channel : channels) {
        const auto it = subscriptions_.find(channel);
        // Channels without a subscription are skipped, yet they still appear in the OnUnsubscribed
        // list.
        if (it == subscriptions_.end()) continue;
        natsSubscription_Unsubscribe(it->second);
        natsSubscription_Destroy(it->second);
        subscriptions_.erase(it);
    }
    Post([channels](ChatListener& l) { l.OnUnsubscribed(channels); });
}

bool NatsChatClient::Bind() {
    // The keeper posts this connection's lines under the nickname of the ticket it is shown. Without a
    // ticket that holds, the connection still reads the channels; what it says is not posted.
    const std::string ticket = settings_.ticket.empty() ? ChatSettings::Ticket() : settings_.ticket;
    // False without a ticket or a connection, which also ends the retry in DoPublish().
    if (ticket.empty() || !connection_) return false;
    natsMsg* reply = nullptr;
    // The order of the tests matters: the reply is looked at only after the request succeeded, and
    // its length is checked before two bytes are read from it.
    const bool bound =
        natsConnection_Request(&reply, connection_, std::string(subjects::kBindSubject).c_str(),
                               ticket.data(), static_cast<int>(ticket.size()), kBlockingLimitMs) == NATS_OK &&
        natsMsg_GetDataLength(reply) == 2 && std::string_view(natsMsg_GetData(reply), 2) == "OK";
    natsMsg_Destroy(reply);
    return bound;
}

void NatsChatClient::DoPublish(const std::string& channel, const std::string& message) {
    if (!connection_) return;
    // Lines and announcements go to the keeper, which checks them and posts them on the channel under
    // this connection's own nickname. A keeper that does not know the connection (it restarted, or was
    // not listening yet when the connection showed its ticket) says so: the ticket is shown again, and
    // the message sent once more.
    const bool announcement = channel == kSystemChannel;
    const std::string subject =
        announcement ? subjects::AnnounceSubject(userId_) : subjects::SaySubject(channel);
    // An announcement comes with the backend's grant after a line feed; it travels in a header.
    const size_t separator = announcement ? message.find(subjects::kGrantSeparator) : std::string::npos;
    // Without a separator the position is npos, so substr takes the whole message and the grant
    // stays empty. With one, the text is what stands before it and the grant what stands after.
    const std::string text = message.substr(0, separator);
    const std::string grant = separator == std::string::npos ? std::string() : message.substr(separator + 1);
    // Two rounds at most, so a keeper that keeps answering UNBOUND cannot hold the worker here.
    // Each round builds its own request and frees it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        natsMsg* request = nullptr;
        natsMsg* reply = nullptr;
        natsStatus status =
            natsMsg_Create(&request, subject.c_str(), nullptr, text.data(), static_cast<int>(text.size()));
        if (status == NATS_OK && !grant.empty())
            status = natsMsgHeader_Set(request, subjects::kGrantHeader, grant.c_str());
        if (status == NATS_OK)
            status = natsConnection_RequestMsg(&reply, connection_, request, kBlockingLimitMs);
        natsMsg_Destroy(request);
        // Either nobody listens on the subject or the keeper does not know this connection. A
        // time-out is neither, so it is not sent again.
        const bool unbound =
            status == NATS_NO_RESPONDERS ||
            (status == NATS_OK &&
             std::string_view(natsMsg_GetData(reply), static_cast<size_t>(natsMsg_GetDataLength(reply))) ==
                 "UNBOUND");
        natsMsg_Destroy(reply);
        // A second round happens only when the first was unbound and the new bind succeeded.
        if (!unbound || attempt > 0 || !Bind()) return;
    }
}

void NatsChatClient::DoClose() {
    // Subscriptions belong to the connection, so they are freed before it.
    for (auto& [channel, subscription] : subscriptions_) natsSubscription_Destroy(subscription);
    subscriptions_.clear();
    if (connection_) {
        natsConnection_Close(connection_);
        natsConnection_Destroy(connection_);
        // Null is how the other worker methods see that there is no connection; it also makes a
        // second DoClose() harmless.
        connection_ = nullptr;
    }
}

void NatsChatClient::PollConnection() {
    if (!connection_) return;
    const natsConnStatus status = natsConnection_Status(connection_);
    if (status == NATS_CONN_STATUS_CONNECTED) return;
    if (status == NATS_CONN_STATUS_CONNECTING || status == NATS_CONN_STATUS_RECONNECTING) return;
    // Closed or disconnected (the library does not reconnect): the connection is gone.
    DoClose();
    // The caller has asked to disconnect, and that queued job reports Disconnected itself; posting
    // here too would tell the listener twice.
    if (state_.load() == ChatState::Disconnecting) return;
    SetState(ChatState::Disconnected);
    Post([](ChatListener& l) { l.OnDisconnected(); });
}

void NatsChatClient::PollMessages() {
    for (auto& [channel, subscription] : subscriptions_) {
        std::vector<std::string> senders, messages;
        // Keeps one busy channel from holding up the jobs and the other channels. With 450 lines
        // waiting, three rounds take 200, 200 and 50. Dropped lines count towards the limit too.
        for (int n = 0; n < kMaxLinesPerPoll; ++n) {
            natsMsg* message = nullptr;
            // A time-out of 0 returns at once, so an empty queue ends the loop instead of blocking
            // the worker.
            if (natsSubscription_NextMsg(&message, subscription, 0) != NATS_OK) break;
            const std::optional<subjects::LineAddress> address =
                subjects::ParseLineSubject(natsMsg_GetSubject(message));
            const int length = natsMsg_GetDataLength(message);
            // Copies the bytes, since the message that owns them is destroyed on the next line.
            std::string text(natsMsg_GetData(message), static_cast<size_t>(length > 0 ? length : 0));
            natsMsg_Destroy(message);
            // A line from the network that is not what a client sends is dropped.
            if (!address || address->channel != channel || address->sender.empty() ||
                address->sender.size() > subjects::kMaxSenderBytes ||
                !subjects::IsValidUtf8(address->sender) || text.empty() ||
                text.size() > subjects::kMaxLineBytes || !subjects::IsValidUtf8(text))
                continue;
            // Both lists grow together and only after every check, so senders[i] always wrote
            // messages[i].
            senders.push_back(address->sender);
            messages.push_back(std::move(text));
        }
        if (messages.empty()) continue;
        // One event carries the whole batch of a channel. The channel name is copied into it,
        // because the subscription may be gone by the time Service() runs it.
        Post([channel = channel, senders = std::move(senders), messages = std::move(messages)](
                 ChatListener& l) { l.OnGetMessages(channel, senders, messages); });
    }
}

}  // namespace engine
