#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// The screen refreshes that the game reply handlers ask for after they changed the player's record, for
// the screens that offer no slot on the record (RecordScreenHooks, TopBarView) already. Each screen sets
// its slot when it is created and clears it when it goes; without the screen nothing is redrawn. The
// inventory's scroll and token slots, the shop's boxes and the reward popup are set whether or not the
// request service runs, since the shared reward popup, the events, the raid shop and the advertisement
// rewards redraw through them too.
struct RefreshHooks {
    // Inventory: re-sort and redraw the bag page; redraw the scroll list; redraw a special scroll slot
    // (15 clear tickets, 22 skill reset tickets, 23 mystic cubes); redraw one hero's token slot; rebuild
    // every hero's token slot.
    inline static Hook<void(bool checkFusion)> initInvenPage;
    inline static Hook<void()> initUserScroll;
    inline static Hook<void(int32_t scrollIdx)> updateScrollSlotSpecial;
    inline static Hook<void(int32_t heroIdx)> updateHeroTokenSlot;
    inline static Hook<void()> initUserHeroToken;
    // Mission screen: re-evaluate the weekly mission red dot (set by the mission screen whether or not the
    // request service runs: the shop re-checks through it too).
    inline static Hook<void()> canRewardWeeklyMission;
    // Golden carriage screen: mark the free daily pack taken, show its reward and redraw the panel.
    inline static Hook<void()> afterDailyAdsPack;
    // Talent screen: recount and redraw the talent levels.
    inline static Hook<void()> setAbilityInfo;
    // Shop: redraw the key and card buttons and the advertisement box cool-downs.
    inline static Hook<void()> initShopBox;
    // Reward popups (display only): one reward by family, index and detail; up to two mail rewards by
    // mail reward type (type -1 = none).
    inline static Hook<void(int32_t type, int32_t index, int32_t detail_index)> openRewardPanel;
    inline static Hook<void(int32_t type_1, int32_t amount_1, int32_t type_2, int32_t amount_2)>
        openRewardPanelMail;
    // Package shop: show the daily package as taken and open its reward popup.
    inline static Hook<void(int32_t package_item, int32_t scroll_index, int32_t token_index)>
        packageConfirmOpenDaily;
};
