#include "game/items/character_select_manager.h"

#include "game/account/record/player_info.h"

int32_t CharacterSelectManager::Calc_Hero_Atk(int32_t hero_index) const {
    return PlayerInfo::instance ? PlayerInfo::instance->CalcHeroAtk(hero_index) : 0;
}

int32_t CharacterSelectManager::Calc_Hero_Hp(int32_t hero_index) const {
    return PlayerInfo::instance ? PlayerInfo::instance->CalcHeroHp(hero_index) : 0;
}

void CharacterSelectManager::CanLevelUpCurrentHero() {
    ++currentHeroCheckCount;
}

void CharacterSelectManager::TouchExitButton() {
    if (heroPanel) heroPanel->Close();
}

void CharacterSelectManager::Close_Chroma_Panel() {
    if (chromaPanel) chromaPanel->Close();
}
