/*
 * Gives the casting dragon as the exhibition's type, or null if it is another.
 */
#include "game/enemies/raid/vitrine_dragon_ultimate.h"

#include "game/enemies/raid/vitrine_dragon_controller.h"

VitrineDragonController* VitrineDragonUltimate::vitrineDragon() const {
    return dynamic_cast<VitrineDragonController*>(dragonBoss.get());
}
