/*
 * Answers each question from its arguments alone; the only stored data is one constant table, so
 * call order doesn't matter. SetOfDifficulty yields an index for Table, SectionOfRoom one into
 * that table's arrays, and Stat turns an entry into an integer. The room tests all rest on five
 * rooms per section.
 */
#include "game/modes/exhibition/vitrine_rules.h"

#include "engine/math/mathf.h"

namespace vitrine_rules {

int32_t SetOfDifficulty(int32_t difficulty) {
    if (difficulty == 3000) return 2;
    if (difficulty == 2000) return 1;
    return 0;
}

const SectionTable& Table(int32_t set) {
    static const std::array<SectionTable, 3> kTables{{
        {{500, 600, 600, 700, 700, 800}, {3000, 4000, 6000, 8000, 9000, 10000}},
        {{600, 700, 700, 800, 800, 900}, {4000, 5000, 7000, 9000, 10000, 12000}},
        {{700, 800, 900, 1000, 1000, 1000}, {5000, 6000, 8000, 10000, 12000, 15000}},
    }};
    // Any set outside 0 to 2 falls back to the first; the static array keeps the returned
    // reference valid.
    return kTables[static_cast<size_t>(set >= 0 && set <= 2 ? set : 0)];
}

namespace {
int32_t ClampSection(int32_t s) {
    // Keeps array indexes in range: room 31 gives 30 / 5 = 6, held at 5.
    return s < 0 ? 0 : (s >= kSections ? kSections - 1 : s);
}
}  // namespace

int32_t ChapterOfRoom(int32_t r) {
    return r > 0 ? ClampSection((r - 1) / kRoomsPerSection) : 0;
}

bool RedressesAfterWait(int32_t r) {
    // Room 1 also leaves remainder 1, so r > 1 excludes it.
    return r > 1 && r % kRoomsPerSection == 1;
}

int32_t SectionOfRoom(int32_t r) {
    if (r <= 1) return 0;
    // Room 6 takes ChapterOfRoom(5) = 0; room 7 gives 6 / 5 = 1.
    return RedressesAfterWait(r) ? ChapterOfRoom(r - 1) : ChapterOfRoom(r);
}

int32_t Stat(float value, bool splitPart) {
    return engine::Mathf::RoundToInt(splitPart ? value * 0.5f : value);
}

RoomKind KindOfRoom(int32_t r) {
    if (r % kRoomsPerSection != 0) return RoomKind::Normal;
    return r == kLastRoom ? RoomKind::RaidBoss : RoomKind::Boss;
}

std::string BossPath(int32_t r) {
    return "Vitrine/Boss" + std::to_string(r / kRoomsPerSection);
}

bool BossGateLook(int32_t r) {
    return (r + 1) % kRoomsPerSection == 0;
}

StripCell StripCellOf(int32_t currentStage, int32_t slot) {
    StripCell cell;
    // Slot 2 is the current room; in room 1, slots 0 and 1 give -1 and 0, so both stay blank.
    const int32_t v = currentStage + slot - 2;
    if (v < 1 || v > kLastRoom) {
        cell.backgroundSprite = -2;
        return cell;
    }
    if (v % kRoomsPerSection == 0) {
        cell.stageSprite = 2;
        // A boss room already passed keeps the default -1.
        if (slot >= 2) cell.backgroundSprite = 3;
        return cell;
    }
    cell.text = std::to_string(v);
    cell.backgroundSprite = slot == 2 ? 0 : (slot > 2 ? 1 : 4);
    return cell;
}

std::optional<engine::Vector2> ListSizeOfTab(int32_t idx) {
    switch (idx) {
        case 0:
            return engine::Vector2(920.0f, 900.0f);
        case 1:
            return engine::Vector2(920.0f, 1195.0f);
        case 2:
            return engine::Vector2(920.0f, 640.0f);
        default:
            return std::nullopt;
    }
}

Weapon WeaponOf(int32_t heroIdx, int32_t heroWeapon) {
    if (heroIdx == 0) return {2, 3};
    return {heroWeapon, 2 * heroWeapon - 1};
}

}  // namespace vitrine_rules
