/*
 * Describes the arenas of the chapters and their bosses as boxes around a floor centred on the
 * origin, and turns such a description into scene objects or navigation mesh input. Both room
 * tables are built on first request and then kept, the boss rooms taking name and floor from the
 * chapter rooms. BuildRoomGeometry and RoomNavInput read the same floor, walls and obstacles, so a
 * change to one belongs in the other, or colliders and paths would disagree. The gate and the
 * spawn grid are recorded in the description, but neither builder reads them.
 */
#include "content/stage/room_description.h"

#include <cstdint>

#include "content/stage/stage_templates.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/navigation/nav_mesh_surface_source.h"
#include "engine/physics/box_collider.h"

namespace content::stage {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kWallHeight = 2.0f;
constexpr float kWallThickness = 1.0f;

// The spawn grid: five rows across the room's middle, five columns each.
std::array<Vector3, 25> SpawnGrid(const Vector2& floor) {
    std::array<Vector3, 25> grid;
    // The columns span the floor's width less 3 and the rows its depth less 8, each divided by
    // four gaps. A 12 by 20 floor gives dx = 9 / 4 = 2.25 and dz = 12 / 4 = 3.
    const float dx = (floor.x - 3.0f) / 4.0f;
    const float dz = (floor.y - 8.0f) / 4.0f;
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            // Stored row by row, x running fastest. The extra 1 shifts the whole grid towards the
            // gate's side: on a 12 by 20 floor z runs from -5 to 7, and index 7 (x 2, y 1) lies at
            // (0, 0, -2).
            grid[static_cast<size_t>(x + 5 * y)] =
                Vector3(-(floor.x - 3.0f) / 2.0f + dx * x, 0.0f, -(floor.y - 8.0f) / 2.0f + 1.0f + dz * y);
        }
    }
    return grid;
}

RoomDescription MakeRoom(std::string name, Vector2 floor, std::vector<RoomBox> obstacles) {
    RoomDescription room;
    room.name = std::move(name);
    room.floorSize = floor;
    const float hx = floor.x / 2.0f;
    const float hz = floor.y / 2.0f;
    // Used as the centre's y, half the height makes walls and gate stand on y = 0. Side walls lie
    // half a thickness outside the floor: at 12 wide, the left one covers x from -7 to -6, and the
    // back wall is 14 wide to close both corners.
    const float h = kWallHeight / 2.0f;
    // Left, right and back walls; the front wall leaves the gate's opening in its middle.
    room.walls = {
        {Vector3(-hx - kWallThickness / 2, h, 0), Vector3(kWallThickness, kWallHeight, floor.y)},
        {Vector3(hx + kWallThickness / 2, h, 0), Vector3(kWallThickness, kWallHeight, floor.y)},
        {Vector3(0, h, -hz - kWallThickness / 2),
         Vector3(floor.x + 2 * kWallThickness, kWallHeight, kWallThickness)},
        {Vector3(-(hx + 1.5f) / 2 - 0.25f, h, hz + kWallThickness / 2),
         Vector3(hx - 1.5f + kWallThickness, kWallHeight, kWallThickness)},
        {Vector3((hx + 1.5f) / 2 + 0.25f, h, hz + kWallThickness / 2),
         Vector3(hx - 1.5f + kWallThickness, kWallHeight, kWallThickness)},
    };
    room.obstacles = std::move(obstacles);
    room.gate = {Vector3(0, h, hz + kWallThickness / 2), Vector3(3.0f, kWallHeight, kWallThickness)};
    room.spawnGrid = SpawnGrid(floor);
    return room;
}

// Each chapter's arena: its own size and its own pillars and rubble.
std::vector<RoomDescription> MakeChapterRooms() {
    // The order of the entries is the chapter index that ChapterRoom uses, from 0. An obstacle's
    // centre y is half its height, so that it rests on the floor.
    std::vector<RoomDescription> rooms;
    rooms.push_back(MakeRoom(
        "Ch1_Forest", Vector2(12, 20),
        {{Vector3(-4.5f, 0.5f, -7), Vector3(1, 1, 1)}, {Vector3(4.5f, 0.5f, -7), Vector3(1, 1, 1)}}));
    rooms.push_back(MakeRoom(
        "Ch2_Desert", Vector2(12, 22),
        {{Vector3(-5, 0.75f, 0), Vector3(1, 1.5f, 2)}, {Vector3(5, 0.75f, 0), Vector3(1, 1.5f, 2)}}));
    rooms.push_back(MakeRoom("Ch3_Swamp", Vector2(13, 20), {{Vector3(0, 0.5f, -7.5f), Vector3(2, 1, 1)}}));
    rooms.push_back(
        MakeRoom("Ch4_Snowfield", Vector2(12, 21),
                 {{Vector3(-5, 0.5f, 6), Vector3(1, 1, 1)}, {Vector3(5, 0.5f, -6), Vector3(1, 1, 1)}}));
    rooms.push_back(MakeRoom("Ch5_Volcano", Vector2(14, 20),
                             {{Vector3(-6, 1, -8), Vector3(1, 2, 1)},
                              {Vector3(6, 1, -8), Vector3(1, 2, 1)},
                              {Vector3(0, 1, 8.5f), Vector3(1, 2, 0.5f)}}));
    rooms.push_back(
        MakeRoom("Ch6_Ruins", Vector2(12, 20),
                 {{Vector3(-5, 1, 5), Vector3(1.5f, 2, 1.5f)}, {Vector3(5, 1, 5), Vector3(1.5f, 2, 1.5f)}}));
    rooms.push_back(MakeRoom(
        "Ch7_Temple", Vector2(13, 22),
        {{Vector3(-5.5f, 1.5f, -9), Vector3(1, 3, 1)}, {Vector3(5.5f, 1.5f, -9), Vector3(1, 3, 1)}}));
    rooms.push_back(MakeRoom("Ch8_Abyss", Vector2(14, 22), {{Vector3(0, 0.5f, -9), Vector3(3, 1, 1)}}));
    return rooms;
}

// The boss rooms: the chapter's arena without its rubble, a little wider for the boss.
std::vector<RoomDescription> MakeBossRooms() {
    std::vector<RoomDescription> rooms;
    // BossRoom computes its index from this order, chapter by chapter with five rooms each.
    // Chapter 2 yields Ch3_Swamp_Boss1 to Ch3_Swamp_Boss5, each 15 by 20.
    for (int32_t c = 0; c < 8; ++c) {
        const RoomDescription& base = ChapterRoom(c);
        for (int32_t s = 0; s < 5; ++s) {
            rooms.push_back(MakeRoom(base.name + "_Boss" + std::to_string(s + 1),
                                     Vector2(base.floorSize.x + 2.0f, base.floorSize.y), {}));
        }
    }
    return rooms;
}

// `wall` picks only the marking; `obstacle` decides separately whether the box also gets a
// navigation source of the collider's size.
void AddBox(engine::GameObject& root, const std::string& name, const RoomBox& box, bool wall, bool trigger,
            bool obstacle) {
    engine::GameObject* go = engine::GameObject::Create(name, root.transform());
    if (wall)
        MarkAsWall(*go);
    else
        MarkAsObstacle(*go);
    go->transform()->SetLocalPosition(box.center);
    auto* collider = go->AddComponent<engine::BoxCollider>();
    collider->size = box.size;
    collider->isTrigger = trigger;
    if (obstacle) {
        auto* source = go->AddComponent<engine::NavMeshObstacleSource>();
        source->size = box.size;
    }
}

}  // namespace

const RoomDescription& ChapterRoom(int32_t chapter) {
    static const std::vector<RoomDescription> rooms = MakeChapterRooms();
    // Out of range chapters take the nearest room: -1 gives the first, 9 the eighth.
    return rooms[static_cast<size_t>(chapter < 0 ? 0 : (chapter > 7 ? 7 : chapter))];
}

const RoomDescription& BossRoom(int32_t chapter, int32_t stage) {
    static const std::vector<RoomDescription> rooms = MakeBossRooms();
    const int32_t c = chapter < 0 ? 0 : (chapter > 7 ? 7 : chapter);
    const int32_t s = stage < 0 ? 0 : (stage > 4 ? 4 : stage);
    // Chapter 2, stage 1 gives 2 * 5 + 1 = 11, which is Ch3_Swamp_Boss2.
    return rooms[static_cast<size_t>(c * 5 + s)];
}

void BuildRoomGeometry(const RoomDescription& room, engine::GameObject& root) {
    engine::GameObject* floor = engine::GameObject::Create("Floor", root.transform());
    // The floor is 0.1 thick, so a centre at -0.05 puts its top at y = 0, where the walls stand.
    floor->transform()->SetLocalPosition(Vector3(0.0f, -0.05f, 0.0f));
    auto* floorCollider = floor->AddComponent<engine::BoxCollider>();
    floorCollider->size = Vector3(room.floorSize.x, 0.1f, room.floorSize.y);
    auto* surface = floor->AddComponent<engine::NavMeshSurfaceSource>();
    surface->size = Vector3(room.floorSize.x, 0.1f, room.floorSize.y);
    for (size_t i = 0; i < room.walls.size(); ++i) {
        AddBox(root, "Wall" + std::to_string(i), room.walls[i], true, false, true);
    }
    for (size_t i = 0; i < room.obstacles.size(); ++i) {
        AddBox(root, "Obstacle" + std::to_string(i), room.obstacles[i], false, false, true);
    }
}

engine::NavMeshBuildInput RoomNavInput(const RoomDescription& room, const engine::Vector3& origin) {
    engine::NavMeshBuildInput input;
    // `origin` is added to each centre because these boxes have no parent to move them. They carry
    // no rotation or scale, so they match the built room only if its root has none either.
    input.AddBox(origin + Vector3(0.0f, -0.05f, 0.0f), Vector3(room.floorSize.x, 0.1f, room.floorSize.y),
                 engine::Quaternion::identity, true);
    for (const RoomBox& wall : room.walls)
        input.AddBox(origin + wall.center, wall.size, engine::Quaternion::identity, false);
    for (const RoomBox& box : room.obstacles)
        input.AddBox(origin + box.center, box.size, engine::Quaternion::identity, false);
    return input;
}

}  // namespace content::stage
