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

// Test set-ups that need a record field at a value the record's steps would not give it in one step (an
// account part-way through a season, a count left by an earlier day) write it through here:
// `PlayerInfoFields(player).userDiamond = 50;`. Each member is the record's own field; game code has no such
// way in, so only the record's steps change the record there.
struct PlayerInfoFields {
    explicit PlayerInfoFields(PlayerInfo& player) : p(player) {}
    PlayerInfo& p;
};

