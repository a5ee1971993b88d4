/*
 * Answers a hero skill's questions about its unit, its side and the battle from the status that
 * Init stored, with fixed defaults until then.
 */
#include "game/pvp/skills/pvp_hero.h"

#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/units/pvp_hero_status.h"

void PvpHero::Init(PvpHeroStatus& status) {
    // Keeps a reference and not a copy, so a later change of star or side shows at once in the
    // getters below.
    myStatus = &status;
}

int32_t PvpHero::HeroIdx() const {
    return myStatus ? myStatus->heroIdx : 0;
}

int32_t PvpHero::HeroStar() const {
    return myStatus ? myStatus->heroStar : 1;
}

float PvpHero::StarMultiplier() const {
    // Clamped to 1 to 3 first: star 5 counts as 3 and gives 1 + 0.5 × 2 = 2, star 0 counts as 1
    // and gives 1.
    const int32_t star = HeroStar() < 1 ? 1 : (HeroStar() > 3 ? 3 : HeroStar());
    return 1.0f + 0.5f * static_cast<float>(star - 1);
}

bool PvpHero::IsMine() const {
    return myStatus ? myStatus->isMyHero : true;
}

const char* PvpHero::EnemyTag() const {
    return IsMine() ? "PvpPlayer1" : "PvpPlayer0";
}

const char* PvpHero::OwnTag() const {
    return IsMine() ? "PvpPlayer0" : "PvpPlayer1";
}

PvpGameManager* PvpHero::Manager() {
    return PvpGameManager::Current();
}

PvpPlayerInfo* PvpHero::OwnSide() const {
    return myStatus ? myStatus->OwnSide() : nullptr;
}

PvpPlayerInfo* PvpHero::EnemySide() const {
    return myStatus ? myStatus->EnemySide() : nullptr;
}

bool PvpHero::HasOwnHeroBuff() const {
    const PvpPlayerInfo* side = OwnSide();
    // Compares hero indices and not units, so it holds for any unit of this hero on that side.
    return side && myStatus && side->heroBuffIdx == myStatus->heroIdx;
}

void PvpHero::PlayActiveClip(int32_t index) {
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayHeroActiveClip(index);
}
