#include "game/hero/player_status_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/hero/player_status.h"

namespace {

// These pieces open a color tag that the end strings below close, so a line needs exactly one of
// each. In kPlusTag the plus stands before the tag and keeps the text's own color.
constexpr const char* kTag = "<color=white>  ";
constexpr const char* kPlusTag = " +<color=white>  ";
constexpr const char* kEnd = "</color>";
constexpr const char* kPercentEnd = "%</color>";
constexpr const char* kSecondsEnd = " s</color>";

// A missing record or slot gives an empty label; the line still shows its value.
std::string SlotName(int32_t slot) {
    const PlayerInfo* record = PlayerInfo::instance;
    const PlayerStatusInfo* info = record ? record->Status(slot) : nullptr;
    return info ? info->statusName : std::string();
}

// A product taken to the nearest integer with halves to even, within 64 bits.
int64_t RoundHalfEven(double value) {
    // Converting NaN, infinity or a value beyond 64 bits to an integer is undefined, so both cases
    // are dealt with before the cast. 9.0e18 lies just under the int64 limit of about 9.22e18.
    if (!std::isfinite(value)) return 0;
    return static_cast<int64_t>(std::nearbyint(std::clamp(value, -9.0e18, 9.0e18)));
}

// Turns a multiplier into the bonus over 1: 1.25 becomes 125, then 25, and a neutral 1.0 gives 0.
int64_t ElementPercent(float multiplier) {
    return RoundHalfEven(static_cast<double>(multiplier) * 100.0) - 100;
}

// The extra damages against a kind of enemy: a value of exactly 1 (the neutral base) reads 0.
int32_t ExtraDamage(int32_t value) {
    return value == 1 ? 0 : value;
}

}  // namespace

int64_t PlayerStatusPanel::ShownAttack() {
    const PlayerStatus* hero = PlayerStatus::instance;
    const GameMode mode = BattleStage::Mode();
    if (mode == GameMode::Dungeon || mode == GameMode::Survival) return hero ? hero->Damage : 0;
    const PlayerInfo* record = PlayerInfo::instance;
    if (!record) return hero ? hero->Damage : 0;
    // An attack type outside 1..3 becomes -1, which leaves `own` null below, so neither a type
    // slot nor the weapon percentage is counted.
    const int32_t a = record->Record().playerAttackType >= 1 && record->Record().playerAttackType <= 3
                          ? record->Record().playerAttackType
                          : -1;
    int64_t weapon = 0;
    switch (record->Record().playerWeaponType) {
        case 3:
        case 5:
            weapon = 30;
            break;
        case 4:
            weapon = 20;
            break;
        case 6:
            weapon = 10;
            break;
        case 1:
        case 2:
            weapon = -20;
            break;
        default:
            break;
    }
    // The run's slots are the hero's copy; before a hero stands, the record's.
    const BattleStats* run = hero ? &hero->Stats() : nullptr;
    // Slot 0 applies to every attack type; slots 1 to 3 belong to one type each and are added on
    // top.
    const PlayerStatusInfo* base = run ? run->Slot(0) : record->Status(0);
    const PlayerStatusInfo* own = a < 1 ? nullptr : run ? run->Slot(a) : record->Status(a);
    int64_t flat = base ? base->FlatSum() : 0;
    int64_t percent = 100 + (base ? base->PercentSum() : 0);
    if (own) {
        flat += own->FlatSum();
        percent += own->PercentSum() + weapon;
    }
    // Multiplying before dividing keeps the fraction until the end. A flat sum of 200, slot
    // percentages of 20 and 10 and weapon type 3 give 200 * (100 + 20 + 10 + 30) / 100 = 320.
    return flat * percent / 100;
}

std::string PlayerStatusPanel::LineText(int32_t line) {
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!hero || line < 0 || line >= static_cast<int32_t>(kLineCount)) return {};
    auto plain = [](int32_t slot, const std::string& value, const char* end) {
        return SlotName(slot) + kTag + value + end;
    };
    auto plus = [](int32_t slot, int64_t value, const char* end) {
        return SlotName(slot) + kPlusTag + std::to_string(value) + end;
    };
    switch (line) {
        case 0:
            return plain(0, std::to_string(ShownAttack()), kEnd);
        case 1:
            return plain(20, std::to_string(hero->MaxHp()), kEnd);
        case 2:
            return plain(21, engine::ToString(hero->attackSpeed, "F1"), kEnd);
        case 3:
            return plain(22, engine::ToString(hero->currentMoveSpeed), kEnd);
        case 4:
            return plain(23, std::to_string(hero->EvasionRate), kPercentEnd);
        case 5:
            return plain(12, std::to_string(hero->CriticalRate), kPercentEnd);
        case 6:
            return plain(16, std::to_string(hero->CriticalDamage), kPercentEnd);
        case 7:
            return plain(43, std::to_string(hero->HeadShotRate), kPercentEnd);
        case 8:
            return plain(44, std::to_string(hero->VampireRate), kPercentEnd);
        case 9:
            return plain(45, std::to_string(hero->UltimateCount), kEnd);
        case 10: {
            // Worked out in double so that adding the two damages cannot overflow an int32. A
            // factor of 1.5 with damages 40 and 100 gives 1.5 * 140 * 3 = 630.
            const double ultimate = static_cast<double>(hero->UltimateDamageFactor) *
                                    (static_cast<double>(hero->UltimageDamage) + hero->Damage) * 3.0;
            return plain(4, std::to_string(RoundHalfEven(ultimate)), kEnd);
        }
        case 11:
            return plain(8, engine::ToString(hero->UltimateCool), kSecondsEnd);
        case 12:
            return plain(24, std::to_string(hero->HealingIncrease), kEnd);
        case 13:
            return plain(25, std::to_string(hero->HealingHeartIncrease), kEnd);
        case 14:
            return plus(39, ElementPercent(hero->FireAddtionalDamage), kPercentEnd);
        case 15:
            return plus(40, ElementPercent(hero->IceAddtionalDamage), kPercentEnd);
        case 16:
            return plus(41, ElementPercent(hero->PoisonAddtionalDamage), kPercentEnd);
        case 17:
            return plus(42, ElementPercent(hero->ElecAddtionalDamage), kPercentEnd);
        case 18:
            return plus(26, ExtraDamage(hero->MeleeTypeAddtionalDamage), kEnd);
        case 19:
            return plus(27, ExtraDamage(hero->RanageTypeAddtionalDamage), kEnd);
        case 20:
            return plus(28, ExtraDamage(hero->BossAddtionalDamage), kEnd);
        case 21:
            return plus(29, ExtraDamage(hero->NomalTypeAddtionalDamage), kEnd);
        case 22:
            return plus(30, hero->MeleeTypeHitDamageDecrease, kPercentEnd);
        case 23:
            return plus(31, hero->RanageTypeHitDamageDecrease, kPercentEnd);
        case 24:
            return plus(32, hero->BossHitDamageDecrease, kPercentEnd);
        case 25:
            return plus(33, hero->NomalTypeHitDamageDecrease, kPercentEnd);
        case 26:
            return plus(34, hero->TrapHitDamageDecrease, kPercentEnd);
        case 27: {
            const PlayerStatusInfo* gain = hero->Stats().Slot(47);
            return plus(47, gain ? gain->PercentSum() : 0, kPercentEnd);
        }
        case 28:
            // The stored rate counts 100 as no bonus, so 130 shows as 30. Widening to 64 bits
            // first keeps the subtraction from overflowing.
            return plus(46, static_cast<int64_t>(hero->goldIncrease) - 100, kPercentEnd);
        default:
            return plus(48, static_cast<int64_t>(hero->userExpIncrease) - 100, kPercentEnd);
    }
}

void PlayerStatusPanel::SetLine(int32_t line) {
    // The index is not checked here, so callers must pass 0..kLineCount - 1. A line without a text
    // object is skipped.
    if (engine::Text* text = statusDetailTexts[static_cast<size_t>(line)].get()) text->text = LineText(line);
}

void PlayerStatusPanel::OpenPanel() {
    SetLine(0);
    // The counter is the member itself, so textIdx ends at kLineCount after each opening. The
    // texts are filled before the object is activated.
    for (textIdx = 1; textIdx < static_cast<int32_t>(kLineCount); ++textIdx) SetLine(textIdx);
    BattleEvents::escapeInput(false);
    gameObject()->SetActive(true);
}

void PlayerStatusPanel::OffPanel() {
    BattleEvents::escapeInput(true);
    gameObject()->SetActive(false);
}
