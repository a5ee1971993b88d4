#pragma once

#include <cstdint>

// One hero of the player's hero map, owned or not yet owned. The defaults are those of a hero the login
// reply does not list.
struct userHeroInfo {
    bool hasHero = false;
    int32_t heroIdx = 0;  // equal to the map key (0-based)
    int32_t heroLevel = 1;
    int32_t heroStar = 0;
    int32_t heroSkin = -1;     // -1: the hero's own look
    int32_t hero_chroma = -1;  // -1: no colour variant
    int32_t heroSpecial = 0;   // progress of the hero's bond story
    // User item index worn in each equipment slot, 0 = empty.
    int32_t hero_weapon = 0;
    int32_t hero_armor = 0;
    int32_t hero_ring = 0;
    int32_t hero_bracelet = 0;
    int32_t hero_earring = 0;
    int32_t hero_necklace = 0;
    int32_t hero_combat = 0;  // combat power shown to the player and sent in PvP

    static constexpr int32_t kSlotCount = 6;

    // Equipment slot s (0 weapon, 1 armor, 2 ring, 3 bracelet, 4 earring, 5 necklace); null outside 0 to 5.
    int32_t* Slot(int32_t slot) {
        switch (slot) {
            case 0:
                return &hero_weapon;
            case 1:
                return &hero_armor;
            case 2:
                return &hero_ring;
            case 3:
                return &hero_bracelet;
            case 4:
                return &hero_earring;
            case 5:
                return &hero_necklace;
            default:
                return nullptr;
        }
    }
    int32_t SlotValue(int32_t slot) const {
        const int32_t* value = const_cast<userHeroInfo*>(this)->Slot(slot);
        return value ? *value : 0;
    }

    bool operator==(const userHeroInfo&) const = default;
};
