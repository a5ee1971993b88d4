#pragma once

namespace content::exhibition {

// Registers the exhibition edition: its two scenes ("Vitrine_Lobby", the mode select with the hero
// select, and "Vitrine_Stage", the 30-room stage), the six boss rooms "Vitrine/Boss1" to "Vitrine/Boss6"
// (the last the dragon's raid arena), the exhibition dragon's meteor ultimate
// "Vitrine/Dragon/MeteorUltimate", the hero button "Vitrine/HeroSlot" and the dragon's own clip handlers.
// No scene of the normal game leads to them; the client enters "Vitrine_Lobby" with its --scene option.
void RegisterExhibitionContent();

}  // namespace content::exhibition
