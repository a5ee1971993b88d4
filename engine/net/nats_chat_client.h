#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/chat_client.h"

struct __natsConnection;
struct __natsSubscription;

namespace engine {

// A chat client on a NATS server through its C client. One worker thread owns the connection and its
// subscriptions: it runs the calls in order (connecting, flushing and the keeper's requests block there,
// never on the game's thread) and polls the subscriptions; what it learns is queued as events that
// Service() hands to the listener on the calling thread. The library's own reconnecting is off: a lost
// connection closes, reads as Disconnected, and the game connects again, as it would with any service.
class NatsChatClient : public ChatClient {
public:
    NatsChatClient(ChatListener& listener, ChatSettings settings);
    ~NatsChatClient() override;
    NatsChatClient(const NatsChatClient&) = delete;
    NatsChatClient& operator=(const NatsChatClient&) = delete;

    bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) override;
    void Service() override;
    void Disconnect(ChatDisconnectCause cause) override;
    ChatState State() const override { return state_.load(); }
    bool Subscribe(const std::vector<std::string>& channels) override;
    bool Unsubscribe(const std::vector<std::string>& channels) override;
    bool ChangeChannel(const std::string& from, const std::string& to) override;
    bool PublishMessage(const std::string& channel, const std::string& message) override;

    // How long connecting, flushing and a keeper request may block the worker, in milliseconds.
    static constexpr int64_t kBlockingLimitMs = 2000;

private:
    using Event = std::function<void(ChatListener&)>;

    // Worker side.
    void WorkerLoop();
    void DoConnect(const std::string& appId, const std::string& appVersion, const std::string& userId);
    void DoSubscribe(const std::vector<std::string>& channels);
    void DoUnsubscribe(const std::vector<std::string>& channels);
    void DoPublish(const std::string& channel, const std::string& message);
    // Shows the keeper this connection's chat ticket; true when it took it.
    bool Bind();
    void DoClose();
    void PollConnection();
    void PollMessages();
    void SetState(ChatState state);

    void Post(Event event);
    void Run(std::function<void()> job);

    ChatListener& listener_;
    const ChatSettings settings_;
    std::atomic<ChatState> state_{ChatState::Disconnected};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<Event> events_;
    bool stopping_ = false;

    // Owned by the worker thread only.
    __natsConnection* connection_ = nullptr;
    std::map<std::string, __natsSubscription*> subscriptions_;
    std::string userId_;

    std::thread worker_;
};

}  // namespace engine
