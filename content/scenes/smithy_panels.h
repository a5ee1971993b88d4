#pragma once

#include "engine/core/transform.h"

class PopupFade;
class Compare_Items_Manager;
class Hero_Skin_Manager;
class Inventory;

namespace content::scenes {

// The template path of one fusion list cell and of the option-change panel.
inline constexpr const char* kFusionItemSlotPath = "Lobby/Fusion Item Slot";
inline constexpr const char* kItemOptionChangePanelPath = "Lobby/Item Option Change Panel";

// Registers the smithy's templates (the fusion list cell, the option-change panel).
void RegisterSmithyTemplates();

// The smithy of the equipment page under `parent`: its panel (close route 3) with the two tabs, the fusion
// list and the three chosen slots, the fuse button and the fusion stage with its animation, the result
// popup (close route 4), the description and options popups, the disassembly list of 100 cells with its
// page arrows, grade picker, preview and result; and the option-change panel's popup.
void BuildSmithy(engine::Transform* parent, Inventory& page);
// The comparison popup.
Compare_Items_Manager* BuildCompareItems(engine::Transform* parent);
// The skin screen of the hero page: the row of skin slots, the preview, texts and controls, the purchase
// confirmation and the colour-variant panel in the popup `chroma` (the hero page's, close route 10; made
// here when null).
Hero_Skin_Manager* BuildSkinScreen(engine::Transform* parent, PopupFade* chroma);

}  // namespace content::scenes
