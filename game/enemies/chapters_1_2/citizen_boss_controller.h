#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/enemy_controller.h"

// The citizen boss: stands its ground and chooses, at its attack clip's "Attack" event, among a trap
// attack (up to three floor traps lobbed into free cells of a 12 x 18 grid at and around the hero's cell;
// seven such attacks a fight), a mine attack (three mines at and around the hero) and a bullet volley.
// After a mine or a volley comes a trap attack while traps are allowed; neither the mine nor the volley
// comes three times in a row.
class CitizenBossController : public EnemyController {
public:
    // Binds the handlers that its clips' events call by name (content calls it at start-up).
    static void RegisterAnimationEvents();
    static constexpr int32_t kColumns = 12;
    static constexpr int32_t kRows = 18;
    enum Attack : int32_t { kTrap = 0, kMine = 1, kVolley = 2 };

    // The choice of one attack, and the repeat record it leaves.
    struct Choice {
        int32_t attack;
        int32_t preRanNum;
        int32_t preRanCount;
    };
    // Chooses the attack after `preRanNum` (taken `preRanCount` times in a row). A trap attack comes
    // whenever traps are allowed and the last attack was none; otherwise u (uniform in [0, 1)) falls on
    // the mine (0.35 of the band) or the volley (0.4), leaving out one taken twice in a row already.
    static Choice ChooseAttack(int32_t preRanNum, int32_t preRanCount, bool canTrapAttack, float u);
    // The grid cell of a point of the room: column trunc(x) + 5, one more when trunc(x) >= 0, and row
    // trunc(z) (less 400 in the tower modes), clamped to the grid.
    static int32_t CellColumn(float x);
    static int32_t CellRow(float z, bool tower);
    static engine::Vector3 CellCentre(int32_t column, int32_t row, bool tower);
    // Whether a mine may land at (x, z): inside -5.5 < x < 5.5 and 0 < z < 18 (400 more in the towers).
    static bool InMineBand(float x, float z, bool tower);
    // The nearest point inside the band (a margin of 0.01 from its edges).
    static engine::Vector3 ClampToMineBand(const engine::Vector3& at, bool tower);
    // Draws of an outer mine's target before it is clamped into the band instead.
    static constexpr int32_t kMineTargetDraws = 32;

    std::vector<engine::Ref<engine::Transform>> spawns;
    const engine::Prefab* bullet = nullptr;
    const engine::Prefab* trapBullet = nullptr;
    const engine::Prefab* mineBullet = nullptr;
    engine::Ref<engine::GameObject> trapParent;
    int32_t type = 3;  // volley size
    std::array<std::array<bool, kRows>, kColumns> trapPos{};
    int32_t calcX = 0;
    int32_t calcZ = 0;
    bool canTrapAttack = true;
    int32_t trapCount = 0;
    float trapAttackDelay = 20.0f;
    int32_t preRanNum = 0;
    int32_t preRanCount = 0;
    float randomFloat = 0.0f;
    bool endAttackAni = false;

    engine::Routine AttackCoroutine() override;
    // Animation event of the attack clip: the whole attack.
    void Attack() override;
    void DeadEnemy() override;
    // Withdraws the trap permission for trapAttackDelay seconds (by name, for the animation content).
    void TrapAttackTimer();

    void TrapAttack();
    void MineAttack();
    void VolleyAttack();

protected:
    void Start() override;

private:
    engine::Routine TrapAttackTimerCoroutine();
    bool Tower() const;
    engine::Vector3 SpawnPosition(int32_t i) const;
    void LobTrap(int32_t from, int32_t column, int32_t row);
    void LobMine(int32_t from, const engine::Vector3& target);
};
