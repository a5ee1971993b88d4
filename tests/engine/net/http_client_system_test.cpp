/*
 * Checks how the engine's HTTP system ties a transport to the frame loop. Send queues a request on
 * the current transport, and stepping a frame pumps it, so callbacks run inside a frame and ahead
 * of the components' Update. Most tests swap in the scripted transport, whose replies are set by
 * path; one goes through curl to a real loopback server. The later tests cover what happens to
 * waiting requests when the transport is replaced or the engine shuts down.
 */
#include "engine/net/http_client_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/net/scripted_http_transport.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/engine_test.h"

namespace {

using engine::HttpClientSystem;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::ScriptedReply;

// Records, at each of its updates, whether the reply had already come in that frame.
class ReplyProbe : public engine::Behaviour {
public:
    bool replied = false;
    std::vector<bool> seenAtUpdate;

protected:
    void Update() override { seenAtUpdate.push_back(replied); }
};

// Sends a request from its OnDestroy, as a manager might report on its way out.
class FarewellSender : public engine::Behaviour {
public:
    // Both pointers lead to variables of the test and must be set before the object is destroyed,
    // because OnDestroy uses them unchecked.
    engine::RequestId* sent = nullptr;
    bool* called = nullptr;

protected:
    void OnDestroy() override {
        HttpRequest request;
        request.url = "http://127.0.0.1:1/bye";
        // The pointer is copied so that the callback does not capture this: the component is
        // already being destroyed and would be gone by the time a reply came.
        bool* flag = called;
        *sent = engine::Http().Send(request, [flag](const HttpResponse&) { *flag = true; });
    }
};

HttpRequest Post(std::string url, std::string body = "{}") {
    HttpRequest request;
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

class HttpClientSystemTest : public test_support::EngineTest {};

TEST_F(HttpClientSystemTest, HttpIsTheEnginesSystemAndUsesCurlUntilToldOtherwise) {
    HttpClientSystem& http = engine::Http();
    EXPECT_EQ(&http, &engine().System<HttpClientSystem>());
    EXPECT_NE(dynamic_cast<engine::CurlHttpTransport*>(&http.transport()), nullptr);
    engine::ScriptedHttpTransport& scripted = http.UseScripted();
    EXPECT_EQ(&http.transport(), &scripted);
}

TEST_F(HttpClientSystemTest, RepliesArriveAtPreUpdateInsideAFrameBeforeTheUpdates) {
    auto& scripted = engine::Http().UseScripted();
    scripted.SetReply("/User/Login", ScriptedReply::Ok("\"OK\""));
    auto* probe = engine::GameObject::Create("probe")->AddComponent<ReplyProbe>();
    std::optional<bool> inFrame;
    std::optional<int32_t> frame;
    engine::Http().Send(Post("http://backend.test/User/Login"), [&](const HttpResponse& r) {
        inFrame = engine().inFrame();
        frame = engine::Time::frameCount();
        probe->replied = true;
    });
    // Nothing is delivered by Send itself, even though the scripted reply is ready.
    EXPECT_FALSE(inFrame.has_value());
    StepFrames(1);
    ASSERT_TRUE(inFrame.has_value());
    EXPECT_TRUE(*inFrame);
    EXPECT_EQ(*frame, 1);
    // One frame gives one update, and it already sees the reply. Had replies come after the
    // updates, the entry would be false.
    EXPECT_EQ(probe->seenAtUpdate, (std::vector<bool>{true}));
}

TEST_F(HttpClientSystemTest, CurlRepliesFromALoopbackServerArriveInsideFrames) {
    net_test::LoopbackServer server;
    server.http().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "application/json");
    });
    ASSERT_TRUE(server.Start());
    engine::Http().UseCurl();

    std::vector<bool> inFrame;
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i) {
        engine::Http().Send(Post(server.Url("/echo"), "n" + std::to_string(i)), [&](const HttpResponse& r) {
            inFrame.push_back(engine().inFrame());
            bodies.push_back(r.body.value_or("<absent>"));
        });
    }
    EXPECT_TRUE(inFrame.empty());
    // Waiting on the network is real time: step frames until the replies are in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine::Http().inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(inFrame, (std::vector<bool>{true, true, true}));
    // The three requests run side by side and may be answered in any order, so the bodies are
    // sorted before comparing.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"n0", "n1", "n2"}));
    // Closes the client's connections before the server stops.
    engine::Http().UseScripted();
    server.Stop();
}

TEST_F(HttpClientSystemTest, ReplacingTheTransportFromACallbackDropsTheOldRequestsSafely) {
    auto& first = engine::Http().UseScripted();
    first.SetReply("/a", ScriptedReply::Ok("a"));
    // Stays unanswered, so this request is still waiting when the transport is replaced.
    first.SetReply("/b", ScriptedReply::Never());
    bool bCalled = false;
    engine::ScriptedHttpTransport* second = nullptr;
    engine::Http().Send(Post("http://backend.test/a"), [&](const HttpResponse&) {
        // Replaces the transport whose pump is still running this very callback, so the old one
        // has to last until that pump has returned. The reference first must not be used from here
        // on.
        second = &engine::Http().UseScripted();
        second->SetReply("/c", ScriptedReply::Ok("c"));
    });
    const engine::RequestId bId =
        engine::Http().Send(Post("http://backend.test/b"), [&](const HttpResponse&) { bCalled = true; });
    StepFrames(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&engine::Http().transport(), second);
    std::optional<std::string> c;
    // These use up ids in the new transport. The old request was the second one sent; if ids
    // started over with each transport, one of the four sent here would carry the same id, and the
    // Cancel below would hit it.
    for (int i = 0; i < 3; ++i) engine::Http().Send(Post("http://backend.test/d"), nullptr);
    engine::Http().Send(Post("http://backend.test/c"), [&](const HttpResponse& r) { c = r.body; });
    EXPECT_FALSE(engine::Http().Cancel(bId)) << "an id of the old transport names nothing in the new one";
    StepFrames(3);
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(c.value_or(""), "c");
    EXPECT_EQ(engine::Http().inFlight(), 0);
}

TEST_F(HttpClientSystemTest, ShutdownDropsRequestsInFlightAndSendsNothingAfter) {
    auto& scripted = engine::Http().UseScripted();
    scripted.SetReply("/hang", ScriptedReply::Never());
    bool called = false;
    engine::Http().Send(Post("http://backend.test/hang"), [&](const HttpResponse&) { called = true; });
    engine::RequestId farewellId = 1;
    bool farewellCalled = false;
    auto* farewell = engine::GameObject::Create("farewell")->AddComponent<FarewellSender>();
    farewell->sent = &farewellId;
    farewell->called = &farewellCalled;
    // The Ref turns false once the component is destroyed, which the raw pointer could not tell.
    engine::Ref<FarewellSender> ref(farewell);
    StepFrames(1);
    engine().Shutdown();
    // Gives any callback that outlived the shutdown a chance to run and be caught.
    StepFrames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(ref);
    EXPECT_EQ(farewellId, engine::kNoRequest) << "a send from OnDestroy at shutdown goes nowhere";
    EXPECT_FALSE(farewellCalled);
    EXPECT_EQ(engine::Http().inFlight(), 0);
    // The system can still be reached after shutdown, but it takes no more requests.
    EXPECT_EQ(engine::Http().Send(Post("http://backend.test/late"), nullptr), engine::kNoRequest);
}

}  // namespace
