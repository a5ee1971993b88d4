#pragma once

#include <cstdint>
#include <vector>

#include "game/account/record/player_info.h"
#include "game/account/record/player_status_info.h"

// Test set-ups that need stat slots or scroll counts the record's steps would never produce (a hero's
// scripted attack, a short scroll list) write them through here. Game code has no such way in.
struct PlayerInfoTestAccess {
    // Slot `index` (0 to 49) of the record's stat slots.
    static PlayerStatusInfo& Slot(PlayerInfo& player, int32_t index) {
        return player.statusInfo_.at(static_cast<size_t>(index));
    }
    // The same as a pointer, or null outside 0 to 49.
    static PlayerStatusInfo* Status(PlayerInfo& player, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= player.statusInfo_.size()) return nullptr;
        return &player.statusInfo_[static_cast<size_t>(index)];
    }
    // The record's scroll counts as they are stored, for set-ups of an unfilled or short list.
    static std::vector<int32_t>& Scrolls(PlayerInfo& player) { return player.userScrollInfo_; }
};
