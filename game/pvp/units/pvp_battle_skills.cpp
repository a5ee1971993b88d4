// What the battle skills in force do to a PvP unit: the stat changes at their beginning and end, the
// rage of skill 6 and the counters the attacks read.
#include <algorithm>

#include "engine/core/game_object.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/skills/pvp_skill_screens.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

// The attack type a battle skill serves (0: every unit).
int32_t SkillType(int32_t idx) {
    // Skills 11 to 14, 15 to 18 and 19 to 22 serve attack types 1, 2 and 3. OnSkill and OffSkill
    // both filter by this, so a unit that was not given a change does not have it taken away.
    if (idx >= 11 && idx <= 14) return 1;
    if (idx >= 15 && idx <= 18) return 2;
    if (idx >= 19 && idx <= 22) return 3;
    return 0;
}

}  // namespace

// Half the health percentage, as a whole number: 600 of 1000 health is 60 percent and gives 30. A
// maximum of 0 gives 0 and avoids the division.
int32_t PvpHeroStatus::RageValue() const {
    if (myMaxHp == 0) return 0;
    const float percent = static_cast<float>(myCurrentHp) / static_cast<float>(myMaxHp) * 100.0f;
    return pvp_rules::Truncate(percent) / 2;
}

// Keeps the damage bonus of skill 6 at 50 minus rageFactor by applying only the difference. When
// health falls from 60 to 20 percent the factor goes from 30 to 10, UpdateDamage gets 20, and the
// bonus rises from 20 to 40. Damaged calls this after each health change while the skill is in
// force.
void PvpHeroStatus::CalcRageSkill() {
    const int32_t a = std::clamp(RageValue(), 0, 50);
    if (a != rageFactor) UpdateDamage(rageFactor - a);
    rageFactor = a;
}

void PvpHeroStatus::OnSkill(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(mySkills.size())) return;
    // Counted before the type check, so the counter also rises on units whose attack type the
    // skill does not serve. OffSkill lowers it in the same order.
    mySkills[static_cast<size_t>(idx)] += 1;
    const int32_t type = SkillType(idx);
    if (type != 0 && type != attackType) return;
    switch (idx) {
        case 0:
            UpdateDamage(30);
            break;
        case 1:
            UpdateAttackSpeed(20);
            break;
        case 2:
            // A single heal of 30 percent of maximum health, 300 for 1000; nothing is taken back
            // when the skill ends.
            RecoveryHp(pvp_rules::Truncate(static_cast<float>(myMaxHp) * 0.3f), false);
            break;
        case 3:
            UpdateCriRate(20);
            break;
        case 4:
            UpdateCriDamge(50);
            break;
        case 5:
            // While this counter is above 0, Damaged ignores every hit. The skill shows its own
            // effect object and returns, so the common aura below is not started.
            SetShown(skillEffects.empty() ? engine::Ref<engine::GameObject>() : skillEffects[0], true);
            return;
        case 6: {
            // RageValue is not clamped here, so CalcRageSkill runs straight after to bring the
            // factor into 0 to 50. At 120 percent health the factor is 60 and the bonus -10; the
            // correction adds 10 and leaves 0.
            const int32_t a = RageValue();
            rageFactor = a;
            UpdateDamage(50 - a);
            CalcRageSkill();
            break;
        }
        case 7:
            skill7Cnt = 0;
            break;
        case 11:
            myEnemyAttackRange += 1.0f;
            break;
        case 12:
            UpdateDamageDecrease(25);
            break;
        case 13:
            if (myController) myController->StartSkill23();
            break;
        case 14:
            UpdateCriDamge(100);
            UpdateDamageDecrease(-20);
            break;
        case 15:
            UpdateDamage(-25);
            break;
        case 16:
            UpdateDamage(-15);
            break;
        case 17:
            UpdateDamage(-10);
            break;
        case 18:
            UpdateDamage(-10);
            UpdateAttackSpeed(-10);
            break;
        case 19:
            magicExplosionRange += 1.0f;
            break;
        case 20:
            UpdateDamage(-10);
            UpdateAttackSpeed(-10);
            break;
        case 21:
            UpdateDamage(-15);
            break;
        case 22:
            UpdateDamage(-15);
            break;
        default:
            // 8, 9, 10 act on the field; 23 and above have no effect on units.
            return;
    }
    if (mySkillBuffEffect) mySkillBuffEffect->InitEffect(idx);
}

// Undoes OnSkill with the opposite amounts, so a value changed in one switch must be changed in
// the other. An end without a matching beginning is ignored, which keeps the counter from going
// negative and the stats from being lowered twice.
void PvpHeroStatus::OffSkill(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(mySkills.size()) || mySkills[static_cast<size_t>(idx)] <= 0)
        return;
    mySkills[static_cast<size_t>(idx)] -= 1;
    const int32_t type = SkillType(idx);
    if (type != 0 && type != attackType) return;
    switch (idx) {
        case 0:
            UpdateDamage(-30);
            break;
        case 1:
            UpdateAttackSpeed(-20);
            break;
        case 3:
            UpdateCriRate(-20);
            break;
        case 4:
            UpdateCriDamge(-50);
            break;
        case 5:
            SetShown(skillEffects.empty() ? engine::Ref<engine::GameObject>() : skillEffects[0], false);
            break;
        case 6:
            // Removes exactly the bonus in force: with a factor of 10 the bonus is 40 and
            // UpdateDamage gets -40.
            UpdateDamage(rageFactor - 50);
            break;
        case 7:
            skill7Cnt = 0;
            break;
        case 11:
            myEnemyAttackRange -= 1.0f;
            break;
        case 12:
            UpdateDamageDecrease(-25);
            break;
        case 14:
            UpdateCriDamge(-100);
            UpdateDamageDecrease(20);
            break;
        case 15:
            UpdateDamage(25);
            break;
        case 16:
            UpdateDamage(15);
            break;
        case 17:
            UpdateDamage(10);
            break;
        case 18:
            UpdateDamage(10);
            UpdateAttackSpeed(10);
            break;
        case 19:
            magicExplosionRange -= 1.0f;
            break;
        case 20:
            UpdateDamage(10);
            UpdateAttackSpeed(10);
            break;
        case 21:
            UpdateDamage(15);
            break;
        case 22:
            UpdateDamage(15);
            break;
        default:
            break;
    }
}
