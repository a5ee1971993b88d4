// Crediting a finished run to the player record.
#include <limits>

#include "game/account/record/player_info.h"

namespace {

int32_t ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

constexpr size_t kScrollKinds = 13;

}  // namespace

bool PlayerInfo::CreditRun(const RunCredit& credit) {
    userGold += credit.gold;
    userExp = ClampToInt(static_cast<int64_t>(userExp) + credit.exp);
    if (userScrollInfo.size() < credit.scrolls.size()) userScrollInfo.resize(kScrollKinds, 0);
    for (size_t k = 0; k < credit.scrolls.size(); ++k)
        userScrollInfo[k] = ClampToInt(static_cast<int64_t>(userScrollInfo[k]) + credit.scrolls[k]);
    if (credit.foundItems.empty()) return true;
    if (!credit.firstItemIndex) return false;
    return AddFoundItems(*credit.firstItemIndex, credit.foundItems);
}
