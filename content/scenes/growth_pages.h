#pragma once

#include "engine/core/transform.h"

class AbilityManager;
class CharacterSelectManager;
class Level_Up_Multi_Manager;
class MasteryManager;

namespace content::scenes {

// The template path of one row of the multi level-up's talent result list.
inline constexpr const char* kAbilityMultiResultPath = "Lobby/Ability Multi Result";

// The hero page's model templates: + the hero index, and + the skin index.
inline constexpr const char* kHeroModelPath = "EquipTapCharacter/";
inline constexpr const char* kHeroSkinModelPath = "EquipTapCharacter/Skin/";

// Registers the growth screens' templates (the talent result row, the hero page's models) and the reveal
// panel's animation events.
void RegisterGrowthTemplates();

// The hero page under `parent`: the hero list panel (close route 1) with one slot per hero row, the
// preview info, the colour-variant panel (close route 10), the upgrade panel's level and star tabs, the
// token panel and the reveal panel.
CharacterSelectManager* BuildHeroPage(engine::Transform* parent);
// The talent page: nine talent slots with their flash effects, the total, the price, the level-up button,
// the block panel, the result popup and the explain bubble.
AbilityManager* BuildTalentPage(engine::Transform* parent);
// The mastery page: twelve labels and marks and the detail popup (close route 7).
MasteryManager* BuildMasteryPage(engine::Transform* parent);
// The multi level-up panel with its talent result list.
Level_Up_Multi_Manager* BuildMultiLevelUp(engine::Transform* parent);

}  // namespace content::scenes
