#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/foundation/hooks/hook_registry.h"

// A call from a service into a screen or mode above it. The service names what it needs; the screen that
// provides it sets the hook when it is created and clears it when it is destroyed. Clearing only takes
// effect for the owner that set it, so a second copy of a screen that is going away cannot clear the
// first copy's hook. A hook nobody set does nothing and answers a default value (false, 0, empty),
// the way the game's "if it exists" checks read. Each slot is known to the registry by the place it is
// declared, so that a slot no screen ever sets can be found (see HookRegistry).
template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // The default arguments are read where the slot is declared, which names it. (The compilers'
    // builtins rather than std::source_location, which the standard library of clang 14 lacks.)
    Hook(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE()) : file_(file), line_(line) {
        HookRegistry::Declared(file_, line_);
    }

    void Set(const void* owner, Function function) {
        if (function) HookRegistry::WasSet(file_, line_);
        owner_ = owner;
        function_ = std::move(function);
    }
    void Clear(const void* owner) {
        if (owner_ != owner) return;
        owner_ = nullptr;
        function_ = nullptr;
    }
    void Reset() {
        owner_ = nullptr;
        function_ = nullptr;
    }

    bool IsSet() const { return static_cast<bool>(function_); }
    const void* owner() const { return owner_; }

    R operator()(Args... args) const {
        if (!function_) return R();
        return function_(std::forward<Args>(args)...);
    }

private:
    const char* file_ = nullptr;
    uint32_t line_ = 0;
    const void* owner_ = nullptr;
    Function function_;
};
