/*
 * Each button ends in Load, which does nothing when there is no ScenesManager instance.
 */
#include "game/foundation/dev_tools/developer_scene_buttons.h"

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "game/foundation/scenes/scenes_manager.h"

namespace {
void Load(int32_t scene) {
    ScenesManager* scenes = ScenesManager::instance;
    if (!scenes) return;
    scenes->gameObject()->SetActive(true);
    scenes->LoadScene(scene);
}
}  // namespace

void Developer_Scene_Buttons::TouchLoginButton() {
    // Stored before Load, so the value stays written even if no manager is there to change the
    // scene.
    engine::PlayerPrefs::SetInt("login_value", 1);
    Load(ScenesManager::kLogin);
}

void Developer_Scene_Buttons::TouchDungeonButton() {
    Load(ScenesManager::kDungeonStage);
}

void Developer_Scene_Buttons::TouchPvpButton() {
    Load(ScenesManager::kPvpStage);
}
