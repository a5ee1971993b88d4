/*
 * Drives the libcurl transport against a real HTTP or HTTPS server on the loopback address.
 * Requests are handed to Send, which returns at once; replies come back through callbacks while
 * the test thread pumps, directly with Pump or through WaitAll. The server's handlers run on other
 * threads, so what they share with a test is atomic or guarded by a mutex. The first fixture
 * covers plain HTTP: replies, failures, limits, connection reuse, cancelling and teardown. The
 * second makes its own certificates and checks which servers the transport accepts.
 */
#include "engine/net/curl_http_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/net/loopback_server.h"
#include "tests/engine/net/test_certificates.h"

namespace {

using engine::CurlHttpTransport;
using engine::CurlTransportOptions;
using engine::HttpError;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::RequestId;

// Generous: the tests run under the sanitizers.
constexpr int32_t kWaitMs = 20000;
// Shared by the /gather handler and the test that fills it: with fewer requests than this, every
// handler would sit out its 15 second deadline.
constexpr int32_t kGatherCount = 50;

// Byte i is (i * 31 + 7) mod 256, so the text starts 7, 38, 69. As 31 is odd, the sequence runs
// through all 256 byte values, zero included, before it repeats; a body cut at a zero byte or
// altered on the way would not compare equal.
std::string Pattern(size_t size) {
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 31 + 7) & 0xFF);
    return text;
}

// Registers the routes in the constructor, before SetUp starts the server. Several handlers
// capture the fixture, so the server has to be stopped while the fixture's members still exist;
// TearDown does that.
class CurlTransportTest : public ::testing::Test {
protected:
    CurlTransportTest() {
        auto& http = server.http();
        http.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Seen-Method", req.method);
            res.set_header("X-Seen-Content-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Seen-Custom", req.get_header_value("X-Custom"));
            res.set_content(req.body, "application/json");
        });
        http.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Seen-Method", req.method);
            res.set_content("hi", "text/plain");
        });
        http.Post("/fail_body", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server broke", "text/plain");
        });
        http.Post("/fail_empty", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        http.Post("/no_content", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        http.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Five times the 200 ms time-out used against this route, yet it ends early when the
            // server stops, so teardown need not sit out the full second.
            server.WaitUnlessStopping(std::chrono::milliseconds(1000));
            res.set_content("late", "text/plain");
        });
        http.Post("/reverse", [this](const httplib::Request& req, httplib::Response& res) {
            // Once set, the flag stays set, whatever later requests carry.
            sawExpect = sawExpect || req.has_header("Expect");
            // Reversing the body shows that the server received all of it; a reply that merely
            // repeated the bytes would show less.
            res.set_content(std::string(req.body.rbegin(), req.body.rend()), "application/octet-stream");
        });
        http.Post("/port", [](const httplib::Request& req, httplib::Response& res) {
            // The client's port identifies its connection: two replies with the same port
            // travelled over the same one.
            res.set_content(std::to_string(req.remote_port), "text/plain");
        });
        // Holds every request until all kGatherCount of them are being handled at the same time.
        http.Post("/gather", [this](const httplib::Request& req, httplib::Response& res) {
            // The wait below releases this lock, which is what lets the other handlers come in and
            // be counted.
            std::unique_lock<std::mutex> lock(gatherMutex);
            ++gathered;
            peakGathered = std::max(peakGathered, gathered);
            gatherCv.notify_all();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            // The test is on the peak, not on the current count. When the last request arrives,
            // the first handlers to wake leave and lower gathered; one that woke later would then
            // see fewer than 50 and wait again. The peak never falls, so all of them get out.
            while (peakGathered < kGatherCount && !stopping && std::chrono::steady_clock::now() < deadline) {
                // The short wait makes the loop look at the deadline again even if no notification
                // comes.
                gatherCv.wait_for(lock, std::chrono::milliseconds(20));
            }
            --gathered;
            res.set_content("reply:" + req.body, "text/plain");
        });
    }

    void SetUp() override { ASSERT_TRUE(server.Start()); }

    void TearDown() override {
        // The client goes first, so that its idle connections close before the server waits on them.
        transport.reset();
        {
            // Set under the mutex so that a handler cannot check the flag, miss the change, and
            // then start waiting after the notification has gone out.
            std::lock_guard<std::mutex> lock(gatherMutex);
            stopping = true;
        }
        // Has to come before Stop, so that handlers still held in /gather can finish.
        gatherCv.notify_all();
        server.Stop();
    }

    // Leaves the method unset, because a request is a POST by default; a GET has to be asked for.
    HttpRequest Post(std::string_view path, std::string body = {}) {
        HttpRequest request;
        request.url = server.Url(path);
        request.body = std::move(body);
        request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
        return request;
    }

    // Sends one request and pumps until it is answered.
    HttpResponse RoundTrip(HttpRequest request) {
        std::optional<HttpResponse> got;
        // Counted apart from the reply, since a second callback would just overwrite got and go
        // unnoticed.
        int32_t calls = 0;
        transport->Send(std::move(request), [&](const HttpResponse& r) {
            got = r;
            ++calls;
        });
        EXPECT_TRUE(transport->WaitAll(kWaitMs));
        EXPECT_EQ(calls, 1);
        // If the wait ran out there is no reply to read, so a default response is returned and the
        // failure is reported by the checks above.
        return got.value_or(HttpResponse{});
    }

    // Members are destroyed in reverse order, so the mutex and counters below go before the server
    // does. Its handlers use them, hence the explicit Stop in TearDown.
    net_test::LoopbackServer server;
    std::unique_ptr<CurlHttpTransport> transport = std::make_unique<CurlHttpTransport>();
    std::atomic<bool> sawExpect{false};
    std::mutex gatherMutex;
    std::condition_variable gatherCv;
    // This and the next two are read and written under gatherMutex.
    int32_t gathered = 0;
    int32_t peakGathered = 0;
    bool stopping = false;
};

TEST_F(CurlTransportTest, PostDeliversStatusBodyAndHeadersBothWays) {
    HttpRequest request = Post("/echo", R"({"user_index":"7"})");
    request.headers.emplace_back("X-Custom", "abc");
    const HttpResponse r = RoundTrip(std::move(request));
    EXPECT_EQ(r.error, HttpError::None);
    EXPECT_TRUE(r.isSuccess());
    EXPECT_EQ(r.status, 200);
    ASSERT_TRUE(r.body.has_value());
    EXPECT_EQ(*r.body, R"({"user_index":"7"})");
    // Looked up in lower case although the server sent "X-Seen-Method": header names are matched
    // without regard to case.
    ASSERT_NE(r.FindHeader("x-seen-method"), nullptr);
    EXPECT_EQ(*r.FindHeader("X-Seen-Method"), "POST");
    EXPECT_EQ(*r.FindHeader("X-Seen-Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(*r.FindHeader("X-Seen-Custom"), "abc");
    ASSERT_NE(r.FindHeader("Content-Type"), nullptr);
    EXPECT_EQ(*r.FindHeader("Content-Type"), "application/json");
    EXPECT_GT(r.elapsedMs, 0.0);
}

TEST_F(CurlTransportTest, GetIsSentAsGet) {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = server.Url("/hello");
    const HttpResponse r = RoundTrip(std::move(request));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.value_or("<absent>"), "hi");
    EXPECT_EQ(*r.FindHeader("X-Seen-Method"), "GET");
}

// A reply that came is a reply, whatever its status: its body is present, and empty when the server
// sent no bytes. Only a request without a reply has no body.
TEST_F(CurlTransportTest, RepliesWithoutBodyBytesReadAsPresentAndEmpty) {
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    // No handler is registered for /missing_route, so the 404 comes from the server itself. The
    // 204 counts as a success although it is empty; the 500 with a text does not.
    const Case cases[] = {
        {"/fail_body", 500, "server broke"},
        {"/fail_empty", 500, ""},
        {"/no_content", 204, ""},
        {"/missing_route", 404, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse r = RoundTrip(Post(c.path, "{}"));
        EXPECT_EQ(r.error, HttpError::None);
        EXPECT_TRUE(r.hasReply());
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.isSuccess(), c.status >= 200 && c.status <= 299);
        ASSERT_TRUE(r.body.has_value());
        EXPECT_EQ(*r.body, c.body);
    }
}

TEST_F(CurlTransportTest, HandlerSlowerThanTheTimeoutEndsAsTimeoutWithoutReply) {
    HttpRequest request = Post("/slow", "{}");
    // Well below the handler's 1000 ms, so that a real time-out falls inside the 150 to 900 ms
    // window checked below.
    request.timeoutMs = 200;
    const HttpResponse r = RoundTrip(std::move(request));
    EXPECT_EQ(r.error, HttpError::Timeout);
    EXPECT_FALSE(r.hasReply());
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.body.has_value());
    EXPECT_TRUE(r.headers.empty());
    EXPECT_NE(r.errorMessage.find("timeout"), std::string::npos) << r.errorMessage;
    // Cut short by the time-out, not by the handler finishing after a second.
    EXPECT_GE(r.elapsedMs, 150.0);
    EXPECT_LT(r.elapsedMs, 900.0);

    // The transport goes on working after a time-out.
    const HttpResponse next = RoundTrip(Post("/echo", "again"));
    EXPECT_EQ(next.body.value_or(""), "again");
}

TEST_F(CurlTransportTest, ClosedPortEndsAsConnectionFailedWithoutReply) {
    const int port = net_test::LoopbackServer::ClosedPort();
    ASSERT_GT(port, 0);
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(port) + "/User/Login";
    request.body = "{}";
    const HttpResponse r = RoundTrip(std::move(request));
    EXPECT_EQ(r.error, HttpError::ConnectionFailed);
    // The connection is refused before any HTTP is exchanged, so there is no status to report and
    // 0 stands for that.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.body.has_value());
    EXPECT_FALSE(r.errorMessage.empty());
}

TEST_F(CurlTransportTest, RequestsThatCannotGoOutFailThroughTheirCallback) {
    struct Case {
        const char* name;
        std::string url;
        engine::HttpHeaders headers;
    };
    // The two line break cases aim at a route that works, so their failure is due to the text
    // alone. Sent as it stands, the CR LF would end the line early and turn the rest into a header
    // of its own.
    const Case cases[] = {
        {"empty url", "", {}},
        {"unsupported scheme", "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", {}},
        {"file scheme", "file:///etc/hostname", {}},
        {"line break in header value", server.Url("/echo"), {{"X-Custom", "a\r\nX-Injected: 1"}}},
        {"line break in url", server.Url("/echo") + "\r\nX-Injected: 1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.headers = c.headers;
        std::optional<HttpResponse> got;
        transport->Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        // A caller may still be setting up its own state when Send returns, so even a request that
        // fails at once keeps its callback for the pump.
        EXPECT_FALSE(got.has_value()) << "called inside Send";
        // Until that callback has run, the failed request counts as in flight, and so WaitAll
        // waits for it.
        EXPECT_EQ(transport->inFlight(), 1);
        ASSERT_TRUE(transport->WaitAll(kWaitMs));
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->error, HttpError::Other);
        EXPECT_EQ(got->status, 0);
        EXPECT_FALSE(got->body.has_value());
    }
}

TEST_F(CurlTransportTest, FiveMegabyteBodiesTravelBothWays) {
    const std::string sent = Pattern(5 * 1024 * 1024);
    const HttpResponse r = RoundTrip(Post("/reverse", sent));
    EXPECT_EQ(r.status, 200);
    ASSERT_TRUE(r.body.has_value());
    ASSERT_EQ(r.body->size(), sent.size());
    // The reply is compared with the sent text read backwards, undoing what /reverse did.
    EXPECT_TRUE(std::equal(r.body->begin(), r.body->end(), sent.rbegin()));
    // No "100-continue" round trip before a large body.
    EXPECT_FALSE(sawExpect.load());
}

TEST_F(CurlTransportTest, ReplyLargerThanTheLimitFailsInsteadOfGrowingWithoutBound) {
    CurlTransportOptions options;
    // The limit is 1048576 bytes and the reply has 5242880, so it is crossed with most of the body
    // still to come.
    options.maxResponseBytes = 1024 * 1024;
    // Options are given at construction, so the fixture's default transport has to be replaced.
    transport = std::make_unique<CurlHttpTransport>(options);
    const HttpResponse r = RoundTrip(Post("/reverse", Pattern(5 * 1024 * 1024)));
    EXPECT_EQ(r.error, HttpError::Other);
    EXPECT_FALSE(r.body.has_value());
    EXPECT_NE(r.errorMessage.find("larger than"), std::string::npos) << r.errorMessage;
}

TEST_F(CurlTransportTest, FiftyRequestsInFlightAtOnceAreAllAnsweredWithTheirOwnBodies) {
    std::map<int32_t, std::string> replies;
    std::map<RequestId, int32_t> ids;
    for (int32_t i = 0; i < kGatherCount; ++i) {
        // The index is captured by value, giving each callback its own slot. The map needs no
        // lock, because the callbacks run on the thread that pumps.
        const RequestId id =
            transport->Send(Post("/gather", "n=" + std::to_string(i)), [&replies, i](const HttpResponse& r) {
                EXPECT_EQ(r.status, 200);
                replies[i] = r.body.value_or("<absent>");
            });
        ids[id] = i;
    }
    // A repeated id would overwrite an entry and leave the map smaller than 50.
    EXPECT_EQ(ids.size(), static_cast<size_t>(kGatherCount)) << "request ids are unique";
    // Nothing has pumped yet, so all of them still count, whether or not the server has seen them.
    EXPECT_EQ(transport->inFlight(), kGatherCount);
    ASSERT_TRUE(transport->WaitAll(kWaitMs));
    EXPECT_EQ(transport->inFlight(), 0);
    {
        // The peak is written by server threads, so it is read under their mutex.
        std::lock_guard<std::mutex> lock(gatherMutex);
        EXPECT_EQ(peakGathered, kGatherCount) << "the server held all requests at the same time";
    }
    ASSERT_EQ(replies.size(), static_cast<size_t>(kGatherCount));
    for (const auto& [i, body] : replies) EXPECT_EQ(body, "reply:n=" + std::to_string(i));
}

TEST_F(CurlTransportTest, ReuseOffOpensAFreshConnectionForEveryRequest) {
    // Each round trip ends before the next begins, so its connection is free to be used again. The
    // size of the set is the number of different connections: one port for three requests with
    // reuse, three ports without.
    auto portsOf = [&](bool reuse) {
        std::set<std::string> ports;
        for (int i = 0; i < 3; ++i) {
            HttpRequest request = Post("/port", "{}");
            request.reuseConnection = reuse;
            const HttpResponse r = RoundTrip(std::move(request));
            EXPECT_EQ(r.status, 200);
            ports.insert(r.body.value_or(""));
        }
        return ports;
    };
    EXPECT_EQ(portsOf(true).size(), 1u) << "kept connections are reused";
    // A new transport holds no connection kept from the first run, so the second count starts from
    // nothing.
    transport = std::make_unique<CurlHttpTransport>();
    EXPECT_EQ(portsOf(false).size(), 3u) << "each request opened its own connection";
}

TEST_F(CurlTransportTest, CallbacksRunOnlyInsidePumpAndMaySendTheNextRequest) {
    std::vector<std::string> log;
    transport->Send(Post("/echo", "first"), [&](const HttpResponse& r) {
        log.push_back(r.body.value_or(""));
        transport->Send(Post("/echo", "second"),
                        [&](const HttpResponse& next) { log.push_back(next.body.value_or("")); });
        EXPECT_EQ(log.size(), 1u) << "a send from a callback does not call back at once";
    });
    EXPECT_TRUE(log.empty());
    // One wait covers both requests: the second is sent while the first one's callback runs, and
    // WaitAll does not return before that is answered too.
    ASSERT_TRUE(transport->WaitAll(kWaitMs));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CurlTransportTest, CancelledRequestCallsBackOnceWithCancelledAtTheNextPump) {
    int32_t calls = 0;
    std::optional<HttpResponse> got;
    const RequestId id = transport->Send(Post("/slow", "{}"), [&](const HttpResponse& r) {
        ++calls;
        got = r;
    });
    // Gets the request under way. It cannot finish here, since the route holds its reply for a
    // second.
    transport->Pump();
    EXPECT_TRUE(transport->Cancel(id));
    EXPECT_EQ(calls, 0) << "not inside Cancel";
    // A request can be cancelled once; the second call finds it already cancelled, although it
    // stays in flight until its callback has run.
    EXPECT_FALSE(transport->Cancel(id));
    EXPECT_EQ(transport->inFlight(), 1);
    transport->Pump();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->error, HttpError::Cancelled);
    EXPECT_FALSE(got->body.has_value());
    EXPECT_EQ(transport->inFlight(), 0);
    // After the callback the id is forgotten and is treated like one that was never given out.
    EXPECT_FALSE(transport->Cancel(id));
    EXPECT_FALSE(transport->Cancel(987654));
}

TEST_F(CurlTransportTest, DestroyingTheTransportDropsRequestsWithoutCallback) {
    int32_t calls = 0;
    transport->Send(Post("/slow", "{}"), [&](const HttpResponse&) { ++calls; });
    transport->Pump();
    // Callbacks hold references to the caller's variables, which may be gone by the time a
    // transport is destroyed, so none may run from here.
    transport.reset();
    EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------------------------------------
// TLS: the peer's certificate and host name are always verified.

class CurlTlsTest : public ::testing::Test {
protected:
    // Serves "/ping" over https with a server certificate naming these hosts.
    void Serve(const char* altNames) {
        ASSERT_TRUE(certificates.Make(altNames));
        server = std::make_unique<net_test::LoopbackServer>(
            std::make_unique<httplib::SSLServer>(certificates.server.get(), certificates.serverKey.get()));
        server->http().Post("/ping", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("\"OK\"", "application/json");
        });
        ASSERT_TRUE(server->Start());
    }

    void TearDown() override {
        // There is no server if Serve stopped at the certificates.
        if (server) server->Stop();
    }

    HttpResponse Ping(const CurlTransportOptions& options) {
        // Local to the call, so its connection is closed before TearDown stops the server.
        CurlHttpTransport transport(options);
        HttpRequest request;
        request.url = server->Url("/ping", "https");
        request.body = "{}";
        std::optional<HttpResponse> got;
        transport.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(transport.WaitAll(kWaitMs));
        return got.value_or(HttpResponse{});
    }

    // Declared before the server and so destroyed after it; the server is built from raw pointers
    // into this.
    net_test::TestCertificates certificates;
    std::unique_ptr<net_test::LoopbackServer> server;
};

TEST_F(CurlTlsTest, ServerSignedByTheConfiguredAuthorityIsAccepted) {
    Serve("IP:127.0.0.1,DNS:localhost");
    CurlTransportOptions options;
    options.caFile = certificates.authorityFile.string();
    const HttpResponse r = Ping(options);
    EXPECT_EQ(r.error, HttpError::None) << r.errorMessage;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body.value_or(""), "\"OK\"");
}

TEST_F(CurlTlsTest, ServerOfAnUnknownAuthorityIsRefused) {
    Serve("IP:127.0.0.1,DNS:localhost");
    // With no authority file given, nothing vouches for the authority made for this test.
    const HttpResponse r = Ping(CurlTransportOptions{});
    EXPECT_EQ(r.error, HttpError::TlsFailed) << r.errorMessage;
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.body.has_value());
}

TEST_F(CurlTlsTest, CertificateForAnotherHostIsRefusedEvenFromTheTrustedAuthority) {
    // The authority is configured just as in the accepted case, so the host name alone is what
    // fails: the loopback address is not among the names.
    Serve("DNS:backend.example");
    CurlTransportOptions options;
    options.caFile = certificates.authorityFile.string();
    const HttpResponse r = Ping(options);
    EXPECT_EQ(r.error, HttpError::TlsFailed) << r.errorMessage;
    EXPECT_FALSE(r.body.has_value());
}

}  // namespace
