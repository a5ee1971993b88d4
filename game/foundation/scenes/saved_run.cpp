/*
 * Holds the list of keys that make up a saved run and removes them together, so that no part of an
 * old run is left for a later one to read. Delete walks the same list that Keys hands out, so a
 * key added there is also deleted.
 */
#include "game/foundation/scenes/saved_run.h"

#include "engine/storage/player_prefs.h"

// The list is built on the first call and shared by reference afterwards. The spellings are the
// stored names themselves, odd ones included: changing one here would leave the value under the
// old name undeleted.
const std::vector<std::string>& SavedRun::Keys() {
    // In the order they are deleted.
    static const std::vector<std::string> keys{
        "HasInGameData",    "GameMode",          "EventDifficulty", "HeroIdx",
        "ChapterIdx",       "ChapterDifficulty", "ChapterStage",    "StageIdx",
        "PlayerWeaponType", "RandomStageIdx",    "OnSkillPanel",    "OnSkillPanel0",
        "OnSkillPanel1",    "OnSkillPanel2",     "OnAngelPanel",    "OnAngelPanel0",
        "OnAngelPanel1",    "OnDevilPanel",      "OnDevilPanel0",   "AcquiredSkills",
        "PlayerLevel",      "CurrentExp",        "PlayerCurrentHp", "Gold",
        "UserExp",          "AcquiredScrolls",   "AcquiredItems",   "UltimateCount",
        "LifeCount",        "RubyResurrection",  "DevilCount",      "EquipResItem",
        "EquipItem33",      "KillEnemyCount",    "Passive8",        "Passive9",
        "Passive12",        "Passive14",         "Active14",        "Active15",
        "Active16",         "Active19",          "Active20",        "Active21",
        "Passive17",        "BossStageIdx",      "heroSkinEffect2", "IsOnStartSkillPanle",
        "EncountStageIdx"};
    return keys;
}

void SavedRun::Delete() {
    // Saving once after the loop writes all the deletions together.
    for (const std::string& key : Keys()) engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}
