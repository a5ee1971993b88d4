#include "game/castle/castle_hero_click_mark.h"

void CastleHeroClickMark::OffMark(bool isClose) {
    ++offCount;
    if (isClose && markPanel) markPanel->Close();
}
