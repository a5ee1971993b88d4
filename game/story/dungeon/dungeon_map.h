#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "game/story/dungeon/dungeon_layout.h"
#include "game/story/dungeon/dungeon_node.h"

namespace engine {
class Prefab;
class Sprite;
class Transform;
}  // namespace engine

// The dungeon run's map: the node widgets of one drawn layout under the map panel, the hero's node, and
// the nine slots of the minimap (slot 0 the hero's node, slot i the neighbour in direction row i - 1).
// The grid lives for one run; a node's seen and cleared marks only ever turn on.
class DungeonMap {
public:
    static constexpr int32_t DUNGEONSIZE = DungeonLayouts::kSize;

    DungeonLayouts::Cells tempMapInfo{};
    std::array<std::array<engine::Ref<DungeonNode>, DUNGEONSIZE>, DUNGEONSIZE> dungeonNodes;
    engine::Ref<DungeonNode> currentNode;
    std::array<engine::Ref<DungeonMiniMapNode>, 9> miniMapNodes;
    // The layout drawn (-1 before the map is built).
    int32_t layoutIdx = -1;
    // The node widget template (a plain widget is made when none is given).
    const engine::Prefab* nodeTemplate = nullptr;
    std::function<std::shared_ptr<engine::Sprite>(int32_t)> atlas;
    // A cleared node's touch on the map panel: its position.
    std::function<void(int32_t, int32_t)> onMoveRequest;

    // Draws one layout uniformly and builds it (the node widgets under `mapParent`, the minimap slots
    // under `miniMapParent`).
    void InitPath(const DungeonLayouts& layouts, engine::Transform* mapParent,
                  engine::Transform* miniMapParent);
    // Builds the given layout: widgets, doors and kinds (the rolled kinds from the run's random draws).
    void Build(const DungeonLayouts::Cells& cells, engine::Transform* mapParent,
               engine::Transform* miniMapParent);

    // The node at (x, y), or null off the grid or where there is none.
    DungeonNode* NodeAt(int32_t x, int32_t y) const;
    // The node next to `node` in direction row `dir` (0 to 7), or null.
    DungeonNode* Neighbour(const DungeonNode& node, int32_t dir) const;
    // Moves the hero's node (no checks: a validated layout's doors always lead to a node).
    void SetCurrentNode(DungeonNode* node) { currentNode = node; }

    // Refills the minimap around the hero's node and, when that node is cleared, starts the blinking.
    void UpdateMiniMap();
    // The reachable neighbours behind the hero's doors blink while they are not cleared.
    void StartMiniMapBlink();
    // Redraws every node of the grid (the map panel opening).
    void RedrawAll();
    void RequestMove(int32_t x, int32_t y);

private:
    DungeonNode* MakeNode(engine::Transform* parent, int32_t t, int32_t c);
    // Slot i of the minimap, laid out as the room it shows lies from the hero's: the centre for slot 0,
    // the neighbour in direction row i - 1 one cell away, so that each slot takes its own touches.
    static DungeonMiniMapNode* MakeSlot(engine::Transform* parent, int32_t i);
    static constexpr float kMiniMapCell = 100.0f;
    static constexpr float kMiniMapSlotSize = 92.0f;
};
