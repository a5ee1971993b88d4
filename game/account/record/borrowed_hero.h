#pragma once

#include <cstdint>

class PlayerInfo;

// A side-story run plays one fixed hero in its plain look: it borrows the record's current hero, attack
// and weapon type and that hero's skin and star, and puts them back however the run ends. The run's
// manager derives from this, so the borrowed values stand on it under their own names.
class BorrowedHero {
public:
    int32_t originHeroIdx = 0;
    int32_t originSkinIdx = -1;
    int32_t originStar = 0;
    int32_t originAttackType = 0;
    int32_t originWeaponType = 0;

protected:
    // Makes `heroIdx` the record's current hero with the given attack and weapon type, in its plain look
    // (no skin, no star); does nothing when already borrowed or without a record.
    void BorrowHero(PlayerInfo* player, int32_t heroIdx, int32_t attackType, int32_t weaponType);
    // Puts back what `BorrowHero` took; does nothing when nothing is borrowed.
    void RestoreHero(PlayerInfo* player, int32_t heroIdx);

private:
    bool borrowed_ = false;
};
