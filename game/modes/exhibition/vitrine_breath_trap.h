#pragma once

#include "game/stage/objects/trap.h"

// A breath volume of the exhibition dragon: a stage trap that keeps the basic damage the dragon gave it
// when it starts. Outside the raid a trap takes twice the room's summon damage as it starts, and whether
// that or the dragon's first value held would depend on which of the two started first; the dragon's
// value holds.
class VitrineBreathTrap : public Trap {
protected:
    void Start() override;
};
