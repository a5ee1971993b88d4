#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

// The enemy model's animation-event relay: the clips call Attack, EndAttack and Attack2 at their frames,
// and each raises its list of subscribed handlers (the controller's hit or shot, the end of the attack, a
// boss's second attack). Raising an empty list does nothing.
class EnemyAnimationEvent : public engine::Behaviour {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    // Handlers keyed by their subscriber, so each can leave again.
    class HandlerList {
    public:
        void Subscribe(const void* owner, std::function<void()> handler) {
            handlers_.emplace_back(owner, std::move(handler));
        }
        void Unsubscribe(const void* owner) {
            for (auto& entry : handlers_)
                if (entry.first == owner) entry.first = nullptr;
            if (raising_ == 0) Compact();
        }
        void Raise() {
            ++raising_;
            // By index: a handler may subscribe or leave while the list is raised.
            for (size_t i = 0; i < handlers_.size(); ++i) {
                if (handlers_[i].first == nullptr) continue;
                std::function<void()> handler = handlers_[i].second;
                handler();
            }
            if (--raising_ == 0) Compact();
        }
        size_t size() const { return handlers_.size(); }

    private:
        void Compact() {
            std::erase_if(handlers_, [](const auto& entry) { return entry.first == nullptr; });
        }
        std::vector<std::pair<const void*, std::function<void()>>> handlers_;
        int raising_ = 0;
    };

    HandlerList AttackFunc, EndAttackFunc, AttackFunc2, AttackFunc3;

    // Bound to the model's clips by name.
    void Attack() { AttackFunc.Raise(); }
    void EndAttack() { EndAttackFunc.Raise(); }
    void Attack2() { AttackFunc2.Raise(); }
};
