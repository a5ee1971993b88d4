#pragma once

namespace content::scenes {

// Registers the event stage scene "Event_Stage": the stage interface and the chapter arena, played by
// the event manager with its generated rooms (two layouts of 14 and 17 slots), the chapter decorations
// of both arena halves and three obstacle and three water templates per chapter.
void RegisterEventStageScene();

}  // namespace content::scenes
