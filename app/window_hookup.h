#pragma once

#include <optional>

namespace engine {
class GameObject;
}

// What the window front end shows of the game's own state: the share of health left of a hero or an
// enemy, for the bars over their heads (nullopt for any other object).
std::optional<float> HealthShareOf(const engine::GameObject& object);
