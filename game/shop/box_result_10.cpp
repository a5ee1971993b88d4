/*
 * Fills one grid cell from an item's design index and grade: pictures, coloured name, type emblem
 * and glows. The panel activates the cell before it calls Init_Object, and the name's colour tags
 * come from that panel's class.
 */
#include "game/shop/box_result_10.h"

#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/shop/buy_box_result_panel.h"

namespace {
void Effect(const engine::Ref<engine::ParticleSystem>& effect, bool on) {
    if (effect) effect->gameObject()->SetActive(on);
}

void Effect(const engine::Ref<engine::ParticleSystem>& effect, bool on, const engine::Color& color) {
    Effect(effect, on);
    if (effect) effect->mainSettings().startColor = color;
}
}  // namespace

void Box_Result_10::Init_Object(int32_t index, int32_t grade) {
    const DataManager* data = DataManager::instance;
    // An item unknown to the design data still fills the cell, with an empty name and the emblem
    // of type 0.
    const ItemInfo* info = nullptr;
    if (data) {
        const auto found = data->itemInfo.find(index);
        if (found != data->itemInfo.end()) info = &found->second;
    }
    if (item_image) {
        item_image->SetEnabled(true);
        item_image->sprite = AtlasManager::Find(2, index);
    }
    if (item_emblem) {
        item_emblem->SetEnabled(true);
        item_emblem->sprite = AtlasManager::Find(4, info ? info->itemType : 0);
    }
    if (item_grade_image) item_grade_image->sprite = AtlasManager::Find(3, grade);
    if (item_name) {
        item_name->text = BuyBoxResultPanel::GetColorTag(grade) + (info ? info->itemName : std::string()) +
                          BuyBoxResultPanel::colorEndTag;
    }
    if (hero_new) hero_new->SetActive(false);
    // Grades 0 to 3 set all four effects, off as well as on, because a cell can be filled again
    // for a later draw and would otherwise keep old glows.
    switch (grade) {
        case 0:
        case 1:
            Effect(Eff_0, false);
            Effect(Eff_1, false);
            Effect(Eff_2, false);
            Effect(Eff_3, false);
            break;
        case 2:
            Effect(Eff_0, true, engine::Color(0.39f, 0.56f, 1.0f, 0.5f));
            Effect(Eff_1, false);
            Effect(Eff_2, false);
            Effect(Eff_3, false);
            break;
        case 3:
            Effect(Eff_0, false);
            Effect(Eff_1, true, engine::Color(0.88f, 0.59f, 1.0f, 0.15f));
            Effect(Eff_2, true, engine::Color(0.88f, 0.59f, 1.0f, 1.0f));
            Effect(Eff_3, true);
            break;
        // Other grades leave the effects as they were.
        default:
            break;
    }
}
