#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class PvpHeroStatus;

// The hero skill object of a PvP unit, the base of each hero's skill class. This base holds what the
// unit's status and controller ask of every hero; it answers as a hero without active or passive
// reactions does, so that a unit whose hero class is not present still fights with its basic attacks.
class PvpHero : public engine::Behaviour {
public:
    engine::Ref<PvpHeroStatus> myStatus;
    // The active skill is running.
    bool isOnActive = false;
    // 0: the active fires from the attack counter at a swing; 1: the controller enters the skill state.
    int32_t passiveType = 0;
    // Hero 14's revival is still available.
    bool canOnPassive = true;

    // The reaction of heroes 5 and 9 to a hit taken with a full counter; true when it fired.
    virtual bool HeroActive2() { return false; }
    // A passive reaction (hero 15 to a hit, hero 14's revival at death); true when it took effect.
    virtual bool HeroPassive() { return false; }
    virtual bool CanUseActive() { return true; }
    virtual bool UseHeroActive() { return true; }
    virtual void DeadHero() { isOnActive = false; }
    virtual void SetHeroBuff() {}
    virtual void UpdateHeroPassiveCnt(int32_t change) {}
    virtual void ActiveAttack(const engine::Vector3& destination, bool onlyCastle) {}
    virtual void PassiveAttack() {}
};
