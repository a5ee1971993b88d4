#pragma once

#include "game/foundation/hooks/hook.h"

class Notice_Reward_NameTag;
class ShopManager;

// The shop pages the lobby root holds, for the screens that reach the shop through the lobby. The lobby
// sets each slot while it is the lobby and clears it when it goes; a slot answers null without the lobby
// or without that page.
struct LobbyShopPages {
    inline static Hook<ShopManager*()> shop;
    inline static Hook<Notice_Reward_NameTag*()> nameTagPopup;
};
