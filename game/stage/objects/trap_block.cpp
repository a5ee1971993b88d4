/*
 * Hurts the hero through solid collisions, using the damage formulas of Trap, and turns scenery a
 * little each frame. Both collision callbacks lead to Hurt, whose flag limits the jump-attack
 * exemption to the first contact.
 */
#include "game/stage/objects/trap_block.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "game/hero/player_status.h"
#include "game/stage/objects/hazard_contact.h"
#include "game/stage/objects/trap.h"

void Trap_Block::Start() {
    // Twice the summon damage in every mode; the share of the maximum HP stays.
    basicDamage = Trap::ModeBasicDamage(basicDamage, false);
}

void Trap_Block::Hurt(const engine::Collision& collision, bool onEntry) {
    const engine::GameObject* other = collision.gameObject.get();
    if (!other) return;
    PlayerStatus* hero = hazard_contact::HeroOf(*other);
    if (!hero) return;
    if (onEntry && hazard_contact::InJumpAttack(*hero)) return;
    // Maximum HP is read at each contact: basic 400 and 0.05 of 1000 HP send 450.
    hero->Damaged(2, Trap::DamageOf(basicDamage, proportionalDamage, hero->MaxHp()), 3, true, false, false);
}

void Trap_Block::OnCollisionEnter(const engine::Collision& collision) {
    Hurt(collision, true);
}

void Trap_Block::OnCollisionStay(const engine::Collision& collision) {
    Hurt(collision, false);
}

void XAxisRotator::Update() {
    transform()->Rotate(engine::Vector3(xValue * engine::Time::deltaTime(), 0.0f, 0.0f));
}
