#include "tools/local_backend/account_locks.h"

#include <algorithm>

namespace local_backend {

AccountLocks::Hold& AccountLocks::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        Release();
        owner_ = other.owner_;
        ticket_ = other.ticket_;
        accounts_ = std::move(other.accounts_);
        every_ = other.every_;
        other.owner_ = nullptr;
    }
    return *this;
}

void AccountLocks::Hold::Release() {
    if (!owner_) return;
    owner_->Release(ticket_, accounts_, every_);
    owner_ = nullptr;
}

AccountLocks::Hold AccountLocks::Accounts(std::vector<int64_t> accounts) {
    std::sort(accounts.begin(), accounts.end());
    accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
    std::unique_lock<std::mutex> lock(mutex_);
    const uint64_t ticket = nextTicket_++;
    pending_.push_back(ticket);
    for (const int64_t account : accounts) queues_[account].push_back(ticket);
    // Its turn: first in each of its accounts' queues, and no request for every account came before it.
    // The request of the lowest ticket still pending always has its turn, so nobody waits forever.
    changed_.wait(lock, [&] {
        if (!everyQueue_.empty() && everyQueue_.front() < ticket) return false;
        return std::all_of(accounts.begin(), accounts.end(),
                           [&](int64_t account) { return queues_[account].front() == ticket; });
    });
    return Hold(this, ticket, std::move(accounts), false);
}

AccountLocks::Hold AccountLocks::Every() {
    std::unique_lock<std::mutex> lock(mutex_);
    const uint64_t ticket = nextTicket_++;
    pending_.push_back(ticket);
    everyQueue_.push_back(ticket);
    // Its turn: every request that came before it has finished.
    changed_.wait(lock, [&] { return pending_.front() == ticket; });
    return Hold(this, ticket, {}, true);
}

void AccountLocks::Release(uint64_t ticket, const std::vector<int64_t>& accounts, bool every) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.erase(std::find(pending_.begin(), pending_.end(), ticket));
        if (every) everyQueue_.erase(std::find(everyQueue_.begin(), everyQueue_.end(), ticket));
        for (const int64_t account : accounts) {
            auto queue = queues_.find(account);
            queue->second.erase(std::find(queue->second.begin(), queue->second.end(), ticket));
            if (queue->second.empty()) queues_.erase(queue);
        }
    }
    changed_.notify_all();
}

}  // namespace local_backend
