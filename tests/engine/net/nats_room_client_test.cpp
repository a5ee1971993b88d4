// The plaza's room service against a real nats-server with the social keeper seating the players.
#include "engine/net/nats_room_client.h"

#include <gtest/gtest.h>
#include <nats/nats.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/room_protocol.h"
#include "tests/support/chat_servers.h"

namespace {

namespace protocol = engine::room_protocol;

struct Call {
    int32_t seat;
    std::string name;
    engine::RoomArgs args;
};

class Recorder : public engine::RoomListener {
public:
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinRandomFailed(const std::string& reason) override { failures.push_back(reason); }
    void OnCreateRoomFailed(const std::string& reason) override { failures.push_back(reason); }
    void OnJoinedRoom() override { ++joined; }
    void OnPlayerEnteredRoom(const engine::RoomPlayer& p) override { entered.push_back(p); }
    void OnPlayerLeftRoom(const engine::RoomPlayer& p) override { left.push_back(p); }
    void OnDisconnected() override { ++disconnected; }
    void OnInstantiate(const engine::RoomPlayer& owner, const std::string& path,
                       const engine::RoomVector&) override {
        calls.push_back({owner.seat, "instantiate:" + path, {}});
    }
    void OnRemoteCall(const engine::RoomPlayer& sender, const std::string& name,
                      const engine::RoomArgs& args) override {
        calls.push_back({sender.seat, name, args});
    }
    void OnPosition(const engine::RoomPlayer& sender, const engine::RoomVector& p) override {
        positions[sender.seat] = p;
    }
    int connected = 0, joined = 0, disconnected = 0;
    std::vector<std::string> failures;
    std::vector<engine::RoomPlayer> entered, left;
    std::vector<Call> calls;
    std::map<int32_t, engine::RoomVector> positions;

    std::vector<Call> From(int32_t seat) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.seat == seat) out.push_back(c);
        return out;
    }
};

struct Player {
    Recorder events;
    std::unique_ptr<engine::NatsRoomClient> client;
};

class NatsRoomClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(servers.Start(&error)) << error;
    }

    static bool ServiceUntil(const std::vector<Player*>& players, const std::function<bool()>& condition,
                             double seconds = 10.0) {
        const auto limit = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(seconds));
        for (;;) {
            for (Player* p : players) p->client->Service();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::unique_ptr<Player> Connect(const std::string& name) {
        auto player = std::make_unique<Player>();
        player->client = std::make_unique<engine::NatsRoomClient>(player->events, servers.ClientSettings());
        EXPECT_TRUE(player->client->Connect("0", name));
        EXPECT_TRUE(ServiceUntil({player.get()}, [&] { return player->events.connected > 0; }));
        return player;
    }

    // Connects and joins a random room, with message dispatch on as the plaza scene turns it on.
    std::unique_ptr<Player> Enter(const std::string& name) {
        auto player = Connect(name);
        EXPECT_TRUE(player->client->JoinRandomRoom());
        EXPECT_TRUE(ServiceUntil({player.get()}, [&] { return player->events.joined > 0; }));
        player->client->SetDispatch(true);
        return player;
    }

    static std::vector<Player*> All(const std::vector<std::unique_ptr<Player>>& players) {
        std::vector<Player*> out;
        for (const auto& p : players) out.push_back(p.get());
        return out;
    }

    test_support::ChatServers servers{SOCIAL_KEEPER_PROGRAM};
};

TEST_F(NatsRoomClientTest, TheTwentyFirstPlayerGetsANewRoomAndARaceForTheLastSeatSeatsOne) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 19; ++i) players.push_back(Enter("p" + std::to_string(i)));
    const std::string first = players[0]->client->RoomName();
    for (const auto& p : players) EXPECT_EQ(p->client->RoomName(), first);

    // Two players ask at once for the last seat: one gets it, the other a new room.
    auto a = Connect("racer_a");
    auto b = Connect("racer_b");
    ASSERT_TRUE(a->client->JoinRandomRoom());
    ASSERT_TRUE(b->client->JoinRandomRoom());
    ASSERT_TRUE(ServiceUntil({a.get(), b.get()}, [&] { return a->events.joined && b->events.joined; }));
    const bool aInFirst = a->client->RoomName() == first;
    const bool bInFirst = b->client->RoomName() == first;
    EXPECT_NE(aInFirst, bInFirst);
    Player* late = aInFirst ? b.get() : a.get();
    EXPECT_EQ(late->client->Players().size(), 1u);

    // The room is full: every member knows twenty, and the next player goes to the other room.
    Player* seated = aInFirst ? a.get() : b.get();
    players.push_back(std::move(aInFirst ? a : b));
    ASSERT_TRUE(ServiceUntil(All(players), [&] { return players[0]->client->Players().size() == 20; }));
    EXPECT_EQ(seated->client->Players().size(), 20u);
    auto next = Enter("p21");
    EXPECT_EQ(next->client->RoomName(), late->client->RoomName());
}

TEST_F(NatsRoomClientTest, ASeatedNicknameIsRefused) {
    auto a = Enter("Alice");
    auto twin = Connect("Alice");
    ASSERT_TRUE(twin->client->JoinRandomRoom());
    ASSERT_TRUE(ServiceUntil({twin.get()}, [&] { return !twin->events.failures.empty(); }));
    EXPECT_EQ(twin->events.failures[0], "name_taken");
    EXPECT_FALSE(twin->client->InRoom());
    // Once Alice leaves, the name is free again.
    a->client->Disconnect();
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return a->events.disconnected > 0; }));
    ASSERT_TRUE(twin->client->JoinRandomRoom());
    ASSERT_TRUE(ServiceUntil({twin.get()}, [&] { return twin->events.joined > 0; }));
}

TEST_F(NatsRoomClientTest, ANewcomerGetsEveryAvatarsBufferedCallsInOrderExactlyOnce) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 19; ++i) players.push_back(Enter("avatar" + std::to_string(i)));
    for (const auto& p : players) {
        const int32_t seat = p->client->LocalPlayer().seat;
        ASSERT_TRUE(p->client->Instantiate("Square/Hero/1", {1, 0, 2}));
        ASSERT_TRUE(p->client->SendCall("Set_Chroma", engine::RoomTarget::AllBuffered, {int32_t{2}}));
        ASSERT_TRUE(
            p->client->SendCall("set_userindex", engine::RoomTarget::AllBuffered, {int32_t{1000 + seat}}));
        ASSERT_TRUE(p->client->SendCall(
            "set_stat", engine::RoomTarget::AllBuffered,
            {std::vector<int32_t>(28, seat), std::vector<float>(7, 1.5f), std::vector<int32_t>(6, 1),
             std::vector<int32_t>(6, 2), std::vector<int32_t>(6, 3)}));
    }
    auto newcomer = Connect("newcomer");
    ASSERT_TRUE(newcomer->client->JoinRandomRoom());
    ASSERT_TRUE(ServiceUntil({newcomer.get()}, [&] { return newcomer->events.joined > 0; }));
    // Held until the plaza scene starts.
    newcomer->client->Service();
    EXPECT_TRUE(newcomer->events.calls.empty());
    newcomer->client->SetDispatch(true);
    ASSERT_TRUE(ServiceUntil({newcomer.get()}, [&] { return newcomer->events.calls.size() >= 19 * 4; }));

    // A plain call sent after them by each avatar arrives after the buffered ones; by then a repeat of
    // any buffered call would have arrived too.
    for (const auto& p : players) ASSERT_TRUE(p->client->SendCall("marker", engine::RoomTarget::All, {}));
    ASSERT_TRUE(ServiceUntil(All(players), [] { return true; }));
    ASSERT_TRUE(ServiceUntil({newcomer.get()}, [&] { return newcomer->events.calls.size() >= 19 * 5; }));
    EXPECT_EQ(newcomer->events.calls.size(), 19u * 5);
    for (const auto& p : players) {
        const int32_t seat = p->client->LocalPlayer().seat;
        const std::vector<Call> got = newcomer->events.From(seat);
        ASSERT_EQ(got.size(), 5u) << "seat " << seat;
        EXPECT_EQ(got[0].name, "instantiate:Square/Hero/1");
        EXPECT_EQ(got[1].name, "Set_Chroma");
        EXPECT_EQ(got[2].name, "set_userindex");
        EXPECT_EQ(std::get<int32_t>(got[2].args[0]), 1000 + seat);
        EXPECT_EQ(got[3].name, "set_stat");
        ASSERT_EQ(got[3].args.size(), 5u);
        EXPECT_EQ(std::get<std::vector<int32_t>>(got[3].args[0]), std::vector<int32_t>(28, seat));
        EXPECT_EQ(std::get<std::vector<float>>(got[3].args[1]), std::vector<float>(7, 1.5f));
        EXPECT_EQ(got[4].name, "marker");
    }
    EXPECT_EQ(newcomer->client->Players().size(), 20u);
    EXPECT_EQ(newcomer->client->DroppedMessages(), 0);
}

TEST_F(NatsRoomClientTest, ALeaversCallsAreNotReplayed) {
    auto leaver = Enter("leaver");
    auto stayer = Enter("stayer");
    ASSERT_TRUE(leaver->client->SendCall("set_userindex", engine::RoomTarget::AllBuffered, {int32_t{1}}));
    ASSERT_TRUE(stayer->client->SendCall("set_userindex", engine::RoomTarget::AllBuffered, {int32_t{2}}));
    ASSERT_TRUE(ServiceUntil({leaver.get(), stayer.get()}, [&] { return !stayer->events.calls.empty(); }));
    const int32_t leaverSeat = leaver->client->LocalPlayer().seat;
    leaver->client->Disconnect();
    ASSERT_TRUE(ServiceUntil({leaver.get(), stayer.get()}, [&] { return !stayer->events.left.empty(); }));
    EXPECT_EQ(stayer->events.left[0].name, "leaver");

    auto newcomer = Enter("newcomer");
    ASSERT_TRUE(stayer->client->SendCall("marker", engine::RoomTarget::All, {}));
    ASSERT_TRUE(
        ServiceUntil({newcomer.get(), stayer.get()}, [&] { return newcomer->events.calls.size() >= 2; }));
    ASSERT_EQ(newcomer->events.calls.size(), 2u);
    EXPECT_EQ(newcomer->events.calls[0].name, "set_userindex");
    EXPECT_EQ(std::get<int32_t>(newcomer->events.calls[0].args[0]), 2);
    EXPECT_EQ(newcomer->events.calls[1].name, "marker");
    EXPECT_TRUE(newcomer->events.From(leaverSeat).empty());
    EXPECT_EQ(newcomer->client->Players().size(), 2u);
}

TEST_F(NatsRoomClientTest, AClientThatStopsBeatingIsGoneWithinFiveSeconds) {
    auto watcher = Enter("watcher");
    auto silent = Enter("silent");
    ASSERT_TRUE(ServiceUntil({watcher.get()}, [&] { return watcher->client->Players().size() == 2; }));
    // The process hangs or dies without leaving: its connection may even stay open.
    silent->client->StopHeartbeatForTest();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() < limit) {
        watcher->client->Service();
        gone = !watcher->events.left.empty();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(gone);
    EXPECT_EQ(watcher->events.left[0].name, "silent");
    EXPECT_EQ(watcher->client->Players().size(), 1u);
}

TEST_F(NatsRoomClientTest, PositionsAndPlainCallsKeepTheirPlaceAfterBufferedCalls) {
    auto a = Enter("a");
    auto b = Enter("b");
    ASSERT_TRUE(ServiceUntil({a.get(), b.get()}, [&] { return a->client->Players().size() == 2; }));
    // The plain call is sent after the buffered one, and the receiver runs them in that order even though
    // they travel on different paths.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(a->client->SendCall("buffered", engine::RoomTarget::AllBuffered, {int32_t{i}}));
        ASSERT_TRUE(a->client->SendCall("plain", engine::RoomTarget::All, {int32_t{i}}));
    }
    ASSERT_TRUE(a->client->SendPosition({3, 0, -12}));
    ASSERT_TRUE(ServiceUntil(
        {a.get(), b.get()}, [&] { return b->events.calls.size() >= 40 && b->events.positions.size() == 1; }));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(b->events.calls[2 * i].name, "buffered");
        EXPECT_EQ(b->events.calls[2 * i + 1].name, "plain");
        EXPECT_EQ(std::get<int32_t>(b->events.calls[2 * i + 1].args[0]), i);
    }
    EXPECT_EQ(b->events.positions[a->client->LocalPlayer().seat], (engine::RoomVector{3, 0, -12}));
    // The sender ran its own calls at once.
    EXPECT_EQ(a->events.calls.size(), 40u);
}

// A connection made with the library directly, as a modified client would.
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
    void Publish(const std::string& subject, const std::string& payload) {
        natsConnection_Publish(connection, subject.c_str(), payload.data(), static_cast<int>(payload.size()));
        natsConnection_FlushTimeout(connection, 2000);
    }
    natsConnection* connection = nullptr;
    natsStatus status = NATS_ERR;
    std::atomic<bool> refused{false};
};

TEST_F(NatsRoomClientTest, AConnectionTheServerReportsGoneLosesItsSeatThoughItsBeatsGoOn) {
    auto watcher = Enter("watcher");
    // A player joins on one connection, giving that connection's id, and another connection keeps its
    // seat's heartbeat going: only the server's report that the first connection is gone can free it.
    auto joiner = std::make_unique<RawClient>(servers.ClientSettings());
    ASSERT_EQ(joiner->status, NATS_OK);
    protocol::JoinRequest join;
    join.name = "vanishing";
    char server[128] = {};
    ASSERT_EQ(natsConnection_GetClientID(joiner->connection, &join.connection), NATS_OK);
    ASSERT_EQ(natsConnection_GetConnectedServerId(joiner->connection, server, sizeof(server)), NATS_OK);
    join.server = server;
    const std::string body = protocol::EncodeJoinRequest(join);
    natsMsg* answer = nullptr;
    ASSERT_EQ(natsConnection_Request(&answer, joiner->connection, std::string(protocol::kJoinSubject).c_str(),
                                     body.data(), static_cast<int>(body.size()), 5000),
              NATS_OK);
    const std::optional<protocol::JoinReply> reply =
        protocol::DecodeJoinReply(std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)));
    natsMsg_Destroy(answer);
    ASSERT_TRUE(reply && reply->ok);
    ASSERT_EQ(reply->room, watcher->client->RoomName());
    RawClient beater(servers.ClientSettings());
    ASSERT_EQ(beater.status, NATS_OK);
    std::atomic<bool> beating{true};
    std::thread beats([&] {
        while (beating) {
            beater.Publish(protocol::HeartbeatSubject(reply->room, reply->seat), reply->session);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // The room hears of the newcomer at its first heartbeat.
    if (!ServiceUntil({watcher.get()}, [&] { return watcher->client->Players().size() == 2; })) {
        beating = false;
        beats.join();
        FAIL() << "the watcher never saw the newcomer";
    }
    // The process dies: its connection closes without a leave.
    natsConnection_Close(joiner->connection);
    const bool gone = ServiceUntil({watcher.get()}, [&] { return !watcher->events.left.empty(); });
    beating = false;
    beats.join();
    ASSERT_TRUE(gone);
    EXPECT_EQ(watcher->events.left[0].name, "vanishing");
    EXPECT_EQ(watcher->client->Players().size(), 1u);
}

TEST_F(NatsRoomClientTest, TheRoomHearsOfANewcomerOnlyOnceItReadsTheRoom) {
    // Room-mates answer an arrival at once (the plaza resends positions); the newcomer subscribes to the
    // room only after its seat is given. So the arrival is announced at the newcomer's first heartbeat,
    // which it sends once subscribed: a seat taken without a beat is not yet heard of.
    auto watcher = Enter("watcher");
    RawClient joiner(servers.ClientSettings());
    ASSERT_EQ(joiner.status, NATS_OK);
    protocol::JoinRequest join;
    join.name = "quiet";
    const std::string body = protocol::EncodeJoinRequest(join);
    natsMsg* answer = nullptr;
    ASSERT_EQ(natsConnection_Request(&answer, joiner.connection, std::string(protocol::kJoinSubject).c_str(),
                                     body.data(), static_cast<int>(body.size()), 5000),
              NATS_OK);
    const std::optional<protocol::JoinReply> reply =
        protocol::DecodeJoinReply(std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)));
    natsMsg_Destroy(answer);
    ASSERT_TRUE(reply && reply->ok);
    EXPECT_FALSE(ServiceUntil(
        {watcher.get()}, [&] { return !watcher->events.entered.empty(); }, 0.5));
    joiner.Publish(protocol::HeartbeatSubject(reply->room, reply->seat), reply->session);
    ASSERT_TRUE(ServiceUntil({watcher.get()}, [&] { return !watcher->events.entered.empty(); }));
    EXPECT_EQ(watcher->events.entered[0].name, "quiet");
    // Later beats announce nothing more.
    joiner.Publish(protocol::HeartbeatSubject(reply->room, reply->seat), reply->session);
    ServiceUntil(
        {watcher.get()}, [] { return false; }, 0.5);
    EXPECT_EQ(watcher->events.entered.size(), 1u);
}

TEST_F(NatsRoomClientTest, MalformedMessagesAreDroppedAndCounted) {
    auto a = Enter("a");
    auto b = Enter("b");
    ASSERT_TRUE(ServiceUntil({a.get(), b.get()}, [&] { return b->client->Players().size() == 2; }));
    const engine::RoomPlayer sender = a->client->LocalPlayer();
    const std::string epoch = std::to_string(sender.epoch);
    const std::string subject = protocol::PlainSubject(a->client->RoomName(), sender.seat);
    const std::vector<std::string> bad = {
        "not json",
        "[]",
        R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"x","a":[{"q":1}]})",
        R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"x","a":[{"i":1.5}]})",
        R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"x","a":[{"i":99999999999}]})",
        R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"x","a":[{"s":"\u00ff\ud800"}]})",
        R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"","a":[]})",
        R"({"k":1,"e":)" + epoch + R"(,"b":0,"p":[1,null,3]})",
        R"({"k":1,"e":)" + epoch + R"(,"b":0,"p":[1,2]})",
        R"({"k":1,"e":)" + epoch + R"(,"b":0,"p":[1,2,1e39]})",
        R"({"k":2,"e":)" + epoch + R"(,"b":0,"n":"Square/Hero/1","p":[0,0,0]})",
        R"({"k":7,"e":)" + epoch + R"(,"b":0})",
    };
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    for (const std::string& payload : bad) raw.Publish(subject, payload);
    raw.Publish(subject, R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"good","a":[{"i":1}]})");
    ASSERT_TRUE(ServiceUntil({a.get(), b.get()}, [&] { return !b->events.calls.empty(); }));
    ASSERT_EQ(b->events.calls.size(), 1u);
    EXPECT_EQ(b->events.calls[0].name, "good");
    EXPECT_EQ(b->client->DroppedMessages(), static_cast<int64_t>(bad.size()));
}

TEST_F(NatsRoomClientTest, ClientsHaveNoJetStreamAndCannotSpeakForTheKeeper) {
    auto a = Enter("a");
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    // Making a consumer that delivers somewhere else, or announcing a membership, is refused.
    raw.Publish("$JS.API.CONSUMER.CREATE.PLAZA_CALLS", R"({"stream_name":"PLAZA_CALLS"})");
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return raw.refused.load(); }));
    raw.refused = false;
    raw.Publish(protocol::EventSubject(a->client->RoomName()),
                R"({"event":"left","seat":0,"name":"a","epoch":1})");
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return raw.refused.load(); }));
    a->client->Service();
    EXPECT_TRUE(a->events.left.empty());
}

TEST_F(NatsRoomClientTest, ALostServerDisconnectsTheRoom) {
    auto a = Enter("a");
    servers.StopServer();
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return a->events.disconnected > 0; }));
    EXPECT_FALSE(a->client->InRoom());
    EXPECT_EQ(a->client->State(), engine::RoomState::Disconnected);
}

}  // namespace
