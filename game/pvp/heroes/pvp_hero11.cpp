/*
 * Launches an orb that carries the caster's side, attack, critical values and a debuff chosen by
 * star. A missing prefab skips the orb, yet the clip plays and the use succeeds.
 */
#include "game/pvp/heroes/pvp_hero11.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/pvp/heroes/pvp_hero11_active.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero11::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero11::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    debuffValue = ByStar(20, 30, 50);
    if (passiveTemplate) {
        engine::Transform* body = myStatus->transform();
        engine::GameObject* orb =
            engine::Instantiate(*passiveTemplate, body->position() + engine::Vector3::up, body->rotation());
        myPassive = orb->GetComponent<PvpHero11Active>();
        if (myPassive) {
            // The attack is passed unscaled; here the stars change only debuffValue. Init must
            // follow creation, as it supplies the orb's direction.
            myPassive->Init(transform()->forward(), IsMine(), myStatus->GetDamage(), myStatus->GetCriRate(),
                            myStatus->GetCriDamage(), debuffValue);
        }
    }
    PlayActiveClip(11);
    return true;
}

void PvpHero11::DeadHero() {
    PvpHero::DeadHero();
}
