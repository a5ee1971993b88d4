#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The battle-skill face of a draw slot: shows the drawn skill (icon, name, background by kind) and its
// price (100), uses it when touched and opens its detail when held for more than 0.35 s.
class PvpSkillSlot : public engine::Behaviour {
public:
    static constexpr float kLongPress = 0.35f;

    int32_t slotIdx = 0;
    int32_t skillIdx = -1;
    int32_t skillGrade = 0;
    int32_t skillType = 0;
    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> requiredGoldText;
    engine::Ref<engine::Image> skillImage, backgroundImage;
    engine::Ref<engine::GameObject> blockPanel;
    bool isStartTouch = false;
    float pressedTime = 0.0f;
    bool isOnDetail = false;

    void InitSlot(int32_t skillIdx, int32_t skillGrade);
    void OffSlot();
    void UpdateGoldUI();
    void TouchSlot();
    int32_t GetSkillIdx() const { return skillIdx; }
    void CanUse();
    void CannotUse();
    // The long press: pointer down and up over the slot.
    void PointerDown();
    void PointerUp();

protected:
    void Update() override;
};
