#include "game/stage/ui/hp_canvas_manager.h"

#include "engine/core/game_object.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/stage/run/stage_info.h"

void HpCanvasManager::SetEnemyHpBar(StageInfo& stage) {
    for (const auto& enemy : stage.enemyList) {
        if (enemy) SetEnemyHpBar(*enemy);
    }
}

void HpCanvasManager::SetEnemyHpBar(EnemyStatus& enemy) {
    for (size_t i = 0; i < hpBars.size(); ++i) {
        HpBar* bar = hpBars[i].get();
        if (bar && !bar->isUsed) {
            bar->isUsed = true;
            bar->gameObject()->SetActive(true);
            enemy.SetHpBar(bar, static_cast<int32_t>(i));
            return;
        }
    }
    auto* go = engine::GameObject::Create("HpBar", transform());
    HpBar* bar = go->AddComponent<HpBar>();
    bar->isUsed = true;
    hpBars.emplace_back(bar);
    enemy.SetHpBar(bar, static_cast<int32_t>(hpBars.size() - 1));
}

void HpCanvasManager::ResetAllHpBar() {
    for (const auto& bar : hpBars) {
        if (!bar) continue;
        bar->isUsed = false;
        bar->fill = 1.0f;
        bar->showsShield = false;
        bar->gameObject()->SetActive(false);
    }
}

int32_t HpCanvasManager::UsedCount() const {
    int32_t n = 0;
    for (const auto& bar : hpBars) n += (bar && bar->isUsed) ? 1 : 0;
    return n;
}
