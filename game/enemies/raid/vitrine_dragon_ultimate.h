#pragma once

#include "game/enemies/raid/dragon_boss_marble.h"
#include "game/enemies/raid/dragon_boss_meteor_ultimate.h"

class VitrineDragonController;

// The exhibition dragon's meteor ultimate: the raid dragon's, with its warning, three marbles, shield
// and strike (the dragon's damage plus 30 percent of the hero's computed maximum HP without the shield).
// The exhibition dragon takes hits while it runs.
class VitrineDragonUltimate : public DragonBossMeteorUltimate {
public:
    // The dragon that cast it, when it is the exhibition's.
    VitrineDragonController* vitrineDragon() const;
};

// A marble of the exhibition dragon's meteor ultimate.
class VitrineDragonUltimateChild : public DragonBossMarble {};
