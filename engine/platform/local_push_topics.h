#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/push_topic_service.h"

namespace engine {

class PlatformDispatcher;

// Keeps the subscribed topics and a record of every change.
class LocalPushTopics final : public PushTopicService {
public:
    struct Change {
        int32_t frame = 0;
        bool subscribe = true;
        std::string topic;
    };

    explicit LocalPushTopics(PlatformDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void CheckDependencies(std::function<void(PushDependencyStatus)> onDone) override;
    void SetTokenReceivedHandler(std::function<void(const std::string& token)> handler) override;
    void SetMessageReceivedHandler(std::function<void(const std::string& message)> handler) override;
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;
    bool IsSubscribed(const std::string& topic) const override { return topics_.count(topic) > 0; }
    std::set<std::string> subscribedTopics() const override { return topics_; }

    // The status the next dependency checks answer.
    void SetAvailable(bool available) { available_ = available; }
    const std::vector<Change>& changes() const { return changes_; }
    void ClearChanges() { changes_.clear(); }
    // Hands a token or a message to the registered handler on the next frame.
    void DeliverToken(const std::string& token);
    void DeliverMessage(const std::string& message);

private:
    void Record(bool subscribe, const std::string& topic);

    PlatformDispatcher& dispatcher_;
    bool available_ = true;
    std::set<std::string> topics_;
    std::vector<Change> changes_;
    std::function<void(const std::string&)> onToken_;
    std::function<void(const std::string&)> onMessage_;
};

}  // namespace engine
