#pragma once

#include <array>
#include <cstdint>

// One owned item of the inventory, keyed by its user item index (the backend's id of the owned item).
struct InvenItem {
    static constexpr int32_t kTopGrade = 6;

    int32_t invenIdx = 0;
    int32_t itemType =
        0;  // 1 sword, 2 bow, 3 magic weapon, 4 armor, 5 ring, 6 bracelet, 7 earring, 8 necklace
    int32_t itemIdx = 0;    // design item number (key of the item table)
    int32_t itemGrade = 0;  // 0 to 6 on the client
    int32_t itemLv = 0;
    std::array<int32_t, 3> randomOption{0, 0, 0};  // random option numbers, 0 = none
    bool isEquipped = false;
    bool isNew = false;
    bool isBookmark = false;

    bool operator==(const InvenItem&) const = default;
};
