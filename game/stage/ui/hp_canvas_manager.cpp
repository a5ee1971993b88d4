/*
 * Hands pooled health bars to enemies and moves them over their owners on screen. Both
 * SetEnemyHpBar overloads look for a free bar, fall back to NewBar and finish in Give, which tells
 * the enemy its bar and its index in `hpBars`. LateUpdate then projects the owners' positions
 * through the camera. In survival it skips the enemies' bars and places only the hero's.
 */
#include "game/stage/ui/hp_canvas_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"

namespace {
// Bars float this far above their owner's feet.
constexpr float kRaise = 4.0f;
// The hero's bar with its number reaches this far above its anchor, in screen pixels; under the view's
// top edge by less than that it is drawn this far below the hero's feet instead, so that the interface's
// top rows never hide the hero's health.
constexpr float kHeroBarReach = 90.0f;
constexpr float kHeroBarBelow = 70.0f;
}  // namespace

// Appends the new bar to the end of the pool, which is why callers take the last index for it. A
// template without an HpBar component gets one added, and with no template a bare object is made.
HpBar* HpCanvasManager::NewBar() {
    engine::GameObject* go = nullptr;
    if (hpBarPrefab) {
        go = engine::Instantiate(*hpBarPrefab, transform());
    } else {
        go = engine::GameObject::Create<engine::RectTransform>("HpBar", transform());
    }
    HpBar* bar = go->GetComponent<HpBar>();
    if (!bar) bar = go->AddComponent<HpBar>();
    hpBars.emplace_back(bar);
    return bar;
}

// Marks the bar as taken, so a later search passes over it. `idx` must be the bar's position in
// `hpBars`.
void HpCanvasManager::Give(HpBar& bar, EnemyStatus& enemy, int32_t idx) {
    bar.gameObject()->SetActive(true);
    bar.isUsing = true;
    enemy.SetHpBar(&bar, idx);
}

// Walks the pool once for the whole room: `pos` only moves forward, since the bars behind it are
// taken or null. With bars 0 and 2 busy and 1 free, three enemies get bar 1 and the new bars 3 and
// 4.
void HpCanvasManager::SetEnemyHpBar(StageInfo& stage) {
    size_t pos = 0;
    for (const auto& enemy : stage.enemyList) {
        if (!enemy) continue;
        while (pos < hpBars.size() && (!hpBars[pos] || hpBars[pos]->isUsing)) ++pos;
        if (pos < hpBars.size()) {
            Give(*hpBars[pos], *EnemyStatus::Of(enemy.get()), static_cast<int32_t>(pos));
            ++pos;
            continue;
        }
        HpBar* bar = NewBar();
        // The search had reached the end and the new bar is taken at once, so the next enemy
        // starts past it.
        pos = hpBars.size();
        Give(*bar, *EnemyStatus::Of(enemy.get()), static_cast<int32_t>(hpBars.size() - 1));
    }
}

// Searches from the start, so a bar freed early in the list is reused before the pool grows.
void HpCanvasManager::SetEnemyHpBar(EnemyStatus& enemy) {
    for (size_t i = 0; i < hpBars.size(); ++i) {
        if (hpBars[i] && !hpBars[i]->isUsing) {
            Give(*hpBars[i], enemy, static_cast<int32_t>(i));
            return;
        }
    }
    HpBar* bar = NewBar();
    Give(*bar, enemy, static_cast<int32_t>(hpBars.size() - 1));
}

void HpCanvasManager::OffEnemyHpBar() {
    for (const auto& bar : hpBars) {
        if (bar && bar->isUsing) bar->ResetHpBar();
    }
}

int32_t HpCanvasManager::UsedCount() const {
    int32_t n = 0;
    for (const auto& bar : hpBars) n += (bar && bar->isUsing) ? 1 : 0;
    return n;
}

// The raise is added in world units before the projection, so its height on screen depends on the
// camera. Depth is dropped to keep the bar at z 0.
void HpCanvasManager::Place(engine::Transform& bar, const engine::Vector3& over) const {
    const engine::Vector3 screen = cam->WorldToScreenPoint(over + engine::Vector3(0.0f, kRaise, 0.0f));
    bar.SetPosition(engine::Vector3(screen.x, screen.y, 0.0f));
}

void HpCanvasManager::LateUpdate() {
    if (!cam) return;
    if (GameModeManager::CurrentMode() != GameMode::Survival) {
        GameModeManager* modes = GameModeManager::instance;
        GameManager* game = modes ? modes->gameManager.get() : nullptr;
        StageInfo* room = game ? game->currentStageInfo.get() : nullptr;
        if (room) {
            for (const auto& enemy : room->enemyList) {
                // Dead enemies and those without a bar are passed over; their bars stay where they
                // were last placed.
                if (!enemy || !enemy->living || !enemy->myHpBar) continue;
                HpBar* bar = enemy->myHpBar.get();
                if (!bar->gameObject()->activeInHierarchy()) continue;
                Place(*bar->transform(), enemy->transform()->position());
            }
        }
    }
    if (playerHpBar && PlayerStatus::instance) PlaceHeroBar(PlayerStatus::instance->transform()->position());
}

// With the view's top at 1080, a bar at y 990 stays, since 990 + 90 just fits. At 1000 it moves
// under the hero: feet at y 900 put it at 830.
void HpCanvasManager::PlaceHeroBar(const engine::Vector3& feet) const {
    engine::Transform& bar = *playerHpBar->transform();
    Place(bar, feet);
    const float top = cam->pixelRect().yMax();
    if (bar.position().y + kHeroBarReach <= top) return;
    // The feet are projected again without the raise, because the bar's current position already
    // includes it.
    const engine::Vector3 under = cam->WorldToScreenPoint(feet);
    bar.SetPosition(engine::Vector3(under.x, under.y - kHeroBarBelow, 0.0f));
}
