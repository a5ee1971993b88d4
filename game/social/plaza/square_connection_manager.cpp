#include "game/social/plaza/square_connection_manager.h"

#include <cstdio>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/net/chat_client.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/scenes/scenes_manager.h"

SquareConnectionManager* SquareConnectionManager::instance = nullptr;

void SquareConnectionManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    engine::DontDestroyOnLoad(gameObject());
    room_ = engine::RoomService::Create(*this);
}

void SquareConnectionManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    room_.reset();
}

void SquareConnectionManager::Update() {
    if (room_) room_->Service();
}

void SquareConnectionManager::click_gwang() {
    entryPending_ = true;
    // The keeper seats the nickname of the chat ticket the join shows: a ticket near its end is renewed
    // first (its answer, whatever it is, goes on to the connection).
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (server && engine::ChatSettings::TicketNeedsRenewal()) {
        engine::Ref<SquareConnectionManager> self(this);
        server->Chat_Ticket([self](const std::string&) {
            if (self && self->entryPending_) self->Connect();
        });
    } else {
        Connect();
    }
    if (ScenesManager::instance) ScenesManager::instance->OnLoadingPanel();
}

void SquareConnectionManager::Connect() {
    if (!room_) return;
    if (room_->IsConnected()) {
        if (!room_->InRoom()) room_->JoinRandomRoom();
        return;
    }
    const std::string nickname =
        PlayerInfo::instance ? PlayerInfo::instance->Record().userNickname : std::string();
    room_->Connect(gameVersion, nickname);
}

void SquareConnectionManager::ExitConnection() {
    if (room_) room_->Disconnect();
}

void SquareConnectionManager::OnConnectedToMaster() {
    Connect();
}

void SquareConnectionManager::OnJoinRandomFailed(const std::string& reason) {
    std::fprintf(stderr, "plaza: no room to join (%s)\n", reason.c_str());
    // A refused nickname (taken, or outside the nickname rule) or a connection over its limit will be
    // refused for a new room too; the entry's time-out reports it.
    if (reason == "name_taken" || reason == "bad_name" || reason == "bad_ticket" || reason == "limit")
        return LeavePlazaIfIn();
    if (room_) room_->CreateRoom();
}

void SquareConnectionManager::OnCreateRoomFailed(const std::string& reason) {
    std::fprintf(stderr, "plaza: no room made (%s)\n", reason.c_str());
    LeavePlazaIfIn();
}

void SquareConnectionManager::LeavePlazaIfIn() {
    // A player who lost the seat in the plaza and cannot get another goes back to the lobby (the
    // disconnect event takes it there).
    ScenesManager* scenes = ScenesManager::instance;
    if (room_ && scenes && scenes->sceneIdx == ScenesManager::kSquare) room_->Disconnect();
}

void SquareConnectionManager::OnSeatLost() {
    // The room service freed the seat (after a stall, say): the plaza shown is no longer the player's
    // room. The player joins again; the join loads the plaza anew, with the room it finds.
    std::fprintf(stderr, "plaza: the seat was lost; joining again\n");
    ScenesManager* scenes = ScenesManager::instance;
    if (scenes && scenes->sceneIdx == ScenesManager::kSquare) scenes->OnLoadingPanel();
    if (room_) room_->JoinRandomRoom();
}

void SquareConnectionManager::OnJoinedRoom() {
    // The room's messages wait (the room client holds them from the join) until the plaza scene starts.
    if (room_) room_->SetDispatch(false);
    entryPending_ = false;
    if (ScenesManager::instance) ScenesManager::instance->LoadScene(ScenesManager::kSquare);
}

void SquareConnectionManager::OnDisconnected() {
    const bool wasEntering = entryPending_;
    entryPending_ = false;
    ScenesManager* scenes = ScenesManager::instance;
    if (!scenes) return;
    // Only the plaza and an entry still pending go back to the lobby: a stage run that a lost chat server
    // interrupts would lose the run.
    if (scenes->sceneIdx == ScenesManager::kSquare || wasEntering) scenes->LoadScene(ScenesManager::kLobby);
}

void SquareConnectionManager::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    if (roomEvents) roomEvents->OnPlayerEnteredRoom(player);
}

void SquareConnectionManager::OnPlayerLeftRoom(const engine::RoomPlayer& player) {
    if (roomEvents) roomEvents->OnPlayerLeftRoom(player);
}

void SquareConnectionManager::OnInstantiate(const engine::RoomPlayer& owner, const std::string& path,
                                            const engine::RoomVector& position) {
    if (roomEvents) roomEvents->OnInstantiate(owner, path, position);
}

void SquareConnectionManager::OnRemoteCall(const engine::RoomPlayer& sender, const std::string& name,
                                           const engine::RoomArgs& args) {
    if (roomEvents) roomEvents->OnRemoteCall(sender, name, args);
}

void SquareConnectionManager::OnPosition(const engine::RoomPlayer& sender,
                                         const engine::RoomVector& position) {
    if (roomEvents) roomEvents->OnPosition(sender, position);
}
