/*
 * Shows up to four pairs of elemental circles and turns their contacts with enemies into damage.
 * Place uses count to choose the layout and calls Put to position each circle and its trail;
 * ResetElemental hides the circles and returns count to 0 for a new round. Kind k owns circles 2k
 * and 2k + 1 throughout, and only their places change.
 */
#include "game/hero/roata_elemental_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_enemy.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"

void Elemental::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Enemy")) return;
    if (BattleEvents::Paused()) return;
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero || !hero->living) return;
    if (BattleEnemy* enemy = hero_shot::EnemyOf(other))
        enemy->Damaged(engine::Vector3::zero, hero->elementalDamageFactor, hero->Damage, 2, elementalType + 1,
                       false, 0.0f);
}

void RoataElementalManager::ResetElemental() {
    for (const engine::Ref<engine::GameObject>& c : circles) {
        if (c) c->SetActive(false);
    }
    // Has to go back together with the circles, since Place picks the layout from it.
    count = 0;
    gameObject()->SetActive(false);
}

void RoataElementalManager::Put(size_t circle, size_t entry, bool threePairs, bool sword) {
    const std::vector<engine::Vector3>& places = threePairs ? circles3Positions : circlesPositions;
    if (engine::GameObject* c = circles[circle].get()) {
        c->SetActive(true);
        // An entry past the end of its list leaves the circle where it was.
        if (entry < places.size()) c->transform()->SetLocalPosition(places[entry]);
        const std::vector<engine::Vector3>& turns = threePairs ? rotate3Angles : rotateAngles;
        if (sword && entry < turns.size())
            c->transform()->SetLocalRotation(engine::Quaternion::Euler(turns[entry]));
    }
    // Sword circles take a rotation above and leave the trails alone.
    if (sword) return;
    const std::vector<engine::Vector3>& trailPlaces =
        threePairs ? circles3TrailPositions : circlesTrailPositions;
    if (engine::GameObject* t = trails[circle].get()) {
        if (entry < trailPlaces.size()) t->transform()->SetLocalPosition(trailPlaces[entry]);
    }
}

// Pass each kind once between resets: a repeat would raise count without adding a pair.
void RoataElementalManager::Place(int32_t kind, bool sword) {
    if (kind < 0 || kind > 3) return;
    const size_t k = static_cast<size_t>(kind);
    const auto shown = [this](size_t j) { return circles[2 * j] && circles[2 * j]->activeSelf(); };
    if (count == 0 || count == 1) {
        // 1. The first pair takes places 0 and 1, the second 2 and 3.
        const size_t n = static_cast<size_t>(count);
        Put(2 * k, 2 * n, false, sword);
        Put(2 * k + 1, 2 * n + 1, false, sword);
    } else if (count == 2) {
        // 2. The pairs already shown move into the 3-pair layout in kind order; the new one takes 4, 5.
        size_t entry = 0;
        // If kinds 2 and 0 are shown and kind 1 comes third, kind 0 takes places 0 and 1, kind 2
        // takes 2 and 3, and kind 1 gets 4 and 5. Bounding entry by 4 keeps the last two free.
        for (size_t j = 0; j < 4 && entry < 4; ++j) {
            if (j == k || !shown(j)) continue;
            Put(2 * j, entry, true, sword);
            Put(2 * j + 1, entry + 1, true, sword);
            entry += 2;
        }
        Put(2 * k, 4, true, sword);
        Put(2 * k + 1, 5, true, sword);
    } else if (count == 3) {
        // 3. All four kinds, in kind order.
        for (size_t j = 0; j < 4; ++j) {
            // Back to the lists used for one and two pairs; kind 3 gets places 6 and 7.
            Put(2 * j, 2 * j, false, sword);
            Put(2 * j + 1, 2 * j + 1, false, sword);
        }
    }
    // 4. Past the fourth pair nothing is placed; the count still grows.
    ++count;
}
