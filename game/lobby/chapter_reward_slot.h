#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One reward of a board of chapter rewards: can be claimed, not yet, or already claimed; the chapter's
// last reward (a final slot) shows what it pays and explains it when touched. The claim itself is made by
// the board's owner.
class ChapterRewardSlot : public engine::Behaviour {
public:
    int32_t myIdx = 0;
    int32_t myDifficulty = 0;  // 0 normal, 1 hell, 100 special
    bool isFinal = false;
    bool canGet = false;
    engine::Ref<engine::Image> stageBackgroundImage, stageSpecialImage, rewardImage, rewardBackgorundImage;
    engine::Ref<engine::GameObject> stageClearEffect, redMark, rewardBlock, explainBubble;
    engine::Ref<engine::Text> rewardAmountText, rewardAmountText_2, explainText;
    engine::Ref<engine::Button> rewardButton;
    // What a final slot shows: its amount texts, its icon (atlas and sprite, -1 none) and its explanation.
    std::string amountText, amountText2, explain;
    int32_t iconAtlas = -1, iconSprite = -1;
    bool explainShown = false;

    void InitSlotCanGet(int32_t idx, int32_t diff, bool final);
    void InitSlotCanNotGet(int32_t idx, int32_t diff, bool final);
    void InitSlotAlreadyGet(int32_t idx, int32_t diff, bool final);
    void TouchGetButton();
    void TouchExplainButton();

private:
    void Store(int32_t idx, int32_t diff, bool final);
    void Look(bool grey, bool clear, bool rewardGrey, bool mark, bool block, bool active);
};

// The board of chapter rewards; its open operation does nothing.
class ChapterScrollManager : public engine::Behaviour {
public:
    void OpenChapterRewardPanel() {}
};
