/*
 * Keeps one castle manager reachable through instance, where a later duplicate destroys its own
 * object, and calls StartEndLoading on the scenes manager once the castle starts.
 */
#include "game/castle/castle_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/foundation/scenes/scenes_manager.h"

CastleManager* CastleManager::instance = nullptr;

void CastleManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void CastleManager::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void CastleManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer of the manager in use.
    if (instance == this) instance = nullptr;
}
