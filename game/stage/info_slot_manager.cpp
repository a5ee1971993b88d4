#include "game/stage/info_slot_manager.h"

void InfoSlotManager::SetSlotSkill(int32_t kind, int32_t id) {
    shownSkills.emplace_back(kind, id);
}
