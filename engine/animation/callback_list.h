#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks with ids (a C#-style event): Add returns an id for Remove; Invoke calls a copy of
// the list, so a callback may add or remove callbacks (itself included) while it runs.
template <typename... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int32_t Add(Callback callback) {
        if (!callback) return 0;
        const int32_t id = nextId_++;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    int32_t operator+=(Callback callback) { return Add(std::move(callback)); }
    bool Remove(int32_t id) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].id == id) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> copy = entries_;
        for (const Entry& entry : copy) entry.callback(args...);
    }

private:
    struct Entry {
        int32_t id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int32_t nextId_ = 1;
};

}  // namespace engine
