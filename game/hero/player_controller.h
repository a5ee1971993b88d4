#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// The controlled hero's movement and targeting as the stage drives it: whether it may move, where it
// enters a room, and a new target search. The hero's battle code fills in the rest.
class PlayerController : public engine::Behaviour {
public:
    bool canMove = true;
    bool canRotate = true;
    bool canJumpAttack = true;
    bool useUltimate = false;
    bool isOnHeroActive = false;
    int32_t chromaOrder = -1;
    int32_t findTargetCount = 0;

    // Places the hero (and its followers) at a room's entry point.
    void MovePlayerNextStage(float x, float y, float z);
    void FindTarget() { ++findTargetCount; }
    void PlayerAnimControl() {}
    void EndJumpAttack() {}
    void UpdatePlayerAttackSpeed() {}
    void Set_Chroma(int32_t order) { chromaOrder = order; }
    void OnHeroActive20Debuff() {}

    // ---- What the enemy framework reads of the hero's controller (the hero's battle code sets it)
    // The jump-attack sequence runs.
    bool isJumpAttackCoroutine = false;
};
