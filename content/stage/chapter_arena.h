#pragma once

#include "engine/core/transform.h"
#include "game/stage/game_manager.h"

namespace content::stage {

// Builds the chapter run's arena into the stage scene and wires it into the manager: the two arena
// halves (slot 1 for the start room and the generated rooms, slot 0 for the angel room), their gates,
// barriers, gate walls and camera areas, the angel room, the offer figures, the room strip, the fade
// panel, the health bars, the acquired-item notices and the follow camera.
void BuildChapterArena(GameManager& game, engine::Transform* canvas, int32_t chapterIdx);

}  // namespace content::stage
