#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// One row of the weekly missions list, in the same three states as a daily row; its weekly-point icon
// is dimmed while the mission is in progress.
class WeeklyMissionPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> missionNameText;
    engine::Ref<engine::Text> missionAchieveText;
    engine::Ref<engine::Button> moveButton;
    engine::Ref<engine::Button> achieveButton;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::RectTransform> slideImageRT;
    float sliderOriginWidth = 485.0f;
    engine::Vector2 calcVec2;
    int32_t currentIdx = 0;
    engine::Ref<engine::Image> exp_image;
    engine::Color color_active{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color_deactive{0.5f, 0.5f, 0.5f, 1.0f};

    void InitMissionPanel1(int32_t k);
    void InitMissionPanel2(int32_t k);
    void ClearMissionPanel(int32_t k);
    void TouchAchieveButton();
    void TouchMoveButton();

private:
    void Fill(int32_t k, int32_t shown, int32_t condition, float width, bool active);
    void Shown(bool move, bool claim, bool cover);
};
