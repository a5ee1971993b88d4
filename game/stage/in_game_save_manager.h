#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle_core/run_save.h"

class GameManager;
class PlayerStatus;

// The mid-run save of a stage scene: enough of a chapter or event run in the stored settings for it to
// continue from its last safe point. The tower, raid, dungeon and survival modes never save or resume:
// every operation but DeleteData and LoadInGameDataSelectPanelOnOff does nothing in them.
//
// The stored values are outside input (a damaged file, an edited one, an older build's): a value that
// does not parse, or lies outside what a run can hold, reads as absent or is clamped into range, and
// offers restored from it are checked again before they are shown.
class InGameSaveManager : public RunSave {
public:
    static InGameSaveManager* instance;
    static constexpr const char* splitS = ",";

    // ---- run start ----
    // A new chapter run: erases any save first, then the run frame (mode, hero, chapter, stage,
    // difficulty, room 0).
    static void SaveStartInfo(const GameManager& game);
    // A new event-stage run with the event manager's boss rooms.
    static void SaveStartInfo_Event(const GameManager& game, const std::vector<int32_t>& bossIdx);

    // ---- save points ----
    // The room-clear snapshot: hero level, experience and HP, the room, the run goods, items and kills.
    void SaveClearStage();
    // An offer panel opened (`isOn`, with its offered ids) or closed (ids -1): 0 skill choice, 1 angel,
    // 2 devil. A skill choice opening also takes the room-clear snapshot with the interrupted room.
    void SaveSelectPanelOnOff(int32_t idx, bool isOn, int32_t skillIdx0, int32_t skillIdx1,
                              int32_t skillIdx2);
    // A random skill was taken.
    void SaveSkill(int32_t skillIdx) override;
    void SaveUltimateCount() override;
    void SaveLifeCount() override;
    void SaveRubyResurrection() override;
    void SaveEquipResItem() override;
    void SaveEquipItem33() override;
    void SaveDailCount() override;
    // Stores the hero's current HP and saves the stored settings.
    void SavePlayerHp() override;
    void SaveHasInGameData(int32_t flag) override;

    // ---- resume ----
    static void LoadInGameDataGameManager(GameManager& game);
    static void LoadInGameDataGameManager_Event(GameManager& game, std::vector<int32_t>& bossIdx);
    static void LoadInGameDataDevilCount(PlayerStatus& status);
    // The hero's values: level, experience, HP and its one-time chances.
    static void LoadInGameDataPlayerStatus(PlayerStatus& status, const GameManager& game);
    // The random skills taken, in order (ids outside the skill range are dropped).
    static std::vector<int32_t> LoadAcquiredSkills();
    // Whether the offer panel idx (0 skill, 1 angel, 2 devil) was open; if so its saved ids, checked
    // again, go to their owner (the skill choice's offers to UIManager; the angel's and devil's to
    // `loadedOffer`). A saved offer that does not check reads as no offer.
    bool LoadInGameDataSelectPanelOnOff(int32_t idx);
    // The angel's or devil's offer last handed over: a skill id, and the angel's recovery kind.
    std::array<int32_t, 2> loadedOffer{-1, -1};

    // ---- end ----
    // Deletes every stored key of the mid-run save (but "LocalStoryIdx").
    void DeleteData();
    static void DeleteSavedRun();
    static const std::vector<std::string>& SaveKeys();

    // Whether the running mode saves its runs.
    static bool ModeSaves();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string tempString;
};
