#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class CharacterSelectManager;

// One cell of the hero list: the hero's portrait (skin-aware, dimmed while not owned), grade badge and
// upgrade mark.
class HeroSelectSlot : public engine::Behaviour {
public:
    engine::Ref<CharacterSelectManager> characterSelectManager;
    int32_t slotIdx = 0;   // own position in the list, set in the scene
    int32_t heroIdx = -1;  // hero shown
    engine::Ref<engine::Image> heroSlotImage;
    engine::Ref<engine::Image> herGradeIamge;
    engine::Ref<engine::Text> heroNameText;  // the hero's name along the cell's foot
    bool canLevelUp = false;
    engine::Ref<engine::GameObject> levelUpButton;

    void InitSlot(int32_t hero);
    void TouchSlot();
    void UpdateCanlevelUp();
    void Check_Selected_Slot();
    void Init_Again();
};
