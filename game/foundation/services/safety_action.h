#pragma once

#include <functional>
#include <utility>

// Null-safe invocation of callbacks: the callback runs with the arguments when it is set.
class SafetyAction {
public:
    template <typename... Params, typename... Args>
    static void SafeInvoke(const std::function<void(Params...)>& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};
