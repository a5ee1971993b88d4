#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class PvpGameManager;
class PvpHeroStatus;
class PvpPlayerInfo;

// The hero skill object of a PvP unit, the base of each hero's skill class (`PvpHero0` to `PvpHero21`).
// It holds the hero's active and the hooks of its passive and of its hero buff; the unit's status and
// controller call it at fixed moments (the counter, the skill clip's release frame, hits, death, the end
// of the battle). This base answers as a hero without active or passive: it never fires, so a unit
// whose hero class is not present fights with its basic attacks only.
class PvpHero : public engine::Behaviour {
public:
    // How the active starts once the counter is full. 0: by itself at the hero's next attack swing.
    // 1: the controller plays the skill clip when `CanUseActive` agrees; the clip's release frame fires
    // it. The hero's template sets it.
    int32_t passiveType = 0;
    // The unit's status, set by `Init` at the first summon.
    engine::Ref<PvpHeroStatus> myStatus;
    // A lasting active of this hero is running.
    bool isOnActive = false;
    // A lasting passive of this hero is running.
    bool isOnPassive = false;
    // The passive can be spent (hero 14's revival); cleared while spent.
    bool canOnPassive = true;

    // Asked with a full counter before an active of type 1; a hero whose active needs a target picks it
    // here and keeps it for `UseHeroActive`.
    virtual bool CanUseActive() { return false; }
    // Performs the active; true when it fired (the counter restarts), false when it did not.
    virtual bool UseHeroActive() { return false; }
    // The active of heroes that fire when hit (5 and 9); the same meaning of the result.
    virtual bool HeroActive2() { return false; }
    // A passive reaction: hero 15 at each hit it takes, hero 14 when its health falls below zero (true
    // keeps it alive).
    virtual bool HeroPassive() { return false; }
    // Death and the end of the battle. A hero class stops its lasting active, hides its effect objects
    // and calls this base, which clears `isOnActive` and `isOnPassive`. Harmless on a dead hero.
    virtual void DeadHero() {
        isOnActive = false;
        isOnPassive = false;
    }
    // After each magic attack of hero 14 while `isOnActive` is set.
    virtual void ActiveAttack(const engine::Vector3& destination, bool isOnlyCastle) {}
    // After each ranged attack of hero 21.
    virtual void PassiveAttack() {}
    // Hero 16: a hero inside its passive area died (-1).
    virtual void UpdateHeroPassiveCnt(int32_t value) {}
    // Once, on heroes 10, 14 and 16, at the summon that marks them as their side's hero buff.
    virtual void SetHeroBuff() {}
    // Hero 20: puts its weakening on the enemy units; the battle manager repeats it after the summons
    // while this hero's active runs.
    virtual void StartDebuff() {}

    // Stores the unit's status (its first summon).
    void Init(PvpHeroStatus& status);
    bool GetIsOnActive() const { return isOnActive; }
    bool GetCanOnPassive() const { return canOnPassive; }

    // ---- what the hero classes read of their unit and its battle ----
    // The unit's hero index and star (0 and 1 before `Init`).
    int32_t HeroIdx() const;
    int32_t HeroStar() const;
    // 1 + 0.5 × (star − 1): 1, 1.5 and 2 for stars 1, 2 and 3.
    float StarMultiplier() const;
    // A star-based number: the first for star 1 (or below), the second for 2, the third for 3 (or above).
    template <typename T>
    T ByStar(T star1, T star2, T star3) const {
        const int32_t star = HeroStar();
        return star <= 1 ? star1 : (star == 2 ? star2 : star3);
    }
    // The unit belongs to the player's side.
    bool IsMine() const;
    // The tag of the heroes this one hurts ("PvpPlayer1" for the player's side, "PvpPlayer0" otherwise)
    // and of its own side's heroes.
    const char* EnemyTag() const;
    const char* OwnTag() const;
    // The running battle, the unit's side and the enemy side (null outside a battle).
    static PvpGameManager* Manager();
    PvpPlayerInfo* OwnSide() const;
    PvpPlayerInfo* EnemySide() const;
    // The unit's side has chosen this hero as its hero buff.
    bool HasOwnHeroBuff() const;
    // Plays this hero's active effect sound (`index` given per hero).
    static void PlayActiveClip(int32_t index);
};
