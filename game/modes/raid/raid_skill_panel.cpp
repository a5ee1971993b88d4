/*
 * Offers two rows of drawn raid skills and applies the row the player takes. InitSkillPanel draws
 * both rows and keeps their ids in `rows`, while the slots only display them. SelectSkillSet reads
 * `rows` later, so it has to come after InitSkillPanel. The choice then closes the panel and lets
 * the raid manager's turn clock run.
 */
#include "game/modes/raid/raid_skill_panel.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/modes/raid/raid_skill_slot.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// Also false when there is no player record or the hero is not owned.
bool CurrentHeroIs(int32_t idx, int32_t skin) {
    const PlayerInfo* record = PlayerInfo::instance;
    if (!record || record->Record().currentHeroIdx != idx) return false;
    const userHeroInfo* owned = record->Hero(idx);
    return owned && owned->heroSkin == skin;
}

}  // namespace

bool RaidSkillPanel::HasBonusSkill() {
    return CurrentHeroIs(0, 2);
}

std::vector<int32_t> RaidSkillPanel::DrawRow(int32_t count) {
    // Each draw picks among the pool's skills still below their maximum level for this row, so a pool that
    // cannot fill the row gives a shorter one instead of drawing forever.
    std::vector<int32_t> row =
        SkillManager::instance ? SkillManager::instance->GetRaidSkillRow(count) : std::vector<int32_t>{};
    std::sort(row.begin(), row.end(), std::greater<int32_t>());
    return row;
}

void RaidSkillPanel::FillRow(std::array<engine::Ref<RaidSkillSlot>, kSlots>& slots, std::vector<int32_t>& row,
                             bool bonus) {
    // A scratch copy shared by both rows, with -1 for an empty slot, so it is reset before each
    // fill. The copy loop has no bounds check: a row may hold at most kSlots ids.
    selectedSkillIdx.fill(-1);
    row = DrawRow(bonus ? kSlots : kSlots - 1);
    for (size_t i = 0; i < row.size(); ++i) selectedSkillIdx[i] = row[i];
    for (size_t i = 0; i < slots.size(); ++i) {
        RaidSkillSlot* slot = slots[i].get();
        if (!slot) continue;
        const bool shown = selectedSkillIdx[i] != -1;
        slot->gameObject()->SetActive(shown);
        if (shown) slot->SetSkill(selectedSkillIdx[i]);
        selectedSkillIdx[i] = -1;
    }
}

void RaidSkillPanel::InitSkillPanel() {
    const bool bonus = HasBonusSkill();
    FillRow(raidSkillSlots0, rows[0], bonus);
    FillRow(raidSkillSlots1, rows[1], bonus);
}

void RaidSkillPanel::SelectSkillSet(int32_t idx) {
    // Any other index takes no skill, yet the panel still closes and the clock still starts.
    if (idx == 0 || idx == 1) {
        if (SkillManager* skills = SkillManager::instance)
            for (const int32_t id : rows[static_cast<size_t>(idx)]) skills->SelectSkill(id, false);
    }
    if (UIManager* ui = UIManager::instance) ui->OffRaidSkillPanel();
    if (CurrentHeroIs(13, 22)) {
        if (PlayerStatus* status = PlayerStatus::instance) status->HeroSkin22();
    }
    if (GameModeManager* modes = GameModeManager::instance; modes && modes->raidGameManager)
        modes->raidGameManager->SetCanCalcTime(true);
    if (SoundManager* sound = SoundManager::instance) sound->PlaySkillSelect();
}
