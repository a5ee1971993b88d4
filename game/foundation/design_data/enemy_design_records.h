#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of the enemy and stage design tables. Plain data, filled by DataManager's loaders.

// "NPC_Info": a non-player character, keyed by row position (0 the devil, 1 the angel).
struct NpcInfo {
    int32_t npcIdx = 0;
    int32_t npcType = 0;
    std::string npcFirstName;
    std::string npcLastName;
    std::vector<std::string> npcSpeech;  // 4 lines, line breaks already applied
};

// "Enemy_Info" and "Enemy_Boss_Info": an enemy or boss, keyed by its enemy number.
struct EnemyInfo {
    int32_t enemyIdx = 0;
    int32_t enemyChapter = 0;
    int32_t enemyType = 0;
    std::string enemyName;  // bosses only; ordinary enemies have none
    int32_t attackSoundType = 0;
    int32_t moveSoundType = 0;
    int32_t deathSoundType = 0;
    int32_t enemyAttackType = 0;
    int32_t enemyDifficulty = 0;
    int32_t enemyDungeonDifficulty = 0;
};

// "EventStage_Enemy_Info": strength and rewards of one event level, keyed by row position.
struct EventStageEnemyInfo {
    int32_t stageDifficulty = 0;
    int32_t enemyBaseDamage = 0;
    int32_t enemyBaseHp = 0;
    int32_t bossBaseDamage = 0;
    int32_t bossBaseHp = 0;
    int32_t enemyGold = 0;
    int32_t enemyExp = 0;
    int32_t bossGold = 0;
    int32_t bossExp = 0;
    int32_t dropMin = 0;
    int32_t dropMax = 0;
};

// "Top_Enemy_Info": the enemies of one tower floor, keyed by the floor.
struct TopEnemyInfo {
    int32_t stageIdx = 0;
    int32_t enemyDamage = 0;
    int32_t enemyHp = 0;
    int32_t enemyDamageP = 0;
};

// "Stage_Info": monsters and rewards of one chapter stage, keyed by chapter × 5 + stage.
struct StageMonsterInfo {
    int32_t stage_index = 0;             // row position − 1
    std::vector<int32_t> monster_index;  // 5 enemy numbers
    int32_t monster_atk = 0;
    int32_t monster_hp = 0;
    int32_t monster_gold = 0;
    int32_t monster_exp = 0;
    int32_t boss_gold = 0;
    int32_t boss_exp = 0;
    int32_t scroll_type_1 = 0;
    int32_t scroll_type_2 = 0;
    int32_t scroll_amount = 0;
    int32_t scroll_drop = 0;
    int32_t item_drop = 0;
};
