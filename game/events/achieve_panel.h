#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// One row of the achievements list: claimable (full bar, claim button on) or in progress.
class AchievePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> achieveNameText;
    engine::Ref<engine::RectTransform> achieveSliderIamge;
    float sliderOriginWidth = 485.0f;
    engine::Vector2 calcVec2;
    engine::Ref<engine::Text> achieveSliderText;
    engine::Ref<engine::Text> achieveRewardText;
    engine::Ref<engine::Button> achieveRewardButton;
    int32_t currentIdx = 0;

    void InitAchievePanel1(int32_t k);
    void InitAchievePanel2(int32_t k);
    void TouchRewardButton();

private:
    // Writes the name, reward and progress text of achievement k and the bar; the target is
    // paid-out progress plus one tier.
    void Fill(int32_t k, bool claimable);
};
