#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vector2.h"

// The exhibition stage's numbers as pure functions: the enemy values of each five-room section by
// difficulty, which section a room's enemies take, what kind of room each number is, the room strip and
// the hero select's list sizes and weapons.
namespace vitrine_rules {

inline constexpr int32_t kSections = 6;
inline constexpr int32_t kRoomsPerSection = 5;
inline constexpr int32_t kLastRoom = 30;
inline constexpr int32_t kNormalRooms = 24;
inline constexpr int32_t kBossRooms = 6;

// The damage and HP of the enemies of each section k (rooms 5k + 1 to 5k + 5).
struct SectionTable {
    std::array<float, kSections> damage{};
    std::array<float, kSections> hp{};
};

// The value set of a difficulty: 3000 the third, 2000 the second, 1000 (and any other value) the first.
int32_t SetOfDifficulty(int32_t difficulty);
// The three value sets.
const SectionTable& Table(int32_t set);

// The section a room's chapter dressing belongs to: (r - 1) div 5 for r > 0; 0 for the start area.
int32_t ChapterOfRoom(int32_t r);
// The section whose values the enemies of room r take. The dressing moves on to a new section only after
// the room change's short wait, while the enemies get their values as the room is entered, so the first
// room of each section (6, 11, 16, 21, 26) still takes the section before.
int32_t SectionOfRoom(int32_t r);
// Whether entering room r redresses the map for its section after the wait (6, 11, ..., 26).
bool RedressesAfterWait(int32_t r);

// An enemy value: the table's value, halved for a split part, to the nearest integer (halves to even).
int32_t Stat(float value, bool splitPart);

enum class RoomKind : int32_t { Normal = 0, Boss = 1, RaidBoss = 2 };
RoomKind KindOfRoom(int32_t r);
// The boss template of boss room r (a multiple of 5): "Vitrine/Boss" followed by r div 5.
std::string BossPath(int32_t r);
// Whether the gate out of room r leads into a boss room.
bool BossGateLook(int32_t r);

// One slot of the five-slot room strip around the current room.
struct StripCell {
    std::string text;
    int32_t stageSprite = 0;
    // -1 unchanged, -2 the stage sprite 0, else a background sprite.
    int32_t backgroundSprite = -1;
};
StripCell StripCellOf(int32_t currentStage, int32_t slot);

// The size of the hero list of tab idx (0 to 2); none for any other tab.
std::optional<engine::Vector2> ListSizeOfTab(int32_t idx);

// The attack and weapon type a hero plays with: its weapon, weapon type 2 x attack type - 1; hero 0
// plays with attack type 2 and weapon type 3.
struct Weapon {
    int32_t attackType = 0;
    int32_t weaponType = 0;
};
Weapon WeaponOf(int32_t heroIdx, int32_t heroWeapon);

}  // namespace vitrine_rules
