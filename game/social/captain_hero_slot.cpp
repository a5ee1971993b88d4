/*
 * Fills one picker cell from the player's record and the design tables, and passes a tap on to the
 * lobby info manager. Portrait and button are set first, so they need no design data; grade and
 * name need the hero's row.
 */
#include "game/social/captain_hero_slot.h"

#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/lobby_info_manager.h"

void Captain_Hero_Slot::Init_Slot(int32_t index, bool has_hero) {
    hero_index = index;
    const PlayerInfo* player = PlayerInfo::instance;
    const ::userHeroInfo* hero = player ? player->Hero(index) : nullptr;
    if (slot_btn) slot_btn->interactable = has_hero;
    if (hero_image) {
        // Skin 0 is a valid skin and a negative number means none; a hero not owned shows the
        // plain portrait whatever the record holds.
        const bool skinned = has_hero && hero && hero->heroSkin >= 0;
        hero_image->sprite = skinned ? AtlasManager::Find(13, hero->heroSkin) : AtlasManager::Find(6, index);
    }
    const DataManager* data = DataManager::instance;
    if (!data) return;
    const auto row = data->heroInfo.find(index);
    if (row == data->heroInfo.end()) return;
    if (grade_image) grade_image->sprite = AtlasManager::Find(7, row->second.heroGrade);
    if (name_text) {
        std::string name = row->second.heroFirstName;
        if (has_hero && hero && hero->heroSkin >= 0) {
            const auto skin = data->heroSkinInfo.find(hero->heroSkin);
            if (skin != data->heroSkinInfo.end() && !skin->second.skinName.empty())
                name = skin->second.skinName;
        }
        name_text->text = name;
    }
}

void Captain_Hero_Slot::Click_Slot() {
    // Cells count heroes from 0 while this call counts from 1: cell 4 sends 5.
    if (info_manager) info_manager->Change_Captain_Hero(hero_index + 1);
}
