#pragma once

#include "game/foundation/hooks/hook.h"

// What the options screen asks of screens that live above it: the stage joystick, the lobby hero art,
// the mailbox, the ranking screens and the chat. Each owner sets its slot when it is created and clears
// it when it is destroyed; a slot nobody set does nothing. (The platform account component stands
// beside the options in the account service, so the screen calls it directly.)
struct OptionHooks {
    // The running stage joystick re-reads the stored dash sensitivity (the joystick).
    inline static Hook<void()> UpdateDashSens;
    // The lobby hero art's voice volume (the lobby hero art).
    inline static Hook<void(float volume)> SetHeroVoiceVolume;
    // The mailbox refresh after a coupon was taken, and its button's red mark (the mailbox).
    inline static Hook<void()> RefreshMail;
    // The tower and the raid ranking screens write the new nickname into the player's own cached rows
    // (each screen its own).
    inline static Hook<void()> CheckMyTowerRanking;
    inline static Hook<void()> CheckMyRaidRanking;
    // The lobby's chat client reconnects under the new nickname (the chat client).
    inline static Hook<void()> ReconnectChat;
};
