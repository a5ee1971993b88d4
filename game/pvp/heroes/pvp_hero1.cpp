/*
 * Turns the caster's attack into one volley, created at the unit's position and rotation and
 * started by ShootArrow with the side, the scaled damage and the critical values. Without a prefab
 * the clip still plays and the use counts as done.
 */
#include "game/pvp/heroes/pvp_hero1.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/pvp/heroes/pvp_hero1_active.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero1::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero1::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // The cast drops the fraction: attack 101 at a multiplier of 1.5 gives 151.
    tempDamage = static_cast<int32_t>(StarMultiplier() * static_cast<float>(myStatus->GetDamage()));
    if (passiveTemplate) {
        engine::Transform* body = myStatus->transform();
        engine::GameObject* volley =
            engine::Instantiate(*passiveTemplate, body->position(), body->rotation());
        myPassive = volley->GetComponent<PvpHero1Active>();
        if (myPassive) {
            myPassive->ShootArrow(IsMine(), tempDamage, myStatus->GetCriRate(), myStatus->GetCriDamage());
        }
    }
    PlayActiveClip(1);
    return true;
}

void PvpHero1::DeadHero() {
    PvpHero::DeadHero();
}
