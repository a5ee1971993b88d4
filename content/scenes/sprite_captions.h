#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace content::scenes {

// The words a sprite shows in place of its art: for a sprite of the numbered atlases, the name its table
// gives it in the player's language (the item, scroll, hero, skin, talent, mastery and name-tag names,
// the currencies), else what the picture stands for with its number ("Element 2", "Tier 5"); for a sprite
// made by a scene, its own name. Empty for what needs no words (frames and backdrops) and, for table
// names, until the tables have loaded.
std::string SpriteCaptionOf(const engine::Sprite& sprite);

// Installs SpriteCaptionOf as the engine's caption lookup.
void InstallSpriteCaptions();

}  // namespace content::scenes
