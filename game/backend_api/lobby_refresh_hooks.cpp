#include "game/backend_api/lobby_refresh_hooks.h"

#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/top_bar_view.h"

LobbyRefreshHooks LobbyRefreshHooks::Defaults() {
    LobbyRefreshHooks hooks;
    hooks.UpdateEnergyUI = [] {
        if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
    };
    hooks.UpdateNewItemCount = [](int32_t value) { RecordScreenHooks::updateNewItemCount(value); };
    hooks.UpdateNewHeroCount = [](int32_t value) { RecordScreenHooks::updateNewHeroCount(value); };
    hooks.CanRewardAchieve = [] { RecordScreenHooks::canRewardAchieve(); };
    hooks.StartEnergyTimer = [] { RecordScreenHooks::startEnergyTimer(); };
    hooks.StartAdTimer = [] { RecordScreenHooks::startAdTimer(); };
    // The lobby's announcements in its chat.
    hooks.Send_System_Chat_Item = [](int32_t item) { RecordScreenHooks::systemChatItem(item); };
    hooks.Send_System_Chat_Item_Legend = [](int32_t item) { RecordScreenHooks::systemChatItemLegend(item); };
    hooks.Send_System_Chat_Item_Epic = [](int32_t item) { RecordScreenHooks::systemChatItemEpic(item); };
    hooks.Send_System_Chat_Hero = [](int32_t hero) { RecordScreenHooks::systemChatHero(hero); };
    hooks.Send_System_Chat_Hero_Legend = [](int32_t hero) { RecordScreenHooks::systemChatHeroLegend(hero); };
    // The inventory's bag and scroll redraws and the weekly mission check have no screen yet: their hooks
    // stay empty until those screens plug in.
    return hooks;
}
