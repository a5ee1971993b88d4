#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One of the level-up panel's three offers: the skill it holds and whether it may be taken now (not
// while the panel's opening plays or a reroll is being asked for).
class SkillButton : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int32_t skillIdx = -1;
    bool canSelect = false;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Image> skillCategory;
    engine::Ref<engine::Text> skillNameText;

    // Puts skill `_idx` on the button (locked until the opening ends); -1 leaves it empty and hidden.
    void SetSkill(int32_t _idx);
    // The touch: takes the skill and closes the panel, when the button is selectable and holds one.
    void TouchSkillButton();
    // The button's click: the touch, only for a press that began while the offer could be taken. The
    // offers come up under a finger still tapping through what came before them (a story, the opening),
    // and a press begun then would take a card the player never saw.
    void TouchSkillButtonFromPress();

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    bool pressBegunSelectable_ = false;
};
