#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"

// The lobby's event start panel.
class Event_Mode_Manager : public engine::Behaviour {
public:
    // The raid kind chosen on the panel (0 or 1).
    int32_t raid_mode = 0;
    // The raid party chosen on the panel (hero indexes, -1 empty).
    std::vector<int32_t> raidPartyHeroIdx = std::vector<int32_t>(3, -1);
    int32_t cntOverCount = 0;

    // The raid party check: with hero 1 missing, the notice "Lobby_Raid_Error_0" with 1; with hero 3 set
    // and hero 2 missing, the same with 2; otherwise the record's `selectedRaidHeroIdx` takes the party and
    // the answer is true.
    bool CanStartRaid();
    // Closes the panel and shows the notice "Lobby_Raid_Error_1".
    void OpenCntOverPanel();

    // Maximum HP of a hero with its own equipment and weapon class, computed on a scratch copy of the
    // player record's stat slots; the record's slots, current hero, equipment list and weapon class are
    // put back afterwards. Needs only the player record, so it may be called without a panel.
    static int32_t GetHeroMaxHp(int32_t hero_index);
};
