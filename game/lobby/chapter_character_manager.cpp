/*
 * Builds the hero picker from the player's record and changes the current hero when an owned one
 * is touched. Init_Slots gives each cell its hero and a reference back to the manager, so a touch
 * leads to Set_Selected_Hero. That updates the panel, the record and the stored choice, and then
 * calls the chapter panel's Init_Hero. Cells are kept in hero_slots and reused from one filling to
 * the next.
 */
#include "game/lobby/chapter_character_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby/chapter_select_manager.h"

namespace {
// About 0.59, so heroes the player lacks look faded beside the owned ones.
constexpr float kNotOwnedAlpha = 150.0f / 255.0f;
}  // namespace

void Chapter_Character_Slot::Touch() {
    // is_have dates from the last Init_Slots; Set_Selected_Hero checks ownership again in the
    // record.
    if (is_have && character_manager) character_manager->Set_Selected_Hero(hero_index);
}

// Ownership outweighs grade: owned hero 4 of grade 1, owned hero 7 of grade 3 and unowned hero 0
// of grade 5 come out as 7, 4, 0.
std::vector<Chapter_Character_Manager::Entry> Chapter_Character_Manager::Order(std::vector<Entry> heroes) {
    std::stable_sort(heroes.begin(), heroes.end(), [](const Entry& a, const Entry& b) {
        if (a.owned != b.owned) return a.owned;
        if (a.grade != b.grade) return a.grade > b.grade;
        return a.heroIdx < b.heroIdx;
    });
    return heroes;
}

void Chapter_Character_Manager::Init_Panel() {
    if (PlayerInfo::instance) Set_Selected_Hero(PlayerInfo::instance->Record().selected_hero_index);
    Init_Slots();
}

void Chapter_Character_Manager::Init_Slots() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* store = DataManager::instance;
    if (!player) return;
    std::vector<Entry> heroes;
    for (const auto& [key, hero] : player->Record().userHeroInfo) {
        // Grade 0 stands when the hero has no design row, which puts it behind higher grades
        // within its ownership group.
        Entry entry{key, hero.hasHero, 0};
        if (store) {
            const auto design = store->heroInfo.find(key);
            if (design != store->heroInfo.end()) entry.grade = design->second.heroGrade;
        }
        heroes.push_back(entry);
    }
    heroes = Order(std::move(heroes));
    for (size_t k = 0; k < heroes.size(); ++k) {
        // New cells are made only once the existing ones run out, and each is appended, so cell k
        // exists by the time it is filled.
        if (k >= hero_slots.size()) {
            engine::GameObject* cell = engine::GameObject::Create("Hero Slot", content.get());
            auto* slot = cell->AddComponent<Chapter_Character_Slot>();
            slot->hero_image = cell->AddComponent<engine::Image>();
            hero_slots.emplace_back(slot);
        }
        Chapter_Character_Slot* slot = hero_slots[k].get();
        if (!slot) continue;
        slot->character_manager = this;
        slot->hero_index = heroes[k].heroIdx;
        slot->is_have = heroes[k].owned;
        slot->gameObject()->SetActive(true);
        if (slot->hero_image) {
            const ::userHeroInfo* hero = player->Hero(heroes[k].heroIdx);
            // A heroSkin below 0 means no skin is worn; the picture is then looked up by hero
            // index instead of skin index.
            slot->hero_image->sprite = hero && hero->heroSkin >= 0 ? AtlasManager::Find(13, hero->heroSkin)
                                                                   : AtlasManager::Find(6, heroes[k].heroIdx);
            slot->hero_image->color.a = heroes[k].owned ? 1.0f : kNotOwnedAlpha;
        }
    }
    // Surplus cells are hidden, not destroyed, so a longer list can show them again later.
    for (size_t k = heroes.size(); k < hero_slots.size(); ++k) {
        if (hero_slots[k]) hero_slots[k]->gameObject()->SetActive(false);
    }
}

void Chapter_Character_Manager::Set_Selected_Hero(int32_t hero) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const ::userHeroInfo* info = player->Hero(hero);
    // A hero who is unknown or not owned leaves the selection, names and picture as they were.
    if (!info || !info->hasHero) return;
    selectedHero = hero;
    const DataManager* store = DataManager::instance;
    if (store) {
        const auto design = store->heroInfo.find(hero);
        if (design != store->heroInfo.end()) {
            if (hero_first_name) hero_first_name->text = design->second.heroFirstName;
            if (hero_last_name) hero_last_name->text = design->second.heroLastName;
        }
    }
    if (hero_image) {
        hero_image->sprite =
            info->heroSkin >= 0 ? AtlasManager::Find(13, info->heroSkin) : AtlasManager::Find(6, hero);
    }
    // The hero who plays: the record's chosen hero with its own worn items, kept for this account. (The
    // hero page's full change of hero, with its stat rebuild, takes this over once that page exists.)
    if (player->Record().selected_hero_index != hero) {
        // Reached only on a real change, so opening the panel on the current hero neither writes
        // the preference nor equips items again.
        player->SetSelectedHeroIndex(hero);
        // The user id is part of the key, so accounts on one device keep separate choices; user 42
        // gets "Selected_Hero_Index42".
        engine::PlayerPrefs::SetInt("Selected_Hero_Index" + std::to_string(player->Record().userID), hero);
        player->Set_Equip_Items();
    }
    // Comes after the record has changed, so the chapter panel can read the new hero; it also runs
    // when the hero stayed the same.
    if (chapter_select_manager) chapter_select_manager->Init_Hero();
}

void Chapter_Character_Manager::Close_Panel() {
    if (chapter_select_manager && chapter_select_manager->character_select_parent) {
        chapter_select_manager->character_select_parent->FastClose();
    }
}
