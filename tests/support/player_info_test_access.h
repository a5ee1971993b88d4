#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/account/record/player_info.h"
#include "game/account/record/player_record.h"
#include "game/account/record/player_status_info.h"

// Test set-ups that need a record the record's steps would not give in one step (an account part-way
// through a season, a count left by an earlier day, a hero's scripted attack, a short scroll list) write
// the record's value through here: `PlayerInfoTestAccess::Edit(player).userDiamond = 50;`, or a whole value
// filled beforehand with Put. A test then compares Record() against the PlayerRecord it expects. Game code
// has no such way in, so only the record's steps change the record there.
struct PlayerInfoTestAccess {
    // The record's own value, to change in place.
    static PlayerRecord& Edit(PlayerInfo& player) { return player.record_; }
    // The record becomes `record` whole.
    static void Put(PlayerInfo& player, PlayerRecord record) { player.record_ = std::move(record); }
    // Slot `index` (0 to 49) of the record's stat slots.
    static PlayerStatusInfo& Slot(PlayerInfo& player, int32_t index) {
        return player.record_.statusInfo.at(static_cast<size_t>(index));
    }
    // The same as a pointer, or null outside 0 to 49.
    static PlayerStatusInfo* Status(PlayerInfo& player, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= player.record_.statusInfo.size()) return nullptr;
        return &player.record_.statusInfo[static_cast<size_t>(index)];
    }
    // The record's scroll counts as they are stored, for set-ups of an unfilled or short list.
    static std::vector<int32_t>& Scrolls(PlayerInfo& player) { return player.record_.userScrollInfo; }
};
