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
#include "tests/support/chat_tickets.h"
#include "tools/local_backend/chat_ticket.h"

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
        player->client = std::make_unique<engine::NatsChatClient>(
            player->events,
            test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), name));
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

    // The backend's grant of an announcement of `nickname`'s account, and the announcement as the game
    // hands it to the chat client with its grant.
    std::string Grant(const std::string& nickname, const std::string& message) const {
        return local_backend::chat_ticket::GrantAnnouncement(servers.ticketKey(),
                                                             test_support::AccountOf(nickname), message,
                                                             local_backend::chat_ticket::Now());
    }
    std::string WithGrant(const std::string& nickname, const std::string& message) const {
        return message + engine::chat_subjects::kGrantSeparator + Grant(nickname, message);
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
    // Sends with the given requester headers (a modified client may add any), and waits for the answer
    // when `answer` is given ("" when none came).
    void Send(const std::string& subject, const std::string& payload, const std::vector<std::string>& headers,
              std::string* answer = nullptr, const std::string& grant = {}) {
        natsSubscription* inbox = nullptr;
        const std::string reply = "_INBOX.raw" + std::to_string(++sent);
        if (answer) natsConnection_SubscribeSync(&inbox, connection, reply.c_str());
        natsMsg* message = nullptr;
        natsMsg_Create(&message, subject.c_str(), answer ? reply.c_str() : nullptr, payload.data(),
                       static_cast<int>(payload.size()));
        for (const std::string& header : headers)
            natsMsgHeader_Add(message, "Nats-Request-Info", header.c_str());
        if (!grant.empty()) natsMsgHeader_Set(message, engine::chat_subjects::kGrantHeader, grant.c_str());
        natsConnection_PublishMsg(connection, message);
        natsMsg_Destroy(message);
        natsConnection_FlushTimeout(connection, 2000);
        if (!answer) return;
        answer->clear();
        natsMsg* got = nullptr;
        if (natsSubscription_NextMsg(&got, inbox, 3000) == NATS_OK) {
            *answer = std::string(natsMsg_GetData(got), natsMsg_GetDataLength(got));
            natsMsg_Destroy(got);
        }
        natsSubscription_Destroy(inbox);
    }
    // A requester header as the server writes one, naming connection `id` of this client's server.
    std::string HeaderNaming(uint64_t id) const {
        char server[256] = {};
        natsConnection_GetConnectedServerId(connection, server, sizeof(server));
        return std::string(R"({"acc":"GAME","server":")") + server + R"(","id":)" + std::to_string(id) + "}";
    }
    uint64_t OwnId() const {
        uint64_t id = 0;
        natsConnection_GetClientID(connection, &id);
        return id;
    }
    int sent = 0;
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

    // Announcements go through the keeper: an out-of-range number is dropped, and so is one without the
    // backend's grant of it for the sender's account; a valid one is posted under the sender's name. The
    // keeper handles them in order, so the last arriving shows the others dropped.
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", WithGrant("Sender", "L_ITEM999999")));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", WithGrant("Sender", "ITEMx")));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", "L_ITEM13"));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", WithGrant("Listener", "L_ITEM14")));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", "L_ITEM15\n" + Grant("Sender", "L_ITEM16")));
    ASSERT_TRUE(sender->client->PublishMessage("SYSTEM_6", WithGrant("Sender", "L_ITEM12")));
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
    // The state turns on the connection's thread before its event is posted, so both are awaited.
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] {
        return a->client->State() == engine::ChatState::Disconnected && a->events.disconnected >= 1;
    }));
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

TEST_F(NatsChatClientTest, ALineAndAnAnnouncementCarryTheSendersOwnNickname) {
    auto listener = Join("Listener", {"KR", "SYSTEM_6"});
    // A client that shows Alice's ticket and claims to be someone else speaks as Alice.
    auto alice = std::make_unique<Player>();
    alice->client = std::make_unique<engine::NatsChatClient>(
        alice->events,
        test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), "Alice"));
    ASSERT_TRUE(alice->client->Connect("test", "1.5", "GM"));
    ASSERT_TRUE(ServiceUntil({alice.get()}, [&] { return alice->events.connected > 0; }));
    ASSERT_TRUE(alice->client->PublishMessage("KR", "who am i"));
    ASSERT_TRUE(alice->client->PublishMessage("SYSTEM_6", WithGrant("Alice", "L_HERO1")));
    // A modified client bound as Bob names another sender in the announcement's subject.
    RawClient bob(servers.ClientSettings());
    ASSERT_EQ(bob.status, NATS_OK);
    std::string answer;
    bob.Send("chat.bind", test_support::TicketFor(servers.ticketKey(), "Bob"), {}, &answer);
    ASSERT_EQ(answer, "OK");
    bob.Send(engine::chat_subjects::AnnounceSubject("Admin"), "L_ITEM12", {}, &answer,
             Grant("Bob", "L_ITEM12"));
    EXPECT_EQ(answer, "OK");
    ASSERT_TRUE(
        ServiceUntil({listener.get(), alice.get()}, [&] { return listener->events.lines.size() >= 3; }));
    for (const Line& line : listener->events.lines) {
        if (line.text == "L_ITEM12") {
            EXPECT_EQ(line.sender, "Bob");
        } else {
            EXPECT_EQ(line.sender, "Alice") << line.text;
        }
    }
    // Nor may any client post on a channel itself.
    bob.refused = false;
    natsConnection_PublishString(bob.connection, engine::chat_subjects::LineSubject("KR", "Carol").c_str(),
                                 "x");
    natsConnection_FlushTimeout(bob.connection, 2000);
    ASSERT_TRUE(ServiceUntil({listener.get()}, [&] { return bob.refused.load(); }));
}

TEST_F(NatsChatClientTest, ATicketThatDoesNotHoldBindsNothingAndItsLinesAreNotPosted) {
    auto listener = Join("Listener", {"KR", "SYSTEM_6"});
    namespace tickets = local_backend::chat_ticket;
    const std::string key = servers.ticketKey();
    const int64_t now = tickets::Now();
    const std::string good = tickets::Issue(key, 7, "Bob", now);
    // The same ticket with the account or the nickname changed, one expired, one signed with another key,
    // one for a time no ticket lives to, none at all, and the good one beside server headers not its own.
    std::string otherAccount = good;
    otherAccount.replace(0, 1, "8");
    std::string otherName = good;
    otherName.replace(otherName.find('.') + 1, 2, "43");  // "Bob" -> "Cob"
    struct Case {
        const char* what;
        std::string ticket;
        int headerCopies;  // requester headers the client adds itself, each naming its own connection
    };
    const Case cases[] = {
        {"another account", otherAccount, 0},
        {"another nickname", otherName, 0},
        {"expired", tickets::Issue(key, 7, "Bob", now - 2 * tickets::kLifetimeSeconds), 0},
        {"another key", tickets::Issue("someotherkey", 7, "Bob", now), 0},
        {"too far ahead", tickets::Issue(key, 7, "Bob", now + tickets::kLifetimeSeconds), 0},
        {"empty", "", 0},
        // One copy of its own the server replaces by its own; more it leaves, and adds its own after them.
        {"server's header repeated", good, 2},
        {"three headers", good, 3},
    };
    for (const Case& c : cases) {
        RawClient raw(servers.ClientSettings());
        ASSERT_EQ(raw.status, NATS_OK);
        std::vector<std::string> headers(static_cast<size_t>(c.headerCopies), raw.HeaderNaming(raw.OwnId()));
        std::string answer;
        raw.Send("chat.bind", c.ticket, headers, &answer);
        EXPECT_EQ(answer, "NO") << c.what;
        raw.Send(engine::chat_subjects::SaySubject("KR"), std::string("line: ") + c.what, {});
        raw.Send(engine::chat_subjects::AnnounceSubject("Bob"), "L_ITEM12", {}, &answer);
        EXPECT_EQ(answer, "UNBOUND") << c.what;
    }
    // A bound connection's line carrying requester headers of its own is refused too. The keeper takes
    // one connection's lines in order: once the last one is heard, every earlier one would have been.
    RawClient bound(servers.ClientSettings());
    std::string answer;
    bound.Send("chat.bind", good, {}, &answer);
    ASSERT_EQ(answer, "OK");
    const std::string own = bound.HeaderNaming(bound.OwnId());
    bound.Send(engine::chat_subjects::SaySubject("KR"), "forged header", {own, own});
    bound.Send(engine::chat_subjects::SaySubject("KR"), "genuine", {});
    ASSERT_TRUE(ServiceUntil({listener.get()}, [&] { return !listener->events.lines.empty(); }));
    ASSERT_EQ(listener->events.lines.size(), 1u);
    EXPECT_EQ(listener->events.lines[0].text, "genuine");
    EXPECT_EQ(listener->events.lines[0].sender, "Bob");
    EXPECT_NE(servers.KeeperLog().find("requester headers"), std::string::npos);
}

TEST_F(NatsChatClientTest, AnAnnouncementFloodReachesListenersAtTheBoundedRate) {
    auto listener = Join("Listener", {"SYSTEM_6", "KR"});
    RawClient flooder(servers.ClientSettings());
    std::string answer;
    flooder.Send("chat.bind", test_support::TicketFor(servers.ticketKey(), "Flood"), {}, &answer);
    ASSERT_EQ(answer, "OK");
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) {
        const std::string text = "L_ITEM" + std::to_string(1 + i % 10);
        natsMsg* announcement = nullptr;
        natsMsg_Create(&announcement, engine::chat_subjects::AnnounceSubject("Flood").c_str(), nullptr,
                       text.data(), static_cast<int>(text.size()));
        natsMsgHeader_Set(announcement, engine::chat_subjects::kGrantHeader, Grant("Flood", text).c_str());
        natsConnection_PublishMsg(flooder.connection, announcement);
        natsMsg_Destroy(announcement);
        natsConnection_Publish(flooder.connection, engine::chat_subjects::SaySubject("KR").c_str(), "spam",
                               4);
    }
    natsConnection_FlushTimeout(flooder.connection, 2000);
    // Whatever reaches the listener within a while, that much and no more.
    ServiceUntil({listener.get()},
                 [&] { return std::chrono::steady_clock::now() - started > std::chrono::seconds(2); });
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    int announcements = 0, lines = 0;
    for (const Line& line : listener->events.lines) (line.channel == "SYSTEM_6" ? announcements : lines)++;
    EXPECT_GE(announcements, 1);
    // The keeper's bound: one of each a second for an account, after a burst of three announcements and
    // five lines.
    EXPECT_LE(announcements, 3 + static_cast<int>(elapsed) + 1);
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, 5 + static_cast<int>(elapsed) + 1);
}

}  // namespace
