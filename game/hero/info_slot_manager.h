#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/hero/info_slot.h"

// The in-stage status row: the hero's passive in slot 0 and, after it, one icon per running timed
// effect. The hero switches the icons on and off as its effects start and end.
class InfoSlotManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<InfoSlot>> infoSlots;
    // Where the next effect icon goes.
    int32_t nextSlotIdx = 1;

    void InitSlotPassive(int32_t _idx);
    void OnPassiveSlot();
    void OffPassiveSlot();
    void SwapPassiveSlotSprite(int32_t _idx);
    void UpdatePassiveText(int32_t _value);
    void SetPassiveSlotText(bool _flag);
    // The number of the first used slot showing id _idx.
    void UpdateSlotText(int32_t _idx, int32_t _value);
    // Adds the icon of a running effect (kind, id) after the others; when the row's end is reached the
    // icons are packed towards slot 1 first. Nothing is added while the next slot is still in use.
    void SetSlotSkill(int32_t _type, int32_t _idx);
    // Hides and frees every used effect slot showing that kind and id.
    void OffSlotSkill(int32_t _type, int32_t _idx);
    // Hides and frees every effect slot (a raid hero swap).
    void ResetAllSlot();

    // Every effect icon asked for, in order (what the hero reported, shown or not).
    std::vector<std::pair<int32_t, int32_t>> shownSkills;

private:
    InfoSlot* Slot(size_t i) const;
};
