/*
 * Sorts room numbers by arithmetic alone; 10 is tested first, so it never counts as an angel room.
 */
#include "game/stage/run/chapter_rules.h"

namespace chapter_rules {

RoomKind KindOfRoom(int32_t k) {
    if (k == 10 || (k != 20 && k % 5 != 0)) return RoomKind::Normal;
    if (k == 20) return RoomKind::Boss;
    return RoomKind::Angel;
}

bool RestartsStageMusic(int32_t k) {
    return k > 10 && k % 10 == 1;
}

}  // namespace chapter_rules
