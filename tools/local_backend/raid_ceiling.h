#pragma once

// The most damage a hero of a raid run could deal, computed from the account's own record (hero level and
// stars, the talents, the items the hero wears and their levels) and the design tables, so that a raid
// result claiming more than any such hero can deal in the time the server measured is refused. The
// ceiling is generous on purpose: it adds every flat attack part the record can hold and then multiplies
// by one large factor for what the run itself stacks on top (percentages, criticals, attack speed, extra
// projectiles, skills, ultimates), so an honest strong account is never refused; it only has to be finite.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace local_backend::raid_ceiling {

// The design rows the ceiling reads.
struct Tables {
    // "Character_Info" by hero number ("Character_Index"): attack at level 1 and per further level.
    struct Hero {
        int64_t attack = 0;
        int64_t attackUp = 0;
    };
    // "Item_Info" by item number: the stat slot of its main value and that value at level 1 and per
    // further level, by grade 1 to 7.
    struct Item {
        int64_t statusType = -1;
        std::array<int64_t, 7> values{};
        std::array<int64_t, 7> rises{};
    };
    // "Ability_Info" by talent number: the stat slot it raises and its rise per level.
    struct Talent {
        int64_t status = -1;
        int64_t rise = 0;
    };
    std::map<int64_t, Hero> heroes;
    // "HeroStar_Info": the attack a star adds, by (hero number, star).
    std::map<std::pair<int64_t, int64_t>, int64_t> starAttack;
    std::map<int64_t, Item> items;
    std::map<int64_t, Talent> talents;
};

// Reads the four tables from "<folder>/<name>.csv"; false with `error` set when a file or column is missing
// or a value is not a whole number (the tables are then left as they were).
bool ReadTables(const std::string& folder, Tables* tables, std::string* error);

// The attack ceiling of hero number `hero` as the record holds it: its base attack at its level with its
// stars and the base-attack talent, plus the main values of the attack items it wears at their grades and
// levels (raised by the item talent), plus the flat attack talents, raised by the percent attack talents.
// Nullopt when the account does not own the hero or the tables lack its row. Computed in 64 bits and
// clamped; never negative.
std::optional<int64_t> HeroAttackCeiling(const Tables& tables, const nlohmann::ordered_json& record,
                                         int64_t hero);

// attack x damagePerAttackSecond x seconds, saturating at INT64_MAX; 0 when any of them is 0 or less.
int64_t DamageCeiling(int64_t attack, int64_t damagePerAttackSecond, int64_t seconds);

}  // namespace local_backend::raid_ceiling
