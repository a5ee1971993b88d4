#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/event_draw_load_output.h"
#include "game/foundation/popups/popup_fade.h"

class EventDrawManager;

// One card of the draw board: a board position showing a card number, face down or drawn.
class EventDrawSlot : public engine::Behaviour {
public:
    engine::Ref<EventDrawManager> drawManager;
    int32_t slotIdx = 0;
    int32_t rewardIdx = 0;
    bool isGetReward = true;
    engine::Ref<engine::Image> myBackground, rewardImage;
    std::array<std::shared_ptr<engine::Sprite>, 2> backgroundSprites;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::GameObject> blockPanel;

    void InitSlot(int32_t position, int32_t card, bool drawn);
    void TouchDrawSlot();
};

// The event draw of the even seasons: 30 cards laid out from the season's seed, one free draw a day and
// one more after an advertisement, and three rewards for 10, 20 and 30 draws in the season. The backend
// confirms every draw and names the hero of a hero card; this screen then credits the card's reward.
class EventDrawManager : public engine::Behaviour {
public:
    static constexpr int32_t kCards = 30;
    static constexpr int32_t kSwaps = 1083;

    // The card number at each board position for a season's seed.
    static std::array<int32_t, kCards> Placement(int32_t seed);

    std::optional<EventDrawLoad_Output> myData;
    std::array<int32_t, kCards> rewardIdxArr{};
    std::vector<bool> isGetRewardList;
    std::array<engine::Ref<EventDrawSlot>, kCards> drawSlots;
    int32_t remainCnt = 0;
    int32_t selectedSlotIdx = -1;
    engine::Ref<engine::Text> remainCntText;
    engine::Ref<engine::GameObject> adsButton, freeDrawButton;
    engine::Ref<PopupFade> checkPanel, rewardPanel, rewardCumulativeListPanel, detailPanel;
    engine::Ref<engine::Image> reward_image;
    engine::Ref<engine::Text> reward_count, reward_name;
    engine::Ref<engine::Text> rewardCumulativeText;
    std::array<engine::Ref<engine::Text>, 3> rewardCumulativeSlotTexts, cumulativeRewardTexts;
    std::array<engine::Ref<engine::Button>, 3> cumulativeRewardSlotButtons;
    std::array<engine::Ref<engine::Image>, 3> cumulativeRewardSlotBlocks;
    std::array<engine::Ref<engine::GameObject>, 3> cumulativeRewardSlotEffects;
    std::array<std::shared_ptr<engine::Sprite>, 2> slotBackgroundSprites_0;

    void Open_Panel();
    void OpenCheckPanel(int32_t position);
    void TouchDrawButton();
    void TouchShowAdButton();
    void ReturnDrawAdsCallback(const std::string& code);
    void TouchCumulativeListButton();
    void TouchCumulativeReward(int32_t threshold);
    void OpenDetailPanel();

    // A card's face: atlas and sprite of its icon and its count label.
    struct CardFace {
        int32_t atlas = 0;
        int32_t sprite = 0;
        std::string label;
    };
    static CardFace FaceOf(int32_t card);

private:
    void SetButton();
    void RefreshCumulative();
    void ShowResult(int32_t card, int32_t hero);
    static void Credit(int32_t card, int32_t hero);
};
