#pragma once

namespace content::pvp {

// The skill classes of heroes 13 to 21 with the effect objects their models carry, and the templates of
// their skill objects ("PVP_Skill/..."). Runs before any battle builds a hero model.
void RegisterPvpHeroes13To21();

}  // namespace content::pvp
