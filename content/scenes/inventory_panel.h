#pragma once

#include "engine/core/transform.h"

class Inventory;

namespace content::scenes {

// The template path of one hero-token cell of the equipment page's token list.
inline constexpr const char* kHeroTokenSlotPath = "Lobby/Hero Token Slot";

// Registers the equipment page's templates (the hero-token cell).
void RegisterInventoryTemplates();

// The lobby's equipment page under `parent`: the six equip cells, the 100 bag cells with their page
// arrows and sort button, the 16 scroll cells, the token list, the hero summary, and the item-info popup
// (close route 2) with its equip, take-off, level-up and bookmark buttons and the level-up effect.
Inventory* BuildInventoryPanel(engine::Transform* parent);

}  // namespace content::scenes
