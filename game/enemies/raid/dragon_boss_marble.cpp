/*
 * Keeps one marble's pickup state in isActive, which the ultimate also reads when it looks for
 * free slots. A touch by the player reports to the ultimate once, then the pickup effect shows
 * briefly before the object goes.
 */
#include "game/enemies/raid/dragon_boss_marble.h"

#include "engine/physics/collider.h"
#include "game/enemies/framework/temp_bullet.h"
#include "game/enemies/raid/dragon_boss_meteor_ultimate.h"

void DragonBossMarble::Place() {
    isActive = true;
    enemy_projectile::SetShown(getEffect, false);
    enemy_projectile::SetShown(marbleEffect, true);
    gameObject()->SetActive(true);
}

void DragonBossMarble::Hide() {
    isActive = false;
    gameObject()->SetActive(false);
}

void DragonBossMarble::OnTriggerEnter(engine::Collider& other) {
    if (!isActive || !other.CompareTag("Player")) return;
    enemy_projectile::SetShown(getEffect, true);
    if (DragonBossMeteorUltimate* owner = dragonBossMeteorUltimate.get()) owner->GetMarble();
    isActive = false;
    enemy_projectile::SetShown(marbleEffect, false);
    // The object stays on for one more second, since switching it off now would also hide
    // getEffect.
    StartCoroutine(HideLaterCoroutine());
}

engine::Routine DragonBossMarble::HideLaterCoroutine() {
    co_await engine::WaitForSeconds{1.0f};
    gameObject()->SetActive(false);
}
