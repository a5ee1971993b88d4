#pragma once

namespace engine {
class Transform;
}

class TopPathGameManager;
class UIManager;

namespace content::tower {

// The live tower's arena: ten room slots in a column and the boss slot above them, each with its
// entrance and exit portals and walls, the spawn spots, the follow camera, the ultimate button's
// pictures, the health canvas with the hero's bar, the run clock, a lightning trap, the prepared
// merchant room with its character, the merchant's offers on the interface's merchant panel and the
// path map's nodes on the interface's path panel. Built after the interface, before the manager wakes.
void BuildTowerArena(TopPathGameManager& game, UIManager& ui, engine::Transform* canvas);

}  // namespace content::tower
