#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

// The callback of a request whose reply is typed. A caller that takes the reply record gets all of it;
// a caller that only wants the result code may still pass a code callback and gets the record's "msg".
// An empty callback drops the reply.
template <class Reply>
class ReplyCallback {
public:
    ReplyCallback() = default;
    ReplyCallback(std::nullptr_t) {}
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, ReplyCallback> && std::invocable<F&, const Reply&>)
        ReplyCallback(F f)
        : typed_(std::move(f)) {}
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, ReplyCallback> && !std::invocable<F&, const Reply&> &&
             std::invocable<F&, const std::string&>) ReplyCallback(F f)
        : code_(std::move(f)) {}

    explicit operator bool() const { return static_cast<bool>(typed_) || static_cast<bool>(code_); }

    void operator()(const Reply& reply) const {
        if (typed_) {
            typed_(reply);
        } else if (code_) {
            code_(reply.msg);
        }
    }

private:
    std::function<void(const Reply&)> typed_;
    std::function<void(const std::string&)> code_;
};
