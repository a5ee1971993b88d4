#include "tools/social_keeper/plaza_keeper.h"

#include <nats/nats.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/net/json.h"
#include "engine/net/room_protocol.h"

namespace social_keeper {

namespace protocol = engine::room_protocol;
using engine::Json;

namespace {

constexpr int32_t kMaxPlayers = engine::RoomClient::kMaxPlayers;
// How many times a join reads the seats again after losing a race.
constexpr int kJoinAttempts = 16;
// A join that claimed a nickname and never finished (its keeper stopped) gives the name back after this.
constexpr int64_t kPendingNameLimitMs = 10000;
// A freeing left half done (its keeper stopped) is finished by any keeper after this.
constexpr int64_t kLeavingLimitMs = 2000;
// A newcomer's consumer outlives a client that never reads it by at most this.
constexpr int64_t kConsumerInactiveNs = 30'000'000'000;
constexpr const char* kFree = "0";

std::string Hex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 0xF]);
    }
    return out;
}

std::string SeatKey(const std::string& room, int32_t seat) {
    return "seat." + room + "." + std::to_string(seat);
}

std::string NameKey(const std::string& name) {
    return "name." + Hex(name);
}

std::string ConsumerName(const std::string& room, int32_t seat, int64_t epoch) {
    return "c_" + room + "_" + std::to_string(seat) + "_" + std::to_string(epoch);
}

std::string EntryText(kvEntry* entry) {
    const int length = kvEntry_ValueLen(entry);
    const void* data = kvEntry_Value(entry);
    if (!data || length <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(length));
}

std::optional<Json> ObjectOf(const std::string& text) {
    std::optional<Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

int64_t RoomNumber(const std::string& room) {
    int64_t n = 0;
    std::from_chars(room.data() + 1, room.data() + room.size(), n);
    return n;
}

bool Put(kvStore* kv, const std::string& key, const std::string& value, uint64_t last, uint64_t* revision) {
    uint64_t rev = 0;
    const natsStatus s =
        last == 0 ? kvStore_Create(&rev, kv, key.c_str(), value.data(), static_cast<int>(value.size()))
                  : kvStore_Update(&rev, kv, key.c_str(), value.data(), static_cast<int>(value.size()), last);
    if (revision) *revision = rev;
    return s == NATS_OK;
}

}  // namespace

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int32_t RoomSeats::Count() const {
    return static_cast<int32_t>(std::count(taken.begin(), taken.end(), true));
}

std::string ChooseRoom(const std::vector<RoomSeats>& rooms, bool create, std::mt19937& random) {
    int64_t highest = 0;
    std::vector<const RoomSeats*> open;
    for (const RoomSeats& room : rooms) {
        highest = std::max(highest, RoomNumber(room.room));
        if (room.Count() < kMaxPlayers) open.push_back(&room);
    }
    if (create || open.empty()) return "r" + std::to_string(highest + 1);
    std::uniform_int_distribution<size_t> pick(0, open.size() - 1);
    return open[pick(random)]->room;
}

int32_t FreeSeat(const RoomSeats& room) {
    for (int32_t seat = 0; seat < kMaxPlayers && seat < static_cast<int32_t>(room.taken.size()); ++seat)
        if (!room.taken[seat]) return seat;
    return room.taken.size() < static_cast<size_t>(kMaxPlayers) ? static_cast<int32_t>(room.taken.size())
                                                                : -1;
}

PlazaKeeper::~PlazaKeeper() {
    Close();
}

void PlazaKeeper::Close() {
    kvStore_Destroy(kv_);
    jsCtx_Destroy(js_);
    kv_ = nullptr;
    js_ = nullptr;
}

bool PlazaKeeper::Open(natsConnection* connection, std::string* error) {
    connection_ = connection;
    natsStatus s = natsConnection_JetStream(&js_, connection, nullptr);
    // The buffered calls: in memory, one subject per room and member, kept while their sender stays.
    jsStreamConfig stream;
    jsStreamConfig_Init(&stream);
    const std::string streamName(protocol::kStreamName);
    const std::string subjects(protocol::kBufferedWildcard);
    const char* subjectList[] = {subjects.c_str()};
    stream.Name = streamName.c_str();
    stream.Subjects = subjectList;
    stream.SubjectsLen = 1;
    stream.Storage = js_MemoryStorage;
    stream.MaxMsgsPerSubject = 1024;
    stream.MaxBytes = 32 * 1024 * 1024;
    jsErrCode code = static_cast<jsErrCode>(0);
    if (s == NATS_OK) {
        jsStreamInfo* info = nullptr;
        s = js_AddStream(&info, js_, &stream, nullptr, &code);
        if (s != NATS_OK && code == JSStreamNameExistErr) s = NATS_OK;
        jsStreamInfo_Destroy(info);
    }
    if (s == NATS_OK) {
        const std::string bucket(protocol::kBucketName);
        s = js_KeyValue(&kv_, js_, bucket.c_str());
        if (s != NATS_OK) {
            kvConfig config;
            kvConfig_Init(&config);
            config.Bucket = bucket.c_str();
            config.History = 1;
            config.StorageType = js_MemoryStorage;
            s = js_CreateKeyValue(&kv_, js_, &config);
        }
    }
    if (s != NATS_OK) {
        *error = std::string("the plaza's stream or bucket: ") + natsStatus_GetText(s) + " (" +
                 std::to_string(static_cast<int>(code)) + ")";
        return false;
    }
    return true;
}

std::string PlazaKeeper::NewSession() {
    std::uniform_int_distribution<uint32_t> word;
    std::string out;
    for (int i = 0; i < 4; ++i) {
        char buffer[9];
        std::snprintf(buffer, sizeof(buffer), "%08x", word(random_));
        out += buffer;
    }
    return out;
}

void PlazaKeeper::Publish(const std::string& subject, const std::string& payload) {
    natsConnection_Publish(connection_, subject.c_str(), payload.data(), static_cast<int>(payload.size()));
}

std::vector<PlazaKeeper::SeatEntry> PlazaKeeper::ReadSeats() {
    // One watch over the seat keys hands every current value at once, ended by an empty entry.
    std::vector<SeatEntry> seats;
    kvWatchOptions options;
    kvWatchOptions_Init(&options);
    options.IgnoreDeletes = true;
    kvWatcher* watcher = nullptr;
    if (kvStore_Watch(&watcher, kv_, "seat.>", &options) != NATS_OK) return seats;
    for (;;) {
        kvEntry* entry = nullptr;
        if (kvWatcher_Next(&entry, watcher, 2000) != NATS_OK || !entry) break;
        const std::string key = kvEntry_Key(entry);
        const std::optional<protocol::SeatAddress> address =
            protocol::ParseSeatSubject("plaza." + key, "seat");
        if (address && kvEntry_Operation(entry) == kvOp_Put) {
            SeatEntry seat;
            seat.key = key;
            seat.room = address->room;
            seat.seat = address->seat;
            seat.revision = kvEntry_Revision(entry);
            seat.value = EntryText(entry);
            seat.createdMs = kvEntry_Created(entry) / 1'000'000;
            seats.push_back(std::move(seat));
        }
        kvEntry_Destroy(entry);
    }
    kvWatcher_Destroy(watcher);
    return seats;
}

bool PlazaKeeper::ClaimName(const std::string& name) {
    const std::string key = NameKey(name);
    const std::string pending = engine::Dump(Json{{"pending", true}});
    if (Put(kv_, key, pending, 0, nullptr)) return true;
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, kv_, key.c_str()) != NATS_OK) return false;
    const std::string value = EntryText(entry);
    const uint64_t revision = kvEntry_Revision(entry);
    const int64_t ageMs = NowMs() - kvEntry_Created(entry) / 1'000'000;
    kvEntry_Destroy(entry);
    const std::optional<Json> json = ObjectOf(value);
    const bool stalePending = json && json->value("pending", false) && ageMs > kPendingNameLimitMs;
    if (value != kFree && !stalePending) return false;
    return Put(kv_, key, pending, revision, nullptr);
}

void PlazaKeeper::ReleaseName(const std::string& name) {
    kvStore_PutString(nullptr, kv_, NameKey(name).c_str(), kFree);
}

std::optional<std::string> PlazaKeeper::Join(const protocol::JoinRequest& join, std::string* reason) {
    const std::string& name = join.name;
    const bool create = join.create;
    if (!ClaimName(name)) {
        *reason = "name_taken";
        return std::nullopt;
    }
    for (int attempt = 0; attempt < kJoinAttempts; ++attempt) {
        const std::vector<SeatEntry> entries = ReadSeats();
        std::map<std::string, RoomSeats> rooms;
        std::map<std::string, const SeatEntry*> byKey;
        for (const SeatEntry& e : entries) {
            RoomSeats& room = rooms[e.room];
            room.room = e.room;
            room.taken.resize(kMaxPlayers, false);
            room.taken[e.seat] = e.value != kFree;
            byKey[e.key] = &e;
        }
        std::vector<RoomSeats> list;
        for (auto& [id, room] : rooms) list.push_back(room);
        const std::string room = ChooseRoom(list, create && attempt == 0, random_);
        RoomSeats chosen{room, std::vector<bool>(kMaxPlayers, false)};
        if (rooms.count(room)) chosen = rooms[room];
        const int32_t seat = FreeSeat(chosen);
        if (seat < 0) continue;
        const std::string key = SeatKey(room, seat);
        const auto existing = byKey.find(key);
        const uint64_t last = existing == byKey.end() ? 0 : existing->second->revision;
        const std::string session = NewSession();
        Json value{{"name", name}, {"session", session}, {"hb", NowMs()}, {"epoch", 0}};
        if (join.connection != 0) {
            value["conn"] = join.connection;
            value["srv"] = join.server;
        }
        uint64_t revision = 0;
        if (!Put(kv_, key, engine::Dump(value), last, &revision)) continue;
        // The seating's epoch is the revision that took the seat.
        value["epoch"] = revision;
        // The room hears of the newcomer at its first heartbeat, which it sends once it reads the room:
        // a room-mate's answer to the arrival then always reaches it.
        value["announce"] = true;
        const int64_t epoch = static_cast<int64_t>(revision);
        uint64_t seatedRevision = 0;
        if (!Put(kv_, key, engine::Dump(value), revision, &seatedRevision)) continue;
        kvStore_PutString(nullptr, kv_, NameKey(name).c_str(),
                          engine::Dump(Json{{"room", room}, {"seat", seat}, {"epoch", epoch}}).c_str());
        // Nothing of an earlier seating of this seat may reach the newcomer's room-mates.
        jsOptions options;
        jsOptions_Init(&options);
        const std::string subject = protocol::BufferedSubject(room, seat);
        options.Stream.Purge.Subject = subject.c_str();
        js_PurgeStream(js_, std::string(protocol::kStreamName).c_str(), &options, nullptr);
        if (!MakeConsumer(room, seat, epoch)) {
            Free(room, seat, seatedRevision, epoch, name);
            *reason = "busy";
            return std::nullopt;
        }
        protocol::JoinReply reply;
        reply.ok = true;
        reply.room = room;
        reply.seat = seat;
        reply.epoch = epoch;
        reply.session = session;
        for (const SeatEntry& e : entries) {
            if (e.room != room || e.seat == seat) continue;
            const std::optional<Json> other = ObjectOf(e.value);
            if (!other || !other->contains("session")) continue;
            engine::RoomPlayer player;
            player.seat = e.seat;
            player.name = other->value("name", std::string());
            player.epoch = other->value("epoch", int64_t{0});
            if (player.epoch > 0) reply.members.push_back(player);
        }
        reply.members.push_back({seat, name, epoch, false});
        return protocol::EncodeJoinReply(reply);
    }
    ReleaseName(name);
    *reason = "busy";
    return std::nullopt;
}

bool PlazaKeeper::MakeConsumer(const std::string& room, int32_t seat, int64_t epoch) {
    const std::string name = ConsumerName(room, seat, epoch);
    const std::string filter = protocol::BufferedWildcard(room);
    const std::string deliver = protocol::DeliverSubject(room, seat, epoch);
    jsConsumerConfig config;
    jsConsumerConfig_Init(&config);
    config.Durable = name.c_str();
    config.FilterSubject = filter.c_str();
    config.DeliverSubject = deliver.c_str();
    config.DeliverPolicy = js_DeliverAll;
    config.AckPolicy = js_AckNone;
    config.InactiveThreshold = kConsumerInactiveNs;
    config.MemoryStorage = true;
    jsConsumerInfo* info = nullptr;
    jsErrCode code = static_cast<jsErrCode>(0);
    const natsStatus s =
        js_AddConsumer(&info, js_, std::string(protocol::kStreamName).c_str(), &config, nullptr, &code);
    jsConsumerInfo_Destroy(info);
    if (s != NATS_OK)
        std::fprintf(stderr, "social_keeper: cannot make the consumer %s: %s (%d)\n", name.c_str(),
                     natsStatus_GetText(s), static_cast<int>(code));
    return s == NATS_OK;
}

bool PlazaKeeper::Free(const std::string& room, int32_t seat, uint64_t revision, int64_t epoch,
                       const std::string& name) {
    const std::string leaving = engine::Dump(Json{{"leaving", true}, {"name", name}, {"epoch", epoch}});
    if (!Put(kv_, SeatKey(room, seat), leaving, revision, nullptr)) return false;
    FinishFree(room, seat, epoch, name);
    return true;
}

void PlazaKeeper::FinishFree(const std::string& room, int32_t seat, int64_t epoch, const std::string& name) {
    // The leaver's buffered calls go first, then its consumer; only then is the seat free for another.
    jsOptions options;
    jsOptions_Init(&options);
    const std::string subject = protocol::BufferedSubject(room, seat);
    options.Stream.Purge.Subject = subject.c_str();
    const std::string stream(protocol::kStreamName);
    js_PurgeStream(js_, stream.c_str(), &options, nullptr);
    js_DeleteConsumer(js_, stream.c_str(), ConsumerName(room, seat, epoch).c_str(), nullptr, nullptr);
    kvEntry* entry = nullptr;
    const std::string key = SeatKey(room, seat);
    if (kvStore_Get(&entry, kv_, key.c_str()) != NATS_OK) return;
    const uint64_t revision = kvEntry_Revision(entry);
    const std::optional<Json> json = ObjectOf(EntryText(entry));
    kvEntry_Destroy(entry);
    if (!json || !json->value("leaving", false) || json->value("epoch", int64_t{0}) != epoch) return;
    // Whoever sets the seat free tells the room: a freeing finished by two keepers is told once.
    if (!Put(kv_, key, kFree, revision, nullptr)) return;
    kvEntry* nameEntry = nullptr;
    if (kvStore_Get(&nameEntry, kv_, NameKey(name).c_str()) == NATS_OK) {
        const std::optional<Json> owner = ObjectOf(EntryText(nameEntry));
        const uint64_t nameRevision = kvEntry_Revision(nameEntry);
        kvEntry_Destroy(nameEntry);
        if (owner && owner->value("epoch", int64_t{0}) == epoch)
            Put(kv_, NameKey(name), kFree, nameRevision, nullptr);
    }
    Publish(protocol::EventSubject(room),
            protocol::EncodeRoomEvent({false, engine::RoomPlayer{seat, name, epoch, false}}));
}

void PlazaKeeper::HandleJoin(natsMsg* request) {
    const char* reply = natsMsg_GetReply(request);
    if (!reply || !*reply) return;
    const int length = natsMsg_GetDataLength(request);
    const std::optional<protocol::JoinRequest> join = protocol::DecodeJoinRequest(
        std::string_view(natsMsg_GetData(request), static_cast<size_t>(std::max(length, 0))));
    std::string answer;
    if (!join) {
        protocol::JoinReply refused;
        refused.reason = "bad_request";
        answer = protocol::EncodeJoinReply(refused);
    } else {
        std::string reason;
        const std::optional<std::string> seated = Join(*join, &reason);
        if (seated) {
            answer = *seated;
        } else {
            protocol::JoinReply refused;
            refused.reason = reason;
            answer = protocol::EncodeJoinReply(refused);
        }
    }
    Publish(reply, answer);
}

void PlazaKeeper::HandleLeave(natsMsg* request) {
    const int length = natsMsg_GetDataLength(request);
    const std::optional<protocol::LeaveRequest> leave = protocol::DecodeLeaveRequest(
        std::string_view(natsMsg_GetData(request), static_cast<size_t>(std::max(length, 0))));
    bool done = false;
    if (leave) {
        kvEntry* entry = nullptr;
        if (kvStore_Get(&entry, kv_, SeatKey(leave->room, leave->seat).c_str()) == NATS_OK) {
            const uint64_t revision = kvEntry_Revision(entry);
            const std::optional<Json> json = ObjectOf(EntryText(entry));
            kvEntry_Destroy(entry);
            if (json && json->value("session", std::string()) == leave->session)
                done = Free(leave->room, leave->seat, revision, json->value("epoch", int64_t{0}),
                            json->value("name", std::string()));
        }
    }
    const char* reply = natsMsg_GetReply(request);
    if (reply && *reply) Publish(reply, done ? "OK" : "NO");
}

void PlazaKeeper::HandleHeartbeat(natsMsg* beat) {
    const std::optional<protocol::SeatAddress> address =
        protocol::ParseSeatSubject(natsMsg_GetSubject(beat), "hb");
    if (!address) return;
    const int length = natsMsg_GetDataLength(beat);
    const std::string session(natsMsg_GetData(beat), static_cast<size_t>(std::max(length, 0)));
    const std::string key = SeatKey(address->room, address->seat);
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, kv_, key.c_str()) != NATS_OK) return;
    const uint64_t revision = kvEntry_Revision(entry);
    std::optional<Json> json = ObjectOf(EntryText(entry));
    kvEntry_Destroy(entry);
    if (!json || session.empty() || json->value("session", std::string()) != session) return;
    const bool announce = json->value("announce", false);
    json->erase("announce");
    (*json)["hb"] = NowMs();
    // A lost race means another write of the seat won (a freeing, or another keeper's announcing of the
    // same beat); the beat is then moot.
    if (!Put(kv_, key, engine::Dump(*json), revision, nullptr)) return;
    if (announce) {
        const engine::RoomPlayer player{address->seat, json->value("name", std::string()),
                                        json->value("epoch", int64_t{0}), false};
        Publish(protocol::EventSubject(address->room), protocol::EncodeRoomEvent({true, player}));
    }
}

void PlazaKeeper::HandleGone(natsMsg* advisory) {
    const int length = natsMsg_GetDataLength(advisory);
    const std::optional<protocol::GoneConnection> gone = protocol::DecodeDisconnectAdvisory(
        std::string_view(natsMsg_GetData(advisory), static_cast<size_t>(std::max(length, 0))));
    if (!gone) return;
    for (const SeatEntry& e : ReadSeats()) {
        if (e.value == kFree) continue;
        const std::optional<Json> json = ObjectOf(e.value);
        if (!json || json->value("leaving", false)) continue;
        if (json->value("conn", uint64_t{0}) != gone->connection ||
            json->value("srv", std::string()) != gone->server)
            continue;
        Free(e.room, e.seat, e.revision, json->value("epoch", int64_t{0}),
             json->value("name", std::string()));
    }
}

void PlazaKeeper::Sweep() {
    const int64_t now = NowMs();
    for (const SeatEntry& e : ReadSeats()) {
        if (e.value == kFree) continue;
        const std::optional<Json> json = ObjectOf(e.value);
        if (!json) continue;
        const std::string name = json->value("name", std::string());
        const int64_t epoch = json->value("epoch", int64_t{0});
        if (json->value("leaving", false)) {
            if (now - e.createdMs > kLeavingLimitMs) FinishFree(e.room, e.seat, epoch, name);
            continue;
        }
        if (now - json->value("hb", int64_t{0}) > protocol::kHeartbeatLimitMs)
            Free(e.room, e.seat, e.revision, epoch, name);
    }
}

}  // namespace social_keeper
