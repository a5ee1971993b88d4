#pragma once

#include <cstdint>

// The room numbers of a chapter run as pure functions: what kind of room each number is and where the
// stage music starts again. `GameManager`'s room change plays them.
namespace chapter_rules {

enum class RoomKind : int32_t { Normal = 0, Boss = 1, Angel = 2 };

// The kind of room k: 20 the boss room, the other multiples of 5 but 10 the angel rooms, every other
// number (10, the elite room, among them) a normal room.
RoomKind KindOfRoom(int32_t k);

// Whether entering room k starts the chapter's stage music again: the first room after each tenth past
// the elite room (11, 21, ...).
bool RestartsStageMusic(int32_t k);

}  // namespace chapter_rules
