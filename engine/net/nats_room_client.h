#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/room_client.h"
#include "engine/net/room_protocol.h"

struct __natsConnection;
struct __natsSubscription;
struct __natsMsg;

namespace engine {

// A room client on the chat's NATS server. The keeper seats it (plaza.join) and owns the membership; the
// client beats once a second while seated, publishes its calls and positions on its seat's subjects, and
// reads the room's plain subjects, the keeper's events and its own delivery of the room's buffered calls.
// One worker thread owns the connection (connecting and the keeper's requests block there); what arrives
// is queued and handled in Service(), on the caller's thread, in its order of arrival. A message from the
// network that a client does not send is dropped and counted.
class NatsRoomClient : public RoomClient {
public:
    NatsRoomClient(RoomListener& listener, RoomSettings settings);
    ~NatsRoomClient() override;
    NatsRoomClient(const NatsRoomClient&) = delete;
    NatsRoomClient& operator=(const NatsRoomClient&) = delete;

    bool Connect(const std::string& gameVersion, const std::string& nickname) override;
    void Disconnect() override;
    void Service() override;
    RoomState State() const override { return state_.load(); }
    bool JoinRandomRoom() override;
    bool CreateRoom() override;
    void SetDispatch(bool on) override { dispatch_ = on; }
    bool Instantiate(const std::string& path, const RoomVector& position) override;
    bool SendCall(const std::string& name, RoomTarget target, const RoomArgs& args) override;
    bool SendPosition(const RoomVector& position) override;
    std::vector<RoomPlayer> Players() const override;
    RoomPlayer LocalPlayer() const override { return self_; }
    std::string RoomName() const override { return room_; }

    // Messages dropped because they were malformed or out of place (tests and logs).
    int64_t DroppedMessages() const { return dropped_; }
    // Stops beating without leaving, as a client that hangs would (tests).
    void StopHeartbeatForTest();

    static constexpr int64_t kBlockingLimitMs = 2000;
    // The most messages held for one sender while they wait for their place.
    static constexpr size_t kMaxHeldPerSender = 256;

private:
    using Event = std::function<void()>;
    struct Raw {
        std::string subject;
        std::string data;
        bool welcome = false;  // the keeper's answer to a beat
    };
    // What this client knows of one other member's messages.
    struct Peer {
        RoomPlayer player;
        int64_t bufferedSeen = 0;
        std::deque<room_protocol::RoomMessage> held;  // plain messages waiting for buffered ones
    };

    static void OnRoomMessage(__natsConnection*, __natsSubscription*, __natsMsg* msg, void* closure);

    // Worker side.
    void WorkerLoop();
    void DoConnect(const std::string& gameVersion);
    void DoJoin(bool create);
    void DoLeaveAndClose();
    void DoClose();
    void DoPublish(const std::string& subject, const std::string& payload);
    void DoDropSeat();
    void PollConnection();
    void Beat();

    void Post(Event event);
    void Run(std::function<void()> job);

    // Main-thread side.
    void HandleJoined(const room_protocol::JoinReply& reply);
    void HandleRaw(const Raw& raw);
    void HandleEvent(const room_protocol::RoomEvent& event);
    void HandleWelcome(const room_protocol::Welcome& welcome);
    void ApplyEvent(room_protocol::EventKind kind, const RoomPlayer& player);
    void LoseSeat();
    void HandleMessage(int32_t seat, bool bufferedPath, room_protocol::RoomMessage message);
    void Deliver(const RoomPlayer& sender, const room_protocol::RoomMessage& message);
    void ReleaseHeld(Peer& peer);
    void Drop(const std::string& why);
    void ResetRoom();

    RoomListener& listener_;
    const RoomSettings settings_;
    std::atomic<RoomState> state_{RoomState::Disconnected};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<Event> events_;
    std::vector<Raw> inbox_;  // room traffic in order of arrival, filled by the library's threads
    bool stopping_ = false;

    // Worker only.
    __natsConnection* connection_ = nullptr;
    // The room's membership events, every seat's plain traffic, this seating's buffered delivery and the
    // keeper's welcome.
    __natsSubscription* eventsSub_ = nullptr;
    __natsSubscription* plainSub_ = nullptr;
    __natsSubscription* deliverySub_ = nullptr;
    __natsSubscription* welcomeSub_ = nullptr;
    std::string welcomeInbox_;
    bool welcomed_ = false;
    std::string nickname_;
    std::string workerRoom_;
    int32_t workerSeat_ = -1;
    int64_t workerEpoch_ = 0;
    std::chrono::steady_clock::time_point nextBeat_{};
    std::atomic<bool> beating_{true};

    // Main thread only.
    bool dispatch_ = true;
    std::string room_;
    RoomPlayer self_;
    std::map<int32_t, Peer> peers_;
    // The revision of the last change applied, per seat.
    std::map<int32_t, int64_t> seatRevisions_;
    // Messages of seatings not announced yet, per seat and epoch, in order of arrival.
    std::map<std::pair<int32_t, int64_t>, std::vector<std::pair<bool, room_protocol::RoomMessage>>> early_;
    std::vector<Raw> held_;  // room traffic kept while dispatch is off
    int64_t bufferedSent_ = 0;
    int64_t dropped_ = 0;

    std::thread worker_;
};

}  // namespace engine
