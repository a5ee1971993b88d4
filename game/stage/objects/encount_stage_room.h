#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class EncountStageManager;
class StageInfo;

// Runs an encounter gold room from its template: once the room is the one being played, the coin shower
// starts and the HUD countdown runs; when the countdown ends, the room ends (the goblin's timer, the
// coins, the shower) and its exit opens. The room holds its own clear until then, so that the goblin
// ending early leaves the hero the rest of the countdown to gather the coins.
class EncountStageRoom : public engine::Behaviour {
public:
    // The room's length; the HUD countdown is set to it each time a room starts, since one countdown
    // serves every encounter room of the run.
    static constexpr float kRoomSeconds = 30.0f;

    engine::Ref<StageInfo> stageInfo;
    engine::Ref<EncountStageManager> goldSpawner;
    bool started = false;
    bool ended = false;

    // Ends the room at once: what the countdown does when it runs out.
    void EndRoom();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartRoom();
    float elapsed_ = 0.0f;
};
