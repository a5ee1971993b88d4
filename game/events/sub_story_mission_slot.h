#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class SubStoryPanelManager;

// One milestone row of the side-story event panel: mission 1 is the first clear, mission i >= 2 asks
// for 100 × i − 100 tokens.
class SubStoryMissionSlot : public engine::Behaviour {
public:
    static constexpr float kBarHeight = 55.0f;
    // The tokens mission i asks (1 for mission 1's single condition).
    static int32_t Target(int32_t i) { return i <= 1 ? 1 : 100 * i - 100; }

    engine::Ref<SubStoryPanelManager> subStoryPanelManager;
    int32_t currentIdx = 0;
    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Text> missionAchieveText;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardCntText;
    engine::Ref<engine::RectTransform> slideImageRT;
    float sliderOriginWidth = 620.0f;
    engine::Vector2 calcVec2;
    engine::Ref<engine::GameObject> achieveButton;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::Animator> myAnimator;

    void InitMissionPanel_No(int32_t i);
    void InitMissionPanel_Ready(int32_t i);
    void ClearMissionPanel(int32_t i);
    void TouchAchieveButton() {}

private:
    void CommonTexts(int32_t i);
    void SetBar(engine::Vector2 size);
};
