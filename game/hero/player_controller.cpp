#include "game/hero/player_controller.h"

#include "engine/core/transform.h"

void PlayerController::MovePlayerNextStage(float x, float y, float z) {
    transform()->SetPosition(engine::Vector3(x, y, z));
}
