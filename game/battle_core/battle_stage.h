#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/battle_core/game_state.h"
#include "game/battle_core/stage_info.h"
#include "game/foundation/hooks/hook.h"
#include "game/foundation/scenes/stage_mode_hooks.h"

class BattleEnemy;
class OriginalPlayerInfo;
class PlayerController;

// The run and room state that the battle reads, and what the battle asks of the run: the room's enemies,
// the drops a kill releases, the room's clear test and the end of the run. The stage-mode managers derive
// from it; battle code finds the running one with Current() and never sees the run flow or the HUD above.
class BattleStage : public engine::Behaviour {
public:
    // The stage scene's current mode manager (the mode holder sets this); null outside a stage.
    inline static Hook<BattleStage*()> current;
    static BattleStage* Current() { return current(); }
    // The running mode, Normal outside a stage.
    static GameMode Mode() { return StageModeHooks::gameMode().value_or(GameMode::Normal); }
    // The battle stat snapshot of the stage scene (the mode holder's), null when it has none.
    inline static Hook<OriginalPlayerInfo*()> statSnapshot;

    GameState gameState = GameState::Loading;
    bool hasSaveData = false;
    int32_t chapterIdx = 0;
    int32_t chapterDifficulty = 0;
    // The room number: 0 the empty start room, 1 to 20 in a chapter run.
    int32_t currentStage = 0;
    engine::Ref<StageInfo> currentStageInfo;
    bool isAngelStage = false;
    // The hero the run made (its controller).
    engine::Ref<PlayerController> playerController;
    // Where the hero starts in each arena half, and where each half stands.
    std::array<engine::Vector3, 2> startPos;
    std::array<engine::Vector3, 2> mapPos;
    // The squared reach of a bounced shot from one enemy to the next.
    const float reflectDis = 49.0f;
    std::vector<engine::Color> colors = std::vector<engine::Color>(8, engine::Color(1, 1, 1, 1));
    int32_t expBallDropCount = 5;
    int32_t healingBallDropRate = 1;
    int32_t expBallCount = 0;
    int32_t playerHitCount = 0;
    int32_t killEnemyCount = 0;
    float stageStartTime = 0.0f;
    float xSpeed = 1.0f;
    bool isOption_focus = false;
    // The run's goods: scroll kinds 0 to 8, gold (9) and experience (10).
    std::array<int32_t, 11> tempAcquiredGoods{};
    // The experience each in-run level needs.
    std::array<int32_t, 13> requiredExp{0,    300,  1000, 2000, 2500,      2500,      2500,
                                        2500, 2500, 2500, 3000, 111111111, 1111111111};
    const engine::Prefab* eliteEffect = nullptr;

    // ---- the room ----
    // Lists a new enemy in the current room (a summoned one), counted as living when it is.
    void AddMonster(BattleEnemy* _enemy);
    // The current room's enemies, each told its place in the list; null without a room.
    std::vector<engine::Ref<BattleEnemy>>* GetCurrentStageEnemyList();
    int32_t GetEnemyListIdx(const BattleEnemy* _target) const;
    // The place in the room's list of the nearest other living enemy within reach of `_target`, those in
    // sight first; -1 when there is none.
    int32_t GetMinDistanceEnemy(const BattleEnemy* _target) const;
    void AddTempGold(int32_t _value);

    // ---- what the run does for the battle (each mode's manager) ----
    // A kill's drops: experience balls, an item or scroll box, a heart.
    virtual void DropExp(const engine::Vector3& _pos, bool _isBoss, bool _canValue);
    virtual void DropItem(const engine::Vector3& _pos);
    virtual void DropHeart(const engine::Vector3& _pos);
    // The room's clear test, after a kill or the hero's return.
    virtual void IsClearStage();
    // Damage and health of an enemy summoned in the current room.
    virtual int32_t GetSummonEnemyDamage();
    virtual int32_t GetSummonEnemyHp();
    // The boss bar of a boss in several parts shows their sum.
    virtual void UpdateSplitBossHpBar();
    // A picked-up ball's gold and experience go to the run's goods; the hero's level rises.
    virtual void AcquireUserGoldAndExp(int32_t _gold, int32_t _exp);
    virtual void PlayerLevelUp();
    // A found item's slot on the HUD (type -99 the heart's).
    virtual void StartItemAcquireEffect(int32_t _type, int32_t _idx, int32_t _value);
    // The hero fell: the run ends, or the revive offer opens; the revive's effect.
    virtual void EndGame(bool _isRuby);
    virtual void OnRubyResurrectionPanel();
    virtual void PlayResurrectionEffect();

protected:
    // A summoned enemy joined the room (its health bar).
    virtual void OnMonsterAdded(BattleEnemy& enemy);
};
