/*
 * Keeps a run in PlayerPrefs so that it can be resumed. A run start writes the base values, and
 * later save points add the hero's state, the goods, the learned skills and any open choice. Each
 * save method first asks ModeSaves and writes nothing in a mode that does not save. Loading reads
 * the same keys back, with ranges and fallbacks for damaged values, into the manager, hero and
 * choice panels. Writer and reader share key names and list layouts, so both sides must change
 * together.
 */
#include "game/stage/in_game_save_manager.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/saved_values.h"
#include "game/foundation/scenes/saved_run.h"
#include "game/hero/hero_run_save.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

InGameSaveManager* InGameSaveManager::instance = nullptr;

namespace {

using engine::PlayerPrefs;

using saved_values::ReadFlag;
using saved_values::ReadInt;
using saved_values::ReadList;

// The most a run's counters can reach: each counter of a run stays far below it.
constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

// The upper bound is exclusive: kSkillCount itself is refused, as is the -1 that stands for a
// missing key.
bool ValidSkill(int32_t id) {
    return id >= 0 && id < SkillManager::kSkillCount;
}

// Null when no mode holder exists or it has no manager, so callers check the result.
GameManager* Game() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

// A skill choice opened mid-room saves the previous room, so the resumed run replays the room.
void SaveInterruptedRoom(const GameManager& game) {
    // Must run after SaveClearStage, which stores the current room. A choice opened during room 7
    // turns the stored 7 into 6; in a cleared room the 7 stays. Room 0 cannot go below 0.
    if (game.gameState != GameState::Clear)
        PlayerPrefs::SetInt("StageIdx", std::max(game.currentStage - 1, 0));
}

// Gives three heroes the starting value of their own passive key; for any other hero nothing is
// written. Callers pass -1 when there is no player record, which matches none of them.
void SaveHeroSwitch(int32_t hero) {
    if (hero == 8) PlayerPrefs::SetInt("Passive8", 0);
    if (hero == 9) PlayerPrefs::SetInt("Passive9", 1);
    if (hero == 14) PlayerPrefs::SetInt("Passive14", 1);
}

}  // namespace

void InGameSaveManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
    BecomeCurrent();
    // Lets battle code ask for a health save through the hook, without knowing this class.
    BattleHooks::savePlayerHp.Set(this, [this] { SavePlayerHp(); });
}

void InGameSaveManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    StopBeingCurrent();
    BattleHooks::savePlayerHp.Clear(this);
}

bool InGameSaveManager::ModeSaves() {
    return RunSave::ModeSaves();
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

// ---- run start ----

void InGameSaveManager::SaveStartInfo(const GameManager& game) {
    if (!ModeSaves()) return;
    // Either key marks an earlier run, which is removed before the new one is written. Several
    // keys are written only later in a run, and SaveSkill appends to the stored list, so old
    // skills would otherwise carry over into the new run.
    if (PlayerPrefs::HasKey("KillEnemyCount") || PlayerPrefs::HasKey("HasInGameData")) DeleteSavedRun();
    PlayerInfo* player = PlayerInfo::instance;
    PlayerPrefs::SetInt("HasInGameData", 1);
    // Becomes 1 when the first skill choice opens. The key's spelling is part of the saved data
    // and has to stay the same wherever it is used.
    PlayerPrefs::SetInt("IsOnStartSkillPanle", 0);
    PlayerPrefs::SetInt("GameMode", 0);
    PlayerPrefs::SetInt("HeroIdx", player ? player->Record().currentHeroIdx : 0);
    // Health starts at the maximum worked out from the run's stats; without a player record 1 is
    // stored, so the hero is not saved with zero health.
    PlayerPrefs::SetInt("PlayerCurrentHp",
                        player ? player->CalcInGamePlayerMaxHp(PlayerStatus::RunStats()) : 1);
    PlayerPrefs::SetInt("ChapterIdx", game.chapterIdx);
    PlayerPrefs::SetInt("StageIdx", 0);
    PlayerPrefs::SetInt("ChapterDifficulty", game.chapterDifficulty);
    PlayerPrefs::SetInt("ChapterStage", game.chapterStage);
    PlayerPrefs::SetInt("PlayerWeaponType", player ? player->Record().playerWeaponType : 0);
    PlayerPrefs::SetString("RandomStageIdx", "");
    SaveHeroSwitch(player ? player->Record().currentHeroIdx : -1);
    PlayerPrefs::Save();
}

// The event counterpart of SaveStartInfo: it stores the selected mode, the event difficulty and
// the boss order, and leaves out the chapter difficulty and chapter stage.
void InGameSaveManager::SaveStartInfo_Event(const GameManager& game, const std::vector<int32_t>& bossIdx) {
    if (!ModeSaves()) return;
    if (PlayerPrefs::HasKey("KillEnemyCount") || PlayerPrefs::HasKey("HasInGameData")) DeleteSavedRun();
    PlayerInfo* player = PlayerInfo::instance;
    PlayerPrefs::SetInt("HasInGameData", 1);
    PlayerPrefs::SetInt("IsOnStartSkillPanle", 0);
    PlayerPrefs::SetInt("GameMode", player ? player->Record().selectedGameMode : 1);
    PlayerPrefs::SetInt("EventDifficulty", player ? player->Record().selectedEventDifficulty : 0);
    PlayerPrefs::SetInt("ChapterIdx", game.chapterIdx);
    PlayerPrefs::SetInt("HeroIdx", player ? player->Record().currentHeroIdx : 0);
    PlayerPrefs::SetInt("PlayerCurrentHp",
                        player ? player->CalcInGamePlayerMaxHp(PlayerStatus::RunStats()) : 1);
    PlayerPrefs::SetInt("StageIdx", 0);
    PlayerPrefs::SetInt("PlayerWeaponType", player ? player->Record().playerWeaponType : 0);
    std::string list;
    // Each number is followed by the separator, the last one too, so bosses 3 and 7 become 3,
    // separator, 7, separator. Lists written this way are read back with true as the second
    // argument of ReadList.
    for (const int32_t b : bossIdx) list += std::to_string(b) + splitS;
    PlayerPrefs::SetString("BossStageIdx", list);
    SaveHeroSwitch(player ? player->Record().currentHeroIdx : -1);
    PlayerPrefs::Save();
}

// ---- save points ----

void InGameSaveManager::SaveClearStage() {
    // Takes the whole snapshot of a run. Despite the name it also runs when a skill choice opens
    // or a skill is learned, possibly in the middle of a room; those callers then correct the room
    // with SaveInterruptedRoom.
    if (!ModeSaves()) return;
    GameManager* game = Game();
    if (!game) return;
    if (PlayerStatus* hero = PlayerStatus::instance) {
        PlayerPrefs::SetInt("PlayerLevel", hero->level);
        PlayerPrefs::SetInt("CurrentExp", hero->currentExp);
        PlayerPrefs::SetInt("PlayerCurrentHp", hero->myCurrentHp);
        // Hero 8's kill stacks go on with a resumed run.
        if (PlayerInfo::instance && PlayerInfo::instance->Record().currentHeroIdx == 8)
            PlayerPrefs::SetInt("Passive8", hero->succubusPassive);
    }
    // Room 0 is not written, so the stored index keeps its earlier value, which is 0 from the run
    // start.
    if (game->currentStage != 0) PlayerPrefs::SetInt("StageIdx", game->currentStage);
    // Slots 9 and 10 of the goods have keys of their own; slots 0 to 8 go together into one list
    // below. The loader relies on the same split.
    PlayerPrefs::SetInt("Gold", game->tempAcquiredGoods[9]);
    PlayerPrefs::SetInt("UserExp", game->tempAcquiredGoods[10]);
    // The string is a member that keeps its text between calls, so without the clear the new
    // counts would follow the old ones.
    tempString.clear();
    for (size_t i = 0; i < 9; ++i) tempString += std::to_string(game->tempAcquiredGoods[i]) + splitS;
    PlayerPrefs::SetString("AcquiredScrolls", tempString);
    PlayerPrefs::SetString("AcquiredItems", game->acquiredItem);
    PlayerPrefs::SetInt("KillEnemyCount", game->killEnemyCount);
    PlayerPrefs::Save();
}

void InGameSaveManager::SaveSelectPanelOnOff(int32_t idx, bool isOn, int32_t skillIdx0, int32_t skillIdx1,
                                             int32_t skillIdx2) {
    if (!ModeSaves()) return;
    // The index picks the panel and how many values count: 2 stores one skill, 1 a skill and a
    // recovery choice, 0 three skills. LoadInGameDataSelectPanelOnOff uses the same numbers. An
    // unknown index returns without saving.
    switch (idx) {
        case 2:
            PlayerPrefs::SetInt("OnDevilPanel", isOn ? 1 : 0);
            PlayerPrefs::SetInt("OnDevilPanel0", skillIdx0);
            break;
        case 1:
            PlayerPrefs::SetInt("OnAngelPanel", isOn ? 1 : 0);
            PlayerPrefs::SetInt("OnAngelPanel0", skillIdx0);
            PlayerPrefs::SetInt("OnAngelPanel1", skillIdx1);
            break;
        case 0:
            PlayerPrefs::SetInt("OnSkillPanel", isOn ? 1 : 0);
            PlayerPrefs::SetInt("OnSkillPanel0", skillIdx0);
            PlayerPrefs::SetInt("OnSkillPanel1", skillIdx1);
            PlayerPrefs::SetInt("OnSkillPanel2", skillIdx2);
            // Only opening the choice takes a snapshot. Closing it just clears the flag and stores
            // the passed offers, which the loader ignores while the flag is off.
            if (isOn) {
                PlayerPrefs::SetInt("IsOnStartSkillPanle", 1);
                // The snapshot and the room are written together, in one save.
                if (GameManager* game = Game()) {
                    SaveClearStage();
                    SaveInterruptedRoom(*game);
                }
            }
            break;
        default:
            return;
    }
    PlayerPrefs::Save();
}

void InGameSaveManager::SaveSkill(int32_t skillIdx) {
    if (!ModeSaves()) return;
    // The list grows by one entry per call and keeps duplicates and order: learning 4, then 12,
    // then 4 again stores three entries.
    std::string skills = PlayerPrefs::GetString("AcquiredSkills", "");
    skills += std::to_string(skillIdx) + splitS;
    PlayerPrefs::SetString("AcquiredSkills", skills);
    // The snapshot comes first because it writes the current room; the correction for an
    // unfinished room has to be the last write to StageIdx.
    SaveClearStage();
    if (GameManager* game = Game()) SaveInterruptedRoom(*game);
    PlayerPrefs::Save();
}

void InGameSaveManager::SaveUltimateCount() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    // Sets the value without calling Save, unlike SaveLifeCount, and leaves the flush to a later
    // save point.
    PlayerPrefs::SetInt("UltimateCount", PlayerStatus::instance->myCurrentUltimateCount);
}

void InGameSaveManager::SaveLifeCount() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    PlayerPrefs::SetInt("LifeCount", PlayerStatus::instance->lifeCount);
    PlayerPrefs::Save();
}

void InGameSaveManager::SaveRubyResurrection() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    PlayerPrefs::SetInt("RubyResurrection", PlayerStatus::instance->isRubyResurrection ? 1 : 0);
}

void InGameSaveManager::SaveEquipResItem() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    PlayerPrefs::SetInt("EquipResItem", PlayerStatus::instance->isEquipResItem ? 1 : 0);
}

void InGameSaveManager::SaveEquipItem33() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    PlayerPrefs::SetInt("EquipItem33", PlayerStatus::instance->isEquipItem33 ? 1 : 0);
}

void InGameSaveManager::SaveDailCount() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    PlayerPrefs::SetInt("DevilCount", PlayerStatus::instance->devilCount);
}

void InGameSaveManager::SavePlayerHp() {
    if (!ModeSaves() || !PlayerStatus::instance) return;
    PlayerPrefs::SetInt("PlayerCurrentHp", PlayerStatus::instance->myCurrentHp);
    PlayerPrefs::Save();
}

void InGameSaveManager::SaveHasInGameData(int32_t flag) {
    if (!ModeSaves()) return;
    // Writing 0 does not remove the key. The run start tests only whether the key exists, so it
    // still clears the old data then.
    PlayerPrefs::SetInt("HasInGameData", flag);
    PlayerPrefs::Save();
}

// ---- resume ----

namespace {
// Shared by the chapter and event loaders. A missing key leaves the matching field of the manager
// as it was.
void LoadGoodsScrollsItemsKills(GameManager& game) {
    if (PlayerPrefs::HasKey("KillEnemyCount"))
        game.killEnemyCount = ReadInt("KillEnemyCount", 0, 0, kMaxCount);
    if (const auto scrolls = ReadList("AcquiredScrolls", true)) {
        // A count that does not read is 0; a count is never negative.
        for (size_t i = 0; i < scrolls->size() && i < 9; ++i)
            game.tempAcquiredGoods[i] = std::max((*scrolls)[i].value_or(0), 0);
    }
    if (PlayerPrefs::HasKey("AcquiredItems")) {
        // Item ids are positive: an element that is not one is dropped (the result would otherwise name an
        // item that does not exist, and the backend refuses such a result whole).
        game.acquiredItem.clear();
        game.acquiredItemIdx.clear();
        if (const auto items = ReadList("AcquiredItems", false)) {
            for (const std::optional<int32_t>& item : *items) {
                if (!item || *item <= 0) continue;
                // The separator goes in front of every item but the first, so a dropped element
                // leaves no gap and the text has no separator at its end.
                if (!game.acquiredItem.empty()) game.acquiredItem += InGameSaveManager::splitS;
                game.acquiredItem += std::to_string(*item);
                game.acquiredItemIdx.push_back(*item);
            }
        }
    }
}
}  // namespace

void InGameSaveManager::LoadInGameDataGameManager(GameManager& game) {
    if (!ModeSaves()) return;
    if (PlayerInfo* player = PlayerInfo::instance) {
        // Falls back to the hero the record already holds; the last two arguments give the
        // accepted range, 0 to 99.
        player->SelectHero(ReadInt("HeroIdx", player->Record().currentHeroIdx, 0, 99));
        player->SetWeaponType(ReadInt("PlayerWeaponType", player->Record().playerWeaponType, -1, 6));
        // The attack kind follows the run's weapon: a run started with the hero's own weapon kind (a
        // hero with no weapon worn) would otherwise resume with no attack at all.
        if (player->Record().playerWeaponType >= 1) player->SetPlayerAttackType();
    }
    game.chapterIdx = ReadInt("ChapterIdx", 0, 0, 7);
    // 1 hell, else normal: a value that is neither reads as absent.
    game.chapterDifficulty = ReadFlag("ChapterDifficulty").value_or(false) ? 1 : 0;
    game.chapterStage = ReadInt("ChapterStage", 0, 0, 4);
    game.currentStage = ReadInt("StageIdx", 0, 0, 20);
    // Both stage fields start from the same saved room.
    game.tempCurrentStage = game.currentStage;
    game.tempAcquiredGoods[9] = ReadInt("Gold", 0, 0, kMaxCount);
    game.tempAcquiredGoods[10] = ReadInt("UserExp", 0, 0, kMaxCount);
    LoadGoodsScrollsItemsKills(game);
}

// Resumes an event run. The caller supplies bossIdx at its full size, since entries are
// overwritten in place and none are added.
void InGameSaveManager::LoadInGameDataGameManager_Event(GameManager& game, std::vector<int32_t>& bossIdx) {
    if (!ModeSaves()) return;
    if (PlayerInfo* player = PlayerInfo::instance) {
        player->SelectHero(ReadInt("HeroIdx", player->Record().currentHeroIdx, 0, 99));
        player->SetWeaponType(ReadInt("PlayerWeaponType", player->Record().playerWeaponType, -1, 6));
        // The attack kind follows the run's weapon: a run started with the hero's own weapon kind (a
        // hero with no weapon worn) would otherwise resume with no attack at all.
        if (player->Record().playerWeaponType >= 1) player->SetPlayerAttackType();
    }
    game.chapterIdx = ReadInt("ChapterIdx", 0, 0, 7);
    game.tempAcquiredGoods[9] = ReadInt("Gold", 0, 0, kMaxCount);
    game.tempAcquiredGoods[10] = ReadInt("UserExp", 0, 0, kMaxCount);
    if (const auto bosses = ReadList("BossStageIdx", true)) {
        for (size_t i = 0; i < bosses->size() && i < bossIdx.size(); ++i) {
            // An element that does not read keeps the value the caller put there, so one damaged
            // entry does not shift the others.
            if ((*bosses)[i]) bossIdx[i] = *(*bosses)[i];
        }
        // Read only when the boss list is there; without the list currentStage keeps its value,
        // and loadIdx below is worked out from that.
        game.currentStage = ReadInt("StageIdx", 0, 0, 29);
    }
    // Turns the room number into an index into the run's order. In Event_Boss each room counts, so
    // room 7 gives 6. In other modes every fifth room adds no step: room 4 gives 3, room 5 gives 5
    // - 1 - 1 = 3, room 6 gives 4 and room 7 gives 5. Room 0 is handled apart, as the formulas
    // would give -1.
    const int32_t k = game.currentStage;
    if (k == 0)
        game.loadIdx = 0;
    else if (GameModeManager::CurrentMode() == GameMode::Event_Boss)
        game.loadIdx = k - 1;
    else
        game.loadIdx = k - 1 - k / 5;
    LoadGoodsScrollsItemsKills(game);
}

void InGameSaveManager::LoadInGameDataDevilCount(PlayerStatus& status) {
    hero_run_save::LoadDevilCount(status);
}

void InGameSaveManager::LoadInGameDataPlayerStatus(PlayerStatus& status, const GameManager& game) {
    // Hands over only the manager's requiredExp, so the hero loader does not depend on the manager
    // itself.
    hero_run_save::LoadPlayerStatus(status, game.requiredExp);
}

std::vector<int32_t> InGameSaveManager::LoadAcquiredSkills() {
    return hero_run_save::LoadAcquiredSkills();
}

// Returns true only when the panel was open and its whole offer is valid. A devil or angel offer
// is left in loadedOffer for the caller, while the three skill offers go straight to the UI
// manager and leave loadedOffer untouched.
bool InGameSaveManager::LoadInGameDataSelectPanelOnOff(int32_t idx) {
    switch (idx) {
        case 2: {
            // The flag is optional, so comparing it with true also turns away a missing one.
            if (ReadFlag("OnDevilPanel") != true) return false;
            const int32_t skill = PlayerPrefs::GetInt("OnDevilPanel0", -1);
            if (!ValidSkill(skill)) return false;
            // The -1 fills the recovery place, which this panel does not use.
            loadedOffer = {skill, -1};
            return true;
        }
        case 1: {
            if (ReadFlag("OnAngelPanel") != true) return false;
            const int32_t skill = PlayerPrefs::GetInt("OnAngelPanel0", -1);
            const int32_t recovery = PlayerPrefs::GetInt("OnAngelPanel1", -1);
            // Recovery is one of two choices, 0 or 1. A missing key reads as -1 and refuses the
            // whole offer, so no half-filled panel is shown.
            if (!ValidSkill(skill) || (recovery != 0 && recovery != 1)) return false;
            loadedOffer = {skill, recovery};
            return true;
        }
        case 0: {
            if (ReadFlag("OnSkillPanel") != true) return false;
            // Missing keys read as -1 and fail ValidSkill below, so one lost offer refuses all
            // three.
            const std::array<int32_t, 3> offers{PlayerPrefs::GetInt("OnSkillPanel0", -1),
                                                PlayerPrefs::GetInt("OnSkillPanel1", -1),
                                                PlayerPrefs::GetInt("OnSkillPanel2", -1)};
            // Three different skills, as a choice offers them.
            const std::set<int32_t> distinct(offers.begin(), offers.end());
            // The set drops repeats: offers 4, 4, 9 leave two entries against three and are
            // refused.
            if (!std::all_of(offers.begin(), offers.end(), ValidSkill) || distinct.size() != offers.size())
                return false;
            // Without a UI manager the offers are not passed on, yet the result is still true,
            // because it speaks only for the saved data.
            if (UIManager::instance)
                UIManager::instance->LoadSelectedSkillIdx(offers[0], offers[1], offers[2]);
            return true;
        }
        default:
            return false;
    }
}
