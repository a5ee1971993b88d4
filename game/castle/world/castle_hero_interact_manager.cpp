/*
 * Builds and refreshes the portrait list from the special manager's marks. InitSlots and
 * UpdateSlots both refill and sort `heroData` first and then fill the slots in that order, so on a
 * refresh the slots stay where they are and the heroes move between them. Changes of content or
 * size end in a layout rebuild.
 */
#include "game/castle/world/castle_hero_interact_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/castle/world/castle_hero_interact_slot.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// An unknown hero counts as grade 0.
int32_t Grade(int32_t heroIdx) {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto hero = data->heroInfo.find(heroIdx);
    return hero == data->heroInfo.end() ? 0 : hero->second.heroGrade;
}

}  // namespace

void CastleHeroInteractManager::Awake() {
    // Takes 40 percent of the screen height within the limits: 2000 gives 800, 1600 gives 640 and
    // is raised to 730, 3000 gives 1200 and is cut to 1100.
    expandSize = engine::Vector2(
        kWidth, engine::Mathf::Clamp(static_cast<float>(engine::Screen::height()) * 0.4f, 730.0f, 1100.0f));
}

void CastleHeroInteractManager::OrderHeroData() {
    heroData.clear();
    const CastleManager* castle = CastleManager::instance;
    const CastleHeroSpecialManager* special = castle ? castle->castleHeroSpecialManager.get() : nullptr;
    if (special) {
        for (size_t k = 0; k < special->heroMarks.size(); ++k) {
            const CastleHeroSpecialMark* mark = special->heroMarks[k].get();
            if (!mark) continue;
            // z remembers the mark's place in `heroMarks`, which the sort below would otherwise
            // lose.
            heroData.push_back(mark->hasData ? engine::Vector3Int(mark->heroIdx, 1, static_cast<int32_t>(k))
                                             : engine::Vector3Int(mark->heroIdx, 0, -1));
        }
    }
    // Stable, so heroes equal in both keys keep the order of the marks and do not swap places
    // between refreshes. An open hero of grade 1 still comes before a closed one of grade 5.
    std::stable_sort(heroData.begin(), heroData.end(),
                     [](const engine::Vector3Int& a, const engine::Vector3Int& b) {
                         if (a.y != b.y) return a.y > b.y;
                         return Grade(a.x) > Grade(b.x);
                     });
}

void CastleHeroInteractManager::SetUpSlot(CastleHeroInteractSlot& slot, const engine::Vector3Int& entry) {
    if (entry.y == 1) {
        slot.InitSlot(entry.x, true, entry.z);
    } else {
        slot.InitSlot(entry.x, false, -1);
    }
}

void CastleHeroInteractManager::Rebuild() {
    if (auto* rect = slotParent ? dynamic_cast<engine::RectTransform*>(slotParent.get()) : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void CastleHeroInteractManager::InitSlots() {
    OrderHeroData();
    interactSlots.clear();
    for (const engine::Vector3Int& entry : heroData) {
        if (!slotPrefab) break;
        engine::GameObject* made =
            engine::Instantiate(*slotPrefab, slotParent ? slotParent.get() : transform());
        tempSlot = made->GetComponent<CastleHeroInteractSlot>();
        if (!tempSlot) continue;
        SetUpSlot(*tempSlot, entry);
        interactSlots.push_back(tempSlot);
    }
    Rebuild();
}

// Creates and removes no slots: with 8 slots and 10 entries, the first 8 entries in the new order
// are shown.
void CastleHeroInteractManager::UpdateSlots() {
    OrderHeroData();
    for (size_t i = 0; i < interactSlots.size() && i < heroData.size(); ++i) {
        if (interactSlots[i]) SetUpSlot(*interactSlots[i], heroData[i]);
    }
    Rebuild();
}

void CastleHeroInteractManager::TouchToggleButton() {
    if (isExpand) {
        if (myRectTransform) myRectTransform->SetSizeDelta(engine::Vector2(kWidth, kFoldedHeight));
    } else {
        if (myRectTransform) myRectTransform->SetSizeDelta(expandSize);
    }
    Rebuild();
    // Flipped last, because the branch above reads the old state: an expanded list is the one to
    // fold.
    isExpand = !isExpand;
}
