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
#include "tests/support/chat_tickets.h"
#include "tools/local_backend/chat_ticket.h"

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
    void OnSeatLost() override { ++seatLost; }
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
    int connected = 0, joined = 0, disconnected = 0, seatLost = 0;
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
        player->client = std::make_unique<engine::NatsRoomClient>(
            player->events,
            test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), name));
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

    std::string Ticket(const std::string& name) const {
        return test_support::TicketFor(servers.ticketKey(), name);
    }

    test_support::ChatServers servers{SOCIAL_KEEPER_PROGRAM};
};

TEST_F(NatsRoomClientTest, TheTwentyFirstPlayerGetsANewRoomAndARaceForTheLastSeatSeatsOne) {
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < 19; ++i) players.push_back(Enter("p" + std::to_string(i)));
    const std::string first = players[0]->client->RoomName();
    for (const auto& p : players) EXPECT_EQ(p->client->RoomName(), first);

    // Two players ask at once for the last seat: one gets it, the other a new room.
    auto a = Connect("racerA");
    auto b = Connect("racerB");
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
    // The same name, and names that differ from it only in case, are one name.
    for (const char* name : {"alice", "ALICE"}) {
        auto other = Connect(name);
        ASSERT_TRUE(other->client->JoinRandomRoom());
        ASSERT_TRUE(ServiceUntil({other.get()}, [&] { return !other->events.failures.empty(); })) << name;
        EXPECT_EQ(other->events.failures[0], "name_taken") << name;
    }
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
    auto a = Enter("aa");
    auto b = Enter("bb");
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
    // Sends with requester headers of its own making, and returns the answer when one is asked for ("" when
    // none came).
    std::string Send(const std::string& subject, const std::string& payload,
                     const std::vector<std::string>& headers, bool answered) {
        natsSubscription* inbox = nullptr;
        const std::string reply = "_INBOX.raw" + std::to_string(++sent);
        if (answered) natsConnection_SubscribeSync(&inbox, connection, reply.c_str());
        natsMsg* message = nullptr;
        natsMsg_Create(&message, subject.c_str(), answered ? reply.c_str() : nullptr, payload.data(),
                       static_cast<int>(payload.size()));
        for (const std::string& header : headers)
            natsMsgHeader_Add(message, protocol::kRequesterHeader, header.c_str());
        natsConnection_PublishMsg(connection, message);
        natsMsg_Destroy(message);
        natsConnection_FlushTimeout(connection, 2000);
        std::string answer;
        natsMsg* got = nullptr;
        if (answered && natsSubscription_NextMsg(&got, inbox, 2000) == NATS_OK) {
            answer = std::string(natsMsg_GetData(got), natsMsg_GetDataLength(got));
            natsMsg_Destroy(got);
        }
        if (inbox) natsSubscription_Destroy(inbox);
        return answer;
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

// A seat taken by a bare connection, as a modified client would: joins, then beats as told.
struct RawSeat {
    std::optional<protocol::JoinReply> reply;
    std::string inbox;
    natsSubscription* welcomes = nullptr;
    ~RawSeat() {
        if (welcomes) natsSubscription_Destroy(welcomes);
    }
};

std::optional<protocol::JoinReply> RawJoin(natsConnection* connection, const std::string& name,
                                           const std::string& ticket) {
    protocol::JoinRequest join;
    join.name = name;
    join.ticket = ticket;
    const std::string body = protocol::EncodeJoinRequest(join);
    natsMsg* answer = nullptr;
    if (natsConnection_Request(&answer, connection, std::string(protocol::kJoinSubject).c_str(), body.data(),
                               static_cast<int>(body.size()), 5000) != NATS_OK)
        return std::nullopt;
    std::optional<protocol::JoinReply> reply =
        protocol::DecodeJoinReply(std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)));
    natsMsg_Destroy(answer);
    return reply;
}

// A beat that asks for the welcome on `inbox`.
void RawBeat(natsConnection* connection, const protocol::JoinReply& seat, const std::string& inbox) {
    const std::string subject = protocol::HeartbeatSubject(seat.room, seat.seat);
    const std::string epoch = std::to_string(seat.epoch);
    if (inbox.empty()) {
        natsConnection_PublishString(connection, subject.c_str(), epoch.c_str());
    } else {
        natsConnection_PublishRequestString(connection, subject.c_str(), inbox.c_str(), epoch.c_str());
    }
    natsConnection_FlushTimeout(connection, 2000);
}

TEST_F(NatsRoomClientTest, AConnectionTheServerReportsGoneLosesItsSeatAtOnce) {
    auto watcher = Enter("watcher");
    // A player joins on one connection and beats; another connection beats the same seat too, which
    // counts for nothing: the seat is the joining connection's.
    auto joiner = std::make_unique<RawClient>(servers.ClientSettings());
    ASSERT_EQ(joiner->status, NATS_OK);
    const std::optional<protocol::JoinReply> reply =
        RawJoin(joiner->connection, "vanisher", Ticket("vanisher"));
    ASSERT_TRUE(reply && reply->ok);
    ASSERT_EQ(reply->room, watcher->client->RoomName());
    RawBeat(joiner->connection, *reply, "_INBOX.vanisher");
    RawClient beater(servers.ClientSettings());
    ASSERT_EQ(beater.status, NATS_OK);
    std::atomic<bool> beating{true};
    std::thread beats([&] {
        while (beating) {
            RawBeat(beater.connection, *reply, "");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // The room hears of the newcomer at its first heartbeat.
    if (!ServiceUntil({watcher.get()}, [&] { return watcher->client->Players().size() == 2; })) {
        beating = false;
        beats.join();
        FAIL() << "the watcher never saw the newcomer";
    }
    // The process dies: its connection closes without a leave; the server's report frees the seat, well
    // before the missing beats would.
    natsConnection_Close(joiner->connection);
    const bool gone = ServiceUntil(
        {watcher.get()}, [&] { return !watcher->events.left.empty(); }, 2.5);
    beating = false;
    beats.join();
    ASSERT_TRUE(gone);
    EXPECT_EQ(watcher->events.left[0].name, "vanisher");
    EXPECT_EQ(watcher->client->Players().size(), 1u);
}

TEST_F(NatsRoomClientTest, TheRoomHearsOfANewcomerOnlyOnceItReadsTheRoom) {
    // Room-mates answer an arrival at once (the plaza resends positions); the newcomer subscribes to the
    // room only after its seat is given. So the arrival is announced at the newcomer's first heartbeat,
    // which it sends once subscribed: a seat taken without a beat is not yet heard of. The beat's answer
    // welcomes the newcomer with the room as it is then.
    auto watcher = Enter("watcher");
    RawClient joiner(servers.ClientSettings());
    ASSERT_EQ(joiner.status, NATS_OK);
    const std::optional<protocol::JoinReply> reply = RawJoin(joiner.connection, "quiet", Ticket("quiet"));
    ASSERT_TRUE(reply && reply->ok);
    EXPECT_FALSE(ServiceUntil(
        {watcher.get()}, [&] { return !watcher->events.entered.empty(); }, 0.5));
    natsSubscription* welcomes = nullptr;
    ASSERT_EQ(natsConnection_SubscribeSync(&welcomes, joiner.connection, "_INBOX.quiet"), NATS_OK);
    RawBeat(joiner.connection, *reply, "_INBOX.quiet");
    ASSERT_TRUE(ServiceUntil({watcher.get()}, [&] { return !watcher->events.entered.empty(); }));
    EXPECT_EQ(watcher->events.entered[0].name, "quiet");
    natsMsg* welcome = nullptr;
    ASSERT_EQ(natsSubscription_NextMsg(&welcome, welcomes, 5000), NATS_OK);
    const std::optional<protocol::Welcome> decoded =
        protocol::DecodeWelcome(std::string(natsMsg_GetData(welcome), natsMsg_GetDataLength(welcome)));
    natsMsg_Destroy(welcome);
    natsSubscription_Destroy(welcomes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->members.size(), 2u);
    // Later beats announce nothing more.
    RawBeat(joiner.connection, *reply, "");
    ServiceUntil(
        {watcher.get()}, [] { return false; }, 0.5);
    EXPECT_EQ(watcher->events.entered.size(), 1u);
}

TEST_F(NatsRoomClientTest, MalformedMessagesAreNeverPassedOn) {
    auto b = Enter("bb");
    // A modified client, seated on its own connection, sends what no client sends on its own seat.
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    const std::optional<protocol::JoinReply> seat = RawJoin(raw.connection, "aa", Ticket("aa"));
    ASSERT_TRUE(seat && seat->ok);
    RawBeat(raw.connection, *seat, "_INBOX.aa");
    ASSERT_TRUE(ServiceUntil({b.get()}, [&] { return b->client->Players().size() == 2; }));
    const std::string epoch = std::to_string(seat->epoch);
    const std::string subject = protocol::TellSubject(seat->room, seat->seat);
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
    for (const std::string& payload : bad) raw.Publish(subject, payload);
    raw.Publish(subject, R"({"k":0,"e":)" + epoch + R"(,"b":0,"n":"good","a":[{"i":1}]})");
    ASSERT_TRUE(ServiceUntil({b.get()}, [&] { return !b->events.calls.empty(); }));
    ServiceUntil(
        {b.get()}, [] { return false; }, 0.3);
    ASSERT_EQ(b->events.calls.size(), 1u);
    EXPECT_EQ(b->events.calls[0].name, "good");
    // The keeper passed on none of them, so the room never had to drop one.
    EXPECT_EQ(b->client->DroppedMessages(), 0);
}

TEST_F(NatsRoomClientTest, ClientsHaveNoJetStreamAndCannotSpeakForTheKeeper) {
    auto a = Enter("aa");
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    // Making a consumer that delivers somewhere else, or announcing a membership, is refused.
    raw.Publish("$JS.API.CONSUMER.CREATE.PLAZA_CALLS", R"({"stream_name":"PLAZA_CALLS"})");
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return raw.refused.load(); }));
    // Nor may a client publish what a room reads: membership events, or a seat's calls.
    for (const std::string& subject :
         {protocol::EventSubject(a->client->RoomName()), protocol::PlainSubject(a->client->RoomName(), 1),
          protocol::BufferedSubject(a->client->RoomName(), 1),
          protocol::DeliverSubject(a->client->RoomName(), 1, 1)}) {
        raw.refused = false;
        raw.Publish(subject, R"({"event":"left","seat":0,"name":"a","epoch":1,"rev":99})");
        ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return raw.refused.load(); })) << subject;
    }
    a->client->Service();
    EXPECT_TRUE(a->events.left.empty());
}

TEST_F(NatsRoomClientTest, ALostServerDisconnectsTheRoom) {
    auto a = Enter("aa");
    servers.StopServer();
    ASSERT_TRUE(ServiceUntil({a.get()}, [&] { return a->events.disconnected > 0; }));
    EXPECT_FALSE(a->client->InRoom());
    EXPECT_EQ(a->client->State(), engine::RoomState::Disconnected);
}

TEST_F(NatsRoomClientTest, ASecondClientOfTheSharedUserCanNeitherLearnNorFreeNorSpeakForAnotherSeat) {
    // The attacker connects as the same game user and listens to every reply it may read.
    RawClient attacker(servers.ClientSettings());
    ASSERT_EQ(attacker.status, NATS_OK);
    natsSubscription* sniffer = nullptr;
    ASSERT_EQ(natsConnection_SubscribeSync(&sniffer, attacker.connection, "_INBOX.>"), NATS_OK);
    natsSubscription* room = nullptr;
    ASSERT_EQ(natsConnection_SubscribeSync(&room, attacker.connection, "plaza.ev.*"), NATS_OK);
    natsConnection_FlushTimeout(attacker.connection, 2000);
    auto victim = Enter("victim");
    auto watcher = Enter("watcher");
    ASSERT_TRUE(
        ServiceUntil({victim.get(), watcher.get()}, [&] { return watcher->client->Players().size() == 2; }));
    const engine::RoomPlayer seat = victim->client->LocalPlayer();
    const std::string roomName = victim->client->RoomName();
    // What passed by holds no seat entry, no connection of a seat and no bucket or stream traffic.
    for (natsSubscription* sub : {sniffer, room}) {
        for (;;) {
            natsMsg* m = nullptr;
            if (natsSubscription_NextMsg(&m, sub, 200) != NATS_OK) break;
            const std::string text(natsMsg_GetData(m), natsMsg_GetDataLength(m));
            const std::string subject = natsMsg_GetSubject(m);
            natsMsg_Destroy(m);
            EXPECT_EQ(text.find("\"who\""), std::string::npos) << text;
            EXPECT_EQ(text.find("PLAZA_"), std::string::npos) << text;
            EXPECT_EQ(subject.find("$KV"), std::string::npos) << subject;
        }
    }
    natsSubscription_Destroy(sniffer);
    natsSubscription_Destroy(room);
    // The victim's seat and epoch are public; with them the attacker asks to free it, speaks for it and
    // beats for it.
    const std::string leave = protocol::EncodeLeaveRequest({roomName, seat.seat, seat.epoch});
    natsMsg* answer = nullptr;
    ASSERT_EQ(
        natsConnection_Request(&answer, attacker.connection, std::string(protocol::kLeaveSubject).c_str(),
                               leave.data(), static_cast<int>(leave.size()), 5000),
        NATS_OK);
    EXPECT_EQ(std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)), "NO");
    natsMsg_Destroy(answer);
    protocol::RoomMessage call;
    call.epoch = seat.epoch;
    call.name = "forged";
    attacker.Publish(protocol::TellSubject(roomName, seat.seat), protocol::EncodeMessage(call));
    attacker.Publish(protocol::KeepSubject(roomName, seat.seat), protocol::EncodeMessage(call));
    attacker.refused = false;
    attacker.Publish(protocol::PlainSubject(roomName, seat.seat), protocol::EncodeMessage(call));
    EXPECT_TRUE(ServiceUntil({victim.get(), watcher.get()}, [&] { return attacker.refused.load(); }));
    RawBeat(attacker.connection, {true, "", roomName, seat.seat, seat.epoch, 1, {}}, "_INBOX.forged");
    // The victim's own call still arrives, after which nothing forged can be on its way.
    ASSERT_TRUE(victim->client->SendCall("genuine", engine::RoomTarget::All, {}));
    ASSERT_TRUE(ServiceUntil({victim.get(), watcher.get()}, [&] { return !watcher->events.calls.empty(); }));
    ServiceUntil(
        {victim.get(), watcher.get()}, [] { return false; }, 0.5);
    ASSERT_EQ(watcher->events.calls.size(), 1u);
    EXPECT_EQ(watcher->events.calls[0].name, "genuine");
    EXPECT_TRUE(watcher->events.left.empty());
    EXPECT_EQ(victim->events.seatLost, 0);
    EXPECT_TRUE(victim->client->InRoom());
}

TEST_F(NatsRoomClientTest, AClientFreedByTheSweepIsToldAndJoinsAgain) {
    auto watcher = Enter("watcher");
    auto stalled = Enter("stalled");
    ASSERT_TRUE(
        ServiceUntil({watcher.get(), stalled.get()}, [&] { return watcher->client->Players().size() == 2; }));
    stalled->client->StopHeartbeatForTest();
    ASSERT_TRUE(ServiceUntil(
        {watcher.get(), stalled.get()}, [&] { return stalled->events.seatLost > 0; }, 15.0));
    EXPECT_FALSE(stalled->client->InRoom());
    EXPECT_EQ(stalled->client->State(), engine::RoomState::ConnectedToMaster);
    ASSERT_TRUE(stalled->client->JoinRandomRoom());
    ASSERT_TRUE(ServiceUntil({watcher.get(), stalled.get()}, [&] { return stalled->events.joined == 2; }));
    stalled->client->SetDispatch(true);
    // Seated again, it beats again and the room sees it.
    ASSERT_TRUE(
        ServiceUntil({watcher.get(), stalled.get()}, [&] { return watcher->client->Players().size() == 2; }));
    ServiceUntil(
        {watcher.get(), stalled.get()}, [] { return false; }, 4.0);
    EXPECT_TRUE(stalled->client->InRoom());
    EXPECT_EQ(stalled->events.seatLost, 1);
}

TEST_F(NatsRoomClientTest, AfterTheServerRestartsOnItsPortAJoinSucceedsWithinFiveSeconds) {
    auto before = Enter("before");
    servers.StopServer();
    ASSERT_TRUE(ServiceUntil({before.get()}, [&] { return before->events.disconnected > 0; }));
    std::string error;
    ASSERT_TRUE(servers.StartServerAgain(&error)) << error;
    const auto restarted = std::chrono::steady_clock::now();
    bool joined = false;
    int attempts = 0;
    while (!joined && std::chrono::steady_clock::now() - restarted < std::chrono::seconds(5)) {
        auto player = std::make_unique<Player>();
        // Each try under a name of its own: a join cut off by the restart may still hold its name.
        const std::string name = "after" + std::to_string(++attempts);
        player->client = std::make_unique<engine::NatsRoomClient>(
            player->events,
            test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), name));
        player->client->Connect("0", name);
        if (!ServiceUntil(
                {player.get()}, [&] { return player->events.connected > 0; }, 1.0))
            continue;
        player->client->JoinRandomRoom();
        joined = ServiceUntil(
                     {player.get()},
                     [&] { return player->events.joined > 0 || !player->events.failures.empty(); }, 2.5) &&
                 player->events.joined > 0;
        if (!joined) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(joined) << servers.KeeperLog();
}

TEST_F(NatsRoomClientTest, AKeeperRestartFreesNoneOfTheBeatingMembers) {
    std::vector<std::unique_ptr<Player>> members;
    for (const char* name : {"m1", "m2", "m3"}) members.push_back(Enter(name));
    const std::vector<Player*> all = All(members);
    ASSERT_TRUE(ServiceUntil(all, [&] { return members[0]->client->Players().size() == 3; }));
    servers.StopKeeper();
    // Out for longer than the heartbeat limit.
    ServiceUntil(
        all, [] { return false; }, 3.5);
    std::string error;
    ASSERT_TRUE(servers.StartKeeperAgain(&error)) << error;
    ServiceUntil(
        all, [] { return false; }, 5.0);
    for (const auto& m : members) {
        EXPECT_TRUE(m->events.left.empty()) << m->client->LocalPlayer().name;
        EXPECT_EQ(m->events.seatLost, 0) << m->client->LocalPlayer().name;
        EXPECT_TRUE(m->client->InRoom());
    }
    // The restarted keeper seats newcomers beside them.
    auto late = Enter("late");
    ASSERT_TRUE(ServiceUntil({late.get()}, [&] { return late->client->Players().size() == 4; }));
}

TEST_F(NatsRoomClientTest, TwentyJoinsInFlightFromOneConnectionDoNotHoldUpAnotherJoin) {
    RawClient flood(servers.ClientSettings());
    ASSERT_EQ(flood.status, NATS_OK);
    std::atomic<bool> flooding{true};
    std::thread joins([&] {
        for (int round = 0; flooding; ++round) {
            for (int i = 0; i < 20; ++i) {
                protocol::JoinRequest join;
                join.name = "f" + std::to_string(round % 1000) + "x" + std::to_string(i);
                join.ticket = Ticket(join.name);
                const std::string body = protocol::EncodeJoinRequest(join);
                natsConnection_PublishRequest(flood.connection, std::string(protocol::kJoinSubject).c_str(),
                                              "_INBOX.flood", body.data(), static_cast<int>(body.size()));
            }
            natsConnection_FlushTimeout(flood.connection, 2000);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto player = Connect("normal");
    ASSERT_TRUE(player->client->JoinRandomRoom());
    const bool joined = ServiceUntil(
        {player.get()}, [&] { return player->events.joined > 0 || !player->events.failures.empty(); }, 2.0);
    flooding = false;
    joins.join();
    ASSERT_TRUE(joined);
    EXPECT_EQ(player->events.joined, 1);
}

TEST_F(NatsRoomClientTest, RandomJoinsFillARoomWithPlayersBeforeAnEmptyOne) {
    // Three rooms of one player each; one of them empties.
    auto first = Enter("first");
    auto second = Connect("second");
    ASSERT_TRUE(second->client->CreateRoom());
    ASSERT_TRUE(ServiceUntil({second.get()}, [&] { return second->events.joined > 0; }));
    auto third = Connect("third");
    ASSERT_TRUE(third->client->CreateRoom());
    ASSERT_TRUE(ServiceUntil({third.get()}, [&] { return third->events.joined > 0; }));
    const std::string emptied = second->client->RoomName();
    second->client->Disconnect();
    ASSERT_TRUE(ServiceUntil({second.get()}, [&] { return second->events.disconnected > 0; }));
    std::vector<std::unique_ptr<Player>> newcomers;
    for (int i = 0; i < 8; ++i) {
        newcomers.push_back(Enter("new" + std::to_string(i)));
        const std::string room = newcomers.back()->client->RoomName();
        EXPECT_TRUE(room == first->client->RoomName() || room == third->client->RoomName()) << room;
    }
}

// The nickname keys of the keeper's bucket that hold anything at all (a value or a marker).
int NameKeysInTheBucket(const engine::ChatSettings& keeper) {
    natsOptions* options = nullptr;
    natsConnection* connection = nullptr;
    jsCtx* js = nullptr;
    jsStreamInfo* info = nullptr;
    natsOptions_Create(&options);
    natsOptions_SetURL(options, keeper.url.c_str());
    natsOptions_SetUserInfo(options, keeper.user.c_str(), keeper.password.c_str());
    natsStatus s = natsConnection_Connect(&connection, options);
    natsOptions_Destroy(options);
    const std::string filter = "$KV." + std::string(protocol::kBucketName) + ".name.>";
    if (s == NATS_OK) s = natsConnection_JetStream(&js, connection, nullptr);
    jsOptions o;
    jsOptions_Init(&o);
    o.Wait = 5000;
    o.Stream.Info.SubjectsFilter = filter.c_str();
    if (s == NATS_OK)
        s = js_GetStreamInfo(&info, js, ("KV_" + std::string(protocol::kBucketName)).c_str(), &o, nullptr);
    const int keys = s != NATS_OK ? -1 : info->State.Subjects ? info->State.Subjects->Count : 0;
    jsStreamInfo_Destroy(info);
    jsCtx_Destroy(js);
    natsConnection_Destroy(connection);
    return keys;
}

TEST_F(NatsRoomClientTest, AFreedNicknameLeavesNoKeyInTheBucket) {
    // Two leave, one by leaving and one as its client goes; one stays.
    auto leaver = Enter("leaver");
    auto dropped = Enter("dropped");
    auto stayer = Enter("stayer");
    const std::vector<Player*> all = {leaver.get(), dropped.get(), stayer.get()};
    ASSERT_TRUE(ServiceUntil(all, [&] { return stayer->client->Players().size() == 3; }));
    EXPECT_EQ(NameKeysInTheBucket(servers.KeeperSettings()), 3);
    leaver->client->Disconnect();
    dropped.reset();
    ASSERT_TRUE(
        ServiceUntil({leaver.get(), stayer.get()}, [&] { return stayer->client->Players().size() == 1; }));
    // The room heard of both before their names were given back: the keys may take a moment more.
    ASSERT_TRUE(ServiceUntil({stayer.get()}, [&] {
        return NameKeysInTheBucket(servers.KeeperSettings()) == 1;
    })) << NameKeysInTheBucket(servers.KeeperSettings());
    // A freed name is free to be taken again.
    auto again = Enter("leaver");
    EXPECT_TRUE(again->client->InRoom());
}

TEST_F(NatsRoomClientTest, NicknamesOutsideTheNicknameRuleAreRefused) {
    // Control characters, escapes, markup, blanks and the wrong length; then words the game refuses in a
    // nickname though their characters are allowed: a staff tag as a word of the name in any case, a
    // staff title in Hangul.
    const std::vector<std::string> refused = {std::string("ab\0c", 4),
                                              "a\x01b",
                                              "\x1b[31mred",
                                              "<b>bold",
                                              "a b",
                                              "x",
                                              "waytoolong",
                                              "xGMx",
                                              "Gm7",
                                              "SigmaGM",
                                              "\xec\x9a\xb4\xec\x98\x81\xec\x9e\x90"};
    for (const std::string& name : refused) {
        auto player = Connect(name);
        ASSERT_TRUE(player->client->JoinRandomRoom());
        ASSERT_TRUE(ServiceUntil({player.get()}, [&] { return !player->events.failures.empty(); })) << name;
        EXPECT_EQ(player->events.failures[0], "bad_name") << name;
        EXPECT_EQ(player->events.joined, 0);
    }
    // Letters of the game's scripts are welcome, and so are names in which a staff tag's letters only
    // stand inside a word.
    for (const std::string& name : {std::string("\xed\x95\x9c\xea\xb8\x80"), std::string("Sigma1"),
                                    std::string("xGmx"), std::string("Agnes")}) {
        auto player = Enter(name);
        EXPECT_TRUE(player->client->InRoom()) << name;
    }
}

TEST_F(NatsRoomClientTest, RequesterHeadersAClientAddsItselfAreRefusedAndChangeNothing) {
    auto victim = Enter("victim");
    auto watcher = Enter("watcher");
    ASSERT_TRUE(
        ServiceUntil({victim.get(), watcher.get()}, [&] { return watcher->client->Players().size() == 2; }));
    const engine::RoomPlayer seat = victim->client->LocalPlayer();
    const std::string room = victim->client->RoomName();
    RawClient attacker(servers.ClientSettings());
    ASSERT_EQ(attacker.status, NATS_OK);
    // Connection ids are small numbers given in order: naming each of the first few, twice or three times,
    // names the victim's connection too; and the attacker's own header, repeated.
    std::vector<std::vector<std::string>> forgeries = {
        {attacker.HeaderNaming(attacker.OwnId()), attacker.HeaderNaming(attacker.OwnId())}};
    for (uint64_t id = 1; id <= 24; ++id) {
        forgeries.push_back({attacker.HeaderNaming(id), attacker.HeaderNaming(id)});
        forgeries.push_back(
            {attacker.HeaderNaming(id), attacker.HeaderNaming(id), attacker.HeaderNaming(id)});
    }
    protocol::RoomMessage call;
    call.epoch = seat.epoch;
    call.name = "forged";
    const std::string leave = protocol::EncodeLeaveRequest({room, seat.seat, seat.epoch});
    int n = 0;
    for (const std::vector<std::string>& headers : forgeries) {
        protocol::JoinRequest join;
        join.name = "squat" + std::to_string(++n);
        join.ticket = Ticket(join.name);
        const std::optional<protocol::JoinReply> joined = protocol::DecodeJoinReply(attacker.Send(
            std::string(protocol::kJoinSubject), protocol::EncodeJoinRequest(join), headers, true));
        ASSERT_TRUE(joined);
        EXPECT_FALSE(joined->ok);
        EXPECT_EQ(attacker.Send(std::string(protocol::kLeaveSubject), leave, headers, true), "NO");
        attacker.Send(protocol::TellSubject(room, seat.seat), protocol::EncodeMessage(call), headers, false);
        attacker.Send(protocol::KeepSubject(room, seat.seat), protocol::EncodeMessage(call), headers, false);
    }
    // The victim's own call arrives, after which nothing forged can be on its way; it still holds its
    // seat, and an honest newcomer is seated beside it.
    ASSERT_TRUE(victim->client->SendCall("genuine", engine::RoomTarget::All, {}));
    ASSERT_TRUE(ServiceUntil({victim.get(), watcher.get()}, [&] { return !watcher->events.calls.empty(); }));
    auto newcomer = Enter("newcomer");
    EXPECT_TRUE(newcomer->client->InRoom());
    ASSERT_TRUE(ServiceUntil({victim.get(), watcher.get(), newcomer.get()},
                             [&] { return watcher->client->Players().size() == 3; }));
    ASSERT_EQ(watcher->events.calls.size(), 1u);
    EXPECT_EQ(watcher->events.calls[0].name, "genuine");
    EXPECT_TRUE(watcher->events.left.empty());
    EXPECT_EQ(victim->events.seatLost, 0);
    // A victim that falls silent is freed however many forged beats keep coming for it.
    victim->client->StopHeartbeatForTest();
    std::atomic<bool> beating{true};
    std::thread beats([&] {
        while (beating) {
            for (size_t i = 1; i < forgeries.size() && beating; ++i)
                attacker.Send(protocol::HeartbeatSubject(room, seat.seat), std::to_string(seat.epoch),
                              forgeries[i], false);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const bool freed = ServiceUntil(
        {watcher.get(), newcomer.get()}, [&] { return !watcher->events.left.empty(); }, 10.0);
    beating = false;
    beats.join();
    ASSERT_TRUE(freed);
    EXPECT_EQ(watcher->events.left[0].name, "victim");
    EXPECT_NE(servers.KeeperLog().find("requester headers"), std::string::npos);
}

TEST_F(NatsRoomClientTest, AJoinIsSeatedUnderItsTicketsNicknameOnly) {
    const int64_t now = local_backend::chat_ticket::Now();
    struct Case {
        const char* what;
        std::string name;
        std::string ticket;
    };
    const Case cases[] = {
        {"no ticket", "Mallory", ""},
        {"another player's ticket", "Mallory", Ticket("Alice")},
        {"expired", "Mallory",
         local_backend::chat_ticket::Issue(servers.ticketKey(), 5, "Mallory",
                                           now - 2 * local_backend::chat_ticket::kLifetimeSeconds)},
        {"another key", "Mallory", local_backend::chat_ticket::Issue("notthekey", 5, "Mallory", now)},
    };
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    for (const Case& c : cases) {
        protocol::JoinRequest join;
        join.name = c.name;
        join.ticket = c.ticket;
        const std::optional<protocol::JoinReply> reply = protocol::DecodeJoinReply(
            raw.Send(std::string(protocol::kJoinSubject), protocol::EncodeJoinRequest(join), {}, true));
        ASSERT_TRUE(reply) << c.what;
        EXPECT_FALSE(reply->ok) << c.what;
        EXPECT_EQ(reply->reason, "bad_ticket") << c.what;
    }
    // Its own ticket seats it.
    EXPECT_TRUE(RawJoin(raw.connection, "Mallory", Ticket("Mallory")).value_or(protocol::JoinReply{}).ok);
}

TEST_F(NatsRoomClientTest, ASeatThatFloodsIsHeldToItsRateAndFreed) {
    auto watcher = Enter("watcher");
    auto other = Enter("other");
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    const std::optional<protocol::JoinReply> seat = RawJoin(raw.connection, "flooder", Ticket("flooder"));
    ASSERT_TRUE(seat && seat->ok);
    RawBeat(raw.connection, *seat, "_INBOX.flooder");
    ASSERT_TRUE(
        ServiceUntil({watcher.get(), other.get()}, [&] { return watcher->client->Players().size() == 3; }));
    protocol::RoomMessage spam;
    spam.epoch = seat->epoch;
    spam.name = "spam";
    const std::string payload = protocol::EncodeMessage(spam);
    const std::string subject = protocol::TellSubject(seat->room, seat->seat);
    for (int i = 0; i < 5000; ++i)
        natsConnection_Publish(raw.connection, subject.c_str(), payload.data(),
                               static_cast<int>(payload.size()));
    natsConnection_FlushTimeout(raw.connection, 5000);
    ASSERT_TRUE(other->client->SendCall("genuine", engine::RoomTarget::All, {}));
    // The flooder is freed, and the room heard of it; the other member's call came through.
    ASSERT_TRUE(ServiceUntil({watcher.get(), other.get()}, [&] {
        return !watcher->events.left.empty() &&
               !watcher->events.From(other->client->LocalPlayer().seat).empty();
    }));
    EXPECT_EQ(watcher->events.left[0].name, "flooder");
    // What reached the room of the flood is about one burst, never the flood.
    EXPECT_LE(watcher->events.From(seat->seat).size(), 1000u);
    EXPECT_GE(watcher->events.From(seat->seat).size(), 1u);
}

TEST_F(NatsRoomClientTest, WhatANewcomerIsReplayedIsBoundedAndASeatKeepingMoreIsFreed) {
    auto watcher = Enter("watcher");
    RawClient raw(servers.ClientSettings());
    ASSERT_EQ(raw.status, NATS_OK);
    const std::optional<protocol::JoinReply> seat = RawJoin(raw.connection, "keeper1", Ticket("keeper1"));
    ASSERT_TRUE(seat && seat->ok);
    RawBeat(raw.connection, *seat, "_INBOX.keeper1");
    ASSERT_TRUE(ServiceUntil({watcher.get()}, [&] { return watcher->client->Players().size() == 2; }));
    const auto keep = [&](int number) {
        protocol::RoomMessage call;
        call.epoch = seat->epoch;
        call.buffered = number;
        call.name = "kept";
        call.args = {std::string(400, 'k')};
        raw.Publish(protocol::KeepSubject(seat->room, seat->seat), protocol::EncodeMessage(call));
    };
    // A seating keeps up to 32 calls for newcomers (of at most 32 KiB together).
    for (int i = 1; i <= 32; ++i) keep(i);
    auto newcomer = Enter("newcomer");
    ASSERT_TRUE(ServiceUntil({newcomer.get(), watcher.get()},
                             [&] { return newcomer->events.From(seat->seat).size() >= 32; }));
    // One more, and the seat that keeps on is freed: its calls are replayed to nobody after it.
    keep(33);
    ASSERT_TRUE(ServiceUntil({newcomer.get(), watcher.get()}, [&] { return !watcher->events.left.empty(); }));
    EXPECT_EQ(watcher->events.left[0].name, "keeper1");
    EXPECT_EQ(newcomer->events.From(seat->seat).size(), 32u);
    auto late = Enter("late");
    ASSERT_TRUE(
        ServiceUntil({late.get(), watcher.get()}, [&] { return late->client->Players().size() == 3; }));
    EXPECT_TRUE(late->events.From(seat->seat).empty());
}

}  // namespace
