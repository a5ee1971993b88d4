#pragma once

#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/sprite.h"
#include "game/stage/game_manager.h"

class FollowCam;
class HpCanvasManager;

namespace content::stage {

// Builds the chapter run's arena into the stage scene and wires it into the manager: the two arena
// halves (slot 1 for the start room and the generated rooms, slot 0 for the angel room), their gates,
// barriers, gate walls and camera areas, the angel room, the offer figures, the room strip, the fade
// panel, the health bars, the acquired-item notices and the follow camera.
void BuildChapterArena(GameManager& game, engine::Transform* canvas, int32_t chapterIdx);

// The parts every battle arena shares, in the order an arena builds them:
// the scene's "Main Camera", the follow rig that the manager moves from room to room;
FollowCam* BuildFollowCam(GameManager& game);
// the ultimate button's picture of each weapon type 1 to 6 (index type - 1);
std::vector<std::shared_ptr<engine::Sprite>> UltimateImages();
// the health canvas under `canvas`: the enemy bars' pool with its template and the hero's bar of the
// scene (hidden until the hero enters), all placed as the follow camera sees their owners. The camera
// lens goes on the manager's follow rig (made first when the manager has none).
HpCanvasManager* BuildHpCanvas(GameManager& game, engine::Transform* canvas);
// All three for a mode whose interface is built before its arena: the follow camera (when the manager
// has none), the ultimate's pictures and the health canvas, moved under `under` (the interface's
// object on `canvas`) so that the bars are drawn beneath the panels and the sticks.
HpCanvasManager* BuildArenaView(GameManager& game, engine::Transform* canvas, engine::Transform* under);
// Last, once the interface and the arena stand: the world is seen below the interface's top strip of
// `stripHeight` canvas units, and the health bars are cut at the world's edge, so that the interface lies
// over no part of the battle and no bar runs over its texts.
void FitArenaUnderHud(GameManager& game, float stripHeight);

}  // namespace content::stage
