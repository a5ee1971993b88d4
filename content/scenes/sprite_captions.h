#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace content::scenes {

// The texture the dungeon map's pictures are made on: its rooms' shapes by their doors (0 to 14), the
// unexplored room (15), the marked room (16) and the boss and box icons (17, 18), named by number.
inline constexpr const char* kDungeonMapTexture = "DungeonMap";
// The texture of the castle map's hero marks: a hero's by its key ("3"), in a skin by the skin's order
// after it ("3_2").
inline constexpr const char* kCastleMapHeroesTexture = "CastleMapHeroes";
// The texture of the weapon pictures of an item kind (the tower's categories): a picture by the kind's
// number in the item table ("1" the swords, "2" the bows, "3" the magic weapons), captioned with the names
// of that kind's weapons.
inline constexpr const char* kWeaponKindTexture = "WeaponKinds";

// The words a sprite shows in place of its art: for a sprite of the numbered atlases, the name its table
// gives it in the player's language (the item, scroll, hero, skin, talent, mastery and name-tag names,
// the currencies), else what the picture stands for with its number ("Element 2", "Tier 5"); for a sprite
// made by a scene, its own name; for a weapon kind's picture, the names of its weapons, one a line. Empty
// for what needs no words (frames and backdrops) and, for table names, until the tables have loaded.
std::string SpriteCaptionOf(const engine::Sprite& sprite);

// Installs SpriteCaptionOf as the engine's caption lookup.
void InstallSpriteCaptions();

}  // namespace content::scenes
