// The local backend's server over loopback, with many clients at once.
#include "tools/local_backend/local_backend.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Clients that keep their connection open between requests, paced like a game that asks once in a while,
// each hold one of the server's threads. Fifty of them at once are all answered, none after a wait for
// another client's idle connection to time out.
TEST(LocalBackendServer, FiftyKeepAliveClientsAreAllAnsweredWithoutALongWait) {
    constexpr int kClients = 50;
    constexpr int kRequestsEach = 6;
    constexpr auto kPause = std::chrono::milliseconds(200);
    constexpr auto kLongestAnswer = std::chrono::seconds(2);

    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, ":memory:", &error)) << error;

    std::atomic<int> answered{0};
    std::atomic<int64_t> slowestMs{0};
    std::vector<std::thread> clients;
    clients.reserve(kClients);
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", backend.port());
            client.set_keep_alive(true);
            client.set_connection_timeout(10);
            client.set_read_timeout(10);
            for (int r = 0; r < kRequestsEach; ++r) {
                const auto start = std::chrono::steady_clock::now();
                const httplib::Result result =
                    client.Post("/User/Server_Version_Check", "{}", "application/json");
                const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count();
                int64_t seen = slowestMs.load();
                while (ms > seen && !slowestMs.compare_exchange_weak(seen, ms)) {
                }
                if (result && result->status == 200 &&
                    result->body.find("\"msg\":\"OK\"") != std::string::npos) {
                    ++answered;
                }
                std::this_thread::sleep_for(kPause);
            }
        });
    }
    for (std::thread& client : clients) client.join();
    backend.Stop();

    EXPECT_EQ(answered.load(), kClients * kRequestsEach);
    EXPECT_LT(slowestMs.load(), std::chrono::duration_cast<std::chrono::milliseconds>(kLongestAnswer).count())
        << "a request waited for a server thread";
}

// Connections that sit idle between requests each hold a server thread for up to the keep-alive second.
// However many there are, a new client is answered at once, not after one of them times out. The bound
// is generous (sanitizers, a loaded machine) yet far below the second a new client waited before.
TEST(LocalBackendServer, NewClientIsAnsweredAtOnceWhileManyKeepAliveConnectionsSitIdle) {
    constexpr int kIdleConnections = 64;
    constexpr auto kAtOnce = std::chrono::milliseconds(400);

    local_backend::LocalBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(0, ":memory:", &error)) << error;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::unique_ptr<httplib::Client>> idle;
        for (int c = 0; c < kIdleConnections; ++c) {
            auto client = std::make_unique<httplib::Client>("127.0.0.1", backend.port());
            client->set_keep_alive(true);
            const httplib::Result result =
                client->Post("/User/Server_Version_Check", "{}", "application/json");
            ASSERT_TRUE(result && result->status == 200);
            idle.push_back(std::move(client));
        }

        httplib::Client fresh("127.0.0.1", backend.port());
        fresh.set_read_timeout(10);
        const auto start = std::chrono::steady_clock::now();
        const httplib::Result result = fresh.Post("/User/Server_Version_Check", "{}", "application/json");
        const auto waited = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(result && result->status == 200);
        EXPECT_LT(waited, kAtOnce) << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
                                   << " ms behind idle connections";
    }
    backend.Stop();
}

}  // namespace
