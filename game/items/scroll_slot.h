#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// One entry of the equipment page's scroll list: a scroll kind (0 to 12) or a special entry (15 clear
// tickets, 22 skill-reset tickets, 23 mystic cubes), written "x" + count.
class ScrollSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countText;
    std::string xString = "x";

    // Shows the cell with its count when the kind's count is not 0, hides it otherwise.
    void SetScrollSlot(int32_t scrollIdx);
    // Writes the count of a special entry (15, 22, 23); other numbers do nothing. Visibility unchanged.
    void SetScrollSlotSpecial(int32_t entry);

    // The count of a special entry; absent for other numbers.
    static std::optional<int32_t> SpecialCount(int32_t entry);
};
