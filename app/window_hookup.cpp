#include "app/window_hookup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/hero/player_status.h"

namespace {

float Share(int64_t current, int64_t maximum) {
    if (maximum <= 0) return 0.0f;
    return static_cast<float>(std::clamp<int64_t>(current, 0, maximum)) / static_cast<float>(maximum);
}

}  // namespace

std::optional<float> HealthShareOf(const engine::GameObject& object) {
    // A character whose health bar the stage shows on its own canvas gets no second one from the
    // painter.
    if (const auto* hero = object.GetComponent<PlayerStatus>()) {
        if (hero->myHpBar) return std::nullopt;
        return Share(hero->CurrentHp(), hero->MaxHp());
    }
    if (const auto* enemy = object.GetComponent<EnemyStatus>()) {
        if (!enemy->living || enemy->myHpBar) return std::nullopt;
        return Share(enemy->currentHp, enemy->maxHp);
    }
    return std::nullopt;
}
