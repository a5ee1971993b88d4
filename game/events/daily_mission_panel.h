#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// One row of the daily missions list: in progress (move button), claimable (claim button) or claimed
// (cover). The row keeps only the mission it shows.
class DailyMissionPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rewardExpText;
    engine::Ref<engine::Text> missionNameText;
    engine::Ref<engine::Text> missionAchieveText;
    engine::Ref<engine::Button> moveButton;
    engine::Ref<engine::Button> achieveButton;
    engine::Ref<engine::GameObject> blockPanel;
    engine::Ref<engine::RectTransform> slideImageRT;
    float sliderOriginWidth = 505.0f;
    engine::Vector2 calcVec2;
    int32_t currentIdx = 0;

    // In progress: progress / condition with a partial bar.
    void InitMissionPanel1(int32_t k);
    // Claimable: condition / condition with a full bar and the claim button.
    void InitMissionPanel2(int32_t k);
    // Claimed: the cover over a full bar.
    void ClearMissionPanel(int32_t k);
    void TouchAchieveButton();
    void TouchMoveButton();

private:
    // Writes the name, points and bar of mission k; false when the design table has no row k.
    bool Fill(int32_t k, int32_t shown, int32_t condition, float width);
    void Shown(bool move, bool claim, bool cover);
};
