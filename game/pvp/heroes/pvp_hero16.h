#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Prefab;
}  // namespace engine

// Hero 16's ground strike: placed on an enemy, it lands 0.5 s later on the enemies around its point
// (radius 3 for the player's side, 2.2 for the opponent's) and waits in the pool 1 s after that.
class PvpHero16Active : public engine::Behaviour {
public:
    static constexpr float kMineRadius = 3.0f, kOtherRadius = 2.2f;

    bool isUsed = false;
    bool isMine = true;
    bool isOnlyCastle = false;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    float damageDelay = 0.5f;
    float returnDelay = 1.0f;

    void Init(const engine::Vector3& point, bool isMine, bool isOnlyCastle, int32_t damage, int32_t criRate,
              int32_t criDamage);

private:
    engine::Routine Strike();
};

// The area around hero 16: enemy units inside take 10% more damage; its ring shines (alpha 0.7) while
// exactly one enemy is inside and dims (0.15) when none is.
class PvpHero16Passive : public engine::Behaviour {
public:
    static constexpr float kBrightAlpha = 0.7f, kDimAlpha = 0.15f;

    engine::Ref<PvpHeroStatus> myStatus;
    int32_t inAreaHeroCnt = 0;
    engine::Ref<engine::ParticleSystem> passiveRange;
    engine::Color tempColor;
    bool isOnPassive = true;

    void SetMyStatus(PvpHeroStatus& status);
    void CheckPassive();
    void MinusHeroCnt();
    // Hero 16's death: the ally aura is taken back and the enemy units this area flagged are released.
    void ResetFlagInHero();
    // The ring's present alpha (1 without a ring).
    float RingAlpha() const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsMine() const;
    void SetRingAlpha(float alpha);
};

// Hero 16: a barrage of 10 ground strikes (15 with its hero buff), one a second on random enemy units;
// its passive area makes enemies inside take more damage and raises its side's critical rate by 4.
class PvpHero16 : public PvpHero {
public:
    engine::Ref<PvpHero16Passive> myPassive;
    engine::Ref<engine::GameObject> activeEffect;
    const engine::Prefab* bulletTemplate = nullptr;
    std::vector<engine::Ref<PvpHero16Active>> hero16Actives;
    engine::Ref<PvpHero16Active> tempActive;
    engine::Vector3 calcVec;
    engine::CoroutineHandle container;
    float acitveDelay = 1.0f;
    int32_t randNum = -1;
    int32_t calcDamage = 0;

    bool UseHeroActive() override;
    void DeadHero() override;
    void UpdateHeroPassiveCnt(int32_t value) override;
    void SetHeroBuff() override;

    void FireBullet(bool isOnlyCastle, const engine::Vector3& point);
    // The strikes of a barrage: 10, or 15 with the hero buff.
    int32_t StrikeCount() const { return HasOwnHeroBuff() ? 15 : 10; }
    // Tags the passive area by side and links it to the status (the first activation).
    void SetUpPassive();

protected:
    void Start() override;

private:
    engine::Routine Barrage();
    bool passiveSetUp_ = false;
};
