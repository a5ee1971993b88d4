#pragma once

namespace engine {
class Transform;
}

class TopPathGameManager;
class UIManager;

namespace content::tower {

// The live tower's arena: ten room slots in a column and the boss slot above them, each with its
// entrance and exit portals and walls, the spawn spots, the run clock, a lightning trap, the prepared
// merchant room with its character, the merchant's offers on the interface's merchant panel and the
// path map's nodes on the interface's path panel.
void BuildTowerArena(TopPathGameManager& game, UIManager& ui, engine::Transform* canvas);

}  // namespace content::tower
