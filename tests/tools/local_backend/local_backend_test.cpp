// The local backend's server over loopback, with many clients at once.
#include "tools/local_backend/local_backend.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

}  // namespace
