/*
 * Drives a ScriptedHttpTransport through its cycle: a reply is scripted for a path, a request is
 * sent, and Pump hands the result to the request's callback. The fixture feeds the transport a
 * clock read from `now`, so a test moves time by assigning that field and then pumps to let the
 * change take effect. Track gives a request its own list of received responses, which tells a
 * missing answer from a repeated one.
 */
#include "engine/net/scripted_http_transport.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::HttpError;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::ScriptedHttpTransport;
using engine::ScriptedReply;

class ScriptedTransportTest : public ::testing::Test {
protected:
    ScriptedTransportTest() {
        transport.SetTimeSource([this] { return now; });
    }

    // A timeoutMs of 0 means the request has no timeout of its own: the /hang test leaves such a
    // request pending at 1000 seconds. The method stays at the default of HttpRequest, so a test
    // that needs another one sets it afterwards.
    static HttpRequest Post(std::string path, std::string body = "{}", int32_t timeoutMs = 0) {
        HttpRequest request;
        request.url = "https://backend.test" + path;
        request.body = std::move(body);
        request.timeoutMs = timeoutMs;
        return request;
    }

    // Sends and records every callback of the request.
    std::vector<HttpResponse>& Track(HttpRequest request) {
        // The list must exist before Send, because the callback stores into it by index. A second
        // callback for one request would show up as a size of 2.
        calls.emplace_back();
        const size_t slot = calls.size() - 1;
        transport.Send(std::move(request), [this, slot](const HttpResponse& r) { calls[slot].push_back(r); });
        return calls[slot];
    }

    ScriptedHttpTransport transport;
    double now = 0.0;
    // A deque keeps the references Track hands out valid as more requests are tracked.
    std::deque<std::vector<HttpResponse>> calls;
};

TEST_F(ScriptedTransportTest, ReplyComesAtTheNextPumpNeverInsideSend) {
    transport.SetReply("/User/Buy_Gold", ScriptedReply::Ok("\"OK\""));
    auto& got = Track(Post("/User/Buy_Gold"));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(transport.inFlight(), 1);
    transport.Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].body.value_or(""), "\"OK\"");
    EXPECT_EQ(transport.inFlight(), 0);
    transport.Pump();
    EXPECT_EQ(got.size(), 1u) << "answered once";
}

TEST_F(ScriptedTransportTest, DelaysInFramesAndSecondsBothHoldTheReplyBack) {
    ScriptedReply frames = ScriptedReply::Ok("frames");
    frames.delayFrames = 2;
    transport.SetReply("/frames", frames);
    ScriptedReply seconds = ScriptedReply::Ok("seconds");
    seconds.delaySeconds = 0.5f;
    transport.SetReply("/seconds", seconds);

    auto& byFrames = Track(Post("/frames"));
    auto& bySeconds = Track(Post("/seconds"));
    transport.Pump();
    transport.Pump();
    EXPECT_TRUE(byFrames.empty());
    transport.Pump();
    EXPECT_EQ(byFrames.size(), 1u) << "two pumps skipped, the third delivers";

    // Three pumps have passed with the clock still at 0, so pumping alone does not release a reply
    // delayed in seconds. A float holds 0.5 exactly, so the reply is due at that very time, and
    // elapsedMs is (0.5 - 0.0) * 1000.
    now = 0.4;
    transport.Pump();
    EXPECT_TRUE(bySeconds.empty());
    now = 0.5;
    transport.Pump();
    ASSERT_EQ(bySeconds.size(), 1u);
    EXPECT_NEAR(bySeconds[0].elapsedMs, 500.0, 1e-6);
}

TEST_F(ScriptedTransportTest, NeverAnsweringServerEndsOnlyByTheRequestsOwnTimeout) {
    transport.SetReply("/hang", ScriptedReply::Never());
    auto& noTimeout = Track(Post("/hang"));
    auto& withTimeout = Track(Post("/hang", "{}", 18000));
    now = 17.9;
    transport.Pump();
    EXPECT_TRUE(withTimeout.empty());
    // The limit is inclusive: 18000 ms after a send at time 0 is 18.0 seconds, and the request
    // ends at that value, not first beyond it.
    now = 18.0;
    transport.Pump();
    ASSERT_EQ(withTimeout.size(), 1u);
    EXPECT_EQ(withTimeout[0].error, HttpError::Timeout);
    EXPECT_EQ(withTimeout[0].status, 0);
    EXPECT_FALSE(withTimeout[0].body.has_value());
    EXPECT_NE(withTimeout[0].errorMessage.find("timeout"), std::string::npos);

    now = 1000.0;
    for (int i = 0; i < 10; ++i) transport.Pump();
    EXPECT_TRUE(noTimeout.empty());
    EXPECT_EQ(transport.inFlight(), 1);
}

TEST_F(ScriptedTransportTest, TimeoutsCanBeSwitchedOffAndASlowReplyLosesToTheTimeout) {
    ScriptedReply slow = ScriptedReply::Ok("slow");
    slow.delaySeconds = 2.0f;
    transport.SetReply("/slow", slow);
    auto& timedOut = Track(Post("/slow", "{}", 1000));
    // The timeout fell due at 1.0 and the reply at 2.0, but no pump ran until 3.0. Both are past
    // by then, so a ready reply must not win over the earlier timeout.
    now = 3.0;
    transport.Pump();
    ASSERT_EQ(timedOut.size(), 1u);
    EXPECT_EQ(timedOut[0].error, HttpError::Timeout);

    transport.SetSimulateTimeouts(false);
    now = 0.0;
    auto& answered = Track(Post("/slow", "{}", 1000));
    now = 3.0;
    transport.Pump();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].body.value_or(""), "slow");
}

TEST_F(ScriptedTransportTest, RepliesAreChosenQueuedThenByBodyThenStandingThenDefault) {
    transport.SetReply("/User/Login", ScriptedReply::Ok("standing"));
    transport.SetReply("/User/Login", ScriptedHttpTransport::BodyContains("\"isbool\":\"True\""),
                       ScriptedReply::Ok("matched"));
    // Queued replies are used up one per request, ahead of the body match: a gets 500 and b gets
    // 502 although both bodies contain the matched text. With the queue empty, c gets the match, d
    // fails it and gets the standing reply, and e has nothing scripted for its path, so it gets
    // the default 404.
    transport.QueueReply("/User/Login", ScriptedReply::Status(500, "first"));
    transport.QueueReply("/User/Login", ScriptedReply::Status(502, std::nullopt));

    auto& a = Track(Post("/User/Login", R"({"isbool":"True"})"));
    auto& b = Track(Post("/User/Login", R"({"isbool":"True"})"));
    auto& c = Track(Post("/User/Login", R"({"isbool":"True"})"));
    auto& d = Track(Post("/User/Login", R"({"isbool":"False"})"));
    auto& e = Track(Post("/User/Other"));
    transport.Pump();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].status, 500);
    EXPECT_EQ(a[0].body.value_or(""), "first");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].status, 502);
    EXPECT_FALSE(b[0].body.has_value()) << "a scripted reply may come without body";
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].body.value_or(""), "matched");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].body.value_or(""), "standing");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].status, 404);

    transport.SetDefaultReply(ScriptedReply::Ok("fallback"));
    auto& f = Track(Post("/User/Other"));
    transport.Pump();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].body.value_or(""), "fallback");
}

TEST_F(ScriptedTransportTest, FailureRepliesCarryNoStatusOrBody) {
    ScriptedReply refused = ScriptedReply::Failure(HttpError::ConnectionFailed, "refused");
    refused.status = 200;  // ignored for a failure
    refused.body = "ignored";
    transport.SetReply("/down", refused);
    auto& got = Track(Post("/down"));
    transport.Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].error, HttpError::ConnectionFailed);
    EXPECT_EQ(got[0].errorMessage, "refused");
    // A status of 200 leaking through here would let a caller that looks at the status alone take
    // a refused connection for an answer.
    EXPECT_EQ(got[0].status, 0);
    EXPECT_FALSE(got[0].body.has_value());
    EXPECT_FALSE(got[0].isSuccess());
}

TEST_F(ScriptedTransportTest, LogKeepsEveryRequestInTheOrderSent) {
    HttpRequest first = Post("/User/Buy_Gold?x=1", R"({"user_index":"7","byte_index":"2"})");
    first.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"X-A", "1"}};
    first.reuseConnection = false;
    first.timeoutMs = 18000;
    transport.Send(first, nullptr);
    HttpRequest second = Post("/Event/Check");
    second.method = HttpMethod::Get;
    transport.Send(second, nullptr);
    transport.Send(Post("/User/Buy_Gold", "{}"), nullptr);

    const auto& log = transport.requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].url, "https://backend.test/User/Buy_Gold?x=1");
    // The logged path drops the query while url keeps it. CountTo and RequestsTo go by this path,
    // so the request with ?x=1 and the later plain one count as 2, and index 1 is the one sent
    // last.
    EXPECT_EQ(log[0].path, "/User/Buy_Gold");
    EXPECT_EQ(log[0].body, R"({"user_index":"7","byte_index":"2"})");
    EXPECT_EQ(log[0].headers, first.headers);
    EXPECT_FALSE(log[0].reuseConnection);
    EXPECT_EQ(log[0].timeoutMs, 18000);
    EXPECT_EQ(log[1].path, "/Event/Check");
    EXPECT_EQ(log[1].method, HttpMethod::Get);
    EXPECT_LT(log[0].id, log[1].id);
    EXPECT_EQ(transport.CountTo("/User/Buy_Gold"), 2);
    EXPECT_EQ(transport.RequestsTo("/User/Buy_Gold")[1].body, "{}");
    transport.Pump();  // callbacks may be empty
    transport.ClearLog();
    EXPECT_TRUE(transport.requests().empty());
}

TEST_F(ScriptedTransportTest, SendFromACallbackIsAnsweredAtALaterPump) {
    transport.SetReply("/a", ScriptedReply::Ok("a"));
    transport.SetReply("/b", ScriptedReply::Ok("b"));
    std::vector<std::string> log;
    // The reply for /b has no delay, yet it must wait for the next Pump. Otherwise a callback that
    // sends again each time could keep one Pump from returning.
    transport.Send(Post("/a"), [&](const HttpResponse& r) {
        log.push_back(*r.body);
        transport.Send(Post("/b"), [&](const HttpResponse& next) { log.push_back(*next.body); });
    });
    transport.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(transport.inFlight(), 1);
    transport.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ScriptedTransportTest, CancelHandsOverCancelledAtTheNextPumpOnce) {
    transport.SetReply("/hang", ScriptedReply::Never());
    int32_t calls = 0;
    std::optional<HttpResponse> got;
    const auto id = transport.Send(Post("/hang"), [&](const HttpResponse& r) {
        ++calls;
        got = r;
    });
    // The first Cancel succeeds but leaves the callback to Pump, so the caller is not re-entered
    // from inside Cancel. The second returns false even though the callback is still waiting, as
    // does one made after delivery.
    EXPECT_TRUE(transport.Cancel(id));
    EXPECT_FALSE(transport.Cancel(id));
    EXPECT_EQ(calls, 0);
    transport.Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got->error, HttpError::Cancelled);
    EXPECT_FALSE(transport.Cancel(id));
    EXPECT_EQ(transport.inFlight(), 0);
}

}  // namespace
