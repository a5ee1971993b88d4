#include "game/items/fusion_control.h"

void FusionControl::Anim_Fusion_Init() {
    ++resetCount;
}
