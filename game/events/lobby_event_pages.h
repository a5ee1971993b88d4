#pragma once

#include "game/foundation/hooks/hook.h"

class EventTapPanelManger;
class Event_Manager;
class TaxManager;

// The event pages the lobby root holds, for the event screens that reach one another through the lobby.
// The lobby sets each slot while it is the lobby and clears it when it goes; a slot answers null without
// the lobby or without that page.
struct LobbyEventPages {
    inline static Hook<Event_Manager*()> eventManager;
    inline static Hook<TaxManager*()> taxManager;
    inline static Hook<EventTapPanelManger*()> eventTapPanel;
};
