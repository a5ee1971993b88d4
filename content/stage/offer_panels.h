#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"

class GameManager;
class UIManager;

namespace content::stage {

// The offer panels of a stage scene under `canvas` (angel, devil, cat merchant, roulette box), the
// skill manager with its status icon row, the reroll's lost-connection panel and the encounter timer's
// holder; the room's angel, devil and roulette chest (when the scene has the chapter arena) get their
// triggers and panel logic wired.
void BuildOfferPanels(UIManager& ui, GameManager* game, engine::Transform* canvas, engine::Transform* hud);

// Gives the (inactive) merchant panel its window: the merchant's name and line, the run's points and the
// purchases left, three goods and three skills, each with its picture, name, price, buy button and
// explanation. The panel fills it each time it is shown.
void BuildMerchantWindow(engine::GameObject& panel);

// Marks a room's figure (the angel, the devil) to be drawn, without art, as a standing figure in `color`
// with the text of `nameKey` over it instead of its touch area.
void MarkFigure(engine::GameObject& figure, const char* nameKey, engine::Color color);
// Registers the animation handlers of the offer panels and figures, and "Stage/EncountStageTimer".
void RegisterOfferPanelTemplates();

}  // namespace content::stage
