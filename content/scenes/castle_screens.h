#pragma once

#include "engine/core/transform.h"

class CastleUIPanelManager;

// The castle's screens: the comic list, the collection and the story replay with its chapter and
// side-story lists, the replay's story canvas, map and comic, the side stories' castle prologues and
// the collection's preview models.
namespace content::scenes {

void RegisterCastleScreenTemplates();
// The screen buttons on the castle's 2D layer, the screens' parents and the 3D preview layer; the
// manager wakes when it is made, so the layers are in place first.
CastleUIPanelManager* BuildCastleScreens(engine::Transform* ui, engine::GameObject* layer2D);

}  // namespace content::scenes
