/*
 * Looses hero 18's volley and flies its arrows. UseHeroActive creates the volley from the template
 * at the hero's place and facing, and ShootArrow hands each arrow its direction and the damage
 * figures. From then on the arrows move and hit by themselves, and DeadHero does not call them
 * back.
 */
#include "game/pvp/heroes/pvp_hero18.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/pvp/battle/pvp_castle.h"
#include "game/pvp/heroes/pvp_hero13_21_shared.h"
#include "game/pvp/units/pvp_hero_status.h"

// ---- one arrow -------------------------------------------------------------------------------------

void PvpHero18ActiveBullet::Init(const engine::Vector3& direction, bool mine, int32_t dmg, int32_t rate,
                                 int32_t criticalDamage) {
    // Height is dropped so the arrow flies level. The length is kept and scales the speed: a level
    // direction of length 1 covers 0.4 in a 0.02 s step at speed 20.
    moveDir = engine::Vector3(direction.x, 0.0f, direction.z);
    isMine = mine;
    damage = dmg;
    criRate = rate;
    criDamage = criticalDamage;
    // A zero direction has no facing, so the rotation is then left as it is.
    if (moveDir.sqrMagnitude() > 0.0f) transform()->SetForward(moveDir);
    gameObject()->SetActive(true);
}

void PvpHero18ActiveBullet::FixedUpdate() {
    if (isStop) return;
    const engine::Vector3 next = transform()->position() + moveDir * (speed * engine::Time::fixedDeltaTime());
    if (myBody) {
        // With a body the step goes through physics, and the velocity is cleared so that it adds
        // no movement of its own to the step.
        myBody->MovePosition(next);
        myBody->velocity = engine::Vector3::zero;
    } else {
        transform()->SetPosition(next);
    }
}

void PvpHero18ActiveBullet::OnTriggerEnter(engine::Collider& other) {
    if (isStop) return;
    engine::GameObject* object = other.gameObject();
    if (!object) return;
    if (object->CompareTag(pvp_hero13_21::EnemyTag(isMine))) {
        if (PvpHeroStatus* unit = object->GetComponent<PvpHeroStatus>())
            unit->Damaged(18, 1.0f, PvpHeroStatus::kHero18Bullet, damage, criRate, criDamage, 0);
        // Returning before the stop code is what lets the arrow pierce units.
        return;
    }
    bool stops = object->CompareTag("Wall");
    if (object->CompareTag("PvpCastle")) {
        // The volley is loosed beside the own castle at times: only the enemy castle stops an arrow.
        const PvpCastle* castle = object->GetComponent<PvpCastle>();
        // A castle object without the component also stops the arrow, as its side cannot be told.
        stops = !castle || castle->isMyCastle != isMine;
    }
    if (!stops) return;
    // The flag ends both movement and later contacts; the object stays another second to show the
    // hit effect.
    isStop = true;
    if (myCollider) myCollider->SetEnabled(false);
    pvp_hero13_21::SetShown(hitEffect, true);
    engine::Destroy(gameObject(), 1.0f);
}

// ---- the volley ------------------------------------------------------------------------------------

void PvpHero18Active::ShootArrow(bool isMine, int32_t damage, int32_t criRate, int32_t criDamage) {
    for (const auto& arrow : bullets) {
        if (!arrow) continue;
        arrow->gameObject()->SetActive(true);
        // Each arrow's own forward is its course, so the spread comes from how the template turns
        // the arrows.
        arrow->Init(arrow->transform()->forward(), isMine, damage, criRate, criDamage);
    }
    engine::Destroy(gameObject(), kLife);
}

// ---- the hero --------------------------------------------------------------------------------------

bool PvpHero18::CanUseActive() {
    return myStatus && myStatus->isLiving;
}

bool PvpHero18::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // At two stars the factor is 0.5 + 1.3 = 1.8, so 100 damage gives 180 per arrow.
    tempDamage = static_cast<int32_t>((static_cast<float>(HeroStar() - 1) * 0.5f + 1.3f) *
                                      static_cast<float>(myStatus->GetDamage()));
    engine::Transform* body = myStatus->transform();
    engine::GameObject* made = passiveTemplate
                                   ? engine::Instantiate(*passiveTemplate, body->position(),
                                                         engine::Quaternion::LookRotation(body->forward()))
                                   : nullptr;
    // Without a template, or without the component on it, this is null and no arrows are loosed.
    myPassive = made ? made->GetComponent<PvpHero18Active>() : nullptr;
    if (myPassive)
        myPassive->ShootArrow(IsMine(), tempDamage, myStatus->GetCriRate(), myStatus->GetCriDamage());
    return true;
}

void PvpHero18::DeadHero() {
    PvpHero::DeadHero();
}
