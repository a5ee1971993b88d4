#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One icon of the status row: the hero's passive (slot 0) or one running timed effect, some with a
// number.
class InfoSlot : public engine::Behaviour {
public:
    // Kinds: 0 the hero's passive, 1 a skill effect, 2 a buff or debuff, 3 a hero active running, 4 a hero
    // passive effect, 5 a skill effect with a counter.
    bool isUsed = false;
    int32_t slotType = -1;
    int32_t idx = 0;
    engine::Ref<engine::Image> slotImage;
    engine::Ref<engine::Text> slotText;

    // Takes the slot for an effect: its icon and whether it shows a number.
    void InitSlot(int32_t _type, int32_t _idx);
    void OnSlot();
    // Hides the slot and frees it.
    void OffSlot();
    void OnSlotText();
    void OffSlotText();
    // Writes the number for the slots that keep one (ids 8, 12 and 17; id 72 of kind 5).
    void SetSlotText(int32_t _value);
    void SwapSlotSprite(int32_t _idx);

    // The atlas of a kind's icons; -1 for a kind without one.
    static int32_t AtlasOf(int32_t type);
};
