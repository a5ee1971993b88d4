#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/modes/raid/raid_rules.h"
#include "game/stage/game_manager.h"
#include "game/stage/ui/raid_skill_panel_manager.h"

class DragonBossController;
class RaidBossController;
class TigerBossController;

// The raid mode manager (scene "Raid_Stage"): up to three chosen heroes fight one boss in turns of 120 s
// each; the score is the damage dealt, rewarded by tiers once the backend has taken the result.
class RaidGameManager : public GameManager, public RaidStageMode {
public:
    // The team auras of the line-up (read by the hero's stat set-up through the battle hooks).
    bool Hero16 = false;     // hero 16 is one of the raid heroes
    bool HeroSkin9 = false;  // hero 14 is one of them and wears skin 9
    bool Hero17 = false;     // hero 17 is one of them

    int32_t raidType = 0;  // 0 the dragon, 1 the tiger
    // Per turn the inventory indexes of weapon, armor, ring, bracelet, earring, necklace (0 = empty).
    std::array<std::array<int32_t, 6>, raid_rules::kMaxHeroCount> heroEquipItems{};
    int32_t currentHeroCount = 0;
    int32_t maxHeroCount = 1;
    int32_t myDamage = 0;  // the run's total damage (`TotalDamage`)
    std::array<int32_t, raid_rules::kMaxHeroCount> heroDamages{};
    std::array<int32_t, raid_rules::kMaxHeroCount> heroAttack{};
    std::array<int32_t, raid_rules::kMaxHeroCount> heroHp{};
    int32_t playerAtt = 0;  // the current raid hero's attack and maximum HP
    int32_t playerHp = 0;
    engine::Ref<engine::GameObject> startTimeLine;
    engine::Ref<engine::GameObject> raidStage;
    bool canUpdateTime = false;
    float calcTime = 0.0f;
    static constexpr float LimitTime = raid_rules::kLimitTime;
    engine::Ref<TigerBossController> tigerBossController;
    engine::Ref<DragonBossController> dragonBossController;
    // The reward of the last accepted result (shown by the result panel).
    raid_rules::Reward grantedReward;

    // Reads the line-up (`selectedRaidHeroIdx` of the player record) into the auras and the turn count.
    void SetLineUp();
    void SetPlayerStatusInfo(int32_t att, int32_t hp);
    // A raid hero is brought in: heroes 9 and 14 get their once-per-run revive for this raid.
    static void StoreHeroPassiveKeys(int32_t heroIdx);

    int32_t TotalDamage() const { return myDamage; }
    void SetTotalDamage(int32_t value) { myDamage = value; }
    int64_t RaidTotalDamage() const override { return myDamage; }
    std::optional<Paid> RaidPaidReward() const override {
        if (!resultGranted_) return std::nullopt;
        return Paid{grantedReward.raidTokens, grantedReward.rubies, grantedBonusRubies_};
    }
    int64_t RaidHeroDamage(int32_t turn) const override {
        if (turn < 0 || turn >= static_cast<int32_t>(heroDamages.size())) return 0;
        return heroDamages[static_cast<size_t>(turn)];
    }
    // Every counted hit on the boss.
    void UpdateDamage(int32_t dmg);
    // Ends the running turn (time out or the hero's death).
    void ChangeHero();
    // The boss's final attack has ended: the next turn's hero comes in.
    void StartInitNewHero();
    void SetCanCalcTime(bool flag) { canUpdateTime = flag; }
    // The boss-appearance cut-scene's events.
    void EndStartTimeLine();
    void PlayTimeLineSound0();
    void PlayTimeLineSound1();
    // The start request's reply (also sent by the lobby): the entry bookkeeping on "OK", else back to the
    // lobby with the stage-check error.
    void ApplyStartReply(const std::string& code);
    // The result request's reply.
    void ApplyRaidResult(const std::string& code);
    // The result panel's exit.
    void ExitChapter_Raid();
    // Gives the player back the lobby hero: current hero, equipment, weapon and attack type, stats.
    static void RestoreLobbyHero();

    void ExitChapter_Ready() override;
    void ExitChapter_Server() override;
    engine::Routine PlayerSpawnCoroutine() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The boss of the raid type is idle (or there is none to wait for).
    bool BossIdle() const;
    // The raid's boss as their shared base (the tiger or the dragon, whichever the stage holds), or null.
    RaidBossController* Boss() const;
    void SetRaidHeroStatus(int32_t turn);
    void SpawnRaidHero();
    engine::Routine HeroChangeWaitCoroutine();
    engine::Routine NewHeroCoroutine();
    bool resultGranted_ = false;
    // The first-ranking bonus among the granted rubies.
    int32_t grantedBonusRubies_ = 0;
    bool heroRestored_ = false;
    bool spawnStarted_ = false;
};
