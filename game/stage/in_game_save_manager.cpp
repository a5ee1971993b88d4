#include "game/stage/in_game_save_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/original_player_info.h"
#include "game/stage/game_mode_manager.h"

InGameSaveManager* InGameSaveManager::instance = nullptr;

void InGameSaveManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void InGameSaveManager::OnDestroy() {
    if (instance == this) instance = nullptr;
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
    static const std::vector<std::string> keys{"HasInGameData",  "GameMode",     "EventDifficulty",
                                               "ChapterIdx",     "ChapterStage", "ChapterDifficulty",
                                               "PlayerCurrentHp"};
    return keys;
}

void InGameSaveManager::DeleteData() {
    DeleteSavedRun();
}

void InGameSaveManager::DeleteSavedRun() {
    for (const std::string& key : SaveKeys()) engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}
