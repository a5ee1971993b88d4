/*
 * Lends bars to units and keeps the lent ones above them on screen. The isUsing flag of a bar is
 * the shared state: SetHeroHpBar takes the first free bar and sets it, ResetHpBar clears it, and
 * LateUpdate moves only bars that have it set.
 */
#include "game/pvp/units/pvp_hp_bar_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/pvp/units/pvp_hp_bar.h"

engine::Vector3 PvpHpBarManager::ScreenPoint(const engine::Vector3& world) const {
    engine::Vector3 point = cam ? cam->WorldToScreenPoint(world) : world;
    // Drops the depth that the projection leaves in z, so bars are placed at z 0.
    point.z = 0.0f;
    return point;
}

void PvpHpBarManager::Start() {
    if (myCastleHpBarParent) myCastleHpBarParent->SetPosition(ScreenPoint(engine::Vector3(0.0f, 0.0f, 2.0f)));
    if (otherCastleHpBarParent) {
        otherCastleHpBarParent->SetPosition(ScreenPoint(engine::Vector3(0.0f, 0.0f, 23.0f)));
    }
}

void PvpHpBarManager::SetHeroHpBar(PvpHeroStatus& status) {
    PvpHpBar* bar = nullptr;
    for (const auto& candidate : hpBars) {
        if (candidate && !candidate->isUsing) {
            bar = candidate.get();
            break;
        }
    }
    if (!bar) {
        if (!hpBarTemplate) return;
        engine::GameObject* made = engine::Instantiate(*hpBarTemplate, transform());
        bar = made ? made->GetComponent<PvpHpBar>() : nullptr;
        if (!bar) return;
        hpBars.emplace_back(bar);
    }
    bar->gameObject()->SetActive(true);
    // Set before SetHpBar, because the bar ignores fill updates while this is false.
    bar->isUsing = true;
    status.SetHpBar(*bar);
}

void PvpHpBarManager::OffEnemyHpBar() {
    for (const auto& bar : hpBars) {
        if (bar && bar->isUsing) bar->ResetHpBar();
    }
}

void PvpHpBarManager::LateUpdate() {
    for (const auto& bar : hpBars) {
        if (!bar || !bar->isUsing) continue;
        // The lift of 2 is added in world space, before projection, so its size on screen depends
        // on the camera.
        calcVec = ScreenPoint(bar->GetHeroPos() + engine::Vector3(0.0f, 2.0f, 0.0f));
        bar->transform()->SetPosition(calcVec);
    }
}
