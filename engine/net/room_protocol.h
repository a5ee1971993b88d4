#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json.h"
#include "engine/net/room_client.h"

// The plaza's room service on the chat's NATS server. The keeper owns the membership; clients send and
// read the rest.
//
//   plaza.join                       request to the keeper: a seat for a nickname
//   plaza.leave                      request to the keeper: give a seat back
//   plaza.hb.<room>.<seat>           a seated client's heartbeat, once a second, its payload the session
//   plaza.ev.<room>                  the keeper's membership events of a room
//   plaza.msg.<room>.<seat>          calls to all and positions of one member
//   plaza.buf.<room>.<seat>          calls to all, buffered: kept by the memory stream for newcomers
//   plaza.dlv.<room>.<seat>.<epoch>  where the keeper's consumer delivers a room's buffered calls to one
//                                    member, replayed from the start, then live
//
// Room names are "r" and a number; seats are 0 to RoomClient::kMaxPlayers - 1. The session is a secret
// the keeper gives only the seated client (heartbeats and leaving need it); the epoch is public and tells
// one seating of a seat from the next.
namespace engine::room_protocol {

inline constexpr std::string_view kJoinSubject = "plaza.join";
inline constexpr std::string_view kLeaveSubject = "plaza.leave";
inline constexpr std::string_view kHeartbeatWildcard = "plaza.hb.*.*";
inline constexpr std::string_view kBufferedWildcard = "plaza.buf.>";
inline constexpr std::string_view kStreamName = "PLAZA_CALLS";
inline constexpr std::string_view kBucketName = "PLAZA_SEATS";
inline constexpr std::string_view kKeeperQueue = "plaza_keepers";

// How often a seated client beats, and how long the keeper waits without a beat before freeing the seat.
inline constexpr int64_t kHeartbeatIntervalMs = 1000;
inline constexpr int64_t kHeartbeatLimitMs = 3000;

bool IsRoomName(std::string_view room);
bool IsSeat(int64_t seat);

std::string HeartbeatSubject(std::string_view room, int32_t seat);
std::string EventSubject(std::string_view room);
inline constexpr std::string_view kEventWildcard = "plaza.ev.*";
// The server's disconnect advisories of the game's account, as the keeper receives them.
inline constexpr std::string_view kGoneSubject = "plaza.gone";
// The connection an advisory reports gone (the client id and the server's id), if it decodes.
struct GoneConnection {
    uint64_t connection = 0;
    std::string server;
};
std::optional<GoneConnection> DecodeDisconnectAdvisory(std::string_view text);
std::string PlainSubject(std::string_view room, int32_t seat);
std::string PlainWildcard(std::string_view room);
std::string BufferedSubject(std::string_view room, int32_t seat);
std::string BufferedWildcard(std::string_view room);
std::string DeliverSubject(std::string_view room, int32_t seat, int64_t epoch);

struct SeatAddress {
    std::string room;
    int32_t seat = -1;
};
// The room and seat of "plaza.<kind>.<room>.<seat>" for the given kind ("hb", "msg", "buf").
std::optional<SeatAddress> ParseSeatSubject(std::string_view subject, std::string_view kind);
// The room of "plaza.ev.<room>".
std::optional<std::string> ParseEventSubject(std::string_view subject);

// ---- the keeper's requests and replies ----

struct JoinRequest {
    std::string name;
    bool create = false;
    // The joining connection as the server knows it (its client id and the server's id), so that the
    // keeper can free the seat as soon as the server reports the connection gone. A client that gives
    // another connection's id only risks its own seat.
    uint64_t connection = 0;
    std::string server;
};
std::string EncodeJoinRequest(const JoinRequest& request);
std::optional<JoinRequest> DecodeJoinRequest(std::string_view text);

struct JoinReply {
    bool ok = false;
    std::string reason;  // when refused: "name_taken", "bad_request", "busy"
    std::string room;
    int32_t seat = -1;
    int64_t epoch = 0;
    std::string session;
    std::vector<RoomPlayer> members;  // everyone seated at the join, the newcomer included
};
std::string EncodeJoinReply(const JoinReply& reply);
std::optional<JoinReply> DecodeJoinReply(std::string_view text);

struct LeaveRequest {
    std::string room;
    int32_t seat = -1;
    std::string session;
};
std::string EncodeLeaveRequest(const LeaveRequest& request);
std::optional<LeaveRequest> DecodeLeaveRequest(std::string_view text);

struct RoomEvent {
    bool entered = false;  // else left
    RoomPlayer player;
};
std::string EncodeRoomEvent(const RoomEvent& event);
std::optional<RoomEvent> DecodeRoomEvent(std::string_view text);

// ---- what members send each other ----

enum class MessageKind : int32_t {
    Call = 0,
    Position = 1,
    Instantiate = 2,
};

// One message of a member. `epoch` is the sender's seating; `buffered` is, on the buffered path, the
// number of this buffered message of the sender (1, 2, ...), and on the plain path the number of
// buffered messages the sender had sent before it: a receiver holds a plain message until it has those,
// so that a call keeps its place among the sender's buffered ones.
struct RoomMessage {
    MessageKind kind = MessageKind::Call;
    int64_t epoch = 0;
    int64_t buffered = 0;
    std::string name;       // Call: the call's name; Instantiate: the template path
    RoomArgs args;          // Call
    RoomVector position{};  // Position, Instantiate
};
std::string EncodeMessage(const RoomMessage& message);
// nullopt for anything a client does not send: unknown kinds or argument types, numbers that are not
// finite, texts that are not UTF-8 or too long, missing members.
std::optional<RoomMessage> DecodeMessage(std::string_view text);

// The longest call name, template path and string argument carried, in bytes; the most arguments and
// array entries.
inline constexpr size_t kMaxNameBytes = 64;
inline constexpr size_t kMaxStringBytes = 512;
inline constexpr size_t kMaxArgs = 16;
inline constexpr size_t kMaxArrayEntries = 64;

}  // namespace engine::room_protocol
