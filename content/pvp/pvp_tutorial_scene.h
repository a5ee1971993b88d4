#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PvpGameManager;

namespace content::scenes {

// Adds the battle manager of a PvP scene to the scene's mode holder object.
using PvpManagerMaker = std::function<PvpGameManager*(engine::GameObject& root)>;
// Builds what a PvP scene holds beyond the battle's own interface, on the screen canvas `ui`.
using PvpSceneExtras = std::function<void(PvpGameManager& manager, engine::Transform& ui)>;

// The PvP battle scene (content/scenes/pvp_battle_scene.cpp): the lane, both sides, the battle interface
// and its result screens, with the manager `makeManager` adds (the plain battle manager when empty), then
// `extras`, all inside one build.
void BuildPvpBattleWith(const PvpManagerMaker& makeManager, const PvpSceneExtras& extras);

// Scene 13, "PVP_Stage_Tutorial": the battle scene with the tutorial's manager and its lesson layer.
void BuildPvpTutorial();

}  // namespace content::scenes
