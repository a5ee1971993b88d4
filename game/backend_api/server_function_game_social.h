#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/backend_api/records/friend_list_callback.h"
#include "game/backend_api/records/user_info_callback.h"
#include "game/backend_api/server_function_game_core.h"

// The profile and friend requests: another player's profile (by index or by nickname), the player's
// captain hero and nametag, the three friend lists, the friend indexes of the plaza, and friendship
// changes. Only the friend-index load writes into the player's record.
class ServerFunctionGameSocial : public virtual ServerFunctionGameCore {
public:
    // The running request service's profile and friend requests (null when none runs).
    static ServerFunctionGameSocial* Running();

    using UserInfoCallback = std::function<void(const UserInfo_Callback&)>;
    using FriendListCallback = std::function<void(const FriendList_Callback&)>;
    // user_index: the player whose profile is wanted.
    void Get_User_Info(int32_t user_index, UserInfoCallback callback);
    void Get_User_Info_Nickname(const std::string& nickname, UserInfoCallback callback);
    // hero_index: the hero number (hero index + 1).
    void Change_Captain_Hero(int32_t user_index, int32_t hero_index, CodeCallback callback);
    void Change_Captain_Nametag(int32_t nametag_index, CodeCallback callback);
    // type: 1 friends, 2 requests received, 3 requests sent.
    void Get_Friend_List(int32_t user_index, int32_t type, FriendListCallback callback);
    void Get_Friend_Index(int32_t user_index, CodeCallback callback);
    // type: 1 send a request, 2 accept, 3 reject, 4 cancel a sent request, 5 delete a friend.
    void Change_Friend_Status(int32_t user_index, int32_t friend_index, int32_t type, CodeCallback callback);
};
