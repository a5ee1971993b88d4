/*
 * Answers the clip's "Attack" event with a sound and a ThrowBomb call, and raises endAttackAni
 * last, so the throw is done before the attack counts as ended.
 */
#include "game/enemies/chapters_1_2/bomb_remain_archer_controller.h"

#include "engine/animation/animation_event_registry.h"
#include "game/enemies/framework/roster_services.h"

void BombRemainArcherController::Attack() {
    if (enemyStatus) roster::PlayAttackSound(*enemyStatus);
    ThrowBomb(1, 0.5f, 1.5f, true);
    endAttackAni = true;
}

void BombRemainArcherController::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = BombRemainArcherController;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
}
