#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/pvp/battle/pvp_rules.h"

namespace engine {
class GameObject;
class Transform;
class Prefab;
}  // namespace engine
class PvpHeroStatus;

// One side of a PvP battle: level, gold, castle health, summon queue, star counts, upgrades, buffs, the
// side's units by hero index and the combat powers that scale each hero's base attack and health. It
// owns the castle: its damage, hit effects, the one-time castle skill below half health and its fall.
class PvpPlayerInfo : public engine::Behaviour {
public:
    bool isMyCastle = false;
    int32_t myTier = 0;
    int32_t myLevel = 1;
    int32_t myGold = 100;
    int32_t myCastleHp = pvp_rules::kCastleHp;
    std::deque<int32_t> summonQueue;
    std::vector<bool> isSummonHeroes;
    std::vector<int32_t> summonHeroStarCnt;
    std::array<int32_t, 3> attackTypeUpgradeCnt{};
    std::vector<engine::Ref<PvpHeroStatus>> summonedHero;
    std::vector<int32_t> combatPowers;
    pvp_rules::DevilBuffs myBuff{};
    bool isOnBuff12 = false;
    int32_t heroBuffIdx = -1;
    bool canUseCastleSkill = true;
    engine::Ref<engine::GameObject> castleSkillEffect;
    std::vector<engine::Ref<engine::GameObject>> hitEffects;
    const engine::Prefab* hitTemplate = nullptr;
    engine::Ref<engine::Transform> hitEffectParent;
    float damagedEffectTime = 0.0f;
    bool isDamaged = false;
    bool isUpdateHpBar = false;
    engine::Ref<engine::GameObject> nexusDestoryEffect;
    std::vector<int32_t> otherSkinInfos;
    std::vector<int32_t> otherChromaInfos;
    int32_t heroBuff12Value = 0;

    // Builds the record: level, gold, castle, arrays by hero count and the combat powers. The creation
    // hook runs it; a test or the tutorial may run it again after changing the inputs.
    void Build();

    int32_t GetLevel() const { return myLevel; }
    void AddLevel(int32_t value) { myLevel += value; }
    int32_t GetGold() const { return myGold; }
    void AddGold(int32_t value);
    void AddRoundGold();
    int32_t GetSummonedHeroCnt() const;
    int32_t GetCombatPower(int32_t heroIdx) const;
    int32_t GetHeroBaseAttack(int32_t heroIdx, int32_t heroGrade, int32_t attackType) const;
    int32_t GetHeroBaseHp(int32_t heroIdx, int32_t heroGrade, int32_t heroType) const;
    void AddCastleHp(int32_t heroIdx, int32_t value);
    int32_t GetCastleHp() const { return myCastleHp; }
    int32_t CastleMaxHp() const { return pvp_rules::CastleMaxHp(myBuff[16] > 0); }
    void DestoryNexus();
    void SetBuff12();
    void SetBuff13();
    void SetBuff14();
    void SetBuff16();
    bool GetIsDamaged() const { return isDamaged; }
    // The unit of hero `heroIdx` on this side, or null (none yet, or an index outside the roster).
    PvpHeroStatus* Hero(int32_t heroIdx) const;
    int32_t HeroCount() const { return static_cast<int32_t>(summonedHero.size()); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Routine CastleEffectDelay();
    void ShowHitEffect();
};
