#include "game/castle/castle_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"

CastleManager* CastleManager::instance = nullptr;

void CastleManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    PopupHooks::castleHeroSpecialBlocks.Set(
        this, [this] { return castleHeroSpecialManager && !castleHeroSpecialManager->isRelay; });
    PopupHooks::castleCloseRoute.Set(this, [this](int32_t closeIdx) {
        if (closeIdx == 1 && castleMiniMap) castleMiniMap->CloseMap();
        if (closeIdx == 2 && heroClickMark) heroClickMark->OffMark(true);
    });
}

void CastleManager::Start() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void CastleManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    PopupHooks::castleHeroSpecialBlocks.Clear(this);
    PopupHooks::castleCloseRoute.Clear(this);
}
