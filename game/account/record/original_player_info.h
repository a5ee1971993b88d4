#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/account/record/temp_player_info.h"

struct ItemInfo;
struct ItemRandomOptionInfo;

// The battle stat snapshot of the hero who enters a run: 50 battle stat slots rebuilt from the player
// record at stage start, and the 29 runtime stats derived from them. The hero reads its battle stats from
// the runtime stats, and every in-run change goes through the update operations here. It is never written
// back to the player record. One per stage scene, held by the game mode manager.
class OriginalPlayerInfo : public engine::Behaviour {
public:
    static constexpr int32_t kSlotCount = 50;
    static constexpr int32_t kRuntimeStatCount = 50;
    static constexpr int32_t kRaidRows = 3;
    static constexpr int32_t kUltimateCoolReductionCap = 70;

    std::vector<TempPlayerInfo> tempPlayerInfos;
    std::vector<TempStatusInfo> tempStatusInfos;
    int32_t tempHeroIdx = 0;
    int32_t currentAttackType = 0;
    int32_t currentWeaponType = 0;
    int32_t currentHeroCount = 0;
    // One row per raid hero, columns weapon, armor, ring, bracelet, earring, necklace.
    std::array<std::array<int32_t, 6>, kRaidRows> heroEquipItems{};
    // The records being applied during a build (null outside it).
    const ItemInfo* selectedItemInfo = nullptr;
    const ItemRandomOptionInfo* selectedItemRandomOptionInfo = nullptr;

    // ---- builds ----
    void Init(int32_t raidRow);
    void Init_Tutorial();
    void Init_Dungeon();
    void Init_Survival();
    void InitInGameStatus();
    void InitInGameStatus_Dungeon();

    // ---- reads and updates ----
    int32_t GetPlayerStatusOriginValue(int32_t index) const;
    void SetTempPlayerInfo(int32_t index, int32_t isPercent, int32_t partIndex, int32_t value);
    void SetTempDamage();
    void SetTempUltimateDamageFactor();
    void SetTempCriticalRate();
    void SetTempCriticalDamage();
    void SetTempEvasionRate();
    void SetTempHealingHeartIncrease();
    void SetTempHeadShotRate();
    void SetTempVampireRate();
    int32_t CalcempMaxHp();
    void SetTempMaxHp(bool isLoad);
    void SetTempCurrentHp(int32_t amount);
    void InitTempCurrentHp(int32_t value);
    void InitTempCurrentUltimateCount(int32_t value);
    void SetTempCurrentUltimateCount(int32_t amount);
    int32_t GetDamage_AddPer(int32_t extraPercent);
    void SetDamage_Tutorial();
    void QAULTIAMTECOOL1(float seconds);

    // Slot s, or null outside 0 to 49.
    TempPlayerInfo* Slot(int32_t index);

private:
    void NewSlots();
    void NewRuntimeStats();
    void SetStat(int32_t index, int32_t value);
    int32_t Stat(int32_t index) const { return GetPlayerStatusOriginValue(index); }
    // Flat or percentage sum of slot s plus, when the run has an attack type, its class slot s + type.
    int32_t ClassFlat(int32_t index);
    int32_t ClassPercent(int32_t index);
    int32_t Flat(int32_t index);
    int32_t PercentSum(int32_t index);
    int32_t Value(int32_t index);  // flat x (100 + percentage) / 100
    void SetBasicOf(int32_t index, int32_t value);
    void ApplyBonusToPartner(int32_t slot, bool isPercent, int32_t value);
    void ApplyEquipmentItem(int32_t user_item_index);
    void WeaponModifier();
    void RaidAndSkinSpecials();
};
