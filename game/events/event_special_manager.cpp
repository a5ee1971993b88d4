#include "game/events/event_special_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

Event_Special_Manager* Event_Special_Manager::instance = nullptr;

void Event_Special_Manager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void Event_Special_Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
