#include "tools/social_keeper/plaza_keeper.h"

#include <nats/nats.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <set>

#include "engine/net/json.h"
#include "engine/net/room_protocol.h"
#include "tools/local_backend/chat_ticket.h"
#include "tools/social_keeper/nickname_rules.h"
#include "tools/social_keeper/requester.h"

namespace social_keeper {

namespace protocol = engine::room_protocol;
using engine::Json;

namespace {

constexpr int32_t kMaxPlayers = engine::RoomClient::kMaxPlayers;
// How many times a join or a freeing reads a room again after losing a race.
constexpr int kWriteAttempts = 8;
// A join that claimed a nickname and never finished (its keeper stopped) gives the name back after this.
constexpr int64_t kPendingNameLimitMs = 10000;
// How far a keeper's view may lag behind the bucket: a seating younger than this that the view does not
// hold yet may still be on its way.
constexpr int64_t kViewLagUs = 5'000'000;
// How long a bucket or stream request may hold the keeper's loop.
constexpr int64_t kRequestLimitMs = 1000;
// A "gone" notice goes to one seating at most this often.
constexpr int64_t kGoneRepeatMs = 2000;
// A newcomer's consumer outlives a client that never reads it by at most this.
constexpr int64_t kConsumerInactiveNs = 30'000'000'000;
// A consumer asked for and not answered for this long is taken as refused.
constexpr int64_t kConsumerAnswerLimitMs = 10000;
// What keepers of an earlier make wrote in a freed name's key (it is removed now).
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

std::string RoomKey(const std::string& room) {
    return "room." + room;
}

// Names that differ only in case share one key: one of them is seated at a time.
std::string NameKey(const std::string& name) {
    return "name." + Hex(NameFold(name));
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

natsStatus Put(kvStore* kv, const std::string& key, const std::string& value, uint64_t last,
               uint64_t* revision) {
    uint64_t rev = 0;
    const natsStatus s =
        last == 0 ? kvStore_Create(&rev, kv, key.c_str(), value.data(), static_cast<int>(value.size()))
                  : kvStore_Update(&rev, kv, key.c_str(), value.data(), static_cast<int>(value.size()), last);
    if (revision) *revision = rev;
    return s;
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

std::string ChooseRoom(const std::vector<RoomSeats>& rooms, bool create, std::mt19937& random,
                       int32_t keeperIndex, int32_t keeperCount) {
    keeperCount = std::max(keeperCount, 1);
    const auto owned = [&](int64_t number) { return number % keeperCount == keeperIndex; };
    int64_t highest = 0;
    std::vector<const RoomSeats*> open;
    for (const RoomSeats& room : rooms) {
        const int64_t number = RoomNumber(room.room);
        highest = std::max(highest, number);
        // An empty room is on its way out (its key is removed): a join never goes there.
        const int32_t count = room.Count();
        if (owned(number) && count > 0 && count < kMaxPlayers) open.push_back(&room);
    }
    if (create || open.empty()) {
        int64_t next = highest + 1;
        while (!owned(next)) ++next;
        return "r" + std::to_string(next);
    }
    std::uniform_int_distribution<size_t> pick(0, open.size() - 1);
    return open[pick(random)]->room;
}

int32_t FreeSeat(const RoomSeats& room) {
    for (int32_t seat = 0; seat < kMaxPlayers && seat < static_cast<int32_t>(room.taken.size()); ++seat)
        if (!room.taken[seat]) return seat;
    return room.taken.size() < static_cast<size_t>(kMaxPlayers) ? static_cast<int32_t>(room.taken.size())
                                                                : -1;
}

PlazaKeeper::PlazaKeeper(int32_t relayIndex, int32_t relayCount, int32_t replicas, ConnectionLimits limits)
    : relayIndex_(relayIndex),
      relayCount_(std::max(relayCount, 1)),
      replicas_(std::max(replicas, 1)),
      limits_(limits) {}

PlazaKeeper::~PlazaKeeper() {
    Close();
}

void PlazaKeeper::Close() {
    if (answers_) natsSubscription_Destroy(answers_);
    answers_ = nullptr;
    pendingConsumers_.clear();
    kvWatcher_Destroy(watcher_);
    kvStore_Destroy(kv_);
    jsCtx_Destroy(js_);
    // Nobody is seated until it is opened again and its view is complete.
    viewReady_ = false;
    watcher_ = nullptr;
    kv_ = nullptr;
    js_ = nullptr;
}

bool PlazaKeeper::Open(natsConnection* connection, std::string* error) {
    Close();
    connection_ = connection;
    rooms_.clear();
    byWho_.clear();
    viewReady_ = false;
    unanswered_ = false;
    jsOptions jsOpts;
    jsOptions_Init(&jsOpts);
    jsOpts.Wait = kRequestLimitMs;
    natsStatus s = natsConnection_JetStream(&js_, connection, &jsOpts);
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
    // The keeper takes at most kMaxKeptCalls of a seating (below); the stream's own bound holds what a
    // keeper that restarted meanwhile took too.
    stream.MaxMsgsPerSubject = 2 * kMaxKeptCalls;
    stream.MaxMsgSize = 4096;
    stream.MaxBytes = 128 * 1024 * 1024;
    stream.Replicas = replicas_;
    jsErrCode code = static_cast<jsErrCode>(0);
    if (s == NATS_OK) {
        jsStreamInfo* info = nullptr;
        s = js_GetStreamInfo(&info, js_, streamName.c_str(), nullptr, &code);
        jsStreamInfo_Destroy(info);
        if (s == NATS_NOT_FOUND) s = js_AddStream(nullptr, js_, &stream, nullptr, &code);
    }
    const std::string bucket(protocol::kBucketName);
    if (s == NATS_OK) {
        s = js_KeyValue(&kv_, js_, bucket.c_str());
        if (s == NATS_NOT_FOUND) {
            kvConfig config;
            kvConfig_Init(&config);
            config.Bucket = bucket.c_str();
            config.History = 1;
            config.StorageType = js_MemoryStorage;
            config.Replicas = replicas_;
            s = js_CreateKeyValue(&kv_, js_, &config);
        }
    }
    if (s == NATS_OK) {
        kvWatchOptions options;
        kvWatchOptions_Init(&options);
        s = kvStore_Watch(&watcher_, kv_, "room.*", &options);
    }
    // The answers to the stream and consumer requests sent without waiting.
    natsInbox* inbox = nullptr;
    if (s == NATS_OK) s = natsInbox_Create(&inbox);
    if (s == NATS_OK) {
        answersInbox_ = inbox;
        s = natsConnection_SubscribeSync(&answers_, connection, (answersInbox_ + ".>").c_str());
    }
    natsInbox_Destroy(inbox);
    if (s != NATS_OK) {
        *error = std::string("the plaza's stream or bucket: ") + natsStatus_GetText(s) + " (" +
                 std::to_string(static_cast<int>(code)) + ")";
        Close();
        return false;
    }
    return true;
}

bool PlazaKeeper::Update() {
    if (!watcher_) return false;
    bool any = TakeAnswers();
    for (int n = 0; n < 1000; ++n) {
        kvEntry* entry = nullptr;
        if (kvWatcher_Next(&entry, watcher_, 1) != NATS_OK) break;
        any = true;
        if (!entry) {
            // Every room the bucket held is in the view: from now on a full heartbeat window is waited
            // for before anyone is freed.
            if (!viewReady_) readyAtMs_ = NowMs();
            viewReady_ = true;
            continue;
        }
        const std::string key = kvEntry_Key(entry);
        if (key.rfind("room.", 0) == 0)
            Apply(key.substr(5), EntryText(entry), kvEntry_Revision(entry),
                  kvEntry_Operation(entry) != kvOp_Put);
        kvEntry_Destroy(entry);
    }
    return any;
}

void PlazaKeeper::Apply(const std::string& room, const std::string& value, uint64_t revision, bool deleted) {
    const auto it = rooms_.find(room);
    if (it != rooms_.end() && it->second.revision >= revision) return;
    Room next;
    next.revision = revision;
    if (!deleted) {
        const std::optional<Json> json = ObjectOf(value);
        const Json* seats = json && json->contains("seats") ? &(*json)["seats"] : nullptr;
        if (seats && seats->is_object()) {
            for (auto s = seats->begin(); s != seats->end(); ++s) {
                int32_t number = -1;
                const std::string& k = s.key();
                std::from_chars(k.data(), k.data() + k.size(), number);
                if (!protocol::IsSeat(number) || !s.value().is_object()) continue;
                Seat seat;
                seat.name = s.value().value("name", std::string());
                seat.epoch = s.value().value("epoch", int64_t{0});
                seat.who = s.value().value("who", std::string());
                seat.fresh = s.value().value("new", false);
                next.seats[number] = seat;
            }
        }
    }
    const int64_t now = NowMs();
    if (it != rooms_.end()) {
        for (const auto& [number, seat] : it->second.seats) {
            const auto kept = next.seats.find(number);
            if (kept != next.seats.end() && kept->second.epoch == seat.epoch) continue;
            byWho_[seat.who].erase({room, number});
            if (byWho_[seat.who].empty()) byWho_.erase(seat.who);
            beats_.erase({room, number});
            seen_.erase({room, number});
            traffic_.erase({room, number});
        }
    }
    for (const auto& [number, seat] : next.seats) {
        byWho_[seat.who][{room, number}] = seat.epoch;
        Beat& seen = seen_[{room, number}];
        if (seen.epoch != seat.epoch) seen = Beat{seat.epoch, now};
    }
    if (deleted) {
        rooms_.erase(room);
    } else {
        rooms_[room] = std::move(next);
    }
}

bool PlazaKeeper::WriteRoom(const std::string& room, const Room& value, uint64_t revision,
                            uint64_t* written) {
    Json seats = Json::object();
    for (const auto& [number, seat] : value.seats) {
        Json entry{{"name", seat.name}, {"epoch", seat.epoch}, {"who", seat.who}};
        if (seat.fresh) entry["new"] = true;
        seats[std::to_string(number)] = std::move(entry);
    }
    const std::string text = engine::Dump(Json{{"seats", seats}});
    const natsStatus s = Put(kv_, RoomKey(room), text, revision, written);
    if (s == NATS_OK) {
        Apply(room, text, *written, false);
        return true;
    }
    Log("failed write", "social_keeper: a write of room " + room + " failed (" + natsStatus_GetText(s) +
                            "); reading it again");
    return false;
}

bool PlazaKeeper::Refresh(const std::string& room, bool* read) {
    // Read from the bucket's leader: in a cluster any server may answer a plain read of the bucket, and
    // one that lags behind would tell of a room as it was (without a member seated since, whom the
    // keeper would then tell it is gone).
    const std::string bucket(protocol::kBucketName);
    natsMsg* last = nullptr;
    const natsStatus s = js_GetLastMsg(&last, js_, ("KV_" + bucket).c_str(),
                                       ("$KV." + bucket + "." + RoomKey(room)).c_str(), nullptr, nullptr);
    if (read) *read = s == NATS_OK || s == NATS_NOT_FOUND;
    // The bucket does not answer (its server restarted without it, say): the keeper makes it again.
    if (s != NATS_OK && s != NATS_NOT_FOUND) unanswered_ = true;
    if (s == NATS_NOT_FOUND) {
        // A missing key, or a missing bucket (a server that restarted without it answers so too).
        jsStreamInfo* info = nullptr;
        const natsStatus bucket = js_GetStreamInfo(
            &info, js_, ("KV_" + std::string(protocol::kBucketName)).c_str(), nullptr, nullptr);
        jsStreamInfo_Destroy(info);
        if (bucket != NATS_OK) {
            unanswered_ = true;
            if (read) *read = false;
            return false;
        }
        rooms_.erase(room);
        return false;
    }
    if (s != NATS_OK) return false;
    const char* operation = nullptr;
    const bool deleted = natsMsgHeader_Get(last, "KV-Operation", &operation) == NATS_OK && operation;
    const int length = natsMsg_GetDataLength(last);
    Apply(room, std::string(natsMsg_GetData(last), static_cast<size_t>(std::max(length, 0))),
          natsMsg_GetSequence(last), deleted);
    natsMsg_Destroy(last);
    const auto it = rooms_.find(room);
    return it != rooms_.end() && !it->second.seats.empty();
}

int64_t PlazaKeeper::NewEpoch() {
    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    lastEpoch_ = std::max(now, lastEpoch_ + 1);
    return lastEpoch_;
}

bool PlazaKeeper::Relays(const std::string& room) const {
    return RoomNumber(room) % relayCount_ == relayIndex_;
}

void PlazaKeeper::Log(const std::string& kind, const std::string& line) {
    log_.Write(NowMs(), kind, line);
}

void PlazaKeeper::Publish(const std::string& subject, const std::string& payload) {
    natsConnection_Publish(connection_, subject.c_str(), payload.data(), static_cast<int>(payload.size()));
}

bool PlazaKeeper::ClaimName(const std::string& name) {
    const std::string key = NameKey(name);
    const std::string pending = engine::Dump(Json{{"pending", NowMs()}});
    if (Put(kv_, key, pending, 0, nullptr) == NATS_OK) return true;
    kvEntry* entry = nullptr;
    const natsStatus got = kvStore_Get(&entry, kv_, key.c_str());
    if (got != NATS_OK) {
        // Neither written nor read: the bucket does not answer.
        if (got != NATS_NOT_FOUND) unanswered_ = true;
        return false;
    }
    const std::string value = EntryText(entry);
    const uint64_t revision = kvEntry_Revision(entry);
    const bool deleted = kvEntry_Operation(entry) != kvOp_Put;
    kvEntry_Destroy(entry);
    bool stale = deleted || value == kFree;
    if (const std::optional<Json> json = ObjectOf(value); json && !stale) {
        if (json->contains("pending")) {
            stale = NowMs() - json->value("pending", int64_t{0}) > kPendingNameLimitMs;
        } else {
            // A seating the view no longer holds, old enough for the view to have heard of it: its name
            // was not given back (its keeper stopped).
            const std::string room = json->value("room", std::string());
            const int32_t seat = json->value("seat", -1);
            const int64_t epoch = json->value("epoch", int64_t{0});
            const auto r = rooms_.find(room);
            const bool held =
                r != rooms_.end() && r->second.seats.count(seat) && r->second.seats.at(seat).epoch == epoch;
            stale = viewReady_ && !held && NewEpoch() - epoch > kViewLagUs;
        }
    }
    if (!stale) return false;
    return Put(kv_, key, pending, deleted ? 0 : revision, nullptr) == NATS_OK;
}

void PlazaKeeper::ReleaseName(const std::string& name, int64_t epoch) {
    const std::string key = NameKey(name);
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, kv_, key.c_str()) != NATS_OK) return;
    const std::optional<Json> owner = ObjectOf(EntryText(entry));
    const uint64_t revision = kvEntry_Revision(entry);
    kvEntry_Destroy(entry);
    // Only the seating that holds the name gives it back. Its key goes, so that the bucket holds a key
    // for the nicknames seated now and for no other: the purge takes the entry read here and nothing
    // after it, so a join that claimed the name meanwhile keeps its claim.
    if (!owner || (epoch == 0 ? !owner->contains("pending") : owner->value("epoch", int64_t{0}) != epoch))
        return;
    const std::string bucket(protocol::kBucketName);
    Ask("$JS.API.STREAM.PURGE.KV_" + bucket,
        Json{{"filter", "$KV." + bucket + "." + key}, {"seq", revision + 1}}, "x");
}

void PlazaKeeper::PurgeSeat(const std::string& room, int32_t seat) {
    // Waited for: the seat's next holder may send its own calls soon after, which a purge arriving
    // late would take with it.
    jsOptions options;
    jsOptions_Init(&options);
    const std::string subject = protocol::BufferedSubject(room, seat);
    options.Stream.Purge.Subject = subject.c_str();
    js_PurgeStream(js_, std::string(protocol::kStreamName).c_str(), &options, nullptr);
}

void PlazaKeeper::Ask(const std::string& subject, const Json& body, const std::string& about) {
    const std::string text = engine::Dump(body);
    natsConnection_PublishRequest(connection_, subject.c_str(), (answersInbox_ + "." + about).c_str(),
                                  text.data(), static_cast<int>(text.size()));
}

bool PlazaKeeper::TakeAnswers() {
    bool any = false;
    for (int n = 0; answers_ && n < 1000; ++n) {
        natsMsg* message = nullptr;
        if (natsSubscription_NextMsg(&message, answers_, 0) != NATS_OK) break;
        any = true;
        const std::string about = std::string(natsMsg_GetSubject(message)).substr(answersInbox_.size() + 1);
        const int length = natsMsg_GetDataLength(message);
        const std::optional<Json> answer =
            ObjectOf(std::string(natsMsg_GetData(message), static_cast<size_t>(std::max(length, 0))));
        natsMsg_Destroy(message);
        const auto pending = pendingConsumers_.find(about);
        if (pending == pendingConsumers_.end()) continue;
        const Consumer consumer = pending->second;
        pendingConsumers_.erase(pending);
        if (answer && !answer->contains("error")) continue;
        Log("consumer", "social_keeper: cannot make the consumer " +
                            ConsumerName(consumer.room, consumer.seat, consumer.epoch) + ": " +
                            (answer ? engine::Dump((*answer)["error"]) : std::string("no answer")));
        Free(consumer.room, consumer.seat, consumer.epoch, "its consumer could not be made");
    }
    // A request that was never answered (its server went) counts as refused.
    const int64_t now = NowMs();
    for (auto it = pendingConsumers_.begin(); it != pendingConsumers_.end();) {
        if (now - it->second.askedMs < kConsumerAnswerLimitMs) {
            ++it;
            continue;
        }
        const Consumer consumer = it->second;
        it = pendingConsumers_.erase(it);
        Log("consumer", "social_keeper: no answer to the making of the consumer " +
                            ConsumerName(consumer.room, consumer.seat, consumer.epoch));
        Free(consumer.room, consumer.seat, consumer.epoch, "its consumer could not be made");
    }
    return any;
}

bool PlazaKeeper::Join(const protocol::JoinRequest& join, const std::string& who, const std::string& replyTo,
                       std::string* reason) {
    const std::string& name = join.name;
    const int64_t now = NowMs();
    if (!viewReady_ || unanswered_) {
        *reason = "busy";
        return false;
    }
    // One connection holds one seat and tries a few joins in a while: a client that floods joins is
    // refused at once, at no cost to anyone else's.
    const auto held = byWho_.find(who);
    if (held != byWho_.end() && static_cast<int32_t>(held->second.size()) >= limits_.seats) {
        *reason = "limit";
        return false;
    }
    std::vector<int64_t>& recent = joinsByConnection_[who];
    recent.erase(
        std::remove_if(recent.begin(), recent.end(), [&](int64_t t) { return now - t > kJoinWindowMs; }),
        recent.end());
    if (static_cast<int32_t>(recent.size()) >= limits_.joins) {
        *reason = "limit";
        return false;
    }
    recent.push_back(now);
    if (!ClaimName(name)) {
        *reason = unanswered_ ? "busy" : "name_taken";
        return false;
    }
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        std::vector<RoomSeats> list;
        list.reserve(rooms_.size());
        for (const auto& [id, room] : rooms_) {
            RoomSeats seats{id, std::vector<bool>(kMaxPlayers, false)};
            for (const auto& [number, seat] : room.seats) seats.taken[number] = true;
            list.push_back(std::move(seats));
        }
        // A keeper seats newcomers in its own rooms only, and frees only their seats: each room has
        // one writer. The bucket's compare-and-set does not hold when writers race on one key in a
        // cluster (two updates from the same revision may both be taken there, and one seat then
        // vanishes without its member being freed).
        const std::string room =
            ChooseRoom(list, join.create && attempt == 0, random_, relayIndex_, relayCount_);
        const auto existing = rooms_.find(room);
        Room value;
        uint64_t last = 0;
        int32_t seat = 0;
        if (existing != rooms_.end()) {
            value = existing->second;
            last = value.revision;
            RoomSeats seats{room, std::vector<bool>(kMaxPlayers, false)};
            for (const auto& [number, s] : value.seats) seats.taken[number] = true;
            seat = FreeSeat(seats);
            if (seat < 0 || value.seats.empty()) continue;
        }
        const int64_t epoch = NewEpoch();
        value.seats[seat] = Seat{name, epoch, who, true};
        uint64_t revision = 0;
        if (!WriteRoom(room, value, last, &revision)) {
            // Another keeper changed the room first (or a new room's number was taken): read it again.
            // A bucket that does not answer ends the join at once.
            bool read = false;
            Refresh(room, &read);
            if (!read) break;
            continue;
        }
        // The newcomer has its seat: it hears so at once, and what is left to do follows. Its own
        // calls come through this keeper, which reads them only once this is done.
        protocol::JoinReply reply;
        reply.ok = true;
        reply.room = room;
        reply.seat = seat;
        reply.epoch = epoch;
        reply.revision = static_cast<int64_t>(revision);
        for (const auto& [number, s] : rooms_[room].seats)
            reply.members.push_back({number, s.name, s.epoch, false});
        Publish(replyTo, protocol::EncodeJoinReply(reply));
        // The name's key says who holds it (written without waiting: it is read only when the name
        // is given back or claimed, both later on this same connection).
        const std::string holder = engine::Dump(Json{{"room", room}, {"seat", seat}, {"epoch", epoch}});
        natsConnection_PublishRequest(
            connection_, ("$KV." + std::string(protocol::kBucketName) + "." + NameKey(name)).c_str(),
            (answersInbox_ + ".x").c_str(), holder.data(), static_cast<int>(holder.size()));
        // Nothing of an earlier seating of this seat may reach the newcomer's room-mates.
        PurgeSeat(room, seat);
        MakeConsumer(room, seat, epoch);
        return true;
    }
    ReleaseName(name, 0);
    *reason = "busy";
    return false;
}

void PlazaKeeper::MakeConsumer(const std::string& room, int32_t seat, int64_t epoch) {
    // Asked for without waiting: in a cluster a consumer is made by its leader of the whole
    // JetStream, which may take its time, and the join's answer does not wait for it. The newcomer reads
    // its delivery once it has the answer, and a consumer delivers once somebody reads; should the
    // making fail, the seat is freed and the newcomer, told, joins again.
    const std::string name = ConsumerName(room, seat, epoch);
    Json config{{"durable_name", name},
                {"deliver_subject", protocol::DeliverSubject(room, seat, epoch)},
                {"deliver_policy", "all"},
                {"ack_policy", "none"},
                {"filter_subject", protocol::BufferedWildcard(room)},
                {"inactive_threshold", kConsumerInactiveNs},
                {"mem_storage", true},
                // A newcomer's replay needs no copies on other servers: a consumer lost with its server
                // is made again at the member's next join.
                {"num_replicas", 1}};
    const std::string stream(protocol::kStreamName);
    const std::string about = "c." + name;
    pendingConsumers_[about] = Consumer{room, seat, epoch, NowMs()};
    Ask("$JS.API.CONSUMER.DURABLE.CREATE." + stream + "." + name,
        Json{{"stream_name", stream}, {"config", std::move(config)}}, about);
}

bool PlazaKeeper::Free(const std::string& room, int32_t seat, int64_t epoch, const char* why) {
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        const auto it = rooms_.find(room);
        if (it == rooms_.end()) return false;
        const auto held = it->second.seats.find(seat);
        if (held == it->second.seats.end() || held->second.epoch != epoch) return false;
        const Seat leaver = held->second;
        Room value = it->second;
        value.seats.erase(seat);
        uint64_t revision = 0;
        if (!WriteRoom(room, value, value.revision, &revision)) {
            // Another keeper changed the room first: read it again. A bucket that does not answer ends
            // the freeing at once (the server is gone or came back without it): retrying would hold the
            // keeper's loop for seconds a try.
            bool read = false;
            Refresh(room, &read);
            if (!read) return false;
            continue;
        }
        // The leaver's buffered calls go, then its consumer, its name, and the room hears of it.
        PurgeSeat(room, seat);
        pendingConsumers_.erase("c." + ConsumerName(room, seat, epoch));
        Ask("$JS.API.CONSUMER.DELETE." + std::string(protocol::kStreamName) + "." +
                ConsumerName(room, seat, epoch),
            Json::object(), "x");
        ReleaseName(leaver.name, epoch);
        Publish(protocol::EventSubject(room),
                protocol::EncodeRoomEvent({protocol::EventKind::Left,
                                           engine::RoomPlayer{seat, leaver.name, epoch, false},
                                           static_cast<int64_t>(revision)}));
        if (std::string(why) != "it left")
            Log(std::string("freed ") + why,
                "social_keeper: freed seat " + std::to_string(seat) + " of " + room + ": " + why);
        // The last one out takes the room's key with it; a room with no seats is never joined again.
        if (value.seats.empty()) kvStore_Purge(kv_, RoomKey(room).c_str(), nullptr);
        return true;
    }
    return false;
}

void PlazaKeeper::Refuse(natsMsg* request, const std::string& reason, const std::string& detail) {
    Log("refused join " + reason, "social_keeper: refused a join (" + reason + "): " + detail);
    protocol::JoinReply refused;
    refused.reason = reason;
    const char* reply = natsMsg_GetReply(request);
    if (reply && *reply) Publish(reply, protocol::EncodeJoinReply(refused));
}

std::optional<std::string> PlazaKeeper::Requester(natsMsg* message, const char* what) {
    const social_keeper::Requester requester = RequesterOf(message);
    if (requester.headers > 1)
        Log("forged requester", std::string("social_keeper: refused a ") + what + " that carried " +
                                    std::to_string(requester.headers) +
                                    " requester headers (only the server's own is taken)");
    return requester.who;
}

namespace {

std::string_view Payload(natsMsg* message) {
    const int length = natsMsg_GetDataLength(message);
    return std::string_view(natsMsg_GetData(message), static_cast<size_t>(std::max(length, 0)));
}

}  // namespace

void PlazaKeeper::HandleJoin(natsMsg* request) {
    const char* reply = natsMsg_GetReply(request);
    if (!reply || !*reply) return;
    const std::optional<std::string> who = Requester(request, "join");
    const std::optional<protocol::JoinRequest> join = protocol::DecodeJoinRequest(Payload(request));
    if (!who || !join) return Refuse(request, "bad_request", "a request that does not decode");
    // A player is seated under the nickname its ticket names (the one the backend holds for it), never
    // one it picks.
    const std::optional<local_backend::chat_ticket::Holder> holder =
        local_backend::chat_ticket::Check(ticketKey_, join->ticket, local_backend::chat_ticket::Now());
    if (!holder || holder->nickname != join->name)
        return Refuse(request, "bad_ticket",
                      std::string(holder ? "a join under another name than its ticket's"
                                         : "a join without a ticket that holds") +
                          ", from " + *who);
    // The game's nickname rule: its characters and length, and none of the words it refuses in a
    // nickname (the staff titles as words, and the banned words it is given).
    if (RefusedNickname(join->name))
        return Refuse(request, "bad_name", "a nickname outside the nickname rule, from " + *who);
    std::string reason;
    if (!Join(*join, *who, reply, &reason))
        Refuse(request, reason, "nickname " + join->name + " from " + *who);
}

void PlazaKeeper::HandleLeave(natsMsg* request) {
    const std::optional<std::string> who = Requester(request, "leave");
    const std::optional<protocol::LeaveRequest> leave = protocol::DecodeLeaveRequest(Payload(request));
    // Every keeper hears each leave; the room's own keeper answers it (the first keeper answers one
    // that names no room of anyone's).
    if (leave ? !Relays(leave->room) : relayIndex_ != 0) return;
    bool done = false;
    if (who && leave) {
        const auto room = rooms_.find(leave->room);
        if (room != rooms_.end()) {
            const auto seat = room->second.seats.find(leave->seat);
            if (seat != room->second.seats.end() && seat->second.who == *who &&
                seat->second.epoch == leave->epoch)
                done = Free(leave->room, leave->seat, leave->epoch, "it left");
        }
    }
    if (!done) Log("refused leave", "social_keeper: refused a leave of a seat its sender does not hold");
    const char* reply = natsMsg_GetReply(request);
    if (reply && *reply) Publish(reply, done ? "OK" : "NO");
}

void PlazaKeeper::Announce(const std::string& room, int32_t seat, Seat holder, const char* reply) {
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        const auto it = rooms_.find(room);
        if (it == rooms_.end()) return;
        const auto s = it->second.seats.find(seat);
        if (s == it->second.seats.end() || s->second.epoch != holder.epoch || !s->second.fresh) return;
        Room value = it->second;
        value.seats[seat].fresh = false;
        uint64_t revision = 0;
        if (!WriteRoom(room, value, value.revision, &revision)) {
            bool read = false;
            Refresh(room, &read);
            if (!read) return;
            continue;
        }
        const engine::RoomPlayer player{seat, holder.name, holder.epoch, false};
        Publish(protocol::EventSubject(room), protocol::EncodeRoomEvent({protocol::EventKind::Entered, player,
                                                                         static_cast<int64_t>(revision)}));
        protocol::Welcome welcome;
        welcome.revision = static_cast<int64_t>(revision);
        // The room as its members know it: a seat still fresh is not heard of until its own first beat
        // announces it, so a welcome given before that does not name it either.
        for (const auto& [number, m] : value.seats) {
            if (m.fresh) continue;
            welcome.members.push_back({number, m.name, m.epoch, false});
        }
        Publish(reply, protocol::EncodeWelcome(welcome));
        return;
    }
}

void PlazaKeeper::HandleHeartbeat(natsMsg* beat) {
    const std::optional<protocol::SeatAddress> address =
        protocol::ParseSeatSubject(natsMsg_GetSubject(beat), "hb");
    const std::optional<int64_t> epoch = protocol::DecodeBeat(Payload(beat));
    const std::optional<std::string> who = Requester(beat, "beat");
    if (!address || !epoch || !who) return;
    auto room = rooms_.find(address->room);
    const Seat* seat = nullptr;
    if (room != rooms_.end()) {
        const auto s = room->second.seats.find(address->seat);
        if (s != room->second.seats.end() && s->second.epoch == *epoch) seat = &s->second;
    }
    if (seat && seat->who == *who) {
        beats_[{address->room, address->seat}] = Beat{*epoch, NowMs()};
        const char* reply = natsMsg_GetReply(beat);
        // The room hears of the newcomer once it reads the room, which its first beat shows.
        if (seat->fresh && reply && *reply && Relays(address->room))
            Announce(address->room, address->seat, *seat, reply);
        return;
    }
    if (seat) return;  // a beat for a seat someone else holds: nothing to tell anyone
    // A seating the view does not hold, old enough that the view would have heard of it. The view may
    // still lag (its watch may have stalled when a server went): the room is read from the bucket first,
    // which mends the view, and only a seating the bucket does not hold either is told it is gone.
    if (!viewReady_ || !Relays(address->room) || NewEpoch() - *epoch < kViewLagUs) return;
    int64_t& told = goneToldMs_[{address->room, address->seat}];
    const int64_t now = NowMs();
    if (now - told < kGoneRepeatMs) return;
    told = now;
    bool read = false;
    Refresh(address->room, &read);
    // Without an answer from the bucket nobody is told anything.
    if (!read) return;
    room = rooms_.find(address->room);
    if (room != rooms_.end()) {
        const auto s = room->second.seats.find(address->seat);
        if (s != room->second.seats.end() && s->second.epoch == *epoch) {
            if (s->second.who == *who) beats_[{address->room, address->seat}] = Beat{*epoch, now};
            return;
        }
    }
    const uint64_t revision = room != rooms_.end() ? room->second.revision : 0;
    Publish(protocol::EventSubject(address->room),
            protocol::EncodeRoomEvent({protocol::EventKind::Gone,
                                       engine::RoomPlayer{address->seat, "", *epoch, false},
                                       static_cast<int64_t>(revision)}));
}

bool PlazaKeeper::Charge(const std::string& room, int32_t seat, int64_t epoch, bool keep, size_t bytes) {
    const int64_t now = NowMs();
    Traffic& t = traffic_[{room, seat}];
    if (t.epoch != epoch) t = Traffic{epoch, static_cast<double>(kSeatBurst), now};
    t.tokens = std::min<double>(kSeatBurst, t.tokens + (now - t.lastMs) * kSeatMessagesPerSecond / 1000.0);
    t.lastMs = now;
    if (now - t.windowStartMs > kFloodWindowMs) {
        t.windowStartMs = now;
        t.droppedInWindow = 0;
    }
    const char* flood = nullptr;
    if (keep) {
        // What a newcomer is replayed is bounded in count and bytes. A kept call cannot be dropped (the
        // sender's later messages count on it and its receivers would hold them), so a seat that keeps
        // more, or keeps faster than its rate, is freed.
        ++t.kept;
        t.keptBytes += static_cast<int64_t>(bytes);
        if (t.kept > kMaxKeptCalls || t.keptBytes > kMaxKeptBytes)
            flood = "it kept too many calls";
        else if (t.tokens < 1.0)
            flood = "it kept calls faster than its rate";
    } else if (t.tokens < 1.0) {
        ++t.dropped;
        if (++t.droppedInWindow > kFloodDropsBeforeFree) flood = "it sent faster than its rate";
        Log("dropped relay", "social_keeper: dropped messages of seat " + std::to_string(seat) + " of " +
                                 room + " beyond its rate (" + std::to_string(t.dropped) + " so far)");
        if (!flood) return false;
    }
    if (flood) {
        Free(room, seat, epoch, flood);
        return false;
    }
    t.tokens -= 1.0;
    return true;
}

void PlazaKeeper::HandleRelay(natsMsg* message, bool keep) {
    const std::optional<protocol::SeatAddress> address =
        protocol::ParseSeatSubject(natsMsg_GetSubject(message), keep ? "keep" : "tell");
    if (!address || !Relays(address->room)) return;
    const std::optional<std::string> who = Requester(message, keep ? "kept call" : "call");
    // Whether the sender holds the seat is settled before anything costs: a flood from a connection
    // that holds no seat is dropped at once, and never counts against the seat it names.
    const auto room = rooms_.find(address->room);
    const Seat* holder = nullptr;
    if (who && room != rooms_.end()) {
        const auto s = room->second.seats.find(address->seat);
        if (s != room->second.seats.end() && s->second.who == *who) holder = &s->second;
    }
    if (!holder) {
        Log("refused relay", std::string("social_keeper: refused a message on ") +
                                 natsMsg_GetSubject(message) + " (its sender does not hold the seat)");
        return;
    }
    const std::string_view payload = Payload(message);
    if (!Charge(address->room, address->seat, holder->epoch, keep, payload.size())) return;
    const std::optional<protocol::RoomMessage> decoded = protocol::DecodeMessage(payload);
    if (!decoded) {
        Log("undecodable relay", std::string("social_keeper: refused a message on ") +
                                     natsMsg_GetSubject(message) + " (it does not decode)");
        return;
    }
    // A message of an earlier seating of the same connection.
    if (decoded->epoch != holder->epoch) {
        Log("stale relay", std::string("social_keeper: refused a message on ") + natsMsg_GetSubject(message) +
                               " (it is of an earlier seating)");
        return;
    }
    // Positions and plain calls never travel on the kept path, nor objects on the plain one.
    const bool fits = keep ? decoded->kind != protocol::MessageKind::Position
                           : decoded->kind != protocol::MessageKind::Instantiate;
    if (!fits) {
        Log("misplaced relay", std::string("social_keeper: refused a message on ") +
                                   natsMsg_GetSubject(message) + " (it does not fit its path)");
        return;
    }
    const std::string out = keep ? protocol::BufferedSubject(address->room, address->seat)
                                 : protocol::PlainSubject(address->room, address->seat);
    natsConnection_Publish(connection_, out.c_str(), payload.data(), static_cast<int>(payload.size()));
}

void PlazaKeeper::HandleGone(natsMsg* advisory) {
    const std::optional<std::string> gone = protocol::DecodeDisconnectAdvisory(Payload(advisory));
    if (!gone) return;
    const auto it = byWho_.find(*gone);
    if (it == byWho_.end()) return;
    const std::map<std::pair<std::string, int32_t>, int64_t> seats = it->second;
    for (const auto& [where, epoch] : seats) {
        if (unanswered_) return;
        if (!Relays(where.first)) continue;
        Free(where.first, where.second, epoch, "its connection is gone");
    }
}

void PlazaKeeper::HeardBeatsUntil(int64_t atMs) {
    if (atMs - heardUntilMs_ > protocol::kHeartbeatIntervalMs) readyAtMs_ = std::max(readyAtMs_, atMs);
    heardUntilMs_ = atMs;
}

void PlazaKeeper::Sweep() {
    const int64_t now = NowMs();
    // A keeper that just started (or whose server came back) has heard nobody's beat yet: it waits a
    // full window of beats it heard.
    const int64_t heard = std::min(now, heardUntilMs_);
    if (!viewReady_ || unanswered_ || heard - readyAtMs_ <= protocol::kHeartbeatLimitMs) return;
    std::vector<std::tuple<std::string, int32_t, int64_t>> stale;
    for (const auto& [id, room] : rooms_) {
        if (!Relays(id)) continue;
        for (const auto& [number, seat] : room.seats) {
            int64_t last = 0;
            const auto beat = beats_.find({id, number});
            if (beat != beats_.end() && beat->second.epoch == seat.epoch) last = beat->second.atMs;
            const auto seen = seen_.find({id, number});
            if (seen != seen_.end() && seen->second.epoch == seat.epoch)
                last = std::max(last, seen->second.atMs);
            if (heard - last > protocol::kHeartbeatLimitMs) stale.emplace_back(id, number, seat.epoch);
        }
    }
    for (const auto& [room, seat, epoch] : stale) {
        // A bucket that stopped answering frees nobody more until it is made again.
        if (unanswered_) break;
        Free(room, seat, epoch, "its beats stopped");
    }
    // What is kept of connections and notices that are long past.
    if (now - lastTrimMs_ > kJoinWindowMs) {
        lastTrimMs_ = now;
        for (auto it = joinsByConnection_.begin(); it != joinsByConnection_.end();)
            it = it->second.empty() || now - it->second.back() > kJoinWindowMs ? joinsByConnection_.erase(it)
                                                                               : std::next(it);
        for (auto it = goneToldMs_.begin(); it != goneToldMs_.end();)
            it = now - it->second > kGoneRepeatMs ? goneToldMs_.erase(it) : std::next(it);
    }
}

}  // namespace social_keeper
