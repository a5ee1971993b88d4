#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

class PvpBuffManager;
class PvpPlayerInfo;

// One hidden draw slot of the AI: a hero, its grade and the AI side's star count of it when drawn
// (all -1 when empty).
struct PvpAIHeroSlot {
    int32_t heroIdx = -1;
    int32_t heroGrade = -1;
    int32_t heroStar = -1;

    void InitSlot(int32_t heroIdx, int32_t heroGrade, int32_t heroStar);
    void ResetSlot();
    bool Empty() const { return heroIdx < 0; }

    // Lower grade first, then lower star; slots of the same hero compare as both less and greater.
    friend bool operator<(const PvpAIHeroSlot& left, const PvpAIHeroSlot& right);
    friend bool operator>(const PvpAIHeroSlot& left, const PvpAIHeroSlot& right);
    static int32_t Compare(const PvpAIHeroSlot& x, const PvpAIHeroSlot& y) { return x < y ? 1 : -1; }
};

// The opponent of a PvP battle: spends the opponent side's gold once per round tick on level-ups,
// heroes and extra stars from five hidden draw slots, re-rolls, battle skills and attack-type upgrades,
// with catch-up rules that keep it level with the player, and picks the opponent's two buffs.
class PvpPlayerAI : public engine::Behaviour {
public:
    static constexpr int32_t kSlotCount = 5;

    std::array<std::array<float, 4>, 6> heroDrawPrecent{};
    std::array<float, 6> skillUsePercent{0.0f, 0.0f, 0.0f, 5.0f, 7.0f, 10.0f};
    std::array<float, 4> currentDrawPercent{};
    engine::Ref<PvpBuffManager> buffManager;
    engine::Ref<PvpPlayerInfo> myPlayerInfo;
    engine::Ref<PvpPlayerInfo> otherPlayerInfo;
    float ranFloat = 0.0f;
    int32_t ranNum = 0;
    int32_t tempGold = 0, tempLevel = 0, tempGrade = 0, tempHeroIdx = 0;
    bool canSummon = false;
    std::vector<PvpAIHeroSlot> drawHeroSlots;
    int32_t maxSummonCnt = 0;
    int32_t upgradeHeroSlotIdx0 = -1, upgradeHeroSlotIdx1 = -1;
    // The opponent's chosen buffs (-1 none): a devil buff id and a hero buff (a hero index).
    int32_t devilBuffIdx = -1;

    void Act();
    void UpdateSlot(int32_t slotIdx);
    void SortSlot();
    bool CanUpgradeHero();
    void UseSkillSequenceStart();
    void SelectBuff(bool isFirst);
    void SelectBuff_Tutorial();

protected:
    void Awake() override;
    void Start() override;

private:
    PvpPlayerInfo* Own() const;
    void SwitchTable();
    void CatchUpLevel();
    engine::Routine UseSkillSequence();
    void ApplyDevilBuff(int32_t buff);
    bool built_ = false;
};
