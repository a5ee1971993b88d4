#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json.h"
#include "engine/net/room_client.h"
#include "engine/net/room_protocol.h"
#include "tools/social_keeper/held_log.h"

struct __natsConnection;
struct __natsMsg;
struct __natsSubscription;
struct __jsCtx;
struct __kvStore;
struct __kvWatcher;

// The plaza's seats, kept by the keeper in a JetStream key-value bucket of its own account, so that
// several keepers on one server (or a cluster) share them:
//
//   room.<room>        {"seats": {"<seat>": {"name", "epoch", "who", "new"}}}: one key a room, changed by
//                      compare-and-set, so a join or a freeing costs the same however many rooms there
//                      are; an empty room's key is removed
//   name.<hex of nick> {"room", "seat", "epoch"} while the nickname is seated; removed when freed
//
// "who" is the connection that took the seat, as the server named it in the join's requester header; only
// that connection beats, leaves and speaks for the seat. "new" marks a seat whose room has not heard of it
// yet (it hears at the newcomer's first beat, sent once the newcomer reads the room).
//
// Each keeper keeps a view of the rooms from a watch of the bucket, and the last beat of every seat (every
// keeper hears every beat): joins choose from the view and sweeps read it, with no scan of the bucket.
// A room's relaying (its calls, positions, announcements and "gone" notices) and every write of its key
// (its joins, frees and the sweep of its seats) are done by one keeper of several, chosen by the room's
// number, so that a sender's messages keep their order and no two keepers race on one key.
namespace social_keeper {

// What one keeper knows of a room's seats: seat number to whether it is taken.
struct RoomSeats {
    std::string room;
    std::vector<bool> taken;  // kMaxPlayers entries
    int32_t Count() const;
};

// The room a random join goes to, among the rooms of keeper `keeperIndex` of `keeperCount` (those
// whose number leaves that index divided by the count): a random room among those with players and a
// free seat, never an empty one, and a new room of that keeper's, numbered above the highest room of
// anyone's, when none is open or `create` is set. Pure, for the tests.
std::string ChooseRoom(const std::vector<RoomSeats>& rooms, bool create, std::mt19937& random,
                       int32_t keeperIndex = 0, int32_t keeperCount = 1);
// The lowest free seat of a room, or -1.
int32_t FreeSeat(const RoomSeats& room);

// Limits of one connection: the seats it may hold, and the joins it may ask for in a window.
struct ConnectionLimits {
    int32_t seats = 1;
    int32_t joins = 6;
};
inline constexpr int64_t kJoinWindowMs = 10000;
// What one seat may send: positions and calls together at twenty times the game's own ten a second (a
// headless client runs its frames faster than real time), with a burst of two seconds of that; beyond it
// they are dropped, and a seat whose drops in a window pass the limit is freed. A seating keeps at most
// so many calls, of at most so many bytes, for newcomers.
inline constexpr int32_t kSeatMessagesPerSecond = 200;
inline constexpr int32_t kSeatBurst = 400;
inline constexpr int64_t kFloodWindowMs = 5000;
inline constexpr int32_t kFloodDropsBeforeFree = 2000;
inline constexpr int32_t kMaxKeptCalls = 32;
inline constexpr int64_t kMaxKeptBytes = 32 * 1024;

class PlazaKeeper {
public:
    // `relayIndex` of `relayCount` keepers: which rooms this keeper relays.
    PlazaKeeper(int32_t relayIndex = 0, int32_t relayCount = 1, int32_t replicas = 1,
                ConnectionLimits limits = {});
    ~PlazaKeeper();
    PlazaKeeper(const PlazaKeeper&) = delete;
    PlazaKeeper& operator=(const PlazaKeeper&) = delete;

    // The key the chat tickets are signed with: a join is seated under its ticket's nickname only (an
    // empty key: no ticket holds, and nobody is seated).
    void SetTicketKey(std::string key) { ticketKey_ = std::move(key); }

    // Makes (or finds) the stream and the bucket and starts the view; false with `error` set when the
    // server refuses. Called again after the server came back: a server that lost them gets them anew.
    bool Open(__natsConnection* connection, std::string* error);
    bool IsOpen() const { return kv_ != nullptr; }
    // Whether the view holds every room the bucket held when it was opened.
    bool IsReady() const { return viewReady_; }
    // Whether a read of the bucket went unanswered since it was opened.
    bool Unanswered() const { return unanswered_; }
    // Lets go of the stream and the bucket (before the connection is closed).
    void Close();

    // Takes what the bucket's watch brought; true when something came.
    bool Update();

    // One request or beat, by its subject.
    void HandleJoin(__natsMsg* request);
    void HandleLeave(__natsMsg* request);
    void HandleHeartbeat(__natsMsg* beat);
    void HandleRelay(__natsMsg* message, bool keep);
    // The server's advisory that a connection is gone: the seats it held are freed at once.
    void HandleGone(__natsMsg* advisory);
    // Every beat that came before `atMs` has been handled. A keeper that went unheard-from for longer
    // than a beat's interval (its loop waited on the server, or the process stood still) may have
    // beats still on their way: it waits a full heartbeat window again, as after its start.
    void HeardBeatsUntil(int64_t atMs);
    // Frees the seats whose last beat came longer than the limit before the time up to which every beat
    // was heard. Nobody is freed before a full heartbeat window has passed since this keeper's view was
    // complete.
    void Sweep();

private:
    struct Seat {
        std::string name;
        int64_t epoch = 0;
        std::string who;
        bool fresh = false;  // "new": not announced yet
    };
    struct Room {
        uint64_t revision = 0;
        std::map<int32_t, Seat> seats;
    };
    struct Beat {
        int64_t epoch = 0;
        int64_t atMs = 0;
    };
    // What a seating sent: its rate's tokens, its drops, and what it kept for newcomers.
    struct Traffic {
        int64_t epoch = 0;
        double tokens = 0;
        int64_t lastMs = 0;
        int64_t windowStartMs = 0;
        int32_t droppedInWindow = 0;
        int64_t dropped = 0;
        int32_t kept = 0;
        int64_t keptBytes = 0;
    };
    struct Consumer {
        std::string room;
        int32_t seat = 0;
        int64_t epoch = 0;
        int64_t askedMs = 0;
    };

    // Seats the newcomer and answers it on `replyTo`; false with `reason` set when it is refused.
    bool Join(const engine::room_protocol::JoinRequest& join, const std::string& who,
              const std::string& replyTo, std::string* reason);
    // Writes a room's seats at `revision` (0: a new room); false when another write came first.
    bool WriteRoom(const std::string& room, const Room& value, uint64_t revision, uint64_t* written);
    // Reads a room from the bucket into the view; false when it has no seats (or cannot be read).
    // `read`, when given, tells whether the bucket answered.
    bool Refresh(const std::string& room, bool* read = nullptr);
    void Apply(const std::string& room, const std::string& value, uint64_t revision, bool deleted);
    // Frees the seat held by `epoch`; false when it is not held by it any more.
    bool Free(const std::string& room, int32_t seat, int64_t epoch, const char* why);
    // `holder` is a copy: the view it came from changes under it.
    void Announce(const std::string& room, int32_t seat, Seat holder, const char* reply);
    bool ClaimName(const std::string& name);
    void ReleaseName(const std::string& name, int64_t epoch);
    void MakeConsumer(const std::string& room, int32_t seat, int64_t epoch);
    void PurgeSeat(const std::string& room, int32_t seat);
    // A JetStream request sent without waiting for its answer, which comes to the answers' inbox under
    // `about`; TakeAnswers reads them (only the consumers' answers matter).
    void Ask(const std::string& subject, const engine::Json& body, const std::string& about);
    bool TakeAnswers();
    void Publish(const std::string& subject, const std::string& payload);
    bool Relays(const std::string& room) const;
    int64_t NewEpoch();
    // At most one line a second of each kind.
    void Log(const std::string& kind, const std::string& line);
    void Refuse(__natsMsg* request, const std::string& reason, const std::string& detail);
    // The requester of a message (requester.h), logged when refused for its repeated header.
    std::optional<std::string> Requester(__natsMsg* message, const char* what);
    // Counts a message of a seat against its rate and, for a kept call, its bound; false when it is not
    // passed on (the seat may have been freed for it).
    bool Charge(const std::string& room, int32_t seat, int64_t epoch, bool keep, size_t bytes);

    const int32_t relayIndex_, relayCount_, replicas_;
    const ConnectionLimits limits_;
    std::string ticketKey_;
    __natsConnection* connection_ = nullptr;
    __jsCtx* js_ = nullptr;
    __kvStore* kv_ = nullptr;
    __kvWatcher* watcher_ = nullptr;
    __natsSubscription* answers_ = nullptr;
    std::string answersInbox_;
    // The consumers asked for and not answered yet, by what their answer comes under.
    std::map<std::string, Consumer> pendingConsumers_;
    bool viewReady_ = false;
    bool unanswered_ = false;
    int64_t readyAtMs_ = 0;
    int64_t heardUntilMs_ = 0;
    std::map<std::string, Room> rooms_;
    std::map<std::pair<std::string, int32_t>, Beat> beats_;
    std::map<std::pair<std::string, int32_t>, Traffic> traffic_;
    // When this keeper first saw each seating (a seat is never freed sooner than a window after that).
    std::map<std::pair<std::string, int32_t>, Beat> seen_;
    // Each connection's seats: room and seat to epoch.
    std::map<std::string, std::map<std::pair<std::string, int32_t>, int64_t>> byWho_;
    std::map<std::string, std::vector<int64_t>> joinsByConnection_;
    std::map<std::pair<std::string, int32_t>, int64_t> goneToldMs_;
    HeldLog log_;
    int64_t lastEpoch_ = 0;
    int64_t lastTrimMs_ = 0;
    std::mt19937 random_{std::random_device{}()};
};

// The current time in milliseconds since the epoch (the heartbeats' stamps).
int64_t NowMs();

}  // namespace social_keeper
