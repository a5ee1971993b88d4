/*
 * Drives HTTPClient against scripted replies and checks what reaches its callback, what goes out
 * on the wire and what the loading overlay shows meanwhile. Each test scripts its replies, posts,
 * then steps frames or seconds, since replies are delivered only while frames run. Foreground
 * posts share one connecting flag and raise the overlay, while background posts leave the overlay
 * alone. The overlay runs on its own clock, so several tests let time pass without a reply. The
 * last test follows the session credential from a sign-in reply into the headers of later
 * requests.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/device.h"
#include "tests/game/account/backend/backend_fixture.h"

namespace backend_test {
namespace {

using engine::ScriptedReply;

constexpr const char* kPath = "/User/Test";

class HttpClientTest : public BackendTest {
protected:
    std::string Url() const { return std::string(kHost) + kPath; }
    // Each answer is appended, so the vector's size counts the callbacks. It is captured by
    // reference and must outlive the frames in which a reply can arrive.
    void Post(std::vector<engine::HttpResponse>& out, const std::string& body = "{}") {
        client->POST_New(Url(), body, [&out](const engine::HttpResponse& r) { out.push_back(r); });
    }
};

// One scripted exchange with its expected outcome. A failure is resent once unless its body is
// missing, empty or contains "timeout"; those three are final at once and leave the overlay up.
struct FirstAnswerCase {
    const char* name;
    std::vector<ScriptedReply> replies;  // queued in order
    int32_t sends;
    // Can differ from the reply's own status: the empty 503 reaches the callback as 500 with the
    // text NULL CHECK.
    long status;       // status the callback sees
    const char* body;  // body text the callback sees
    // Expected for both the loaded flag and the panel. It is false even when the resend fails too:
    // 500 followed by 502 ends with the overlay down.
    bool overlayLeftUp;
};

TEST_F(HttpClientTest, FirstAnswerRules) {
    const std::vector<FirstAnswerCase> cases = {
        {"success", {ScriptedReply::Ok("\"OK\"")}, 1, 200, "\"OK\"", false},
        {"no body",
         {ScriptedReply::Failure(engine::HttpError::ConnectionFailed)},
         1,
         500,
         "NULL CHECK",
         true},
        {"empty body", {ScriptedReply::Status(503, std::string())}, 1, 500, "NULL CHECK", true},
        {"timeout in body",
         {ScriptedReply::Status(504, std::string("upstream timeout"))},
         1,
         504,
         "upstream timeout",
         true},
        {"other failure resent, second succeeds",
         {ScriptedReply::Status(500, std::string("boom")), ScriptedReply::Ok("\"OK\"")},
         2,
         200,
         "\"OK\"",
         false},
        {"other failure resent, second fails too",
         {ScriptedReply::Status(500, std::string("boom")), ScriptedReply::Status(502, std::string("bad"))},
         2,
         502,
         "bad",
         false},
        {"Timeout with capital letter is another failure",
         {ScriptedReply::Status(500, std::string("Timeout")), ScriptedReply::Ok("\"OK\"")},
         2,
         200,
         "\"OK\"",
         false},
    };
    for (const FirstAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world, so panels, overlay, queued replies and the request log are
        // reset first; otherwise requests of the case before would be counted in sends.
        overlay->OffPanels();
        overlay->ServerLoading(false);
        scripted->ClearReplies();
        scripted->ClearLog();
        for (const ScriptedReply& reply : c.replies) scripted->QueueReply(kPath, reply);
        std::vector<engine::HttpResponse> answers;
        Post(answers);
        EXPECT_TRUE(client->connecting);
        EXPECT_TRUE(overlay->loaded);
        StepFrames(5);
        // One callback even when two requests went out: the first failure of a resent pair is not
        // reported.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(scripted->CountTo(kPath), c.sends);
        EXPECT_EQ(answers[0].status, c.status);
        EXPECT_EQ(HTTPClient::BodyText(answers[0]), c.body);
        EXPECT_FALSE(client->connecting);
        EXPECT_EQ(overlay->loaded, c.overlayLeftUp);
        EXPECT_EQ(PanelUp(), c.overlayLeftUp);
    }
}

TEST_F(HttpClientTest, RequestCarriesTheTransportSettings) {
    scripted->SetReply(kPath, ScriptedReply::Ok("\"OK\""));
    std::vector<engine::HttpResponse> answers;
    Post(answers, "{\"nickname\":\"홍길동\"}");
    // No frame has run yet: the request reaches the transport within the post call itself, so it
    // can be inspected at once.
    const auto sent = scripted->RequestsTo(kPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, engine::HttpMethod::Post);
    EXPECT_EQ(sent[0].url, Url());
    EXPECT_EQ(sent[0].body, "{\"nickname\":\"홍길동\"}");
    // 18 s, half a second beyond the 17.5 s at which the overlay shows its error panel.
    EXPECT_EQ(sent[0].timeoutMs, 18000);
    EXPECT_FALSE(sent[0].reuseConnection);
    ASSERT_EQ(sent[0].headers.size(), 1u);
    EXPECT_EQ(sent[0].headers[0].first, "Content-Type");
    EXPECT_EQ(sent[0].headers[0].second, "application/json; charset=utf-8");
}

// The dropped post is not queued for later either: after five frames only one request was sent and
// the second vector is still empty, so a caller can't count on its callback running.
TEST_F(HttpClientTest, SecondForegroundPostIsDroppedWithoutCallback) {
    scripted->SetReply(kPath, ScriptedReply::Ok("\"OK\""));
    std::vector<engine::HttpResponse> first;
    std::vector<engine::HttpResponse> second;
    Post(first);
    Post(second);
    StepFrames(5);
    EXPECT_EQ(scripted->CountTo(kPath), 1);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(client->connecting);
}

TEST_F(HttpClientTest, BackgroundPostsOverlapAndLeaveTheOverlayAlone) {
    // The foreground request gets no reply, so connecting and the overlay stay set while the
    // background posts come and go.
    scripted->SetReply(kPath, ScriptedReply::Never());
    scripted->SetReply("/User/Back", ScriptedReply::Ok("\"OK\""));
    std::vector<engine::HttpResponse> foreground;
    Post(foreground);
    std::vector<engine::HttpResponse> background;
    const std::string backUrl = std::string(kHost) + "/User/Back";
    for (int i = 0; i < 2; ++i) {
        client->POST_New_BackGround(backUrl, "{}",
                                    [&](const engine::HttpResponse& r) { background.push_back(r); });
    }
    // Both are out before a frame runs: neither the pending foreground post nor the first
    // background post holds the next one back.
    EXPECT_EQ(scripted->CountTo("/User/Back"), 2);
    StepFrames(3);
    EXPECT_EQ(background.size(), 2u);
    EXPECT_TRUE(client->connecting);
    EXPECT_TRUE(overlay->loaded);

    // A background failure is resent once and its second answer handed over unchanged; no overlay call.
    overlay->ServerLoading(false);
    client->connecting = false;
    // Queued replies are used before the standing OK set above: the first answers the post, the
    // second its resend.
    scripted->QueueReply("/User/Back", ScriptedReply::Status(500, std::string("boom")));
    scripted->QueueReply("/User/Back", ScriptedReply::Status(500, std::string("again")));
    background.clear();
    client->POST_New_BackGround(backUrl, "{}",
                                [&](const engine::HttpResponse& r) { background.push_back(r); });
    StepFrames(5);
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(*background[0].body, "again");
    EXPECT_FALSE(overlay->loaded);
    EXPECT_FALSE(PanelUp());
}

TEST_F(HttpClientTest, OverlayShowsSpinnerAfterHalfASecondAndErrorPanelAfterSeventeenAndAHalf) {
    scripted->SetSimulateTimeouts(false);
    scripted->SetReply(kPath, ScriptedReply::Never());
    std::vector<engine::HttpResponse> answers;
    Post(answers);
    EXPECT_TRUE(PanelUp());
    EXPECT_FALSE(SpinnerUp());
    // 0.45 s is short of the half second; the next step brings the total to 0.55 s and the spinner
    // on.
    StepSeconds(0.45f);
    EXPECT_FALSE(SpinnerUp());
    StepSeconds(0.1f);
    EXPECT_TRUE(SpinnerUp());
    StepSeconds(16.85f);  // 17.4 s in all
    EXPECT_FALSE(ErrorUp());
    EXPECT_TRUE(overlay->isCounting());
    // 17.4 + 0.15 = 17.55 s, just past the 17.5 s limit, where the count also ends.
    StepSeconds(0.15f);
    EXPECT_TRUE(ErrorUp());
    EXPECT_FALSE(overlay->isCounting());
    // The overlay stays up and keeps the back key blocked.
    EXPECT_TRUE(PanelUp());
    EXPECT_TRUE(SpinnerUp());
    EXPECT_TRUE(overlay->loaded);
}

TEST_F(HttpClientTest, LateSuccessLowersOverlayButLeavesErrorPanel) {
    scripted->SetSimulateTimeouts(false);
    engine::ScriptedReply late = ScriptedReply::Ok("\"OK\"");
    // Longer than both the 17.5 s error limit and the request's own 18 s timeout, which is why
    // simulated timeouts are off here.
    late.delaySeconds = 20.0f;
    scripted->SetReply(kPath, late);
    std::vector<engine::HttpResponse> answers;
    Post(answers);
    StepSeconds(18.0f);
    EXPECT_TRUE(ErrorUp());
    // 18.0 + 2.5 = 20.5 s, past the 20 s delay. Lowering the overlay takes down the panel and the
    // spinner but not the error panel, which a later accepted foreground post hides.
    StepSeconds(2.5f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(SpinnerUp());
    EXPECT_TRUE(ErrorUp());
    EXPECT_FALSE(overlay->loaded);
}

TEST_F(HttpClientTest, TimeoutAnswerLeavesOverlayCountingToTheErrorPanel) {
    // The body contains "timeout", so the reply goes straight to the callback without a resend,
    // connecting is cleared and the overlay keeps counting.
    scripted->QueueReply(kPath, ScriptedReply::Status(500, std::string("request timeout")));
    std::vector<engine::HttpResponse> answers;
    Post(answers);
    StepFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(scripted->CountTo(kPath), 1);
    EXPECT_FALSE(client->connecting);
    StepSeconds(17.0f);
    EXPECT_FALSE(ErrorUp());
    StepSeconds(0.6f);
    EXPECT_TRUE(ErrorUp());

    // A new foreground post hides the error panel and starts a fresh sequence from the panel alone.
    scripted->SetReply(kPath, ScriptedReply::Never());
    scripted->SetSimulateTimeouts(false);
    // Accepted because the timeout answer cleared connecting. The count restarts from zero: 17.3 s
    // is too early again and 17.6 s is past the limit.
    Post(answers);
    EXPECT_FALSE(ErrorUp());
    EXPECT_TRUE(PanelUp());
    EXPECT_TRUE(overlay->isCounting());
    StepSeconds(17.3f);
    EXPECT_FALSE(ErrorUp());
    StepSeconds(0.3f);
    EXPECT_TRUE(ErrorUp());
}

// Shows the order of steps in a foreground post: the reachability check switches the error panel
// on before the connecting flag is tested, and raising the overlay, which only an accepted post
// reaches, switches it off.
TEST_F(HttpClientTest, NoReachableNetworkSwitchesErrorPanelOnAndTheRaisedOverlayHidesIt) {
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    scripted->SetReply(kPath, ScriptedReply::Failure(engine::HttpError::ResolveFailed));
    std::vector<engine::HttpResponse> answers;
    // A dropped post (another in flight) leaves the error panel showing.
    client->connecting = true;
    Post(answers);
    EXPECT_TRUE(ErrorUp());
    client->connecting = false;
    Post(answers);
    EXPECT_FALSE(ErrorUp());
    StepFrames(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, 500);
    EXPECT_TRUE(overlay->loaded);
    // Reachability is set through Device, outside the objects the fixture builds, so the test puts
    // a reachable network back for those that follow.
    engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace backend_test

namespace backend_test {
namespace {

// The header value of a request, or absent.
std::optional<std::string> HeaderOf(const engine::ScriptedRequestRecord& request, const std::string& name) {
    // The name must match exactly here. A missing header gives no value, which differs from an
    // empty one.
    for (const auto& [key, value] : request.headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

ScriptedReply SignInReply(const std::string& credential) {
    ScriptedReply reply = ScriptedReply::Ok("{\"msg\":\"OK\"}");
    reply.headers.emplace_back("x-session", credential);  // header names are matched without case
    return reply;
}

TEST_F(HttpClientTest, SessionFromASignInReplyIsSentOnEveryLaterRequestAndANewSignInReplacesIt) {
    const std::string backUrl = std::string(kHost) + "/User/Back";
    scripted->SetReply("/User/Back", ScriptedReply::Ok("\"OK\""));
    std::vector<engine::HttpResponse> answers;

    // Before any sign-in no credential goes out.
    Post(answers);
    StepFrames(3);
    ASSERT_EQ(scripted->RequestsTo(kPath).size(), 1u);
    EXPECT_FALSE(HeaderOf(scripted->RequestsTo(kPath)[0], HTTPClient::kSessionHeader));

    scripted->QueueReply("/User/Login", SignInReply("first-credential"));
    client->POST_New(std::string(kHost) + "/User/Login", "{}", [&](const engine::HttpResponse& r) {
        answers.push_back(r);
        // The login chain's next request, sent from the login reply's own callback, already carries it.
        client->POST_New_BackGround(backUrl, "{}", [](const engine::HttpResponse&) {});
    });
    StepFrames(3);
    EXPECT_EQ(client->session(), "first-credential");
    // Sent from inside the login callback, so the client must store the credential before it calls
    // back.
    ASSERT_EQ(scripted->RequestsTo("/User/Back").size(), 1u);
    EXPECT_EQ(HeaderOf(scripted->RequestsTo("/User/Back")[0], HTTPClient::kSessionHeader),
              "first-credential");

    // Replies without the header keep it; a failed resend goes out with it too.
    scripted->QueueReply(kPath, ScriptedReply::Status(500, std::string("boom")));
    scripted->QueueReply(kPath, ScriptedReply::Ok("\"OK\""));
    Post(answers);
    StepFrames(5);
    const auto sent = scripted->RequestsTo(kPath);
    // One request from before the sign-in, then the failed post and its resend at indexes 1 and 2.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(HeaderOf(sent[1], HTTPClient::kSessionHeader), "first-credential");
    EXPECT_EQ(HeaderOf(sent[2], HTTPClient::kSessionHeader), "first-credential");

    // A failed reply's header is not taken; a newer sign-in replaces the credential.
    ScriptedReply refused = ScriptedReply::Status(403, std::string("\"ERROR\""));
    refused.headers.emplace_back(HTTPClient::kSessionHeader, "forged");
    // Queued twice because the failed background post is resent once; both answers carry the
    // header, so neither attempt may change the session.
    scripted->QueueReply("/User/Back", refused);
    scripted->QueueReply("/User/Back", refused);
    client->POST_New_BackGround(backUrl, "{}", [](const engine::HttpResponse&) {});
    StepFrames(5);
    EXPECT_EQ(client->session(), "first-credential");
    scripted->QueueReply("/User/Login", SignInReply("second-credential"));
    client->POST_New(std::string(kHost) + "/User/Login", "{}",
                     [&](const engine::HttpResponse& r) { answers.push_back(r); });
    StepFrames(3);
    EXPECT_EQ(client->session(), "second-credential");
    Post(answers);
    StepFrames(3);
    EXPECT_EQ(HeaderOf(scripted->RequestsTo(kPath).back(), HTTPClient::kSessionHeader), "second-credential");
}

}  // namespace
}  // namespace backend_test
