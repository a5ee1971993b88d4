// The equipment page: the scroll list with its special entries and the hero-token list, and what follows
// a change of their counts.
#include <algorithm>

#include "engine/core/resources.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_rules.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/mastery_manager.h"
#include "game/lobby_core/tap_manager.h"

namespace {

// The ordinary kinds run from 0 to 12 and use the cell with their own number. The special entries
// start at 13 and need the table below, because their cells have other numbers.
constexpr int32_t kScrollKinds = 13;
// The special entries and the cells that show them.
constexpr std::pair<int32_t, int32_t> kSpecialCells[] = {{13, 15}, {14, 22}, {15, 23}};

void CheckCurrentHero() {
    if (CharacterSelectManager* heroPage = LobbyItemPages::characterSelect())
        heroPage->CanLevelUpCurrentHero();
}

void CheckMastery(int32_t masteryType) {
    if (MasteryManager* mastery = LobbyItemPages::mastery()) mastery->CanLevelUpMastery(masteryType);
}

// A number out of range and an empty place both come back as null, so callers have one test to
// make.
ScrollSlot* ScrollCell(const std::vector<engine::Ref<ScrollSlot>>& cells, int32_t n) {
    return n >= 0 && n < static_cast<int32_t>(cells.size()) ? cells[static_cast<size_t>(n)].get() : nullptr;
}

}  // namespace

// Draws the counts, then refreshes what depends on them: the marks of the worn items, the current
// hero and the masteries.
void Inventory::InitUserScroll() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (player) {
        for (int32_t k = 0;
             k < kScrollKinds && k < static_cast<int32_t>(player->Record().userScrollInfo.size()); ++k) {
            // Kinds at 0 are left as they are.
            if (player->Record().userScrollInfo[k] > 0) {
                if (ScrollSlot* cell = ScrollCell(scrollSlots, k)) cell->SetScrollSlot(k);
            }
        }
    }
    RebuildLayouts();
    InitEquipItemLevelUp();
    CheckCurrentHero();
    for (int32_t m = 1; m <= 3; ++m) CheckMastery(m);
}

// Only turns cells on. An entry that has fallen to 0 is hidden by UpdateScrollSlotSpecial, not
// here.
void Inventory::InitUserScrollSpecial() {
    for (const auto& [cellIdx, entry] : kSpecialCells) {
        const std::optional<int32_t> count = ScrollSlot::SpecialCount(entry);
        ScrollSlot* cell = ScrollCell(scrollSlots, cellIdx);
        if (count && *count > 0 && cell) {
            cell->SetScrollSlotSpecial(entry);
            cell->gameObject()->SetActive(true);
        }
    }
    RebuildLayouts();
}

void Inventory::UpdateScrollSlotSpecial(int32_t entry) {
    for (const auto& [cellIdx, special] : kSpecialCells) {
        if (special != entry) continue;
        ScrollSlot* cell = ScrollCell(scrollSlots, cellIdx);
        if (!cell) break;
        cell->SetScrollSlotSpecial(entry);
        // An entry with no count to read is treated as 0 and its cell is hidden.
        cell->gameObject()->SetActive(ScrollSlot::SpecialCount(entry).value_or(0) >= 1);
    }
    RebuildLayouts();
}

// Changes the count of one ordinary kind, where a negative change spends scrolls, then refreshes
// only what that kind can affect. Kinds from 13 up are turned away.
void Inventory::UpdateScrollSlot(int32_t scrollIdx, int32_t change) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || scrollIdx < 0 || scrollIdx >= kScrollKinds) return;
    // A change the record refuses (before the login fill, or one that would leave the range) still
    // redraws the cell with the count as it is.
    player->ChangeScrolls({{scrollIdx, change}});
    if (ScrollSlot* cell = ScrollCell(scrollSlots, scrollIdx)) cell->SetScrollSlot(scrollIdx);
    RebuildLayouts();

    if (const std::optional<int32_t> slot = item_rules::EquipSlotOfType(scrollIdx)) {
        ItemSlot* cell = *slot < static_cast<int32_t>(equipSlots.size()) ? equipSlots[*slot].get() : nullptr;
        // The old state must be read before the mark is switched. The tab's count moves only when
        // the mark changes, so it stays equal to the number of marked slots. Going from 5 scrolls
        // to 2 with 3 needed turns the mark off and takes 1 from the count, while going from 5 to
        // 4 leaves it alone.
        const bool wasOn = cell && cell->canLevelUp;
        if (CanLevelUpEquipItem(*slot)) {
            if (!wasOn && TapManager::instance) TapManager::instance->UpdateLevelUpEquipItemCount(1, false);
            if (cell) cell->OnUpImage();
        } else {
            if (wasOn && TapManager::instance) TapManager::instance->UpdateLevelUpEquipItemCount(-1, false);
            if (cell) cell->OffUpImage();
        }
    } else if (scrollIdx >= 9 && scrollIdx <= 11) {
        // Kinds 9, 10 and 11 belong to mastery types 1, 2 and 3, so kind 10 checks type 2.
        CheckMastery(scrollIdx - 8);
    }
    CheckCurrentHero();
}

// ---- hero tokens ----

std::vector<int32_t> Inventory::TokenOrder(bool withTokensOnly) const {
    std::vector<int32_t> heroes;
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return heroes;
    for (const auto& [key, hero] : data->heroInfo) {
        // A hero beyond the end of the token list counts as having 0 tokens.
        const int32_t tokens =
            key >= 0 && key < static_cast<int32_t>(player->Record().userHeroTokenInfo.size())
                ? player->Record().userHeroTokenInfo[static_cast<size_t>(key)]
                : 0;
        if (!withTokensOnly || tokens > 0) heroes.push_back(key);
    }
    // Higher grades come first, and within a grade the lower heroIdx: a grade 3 hero with index 7
    // stands before a grade 2 hero with index 1. The lookups cannot miss, since the keys were
    // taken from the same table.
    std::stable_sort(heroes.begin(), heroes.end(), [data](int32_t a, int32_t b) {
        const HeroInfo& ha = data->heroInfo.at(a);
        const HeroInfo& hb = data->heroInfo.at(b);
        if (ha.heroGrade != hb.heroGrade) return ha.heroGrade > hb.heroGrade;
        return ha.heroIdx < hb.heroIdx;
    });
    return heroes;
}

// The list is indexed by hero, so its places can be empty. With create set, an empty place gets a
// new cell from the prefab, stored through the reference for later calls. Without it, the result
// is null for a hero who has no cell yet.
HeroTokenSlot* Inventory::TokenCell(int32_t hero_index, bool create) {
    if (hero_index < 0 || hero_index >= static_cast<int32_t>(heroTokenSlots.size())) return nullptr;
    engine::Ref<HeroTokenSlot>& place = heroTokenSlots[static_cast<size_t>(hero_index)];
    if (!place && create && obj_heroTokenSlot) {
        engine::GameObject* made =
            engine::Instantiate(*obj_heroTokenSlot, heroTokenList ? heroTokenList.get() : transform());
        if (made) place = made->GetComponent<HeroTokenSlot>();
    }
    return place.get();
}

void Inventory::CreateUserHeroToken() {
    for (const int32_t h : TokenOrder(true)) {
        if (HeroTokenSlot* cell = TokenCell(h, true)) cell->SetHeroTokenSlot(h);
    }
    RebuildLayouts();
}

// Goes through heroes without tokens too, so that a cell whose count fell to 0 is redrawn. Such
// heroes get no new cell.
void Inventory::InitUserHeroToken() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    for (const int32_t h : TokenOrder(false)) {
        const bool has = h < static_cast<int32_t>(player->Record().userHeroTokenInfo.size()) &&
                         player->Record().userHeroTokenInfo[h] >= 1;
        if (HeroTokenSlot* cell = TokenCell(h, has)) cell->SetHeroTokenSlot(h);
    }
    RebuildLayouts();
}

void Inventory::UpdateHeroTokenSlot(int32_t hero_index) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const bool has = hero_index >= 0 &&
                     hero_index < static_cast<int32_t>(player->Record().userHeroTokenInfo.size()) &&
                     player->Record().userHeroTokenInfo[hero_index] >= 1;
    // Same rule as in InitUserHeroToken: a first token creates the cell, and a count of 0 only
    // redraws one that is already there.
    if (HeroTokenSlot* cell = TokenCell(hero_index, has)) cell->SetHeroTokenSlot(hero_index);
    CheckCurrentHero();
    RebuildLayouts();
}
