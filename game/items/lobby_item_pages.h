#pragma once

#include "game/foundation/hooks/hook.h"

class CharacterSelectManager;
class Compare_Items_Manager;
class Inventory;
class MasteryManager;

// The item and hero pages the lobby root holds, for the pages and screens that reach one another through
// the lobby. The lobby sets each slot while it is the lobby and clears it when it goes; a slot answers
// null without the lobby or without that page.
struct LobbyItemPages {
    inline static Hook<Inventory*()> inventory;
    inline static Hook<CharacterSelectManager*()> characterSelect;
    inline static Hook<MasteryManager*()> mastery;
    inline static Hook<Compare_Items_Manager*()> compareItems;
};
