#include "engine/animation/animation_system.h"

#include <cstdio>

#include "engine/core/behaviour.h"
#include "engine/core/time.h"

namespace engine {

void AnimationSystem::BeforeLateUpdate() {
    const float deltaTime = Time::deltaTime();
    const float unscaledDeltaTime = Time::unscaledDeltaTime();
    ticking_ = true;
    // Components enabled during the pass start with the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.removed || !entry.component) continue;
        AnimationTickable* tickable = entry.tickable;
        tickable->AnimationTick(deltaTime, unscaledDeltaTime);
    }
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.component; });
}

void AnimationSystem::Shutdown() {
    entries_.clear();
}

void AnimationSystem::Add(Behaviour& component, AnimationTickable& tickable) {
    for (Entry& entry : entries_) {
        if (entry.raw == &component && !entry.removed && entry.component) return;
    }
    Entry entry;
    entry.component = &component;
    entry.raw = &component;
    entry.tickable = &tickable;
    entries_.push_back(std::move(entry));
}

void AnimationSystem::Remove(const Behaviour& component) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].raw != &component) continue;
        if (ticking_) {
            entries_[i].removed = true;
        } else {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            --i;
        }
    }
}

size_t AnimationSystem::count() const {
    size_t n = 0;
    for (const Entry& entry : entries_) {
        if (!entry.removed && entry.component) ++n;
    }
    return n;
}

void AnimationSystem::Report(std::string_view onceKey, std::string message) {
    if (!reportedKeys_.emplace(onceKey).second) return;
    std::fprintf(stderr, "animation: %s\n", message.c_str());
    messages_.push_back(std::move(message));
}

bool AnimationSystem::HasReported(std::string_view text) const {
    for (const std::string& m : messages_) {
        if (m.find(text) != std::string::npos) return true;
    }
    return false;
}

void AnimationSystem::Warn(std::string_view onceKey, std::string message) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        std::fprintf(stderr, "animation: %s\n", message.c_str());
        return;
    }
    engine->System<AnimationSystem>().Report(onceKey, std::move(message));
}

}  // namespace engine
