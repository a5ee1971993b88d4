#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace engine {

enum class PushDependencyStatus : int32_t { Available = 0, Unavailable = 1 };

// The push-notification service: topic subscriptions and the device's registration.
class PushTopicService {
public:
    virtual ~PushTopicService() = default;
    // Checks (and repairs where it can) what the service needs; the status comes on a later frame.
    virtual void CheckDependencies(std::function<void(PushDependencyStatus)> onDone) = 0;
    // Handlers for a new registration token and for an incoming message's text.
    virtual void SetTokenReceivedHandler(std::function<void(const std::string& token)> handler) = 0;
    virtual void SetMessageReceivedHandler(std::function<void(const std::string& message)> handler) = 0;
    // Subscription changes are not awaited.
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
    virtual bool IsSubscribed(const std::string& topic) const = 0;
    virtual std::set<std::string> subscribedTopics() const = 0;
};

}  // namespace engine
