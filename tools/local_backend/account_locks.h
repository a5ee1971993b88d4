#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace local_backend {

// Serialises the server's requests by account: a request holds the accounts it acts for while it runs,
// so that two requests of one account never overlap and run in the order they came, while requests of
// other accounts go on beside them. A request that may touch any account (a sign-in finds its account by
// its device) holds every account: it waits for the requests that came before it, and those that come
// after wait for it. Every wait is first come, first served, so neither kind starves the other.
class AccountLocks {
public:
    class Hold {
    public:
        Hold() = default;
        Hold(AccountLocks* owner, uint64_t ticket, std::vector<int64_t> accounts, bool every)
            : owner_(owner), ticket_(ticket), accounts_(std::move(accounts)), every_(every) {}
        Hold(Hold&& other) noexcept { *this = std::move(other); }
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Release(); }
        void Release();
        // The accounts held, sorted (empty when every account is).
        const std::vector<int64_t>& accounts() const { return accounts_; }
        bool every() const { return every_; }

    private:
        AccountLocks* owner_ = nullptr;
        uint64_t ticket_ = 0;
        std::vector<int64_t> accounts_;
        bool every_ = false;
    };

    // Waits until the accounts (any order, repeats allowed) are this request's.
    Hold Accounts(std::vector<int64_t> accounts);
    // Waits until every account is this request's.
    Hold Every();

private:
    void Release(uint64_t ticket, const std::vector<int64_t>& accounts, bool every);

    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t nextTicket_ = 1;
    // Per account, the tickets of the requests that hold or wait for it, in order of arrival.
    std::unordered_map<int64_t, std::deque<uint64_t>> queues_;
    // The tickets of the requests for every account, in order of arrival, and of all requests not yet
    // released (running or waiting).
    std::deque<uint64_t> everyQueue_;
    std::deque<uint64_t> pending_;
};

}  // namespace local_backend
