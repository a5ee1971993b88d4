/*
 * Pins a marker to the view's edge for living enemies outside it, after the frame's movement is
 * done. Start settles the camera, LateUpdate fills the markers from the front in the room's enemy
 * order, and HideFrom switches off the rest, so a marker used last frame but not needed now goes
 * dark.
 */
#include "game/stage/camera/out_cam_manager.h"

#include "engine/core/game_object.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/battle_core/stage_info.h"

void OutCamManager::Start() {
    if (!mainCam && FollowCam::instance) mainCam = FollowCam::instance->mainCam;
    if (!mainCam) mainCam = engine::Camera::main();
}

void OutCamManager::HideFrom(size_t idx) {
    for (size_t i = idx; i < marks.size(); ++i) {
        if (marks[i]) marks[i]->gameObject()->SetActive(false);
    }
}

void OutCamManager::LateUpdate() {
    const GameManager* game =
        GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    if (!game || game->gameState != GameState::Start) {
        HideFrom(0);
        return;
    }
    const StageInfo* room = game->currentStageInfo.get();
    if (!room || !mainCam) return;
    size_t idx = 0;
    for (const auto& enemy : room->enemyList) {
        if (idx >= marks.size()) break;
        if (!enemy || !enemy->living || !enemy->gameObject()->activeInHierarchy()) continue;
        calcVec = mainCam->WorldToViewportPoint(enemy->transform()->position());
        if (!(calcVec.y > 1.0f || calcVec.y < 0.0f || calcVec.x < 0.0f || calcVec.x > 1.0f)) continue;
        // The inset keeps the marker off the very border: an enemy at viewport (1.4, 0.5) gets its
        // marker at (0.95, 0.5).
        if (calcVec.x < 0.05f)
            calcVec.x = 0.05f;
        else if (calcVec.x > 0.95f)
            calcVec.x = 0.95f;
        if (calcVec.y < 0.03f)
            calcVec.y = 0.03f;
        else if (calcVec.y > 0.97f)
            calcVec.y = 0.97f;
        if (marks[idx]) {
            marks[idx]->gameObject()->SetActive(true);
            marks[idx]->SetPosition(mainCam->ViewportToScreenPoint(calcVec));
        }
        // Advances over an empty marker entry too, so that enemy goes unmarked.
        ++idx;
    }
    HideFrom(idx);
}
