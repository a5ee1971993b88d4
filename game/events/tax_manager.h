#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

class TaxHeroSlot;

// The lobby's daily tax income: gold and nine scroll kinds from the chapter progress's table row,
// raised by the owned heroes (grade and stars, and some heroes' own bonus) and by the running season
// pass; collected plainly or, after an advertisement, boosted. The backend grants the amounts.
class TaxManager : public engine::Behaviour {
public:
    static constexpr int32_t kScrollKinds = 9;
    static constexpr int32_t kGoldPercentType = 99;
    // The progress a step of the income table covers, and the least progress that opens the panel.
    static constexpr int32_t kStagesPerRow = 20;

    // The gold shown for a multiplier and a base amount, rounded half to even in single precision.
    static int32_t ShownGold(float goldBuff, int32_t taxGold);
    // The boosted amount of a shown amount (one and a half times, halves to even).
    static int32_t Boosted(float amount);
    // A hero's share of the gold bonus in percent: (grade × 2 − 4), times (stars + 1) when owned.
    static int32_t HeroPercent(int32_t heroGrade, bool owned, int32_t heroStar);
    // A starred hero's own bonus: the first value from one star, the second added from four stars.
    static int32_t HeroExtra(const std::vector<int32_t>& rewardCount, int32_t heroStar);

    // ---- state ----
    float goldBuff = 1.0f;
    std::array<int32_t, kScrollKinds> scrollCountArr{};
    bool canTouch = false;
    // The claim asked of the advertisement service waits for its answer.
    bool boostedInFlight = false;

    // ---- widgets ----
    engine::Ref<PopupFade> taxPanel;
    std::array<engine::Ref<engine::GameObject>, 2> claimButtons;  // the claim button, the collected state
    engine::Ref<engine::GameObject> redHightlight;
    std::array<engine::Ref<engine::GameObject>, 1 + kScrollKinds> rewardSlots;
    std::array<engine::Ref<engine::Text>, 1 + kScrollKinds> rewardTexts;
    std::vector<engine::Ref<TaxHeroSlot>> taxHeroSlots;
    std::vector<engine::Ref<engine::RectTransform>> heroSlotRectT;
    engine::Ref<engine::RectTransform> passRectT;
    std::array<engine::Ref<engine::Image>, 2> passImages;
    engine::Ref<engine::RectTransform> explianRectT;
    engine::Ref<engine::Animator> explainAnimator;
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::Image> explainGoodsImage;
    engine::Ref<engine::Text> explainGoodsText;
    engine::Ref<PopupFade> rewardPanel;
    std::array<engine::Ref<engine::Text>, 1 + kScrollKinds> rewardPanelTexts;
    engine::Ref<PopupFade> adPanel;
    std::array<engine::Ref<engine::Text>, 1 + kScrollKinds> adSlotTexts;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> freeButton;
    engine::Ref<engine::GameObject> checkPanelAdButton;
    engine::Ref<engine::GameObject> checkPanelFreeButton;

    void OpenPanel();
    void TouchAcquireButton(int32_t type);
    void OpenAdPanel();
    void ShowHeroInfo(int32_t slotIdx, int32_t heroIdx);
    void ShowSeasonPassInfo();
    void OffHeroInfo();
    // A collection succeeded (also the advertisement service after a boosted claim).
    void End_Success();
    // A boosted claim failed or was not granted: the claim can be tried again.
    void End_Failed();
    void InitPanel();

protected:
    void Awake() override;
    void Start() override;

private:
    // The boosted claim's buttons take a press only while today's income is still to collect: once it
    // is collected they show as unavailable, so that a press on them is not met with nothing.
    void ShowBoostOpen(bool open);
    int32_t taxGold = 0;
    void ShowGold();
    void ShowExplain(engine::RectTransform* at);
};
