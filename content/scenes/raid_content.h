#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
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

// What the raid shares with every battle arena, built before its manager wakes: the follow camera (the
// manager gives it the map's box as its bounds and re-binds it to each new hero), the ultimate button's
// pictures, and the health canvas with the hero's bar of the scene, placed under the interface `ui` on
// `canvas` so that the bar never covers its panels or the sticks.
void BuildRaidBattleParts(GameManager& game, UIManager& ui, engine::Transform* canvas);

}  // namespace content::scenes
