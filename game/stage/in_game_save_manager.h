#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

class GameManager;

// The mid-run save of a stage scene.
class InGameSaveManager : public engine::Behaviour {
public:
    static InGameSaveManager* instance;

    // Stores the hero's current HP under "PlayerCurrentHp" and saves the stored settings; does nothing in
    // the tower, raid, dungeon and survival modes, whose runs are not resumed.
    void SavePlayerHp();

    // Deletes every stored key of the mid-run save.
    void DeleteData();
    // The same without a save manager in the scene (the lobby discards saved runs on arrival).
    static void DeleteSavedRun();
    // The stored keys of the mid-run save.
    static const std::vector<std::string>& SaveKeys();

    // A new chapter run: the run frame (mode, hero, chapter, stage, difficulty, room 0).
    static void SaveStartInfo(const GameManager& game);
    // Restores the run frame and the run goods of a saved chapter run into the manager.
    static void LoadInGameDataGameManager(GameManager& game);
    // The room-clear snapshot: room number, run goods, items and kills.
    void SaveClearStage();
    // Whether the offer panel idx (0 skill, 1 angel, 2 devil) was open when the run was saved.
    bool LoadInGameDataSelectPanelOnOff(int32_t idx);

protected:
    void Awake() override;
    void OnDestroy() override;
};
