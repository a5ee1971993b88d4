#pragma once

#include <cstdint>
#include <functional>

// The screen refreshes that game reply handlers ask for after they changed the player's record. Each
// hook redraws its screen when that screen is present and does nothing otherwise; an empty hook does
// nothing. The defaults reach the lobby's screens through their instances where those screens already
// offer the refresh; a screen that comes later plugs its own refresh in here without touching the
// requests.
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

    // Calls a hook when it is set.
    template <typename Hook, typename... Args>
    static void Call(const Hook& hook, Args... args) {
        if (hook) hook(args...);
    }
};
