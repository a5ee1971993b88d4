#pragma once

namespace content::pvp {

// The skill classes of heroes 0 to 12 with the effect objects their models carry, and the templates of
// their skill objects ("PVP_Skill/..."). Runs before any battle builds a hero model.
void RegisterPvpHeroes0To12();

}  // namespace content::pvp
