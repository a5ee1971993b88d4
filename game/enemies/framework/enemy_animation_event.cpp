/*
 * Binds the event names carried by the animation clips to the relay's methods, so a clip event
 * raises the matching handler list.
 */
#include "game/enemies/framework/enemy_animation_event.h"

#include "engine/animation/animation_event_registry.h"

void EnemyAnimationEvent::RegisterAnimationEvents() {
    using engine::AnimationEvents;
    using Self = EnemyAnimationEvent;
    AnimationEvents::Register<Self>("Attack", &Self::Attack);
    AnimationEvents::Register<Self>("EndAttack", &Self::EndAttack);
    AnimationEvents::Register<Self>("Attack2", &Self::Attack2);
}
