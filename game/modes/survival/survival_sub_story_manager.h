#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"

// The survival side story's dialogue player, as far as the castle's replay needs it: the castle prologue
// (part 3) holds the back key while it plays, and its end or its castle skip control takes the player
// into the survival stage. The dialogue's lines and the stage's own parts are not played here yet.
class SurvivalSubStoryManager : public engine::Behaviour {
public:
    static constexpr int32_t kSurvivalScene = 14;
    static constexpr int32_t kCastlePrologue = 3;

    // The part started last (-1 none).
    int32_t inGameStoryIdx = -1;
    // Called as the castle prologue leaves for the survival stage (the castle hides its interface).
    std::function<void()> leavingCastle;

    // Starts part idx; the castle prologue holds the back key.
    void Init(int32_t idx);
    // The prologue's end marker and its castle skip control: loads the survival scene.
    void SkipReplayCastle();
};
