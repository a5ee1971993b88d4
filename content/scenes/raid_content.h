#pragma once

namespace engine {
class GameObject;
}
class GameManager;
class UIManager;

namespace content::scenes {

// Registers the raid scene's templates: the map with its camera bounds ("Raid/Map/Map_Raid_1") and the
// tiger's start cut-scene ("Raid/TimeLine/RaidStartTimeLine_1", its clip calling the cut-scene events).
void RegisterRaidTemplates();

// The raid's skill offer panel on `panel`: two rows of eleven skill icons and a button per row.
void BuildRaidSkillPanel(UIManager& ui, engine::GameObject& panel);

// The raid scene's mode manager, made on `managerObject` (kept inactive until the scene is whole).
GameManager* MakeRaidGameManager(engine::GameObject& managerObject);

}  // namespace content::scenes
