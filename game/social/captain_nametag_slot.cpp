/*
 * Shows one name tag in a picker cell and asks the manager for a preview when tapped. The
 * manager's one check mark is shared by its cells: the equipped cell moves it onto itself, and a
 * cell that is not equipped leaves it alone.
 */
#include "game/social/captain_nametag_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/lobby_info_manager.h"

void Captain_Nametag_Slot::Init_Slot(int32_t index, bool have, bool is_equipped) {
    nametag_index = index;
    is_have = have;
    Lobby_Info_Manager* manager = info_manager.get();
    if (nametag_image) {
        nametag_image->sprite = AtlasManager::Find(25, index);
        if (manager) nametag_image->color = have ? manager->color_on : manager->color_off;
    }
    if (name_text) {
        const DataManager* data = DataManager::instance;
        // Cleared first so that a reused cell shows no old name when the tag has no row.
        name_text->text.clear();
        if (data) {
            const auto row = data->nameTagInfo.find(index);
            if (row != data->nameTagInfo.end()) name_text->text = row->second.nametag_name;
        }
    }
    // The equipped mark sits in the cell's upper right corner.
    if (is_equipped && manager && manager->nametag_check) {
        const auto* cell = gameObject()->GetComponent<engine::RectTransform>();
        const engine::Vector2 size = cell ? cell->sizeDelta() : engine::Vector2(340.0f, 30.0f);
        // The mark takes the cell's own local position plus an offset, so both must share a parent
        // space; a 340 by 30 cell gives +148 and -7.
        manager->nametag_check->transform()->SetLocalPosition(
            transform()->localPosition() +
            engine::Vector3(size.x * 0.5f - 22.0f, size.y * 0.5f - 22.0f, 0.0f));
    }
}

void Captain_Nametag_Slot::Click_Slot() {
    if (info_manager) info_manager->Preview_NameTag(nametag_index);
}
