#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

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

protected:
    void Awake() override;
    void OnDestroy() override;
};
