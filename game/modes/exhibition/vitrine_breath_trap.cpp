/*
 * Carries the damage across the base start, which would otherwise replace it.
 */
#include "game/modes/exhibition/vitrine_breath_trap.h"

void VitrineBreathTrap::Start() {
    const int32_t dragonDamage = basicDamage;
    Trap::Start();
    basicDamage = dragonDamage;
}
