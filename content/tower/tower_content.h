#pragma once

namespace engine {
class Transform;
}

class GameManager;
class TopPathGameManager;
class UIManager;

namespace content::tower {

// The live tower's arena: ten room slots in a column and the boss slot above them, each with its
// entrance and exit portals and walls, the spawn spots, the follow camera, the ultimate button's
// pictures, the health canvas with the hero's bar, the run clock, a lightning trap, the prepared
// merchant room with its character, the merchant's offers on the interface's merchant panel and the
// path map's nodes on the interface's path panel. Built after the interface, before the manager wakes.
void BuildTowerArena(TopPathGameManager& game, UIManager& ui, engine::Transform* canvas);

// The stage's angel and devil figures that the tower's angel and devil rooms stand on entry, made as the
// chapter arena makes them (hidden). Built before the interface, which wires them to their offer panels.
void BuildTowerRoomFigures(GameManager& game);

// The tower's own room templates: the prepared angel room "Stage/TopAngelStage" and devil room
// "Stage/TopDevilStage", reused by every angel and devil node of a run.
void RegisterTowerTemplates();

inline constexpr const char* kTopAngelStagePath = "Stage/TopAngelStage";
inline constexpr const char* kTopDevilStagePath = "Stage/TopDevilStage";

}  // namespace content::tower
