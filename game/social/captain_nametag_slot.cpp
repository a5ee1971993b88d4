#include "game/social/captain_nametag_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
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
    if (is_equipped && manager && manager->nametag_check) {
        manager->nametag_check->transform()->SetLocalPosition(transform()->localPosition() +
                                                              engine::Vector3(170.0f, 15.0f, 0.0f));
    }
}

void Captain_Nametag_Slot::Click_Slot() {
    if (info_manager) info_manager->Preview_NameTag(nametag_index);
}
