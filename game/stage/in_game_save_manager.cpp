#include "game/stage/in_game_save_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/original_player_info.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/stage/game_mode_manager.h"

InGameSaveManager* InGameSaveManager::instance = nullptr;

void InGameSaveManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    BattleHooks::savePlayerHp.Set(this, [this] { SavePlayerHp(); });
}

void InGameSaveManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    BattleHooks::savePlayerHp.Clear(this);
}

void InGameSaveManager::SavePlayerHp() {
    switch (GameModeManager::CurrentMode()) {
        case GameMode::Event_Top:
        case GameMode::Event_Top_Path:
        case GameMode::Raid:
        case GameMode::Dungeon:
        case GameMode::Survival:
            return;
        default:
            break;
    }
    if (!GameModeManager::instance || !GameModeManager::instance->originalPlayerInfo) return;
    const int32_t hp = GameModeManager::instance->originalPlayerInfo->GetPlayerStatusOriginValue(28);
    engine::PlayerPrefs::SetInt("PlayerCurrentHp", hp);
    engine::PlayerPrefs::Save();
}

const std::vector<std::string>& InGameSaveManager::SaveKeys() {
    return SavedRun::Keys();
}

void InGameSaveManager::DeleteData() {
    DeleteSavedRun();
}

void InGameSaveManager::DeleteSavedRun() {
    SavedRun::Delete();
}
