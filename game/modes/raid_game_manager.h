#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The raid mode manager: three chosen heroes fight in turn.
class RaidGameManager : public engine::Behaviour {
public:
    bool Hero16 = false;     // hero 16 is one of the three raid heroes
    bool HeroSkin9 = false;  // hero 14 is one of them and wears skin 9

    // ---- the hero side of the raid: the line-up passives and the current hero's record ----
    bool Hero17 = false;    // hero 17 is one of the three raid heroes
    int32_t raidType = 0;   // which raid boss is fought (0 or 1)
    int32_t playerAtt = 0;  // the current raid hero's attack and maximum HP
    int32_t playerHp = 0;
    // Reads the line-up (`selectedRaidHeroIdx` of the player record) into Hero16, Hero17 and HeroSkin9.
    void SetLineUp();
    void SetPlayerStatusInfo(int32_t att, int32_t hp);
    // A raid hero is brought in: heroes 9 and 14 get their once-per-run revive for this raid.
    static void StoreHeroPassiveKeys(int32_t heroIdx);

protected:
    void Awake() override;
    void OnDestroy() override;
};
