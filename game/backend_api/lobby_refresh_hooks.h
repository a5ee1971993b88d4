#pragma once

#include <cstdint>
#include <functional>

// The screen refreshes that game reply handlers ask for after they changed the player's record. Each
// hook redraws its screen when that screen is present and does nothing otherwise; an empty hook does
// nothing. The defaults call the refreshes that the lobby's screens register with the player record
// (TopBarView, RecordScreenHooks) where those screens already offer one; a screen that comes later
// plugs its own refresh in here without touching the requests.
class LobbyRefreshHooks {
public:
    // The defaults described above.
    static LobbyRefreshHooks Defaults();

    // Upper bar: redraw the energy text.
    std::function<void()> UpdateEnergyUI;
    // Lobby energy timer: start the regeneration countdown.
    std::function<void()> StartEnergyTimer;
    // Inventory: re-sort and redraw the bag page; redraw the scroll list; redraw a special scroll slot
    // (15 clear tickets, 22 skill reset tickets, 23 mystic cubes).
    std::function<void(bool checkFusion)> InitInvenPage;
    std::function<void()> InitUserScroll;
    std::function<void(int32_t scrollIdx)> UpdateScrollSlotSpecial;
    // Tab bar: raise the new-item and new-hero counts.
    std::function<void(int32_t value)> UpdateNewItemCount;
    std::function<void(int32_t value)> UpdateNewHeroCount;
    // Lobby chat: the system line for a drawn hero of grade 5 (plain) and 6 (legendary).
    std::function<void(int32_t heroIdx)> Send_System_Chat_Hero;
    std::function<void(int32_t heroIdx)> Send_System_Chat_Hero_Legend;
    // Mission screen: re-evaluate the achievement and weekly mission red dots.
    std::function<void()> CanRewardAchieve;
    std::function<void()> CanRewardWeeklyMission;
    // Golden carriage screen: mark the free daily pack taken, show its reward and redraw the panel.
    std::function<void()> After_Daily_Ads_Pack;

    // Lobby chat: the system line for an item obtained at plain, legendary and epic rank (design item
    // index).
    std::function<void(int32_t itemIdx)> Send_System_Chat_Item;
    std::function<void(int32_t itemIdx)> Send_System_Chat_Item_Legend;
    std::function<void(int32_t itemIdx)> Send_System_Chat_Item_Epic;
    // Talent screen: recount and redraw the talent levels.
    std::function<void()> Set_Ability_Info;
    // Inventory: redraw one hero's token slot; rebuild every hero's token slot.
    std::function<void(int32_t heroIdx)> UpdateHeroTokenSlot;
    std::function<void()> InitUserHeroToken;
    // Shop: redraw the key and card buttons and the advertisement box cool-downs.
    std::function<void()> InitShopBox;
    // Reward popups (display only): one reward by family, index and detail; up to two mail rewards by
    // mail reward type (type -1 = none).
    std::function<void(int32_t type, int32_t index, int32_t detail_index)> Open_Reward_Panel;
    std::function<void(int32_t type_1, int32_t amount_1, int32_t type_2, int32_t amount_2)>
        Open_Reward_Panel_Mail;
    // Package shop: show the daily package as taken and open its reward popup.
    std::function<void(int32_t package_item, int32_t scroll_index, int32_t token_index)>
        Package_Confirm_Open_Daily;
    // Lobby: start the energy-advertisement countdown.
    std::function<void()> StartAdTimer;

    // Calls a hook when it is set.
    template <typename Hook, typename... Args>
    static void Call(const Hook& hook, Args... args) {
        if (hook) hook(args...);
    }
};
