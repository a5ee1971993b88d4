// The chat client against a real nats-server with the social keeper beside it.
#include "engine/net/nats_chat_client.h"

#include <gtest/gtest.h>
#include <nats/nats.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/chat_subjects.h"
#include "tests/support/chat_servers.h"

namespace {

struct Line {
    std::string channel, sender, text;
};

class Recorder : public engine::ChatListener {
public:
    void OnConnected() override { ++connected; }
    void OnDisconnected() override { ++disconnected; }
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override {
        for (size_t i = 0; i < channels.size(); ++i)
            if (results[i]) subscribed.push_back(channels[i]);
    }
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override {
        for (size_t i = 0; i < messages.size(); ++i) lines.push_back({channel, senders[i], messages[i]});
    }
    int connected = 0, disconnected = 0;
    std::vector<std::string> subscribed;
    std::vector<Line> lines;
};

// One game-side client: its listener, serviced the way the lobby services it.
struct Player {
    Recorder events;
    std::unique_ptr<engine::NatsChatClient> client;
    std::string name;
};

class NatsChatClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(servers.Start(&error)) << error;
    }

    std::unique_ptr<Player> Join(const std::string& name, const std::vector<std::string>& channels) {
        auto player = std::make_unique<Player>();
        player->name = name;
        player->client = std::make_unique<engine::NatsChatClient>(player->events, servers.ClientSettings());
        EXPECT_TRUE(player->client->Connect("test", "1.5", name));
        EXPECT_TRUE(ServiceUntil({player.get()}, [&] { return player->events.connected > 0; }));
        EXPECT_TRUE(player->client->Subscribe(channels));
        EXPECT_TRUE(ServiceUntil({player.get()},
                                 [&] { return player->events.subscribed.size() >= channels.size(); }));
        return player;
    }

    // Services the clients until the condition holds; false if it did not within the limit.
    static bool ServiceUntil(const std::vector<Player*>& players, const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            for (Player* p : players) p->client->Service();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    test_support::ChatServers servers{SOCIAL_KEEPER_PROGRAM};
};

TEST_F(NatsChatClientTest, TwoClientsTalkOnAChannel) {
    auto a = Join("Alice", {"Global 1"});
    auto b = Join("Bob", {"Global 1"});
    auto c = Join("Carol", {"Global 2"});
    ASSERT_TRUE(a->client->PublishMessage("Global 1", "hello there"));
    ASSERT_TRUE(ServiceUntil({a.get(), b.get()},
                             [&] { return !a->events.lines.empty() && !b->events.lines.empty(); }));
    for (Player* p : {a.get(), b.get()}) {
        ASSERT_EQ(p->events.lines.size(), 1u);
        EXPECT_EQ(p->events.lines[0].channel, "Global 1");
        EXPECT_EQ(p->events.lines[0].sender, "Alice");
        EXPECT_EQ(p->events.lines[0].text, "hello there");
    }
    // Carol is on another channel: Bob's line there is the only one she gets.
    ASSERT_TRUE(b->client->PublishMessage("Global 2", "other room"));
    ASSERT_TRUE(ServiceUntil({c.get()}, [&] { return !c->events.lines.empty(); }));
    ASSERT_EQ(c->events.lines.size(), 1u);
    EXPECT_EQ(c->events.lines[0].text, "other room");
}

TEST_F(NatsChatClientTest, AHangulNicknameComesBackIntact) {
    const std::string nickname = "\xED\x95\x9C\xEA\xB8\x80 \xEB\x8B\x89.*";
    auto a = Join(nickname, {"KR"});
    ASSERT_TRUE(a->client->PublishMessage("KR", "\xEC\x95\x88\xEB\x85\x95"));
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return !a->events.lines.empty(); }));
    EXPECT_EQ(a->events.lines[0].sender, nickname);
    EXPECT_EQ(a->events.lines[0].text, "\xEC\x95\x88\xEB\x85\x95");
}

// A client connection made with the library directly, as a modified client would.
struct RawClient {
    static void OnError(natsConnection*, natsSubscription*, natsStatus status, void* closure) {
        if (status == NATS_NOT_PERMITTED) static_cast<RawClient*>(closure)->refused = true;
    }
    explicit RawClient(const engine::ChatSettings& settings) {
        natsOptions* options = nullptr;
        natsOptions_Create(&options);
        natsOptions_SetURL(options, settings.url.c_str());
        natsOptions_SetUserInfo(options, settings.user.c_str(), settings.password.c_str());
        natsOptions_SetErrorHandler(options, &RawClient::OnError, this);
        status = natsConnection_Connect(&connection, options);
        natsOptions_Destroy(options);
    }
    ~RawClient() { natsConnection_Destroy(connection); }
    natsConnection* connection = nullptr;
    natsStatus status = NATS_ERR;
    std::atomic<bool> refused{false};
};

TEST_F(NatsChatClientTest, OnlyTheKeeperPostsOnTheSystemChannel) {
    auto listener = Join("Listener", {"SYSTEM_6"});
    auto sender = Join("Sender", {"KR"});

    // A direct post on the system channel is refused by the server and reaches nobody.
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    const std::string forged = engine::chat_subjects::LineSubject("SYSTEM_6", "Forger");
    natsConnection_PublishString(raw.connection, forged.c_str(), "L_HERO1");
    natsConnection_FlushTimeout(raw.connection, 2000);
    ASSERT_TRUE(ServiceUntil({listener.get()}, [&] { return raw.refused.load(); }));

    // Announcements go through the keeper: an out-of-range number is dropped, a valid one posted under
    // the sender's name. The keeper handles them in order, so the second arriving shows the first dropped.
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", "L_ITEM999999"));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", "ITEMx"));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", "L_ITEM12"));
    ASSERT_TRUE(
        ServiceUntil({listener.get(), sender.get()}, [&] { return !listener->events.lines.empty(); }));
    ASSERT_EQ(listener->events.lines.size(), 1u);
    EXPECT_EQ(listener->events.lines[0].channel, "SYSTEM_6");
    EXPECT_EQ(listener->events.lines[0].sender, "Sender");
    EXPECT_EQ(listener->events.lines[0].text, "L_ITEM12");
}

TEST_F(NatsChatClientTest, ARestartedServerIsConnectedAgain) {
    auto a = Join("Alice", {"KR"});
    servers.StopServer();
    ASSERT_TRUE(
        ServiceUntil({a.get()}, [&] { return a->client->State() == engine::ChatState::Disconnected; }));
    EXPECT_GE(a->events.disconnected, 1);
    // While the server is down, connecting fails and reads as disconnected again.
    ASSERT_TRUE(a->client->Connect("test", "1.5", "Alice"));
    ASSERT_TRUE(
        ServiceUntil({a.get()}, [&] { return a->client->State() == engine::ChatState::Disconnected; }));

    std::string error;
    ASSERT_TRUE(servers.StartServerAgain(&error)) << error;
    // The game connects again whenever servicing finds the client disconnected, and subscribes on connection.
    const int before = a->events.connected;
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] {
        if (a->client->State() == engine::ChatState::Disconnected) a->client->Connect("test", "1.5", "Alice");
        return a->events.connected > before;
    }));
    ASSERT_TRUE(a->client->Subscribe({"KR"}));
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return a->events.subscribed.size() >= 2; }));
    ASSERT_TRUE(a->client->PublishMessage("KR", "back"));
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return !a->events.lines.empty(); }));
    EXPECT_EQ(a->events.lines.back().text, "back");
}

TEST_F(NatsChatClientTest, NothingIsSentBeforeTheClientIsReady) {
    Recorder events;
    engine::NatsChatClient client(events, servers.ClientSettings());
    EXPECT_FALSE(client.PublishMessage("KR", "early"));
    EXPECT_FALSE(client.Subscribe({"KR"}));
    // A wrong password never connects.
    engine::ChatSettings wrong = servers.ClientSettings();
    wrong.password = "wrong";
    engine::NatsChatClient refused(events, wrong);
    ASSERT_TRUE(refused.Connect("test", "1.5", "Eve"));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (refused.State() != engine::ChatState::Disconnected && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    refused.Service();
    EXPECT_EQ(refused.State(), engine::ChatState::Disconnected);
    EXPECT_EQ(events.connected, 0);
}

}  // namespace
