/*
 * Fills one scroll cell from the player record, reading the count afresh on each call. A scroll
 * kind decides the cell's visibility as well as its text, while a special entry changes the text
 * alone.
 */
#include "game/items/scroll_slot.h"

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"

void ScrollSlot::SetScrollSlot(int32_t scrollIdx) {
    const PlayerInfo* player = PlayerInfo::instance;
    // Without a player, or with an index outside the list, the count is 0 and the cell hides.
    const int32_t count =
        player && scrollIdx >= 0 && scrollIdx < static_cast<int32_t>(player->Record().userScrollInfo.size())
            ? player->Record().userScrollInfo[static_cast<size_t>(scrollIdx)]
            : 0;
    if (count != 0) {
        gameObject()->SetActive(true);
        if (countText) countText->text = xString + std::to_string(count);
    } else {
        gameObject()->SetActive(false);
    }
}

std::optional<int32_t> ScrollSlot::SpecialCount(int32_t entry) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return std::nullopt;
    switch (entry) {
        case 15:
            return player->Record().clear_ticket;
        case 22:
            return player->Record().skill_reset_ticket;
        case 23:
            return player->Record().userMysticCube;
        default:
            return std::nullopt;
    }
}

void ScrollSlot::SetScrollSlotSpecial(int32_t entry) {
    const std::optional<int32_t> count = SpecialCount(entry);
    // A count of 0 is still written here, while an absent one leaves the old text standing.
    if (count && countText) countText->text = xString + std::to_string(*count);
}
