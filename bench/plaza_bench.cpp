// The plaza's room service on a real nats-server with the social keeper: how long a join takes, how long
// a newcomer waits for the buffered calls of 19 avatars, and one round of positions in a full room.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/nats_room_client.h"
#include "tests/support/chat_servers.h"

namespace {

struct Counter : engine::RoomListener {
    void OnConnectedToMaster() override { ++connected; }
    void OnJoinedRoom() override { ++joined; }
    void OnDisconnected() override { ++disconnected; }
    void OnRemoteCall(const engine::RoomPlayer& sender, const std::string&,
                      const engine::RoomArgs&) override {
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
    Counter events;
    std::unique_ptr<engine::NatsRoomClient> client;
};

// Services until the condition holds or ten seconds pass.
bool Until(const std::vector<Member*>& members, const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        for (Member* m : members) m->client->Service();
        std::this_thread::yield();
    }
    return true;
}

// The servers of the whole bench run, started once; the static owner stops them when the program ends, so
// that no server outlives the bench.
test_support::ChatServers* Servers() {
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

std::unique_ptr<Member> Enter(const std::string& name) {
    test_support::ChatServers* servers = Servers();
    if (!servers) return nullptr;
    auto m = std::make_unique<Member>();
    m->client = std::make_unique<engine::NatsRoomClient>(m->events, servers->ClientSettings());
    m->client->Connect("0", name);
    if (!Until({m.get()}, [&] { return m->events.connected > 0; })) return nullptr;
    m->client->JoinRandomRoom();
    if (!Until({m.get()}, [&] { return m->events.joined > 0; })) return nullptr;
    m->client->SetDispatch(true);
    return m;
}

void Leave(Member* m) {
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
        m->client = std::make_unique<engine::NatsRoomClient>(m->events, Servers()->ClientSettings());
        m->client->Connect("0", "joiner" + std::to_string(n++));
        Until({m.get()}, [&] { return m->events.connected > 0; });
        state.ResumeTiming();
        m->client->JoinRandomRoom();
        if (!Until({m.get()}, [&] { return m->events.joined > 0; })) return state.SkipWithError("no join");
        state.PauseTiming();
        Leave(m.get());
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
        c.Instantiate("Square/Hero/1", {0, 0, -12});
        c.SendCall("Set_Chroma", engine::RoomTarget::AllBuffered, {int32_t{1}});
        c.SendCall("set_userindex", engine::RoomTarget::AllBuffered, {int32_t{100 + i}});
        c.SendCall("set_stat", engine::RoomTarget::AllBuffered,
                   {std::vector<int32_t>(28, 5), std::vector<float>(7, 1.0f), std::vector<int32_t>(6, 1),
                    std::vector<int32_t>(6, 1), std::vector<int32_t>(6, 1)});
    }
    std::vector<Member*> all;
    for (auto& m : room) all.push_back(m.get());
    int n = 0;
    for (auto _ : state) {
        auto newcomer = Enter("newcomer" + std::to_string(n++));
        if (!newcomer) return state.SkipWithError("no join");
        if (!Until({newcomer.get()}, [&] { return newcomer->events.calls >= 19 * 4; }))
            return state.SkipWithError("replay incomplete");
        state.PauseTiming();
        Leave(newcomer.get());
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
    Until(all, [&] {
        for (auto& m : room)
            if (m->client->Players().size() != 20) return false;
        return true;
    });
    float x = 0;
    for (auto _ : state) {
        int64_t before = 0;
        for (auto& m : room) before += m->events.positions;
        x += 0.1f;
        for (auto& m : room) m->client->SendPosition({x, 0, -12});
        if (!Until(all, [&] {
                int64_t now = 0;
                for (auto& m : room) now += m->events.positions;
                return now >= before + 20 * 19;
            }))
            return state.SkipWithError("positions lost");
    }
    state.SetItemsProcessed(state.iterations() * 20 * 19);
    for (auto& m : room) Leave(m.get());
}
BENCHMARK(BM_PlazaPositionRoundFullRoom)->Unit(benchmark::kMillisecond);

}  // namespace
