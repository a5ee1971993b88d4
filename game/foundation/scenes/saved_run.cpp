#include "game/foundation/scenes/saved_run.h"

#include "engine/storage/player_prefs.h"

const std::vector<std::string>& SavedRun::Keys() {
    static const std::vector<std::string> keys{
        "HasInGameData",     "GameMode",        "EventDifficulty",     "ChapterIdx",     "ChapterStage",
        "ChapterDifficulty", "PlayerCurrentHp", "IsOnStartSkillPanle", "HeroIdx",        "StageIdx",
        "PlayerWeaponType",  "RandomStageIdx",  "PlayerLevel",         "CurrentExp",     "Gold",
        "UserExp",           "AcquiredScrolls", "AcquiredItems",       "KillEnemyCount", "OnSkillPanel",
        "OnAngelPanel",      "OnDevilPanel"};
    return keys;
}

void SavedRun::Delete() {
    for (const std::string& key : Keys()) engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}
