/*
 * Launches one bolt and leaves flight, hits and removal to PvpHero4Active. The damage and critical
 * values are read from the hero once, at launch, so later changes to the hero do not reach a bolt
 * in the air.
 */
#include "game/pvp/heroes/pvp_hero4.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/pvp/heroes/pvp_hero4_active.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero4::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero4::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    tempDamage = static_cast<int32_t>(StarMultiplier() * static_cast<float>(myStatus->GetDamage()));
    if (passiveTemplate) {
        engine::Transform* body = myStatus->transform();
        const engine::Vector3 facing = body->forward();
        // The bolt starts one unit up and one unit ahead of the body.
        engine::GameObject* bolt = engine::Instantiate(
            *passiveTemplate, body->position() + engine::Vector3::up + facing, body->rotation());
        myActive = bolt->GetComponent<PvpHero4Active>();
        if (myActive) {
            myActive->Init(facing, IsMine(), tempDamage, myStatus->GetCriRate(), myStatus->GetCriDamage());
        }
    }
    PlayActiveClip(4);
    return true;
}

void PvpHero4::DeadHero() {
    PvpHero::DeadHero();
}
