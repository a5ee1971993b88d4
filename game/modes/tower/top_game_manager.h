#pragma once

#include <cstdint>
#include <string>

#include "game/modes/tower/top_path_game_manager.h"

// The straight tower's mode manager (scene "Top_Stage"): the climb of the live tower without path
// choices. Every ordinary floor is a room of enemies, every tenth floor a boss followed by the cat
// merchant, whom the hero meets to open the gate. The run keeps its own tower points from the balls,
// which its merchant takes; its result is sent as the live tower's, without raid tokens.
class TopGameManager : public TopPathGameManager {
public:
    // The running straight tower, or null.
    static TopGameManager* CurrentStraight();

    const engine::Prefab* goldGoblinPrefab = nullptr;

    void IsClearStage() override;
    void SetStageUI() override;
    engine::Routine PlayerSpawnCoroutine() override;
    void InstantiatePath(int32_t startStage) override;
    std::string BossPathOf(int32_t bossId) const override;
    void InitPath() override {}

    // The boss room of a straight-tower boss id: chapter and boss by the id's range (empty past 113).
    static std::string StraightBossPath(int32_t bossId);
    // How many distinct enemies of a room become elite on a section whose first floor is `firstFloor`.
    static int32_t EliteCount(int32_t firstFloor, int32_t enemies);

protected:
    void Awake() override;
    void Start() override;
    bool GrantsRaidTokens() const override { return false; }
    // The straight tower's balls pay by the floor alone, and a ball taken back from the pool keeps its
    // heading.
    ExpBallValue ExpBallValueOf(bool isBoss, bool first, bool reused) override;
    bool TurnsDroppedBall(bool) const override { return false; }

private:
    void MakeStraightPools();
};
