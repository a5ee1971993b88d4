#include "game/castle/castle_mini_map.h"

void CastleMiniMap::CloseMap() {
    ++closeCount;
    if (mapPanel) mapPanel->Close();
}
