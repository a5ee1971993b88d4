/*
 * Fills the pick-up notice with a name, an amount and a picture, and scales icon buttons while
 * they are pressed. A filled notice ends in `Play`, and its animation calls back: `StartMove` sets
 * the holder drifting, then `EndAni` clears `isUsed`. The press effect is separate: the pointer
 * handlers only set flags, which `Update` turns into scale steps.
 */
#include "game/stage/ui/acquired_item_slot.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// Falls back to the key itself, so a notice still shows some text without the service.
std::string Localised(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

}  // namespace

std::string AcquiredItemSlot::EventGoodsSuffix(int32_t mode) {
    switch (mode) {
        case 0:
            return " x 10";
        case 1:
        case 2:
            return " x 5";
        case 3:
            return " x 2";
        default:
            return {};
    }
}

void AcquiredItemSlot::Play() {
    if (myAnimator) myAnimator->SetTrigger("On");
}

void AcquiredItemSlot::InitSlotItem(int32_t _itemIdx) {
    itemIndex = _itemIdx;
    const DataManager* data = DataManager::instance;
    // Without a data manager this is a default iterator, which must not be compared or read, so
    // `data` is tested first below. An unknown index gives an empty name, and the notice still
    // plays.
    const auto item = data ? data->itemInfo.find(_itemIdx) : decltype(data->itemInfo.end()){};
    if (nameText)
        nameText->text = data && item != data->itemInfo.end() ? item->second.itemName : std::string();
    if (itemImgae) itemImgae->sprite = AtlasManager::Find(2, _itemIdx);
    Play();
}

void AcquiredItemSlot::InitSlotScroll(int32_t _scrollIdx, int32_t _value) {
    itemIndex = _scrollIdx;
    const DataManager* data = DataManager::instance;
    const auto scroll = data ? data->scrollInfo.find(_scrollIdx) : decltype(data->scrollInfo.end()){};
    const std::string name =
        data && scroll != data->scrollInfo.end() ? scroll->second.scrollName : std::string();
    if (nameText) nameText->text = name + kTimes + std::to_string(_value);
    if (itemImgae) itemImgae->sprite = AtlasManager::Find(5, _scrollIdx);
    Play();
}

void AcquiredItemSlot::InitSlotEventGoods() {
    itemIndex = 0;
    // The suffix brings its own " x ", so mode 0 puts " x 10" straight behind the token's name.
    const std::string suffix = EventGoodsSuffix(static_cast<int32_t>(GameModeManager::CurrentMode()));
    // Outside the chapter and event modes the notice keeps whatever name it showed.
    if (!suffix.empty() && nameText) nameText->text = Localised("Event_Special_Token") + suffix;
    if (itemImgae && UIManager::instance) itemImgae->sprite = UIManager::instance->EventTokenSprite;
    Play();
}

void AcquiredItemSlot::InitSlotDungeonGoods(int32_t _value) {
    // In another mode the notice is left untouched and its animation isn't triggered.
    if (GameModeManager::CurrentMode() != GameMode::Dungeon) return;
    itemIndex = 0;
    if (nameText) nameText->text = Localised("Event_First_Token_Name") + kTimes + std::to_string(_value);
    if (itemImgae && UIManager::instance) itemImgae->sprite = UIManager::instance->EventTokenSprite;
    Play();
}

void AcquiredItemSlot::InitSlotSurvivalGoods(int32_t _value) {
    if (GameModeManager::CurrentMode() != GameMode::Survival) return;
    itemIndex = 0;
    if (nameText) nameText->text = Localised("SubStory_2_Token") + kTimes + std::to_string(_value);
    // The survival manager's token picture comes with that mode; until then the picture stays.
    Play();
}

void AcquiredItemSlot::StartMove() {
    GameManager* game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    // A holder already flagged as moving isn't started again by a further notice.
    if (game && !game->isMoveAcquiredItemSlot) game->MoveAcquiredItemSlotParent();
}

void AcquiredItemSlot::EndAni() {
    isUsed = false;
}

// ---- press effect ----

void AcquiredSkillButton::OnPointerDown() {
    isDown = true;
    // The flags exclude each other, so a press during the growth turns it around at once.
    isUp = false;
}

void AcquiredSkillButton::OnPointerUp() {
    isUp = true;
    isDown = false;
}

// The steps are per frame, not per second. With the default values a press takes 1.0 to 0.85,
// which is past 0.9 and so becomes 0.9; letting go gives 1.05, cut to 1.0.
void AcquiredSkillButton::Update() {
    if (!myRect) return;
    if (isDown) {
        engine::Vector3 scale = myRect->localScale() - speed;
        // Only y is compared, but the whole vector is replaced, so x and z land exactly too.
        if (scale.y <= selectSize.y) scale = selectSize;
        myRect->SetLocalScale(scale);
    } else if (isUp) {
        engine::Vector3 scale = myRect->localScale() + speed;
        if (scale.y >= originSize.y) {
            scale = originSize;
            // Ends the growth, so an idle button no longer writes its scale.
            isUp = false;
        }
        myRect->SetLocalScale(scale);
    }
}
