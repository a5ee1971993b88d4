/*
 * Draws the attendance board from two counters in the player's record and updates it after each
 * claim. Both counters run on from the special days into the week, so the weekly slots are found
 * by subtracting kSpecialDays. InitBoard sets the starting picture once; after that the
 * Show_Reward methods cover the claimed slot and open the reward popup, and the special ones then
 * offer the next reached day.
 */
#include "game/events/attend_manager.h"

#include <vector>

#include "engine/core/instance_slot.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

Attend_Manager* Attend_Manager::instance = nullptr;

namespace {

constexpr int32_t kSpecialFamily = 5;
constexpr int32_t kDailyFamily = 6;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing server or a list that is too short reads as false, so the board is hidden only when
// the flag is really set.
bool Flag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return false;
    const std::vector<bool>& flags = server->serverFlags;
    return index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
}

// Gives null for an index outside the array as well as for an empty slot, so callers can pass a
// computed index and test only the result.
template <size_t N>
Attend_Panel* SlotAt(const std::array<engine::Ref<Attend_Panel>, N>& slots, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= N) return nullptr;
    return slots[static_cast<size_t>(i)].get();
}

// Marks a slot as claimed and takes away its ready state, so it is not offered again.
void Cover(Attend_Panel* slot) {
    if (!slot) return;
    slot->Init(true);
    slot->Set_Ready_Special(false);
}

Notice_Reward_Manager* RewardPopup() {
    return LobbyRootHooks::rewardPopup();
}

}  // namespace

void Attend_Manager::Awake() {
    engine::ClaimInstance(instance, this);
}

void Attend_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void Attend_Manager::OnEnable() {
    if (drawn) return;
    drawn = true;
    InitBoard();
}

void Attend_Manager::InitBoard() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (Flag(kHiddenFlag)) {
        Show(icon_attend_special, false);
        Show(icon_attend, false);
        return;
    }
    const int32_t c = player->Record().attend_condition;
    const int32_t k = player->Record().attend_clear;
    // The special board stays up while 21 or fewer days are reached; day 22 switches to the week.
    if (c < kSpecialDays + 1) {
        Show(icon_attend_special, true);
        Show(icon_attend, false);
        for (int32_t i = 0; i < kSpecialDays; ++i) {
            Attend_Panel* slot = SlotAt(attend_special_slots, i);
            if (!slot) continue;
            // Slots count from 0, so k claimed days cover slots 0 to k - 1, and slot k is the next
            // to claim. With 5 days reached and 3 claimed, slots 0 to 2 are covered and slot 3 is
            // made ready.
            if (i < k) slot->Init(true);
            slot->Set_Ready_Special(false);
        }
        // Runs after the loop, which has just cleared the ready state of every slot. At most one
        // day is offered, even when several are waiting.
        if (k < c && k <= kSpecialDays - 1) {
            if (Attend_Panel* slot = SlotAt(attend_special_slots, k)) slot->Set_Ready_Special(true);
            Show(redHighlightImage, true);
            if (c == kSpecialDays && special_eve_anim) special_eve_anim->SetEnabled(true);
        }
        return;
    }
    Show(icon_attend_special, false);
    Show(icon_attend, true);
    // Claims made within the week. With 24 days reached and 22 claimed, n is 1: slot 0 is covered
    // and slot 1 is ready, since 1 is below 24 - 21.
    const int32_t n = k - kSpecialDays;
    for (int32_t i = 0; i < kWeekDays; ++i) {
        Attend_Panel* slot = SlotAt(attend_slots, i);
        if (!slot) continue;
        if (i < n) slot->Init(true);
        slot->Set_Ready_Attend(false);
    }
    if (n >= 0 && n < c - kSpecialDays) {
        if (Attend_Panel* slot = SlotAt(attend_slots, n)) slot->Set_Ready_Attend(true);
        Show(attend_redHighlightImage, true);
    }
}

// Reads the counters afresh, so it sees the claim just made. With 4 claimed and 6 reached, slot 4
// becomes ready and the highlight comes back on.
void Attend_Manager::OfferNextSpecial() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (player->Record().attend_clear < player->Record().attend_condition &&
        player->Record().attend_clear <= kSpecialDays - 1) {
        if (Attend_Panel* slot = SlotAt(attend_special_slots, player->Record().attend_clear))
            slot->Set_Ready_Special(true);
        Show(redHighlightImage, true);
    }
}

void Attend_Manager::Show_Reward_Special(int32_t index) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (index == kSpecialDays - 1) {
        // The twentieth day opens the last special day at once.
        player->SetAttendCondition(kSpecialDays);
        if (Attend_Panel* slot = SlotAt(attend_special_slots, kSpecialDays - 1))
            slot->Set_Ready_Special(true);
    } else {
        Show(redHighlightImage, false);
    }
    // attend_clear must already include this claim, so the slot just claimed is one below it. A
    // count of 0 gives index -1, which SlotAt turns into null and Cover ignores.
    Cover(SlotAt(attend_special_slots, player->Record().attend_clear - 1));
    if (Notice_Reward_Manager* popup = RewardPopup()) popup->Open_Reward_Panel(kSpecialFamily, index, -1);
    OfferNextSpecial();
}

// Differs from the plain special reward in handing the popup an item index, where the other passes
// -1, and in leaving the reached-day counter alone.
void Attend_Manager::Show_Reward_Special_Item(int32_t index, int32_t item_index) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    Show(redHighlightImage, false);
    Cover(SlotAt(attend_special_slots, player->Record().attend_clear - 1));
    if (Notice_Reward_Manager* popup = RewardPopup())
        popup->Open_Reward_Panel(kSpecialFamily, index, item_index);
    // Comes last, because the highlight was switched off above and must return if another reached
    // day is still unclaimed.
    OfferNextSpecial();
}

void Attend_Manager::Show_Reward_Attend(int32_t index) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    Show(attend_redHighlightImage, false);
    // The weekly slot after the claim is counted: 23 claimed days give 23 - 21 - 1 = 1, the second
    // slot. No further day is offered here.
    Cover(SlotAt(attend_slots, player->Record().attend_clear - kSpecialDays - 1));
    if (Notice_Reward_Manager* popup = RewardPopup()) popup->Open_Reward_Panel(kDailyFamily, index, -1);
}
