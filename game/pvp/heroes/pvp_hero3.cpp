/*
 * Fires one bolt, or two mirrored ones with the hero buff, from just in front of the body.
 * UseHeroActive must set tempDamage before it calls Shoot, which reads the field for each bolt;
 * flight and burst are then up to PvpHero3Active.
 */
#include "game/pvp/heroes/pvp_hero3.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/pvp/heroes/pvp_hero3_active.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero3::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero3::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // The fraction is dropped: a multiplier of 1.5 on 101 damage gives 151.
    tempDamage = static_cast<int32_t>(StarMultiplier() * static_cast<float>(myStatus->GetDamage()));
    Shoot(0);
    if (HasOwnHeroBuff()) Shoot(1);
    PlayActiveClip(3);
    return true;
}

void PvpHero3::Shoot(int32_t dirType) {
    // Without a template no bolt appears, yet the active still plays its clip and counts as used.
    if (!passiveTemplate) return;
    engine::Transform* body = myStatus->transform();
    const engine::Vector3 facing = body->forward();
    const engine::Vector3 at = body->position() + engine::Vector3::up + facing;
    engine::GameObject* bolt = engine::Instantiate(*passiveTemplate, at, body->rotation());
    tempBullet = bolt->GetComponent<PvpHero3Active>();
    if (tempBullet) {
        tempBullet->Init(dirType, facing * 30.0f, tempDamage, IsMine(), myStatus->GetCriRate(),
                         myStatus->GetCriDamage());
    }
}

void PvpHero3::DeadHero() {
    PvpHero::DeadHero();
}
