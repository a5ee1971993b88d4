#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class TaxManager;

// One hero portrait of the tax panel: owned heroes show their stars, the others a lock; each reads its
// hero's name (dimmed with the portrait when the hero is not owned).
class TaxHeroSlot : public engine::Behaviour {
public:
    int32_t slotIdx = 0;
    int32_t heroIdx = -1;
    bool isUsed = false;
    bool hasHero = false;
    engine::Ref<TaxManager> taxManager;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::GameObject> lockImage;
    std::vector<engine::Ref<engine::GameObject>> starImages;
    engine::Ref<engine::Text> nameText;

    void InitHeroSlot(int32_t slotIdx, int32_t heroIdx, bool hasHero);
    // The portrait was tapped: the explanation of an owned hero's share; nothing for the others.
    void TouchSlot();
};

// Sits on the tax panel's hero list: a drag that starts there hides the explanation box.
class TaxPanelBuffDrag : public engine::Behaviour {
public:
    engine::Ref<TaxManager> taxManager;
    void OnBeginDrag();
};
