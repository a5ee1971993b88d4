#include "game/hero/info_slot_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"

InfoSlot* InfoSlotManager::Slot(size_t i) const {
    return i < infoSlots.size() ? infoSlots[i].get() : nullptr;
}

void InfoSlotManager::InitSlotPassive(int32_t _idx) {
    static constexpr int32_t kWithPassive[] = {3, 4, 7, 8, 9, 11, 12, 14, 15, 16, 17};
    static constexpr int32_t kShownAtOnce[] = {4, 8, 11, 16, 17};
    InfoSlot* passive = Slot(0);
    if (!passive) return;
    if (std::find(std::begin(kWithPassive), std::end(kWithPassive), _idx) == std::end(kWithPassive)) {
        passive->gameObject()->SetActive(false);
        return;
    }
    passive->InitSlot(0, _idx);
    if (std::find(std::begin(kShownAtOnce), std::end(kShownAtOnce), _idx) != std::end(kShownAtOnce))
        passive->OnSlot();
}

void InfoSlotManager::OnPassiveSlot() {
    if (InfoSlot* passive = Slot(0)) passive->OnSlot();
}

void InfoSlotManager::OffPassiveSlot() {
    if (InfoSlot* passive = Slot(0)) passive->OffSlot();
}

void InfoSlotManager::SwapPassiveSlotSprite(int32_t _idx) {
    if (InfoSlot* passive = Slot(0)) passive->SwapSlotSprite(_idx);
}

void InfoSlotManager::UpdatePassiveText(int32_t _value) {
    if (InfoSlot* passive = Slot(0)) passive->SetSlotText(_value);
}

void InfoSlotManager::SetPassiveSlotText(bool _flag) {
    InfoSlot* passive = Slot(0);
    if (!passive) return;
    if (_flag)
        passive->OnSlotText();
    else
        passive->OffSlotText();
}

void InfoSlotManager::UpdateSlotText(int32_t _idx, int32_t _value) {
    for (const auto& slot : infoSlots) {
        if (slot && slot->isUsed && slot->idx == _idx) {
            slot->SetSlotText(_value);
            return;
        }
    }
}

void InfoSlotManager::SetSlotSkill(int32_t _type, int32_t _idx) {
    shownSkills.emplace_back(_type, _idx);
    const int32_t count = static_cast<int32_t>(infoSlots.size());
    if (count < 2) return;  // no effect slots after the passive's
    if (nextSlotIdx >= count) {
        // The row's end was reached: pack the icons in use towards slot 1.
        nextSlotIdx = 1;
        for (int32_t i = 1; i < count; ++i) {
            InfoSlot* from = Slot(static_cast<size_t>(i));
            if (!from || !from->isUsed) continue;
            InfoSlot* to = Slot(static_cast<size_t>(nextSlotIdx));
            if (to && to != from) {
                to->InitSlot(from->slotType, from->idx);
                to->OnSlot();
            }
            ++nextSlotIdx;
            if (nextSlotIdx != i + 1) from->OffSlot();
        }
        // Every effect slot is in use: the new icon is not shown.
        if (nextSlotIdx >= count) return;
    }
    InfoSlot* slot = Slot(static_cast<size_t>(nextSlotIdx));
    if (!slot || slot->isUsed) return;
    slot->InitSlot(_type, _idx);
    slot->OnSlot();
    ++nextSlotIdx;
}

void InfoSlotManager::OffSlotSkill(int32_t _type, int32_t _idx) {
    for (size_t i = 1; i < infoSlots.size(); ++i) {
        InfoSlot* slot = Slot(i);
        if (slot && slot->isUsed && slot->slotType == _type && slot->idx == _idx) slot->OffSlot();
    }
}

void InfoSlotManager::ResetAllSlot() {
    for (size_t i = 1; i < infoSlots.size(); ++i)
        if (InfoSlot* slot = Slot(i)) slot->OffSlot();
}
