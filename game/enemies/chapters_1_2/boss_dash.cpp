#include "game/enemies/chapters_1_2/boss_dash.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/roster_services.h"
#include "game/hero/player_status.h"

void BossDash::OnTriggerEnter(engine::Collider& other) {
    if (weaponCollider) {
        if (!weaponCollider->enabled()) return;
        // Switching off before the tag test means that a touch by something else also uses up the
        // strike.
        weaponCollider->SetEnabled(false);
    }
    if (!other.gameObject()->CompareTag("Player") || !myStatus) return;
    // The product is formed in 64 bits and capped: 1,000,000,000 damage gives 3,000,000,000,
    // passed on as 2,147,483,647.
    const int64_t dmg = 3 * static_cast<int64_t>(myStatus->damage);
    if (PlayerStatus* hero = roster::Hero())
        hero->Damaged(1, static_cast<int32_t>(std::min<int64_t>(dmg, INT32_MAX)), 0, true, false, false);
}
