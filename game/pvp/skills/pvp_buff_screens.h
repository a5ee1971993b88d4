#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class PvpBuffManager;

// One of the two slots of a buff offer: a devil buff (icon, name in its colour, description) or a hero
// buff (the hero's portrait, "the blessing of <hero>", description). It takes a touch only while the
// offer lets it be chosen.
class PvpBuffSlot : public engine::Behaviour {
public:
    engine::Ref<PvpBuffManager> buffManager;
    int32_t buffType = 0;  // 0 devil buff, 1 hero buff
    int32_t buffIdx = -1;
    engine::Ref<engine::Text> buffNameText, buffDetailText;
    engine::Ref<engine::Image> buffImage;
    engine::Ref<engine::GameObject> heroBuffParent;
    engine::Ref<engine::Image> heroBuffImage;
    bool canSelect = false;
    // The slot's touch area, shown while the slot may be chosen (may be absent).
    engine::Ref<engine::GameObject> touchArea;

    void InitBuffSlot(int32_t idx);
    void InitHeroBuffSlot(int32_t idx);
    void TouchBuffSlot();
    void SetCanSelect(bool value);
};

// A small button showing one chosen buff of a side; touching it opens the buff's detail.
class PvpBuffButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> buffImage;
    engine::Ref<engine::GameObject> heroBuffParent;
    engine::Ref<engine::Image> heroBuffImae;
    int32_t buffType = -1;
    int32_t buffIdx = -1;

    void Init(int32_t buffType, int32_t buffIdx);
    void TouchDetailButton();
};

// The detail screen of a devil buff or a hero buff.
class PvpBuffDetailPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Image> buffImage;
    engine::Ref<engine::GameObject> heroBuffParent;
    engine::Ref<engine::Image> heroBuffImage;
    engine::Ref<engine::Text> buffNameText, buffDetailText;

    void OpenPanel(int32_t buffType, int32_t buffIdx);
    void ClosePanel();
    void ClosePauseDetailPanel();
};
