#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/stage/roulette_box.h"

// The stage state of a run.
enum class GameState : int32_t {
    Loading = 0,
    Ready = 1,
    Start = 2,
    Clear = 3,
    MoveNextStage = 4,
    End = 5,
};

// The base of every stage mode manager: the run's state, chapter and room. It makes itself the mode
// holder's current manager when created and reports the scene ready to the scene flow when it starts
// (a resumed run at once; a run that waits for its start request sets `reportReadyOnStart` false and
// reports when the reply arrives).
class GameManager : public engine::Behaviour {
public:
    GameState gameState = GameState::Loading;
    int32_t chapterIdx = 0;
    // The room of the run, 0 at its first room.
    int32_t currentStage = 0;
    bool isAdsEnd = false;
    bool reportReadyOnStart = true;
    int32_t spawnCount = 0;

    // The room's roulette box.
    engine::Ref<RouletteBox> rubyRoulette;
    // Starts the hero's spawn sequence.
    void SpawnPlayer();
    // After a revive advertisement closed: waits 3 seconds, then ends the run (EndGame 1) unless the
    // revive cleared `isAdsEnd` meanwhile.
    void Ads_End_Game();
    // Ends the run with a result (1: the hero fell).
    void EndGame(int32_t result);
    int32_t endResult = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine AdsEndSequence();
    engine::CoroutineHandle adsEnd_;
};
