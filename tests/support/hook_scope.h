#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/foundation/hooks/hook.h"

namespace test_support {

// Sets hook slots the way a screen would, for as long as the scope lives, and clears each slot it set
// when it goes, so that no slot outlives the test that set it.
class HookScope {
public:
    HookScope() = default;
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;
    ~HookScope() {
        for (const std::function<void()>& clear : clears_) clear();
    }

    template <typename Signature, typename Function>
    void Set(Hook<Signature>& slot, Function function) {
        slot.Set(this, std::move(function));
        clears_.push_back([this, &slot] { slot.Clear(this); });
    }

private:
    std::vector<std::function<void()>> clears_;
};

}  // namespace test_support
