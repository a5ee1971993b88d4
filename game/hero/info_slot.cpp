#include "game/hero/info_slot.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/hero/player_status.h"

int32_t InfoSlot::AtlasOf(int32_t type) {
    switch (type) {
        case 0:
        case 4:
            return 8;
        case 1:
        case 5:
            return 9;
        case 2:
            return 17;
        case 3:
            return 20;
        default:
            return -1;
    }
}

void InfoSlot::InitSlot(int32_t _type, int32_t _idx) {
    isUsed = true;
    slotType = _type;
    idx = _idx;
    const int32_t atlas = AtlasOf(_type);
    if (atlas < 0) return;  // an unknown kind keeps its icon and number
    if (slotImage) slotImage->sprite = AtlasManager::Find(atlas, _idx);
    PlayerStatus* hero = PlayerStatus::instance;
    switch (_type) {
        case 0:
            if (_idx == 8) {
                OnSlotText();
                SetSlotText(hero ? hero->succubusPassive : 0);
            } else {
                OffSlotText();
            }
            switch (_idx) {
                case 9:
                    if (hero && hero->HeroPassvie9)
                        OnSlot();
                    else
                        OffSlot();
                    break;
                case 11:
                    if (slotImage) slotImage->sprite = AtlasManager::Find(8, -1);
                    break;
                case 12:
                    OnSlot();
                    if (hero && hero->HeroPassvie12()) {
                        OffSlotText();
                    } else {
                        OnSlotText();
                        SetSlotText(engine::PlayerPrefs::GetInt("Passive12", 0));
                    }
                    break;
                case 14:
                    if (hero && hero->HeroPassvie14)
                        OnSlot();
                    else
                        OffSlot();
                    break;
                case 17:
                    OnSlotText();
                    break;
                default:
                    break;
            }
            break;
        case 4:
            if (_idx == 17)
                OnSlotText();
            else
                OffSlotText();
            break;
        case 5:
            OnSlotText();
            break;
        default:
            OffSlotText();
            break;
    }
}

void InfoSlot::OnSlot() {
    gameObject()->SetActive(true);
}

void InfoSlot::OffSlot() {
    gameObject()->SetActive(false);
    isUsed = false;
}

void InfoSlot::OnSlotText() {
    if (slotText) slotText->gameObject()->SetActive(true);
}

void InfoSlot::OffSlotText() {
    if (slotText) slotText->gameObject()->SetActive(false);
}

void InfoSlot::SetSlotText(int32_t _value) {
    const bool keepsNumber = idx == 8 || idx == 12 || idx == 17 || (idx == 72 && slotType == 5);
    if (keepsNumber && slotText) slotText->text = std::to_string(_value);
}

void InfoSlot::SwapSlotSprite(int32_t _idx) {
    if (slotImage) slotImage->sprite = AtlasManager::Find(8, _idx);
}
