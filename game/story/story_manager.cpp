#include "game/story/story_manager.h"

void StoryManager::Init(int32_t chapter, int32_t idx) {
    chapterIndex = chapter;
    part = idx;
    ++initCount;
}
