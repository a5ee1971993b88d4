/*
 * Keeps the stage's row of skill icons as a plain list in display order, repeats included, and the
 * numbers of counter icons in a second list keyed by id alone. A number is taken only while an
 * icon with its id is shown.
 */
#include "game/stage/info_slot_manager.h"

#include <algorithm>

void InfoSlotManager::SetSlotSkill(int32_t kind, int32_t id) {
    shownSkills.emplace_back(kind, id);
}

// ---- What the random skills use of the row ----

void InfoSlotManager::OffSlotSkill(int32_t kind, int32_t id) {
    // The icon's entry in slotTexts is left in place.
    std::erase(shownSkills, std::make_pair(kind, id));
}

void InfoSlotManager::UpdateSlotText(int32_t id, int32_t value) {
    const auto shown = std::find_if(shownSkills.begin(), shownSkills.end(),
                                    [id](const std::pair<int32_t, int32_t>& s) { return s.second == id; });
    if (shown == shownSkills.end()) return;
    const auto kept = std::find_if(slotTexts.begin(), slotTexts.end(),
                                   [id](const std::pair<int32_t, int32_t>& t) { return t.first == id; });
    if (kept == slotTexts.end())
        slotTexts.emplace_back(id, value);
    else
        kept->second = value;
}
