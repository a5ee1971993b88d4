#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/account/record/stat_math.h"

// What the record's steps do to one entry of a list field, each in one place: a step aimed outside a
// list changes nothing, or lengthens a mark list to hold the entry where the backend sends such lists
// shorter than they grow.
namespace record_lists {

// Entry `index` of `list`, or null outside it.
template <typename T>
T* EntryAt(std::vector<T>& list, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// Adds `amount` to entry `index`, the sum limited to the int range; nothing outside the list.
inline void AddAt(std::vector<int32_t>& list, int64_t index, int32_t amount) {
    if (int32_t* entry = EntryAt(list, index)) *entry = stat_math::Add(*entry, amount);
}

// Marks entry `index`, lengthening the list with unmarked entries to hold it; nothing for a negative index.
inline void MarkGrowing(std::vector<bool>& list, int64_t index) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= list.size()) list.resize(static_cast<size_t>(index) + 1, false);
    list[static_cast<size_t>(index)] = true;
}

// Marks entry `index`; nothing outside the list (a list the backend sends whole).
inline void MarkAt(std::vector<bool>& list, int64_t index) {
    if (index >= 0 && index < static_cast<int64_t>(list.size())) list[static_cast<size_t>(index)] = true;
}

// Bit `bit` (0 to 31) of a 32-bit mark word set; nothing for another bit.
inline int32_t WithBit(int32_t bits, int32_t bit) {
    if (bit < 0 || bit > 31) return bits;
    return static_cast<int32_t>(static_cast<uint32_t>(bits) | (1u << bit));
}

}  // namespace record_lists
