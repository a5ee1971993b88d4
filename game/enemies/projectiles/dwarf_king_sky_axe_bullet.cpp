/*
 * Drives the strike as a small state machine in idx, stepped by FixedUpdate: warning, axe down,
 * exploded. The landing blow can come from the animation or from the explosion step, and both go
 * through DropAxeAttack, which lets it happen once.
 */
#include "game/enemies/projectiles/dwarf_king_sky_axe_bullet.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/temp_bullet.h"

using namespace enemy_projectile;

void DwarfKingSkyAxeBullet::Init(int32_t dmg) {
    damage = dmg;
    SetShown(warningCercle, true);
}

void DwarfKingSkyAxeBullet::Start() {
    idx = 0;
    explosionTime = engine::Random::Range(2.0f, 4.0f);
}

void DwarfKingSkyAxeBullet::DropAxeAttack() {
    // An event that arrives during the warning or after the explosion is ignored, and landed_
    // stops the second caller.
    if (landed_ || idx != 1) return;
    landed_ = true;
    SetShown(craterEffect, true);
    SetShown(myShadow, true);
    engine::Vector3 hero;
    if (HeroPosition(hero) && engine::Vector3::Distance(transform()->position(), hero) < 2.5f)
        HurtHero(1, damage, 1);
    PlayEnemyMove(2);
}

void DwarfKingSkyAxeBullet::FixedUpdate() {
    tempTime += engine::Time::fixedDeltaTime();
    if (tempTime > 0.5f && idx == 0) {
        SetShown(warningCercle, false);
        SetShown(axe, true);
        if (myAnimator) myAnimator->SetTrigger("Attack");
        idx = 1;
    }
    if (tempTime > explosionTime && idx == 1) {
        // The landing comes from the axe's animation; without it the blow lands at the explosion at the
        // latest, so that the strike always completes.
        DropAxeAttack();
        SetShown(explosionEffect, true);
        SetShown(axe, false);
        SetShown(myShadow, false);
        engine::Vector3 hero;
        if (HeroPosition(hero) && engine::Vector3::Distance(transform()->position(), hero) < 3.5f)
            HurtHero(1, damage, 1);
        // The object lives for another second, and this keeps later steps from exploding it again.
        idx = 2;
        PlayEnemyAttack(15);
        engine::Destroy(gameObject(), 1.0f);
    }
}
