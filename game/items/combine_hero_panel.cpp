/*
 * Fills the reveal panel from the hero index held by the select manager, then serves the
 * animation's sound and voice events. Init_Combine_Hero stores that index and PlaySummonVoice
 * reuses it, so the panel has to be filled before the voice event arrives.
 */
#include "game/items/combine_hero_panel.h"

#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/character_select_manager.h"
#include "game/lobby_core/hero_figure.h"
#include "game/lobby_core/lobby_root_hooks.h"

void Combine_Hero_Panel::Init_Combine_Hero() {
    if (!character_select_manager) return;
    hero_index = character_select_manager->calcHeroIdx;
    for (const auto& image : token_images)
        if (image) image->sprite = AtlasManager::Find(12, hero_index);
    Set_Hero_Position(hero_index);
    const DataManager* data = DataManager::instance;
    // The token images and the figure are already set at this point; without design data only the
    // texts and the grade icon keep their earlier content.
    if (!data) return;
    if (const auto design = data->heroInfo.find(hero_index); design != data->heroInfo.end()) {
        if (hero_name) hero_name->text = design->second.heroFirstName + " " + design->second.heroLastName;
        if (hero_grade) hero_grade->sprite = AtlasManager::Find(7, design->second.heroGrade);
    }
    if (const auto speech = data->heroSpeechInfo.find(hero_index); speech != data->heroSpeechInfo.end()) {
        if (hero_ment) hero_ment->text = speech->second.summonString;
    }
}

void Combine_Hero_Panel::Set_Hero_Position(int32_t index) {
    const HeroSpinePosInfo* placement = HeroFigurePlacement(index, false);
    // A hero without a placement record leaves both the stored placement and the figure as they
    // were.
    if (!placement) return;
    heroSpinPosInfo = *placement;
    if (hero_spine) hero_spine->Place(heroSpinPosInfo);
}

void Combine_Hero_Panel::Anim_Sound_Special() {
    if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Special();
}

void Combine_Hero_Panel::Anim_Sound_Combine() {
    if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Combine();
}

void Combine_Hero_Panel::PlaySummonVoice() {
    // The hero is handed over first because the play hook takes no argument of its own.
    LobbyRootHooks::setHeroSummonVoice(hero_index);
    LobbyRootHooks::playSummonVoice();
}

void Combine_Hero_Panel::Sound_BGM_Replay() {
    if (SoundManager::instance) {
        SoundManager::instance->Play_Shop_Hero_Background_Stop();
        SoundManager::instance->PlayBGM();
    }
    // Stands outside the sound manager check, so the voice is stopped even when there is no
    // manager.
    LobbyRootHooks::stopSummonVoice();
}
