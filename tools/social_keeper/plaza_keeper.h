#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/room_client.h"
#include "engine/net/room_protocol.h"

struct __natsConnection;
struct __natsMsg;
struct __jsCtx;
struct __kvStore;

// The plaza's seats, kept by the keeper in a JetStream key-value bucket so that several keepers on one
// server (or a cluster) share them:
//
//   seat.<room>.<seat>   {"name", "epoch", "session", "hb", "conn", "srv"} while seated; {"leaving", "name",
//   "epoch"} while
//                        the seat is being freed; "0" when free
//   name.<hex of nick>   {"room", "seat", "epoch"} while the nickname is seated; {"pending"} during its join;
//                        "0" when free
//
// Every change is a compare-and-set on the entry's revision: two joins racing for one seat get one seat
// between them, and a seat freed by two keepers at once is freed (and announced) once.
namespace social_keeper {

// What one keeper reads of a room's seats: seat number to whether it is taken.
struct RoomSeats {
    std::string room;
    std::vector<bool> taken;  // kMaxPlayers entries
    int32_t Count() const;
};

// The room a join goes to: a random room among those with a free seat, unless `create` or none has one,
// then a new room numbered one above the highest. Pure, for the tests.
std::string ChooseRoom(const std::vector<RoomSeats>& rooms, bool create, std::mt19937& random);
// The lowest free seat of a room, or -1.
int32_t FreeSeat(const RoomSeats& room);

class PlazaKeeper {
public:
    // Makes (or finds) the stream and the bucket; false with `error` set when the server refuses.
    bool Open(__natsConnection* connection, std::string* error);
    ~PlazaKeeper();
    // Lets go of the stream and the bucket (before the connection is closed).
    void Close();

    // One request or beat, by its subject.
    void HandleJoin(__natsMsg* request);
    void HandleLeave(__natsMsg* request);
    void HandleHeartbeat(__natsMsg* beat);
    // The server's advisory that a connection is gone: the seats it held are freed at once.
    void HandleGone(__natsMsg* advisory);
    // Frees the seats whose heartbeat is older than the limit and finishes freeings left half done.
    void Sweep();

private:
    struct SeatEntry {
        std::string key;
        std::string room;
        int32_t seat = -1;
        uint64_t revision = 0;
        std::string value;
        int64_t createdMs = 0;
    };

    std::optional<std::string> Join(const engine::room_protocol::JoinRequest& join, std::string* reason);
    std::vector<SeatEntry> ReadSeats();
    // Frees a seat held by `epoch` whose entry is at `revision`; false when another keeper was first.
    bool Free(const std::string& room, int32_t seat, uint64_t revision, int64_t epoch,
              const std::string& name);
    void FinishFree(const std::string& room, int32_t seat, int64_t epoch, const std::string& name);
    bool ClaimName(const std::string& name);
    void ReleaseName(const std::string& name);
    bool MakeConsumer(const std::string& room, int32_t seat, int64_t epoch);
    void Publish(const std::string& subject, const std::string& payload);
    std::string NewSession();

    __natsConnection* connection_ = nullptr;
    __jsCtx* js_ = nullptr;
    __kvStore* kv_ = nullptr;
    std::mt19937 random_{std::random_device{}()};
};

// The current time in milliseconds since the epoch (the heartbeats' stamps).
int64_t NowMs();

}  // namespace social_keeper
