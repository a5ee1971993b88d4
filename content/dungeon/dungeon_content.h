#pragma once

namespace engine {
class Transform;
}  // namespace engine

class DungeonGameManager;

namespace content::dungeon {

// The dungeon side story's templates: its story panel, the boss node's two rooms with the pig boss and
// the second boss, the pig boss's bouncing bomb, the hero, the side story's cut-scenes, and the animation
// events of the pig boss.
void RegisterDungeonTemplates();

// The dungeon scene's own parts wired into its manager: the map panel and its button, the minimap, the
// four doorways with their walls, portals and arrows, the room's spawn spots, the story panel's parent and
// the touch effect.
void BuildDungeonArena(DungeonGameManager& game, engine::Transform* canvas);

}  // namespace content::dungeon
