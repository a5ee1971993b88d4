// One backend request's round trip on loopback: a POST of a small flat JSON body to a cpp-httplib server
// started in this process, through CurlHttpTransport pumped in a loop (with and without connection
// reuse), and the same request made by the curl command-line tool for comparison.
#include <benchmark/benchmark.h>

#include <httplib.h>
#include <netinet/tcp.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/curl_http_transport.h"

namespace {

constexpr const char* kBody = R"({"user_index":"1234567","byte_index":"2","isbool":"True"})";

// The server lives for the whole run; it answers "/User/Buy_Gold" with the code the game expects.
class BenchServer {
public:
    static BenchServer& Get() {
        static BenchServer server;
        return server;
    }
    int port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/User/Buy_Gold"; }

private:
    BenchServer() {
        server_.Post("/User/Buy_Gold", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body.empty() ? "\"ERROR\"" : "\"OK\"", "application/json");
        });
        // Replies go out at once rather than waiting on the client's acknowledgement (Nagle), as a
        // production server answering small JSON bodies would be set up.
        server_.set_socket_options([](socket_t sock) {
            int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~BenchServer() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

void RoundTrips(benchmark::State& state, bool reuse) {
    BenchServer& server = BenchServer::Get();
    engine::CurlHttpTransport transport;
    engine::HttpRequest request;
    request.url = server.Url();
    request.body = kBody;
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    request.timeoutMs = 18000;
    request.reuseConnection = reuse;
    int64_t failures = 0;
    for (auto _ : state) {
        bool done = false;
        transport.Send(request, [&](const engine::HttpResponse& r) {
            done = true;
            if (r.body.value_or("") != "\"OK\"") ++failures;
        });
        while (!done) transport.Pump();
    }
    if (failures > 0) state.SkipWithError("some replies were not \"OK\"");
}

void BM_CurlTransportPostReuse(benchmark::State& state) {
    RoundTrips(state, true);
}
BENCHMARK(BM_CurlTransportPostReuse)->UseRealTime();

// As the game sends its requests: a fresh connection for each.
void BM_CurlTransportPostFreshConnection(benchmark::State& state) {
    RoundTrips(state, false);
}
BENCHMARK(BM_CurlTransportPostFreshConnection)->UseRealTime();

void BM_CurlCommandLinePost(benchmark::State& state) {
    if (std::system("command -v curl > /dev/null 2>&1") != 0) {
        state.SkipWithError("the curl command-line tool is not installed");
        return;
    }
    const std::string command =
        std::string("curl -s -X POST -H 'Content-Type: application/json; charset=utf-8' -d '") + kBody +
        "' " + BenchServer::Get().Url();
    int64_t failures = 0;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("popen failed");
            return;
        }
        std::string out;
        char buffer[256];
        while (size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) out.append(buffer, n);
        if (pclose(pipe) != 0 || out != "\"OK\"") ++failures;
    }
    if (failures > 0) state.SkipWithError("some replies were not \"OK\"");
}
BENCHMARK(BM_CurlCommandLinePost)->UseRealTime();

}  // namespace
