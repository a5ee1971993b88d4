#pragma once

#include <cstdint>
#include <string>

#include "engine/core/transform.h"
#include "game/foundation/hooks/hook.h"
#include "game/foundation/popups/popup_fade.h"

class Notice_Reward_Manager;

// What the screens below the lobby ask of the lobby root (LobbyManager). The lobby sets every slot while
// it is the lobby and clears it when it goes, so each slot does what the lobby does when there is one and
// nothing otherwise (the screens' "if the lobby exists" checks); a slot that answers an object answers
// null without the lobby or without that object.
struct LobbyRootHooks {
    // The lobby's reward popup.
    inline static Hook<Notice_Reward_Manager*()> rewardPopup;
    // Shows or hides the lobby's canvas (while a full-screen result or hero screen covers it).
    inline static Hook<void(bool active)> lobbyCanvasActive;
    // The captain's figure in the lobby: its hero and skin, and the touch position of the figure
    // (`kind` 0 without a skin, 1 with `skin`).
    inline static Hook<void(int32_t hero, int32_t skin)> setCaptainHero;
    inline static Hook<void(int32_t kind, int32_t heroIdx, int32_t skin)> setHeroTouchPos;
    // The captain figure's summon voice: set the hero's line, play it, stop it.
    inline static Hook<void(int32_t heroIdx)> setHeroSummonVoice;
    inline static Hook<void()> playSummonVoice;
    inline static Hook<void()> stopSummonVoice;
    // The lobby's marks: the season pass button's highlight, the mystic cube button's highlight, the
    // golden carriage button's red light.
    inline static Hook<void()> crownPassHighlight;
    inline static Hook<void(bool on)> mysticCubeHighlight;
    inline static Hook<void(bool on)> showCarriageRedlight;
    // The popup frames of the season pass and the golden carriage.
    inline static Hook<PopupFade*()> crownPassFrame;
    inline static Hook<PopupFade*()> carriageFrame;
    // The golden carriage's ruby label, once the carriage has been made.
    inline static Hook<void(const std::string& text)> setCarriageRubyText;
    // Where the lobby puts the panels opened over it without the weapon bar.
    inline static Hook<engine::Transform*()> noWeaponPanelParent;
    // The energy-advert countdown: whether it runs, and showing or hiding its text.
    inline static Hook<bool()> adTimerRuns;
    inline static Hook<void()> onAdTimerText;
    inline static Hook<void()> offAdTimerText;
    // The chapter screen: open it; open the clear ticket panel of an event mode's level.
    inline static Hook<void()> openChapterPanel;
    inline static Hook<void(int32_t mode, int32_t level)> openClearTicketEvent;
    // The lobby tutorial's end of the box animation step.
    inline static Hook<void()> endBuyBoxAniTutorial;
    // Loading a mode's stage from the lobby.
    inline static Hook<void(int32_t gameMode, int32_t gameLevel)> loadStageEvent;
    inline static Hook<void(int32_t gameMode)> loadStageTop;
    inline static Hook<void()> loadStageRaid;
    inline static Hook<void()> loadStageSurvival;
};
