/*
 * Filters what touches a room hazard: HeroOf gives the hero only when tag, layer and object all
 * match, and InJumpAttack lets callers spare it.
 */
#include "game/stage/objects/hazard_contact.h"

#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"

namespace hazard_contact {

PlayerStatus* HeroOf(const engine::GameObject& other) {
    if (!other.CompareTag("Player") || other.layer != kHeroLayer) return nullptr;
    PlayerStatus* hero = PlayerStatus::instance;
    // Compares addresses, so a collider on a child object gives null.
    if (!hero || hero->gameObject() != &other) return nullptr;
    return hero;
}

PlayerStatus* HeroOf(const engine::Collider& other) {
    return HeroOf(*other.gameObject());
}

bool InJumpAttack(const PlayerStatus& hero) {
    const PlayerController* controller = hero.controller.get();
    return controller && (controller->jumpAttackCoroutine || controller->isJumpAttackCoroutine);
}

}  // namespace hazard_contact
