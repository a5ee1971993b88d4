// The local backend under load: the real server on loopback over its SQLite file, and 50 clients each
// sending the requests a player's screens send, one after another on a kept connection: a login, the
// lobby's reads (mailbox, advertisement times, season pass, special event), two purchases, and a chapter
// run's start and result. Reports the answered requests a second and the 50th and 99th percentile of the
// time from sending a request to reading its reply. BENCH_SMOKE runs a few clients for a moment.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/local_backend/local_backend.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::ordered_json;

bool Smoke() {
    const char* smoke = std::getenv("BENCH_SMOKE");
    return smoke && *smoke && std::string(smoke) != "0";
}

struct ClientTally {
    std::vector<double> latenciesMs;
    int64_t failures = 0;
};

// One player's connection: each request waits for the reply of the one before, as the client's request
// queue does.
class Player {
public:
    Player(int32_t port, std::string device) : client_("127.0.0.1", port), device_(std::move(device)) {
        client_.set_keep_alive(true);
        // As the game's HTTP client does: without it the request's body waits for the acknowledgement of its
        // headers (about 40 ms).
        client_.set_tcp_nodelay(true);
        client_.set_connection_timeout(10);
        client_.set_read_timeout(30);
        client_.set_write_timeout(30);
    }

    // A login: the reply names the account and its header carries the session credential.
    bool LogIn(ClientTally* tally) {
        std::string session;
        const std::string reply =
            Post("/User/Login_Renewal", ordered_json{{"devicenumber", device_}}, tally, &session);
        const auto body = nlohmann::json::parse(reply, nullptr, false);
        if (!body.is_object() || body.value("msg", "") != "OK" || session.empty()) return false;
        user_ = std::to_string(body.value("user_index", int64_t{0}));
        session_ = session;
        return true;
    }

    // One round of the screens: the lobby after a login, the shop, and a chapter run.
    void Round(int64_t round, ClientTally* tally) {
        if (!LogIn(tally)) ++tally->failures;
        const ordered_json own = {{"user_index", user_}};
        Expect(Post("/User/Mail_Load", own, tally), "OK", tally);
        Expect(Post("/User/Ads_Time_Load", own, tally), "OK", tally);
        Expect(Post("/Event/SeasonPass_Load_My_New", own, tally), "OK", tally);
        Expect(Post("/Event/Special_Load", own, tally), "OK", tally);
        Expect(Post("/User/Buy_Gold", {{"user_index", user_}, {"byte_index", "0"}}, tally), "\"OK\"", tally);
        Expect(Post("/User/Buy_Energy", {{"user_index", user_}, {"int_index", "0"}}, tally), "OK", tally);
        Expect(Post("/User/Game_Start", {{"user_index", user_}, {"byte_index", "0"}}, tally), "OK", tally);
        const ordered_json result = {{"user_index", user_},
                                     {"game_type", "False"},
                                     {"chapter", "1"},
                                     {"stage", "1"},
                                     {"clear_stage", "3"},
                                     {"monster_kill", "10"},
                                     {"result_gold", "100"},
                                     {"result_exp", "10"},
                                     {"result_scroll_hero", "0"},
                                     {"result_scroll_1", "0"},
                                     {"result_scroll_2", "0"},
                                     {"result_item", ""},
                                     {"weapon_type", "1"},
                                     {"random_seed", device_ + "-" + std::to_string(round)}};
        // "LV": credited, and the experience raised the level.
        Expect(Post("/User/Game_Result_Renewal", result, tally), "OK", tally, "LV");
    }

private:
    std::string Post(const char* path, const ordered_json& body, ClientTally* tally,
                     std::string* session = nullptr) {
        httplib::Headers headers;
        if (!session_.empty()) headers.emplace("X-Session", session_);
        const auto sent = Clock::now();
        const httplib::Result result = client_.Post(path, headers, body.dump(), "application/json");
        tally->latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (!result || result->status != 200) {
            if (tally->failures++ < 3)
                std::fprintf(stderr, "%s: %s\n", path,
                             result ? ("status " + std::to_string(result->status)).c_str()
                                    : httplib::to_string(result.error()).c_str());
            return {};
        }
        if (session) *session = result->get_header_value("X-Session");
        return result->body;
    }
    // A reply that is not the expected answer (a plain code, or an object whose "msg" is it) is a failure.
    static void Expect(const std::string& reply, const char* answer, ClientTally* tally,
                       const char* alternative = nullptr) {
        if (reply.empty()) return;  // already counted
        bool expected = false;
        if (reply.front() == '"') {
            expected = reply == answer;
        } else {
            const auto body = nlohmann::json::parse(reply, nullptr, false);
            const std::string msg = body.is_object() ? body.value("msg", "") : "";
            expected = msg == answer || (alternative && msg == alternative);
        }
        if (!expected && tally->failures++ < 3)
            std::fprintf(stderr, "unexpected reply: %.200s\n", reply.c_str());
    }

    httplib::Client client_;
    std::string device_;
    std::string user_;
    std::string session_;
};

double Percentile(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    const size_t at =
        std::min(sorted.size() - 1, static_cast<size_t>(fraction * static_cast<double>(sorted.size())));
    return sorted[at];
}

void BM_LocalBackendMixedRequests(benchmark::State& state) {
    const bool smoke = Smoke();
    const int32_t clients = smoke ? 4 : static_cast<int32_t>(state.range(0));
    const auto window = smoke ? std::chrono::milliseconds(300) : std::chrono::milliseconds(5000);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("local_backend_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        local_backend::LocalBackend backend;
        std::string error;
        if (!backend.LoadDesignTables(std::string(LOCAL_BACKEND_TABLES_DIR), &error) ||
            !backend.Start(0, (folder / "backend.sqlite").string(), &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Each player signs up and is given enough rubies and energy for every purchase and run of the
        // window, so that each request does its whole work.
        std::vector<std::unique_ptr<Player>> players;
        ClientTally setup;
        for (int32_t c = 0; c < clients; ++c) {
            const std::string device = "bench-device-" + std::to_string(c);
            httplib::Client signUp("127.0.0.1", backend.port());
            const auto reply = signUp.Post("/User/Add_User_Renewal",
                                           ordered_json{{"nickname", "Bench" + std::to_string(c)},
                                                        {"devicenumber", device},
                                                        {"accessdevicenumber", "uid"},
                                                        {"country", "English"},
                                                        {"ostype", "A"}}
                                               .dump(),
                                           "application/json");
            if (!reply || reply->body != "\"OK\"") {
                state.SkipWithError("sign-up failed");
                return;
            }
            backend.WithStore([&](local_backend::BackendStore& store) {
                auto account = store.FindByDevice(device);
                if (!account) return false;
                account->record["ruby"] = 1'000'000'000;
                account->record["energy"] = 1'000'000;
                return store.SetRecord(account->userIndex, account->record);
            });
            players.push_back(std::make_unique<Player>(backend.port(), device));
            if (!players.back()->LogIn(&setup)) {
                state.SkipWithError("login failed");
                return;
            }
        }

        std::vector<ClientTally> tallies(static_cast<size_t>(clients));
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        Clock::time_point began;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(200) + window;
        for (int32_t c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                while (!go.load()) std::this_thread::yield();
                ClientTally& tally = tallies[static_cast<size_t>(c)];
                tally.latenciesMs.reserve(1 << 16);
                for (int64_t round = 0; Clock::now() < deadline; ++round)
                    players[static_cast<size_t>(c)]->Round(round, &tally);
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        began = Clock::now();
        go = true;
        for (std::thread& t : threads) t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        backend.Stop();

        std::vector<double> all;
        int64_t failures = 0;
        for (const ClientTally& t : tallies) {
            all.insert(all.end(), t.latenciesMs.begin(), t.latenciesMs.end());
            failures += t.failures;
        }
        std::sort(all.begin(), all.end());
        state.counters["clients"] = clients;
        state.counters["requests"] = static_cast<double>(all.size());
        state.counters["requests_per_second"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = Percentile(all, 0.50);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["max_ms"] = all.empty() ? 0 : all.back();
        state.counters["failures"] = static_cast<double>(failures);
        state.SetIterationTime(seconds);
        if (failures > 0) state.SkipWithError("some requests were not answered as expected");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LocalBackendMixedRequests)
    ->Arg(50)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
