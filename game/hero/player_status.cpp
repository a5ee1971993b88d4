#include "game/hero/player_status.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

PlayerStatus* PlayerStatus::instance = nullptr;

void PlayerStatus::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void PlayerStatus::OnDestroy() {
    if (instance == this) instance = nullptr;
}
