#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_input.h"

namespace content::stage {

// A box of a room in the room's own space (the room stands at its arena slot's placement point).
struct RoomBox {
    engine::Vector3 center;
    engine::Vector3 size;
};

// One room as the chapter's level designer laid it out: the floor, the walls (tagged "Wall"), the fixed
// obstacles, the exit gate and the 5 x 5 spawn grid. The room's colliders and its navigation sources are
// both made from this one description, so what the hero bumps into and what the enemies walk around are
// always the same boxes.
struct RoomDescription {
    std::string name;
    engine::Vector2 floorSize;  // x and z
    std::vector<RoomBox> walls;
    std::vector<RoomBox> obstacles;
    RoomBox gate;
    // Spawn point of grid cell (row y, column x) at index x + 5y, in the room's space.
    std::array<engine::Vector3, 25> spawnGrid;
};

// The generated-room arena half of chapter c (0 to 7).
const RoomDescription& ChapterRoom(int32_t chapter);
// The boss room of chapter c, stage s (both from 0).
const RoomDescription& BossRoom(int32_t chapter, int32_t stage);

// Adds the description's floor, walls and obstacles under root: colliders (walls on layer 9 tagged
// "Wall", obstacles on layer 19 tagged "Obstacle") and, from the same boxes, the navigation sources.
void BuildRoomGeometry(const RoomDescription& room, engine::GameObject& root);
// The navigation input of the room standing at `origin` (the same boxes, straight from the description).
engine::NavMeshBuildInput RoomNavInput(const RoomDescription& room, const engine::Vector3& origin);

}  // namespace content::stage
