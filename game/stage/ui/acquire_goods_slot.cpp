/*
 * Fills a reward icon and answers a tap on it. The Init methods record `type` and `goodsIdx`
 * before they touch the picture, and `TouchGameResultSlot` later reads them to choose the
 * explanation panel. An index has meaning only together with its type: 3 may be a counted good or
 * an equipment item.
 */
#include "game/stage/ui/acquire_goods_slot.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/text/string_util.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

namespace {
// Stores the text but hides its object; no Init method here shows it again.
void SetCount(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (!text) return;
    text->text = value;
    text->gameObject()->SetActive(false);
}
}  // namespace

void AcquireGoodsSlot::InitSlotNormal(int32_t _idx, int32_t _count, std::shared_ptr<engine::Sprite> _sprite) {
    type = 0;
    goodsIdx = _idx;
    SetCount(goodsCountText, engine::Concat({"x", std::to_string(_count)}));
    if (!goodsImage) return;
    goodsImage->sprite = std::move(_sprite);
    // Index 14 keeps the scale the picture already has.
    if (_idx != 14) goodsImage->transform()->SetLocalScale(engine::Vector3(0.75f, 0.75f, 0.75f));
}

void AcquireGoodsSlot::InitSlotItem(int32_t _idx, std::shared_ptr<engine::Sprite> _itemImage) {
    type = 1;
    goodsIdx = _idx;
    SetCount(goodsCountText, "");
    if (!goodsImage) return;
    goodsImage->sprite = std::move(_itemImage);
    goodsImage->transform()->SetLocalScale(engine::Vector3(0.8f, 0.8f, 1.0f));
}

void AcquireGoodsSlot::InitSlot_SubStorySkin(int32_t _idx) {
    type = 2;
    goodsIdx = _idx;
    SetCount(goodsCountText, "");
    if (goodsImage) goodsImage->sprite = AtlasManager::Find(13, _idx);
}

void AcquireGoodsSlot::TouchGameResultSlot() {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    const GameMode mode = GameModeManager::CurrentMode();
    // The type isn't looked at in these two modes: whatever the slot holds opens panel 3.
    if (mode == GameMode::Dungeon || mode == GameMode::Survival) {
        ui->OnExpalinPanel(3, goodsIdx);
        return;
    }
    // Elsewhere items and skins ignore the tap, as do goods 14 and 15.
    if (type == 0 && goodsIdx != 14 && goodsIdx != 15) ui->OnExpalinPanel(0, goodsIdx);
}
