#include "game/stage/in_game_save_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/hero/player_status.h"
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
    // The hero's own HP once it is in the scene; before that the battle stat snapshot's.
    int32_t hp = 0;
    if (PlayerStatus::instance) {
        hp = PlayerStatus::instance->myCurrentHp;
    } else {
        if (!GameModeManager::instance || !GameModeManager::instance->originalPlayerInfo) return;
        hp = GameModeManager::instance->originalPlayerInfo->GetPlayerStatusOriginValue(28);
    }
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

namespace {
// Whether the running mode saves its runs (the tower, raid, dungeon and survival runs are never resumed).
bool ModeSaves() {
    const int32_t mode = static_cast<int32_t>(GameModeManager::CurrentMode());
    return ((0x570 >> mode) & 1) == 0;
}

// The integers of a stored list; elements that are not numbers read as 0.
std::vector<int32_t> ParseList(const std::string& text) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(',', start);
        const std::string part =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos && part.empty()) break;
        int32_t v = 0;
        std::from_chars(part.data(), part.data() + part.size(), v);
        values.push_back(v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return values;
}
}  // namespace

void InGameSaveManager::SaveStartInfo(const GameManager& game) {
    if (!ModeSaves()) return;
    if (engine::PlayerPrefs::HasKey("KillEnemyCount") || engine::PlayerPrefs::HasKey("HasInGameData")) {
        DeleteSavedRun();
    }
    PlayerInfo* player = PlayerInfo::instance;
    engine::PlayerPrefs::SetInt("HasInGameData", 1);
    engine::PlayerPrefs::SetInt("IsOnStartSkillPanle", 0);
    engine::PlayerPrefs::SetInt("GameMode", 0);
    engine::PlayerPrefs::SetInt("HeroIdx", player ? player->currentHeroIdx : 0);
    engine::PlayerPrefs::SetInt("PlayerCurrentHp", player ? player->CalcInGamePlayerMaxHp() : 1);
    engine::PlayerPrefs::SetInt("ChapterIdx", game.chapterIdx);
    engine::PlayerPrefs::SetInt("StageIdx", 0);
    engine::PlayerPrefs::SetInt("ChapterDifficulty", game.chapterDifficulty);
    engine::PlayerPrefs::SetInt("ChapterStage", game.chapterStage);
    engine::PlayerPrefs::SetInt("PlayerWeaponType", player ? player->playerWeaponType : 0);
    engine::PlayerPrefs::SetString("RandomStageIdx", "");
    engine::PlayerPrefs::Save();
}

void InGameSaveManager::LoadInGameDataGameManager(GameManager& game) {
    if (!ModeSaves()) return;
    if (PlayerInfo* player = PlayerInfo::instance) {
        player->currentHeroIdx = engine::PlayerPrefs::GetInt("HeroIdx", player->currentHeroIdx);
        player->playerWeaponType = engine::PlayerPrefs::GetInt("PlayerWeaponType", player->playerWeaponType);
    }
    game.chapterIdx = std::clamp(engine::PlayerPrefs::GetInt("ChapterIdx", 0), 0, 7);
    game.chapterDifficulty = engine::PlayerPrefs::GetInt("ChapterDifficulty", 0) == 1 ? 1 : 0;
    game.chapterStage = std::clamp(engine::PlayerPrefs::GetInt("ChapterStage", 0), 0, 4);
    game.currentStage = std::clamp(engine::PlayerPrefs::GetInt("StageIdx", 0), 0, 20);
    game.tempCurrentStage = game.currentStage;
    game.tempAcquiredGoods[9] = engine::PlayerPrefs::GetInt("Gold", 0);
    game.tempAcquiredGoods[10] = engine::PlayerPrefs::GetInt("UserExp", 0);
    if (engine::PlayerPrefs::HasKey("KillEnemyCount"))
        game.killEnemyCount = engine::PlayerPrefs::GetInt("KillEnemyCount");
    if (engine::PlayerPrefs::HasKey("AcquiredScrolls")) {
        const std::vector<int32_t> scrolls = ParseList(engine::PlayerPrefs::GetString("AcquiredScrolls"));
        for (size_t i = 0; i < scrolls.size() && i < 9; ++i) game.tempAcquiredGoods[i] = scrolls[i];
    }
    if (engine::PlayerPrefs::HasKey("AcquiredItems")) {
        game.acquiredItem = engine::PlayerPrefs::GetString("AcquiredItems");
        if (!game.acquiredItem.empty()) game.acquiredItemIdx = ParseList(game.acquiredItem);
    }
}

void InGameSaveManager::SaveClearStage() {
    if (!ModeSaves()) return;
    GameModeManager* modes = GameModeManager::instance;
    GameManager* game = modes ? modes->gameManager.get() : nullptr;
    if (!game) return;
    if (PlayerStatus* hero = PlayerStatus::instance) {
        engine::PlayerPrefs::SetInt("PlayerLevel", hero->level);
        engine::PlayerPrefs::SetInt("CurrentExp", hero->currentExp);
        engine::PlayerPrefs::SetInt("PlayerCurrentHp", hero->myCurrentHp);
    }
    if (game->currentStage != 0) engine::PlayerPrefs::SetInt("StageIdx", game->currentStage);
    engine::PlayerPrefs::SetInt("Gold", game->tempAcquiredGoods[9]);
    engine::PlayerPrefs::SetInt("UserExp", game->tempAcquiredGoods[10]);
    std::string scrolls;
    for (size_t i = 0; i < 9; ++i) scrolls += std::to_string(game->tempAcquiredGoods[i]) + ",";
    engine::PlayerPrefs::SetString("AcquiredScrolls", scrolls);
    engine::PlayerPrefs::SetString("AcquiredItems", game->acquiredItem);
    engine::PlayerPrefs::SetInt("KillEnemyCount", game->killEnemyCount);
    engine::PlayerPrefs::Save();
}

bool InGameSaveManager::LoadInGameDataSelectPanelOnOff(int32_t idx) {
    static const char* const kKeys[] = {"OnSkillPanel", "OnAngelPanel", "OnDevilPanel"};
    if (idx < 0 || idx > 2) return false;
    return engine::PlayerPrefs::GetInt(kKeys[idx], 0) == 1;
}
