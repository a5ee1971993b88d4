#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/foundation/hooks/hook.h"

// What the options screen asks of screens and services that live in other parts of the game: the
// platform account component, the stage joystick, the lobby hero art, the mailbox, the ranking screens
// and the chat. Each hook does nothing when empty; the owners plug their own in. The account hooks
// have defaults that do what the screen needs when no platform account component runs. The stick and
// the chat outlive no options holder of their scene and may be made before it, so theirs are slots
// their owners set when created and clear when destroyed.
struct OptionHooks {
    // The game-service account check for linking; it answers through OptionManager::Open_Link_Overwrite
    // (the account holds game data) or Open_Link (it does not), with the account id and login kind 3.
    std::function<void()> LogIn_Google_Link;
    // Platform sign-out. Default: signs the game service and the account out and stores the login kind
    // 1 with the account key "NULL".
    std::function<void()> LogOut;
    // Signs the game service in (mode 2 after a successful link); the outcome is not used.
    std::function<void(int32_t mode)> GPGS_Login;
    // The running stage joystick re-reads the stored dash sensitivity (set by the joystick).
    inline static Hook<void()> UpdateDashSens;
    // The lobby hero art's voice volume.
    std::function<void(float volume)> SetHeroVoiceVolume;
    // The mailbox refresh after a coupon was taken, and its button's red mark.
    std::function<void()> RefreshMail;
    // The tower and raid ranking screens write the new nickname into the player's own cached rows.
    std::function<void()> CheckMyRankings;
    // The lobby's chat client reconnects under the new nickname (set by the chat client).
    inline static Hook<void()> ReconnectChat;

    static OptionHooks Defaults();
    // Calls a hook when it is set.
    template <typename Hook, typename... Args>
    static void Call(const Hook& hook, Args... args) {
        if (hook) hook(args...);
    }
};
