#include "engine/platform/local_push_topics.h"

#include "engine/core/engine.h"
#include "engine/platform/platform_dispatcher.h"

namespace engine {

void LocalPushTopics::CheckDependencies(std::function<void(PushDependencyStatus)> onDone) {
    const PushDependencyStatus status =
        available_ ? PushDependencyStatus::Available : PushDependencyStatus::Unavailable;
    dispatcher_.Post([onDone = std::move(onDone), status] {
        if (onDone) onDone(status);
    });
}

void LocalPushTopics::SetTokenReceivedHandler(std::function<void(const std::string& token)> handler) {
    onToken_ = std::move(handler);
}

void LocalPushTopics::SetMessageReceivedHandler(std::function<void(const std::string& message)> handler) {
    onMessage_ = std::move(handler);
}

void LocalPushTopics::Record(bool subscribe, const std::string& topic) {
    Engine* engine = Engine::CurrentOrNull();
    const int32_t frame = engine ? static_cast<int32_t>(engine->time().frameCount) : 0;
    changes_.push_back(Change{frame, subscribe, topic});
}

void LocalPushTopics::Subscribe(const std::string& topic) {
    if (topic.empty()) return;
    topics_.insert(topic);
    Record(true, topic);
}

void LocalPushTopics::Unsubscribe(const std::string& topic) {
    if (topic.empty()) return;
    topics_.erase(topic);
    Record(false, topic);
}

void LocalPushTopics::DeliverToken(const std::string& token) {
    dispatcher_.Post([this, token] {
        if (onToken_) onToken_(token);
    });
}

void LocalPushTopics::DeliverMessage(const std::string& message) {
    dispatcher_.Post([this, message] {
        if (onMessage_) onMessage_(message);
    });
}

}  // namespace engine
