#pragma once

#include <cstdint>
#include <optional>

#include "game/foundation/hooks/hook.h"

// A hero's attack and maximum HP as the lobby's hero page computes them.
struct HeroPageStats {
    int32_t attack = 0;
    int32_t hp = 0;
};

// The lobby screens that redraw from the player record after the record or a reply changed it, other
// than the top bar (TopBarView). Each screen sets its hook when it is created and clears it when
// destroyed; without the screen nothing is redrawn.
struct RecordScreenHooks {
    // The talent screen re-prices its next upgrade from the gold owned.
    inline static Hook<void()> goldChanged;
    // The mission screen re-evaluates whether an achievement reward is due.
    inline static Hook<void()> canRewardAchieve;
    // The tab bar raises its new-item count.
    inline static Hook<void(int32_t count)> updateNewItemCount;
    // The tab bar raises its new-hero count (a value below 1 clears it).
    inline static Hook<void(int32_t count)> updateNewHeroCount;
    // The lobby's energy timer starts its regeneration countdown; the lobby starts its energy-advert
    // countdown.
    inline static Hook<void()> startEnergyTimer;
    inline static Hook<void()> startAdTimer;
    // The equipment screen rewrites the current hero's summary texts.
    inline static Hook<void(int32_t isChangeHero)> setEquipmentPanelTexts;
    // The lobby forwards a system announcement to its chat: an item obtained at plain, legendary and epic
    // rank (design item index), a hero drawn of grade 5 and 6 (hero index), a limited skin won (skin key).
    inline static Hook<void(int32_t itemIdx)> systemChatItem;
    inline static Hook<void(int32_t itemIdx)> systemChatItemLegend;
    inline static Hook<void(int32_t itemIdx)> systemChatItemEpic;
    inline static Hook<void(int32_t heroIdx)> systemChatHero;
    inline static Hook<void(int32_t heroIdx)> systemChatHeroLegend;
    inline static Hook<void(int32_t skinKey)> systemChatLimitedSkin;
    // The hero page's attack and maximum HP of a hero (the lobby root, absent without its hero page).
    inline static Hook<std::optional<HeroPageStats>(int32_t hero_index)> heroPageStats;
};
