#pragma once

namespace content::stage {

// The encounter gold room, "Stage/EncountStage": a room with the gold goblin in its (hidden) monster
// group, the coin shower (off until the room starts) and the component that starts the room once it is
// played, runs the HUD countdown and ends the room and opens its exit when the countdown runs out. Also
// its coin, "Stage/EncountGold". The room stands where its builder places it; it has no walls of its own.
void RegisterEncountStageTemplates();

inline constexpr const char* kEncountStagePath = "Stage/EncountStage";
inline constexpr const char* kEncountGoldPath = "Stage/EncountGold";

}  // namespace content::stage
