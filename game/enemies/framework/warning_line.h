#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// The aiming line of a ranged enemy or a laser: from the muzzle along its facing to the first wall, and
// for up to three segments reflected off walls (type 1) or walls and obstacles (type 0). Owners read
// reflectDirs to send a reflecting bullet along the drawn path.
class WarningLine : public engine::Behaviour {
public:
    int32_t type = 0;
    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;  // one per segment
    engine::Vector3 drawPos;
    engine::Vector3 drawDir;
    engine::Ref<engine::Transform> spwanPos;  // the muzzle; its forward is the aim
    engine::Vector3 prePos;
    std::array<engine::Vector3, 2> reflectDirs;  // the direction after the first and the second reflection

    // Draws c segments (1 to 3).
    void DrawLine(int32_t c);
    // Moves the line's start to the muzzle.
    void UpdateLineStartPos();
    void EraseLine();
};
