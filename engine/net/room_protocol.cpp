/*
 * Turns the room protocol's structs into dotted subjects and JSON text, and reads both back under
 * strict checks. A decoder first needs a JSON object (a beat is a bare number instead), then
 * checks fields for type and range before narrowing or copying them. Anything that fails gives
 * nullopt for the whole text, so a caller does not see a half-filled struct. The small helpers at
 * the top hold the shared rules for numbers, names, vectors and players. Nothing here keeps state
 * between calls, but an encoder and its decoder must agree on their keys, so they change together.
 */
#include "engine/net/room_protocol.h"

#include <charconv>
#include <cmath>

#include "engine/net/chat_subjects.h"

namespace engine::room_protocol {

namespace {

// Carries its trailing dot for the builders. The parsers compare a split part with "plaza" without
// the dot, so a change here has to be made there too.
constexpr std::string_view kPrefix = "plaza.";

// Cuts at the dots and keeps empty parts: "plaza..r7" gives three parts, the middle one empty, so
// a doubled dot still shifts the count the parsers check. The views point into `subject` and are
// valid just as long as its text is.
std::vector<std::string_view> Split(std::string_view subject) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    for (;;) {
        const size_t dot = subject.find('.', begin);
        parts.push_back(
            subject.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin));
        if (dot == std::string_view::npos) break;
        begin = dot + 1;
    }
    return parts;
}

// Reads a whole text as a decimal number of zero or more. Leading zeros are refused ("7" and "0"
// pass, "07" does not), and so is trailing text such as "7x", because from_chars must stop exactly
// at the end.
std::optional<int64_t> ParseNumber(std::string_view text) {
    // Eighteen digits stay below the int64_t maximum of about 9.2e18, so a text within this length
    // cannot overflow.
    if (text.empty() || text.size() > 18 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The limit counts bytes, not characters. The type test has to come first, since get_ref throws on
// a value that is not a string.
bool GoodText(const Json& value, size_t limit) {
    return value.is_string() && value.get_ref<const std::string&>().size() <= limit &&
           chat_subjects::IsValidUtf8(value.get_ref<const std::string&>());
}

bool GoodName(const std::string& name) {
    return !name.empty() && name.size() <= chat_subjects::kMaxSenderBytes && chat_subjects::IsValidUtf8(name);
}

// Empty both when the key is absent and when its value is not an integer; 3.0 counts as a float
// and is refused. Range checks are left to the callers.
std::optional<int64_t> GetInteger(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

// Takes integers as well as floats, so a sender may write 5 for 5.0.
std::optional<float> GetFinite(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // The bound lies under the float maximum of about 3.4e38, so the cast below cannot give
    // infinity. 1e39 is finite as a double but is refused here.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<RoomVector> GetVector(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    RoomVector v{};
    for (size_t i = 0; i < 3; ++i) {
        const std::optional<float> f = GetFinite(value[i]);
        if (!f) return std::nullopt;
        v[i] = *f;
    }
    return v;
}

std::optional<int32_t> GetInt32(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t v = value.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

Json VectorJson(const RoomVector& v) {
    return Json::array({v[0], v[1], v[2]});
}

// `isLocal` is left out: it depends on who is reading, so it has no meaning on the wire.
Json PlayerJson(const RoomPlayer& p) {
    return Json{{"seat", p.seat}, {"name", p.name}, {"epoch", p.epoch}};
}

// Accepts a seating with a seat in range, a positive epoch and a non-empty name. `isLocal` stays
// false in the result; marking the local player is up to the caller.
std::optional<RoomPlayer> DecodePlayer(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const std::optional<int64_t> seat = GetInteger(value, "seat");
    const std::optional<int64_t> epoch = GetInteger(value, "epoch");
    const auto name = value.find("name");
    if (!seat || !IsSeat(*seat) || !epoch || *epoch <= 0 || name == value.end() || !name->is_string() ||
        !GoodName(name->get<std::string>()))
        return std::nullopt;
    RoomPlayer player;
    player.seat = static_cast<int32_t>(*seat);
    player.epoch = *epoch;
    player.name = name->get<std::string>();
    return player;
}

// One argument: {"i": int} {"f": float} {"b": bool} {"s": text} {"v": [x,y,z]} {"ia": [...]} {"fa": [...]}.
Json ArgJson(const RoomValue& value) {
    // The key names the type, so the reader gets back the same variant alternative. A new
    // alternative needs an overload here and a branch in DecodeArg with the same key.
    struct Visitor {
        Json operator()(int32_t v) const { return Json{{"i", v}}; }
        Json operator()(float v) const { return Json{{"f", v}}; }
        Json operator()(bool v) const { return Json{{"b", v}}; }
        Json operator()(const std::string& v) const { return Json{{"s", v}}; }
        Json operator()(const RoomVector& v) const { return Json{{"v", VectorJson(v)}}; }
        Json operator()(const std::vector<int32_t>& v) const { return Json{{"ia", v}}; }
        Json operator()(const std::vector<float>& v) const { return Json{{"fa", v}}; }
    };
    return std::visit(Visitor{}, value);
}

// Reverses ArgJson. A known key with an unfit value, such as {"i": 1.5}, falls through to the
// nullopt at the end, as an unknown key does.
std::optional<RoomValue> DecodeArg(const Json& value) {
    // Exactly one entry makes begin() valid and leaves no doubt which key names the type.
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    const auto first = value.begin();
    const std::string& key = first.key();
    const Json& item = first.value();
    if (key == "i") {
        const std::optional<int32_t> v = GetInt32(item);
        if (v) return RoomValue(*v);
    } else if (key == "f") {
        const std::optional<float> v = GetFinite(item);
        if (v) return RoomValue(*v);
    } else if (key == "b") {
        if (item.is_boolean()) return RoomValue(item.get<bool>());
    } else if (key == "s") {
        if (GoodText(item, kMaxStringBytes)) return RoomValue(item.get<std::string>());
    } else if (key == "v") {
        const std::optional<RoomVector> v = GetVector(item);
        if (v) return RoomValue(*v);
    } else if (key == "ia") {
        // The size is checked before the loop, so an oversized array costs no element work. One
        // bad element refuses the whole argument.
        if (!item.is_array() || item.size() > kMaxArrayEntries) return std::nullopt;
        std::vector<int32_t> out;
        for (const Json& e : item) {
            const std::optional<int32_t> v = GetInt32(e);
            if (!v) return std::nullopt;
            out.push_back(*v);
        }
        return RoomValue(std::move(out));
    } else if (key == "fa") {
        // Elements follow GetFinite, so [1, 2.5] is read as 1.0 and 2.5.
        if (!item.is_array() || item.size() > kMaxArrayEntries) return std::nullopt;
        std::vector<float> out;
        for (const Json& e : item) {
            const std::optional<float> v = GetFinite(e);
            if (!v) return std::nullopt;
            out.push_back(*v);
        }
        return RoomValue(std::move(out));
    }
    return std::nullopt;
}

// The callers look up keys right away, so a valid JSON text whose root is an array or a number is
// refused here.
std::optional<Json> ParseObject(std::string_view text) {
    std::optional<Json> json = ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

}  // namespace

// Room names run from "r1" to "r999999999": an r and up to nine digits. "r0" fails the last test
// and "r07" fails in ParseNumber. A name that passes holds no dot or wildcard, so it fills exactly
// one part of a subject.
bool IsRoomName(std::string_view room) {
    if (room.size() < 2 || room.size() > 10 || room[0] != 'r') return false;
    const std::optional<int64_t> n = ParseNumber(room.substr(1));
    return n && *n >= 1;
}

// Seats run from 0 to 19 with kMaxPlayers at 20. The parameter is 64 bits wide so that callers can
// test a decoded number before narrowing it to int32_t.
bool IsSeat(int64_t seat) {
    return seat >= 0 && seat < RoomClient::kMaxPlayers;
}

// Like the other builders below, this joins its parts without checking them; the caller must pass
// a valid room and seat. Room r7 and seat 3 give "plaza.hb.r7.3".
std::string HeartbeatSubject(std::string_view room, int32_t seat) {
    return std::string(kPrefix) + "hb." + std::string(room) + "." + std::to_string(seat);
}
std::string EventSubject(std::string_view room) {
    return std::string(kPrefix) + "ev." + std::string(room);
}
std::string PlainSubject(std::string_view room, int32_t seat) {
    return std::string(kPrefix) + "msg." + std::string(room) + "." + std::to_string(seat);
}
// In NATS a * stands for exactly one part, so "plaza.msg.r7.*" matches all seats of r7 and no
// other room.
std::string PlainWildcard(std::string_view room) {
    return std::string(kPrefix) + "msg." + std::string(room) + ".*";
}
std::string BufferedSubject(std::string_view room, int32_t seat) {
    return std::string(kPrefix) + "buf." + std::string(room) + "." + std::to_string(seat);
}
std::string BufferedWildcard(std::string_view room) {
    return std::string(kPrefix) + "buf." + std::string(room) + ".*";
}
// The epoch is part of the subject, so two seatings of the same seat get different ones: seat 3 of
// r7 at epoch 41 gives "plaza.dlv.r7.3.41". With five parts it is not a subject ParseSeatSubject
// accepts.
std::string DeliverSubject(std::string_view room, int32_t seat, int64_t epoch) {
    return std::string(kPrefix) + "dlv." + std::string(room) + "." + std::to_string(seat) + "." +
           std::to_string(epoch);
}

// Reads the four-part subjects, with `kind` being the second part without dots: "plaza.msg.r7.3"
// with kind "msg" gives room r7 and seat 3. Seat 20 or a seat written "03" is refused. The room is
// copied, so the result may outlive `subject`.
std::optional<SeatAddress> ParseSeatSubject(std::string_view subject, std::string_view kind) {
    const std::vector<std::string_view> parts = Split(subject);
    if (parts.size() != 4 || parts[0] != "plaza" || parts[1] != kind || !IsRoomName(parts[2]))
        return std::nullopt;
    const std::optional<int64_t> seat = ParseNumber(parts[3]);
    if (!seat || !IsSeat(*seat)) return std::nullopt;
    return SeatAddress{std::string(parts[2]), static_cast<int32_t>(*seat)};
}

// Event subjects name a room and no seat, hence three parts instead of four.
std::optional<std::string> ParseEventSubject(std::string_view subject) {
    const std::vector<std::string_view> parts = Split(subject);
    if (parts.size() != 3 || parts[0] != "plaza" || parts[1] != "ev" || !IsRoomName(parts[2]))
        return std::nullopt;
    return std::string(parts[2]);
}

// Has the four-part shape too, so ParseSeatSubject can read it with kind "tell", and the one below
// with "keep".
std::string TellSubject(std::string_view room, int32_t seat) {
    return std::string(kPrefix) + "tell." + std::string(room) + "." + std::to_string(seat);
}
std::string KeepSubject(std::string_view room, int32_t seat) {
    return std::string(kPrefix) + "keep." + std::string(room) + "." + std::to_string(seat);
}

// Decodes UTF-8 by hand and tests each code point against the allowed ranges. Length is counted in
// units rather than bytes, so eight Hangul syllables, 24 bytes, still fit. An empty name leaves
// the loop at once with 0 units and fails the minimum of 2.
bool IsNickname(std::string_view name) {
    int32_t units = 0;
    size_t pos = 0;
    while (pos < name.size()) {
        const auto lead = static_cast<unsigned char>(name[pos]);
        // The high bits of the lead byte give the length of the sequence. A continuation byte in
        // the lead's place matches no case and gets 0.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Also catches a sequence cut off by the end of the name; without this the loop below
        // would read past it.
        if (length == 0 || pos + length > name.size()) return false;
        // Keeps the payload bits of the lead byte, then each following byte adds six. For EA B0 80
        // the lead leaves 0xA, the next byte makes it 0x2B0 and the last 0xAC00, the first Hangul
        // syllable.
        char32_t c = length == 1   ? lead
                     : length == 2 ? (lead & 0x1F)
                     : length == 3 ? (lead & 0x0F)
                                   : (lead & 0x07);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(name[pos + i]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length, indexed by that length. C1 81 decodes to
        // 0x41, the letter A, which is below 0x80 and so refused; otherwise one name could be
        // spelled in different bytes.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length]) return false;  // an overlong form
        pos += static_cast<size_t>(length);
        // ASCII letters and digits, Hangul syllables, kana and CJK ideographs and radicals.
        // Spaces, punctuation and lone Hangul jamo are outside, and so are surrogates, which the
        // decoding above does not reject by itself.
        const bool allowed =
            (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
            (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) ||
            (c >= 0x2E80 && c <= 0x2EFF) || (c >= 0x31C0 && c <= 0x31EF) || (c >= 0x3400 && c <= 0x4DB5) ||
            (c >= 0x4E00 && c <= 0x9FD5) || (c >= 0xF900 && c <= 0xFA2D);
        if (!allowed) return false;
        units += c >= 0x10000 ? 2 : 1;
    }
    return units >= 2 && units <= 8;
}

std::string EncodeJoinRequest(const JoinRequest& request) {
    Json json{{"name", request.name}, {"create", request.create}};
    // An empty ticket is left out, and the decoder leaves the field alone when the key is absent.
    if (!request.ticket.empty()) json["ticket"] = request.ticket;
    return Dump(json);
}

// The name is held to GoodName's length and encoding here; IsNickname's tighter rule is a separate
// check.
std::optional<JoinRequest> DecodeJoinRequest(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const auto name = json->find("name");
    const auto create = json->find("create");
    if (name == json->end() || !name->is_string() || !GoodName(name->get<std::string>())) return std::nullopt;
    JoinRequest request;
    request.name = name->get<std::string>();
    // A missing or non-boolean value reads as false, a request to join rather than to create. The
    // ticket below is stricter: if present with the wrong type or too long, it refuses the
    // request.
    request.create = create != json->end() && create->is_boolean() && create->get<bool>();
    const auto ticket = json->find("ticket");
    if (ticket != json->end()) {
        if (!ticket->is_string() || ticket->get_ref<const std::string&>().size() > kMaxTicketBytes)
            return std::nullopt;
        request.ticket = ticket->get<std::string>();
    }
    return request;
}

namespace {

// Joins a server's name and its client number, since the number alone does not tell servers apart.
// Zero, negative and fractional ids are refused.
std::optional<std::string> ConnectionName(const std::string& server, const Json& id) {
    if (server.empty() || server.size() > kMaxNameBytes || !id.is_number_unsigned() ||
        id.get<uint64_t>() == 0)
        return std::nullopt;
    return server + "/" + std::to_string(id.get<uint64_t>());
}

}  // namespace

// Gives the requester's connection in the form DecodeDisconnectAdvisory uses, so the two can be
// compared as strings. A header {"server":"N1","id":12} gives "N1/12".
std::optional<std::string> DecodeRequester(std::string_view header) {
    const std::optional<Json> json = ParseObject(header);
    if (!json) return std::nullopt;
    const auto id = json->find("id");
    if (id == json->end()) return std::nullopt;
    return ConnectionName(JsonGetString(*json, "server"), *id);
}

// The same identity from a nested layout: {"server":{"name":"N1"},"client":{"id":12}} also gives
// "N1/12". Both inner values must be objects before their keys are looked up.
std::optional<std::string> DecodeDisconnectAdvisory(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const auto server = json->find("server");
    const auto client = json->find("client");
    if (server == json->end() || !server->is_object() || client == json->end() || !client->is_object())
        return std::nullopt;
    const auto id = client->find("id");
    if (id == client->end()) return std::nullopt;
    return ConnectionName(JsonGetString(*server, "name"), *id);
}

std::string EncodeJoinReply(const JoinReply& reply) {
    // A refusal carries its reason and no seating fields; the decoder does not ask for them in
    // that case.
    if (!reply.ok) return Dump(Json{{"ok", false}, {"reason", reply.reason}});
    Json members = Json::array();
    for (const RoomPlayer& p : reply.members) members.push_back(PlayerJson(p));
    return Dump(Json{{"ok", true},
                     {"room", reply.room},
                     {"seat", reply.seat},
                     {"epoch", reply.epoch},
                     {"rev", reply.revision},
                     {"members", members}});
}

// Tells two failures apart: a refusal comes back as a reply with its reason, while nullopt means
// the text itself was malformed.
std::optional<JoinReply> DecodeJoinReply(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const auto ok = json->find("ok");
    if (ok == json->end() || !ok->is_boolean()) return std::nullopt;
    JoinReply reply;
    if (!ok->get<bool>()) {
        reply.reason = JsonGetString(*json, "reason");
        return reply;
    }
    reply.ok = true;
    const std::optional<int64_t> seat = GetInteger(*json, "seat");
    const std::optional<int64_t> epoch = GetInteger(*json, "epoch");
    const std::optional<int64_t> revision = GetInteger(*json, "rev");
    reply.room = JsonGetString(*json, "room");
    const auto members = json->find("members");
    // All of these are checked before the seat is narrowed and before any member is decoded, so
    // the loop below runs at most kMaxPlayers times.
    if (!seat || !IsSeat(*seat) || !epoch || *epoch <= 0 || !revision || *revision <= 0 ||
        !IsRoomName(reply.room) || members == json->end() || !members->is_array() ||
        members->size() > RoomClient::kMaxPlayers)
        return std::nullopt;
    reply.seat = static_cast<int32_t>(*seat);
    reply.epoch = *epoch;
    reply.revision = *revision;
    for (const Json& m : *members) {
        std::optional<RoomPlayer> player = DecodePlayer(m);
        if (!player) return std::nullopt;
        reply.members.push_back(std::move(*player));
    }
    return reply;
}

// The epoch says which seating is being left, so a late request can be told from one about the
// seat's next holder.
std::string EncodeLeaveRequest(const LeaveRequest& request) {
    return Dump(Json{{"room", request.room}, {"seat", request.seat}, {"epoch", request.epoch}});
}

std::optional<LeaveRequest> DecodeLeaveRequest(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const std::optional<int64_t> seat = GetInteger(*json, "seat");
    const std::optional<int64_t> epoch = GetInteger(*json, "epoch");
    LeaveRequest request;
    request.room = JsonGetString(*json, "room");
    if (!seat || !IsSeat(*seat) || !IsRoomName(request.room) || !epoch || *epoch <= 0) return std::nullopt;
    request.seat = static_cast<int32_t>(*seat);
    request.epoch = *epoch;
    return request;
}

std::string EncodeRoomEvent(const RoomEvent& event) {
    // Indexed by the value of EventKind, so the order here must follow the enum's. The decoder
    // compares with the same words.
    static constexpr const char* kKinds[] = {"entered", "left", "gone"};
    Json json = PlayerJson(event.player);
    // A gone event is sent without a name; DecodeRoomEvent supplies a placeholder for it.
    if (event.kind == EventKind::Gone) json.erase("name");
    json["event"] = kKinds[static_cast<int32_t>(event.kind)];
    json["rev"] = event.revision;
    return Dump(json);
}

// An unknown event word is refused, not skipped. Revision 0 is accepted here, unlike in a join
// reply or a welcome, where it must be positive.
std::optional<RoomEvent> DecodeRoomEvent(std::string_view text) {
    std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const std::string kind = JsonGetString(*json, "event");
    const std::optional<int64_t> revision = GetInteger(*json, "rev");
    if (!revision || *revision < 0) return std::nullopt;
    RoomEvent event;
    event.revision = *revision;
    if (kind == "gone") {
        // The holder needs only its seating: the event names no one.
        event.kind = EventKind::Gone;
        (*json)["name"] = "-";
    } else if (kind == "entered" || kind == "left") {
        event.kind = kind == "entered" ? EventKind::Entered : EventKind::Left;
    } else {
        return std::nullopt;
    }
    std::optional<RoomPlayer> player = DecodePlayer(*json);
    if (!player) return std::nullopt;
    event.player = std::move(*player);
    if (event.kind == EventKind::Gone) event.player.name.clear();
    return event;
}

std::string EncodeWelcome(const Welcome& welcome) {
    Json members = Json::array();
    for (const RoomPlayer& p : welcome.members) members.push_back(PlayerJson(p));
    return Dump(Json{{"rev", welcome.revision}, {"members", members}});
}

// One bad member refuses the whole welcome, so a shortened list cannot pass for the full
// membership at that revision.
std::optional<Welcome> DecodeWelcome(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const std::optional<int64_t> revision = GetInteger(*json, "rev");
    const auto members = json->find("members");
    if (!revision || *revision <= 0 || members == json->end() || !members->is_array() ||
        members->size() > RoomClient::kMaxPlayers)
        return std::nullopt;
    Welcome welcome;
    welcome.revision = *revision;
    for (const Json& m : *members) {
        std::optional<RoomPlayer> player = DecodePlayer(m);
        if (!player) return std::nullopt;
        welcome.members.push_back(std::move(*player));
    }
    return welcome;
}

// A beat's payload is the bare epoch in decimal, not JSON: "41" gives 41, while "0" and "041" are
// refused.
std::optional<int64_t> DecodeBeat(std::string_view text) {
    const std::optional<int64_t> epoch = ParseNumber(text);
    if (!epoch || *epoch <= 0) return std::nullopt;
    return epoch;
}

// Writes the kind, epoch and buffered number for all messages, then the fields that kind uses.
// Arguments are sent by position, so their order in the array matters.
std::string EncodeMessage(const RoomMessage& message) {
    Json json{{"k", static_cast<int32_t>(message.kind)}, {"e", message.epoch}, {"b", message.buffered}};
    switch (message.kind) {
        case MessageKind::Call: {
            Json args = Json::array();
            for (const RoomValue& a : message.args) args.push_back(ArgJson(a));
            json["n"] = message.name;
            json["a"] = std::move(args);
            break;
        }
        case MessageKind::Position:
            json["p"] = VectorJson(message.position);
            break;
        case MessageKind::Instantiate:
            json["n"] = message.name;
            json["p"] = VectorJson(message.position);
            break;
    }
    return Dump(json);
}

// Demands the fields that EncodeMessage writes for the kind and ignores other keys, so a name in a
// position message does no harm and is not copied.
std::optional<RoomMessage> DecodeMessage(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) return std::nullopt;
    const std::optional<int64_t> kind = GetInteger(*json, "k");
    const std::optional<int64_t> epoch = GetInteger(*json, "e");
    const std::optional<int64_t> buffered = GetInteger(*json, "b");
    // The kind must be in range before the cast to the enum below. A new message kind needs this
    // upper bound raised, besides its own branches here and in EncodeMessage.
    if (!kind || *kind < 0 || *kind > 2 || !epoch || *epoch <= 0 || !buffered || *buffered < 0)
        return std::nullopt;
    RoomMessage message;
    message.kind = static_cast<MessageKind>(*kind);
    message.epoch = *epoch;
    message.buffered = *buffered;
    if (message.kind == MessageKind::Call || message.kind == MessageKind::Instantiate) {
        const auto name = json->find("n");
        if (name == json->end() || !GoodText(*name, kMaxNameBytes) ||
            name->get_ref<const std::string&>().empty())
            return std::nullopt;
        message.name = name->get<std::string>();
    }
    if (message.kind == MessageKind::Position || message.kind == MessageKind::Instantiate) {
        const auto p = json->find("p");
        if (p == json->end()) return std::nullopt;
        const std::optional<RoomVector> v = GetVector(*p);
        if (!v) return std::nullopt;
        message.position = *v;
    }
    if (message.kind == MessageKind::Call) {
        const auto args = json->find("a");
        // A call without arguments still needs its array, empty as it may be; a missing "a"
        // refuses the message.
        if (args == json->end() || !args->is_array() || args->size() > kMaxArgs) return std::nullopt;
        for (const Json& a : *args) {
            std::optional<RoomValue> value = DecodeArg(a);
            if (!value) return std::nullopt;
            message.args.push_back(std::move(*value));
        }
    }
    return message;
}

}  // namespace engine::room_protocol
