#pragma once

#include <cstdint>

// Makes a skin owned on the client's copy of the record after the backend has confirmed it (the backend
// keeps the ownership; the client only mirrors it). The skin's stat bonus is added only when the skin
// becomes owned here, so that a skin the record already holds is never counted twice.
namespace limited_skin {

// Marks skin `skinKey` (0-based) owned; true when it was not owned before. A newly owned skin adds its
// unlock bonus to the stat slot of the bonus (its percentage part or its flat part) and rewrites the
// equipment page's summary when the lobby's inventory exists. A key outside the skin table changes
// nothing and gives false.
bool Grant(int32_t skinKey);

}  // namespace limited_skin
