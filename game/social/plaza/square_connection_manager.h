#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/net/room_client.h"

// The plaza's way in and out: a component kept across scene loads that connects to the room service,
// joins a room with a free seat (or makes one), loads the plaza once the player is seated and sends the
// player back to the lobby when the connection ends, from the plaza or from a pending entry. A connection
// that ends while the player is elsewhere (a stage run) changes no scene.
//
// Other components of the plaza reach the room through `Room()` and hear its events through `roomEvents`,
// which the plaza scene's manager sets while it lives.
class SquareConnectionManager : public engine::Behaviour, public engine::RoomListener {
public:
    static SquareConnectionManager* instance;

    // The game version on the room service.
    std::string gameVersion = "0";
    // How often each avatar's position is written, per second, and how many messages go out per second.
    int32_t sendRate = 10;
    int32_t serializationRate = 10;

    // The plaza entry: connects (or joins at once when still connected) and shows the loading panel.
    void click_gwang();
    void Connect();
    void ExitConnection();

    engine::RoomClient* Room() { return room_.get(); }
    // True from an entry until the plaza is reached or the entry fails for good.
    bool EntryPending() const { return entryPending_; }

    // The plaza scene's listener for what happens in the room (set by SquareManager, cleared when it goes).
    engine::RoomListener* roomEvents = nullptr;

    // Room-service events.
    void OnConnectedToMaster() override;
    void OnJoinRandomFailed(const std::string& reason) override;
    void OnCreateRoomFailed(const std::string& reason) override;
    void OnJoinedRoom() override;
    void OnDisconnected() override;
    void OnSeatLost() override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const engine::RoomPlayer& player) override;
    void OnInstantiate(const engine::RoomPlayer& owner, const std::string& path,
                       const engine::RoomVector& position) override;
    void OnRemoteCall(const engine::RoomPlayer& sender, const std::string& name,
                      const engine::RoomArgs& args) override;
    void OnPosition(const engine::RoomPlayer& sender, const engine::RoomVector& position) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LeavePlazaIfIn();

    std::unique_ptr<engine::RoomClient> room_;
    bool entryPending_ = false;
};
