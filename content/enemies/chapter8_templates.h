#pragma once

namespace content::enemies {

// Registers the chapter 8 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id) and
// the boss rooms of the chapter's stages ("Stage/Ch8/Boss1" to "Boss5") whose bosses are built.
void RegisterChapter8Templates();

}  // namespace content::enemies
