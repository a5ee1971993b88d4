#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json.h"
#include "engine/net/room_client.h"

// The plaza's room service on the chat's NATS server. The keeper owns the membership and is the only one
// who publishes what a room reads; clients reach it through services the server tags with the sending
// connection, so a seat belongs to the connection that took it and no secret ever travels.
//
//   plaza.join                       request to the keeper: a seat for a nickname
//   plaza.leave                      request to the keeper: give a seat back
//   plaza.hb.<room>.<seat>           a seated client's heartbeat, once a second, its payload the epoch; while
//                                    the client waits for its welcome (below) the beat carries a reply
//   plaza.tell.<room>.<seat>         a member's call to all or position, for the keeper to pass on
//   plaza.keep.<room>.<seat>         a member's call to all that the room keeps for newcomers
//   plaza.ev.<room>                  the keeper's membership events of a room
//   plaza.msg.<room>.<seat>          what the keeper passes on of plaza.tell
//   plaza.buf.<room>.<seat>          what the keeper passes on of plaza.keep: kept by the memory stream
//   plaza.dlv.<room>.<seat>.<epoch>  where the keeper's consumer delivers a room's buffered calls to one
//                                    member, replayed from the start, then live
//
// Room names are "r" and a number; seats are 0 to RoomClient::kMaxPlayers - 1. The epoch tells one
// seating of a seat from the next (a time in microseconds, larger for each later seating). Every change of
// a room's membership has a revision, larger for each later change: events and the welcome carry it, so a
// client applies each change once and in order.
namespace engine::room_protocol {

inline constexpr std::string_view kJoinSubject = "plaza.join";
inline constexpr std::string_view kLeaveSubject = "plaza.leave";
inline constexpr std::string_view kHeartbeatWildcard = "plaza.hb.*.*";
inline constexpr std::string_view kTellWildcard = "plaza.tell.*.*";
inline constexpr std::string_view kKeepWildcard = "plaza.keep.*.*";
// The header in which the server names the connection that sent a request to the keeper's services.
inline constexpr const char* kRequesterHeader = "Nats-Request-Info";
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
// A connection as the server names it: its server's name and its client id there, as one text.
// The connection an advisory reports gone, if it decodes.
std::optional<std::string> DecodeDisconnectAdvisory(std::string_view text);
// The connection that sent a request, from the server's requester header; nullopt without one.
std::optional<std::string> DecodeRequester(std::string_view header);
std::string PlainSubject(std::string_view room, int32_t seat);
std::string PlainWildcard(std::string_view room);
std::string BufferedSubject(std::string_view room, int32_t seat);
std::string BufferedWildcard(std::string_view room);
std::string DeliverSubject(std::string_view room, int32_t seat, int64_t epoch);
std::string TellSubject(std::string_view room, int32_t seat);
std::string KeepSubject(std::string_view room, int32_t seat);

// The game's nickname rule, which the keeper holds too: 2 to 8 characters (UTF-16 units), each an ASCII
// letter or digit, a Hangul syllable, Hiragana, Katakana or of the CJK blocks. No control character,
// escape sequence, blank or markup gets through.
bool IsNickname(std::string_view name);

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
    // The player's chat ticket (ChatSettings::Ticket): the keeper seats the ticket's nickname only.
    std::string ticket;
};
inline constexpr size_t kMaxTicketBytes = 512;
std::string EncodeJoinRequest(const JoinRequest& request);
std::optional<JoinRequest> DecodeJoinRequest(std::string_view text);

struct JoinReply {
    bool ok = false;
    // when refused: "name_taken", "bad_name", "bad_ticket", "bad_request", "limit", "busy"
    std::string reason;
    std::string room;
    int32_t seat = -1;
    int64_t epoch = 0;
    int64_t revision = 0;             // of the room's membership with the newcomer seated
    std::vector<RoomPlayer> members;  // everyone seated at the join, the newcomer included
};
std::string EncodeJoinReply(const JoinReply& reply);
std::optional<JoinReply> DecodeJoinReply(std::string_view text);

struct LeaveRequest {
    std::string room;
    int32_t seat = -1;
    int64_t epoch = 0;
};
std::string EncodeLeaveRequest(const LeaveRequest& request);
std::optional<LeaveRequest> DecodeLeaveRequest(std::string_view text);

// A membership change. "gone" tells the holder of a seating that it no longer holds it (the keeper freed
// it, or never knew it); it carries no name.
enum class EventKind : int32_t { Entered = 0, Left = 1, Gone = 2 };
struct RoomEvent {
    EventKind kind = EventKind::Entered;
    RoomPlayer player;
    int64_t revision = 0;
};
std::string EncodeRoomEvent(const RoomEvent& event);
std::optional<RoomEvent> DecodeRoomEvent(std::string_view text);

// The keeper's answer to a newcomer's first heard beat: the room's members at a revision after the
// newcomer started reading the room, so that nothing it missed before is lost.
struct Welcome {
    int64_t revision = 0;
    std::vector<RoomPlayer> members;
};
std::string EncodeWelcome(const Welcome& welcome);
std::optional<Welcome> DecodeWelcome(std::string_view text);
// A beat's payload: the seating's epoch.
std::optional<int64_t> DecodeBeat(std::string_view text);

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
