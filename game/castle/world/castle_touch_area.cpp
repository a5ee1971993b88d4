/*
 * Hands the pointer's press and release positions to CastleManager unchanged; while there is no
 * manager, both are dropped.
 */
#include "game/castle/world/castle_touch_area.h"

#include "engine/ui/pointer_event_data.h"
#include "game/castle/world/castle_manager.h"

void CastleTouchArea::OnPointerDown(engine::PointerEventData& eventData) {
    if (CastleManager::instance) CastleManager::instance->PressTouchArea(eventData.position);
}

void CastleTouchArea::OnPointerUp(engine::PointerEventData& eventData) {
    if (CastleManager::instance) CastleManager::instance->ReleaseTouchArea(eventData.position);
}
