#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/design_data/hero_design_records.h"

class PlayerInfo;

// The one place the client reads and changes what the player owns of skins and colour variants: the
// design rows of a hero's skins and variants, the owned lists of the player record and the stat bonus an
// owned skin gives. Screens that grant a skin (the skin screen's purchase, a draw that wins one) call
// GrantSkin so that ownership and bonus always go together.
namespace skin_records {

// The design row of a skin or variant; null when the table has none.
const HeroSkinInfo* Skin(int32_t skin);
const ChromaInfo* Chroma(int32_t chroma);
// The skins of hero `hero` (0-based), in ascending row key.
std::vector<int32_t> SkinsOfHero(int32_t hero);
// The variants of hero `hero` for look `look` (a skin index, -1 the base look), in table order.
std::vector<int32_t> ChromasOf(int32_t hero, int32_t look);

bool OwnsSkin(const PlayerInfo& player, int32_t skin);
bool OwnsChroma(const PlayerInfo& player, int32_t chroma);
bool OwnsHero(const PlayerInfo& player, int32_t hero);

// Marks skin `skin` owned and adds its bonus to its stat slot (the percentage or the flat partner part);
// nothing when it is owned already or has no row.
void GrantSkin(PlayerInfo& player, int32_t skin);
void GrantChroma(PlayerInfo& player, int32_t chroma);

}  // namespace skin_records
