/*
 * Turns a Player-tagged collider entering the trigger into a room change by CastleManager.
 */
#include "game/castle/world/castle_potal.h"

#include "engine/physics/collider.h"
#include "game/castle/world/castle_manager.h"

void CastlePotal::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") && CastleManager::instance) CastleManager::instance->MoveRoom(roomIdx);
}
