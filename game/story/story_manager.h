#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"

// The story script player on a story panel.
class StoryManager : public engine::Behaviour {
public:
    // The chapter and part of the story started last.
    std::optional<int32_t> chapterIndex;
    std::optional<int32_t> part;
    int32_t initCount = 0;

    // Starts a chapter story part; part 3 is the lobby story told after clearing chapterIndex (chapter 0:
    // the story after the tutorial).
    void Init(int32_t chapterIndex, int32_t idx);

    // ---- least behaviour for the tutorial scene until the story player is built ----
    // The tutorial story's touch: ends the story at once as its last line does: stores the tutorial's
    // progress 2, hides the story panel and hands over to the tutorial flow's fade.
    void TouchTutorialInputPanel();
};
