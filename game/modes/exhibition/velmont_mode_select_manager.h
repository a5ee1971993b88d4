#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class VitrineLobbyManager;

// The exhibition edition's mode select, its only way into the exhibition stage: it builds the hero
// lists, ends the loading screen and opens the difficulty choice of a game type.
class VelmontModeSelectManager : public engine::Behaviour {
public:
    static constexpr int32_t kStageGameType = 0;
    // The PvP points every exhibition visitor starts with.
    static constexpr int32_t kVisitorPvpPoint = 1000;

    // A visit that began here, without a signed-in record: every hero of the design data that the record
    // lacks is given to the visitor at this level and star count when the screen starts (0: none).
    int32_t visitorHeroLevel = 0;
    int32_t visitorHeroStar = 0;

    engine::Ref<VitrineLobbyManager> vitrineLobbyManager;
    int32_t gameType = 0;
    engine::Ref<engine::GameObject> difficultyPanel;

    void OpenDifficultyPanel(int32_t _gameType);
    // Difficulty 1000, 2000 or 3000: the stage type goes on to the hero select with it.
    void SelectDifficulty(int32_t diff);

protected:
    void Start() override;
};
