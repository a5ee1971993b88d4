#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks raised together (a button's click, a slider's change). Each listener gets an id
// when added, by which it can be removed again. Invoke works on a copy of the list, so a listener may
// add or remove listeners (itself included) while it runs; such changes apply from the next Invoke.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the listener's id (never 0). An empty function is not added and gives 0.
    int32_t AddListener(Listener listener) {
        if (!listener) return 0;
        const int32_t id = nextId_++;
        listeners_.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    // False when no listener has that id.
    bool RemoveListener(int32_t id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->id == id) {
                listeners_.erase(it);
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) (*entry.call)(args...);
    }

    int32_t listenerCount() const { return static_cast<int32_t>(listeners_.size()); }

private:
    struct Entry {
        int32_t id = 0;
        std::shared_ptr<Listener> call;
    };
    std::vector<Entry> listeners_;
    int32_t nextId_ = 1;
};

}  // namespace engine
