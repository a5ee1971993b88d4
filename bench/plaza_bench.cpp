// The plaza's room service on a real nats-server with the social keeper: how long a join takes, how long
// a newcomer waits for the buffered calls of 19 avatars, one round of positions in a full room, and the
// join latency with thousands of members seated and beating, on one server and on a three-server cluster
// that loses a server in the middle.
#include <benchmark/benchmark.h>
#include <nats/nats.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/nats_room_client.h"
#include "engine/net/room_protocol.h"
#include "tests/support/chat_servers.h"
#include "tests/support/chat_tickets.h"

namespace {

// Times the room service from the client side: joins, replay of buffered calls, rounds of
// positions, and behaviour under many members or a flood. The first three benchmarks share the
// servers that Servers starts once, and drive real clients from a single thread: Until services
// them, their callbacks raise the counts here, and its condition reads those counts. The later
// benchmarks start servers of their own in each iteration. There Fleet holds many seats from
// background threads over plain NATS connections, MeasureJoins probes the join latency beside it,
// and Stopwatch records when numbered positions arrive. Their results are reported as counters.
struct Counter : engine::RoomListener {
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinedRoom() override { ++joined; }
    void OnDisconnected() override { ++disconnected; }
    void OnRemoteCall(const engine::RoomPlayer& sender, const std::string&,
                      const engine::RoomArgs&) override {
        // Calls sent by the listening member itself are left out, so the count holds what the
        // others sent.
        if (!sender.isLocal) ++calls;
    }
    void OnInstantiate(const engine::RoomPlayer&, const std::string&, const engine::RoomVector&) override {
        ++calls;
    }
    void OnPosition(const engine::RoomPlayer&, const engine::RoomVector&) override { ++positions; }
    int connected = 0, joined = 0, disconnected = 0;
    int64_t calls = 0, positions = 0;
};

struct Member {
    // Declared before the client, which reports into it, so it is destroyed after the client.
    // Members are kept behind unique_ptr, so this address stays the same when their owner moves.
    Counter events;
    std::unique_ptr<engine::NatsRoomClient> client;
};

// Services until the condition holds or ten seconds pass.
bool Until(const std::vector<Member*>& members, const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock, so one that already holds returns true without
    // servicing anyone. The members passed in are the ones that make progress during the wait; a
    // client left out of the list is not serviced here.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        for (Member* m : members) m->client->Service();
        // Yields instead of sleeping, so that a reply is noticed quickly and a sleep interval does
        // not add to the timed latency. The price is a busy core while waiting.
        std::this_thread::yield();
    }
    return true;
}

// The servers of the whole bench run, started once; the static owner stops them when the program ends, so
// that no server outlives the bench.
test_support::ChatServers* Servers() {
    // The lambda runs on the first call and its result is kept. A failed start is kept too, as
    // null: each later call returns null again without another try, and the benchmarks using it
    // skip themselves.
    static const std::unique_ptr<test_support::ChatServers> servers = [] {
        auto s = std::make_unique<test_support::ChatServers>(SOCIAL_KEEPER_PROGRAM);
        std::string error;
        if (!s->Start(&error)) {
            std::fprintf(stderr, "plaza bench: %s\n", error.c_str());
            return std::unique_ptr<test_support::ChatServers>();
        }
        return s;
    }();
    return servers.get();
}

// Brings one member all the way into a room: connect, wait, join, wait, then switch dispatch on.
// Returns null if there is no server or if either wait runs out; the half-made member is then
// destroyed on the way out.
std::unique_ptr<Member> Enter(const std::string& name) {
    test_support::ChatServers* servers = Servers();
    if (!servers) return nullptr;
    auto m = std::make_unique<Member>();
    m->client = std::make_unique<engine::NatsRoomClient>(
        m->events, test_support::TicketedSettings(servers->ClientSettings(), servers->ticketKey(), name));
    m->client->Connect("0", name);
    if (!Until({m.get()}, [&] { return m->events.connected > 0; })) return nullptr;
    m->client->JoinRandomRoom();
    if (!Until({m.get()}, [&] { return m->events.joined > 0; })) return nullptr;
    m->client->SetDispatch(true);
    return m;
}

void Leave(Member* m) {
    // Disconnecting is finished when its callback has come, so the client must be serviced a while
    // longer before it may be destroyed. If the callback does not come, the wait ends after ten
    // seconds and the caller goes on.
    m->client->Disconnect();
    Until({m}, [&] { return m->events.disconnected > 0; });
}

// Connecting is outside the timing; the keeper's seating (request, seat, consumer, reply) inside.
void BM_PlazaJoin(benchmark::State& state) {
    if (!Servers()) return state.SkipWithError("no chat server");
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<Member>();
        // Each iteration takes a new name, j0, j1 and so on, and starts over after 100,000 of
        // them.
        const std::string name = "j" + std::to_string(n++ % 100000);
        m->client = std::make_unique<engine::NatsRoomClient>(
            m->events,
            test_support::TicketedSettings(Servers()->ClientSettings(), Servers()->ticketKey(), name));
        m->client->Connect("0", name);
        Until({m.get()}, [&] { return m->events.connected > 0; });
        state.ResumeTiming();
        m->client->JoinRandomRoom();
        if (!Until({m.get()}, [&] { return m->events.joined > 0; })) return state.SkipWithError("no join");
        state.PauseTiming();
        Leave(m.get());
        // Leaving was kept out of the figure, but the clock has to run again before the loop ends,
        // because the library stops it itself after the last iteration.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlazaJoin)->Unit(benchmark::kMillisecond);

// A room of 19 avatars that each sent their spawn and three buffered calls; each iteration a newcomer
// joins and receives all 76, then leaves.
void BM_PlazaReplayOf19Avatars(benchmark::State& state) {
    if (!Servers()) return state.SkipWithError("no chat server");
    std::vector<std::unique_ptr<Member>> room;
    for (int i = 0; i < 19; ++i) {
        room.push_back(Enter("replay" + std::to_string(i)));
        if (!room.back()) return state.SkipWithError("no join");
        engine::NatsRoomClient& c = *room.back()->client;
        // The spawn and the three calls after it make four events for each avatar, and the
        // newcomer's wait below counts on that number. Whoever adds or removes a buffered call
        // here must change the 4 there.
        c.Instantiate("Square/Hero/1", {0, 0, -12});
        c.SendCall("Set_Chroma", engine::RoomTarget::AllBuffered, {int32_t{1}});
        c.SendCall("set_userindex", engine::RoomTarget::AllBuffered, {int32_t{100 + i}});
        c.SendCall("set_stat", engine::RoomTarget::AllBuffered,
                   {std::vector<int32_t>(28, 5), std::vector<float>(7, 1.0f), std::vector<int32_t>(6, 1),
                    std::vector<int32_t>(6, 1), std::vector<int32_t>(6, 1)});
    }
    std::vector<Member*> all;
    // Until takes plain pointers; the vector of unique_ptr keeps the ownership and must outlive
    // this list.
    for (auto& m : room) all.push_back(m.get());
    int n = 0;
    for (auto _ : state) {
        // Enter is inside the timing, so the figure covers connecting and joining as well as the
        // replay.
        auto newcomer = Enter("nc" + std::to_string(n++ % 100000));
        if (!newcomer) return state.SkipWithError("no join");
        // 19 avatars with 4 events each make 76. Spawns and remote calls go into the same count,
        // so the wait does not tell them apart.
        if (!Until({newcomer.get()}, [&] { return newcomer->events.calls >= 19 * 4; }))
            return state.SkipWithError("replay incomplete");
        state.PauseTiming();
        Leave(newcomer.get());
        // The seated members are serviced until the first of them sees 19 players again, itself
        // included. The next newcomer then joins a room that has already noticed the last one
        // leave.
        Until(all, [&] { return room[0]->client->Players().size() == 19; });
        state.ResumeTiming();
    }
    for (auto& m : room) Leave(m.get());
}
BENCHMARK(BM_PlazaReplayOf19Avatars)->Unit(benchmark::kMillisecond);

// A full room: each iteration every one of the 20 members sends one position and every member receives
// the other 19 (380 deliveries).
void BM_PlazaPositionRoundFullRoom(benchmark::State& state) {
    if (!Servers()) return state.SkipWithError("no chat server");
    std::vector<std::unique_ptr<Member>> room;
    for (int i = 0; i < 20; ++i) {
        room.push_back(Enter("walker" + std::to_string(i)));
        if (!room.back()) return state.SkipWithError("no join");
    }
    std::vector<Member*> all;
    for (auto& m : room) all.push_back(m.get());
    // A position reaches the other 19 only once everyone is in the room, so the rounds start after
    // each member sees all 20 players, itself included.
    Until(all, [&] {
        for (auto& m : room)
            if (m->client->Players().size() != 20) return false;
        return true;
    });
    float x = 0;
    for (auto _ : state) {
        int64_t before = 0;
        // The total so far is the baseline of the round. Counting from it, and not from zero, lets
        // the counters run on through all iterations.
        for (auto& m : room) before += m->events.positions;
        x += 0.1f;
        for (auto& m : room) m->client->SendPosition({x, 0, -12});
        if (!Until(all, [&] {
                int64_t now = 0;
                for (auto& m : room) now += m->events.positions;
                // Each of the 20 members should hear the other 19, which makes 380 more than
                // before. The next round starts after all have arrived, so no delivery of this
                // round is counted in the next.
                return now >= before + 20 * 19;
            }))
            return state.SkipWithError("positions lost");
    }
    // Lets the library report deliveries per second beside the time of a round.
    state.SetItemsProcessed(state.iterations() * 20 * 19);
    for (auto& m : room) Leave(m.get());
}
BENCHMARK(BM_PlazaPositionRoundFullRoom)->Unit(benchmark::kMillisecond);

namespace protocol = engine::room_protocol;

// Many members seated over a few connections (the keeper started with a higher seat limit), each
// connection's thread joining its share and then beating for all of them once a second, as their clients
// would. A watcher counts every member seat the keepers free.
class Fleet {
public:
    Fleet(const std::vector<engine::ChatSettings>& servers, const std::string& ticketKey, int members,
          int connections)
        : ticketKey_(ticketKey) {
        for (int c = 0; c < connections; ++c) {
            auto link = std::make_unique<Link>();
            // Connections are dealt to the servers in turn. With two servers, connections 0, 2 and
            // 4 go to the first and 1, 3 and 5 to the second.
            link->settings = servers[c % servers.size()];
            // The remainder is spread over the first connections: 10 members on 3 connections give
            // 4, 3 and 3.
            link->quota = members / connections + (c < members % connections ? 1 : 0);
            // The closing x keeps names apart: member 23 of connection 1 is m1x23, member 3 of
            // connection 12 is m12x3.
            link->prefix = "m" + std::to_string(c) + "x";
            links_.push_back(std::move(link));
        }
        // The threads start after the list is complete, because the beater walks it without a lock
        // on the list itself. Each thread gets the plain pointer by value, since the loop's
        // reference changes with every turn.
        for (auto& link : links_) link->thread = std::thread([this, l = link.get()] { Run(*l); });
        // The beats go out from a thread of their own, whatever the joins are waiting for.
        beater_ = std::thread([this] { Beat(); });
    }
    ~Fleet() {
        // The order matters: raise the flag, join the threads, then destroy the connections they
        // publish on. A thread in the middle of a join request notices the flag once the request
        // returns, which can take up to ten seconds.
        stop_ = true;
        for (auto& link : links_) link->thread.join();
        beater_.join();
        for (auto& link : links_) {
            if (link->welcomes) natsSubscription_Destroy(link->welcomes);
            if (link->connection) natsConnection_Destroy(link->connection);
        }
        if (events_) natsSubscription_Destroy(events_);
        if (watcher_) natsConnection_Destroy(watcher_);
    }
    // Waits until every member is seated; false after `seconds`.
    bool Seated(int members, double seconds) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Failed members count as settled too, so the wait ends as soon as each member has an
        // outcome and does not run to the limit. The result is then false if even one of them
        // failed.
        while (seated_.load() + failed_.load() < members) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return failed_.load() == 0;
    }
    // Starts counting freed member seats (on its own connection).
    bool Watch(const engine::ChatSettings& settings) {
        if (!Open(settings, &watcher_)) return false;
        // The flush waits for the server's answer, so when this returns true the subscription is
        // in place and later events will be seen.
        return natsConnection_Subscribe(&events_, watcher_, "plaza.ev.*", &Fleet::OnEvent, this) == NATS_OK &&
               natsConnection_FlushTimeout(watcher_, 5000) == NATS_OK;
    }
    int64_t Lost() const { return lost_.load(); }
    // Counts the seatings that succeeded. It does not go down when a seat is lost; Lost tells that
    // separately.
    int64_t Seats() const { return seated_.load(); }

private:
    // One connection and the members it carries. Run fills in the connection and the seats while
    // Beat reads them, so both are touched under this mutex. The mutex cannot be moved, which is
    // one reason the links are held by unique_ptr.
    struct Link {
        engine::ChatSettings settings;
        int quota = 0;
        std::string prefix;
        std::thread thread;
        natsConnection* connection = nullptr;
        natsSubscription* welcomes = nullptr;
        std::mutex mutex;
        std::vector<protocol::JoinReply> seats;
    };

    // Connects with a limit of five seconds and reports whether it worked. The options are freed
    // either way, as the connection works on its own copy; the caller owns the connection and
    // destroys it.
    static bool Open(const engine::ChatSettings& settings, natsConnection** connection) {
        natsOptions* options = nullptr;
        natsOptions_Create(&options);
        natsOptions_SetURL(options, settings.url.c_str());
        natsOptions_SetUserInfo(options, settings.user.c_str(), settings.password.c_str());
        natsOptions_SetTimeout(options, 5000);
        const natsStatus s = natsConnection_Connect(connection, options);
        natsOptions_Destroy(options);
        return s == NATS_OK;
    }

    static void OnEvent(natsConnection*, natsSubscription*, natsMsg* msg, void* closure) {
        auto* self = static_cast<Fleet*>(closure);
        // Runs on a thread of the NATS library. The payload is copied by its length and decoded
        // before the message is destroyed, which is this callback's duty on every path.
        const std::optional<protocol::RoomEvent> event =
            protocol::DecodeRoomEvent(std::string(natsMsg_GetData(msg), natsMsg_GetDataLength(msg)));
        natsMsg_Destroy(msg);
        if (!event || event->kind == protocol::EventKind::Entered) return;
        // Two sets decide what counts. The epoch must belong to a seat of this fleet, so the
        // probes of MeasureJoins giving their seats back are not taken for losses; and it must be
        // new among the lost ones.
        std::lock_guard<std::mutex> lock(self->mutex_);
        // Each member seat counts once, however often it is told.
        if (self->epochs_.count(event->player.epoch) && self->lostEpochs_.insert(event->player.epoch).second)
            ++self->lost_;
    }

    void Beat() {
        auto next = std::chrono::steady_clock::now();
        while (!stop_) {
            for (auto& link : links_) {
                // A link that has no seats yet is passed over without touching its connection. Run
                // stores the connection before it adds the first seat, so a listed seat implies a
                // connection to beat on.
                std::lock_guard<std::mutex> lock(link->mutex);
                for (const protocol::JoinReply& seat : link->seats)
                    natsConnection_PublishString(link->connection,
                                                 protocol::HeartbeatSubject(seat.room, seat.seat).c_str(),
                                                 std::to_string(seat.epoch).c_str());
            }
            // The next round is set from the previous due time and not from now, so the time spent
            // publishing does not stretch the interval.
            next += std::chrono::milliseconds(protocol::kHeartbeatIntervalMs);
            // Sleeps in slices of 20 milliseconds, so that the destructor does not have to wait
            // for a whole interval.
            while (!stop_ && std::chrono::steady_clock::now() < next)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void Run(Link& link) {
        natsConnection* connection = nullptr;
        if (!Open(link.settings, &connection)) {
            // The whole share is booked as failed, otherwise Seated would wait for these members
            // until its limit.
            failed_ += link.quota;
            return;
        }
        const std::string inbox = "_INBOX.fleet" + link.prefix;
        // The welcomes have to go somewhere, but their content is not needed: the handler just
        // frees each message. The inbox carries the link's prefix, so each connection receives its
        // own welcomes.
        natsConnection_Subscribe(
            &link.welcomes, connection, (inbox + ".>").c_str(),
            [](natsConnection*, natsSubscription*, natsMsg* m, void*) { natsMsg_Destroy(m); }, nullptr);
        {
            std::lock_guard<std::mutex> lock(link.mutex);
            link.connection = connection;
        }
        for (int i = 0; i < link.quota && !stop_; ++i) {
            std::optional<protocol::JoinReply> reply;
            for (int attempt = 0; attempt < 5 && !reply && !stop_; ++attempt) {
                // A join that timed out may have seated its name after all: a retry takes another name.
                protocol::JoinRequest join;
                // Member 7 of connection 2 asks as m2x7 first, then as m2x7r1, m2x7r2 and so on.
                // The ticket is made for the name, so it has to be made anew with it.
                join.name = link.prefix + std::to_string(i) + (attempt ? "r" + std::to_string(attempt) : "");
                join.ticket = test_support::TicketFor(ticketKey_, join.name);
                const std::string body = protocol::EncodeJoinRequest(join);
                natsMsg* answer = nullptr;
                if (natsConnection_Request(&answer, connection, std::string(protocol::kJoinSubject).c_str(),
                                           body.data(), static_cast<int>(body.size()), 10000) != NATS_OK)
                    continue;
                reply = protocol::DecodeJoinReply(
                    std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)));
                natsMsg_Destroy(answer);
                // A refusal is treated like a missing answer: clearing the reply keeps the loop
                // going until the five attempts are used up.
                if (reply && !reply->ok) reply.reset();
            }
            if (!reply) {
                ++failed_;
                continue;
            }
            {
                // The epoch is recorded before the first beat goes out and before the seat is
                // counted, so that a freed seat can be recognised from the start. This lock is
                // released before the link's own is taken.
                std::lock_guard<std::mutex> lock(mutex_);
                epochs_.insert(reply->epoch);
            }
            // The first beat asks for the welcome, which announces the member.
            natsConnection_PublishRequestString(connection,
                                                protocol::HeartbeatSubject(reply->room, reply->seat).c_str(),
                                                (inbox + ".w").c_str(), std::to_string(reply->epoch).c_str());
            {
                // From here on Beat keeps the seat alive. Until then the single beat sent above
                // stands alone.
                std::lock_guard<std::mutex> lock(link.mutex);
                link.seats.push_back(*reply);
            }
            // Raised last, so when Seated sees the full number, each seat is already in the
            // beater's list.
            ++seated_;
        }
    }

    const std::string ticketKey_;
    std::vector<std::unique_ptr<Link>> links_;
    std::thread beater_;
    std::atomic<bool> stop_{false};
    // Atomic because the link threads and the NATS callback raise them while the benchmark thread
    // polls them.
    std::atomic<int64_t> seated_{0}, failed_{0}, lost_{0};
    std::mutex mutex_;
    // Epochs of all seats the fleet obtained, and of those among them reported freed. Both are
    // guarded by mutex_.
    std::set<int64_t> epochs_, lostEpochs_;
    natsConnection* watcher_ = nullptr;
    natsSubscription* events_ = nullptr;
};

// One join after another on a connection of its own, each seat given back before the next: the latency
// of each (request to reply), while the fleet beats. `during` runs once halfway.
bool MeasureJoins(benchmark::State& state, const engine::ChatSettings& settings, const std::string& ticketKey,
                  int joins, const std::function<void()>& during = {}) {
    natsConnection* connection = nullptr;
    natsOptions* options = nullptr;
    natsOptions_Create(&options);
    natsOptions_SetURL(options, settings.url.c_str());
    natsOptions_SetUserInfo(options, settings.user.c_str(), settings.password.c_str());
    const natsStatus s = natsConnection_Connect(&connection, options);
    natsOptions_Destroy(options);
    if (s != NATS_OK) return false;
    std::vector<double> latencies;
    int64_t failures = 0;
    for (int i = 0; i < joins; ++i) {
        // Runs between two probes and outside the measured span: before probe 150 of 300, or probe
        // 10 of 20. What it sets off shows in the latencies of the probes after it.
        if (during && i == joins / 2) during();
        protocol::JoinRequest join;
        join.name = "probe" + std::to_string(i % 1000);
        join.ticket = test_support::TicketFor(ticketKey, join.name);
        const std::string body = protocol::EncodeJoinRequest(join);
        natsMsg* answer = nullptr;
        // The ticket and the encoded request are ready by now, and the end is read before the
        // reply is decoded, so the span holds the round trip alone.
        const auto start = std::chrono::steady_clock::now();
        const natsStatus r =
            natsConnection_Request(&answer, connection, std::string(protocol::kJoinSubject).c_str(),
                                   body.data(), static_cast<int>(body.size()), 10000);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::optional<protocol::JoinReply> reply;
        if (r == NATS_OK) {
            reply = protocol::DecodeJoinReply(
                std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)));
            natsMsg_Destroy(answer);
        }
        // Failed joins are counted but give no latency, so the percentiles describe the successful
        // ones and have to be read together with failed_joins.
        if (!reply || !reply->ok) {
            ++failures;
            continue;
        }
        latencies.push_back(ms);
        // Giving the seat back keeps the number of members steady over the probes. The wait for
        // the answer makes sure the leave is handled before the next join, and lies outside the
        // measured span.
        const std::string leave = protocol::EncodeLeaveRequest({reply->room, reply->seat, reply->epoch});
        if (natsConnection_Request(&answer, connection, std::string(protocol::kLeaveSubject).c_str(),
                                   leave.data(), static_cast<int>(leave.size()), 10000) == NATS_OK)
            natsMsg_Destroy(answer);
    }
    natsConnection_Destroy(connection);
    // With no sample there is no percentile to index, so the caller is told that nothing was
    // measured.
    if (latencies.empty()) return false;
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) {
        // Takes the sample at the given share of the sorted list: with 300 samples p50 is index
        // 150 and p99 is index 297. The cap keeps the index inside the list for a share of 1.
        return latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * latencies.size()))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["failed_joins"] = static_cast<double>(failures);
    return true;
}

// The smoke run under the sanitizers (BENCH_SMOKE set) seats at most 20 members, or 60 on the cluster,
// and measures 20 joins: the figures' sizes take minutes, the check that the servers play along seconds.
bool Smoke() {
    // The variable's presence decides, so even an empty value turns the smoke run on.
    return std::getenv("BENCH_SMOKE") != nullptr;
}
int Members(int wanted, int smokeCap) {
    return Smoke() ? std::min(wanted, smokeCap) : wanted;
}
int MeasuredJoins() {
    return Smoke() ? 20 : 300;
}

// N members seated and beating on one server and its keeper; 300 joins measured.
void BM_PlazaJoinLatencyWithMembers(benchmark::State& state) {
    const int members = Members(static_cast<int>(state.range(0)), 20);
    for (auto _ : state) {
        test_support::ChatServers servers(SOCIAL_KEEPER_PROGRAM);
        // Set before Start, so that the keeper is launched with it. The fleet puts about 50
        // members on a connection, well under this limit.
        servers.keeperArguments = {"--seats-per-connection", "1000"};
        std::string error;
        if (!servers.Start(&error)) return state.SkipWithError(error.c_str());
        // 2,000 members give 40 connections of 50 seats; 20 members would give zero, so at least
        // one is kept.
        Fleet fleet({servers.ClientSettings()}, servers.ticketKey(), members, std::max(1, members / 50));
        if (!fleet.Seated(members, 600)) return state.SkipWithError("the members were not all seated");
        fleet.Watch(servers.ClientSettings());
        // Lets the beats and the watcher run for a moment before the first probe.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (!MeasureJoins(state, servers.ClientSettings(), servers.ticketKey(), MeasuredJoins()))
            return state.SkipWithError("no join");
        // Keeps watching after the last probe, so that seats freed with a delay still enter
        // seats_lost.
        std::this_thread::sleep_for(std::chrono::seconds(4));
        state.counters["members"] = static_cast<double>(fleet.Seats());
        state.counters["seats_lost"] = static_cast<double>(fleet.Lost());
    }
}
// The time the library prints also covers starting the servers, seating the fleet and the pauses.
// The join latency itself is in the p50_ms and p99_ms counters.
BENCHMARK(BM_PlazaJoinLatencyWithMembers)
    ->Arg(20)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// N members on a three-server cluster with three keepers (bucket and stream on all three); the members
// sit on the second and third servers, and the first is killed halfway through the measured joins. No
// member may lose its seat.
void BM_PlazaJoinLatencyOnACluster(benchmark::State& state) {
    const int members = Members(static_cast<int>(state.range(0)), 60);
    for (auto _ : state) {
        test_support::ChatCluster cluster(SOCIAL_KEEPER_PROGRAM, 3);
        cluster.keeperArguments = {"--seats-per-connection", "1000"};
        std::string error;
        if (!cluster.Start(&error)) return state.SkipWithError(error.c_str());
        // The fleet sits on servers 1 and 2, so killing server 0 does not cut any of its
        // connections. A seat lost afterwards is then a matter of the keepers and the stored
        // state. 10,000 members make 100 connections of 100 seats.
        Fleet fleet({cluster.ClientSettings(1), cluster.ClientSettings(2)}, cluster.ticketKey(), members,
                    std::max(2, members / 100));
        if (!fleet.Seated(members, 1200)) return state.SkipWithError("the members were not all seated");
        // The watcher listens on a server that stays up, as do the probes below on server 1;
        // otherwise the kill would end the counting as well.
        fleet.Watch(cluster.ClientSettings(2));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (!MeasureJoins(state, cluster.ClientSettings(1), cluster.ticketKey(), MeasuredJoins(),
                          [&] { cluster.KillServer(0); }))
            return state.SkipWithError("no join");
        std::this_thread::sleep_for(std::chrono::seconds(5));
        state.counters["members"] = static_cast<double>(fleet.Seats());
        state.counters["seats_lost"] = static_cast<double>(fleet.Lost());
    }
}
BENCHMARK(BM_PlazaJoinLatencyOnACluster)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

// Times the positions of one member as another receives them: each carries its number in x.
struct Stopwatch : engine::RoomListener {
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinedRoom() override { ++joined; }
    void OnDisconnected() override { ++disconnected; }
    void OnPosition(const engine::RoomPlayer&, const engine::RoomVector& p) override {
        const auto number = static_cast<size_t>(p[0]);
        // Accepts numbers within the prepared list and keeps the first arrival of each, with 0
        // standing for not received. A listener whose lists are empty ignores positions
        // altogether.
        if (number < sent.size() && received[number] == 0) {
            received[number] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
                    .count();
        }
    }
    void OnRemoteCall(const engine::RoomPlayer&, const std::string&, const engine::RoomArgs& args) override {
        ++calls;
        // Adds up the string arguments alone, so a kept call with 400 characters counts 400 bytes;
        // names and protocol framing are left out.
        for (const auto& arg : args)
            if (const auto* text = std::get_if<std::string>(&arg))
                callBytes += static_cast<int64_t>(text->size());
    }
    void OnInstantiate(const engine::RoomPlayer&, const std::string&, const engine::RoomVector&) override {
        ++calls;
    }
    int connected = 0, joined = 0, disconnected = 0;
    int64_t calls = 0, callBytes = 0;
    // Indexed by the position's number, in milliseconds of the steady clock. Both lists must have
    // the same length before the first position is sent.
    std::vector<double> sent, received;
};

// Does for one client what Enter does for a Member, but on servers and a listener owned by the
// caller. The client reports into that listener, which must therefore outlive it. Returns null
// when the connection or the join takes more than ten seconds.
std::unique_ptr<engine::NatsRoomClient> Seat(test_support::ChatServers& servers, Stopwatch& events,
                                             const std::string& name) {
    auto client = std::make_unique<engine::NatsRoomClient>(
        events, test_support::TicketedSettings(servers.ClientSettings(), servers.ticketKey(), name));
    client->Connect("0", name);
    const auto until = [&](const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            client->Service();
            std::this_thread::yield();
        }
        // The condition is asked once more after the loop, so success in the very last round still
        // counts.
        return condition();
    };
    if (!until([&] { return events.connected > 0; })) return nullptr;
    client->JoinRandomRoom();
    if (!until([&] { return events.joined > 0; })) return nullptr;
    client->SetDispatch(true);
    return client;
}

// A member seated on a bare connection floods its seat for five seconds with 100,000 calls and 50,000
// kept calls of 400 bytes a second (seated again whenever it is freed) while another member walks at the
// game's ten positions a second: how late its positions reach a third member (p50, p99), and what a
// newcomer is replayed afterwards (calls and bytes).
void BM_PlazaPositionsUnderAFlood(benchmark::State& state) {
    for (auto _ : state) {
        test_support::ChatServers servers(SOCIAL_KEEPER_PROGRAM);
        std::string error;
        if (!servers.Start(&error)) return state.SkipWithError(error.c_str());
        // Declared ahead of the clients that report into them, so they are destroyed after them.
        Stopwatch watcherEvents, walkerEvents;
        auto watcher = Seat(servers, watcherEvents, "watcher");
        auto walker = Seat(servers, walkerEvents, "walker");
        if (!watcher || !walker) return state.SkipWithError("no join");
        natsConnection* flood = nullptr;
        natsOptions* options = nullptr;
        natsOptions_Create(&options);
        natsOptions_SetURL(options, servers.ClientSettings().url.c_str());
        natsOptions_SetUserInfo(options, "client", servers.clientPassword().c_str());
        const natsStatus connected = natsConnection_Connect(&flood, options);
        natsOptions_Destroy(options);
        if (connected != NATS_OK) return state.SkipWithError("no flood connection");
        const double seconds = Smoke() ? 1.0 : 5.0;
        std::atomic<bool> flooding{true};
        std::atomic<int64_t> tells{0}, keeps{0}, seatings{0};
        std::thread flooder([&] {
            int rejoin = 0;
            std::optional<protocol::JoinReply> seat;
            auto next = std::chrono::steady_clock::now();
            int64_t kept = 0;
            while (flooding) {
                // The counter moves once there is a seat, so without one a join is tried on every
                // pass, and with one on about every fiftieth. A failed renewal leaves the old seat
                // in use.
                if (!seat || rejoin++ % 50 == 0) {
                    // Seated again (a freed seat is joined anew, as often as the join limit lets it).
                    protocol::JoinRequest join;
                    join.name = "flooder";
                    join.ticket = test_support::TicketFor(servers.ticketKey(), join.name);
                    const std::string body = protocol::EncodeJoinRequest(join);
                    natsMsg* answer = nullptr;
                    // Waits at most half a second, during which this thread sends nothing. The
                    // schedule below makes up for such gaps.
                    if (natsConnection_Request(&answer, flood, "plaza.join", body.data(),
                                               static_cast<int>(body.size()), 500) == NATS_OK) {
                        std::optional<protocol::JoinReply> reply = protocol::DecodeJoinReply(
                            std::string(natsMsg_GetData(answer), natsMsg_GetDataLength(answer)));
                        natsMsg_Destroy(answer);
                        if (reply && reply->ok) {
                            seat = reply;
                            // The numbers of kept calls start again from 1 with each new seating.
                            kept = 0;
                            ++seatings;
                            natsConnection_PublishRequestString(
                                flood, protocol::HeartbeatSubject(seat->room, seat->seat).c_str(),
                                "_INBOX.fw", std::to_string(seat->epoch).c_str());
                        }
                    }
                }
                // Without a seat there is no subject to publish on, so the join is tried again at
                // once. The schedule does not advance here.
                if (!seat) continue;
                // One millisecond's share: 100 calls and 50 kept calls.
                protocol::RoomMessage call;
                call.epoch = seat->epoch;
                call.name = "spam";
                // Encoded once and sent 100 times, as the plain calls are all alike. The kept
                // calls carry a running number and are encoded one by one.
                const std::string tell = protocol::EncodeMessage(call);
                const std::string tellSubject = protocol::TellSubject(seat->room, seat->seat);
                const std::string keepSubject = protocol::KeepSubject(seat->room, seat->seat);
                for (int i = 0; i < 100; ++i)
                    natsConnection_Publish(flood, tellSubject.c_str(), tell.data(),
                                           static_cast<int>(tell.size()));
                for (int i = 0; i < 50; ++i) {
                    protocol::RoomMessage keep;
                    keep.epoch = seat->epoch;
                    keep.buffered = ++kept;
                    keep.name = "hoard";
                    keep.args = {std::string(400, 'h')};
                    const std::string body = protocol::EncodeMessage(keep);
                    natsConnection_Publish(flood, keepSubject.c_str(), body.data(),
                                           static_cast<int>(body.size()));
                }
                tells += 100;
                keeps += 50;
                // The due time moves by fixed milliseconds. After a delay it lies in the past, the
                // sleep returns at once, and rounds follow back to back until the rate is made up.
                // 100 and 50 per round come to 100,000 and 50,000 a second.
                next += std::chrono::milliseconds(1);
                std::this_thread::sleep_until(next);
            }
        });
        // The walker's positions, ten a second, each numbered.
        const int positions = static_cast<int>(seconds * 10);
        // Sized before the first send, because OnPosition drops numbers beyond the end of the
        // list: 50 entries in the full run, 10 in the smoke run.
        watcherEvents.sent.assign(positions, 0);
        watcherEvents.received.assign(positions, 0);
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < positions; ++i) {
            // Each send time is reckoned from the common start, so small delays do not add up. The
            // wait is spent servicing both clients, which is how the watcher's arrivals are
            // stamped close to when they come in.
            const auto at = started + std::chrono::milliseconds(100 * i);
            while (std::chrono::steady_clock::now() < at) {
                watcher->Service();
                walker->Service();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            // Stamped before the send and with the same clock as the arrival, so the difference
            // covers the whole way from the walker to the watcher.
            watcherEvents.sent[i] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            walker->SendPosition({static_cast<float>(i), 0, -12});
        }
        flooding = false;
        // The thread uses local variables by reference and the flood connection, so it must have
        // ended before the counts are read and the connection is destroyed.
        flooder.join();
        // Three more seconds of servicing let positions held up by the flood arrive late instead
        // of being counted as lost.
        const auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < settle) {
            watcher->Service();
            walker->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::vector<double> delays;
        int lost = 0;
        for (int i = 0; i < positions; ++i) {
            // A zero means the number did not arrive by the end of the settling time. It is
            // counted as lost and kept out of the delays, so the percentiles cover the arrived
            // positions alone.
            if (watcherEvents.received[i] == 0) {
                ++lost;
            } else {
                delays.push_back(watcherEvents.received[i] - watcherEvents.sent[i]);
            }
        }
        if (delays.empty()) return state.SkipWithError("no position arrived");
        std::sort(delays.begin(), delays.end());
        const auto at = [&](double q) {
            // With all 50 positions received, p50 is index 25 and p99 index 49, which is the
            // largest delay.
            return delays[std::min(delays.size() - 1, static_cast<size_t>(q * delays.size()))];
        };
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["positions_lost"] = lost;
        state.counters["flood_tells_per_s"] = static_cast<double>(tells.load()) / seconds;
        state.counters["flood_keeps_per_s"] = static_cast<double>(keeps.load()) / seconds;
        state.counters["flooder_seatings"] = static_cast<double>(seatings.load());
        // Spawns and calls share this count; positions are not part of it.
        state.counters["spam_reaching_watcher"] = static_cast<double>(watcherEvents.calls);
        // A newcomer afterwards: what it is replayed.
        Stopwatch newcomerEvents;
        auto newcomer = Seat(servers, newcomerEvents, "newcomer");
        if (!newcomer) return state.SkipWithError("no join");
        // The replay has no known length here, so the newcomer is serviced for a fixed two seconds
        // and whatever arrived by then is reported.
        const auto replay = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < replay) {
            newcomer->Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.counters["replayed_calls"] = static_cast<double>(newcomerEvents.calls);
        state.counters["replayed_bytes"] = static_cast<double>(newcomerEvents.callBytes);
        natsConnection_Destroy(flood);
    }
}
BENCHMARK(BM_PlazaPositionsUnderAFlood)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
