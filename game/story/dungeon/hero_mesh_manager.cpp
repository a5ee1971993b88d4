/*
 * Swaps the hero's set of meshes, and passes the hero's step into a doorway on to the running
 * dungeon as a direction.
 */
#include "game/story/dungeon/hero_mesh_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/story/dungeon/dungeon_game_manager.h"

void HeroMeshManager::ChangeMesh(int32_t idx) {
    if (animator) animator->SetEnabled(false);
    // An idx other than 1 counts as the plain look, so 2 or -1 shows heroMeshes0 and stores 0.
    const auto& shown = idx == 1 ? heroMeshes1 : heroMeshes0;
    const auto& hidden = idx == 1 ? heroMeshes0 : heroMeshes1;
    for (const auto& mesh : hidden) {
        if (mesh) mesh->SetActive(false);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!shown[i]) continue;
        shown[i]->SetActive(true);
        if (i == 0) shown[i]->transform()->SetAsFirstSibling();
    }
    currentMesh = idx == 1 ? 1 : 0;
    if (animator) {
        animator->SetEnabled(true);
        // Rebind comes after the switch and the reordering, so the animator binds to the new
        // arrangement.
        animator->Rebind();
    }
}

void MoveStageDungeon::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (DungeonGameManager* dungeon = DungeonGameManager::Current()) dungeon->MoveToNextStage(dirIdx);
}
