/*
 * Plays a client's part in a room over NATS, split between the caller's thread and one worker
 * thread. Public calls check the state and queue jobs; the worker runs these in order, polls the
 * connection and its subscriptions, and sends heartbeats. Notices and raw messages come back
 * through two queues under mutex_, and Service() handles both on the caller's thread, where room_,
 * self_, peers_ and the message ordering live. The worker keeps its own copies of room, seat and
 * epoch for beating and leaving. Service() has to be called regularly, or queued notices and
 * messages reach no handler.
 */
#include "engine/net/nats_room_client.h"

#include <nats/nats.h>

#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

namespace protocol = room_protocol;

namespace {

// The longest the worker sleeps when no job wakes it, and so roughly the delay polling adds to an
// incoming message.
constexpr auto kPollInterval = std::chrono::milliseconds(5);
// Counted for each subscription in one poll, so a flood on one cannot keep the worker from its
// jobs and heartbeat. What is left stays in the library's queue for the next poll.
constexpr int kMaxMessagesPerPoll = 500;
// The most messages of not yet announced seatings kept, per seating.
constexpr size_t kMaxEarlyPerSeating = 64;

// Guards roomMaker, which SetMaker may replace while another thread is in Create.
std::mutex makerMutex;
RoomService::Maker roomMaker;

// Copies by the reported length, not up to a terminator, so zero bytes in a payload survive. The
// result does not depend on the message, which callers destroy right after.
std::string Text(natsMsg* message) {
    const int length = natsMsg_GetDataLength(message);
    return std::string(natsMsg_GetData(message), static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace

std::unique_ptr<RoomClient> RoomService::Create(RoomListener& listener) {
    {
        std::lock_guard<std::mutex> lock(makerMutex);
        // The maker runs with makerMutex held, so it must not call Create or SetMaker itself: the
        // mutex is not recursive.
        if (roomMaker) return roomMaker(listener);
    }
    return std::make_unique<NatsRoomClient>(listener, ChatSettings::Current());
}

void RoomService::SetMaker(Maker maker) {
    std::lock_guard<std::mutex> lock(makerMutex);
    roomMaker = std::move(maker);
}

NatsRoomClient::NatsRoomClient(RoomListener& listener, RoomSettings settings)
    : listener_(listener), settings_(std::move(settings)) {
    // Started in the body, once the members are constructed, because WorkerLoop uses the mutex and
    // queues at once.
    worker_ = std::thread([this] { WorkerLoop(); });
}

NatsRoomClient::~NatsRoomClient() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    // Can block for as long as the job in progress plus the leave request take, each network wait
    // being bounded by kBlockingLimitMs. Events still queued are discarded, since only Service()
    // runs them.
    worker_.join();
}

// Queues work for the worker. Jobs run in the order they were queued, which LoseSeat and
// Disconnect rely on.
void NatsRoomClient::Run(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

// Queues a notice for the next Service(). The worker uses this instead of calling the listener, so
// handlers run on the game's thread.
void NatsRoomClient::Post(Event event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(event));
}

// ---- the game's side ----

bool NatsRoomClient::Connect(const std::string& gameVersion, const std::string& nickname) {
    RoomState expected = RoomState::Disconnected;
    // The exchange claims the state in one step: of two calls made together one queues a connect,
    // the other gets false.
    if (!state_.compare_exchange_strong(expected, RoomState::Connecting)) return false;
    Run([this, gameVersion, nickname] {
        // Set inside the job because DoJoin reads nickname_ on the worker.
        nickname_ = nickname;
        DoConnect(gameVersion);
    });
    return true;
}

void NatsRoomClient::Disconnect() {
    const RoomState state = state_.load();
    if (state == RoomState::Disconnected || state == RoomState::Disconnecting) return;
    state_ = RoomState::Disconnecting;
    // Runs behind the jobs already queued, so messages sent before the disconnect are published
    // before the leave.
    Run([this] { DoLeaveAndClose(); });
}

bool NatsRoomClient::JoinRandomRoom() {
    RoomState expected = RoomState::ConnectedToMaster;
    if (!state_.compare_exchange_strong(expected, RoomState::Joining)) return false;
    Run([this] { DoJoin(false); });
    return true;
}

bool NatsRoomClient::CreateRoom() {
    RoomState expected = RoomState::ConnectedToMaster;
    if (!state_.compare_exchange_strong(expected, RoomState::Joining)) return false;
    Run([this] { DoJoin(true); });
    return true;
}

bool NatsRoomClient::Instantiate(const std::string& path, const RoomVector& position) {
    if (!InRoom() || path.empty() || path.size() > protocol::kMaxNameBytes) return false;
    protocol::RoomMessage message;
    message.kind = protocol::MessageKind::Instantiate;
    message.epoch = self_.epoch;
    // Numbers this seating's buffered messages 1, 2, 3 and so on, shared by objects and buffered
    // calls. Receivers use the number to skip repeats and to place plain messages among them.
    message.buffered = ++bufferedSent_;
    message.name = path;
    message.position = position;
    const std::string subject = protocol::KeepSubject(room_, self_.seat);
    // The subject and payload are built here, so the worker never reads room_ or self_, which
    // belong to the calling side. A true result means queued, not delivered.
    Run([this, subject, payload = protocol::EncodeMessage(message)] { DoPublish(subject, payload); });
    return true;
}

bool NatsRoomClient::SendCall(const std::string& name, RoomTarget target, const RoomArgs& args) {
    if (!InRoom() || name.empty() || name.size() > protocol::kMaxNameBytes ||
        args.size() > protocol::kMaxArgs)
        return false;
    protocol::RoomMessage message;
    message.kind = protocol::MessageKind::Call;
    message.epoch = self_.epoch;
    message.name = name;
    message.args = args;
    const bool buffered = target == RoomTarget::AllBuffered;
    // A buffered call takes the next number; a plain one carries the last number used. After two
    // buffered messages a plain call carries 2, and a receiver that has seen only 1 holds it until
    // 2 has run.
    message.buffered = buffered ? ++bufferedSent_ : bufferedSent_;
    const std::string subject =
        buffered ? protocol::KeepSubject(room_, self_.seat) : protocol::TellSubject(room_, self_.seat);
    Run([this, subject, payload = protocol::EncodeMessage(message)] { DoPublish(subject, payload); });
    // The sender's own copy runs the call at once.
    listener_.OnRemoteCall(self_, name, args);
    return true;
}

bool NatsRoomClient::SendPosition(const RoomVector& position) {
    if (!InRoom()) return false;
    protocol::RoomMessage message;
    message.kind = protocol::MessageKind::Position;
    message.epoch = self_.epoch;
    // Carries the buffered count without raising it, so a receiver does not apply a position
    // before the Instantiate that preceded it.
    message.buffered = bufferedSent_;
    message.position = position;
    const std::string subject = protocol::TellSubject(room_, self_.seat);
    Run([this, subject, payload = protocol::EncodeMessage(message)] { DoPublish(subject, payload); });
    return true;
}

std::vector<RoomPlayer> NatsRoomClient::Players() const {
    std::vector<RoomPlayer> players;
    if (!InRoom()) return players;
    players.push_back(self_);
    for (const auto& [seat, peer] : peers_) players.push_back(peer.player);
    return players;
}

void NatsRoomClient::StopHeartbeatForTest() {
    // Lasts until the next successful join, where DoJoin turns beating back on.
    beating_ = false;
}

void NatsRoomClient::Service() {
    std::vector<Event> events;
    std::vector<Raw> inbox;
    {
        // Both queues are taken under one lock and then handled without it, so handlers may call
        // back into methods that lock mutex_. DoJoin posts its notice before the worker polls the
        // new subscriptions, so running events first sets up the room before its messages are
        // handled.
        std::lock_guard<std::mutex> lock(mutex_);
        events.swap(events_);
        inbox.swap(inbox_);
    }
    for (Event& event : events) event();
    // Until the join's reply is handled, what arrives waits for it.
    if (state_.load() == RoomState::Joining || !dispatch_) {
        held_.insert(held_.end(), std::make_move_iterator(inbox.begin()),
                     std::make_move_iterator(inbox.end()));
        return;
    }
    if (!held_.empty()) {
        std::vector<Raw> held;
        // Swapped out first, because the loop may put messages back into held_ and a handled one
        // may reset the room, which clears held_.
        held.swap(held_);
        for (const Raw& raw : held) {
            // Tested for each message, since handling one can stop dispatch or end the room. The
            // rest go back in their old order.
            if (!dispatch_ || !InRoom()) {
                held_.push_back(raw);
                continue;
            }
            HandleRaw(raw);
        }
    }
    for (const Raw& raw : inbox) {
        if (!dispatch_) {
            held_.push_back(raw);
            continue;
        }
        HandleRaw(raw);
    }
}

// Forgets everything about a room on the game's side, including messages held back. It must run on
// the thread that calls Service(), so the worker reaches it only through a posted event.
void NatsRoomClient::ResetRoom() {
    room_.clear();
    self_ = RoomPlayer{};
    peers_.clear();
    early_.clear();
    held_.clear();
    seatRevisions_.clear();
    bufferedSent_ = 0;
    dispatch_ = true;
}

// Runs as an event in Service() after the keeper accepted the join, and builds the room from the
// reply.
void NatsRoomClient::HandleJoined(const protocol::JoinReply& reply) {
    ResetRoom();
    room_ = reply.room;
    self_.seat = reply.seat;
    self_.epoch = reply.epoch;
    self_.isLocal = true;
    // The member list already reflects this revision, so a membership event at or below it is old
    // news. With revision 10 in the reply, an event of revision 10 is ignored and one of 11 is
    // applied.
    for (int32_t seat = 0; seat < kMaxPlayers; ++seat) seatRevisions_[seat] = reply.revision;
    for (const RoomPlayer& member : reply.members) {
        if (member.seat == reply.seat) {
            self_.name = member.name;
            continue;
        }
        peers_[member.seat].player = member;
    }
    // From here Service() holds messages instead of handling them, so none reaches the listener
    // until dispatch is on again.
    dispatch_ = false;
    state_ = RoomState::Joined;
    listener_.OnJoinedRoom();
}

void NatsRoomClient::Drop(const std::string& why) {
    ++dropped_;
    std::fprintf(stderr, "room: dropped a message: %s\n", why.c_str());
}

// Sorts one raw message by where it came from, checks it and passes it on. Whatever does not
// decode or fit is counted and logged by Drop, and has no other effect.
void NatsRoomClient::HandleRaw(const Raw& raw) {
    if (!InRoom()) return;
    // Tested first because a welcome arrives on a private inbox subject, which says nothing about
    // a room or seat.
    if (raw.welcome) {
        const std::optional<protocol::Welcome> welcome = protocol::DecodeWelcome(raw.data);
        if (!welcome) return Drop("a welcome that does not decode");
        return HandleWelcome(*welcome);
    }
    if (const std::optional<std::string> room = protocol::ParseEventSubject(raw.subject)) {
        // Events of other rooms are expected, as the wildcard subscription used before a join
        // reads them too, so they go without a log line.
        if (*room != room_) return;
        const std::optional<protocol::RoomEvent> event = protocol::DecodeRoomEvent(raw.data);
        if (!event) return Drop("a membership event that does not decode");
        return HandleEvent(*event);
    }
    std::optional<protocol::SeatAddress> address = protocol::ParseSeatSubject(raw.subject, "msg");
    // The subject alone tells the two paths apart: "msg" is plain, "buf" is buffered.
    const bool bufferedPath = !address;
    if (!address) address = protocol::ParseSeatSubject(raw.subject, "buf");
    if (!address || address->room != room_) return Drop("a message on " + raw.subject);
    // The own calls ran at once when they were sent.
    if (address->seat == self_.seat) return;
    std::optional<protocol::RoomMessage> message = protocol::DecodeMessage(raw.data);
    if (!message) return Drop("a message that does not decode, from seat " + std::to_string(address->seat));
    // Positions and the plain calls never travel on the buffered path, nor objects on the plain one.
    const bool kindFits = bufferedPath ? message->kind != protocol::MessageKind::Position
                                       : message->kind != protocol::MessageKind::Instantiate;
    if (!kindFits || message->buffered < 0) return Drop("a message on the wrong path");
    HandleMessage(address->seat, bufferedPath, std::move(*message));
}

void NatsRoomClient::LoseSeat() {
    // The keeper no longer seats this client: the room is left, the connection kept for a new join.
    ResetRoom();
    state_ = RoomState::ConnectedToMaster;
    // Queued before the listener hears of the loss. If OnSeatLost starts a new join, its job lands
    // behind this one; the other way round, DoDropSeat would destroy the new room's subscriptions.
    Run([this] { DoDropSeat(); });
    listener_.OnSeatLost();
}

// Brings the known seats in line with the keeper's full member list, covering changes that fell
// between the join reply and the room's subscriptions.
void NatsRoomClient::HandleWelcome(const protocol::Welcome& welcome) {
    std::map<int32_t, RoomPlayer> members;
    for (const RoomPlayer& member : welcome.members) members[member.seat] = member;
    const auto own = members.find(self_.seat);
    // A matching seat number is not enough: a different epoch means the seat now belongs to
    // another seating.
    if (own == members.end() || own->second.epoch != self_.epoch) return LoseSeat();
    // InRoom() is tested on each turn because ApplyEvent calls the listener, which may leave the
    // room.
    for (int32_t seat = 0; seat < kMaxPlayers && InRoom(); ++seat) {
        if (seat == self_.seat) continue;
        int64_t& known = seatRevisions_[seat];
        // A seat may already be ahead of the welcome. If an event of revision 12 was applied to
        // seat 3 and the welcome has 11, seat 3 is left alone while seats still at 10 are brought
        // up to 11.
        if (known >= welcome.revision) continue;
        known = welcome.revision;
        const auto member = members.find(seat);
        const auto peer = peers_.find(seat);
        if (member != members.end()) {
            // For a member already known with the same epoch this does nothing, so the listener
            // gets no second arrival.
            ApplyEvent(protocol::EventKind::Entered, member->second);
        } else if (peer != peers_.end()) {
            ApplyEvent(protocol::EventKind::Left, peer->second.player);
        }
    }
}

void NatsRoomClient::HandleEvent(const protocol::RoomEvent& event) {
    const RoomPlayer& player = event.player;
    if (player.seat == self_.seat) {
        // Only the keeper publishes a room's events: one that says this seating is gone ends it.
        if (event.kind != protocol::EventKind::Entered && player.epoch == self_.epoch) LoseSeat();
        return;
    }
    // Skipped before the revision is recorded, so it does not hide a later change of that seat.
    if (event.kind == protocol::EventKind::Gone) return;
    // Each seat's changes apply once and in order, whichever keeper told them.
    int64_t& known = seatRevisions_[player.seat];
    if (event.revision <= known) return;
    known = event.revision;
    ApplyEvent(event.kind, player);
}

// Applies one membership change that has passed the revision check. Epochs tell successive holders
// of one seat apart, and a higher one is newer.
void NatsRoomClient::ApplyEvent(protocol::EventKind kind, const RoomPlayer& player) {
    const auto it = peers_.find(player.seat);
    if (kind == protocol::EventKind::Entered) {
        // The same or an older seating brings no news: with epoch 7 seated, an arrival of 7 or 6
        // is ignored.
        if (it != peers_.end() && it->second.player.epoch >= player.epoch) return;
        if (it != peers_.end()) {
            // A newer seating without a seen departure implies one, so the old player leaves
            // before the new one enters. The copy outlives the erased entry.
            RoomPlayer gone = it->second.player;
            peers_.erase(it);
            listener_.OnPlayerLeftRoom(gone);
        }
        // A new entry, so the buffered numbers of the former holder do not make this seating's
        // messages look like repeats.
        Peer& peer = peers_[player.seat];
        peer.player = player;
        listener_.OnPlayerEnteredRoom(player);
        // What this seating sent before its arrival was known now takes its turn.
        const auto early = early_.find({player.seat, player.epoch});
        if (early != early_.end()) {
            // Moved out and erased first, because HandleMessage can itself change early_.
            auto messages = std::move(early->second);
            early_.erase(early);
            for (auto& [buffered, message] : messages)
                HandleMessage(player.seat, buffered, std::move(message));
        }
        // Messages of older seatings of this seat can no longer be claimed. Those of newer epochs
        // stay, as their arrival may still come.
        for (auto e = early_.begin(); e != early_.end();) {
            e = e->first.first == player.seat && e->first.second < player.epoch ? early_.erase(e)
                                                                                : std::next(e);
        }
        return;
    }
    early_.erase({player.seat, player.epoch});
    // A departure counts only for the seating it names, so a late one cannot remove a newer holder
    // of the seat.
    if (it == peers_.end() || it->second.player.epoch != player.epoch) return;
    // Copied before the erase, since HandleWelcome passes a player that lives inside this very
    // entry.
    RoomPlayer gone = it->second.player;
    peers_.erase(it);
    listener_.OnPlayerLeftRoom(gone);
}

// Puts a sender's plain and buffered messages back into the order they were sent. Messages of a
// seating not yet announced wait in early_; plain ones ahead of their buffered predecessors wait
// in the sender's held queue.
void NatsRoomClient::HandleMessage(int32_t seat, bool bufferedPath, protocol::RoomMessage message) {
    const auto it = peers_.find(seat);
    if (it == peers_.end() || it->second.player.epoch != message.epoch) {
        // A seating newer than the one known may not be announced yet; an older one has left.
        if (it != peers_.end() && message.epoch < it->second.player.epoch)
            return Drop("a message of a seating that left");
        auto& early = early_[{seat, message.epoch}];
        // When full, the newcomer is refused and the earlier messages are kept; the held queue
        // below does the opposite and gives up its oldest.
        if (early.size() >= kMaxEarlyPerSeating) return Drop("too many messages of an unknown seating");
        early.emplace_back(bufferedPath, std::move(message));
        return;
    }
    Peer& peer = it->second;
    if (bufferedPath) {
        // The delivery replays each buffered call once; a repeat is dropped quietly.
        if (message.buffered <= peer.bufferedSeen) return;
        peer.bufferedSeen = message.buffered;
        Deliver(peer.player, message);
        ReleaseHeld(peer);
        return;
    }
    // Even a message that is ready waits if others are held, or it would overtake them. With 3
    // seen and a message for 4 held, a new one carrying 3 would join the queue.
    if (message.buffered <= peer.bufferedSeen && peer.held.empty()) return Deliver(peer.player, message);
    if (peer.held.size() >= kMaxHeldPerSender) {
        peer.held.pop_front();
        Drop("a held message of seat " + std::to_string(seat) + " waited too long");
    }
    peer.held.push_back(std::move(message));
}

// Delivers held messages from the front and stops at the first whose buffered number has not been
// seen, so plain messages keep their own order.
void NatsRoomClient::ReleaseHeld(Peer& peer) {
    const int32_t seat = peer.player.seat;
    while (!peer.held.empty() && peer.held.front().buffered <= peer.bufferedSeen) {
        protocol::RoomMessage message = std::move(peer.held.front());
        peer.held.pop_front();
        const RoomPlayer sender = peer.player;
        Deliver(sender, message);
        // A handler may have ended the room.
        if (!peers_.count(seat)) return;
    }
}

void NatsRoomClient::Deliver(const RoomPlayer& sender, const protocol::RoomMessage& message) {
    switch (message.kind) {
        case protocol::MessageKind::Call:
            listener_.OnRemoteCall(sender, message.name, message.args);
            break;
        case protocol::MessageKind::Position:
            listener_.OnPosition(sender, message.position);
            break;
        case protocol::MessageKind::Instantiate:
            listener_.OnInstantiate(sender, message.name, message.position);
            break;
    }
}

// ---- the worker ----

void NatsRoomClient::WorkerLoop() {
    for (;;) {
        std::deque<std::function<void()>> jobs;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait_for(lock, kPollInterval, [this] { return stopping_ || !jobs_.empty(); });
            // Breaks before taking the queue, so jobs not yet started are discarded on shutdown;
            // the leave after the loop still runs.
            if (stopping_) break;
            jobs.swap(jobs_);
        }
        // Run without the lock, because jobs call Post, which takes it.
        for (auto& job : jobs) job();
        PollConnection();
        Beat();
    }
    DoLeaveAndClose();
}

void NatsRoomClient::DoConnect(const std::string& gameVersion) {
    // Releases whatever an earlier connection left behind before connection_ is replaced.
    DoClose();
    natsOptions* options = nullptr;
    natsConnection* connection = nullptr;
    const std::string name = "plaza/" + gameVersion;
    // Each later step runs only while status is OK, so an empty URL or a failed option falls
    // through to the one failure branch below.
    natsStatus status = settings_.url.empty() ? NATS_NO_SERVER : natsOptions_Create(&options);
    if (status == NATS_OK) status = natsOptions_SetURL(options, settings_.url.c_str());
    if (status == NATS_OK && !settings_.user.empty())
        status = natsOptions_SetUserInfo(options, settings_.user.c_str(), settings_.password.c_str());
    if (status == NATS_OK) status = natsOptions_SetName(options, name.c_str());
    if (status == NATS_OK) status = natsOptions_SetTimeout(options, kBlockingLimitMs);
    if (status == NATS_OK) status = natsOptions_SetAllowReconnect(options, false);
    if (status == NATS_OK) status = natsConnection_Connect(&connection, options);
    // Needed on both outcomes: the connection works from its own copy of the options, and
    // destroying null does nothing.
    natsOptions_Destroy(options);
    if (status != NATS_OK) {
        natsConnection_Destroy(connection);
        state_ = RoomState::Disconnected;
        Post([this] { listener_.OnDisconnected(); });
        return;
    }
    connection_ = connection;
    state_ = RoomState::ConnectedToMaster;
    Post([this] { listener_.OnConnectedToMaster(); });
}

void NatsRoomClient::DoJoin(bool create) {
    const auto fail = [this, create](const std::string& reason) {
        // Only a state still at Joining goes back. If Disconnect() has set Disconnecting
        // meanwhile, that stands for the queued leave.
        if (state_.load() == RoomState::Joining) state_ = RoomState::ConnectedToMaster;
        Post([this, create, reason] {
            if (create) {
                listener_.OnCreateRoomFailed(reason);
            } else {
                listener_.OnJoinRandomFailed(reason);
            }
        });
    };
    if (!connection_) return fail("not connected");
    // The room's events are read from before the seat is taken, so none is missed between the two.
    if (!eventsSub_ &&
        natsConnection_SubscribeSync(&eventsSub_, connection_,
                                     std::string(protocol::kEventWildcard).c_str()) != NATS_OK) {
        eventsSub_ = nullptr;
        return fail("cannot read the room's events");
    }
    protocol::JoinRequest join;
    join.name = nickname_;
    join.create = create;
    // A ticket in the settings wins; otherwise one is fetched at the time of the join.
    join.ticket = settings_.ticket.empty() ? ChatSettings::Ticket() : settings_.ticket;
    const std::string request = protocol::EncodeJoinRequest(join);
    natsMsg* replyMessage = nullptr;
    const natsStatus status =
        natsConnection_Request(&replyMessage, connection_, std::string(protocol::kJoinSubject).c_str(),
                               request.data(), static_cast<int>(request.size()), kBlockingLimitMs);
    if (status != NATS_OK) return fail("the keeper did not answer");
    const std::string text = Text(replyMessage);
    natsMsg_Destroy(replyMessage);
    const std::optional<protocol::JoinReply> reply = protocol::DecodeJoinReply(text);
    if (!reply) return fail("the keeper's answer does not decode");
    if (!reply->ok) return fail(reply->reason);
    // The room is read from here on; the first beat tells the keeper so, and its welcome gives the room
    // as it is then, so nothing between the join and these subscriptions is missed.
    natsSubscription* events = nullptr;
    natsSubscription* plain = nullptr;
    natsSubscription* delivery = nullptr;
    natsSubscription* welcome = nullptr;
    natsInbox* inbox = nullptr;
    natsStatus s =
        natsConnection_SubscribeSync(&events, connection_, protocol::EventSubject(reply->room).c_str());
    if (s == NATS_OK)
        s = natsConnection_SubscribeSync(&plain, connection_, protocol::PlainWildcard(reply->room).c_str());
    if (s == NATS_OK)
        s = natsConnection_SubscribeSync(
            &delivery, connection_, protocol::DeliverSubject(reply->room, reply->seat, reply->epoch).c_str());
    if (s == NATS_OK) s = natsInbox_Create(&inbox);
    if (s == NATS_OK) s = natsConnection_SubscribeSync(&welcome, connection_, inbox);
    // Waits for the server's answer, by which time it has processed the subscriptions, so the
    // delivery and the welcome find them in place.
    if (s == NATS_OK) s = natsConnection_FlushTimeout(connection_, kBlockingLimitMs);
    // The events read before the seat was taken give way to the room's own (a subscription left
    // undestroyed holds its connection for ever).
    if (eventsSub_ && eventsSub_ != events) natsSubscription_Destroy(eventsSub_);
    eventsSub_ = events;
    plainSub_ = plain;
    deliverySub_ = delivery;
    welcomeSub_ = welcome;
    welcomeInbox_ = inbox ? inbox : "";
    natsInbox_Destroy(inbox);
    welcomed_ = false;
    // The worker's own copies, used for beating and leaving; room_ and self_ belong to the game's
    // side.
    workerRoom_ = reply->room;
    workerSeat_ = reply->seat;
    workerEpoch_ = reply->epoch;
    // Due at once: Beat() runs later in this same turn of the worker and asks for the welcome.
    nextBeat_ = std::chrono::steady_clock::now();
    beating_ = true;
    if (s != NATS_OK) {
        // Seated but deaf: give the seat back.
        DoLeaveAndClose();
        state_ = RoomState::Disconnected;
        Post([this] { listener_.OnDisconnected(); });
        return;
    }
    Post([this, reply = *reply] { HandleJoined(reply); });
}

void NatsRoomClient::DoPublish(const std::string& subject, const std::string& payload) {
    // Messages queued before a connection was lost end here without an error.
    if (!connection_) return;
    natsConnection_Publish(connection_, subject.c_str(), payload.data(), static_cast<int>(payload.size()));
}

void NatsRoomClient::Beat() {
    // Seat -1 means none; 0 is a real seat.
    if (!connection_ || workerSeat_ < 0 || !beating_) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextBeat_) return;
    // Counted from now, not from the missed time, so a worker held up by a blocking call sends one
    // beat and not a burst.
    nextBeat_ = now + std::chrono::milliseconds(protocol::kHeartbeatIntervalMs);
    const std::string subject = protocol::HeartbeatSubject(workerRoom_, workerSeat_);
    const std::string epoch = std::to_string(workerEpoch_);
    // Until the welcome comes, each beat asks for it.
    if (!welcomed_ && !welcomeInbox_.empty()) {
        natsConnection_PublishRequestString(connection_, subject.c_str(), welcomeInbox_.c_str(),
                                            epoch.c_str());
    } else {
        natsConnection_PublishString(connection_, subject.c_str(), epoch.c_str());
    }
}

// Ends the worker's part in a room and keeps the connection. Calling it again does no harm, as the
// pointers are null by then.
void NatsRoomClient::DoDropSeat() {
    for (natsSubscription** subscription : {&eventsSub_, &plainSub_, &deliverySub_, &welcomeSub_}) {
        if (*subscription) natsSubscription_Destroy(*subscription);
        *subscription = nullptr;
    }
    workerRoom_.clear();
    welcomeInbox_.clear();
    workerSeat_ = -1;
    workerEpoch_ = 0;
}

void NatsRoomClient::DoLeaveAndClose() {
    // Has to come before DoClose, which clears the room, seat and epoch the request names. The
    // answer is not examined: the connection is closed whether or not the keeper replied.
    if (connection_ && workerSeat_ >= 0) {
        const std::string request = protocol::EncodeLeaveRequest({workerRoom_, workerSeat_, workerEpoch_});
        natsMsg* reply = nullptr;
        natsConnection_Request(&reply, connection_, std::string(protocol::kLeaveSubject).c_str(),
                               request.data(), static_cast<int>(request.size()), kBlockingLimitMs);
        natsMsg_Destroy(reply);
    }
    const bool hadConnection = connection_ != nullptr;
    DoClose();
    // A Disconnect() made while connecting may find the state overwritten with ConnectedToMaster;
    // hadConnection covers that. If the connect failed, DoConnect has already reported it and
    // neither test holds, so the listener is not told twice.
    if (state_.load() == RoomState::Disconnecting || hadConnection) {
        state_ = RoomState::Disconnected;
        Post([this] {
            ResetRoom();
            listener_.OnDisconnected();
        });
    }
}

void NatsRoomClient::DoClose() {
    // Subscriptions go first, since each one holds on to the connection.
    DoDropSeat();
    if (connection_) {
        natsConnection_Close(connection_);
        natsConnection_Destroy(connection_);
        connection_ = nullptr;
    }
}

void NatsRoomClient::PollConnection() {
    if (!connection_) return;
    const natsConnStatus status = natsConnection_Status(connection_);
    if (status != NATS_CONN_STATUS_CONNECTED && status != NATS_CONN_STATUS_CONNECTING) {
        // Closed or disconnected (the library does not reconnect): the connection is gone.
        DoClose();
        state_ = RoomState::Disconnected;
        // The room's fields belong to the game's thread, so the reset travels with the notice.
        Post([this] {
            ResetRoom();
            listener_.OnDisconnected();
        });
        return;
    }
    // The library fills each subscription's queue in the order the socket brought the messages, but the
    // queues are read one after another. A plain call sent after a buffered one may be read from its
    // queue before that buffered call is, which the receiver's hold puts right; the other way round it
    // cannot. So the buffered delivery is read first and the plain traffic after it: every plain message
    // that came before a buffered one read here is read in this same poll, and is handed on ahead of the
    // buffered ones, to be held until the buffered call it follows has run. Membership events go last,
    // so a leaver's final messages run before its leaving does.
    const auto read = [](natsSubscription* subscription, std::vector<Raw>& into, bool welcome = false) {
        for (int n = 0; subscription && n < kMaxMessagesPerPoll; ++n) {
            natsMsg* message = nullptr;
            // A timeout of 0 returns at once when the queue is empty, so polling does not block
            // the worker.
            if (natsSubscription_NextMsg(&message, subscription, 0) != NATS_OK) break;
            // Subject and data are copied out here because the message is destroyed on the next
            // line.
            into.push_back({natsMsg_GetSubject(message), Text(message), welcome});
            natsMsg_Destroy(message);
        }
    };
    std::vector<Raw> delivered, arrived, events;
    read(deliverySub_, delivered);
    read(plainSub_, arrived);
    read(eventsSub_, events);
    const size_t before = events.size();
    read(welcomeSub_, events, true);
    // One welcome is enough; from now on Beat() sends plain beats without a reply subject.
    if (events.size() > before) welcomed_ = true;
    // The batch ends up as plain messages, buffered ones, membership events, then the welcome. A
    // position carrying 2 that is read along with buffered call 2 is thus held first and released
    // right after that call.
    arrived.insert(arrived.end(), std::make_move_iterator(delivered.begin()),
                   std::make_move_iterator(delivered.end()));
    arrived.insert(arrived.end(), std::make_move_iterator(events.begin()),
                   std::make_move_iterator(events.end()));
    if (arrived.empty()) return;
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.insert(inbox_.end(), std::make_move_iterator(arrived.begin()),
                  std::make_move_iterator(arrived.end()));
}

}  // namespace engine
