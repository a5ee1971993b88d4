#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/chat_client.h"

namespace engine {

// One argument of a remote call, in the types the plaza sends.
using RoomVector = std::array<float, 3>;
using RoomValue =
    std::variant<int32_t, float, bool, std::string, RoomVector, std::vector<int32_t>, std::vector<float>>;
using RoomArgs = std::vector<RoomValue>;

// Who a remote call goes to: everyone in the room (the sender's own copy runs it at once, without the
// network), or the same and kept by the room for every player who joins later while the sender stays.
enum class RoomTarget : int32_t {
    All = 0,
    AllBuffered = 1,
};

// A member of a room as the room's keeper seated it. Peers are known by their seat; `name` is the
// nickname the keeper accepted at the join (no two seated players share one), `epoch` tells this
// seating from an earlier one of the same seat.
struct RoomPlayer {
    int32_t seat = -1;
    std::string name;
    int64_t epoch = 0;
    bool isLocal = false;
};

// What the room service reports. Every call happens inside RoomClient::Service, on its caller's thread.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    // Connected to the service: a room may be joined.
    virtual void OnConnectedToMaster() {}
    virtual void OnJoinRandomFailed(const std::string& reason) {}
    virtual void OnCreateRoomFailed(const std::string& reason) {}
    virtual void OnJoinedRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer& player) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer& player) {}
    // The service no longer seats this player (it was freed after a stall, or its seat was lost): it is
    // in no room, still connected, and may join again.
    virtual void OnSeatLost() {}
    // Any end of the connection: own disconnect, a refused connection or a lost server.
    virtual void OnDisconnected() {}
    // A player's object made through the room service (also replayed to newcomers while its owner stays).
    virtual void OnInstantiate(const RoomPlayer& owner, const std::string& path, const RoomVector& position) {
    }
    // A remote call of another player, with its arguments checked against nothing but their encoding.
    virtual void OnRemoteCall(const RoomPlayer& sender, const std::string& name, const RoomArgs& args) {}
    // A streamed position of another player's object.
    virtual void OnPosition(const RoomPlayer& sender, const RoomVector& position) {}
};

enum class RoomState : int32_t {
    Disconnected = 0,
    Connecting = 1,
    ConnectedToMaster = 2,
    Joining = 3,
    Joined = 4,
    Disconnecting = 5,
};

// Where and how a room client connects: the chat server's address and client credentials.
using RoomSettings = ChatSettings;

// A realtime room: connect, join a room of at most kMaxPlayers, send remote calls and positions, and
// get the others'. Blocking work runs off the caller's thread; outcomes arrive from Service().
class RoomClient {
public:
    static constexpr int32_t kMaxPlayers = 20;

    virtual ~RoomClient() = default;

    // Starts connecting as `nickname`. False unless disconnected.
    virtual bool Connect(const std::string& gameVersion, const std::string& nickname) = 0;
    virtual void Disconnect() = 0;
    virtual void Service() = 0;
    virtual RoomState State() const = 0;
    bool IsConnected() const {
        return State() == RoomState::ConnectedToMaster || State() == RoomState::Joined;
    }
    bool InRoom() const { return State() == RoomState::Joined; }

    // Joins a room with a free seat, or fails; CreateRoom opens a new room for this player. Only while
    // connected and in no room.
    virtual bool JoinRandomRoom() = 0;
    virtual bool CreateRoom() = 0;

    // While false, what arrives from the room is held, then delivered in its order of arrival once it is
    // true again. Joining a room turns it off.
    virtual void SetDispatch(bool on) = 0;

    virtual bool Instantiate(const std::string& path, const RoomVector& position) = 0;
    virtual bool SendCall(const std::string& name, RoomTarget target, const RoomArgs& args) = 0;
    virtual bool SendPosition(const RoomVector& position) = 0;

    // The members seated now, the local player included.
    virtual std::vector<RoomPlayer> Players() const = 0;
    virtual RoomPlayer LocalPlayer() const = 0;
    virtual std::string RoomName() const = 0;
};

// Makes room clients; the default makes NATS clients on ChatSettings::Current(); tests may install another.
class RoomService {
public:
    using Maker = std::function<std::unique_ptr<RoomClient>(RoomListener& listener)>;
    static std::unique_ptr<RoomClient> Create(RoomListener& listener);
    static void SetMaker(Maker maker);
};

}  // namespace engine
