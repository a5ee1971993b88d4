/*
 * Fills PlayerStatus from the stored run values and hands the taken skills back as a list. Each
 * loader first asks RunSave::ModeSaves and changes nothing, or returns an empty list, when the
 * answer is no.
 */
#include "game/hero/hero_run_save.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/storage/player_prefs.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/run_save.h"
#include "game/battle_core/saved_values.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"

namespace hero_run_save {
namespace {

using engine::PlayerPrefs;
using saved_values::ReadFlag;
using saved_values::ReadInt;

constexpr int32_t kMaxCount = std::numeric_limits<int32_t>::max();

}  // namespace

void LoadDevilCount(PlayerStatus& status) {
    if (!RunSave::ModeSaves()) return;
    status.devilCount = ReadInt("DevilCount", 0, 0, 99);
}

// The maximum HP must already be set on the status, because it is both the fallback and the upper
// bound for the stored HP.
void LoadPlayerStatus(PlayerStatus& status, const std::array<int32_t, 13>& requiredExp) {
    if (!RunSave::ModeSaves()) return;
    // The table has 13 entries, so top is 12, and a level held to 1 to 12 can index it below.
    const int32_t top = static_cast<int32_t>(requiredExp.size()) - 1;
    status.level = ReadInt("PlayerLevel", 1, 1, top);
    status.currentExp = ReadInt("CurrentExp", 0, 0, kMaxCount);
    // Level 1 needs 300 whatever the table holds; level 5 takes requiredExp[5].
    status.requireExp = status.level == 1 ? 300 : requiredExp[static_cast<size_t>(status.level)];
    BattleEvents::expBar(status.currentExp, status.requireExp);
    status.myCurrentHp = ReadInt("PlayerCurrentHp", status.myMaxHp, 1, std::max(status.myMaxHp, 1));
    // From here on, a value with no stored key keeps what the status already holds.
    if (const std::optional<bool> f = ReadFlag("RubyResurrection")) status.isRubyResurrection = *f;
    if (PlayerPrefs::HasKey("UltimateCount"))
        status.myCurrentUltimateCount = ReadInt("UltimateCount", 0, 0, 99);
    if (PlayerPrefs::HasKey("LifeCount")) status.lifeCount = ReadInt("LifeCount", 1, 0, 99);
    if (const std::optional<bool> f = ReadFlag("EquipResItem")) status.isEquipResItem = *f;
    if (const std::optional<bool> f = ReadFlag("EquipItem33")) status.isEquipItem33 = *f;
}

std::vector<int32_t> LoadAcquiredSkills() {
    std::vector<int32_t> skills;
    if (!RunSave::ModeSaves()) return skills;
    const auto stored = saved_values::ReadList("AcquiredSkills", true);
    if (!stored) return skills;
    // Entries without a value are skipped one by one, so a bad entry does not lose the rest;
    // duplicates stay.
    for (const std::optional<int32_t>& id : *stored) {
        if (id && *id >= 0 && *id < SkillManager::kSkillCount) skills.push_back(*id);
    }
    return skills;
}

}  // namespace hero_run_save
