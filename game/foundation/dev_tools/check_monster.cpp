/*
 * Shows one chapter's monster group and map and hides the other three pairs in a single pass over
 * two parallel arrays.
 */
#include "game/foundation/dev_tools/check_monster.h"

#include <array>

void Check_Monster::Set_Monster(int32_t i) {
    if (i < 1 || i > 4) return;
    const std::array<engine::GameObject*, 4> monsters = {ch1_monster.get(), ch2_monster.get(),
                                                         ch3_monster.get(), ch4_monster.get()};
    const std::array<engine::GameObject*, 4> maps = {ch1_map.get(), ch2_map.get(), ch3_map.get(),
                                                     ch4_map.get()};
    for (int32_t c = 0; c < 4; ++c) {
        // Chapters count from 1 and the arrays from 0, so i = 3 shows index 2.
        const bool show = c == i - 1;
        if (monsters[static_cast<size_t>(c)]) monsters[static_cast<size_t>(c)]->SetActive(show);
        if (maps[static_cast<size_t>(c)]) maps[static_cast<size_t>(c)]->SetActive(show);
    }
}
