#include "game/events/event_special_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/foundation/popups/popup_hooks.h"

Event_Special_Manager* Event_Special_Manager::instance = nullptr;

void Event_Special_Manager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    PopupHooks::specialRouletteRuns.Set(this, [this] { return !isEndRouletteAni; });
}

void Event_Special_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    PopupHooks::specialRouletteRuns.Clear(this);
}
