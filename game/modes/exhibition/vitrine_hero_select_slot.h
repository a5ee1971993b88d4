#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}
class VitrineLobbyManager;

// One hero button of the exhibition's hero select: its portrait, and a touch that shows its hero.
class VitrineHeroSelectSlot : public engine::Behaviour {
public:
    engine::Ref<VitrineLobbyManager> vitrineLobbyManager;
    int32_t heroIdx = 0;
    int32_t skinIdx = -1;
    engine::Ref<engine::Image> heroImage;

    // Keeps the hero, its skin (-1 for none) and the screen, and shows the hero's portrait (the skin's
    // when it wears one).
    void Init(int32_t _heroIdx, int32_t _heroSkin, VitrineLobbyManager* manager);
    // The button: the screen shows this hero.
    void TouchSlot();
};
