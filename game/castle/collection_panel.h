#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The castle's collection with its monster and equipment pages.
class CollectionPanel : public engine::Behaviour {
public:
    engine::Ref<PopupFade> monsterPanel;
    engine::Ref<PopupFade> equipmentPanel;
    engine::Ref<PopupFade> collectionPanel;

    void CloseMonsterPanel();
    void CloseEquipmentPanel();
    void CloseCollectionPanel();
};
