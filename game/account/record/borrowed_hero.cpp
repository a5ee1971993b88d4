#include "game/account/record/borrowed_hero.h"

#include "game/account/record/player_info.h"

void BorrowedHero::BorrowHero(PlayerInfo* player, int32_t heroIdx, int32_t attackType, int32_t weaponType) {
    if (!player || borrowed_) return;
    originHeroIdx = player->currentHeroIdx;
    originAttackType = player->playerAttackType;
    originWeaponType = player->playerWeaponType;
    if (userHeroInfo* hero = player->Hero(heroIdx)) {
        originSkinIdx = hero->heroSkin;
        originStar = hero->heroStar;
        hero->heroSkin = -1;
        hero->heroStar = 0;
    }
    player->SelectHero(heroIdx);
    player->SetWeaponClass(attackType, weaponType);
    borrowed_ = true;
}

void BorrowedHero::RestoreHero(PlayerInfo* player, int32_t heroIdx) {
    if (!borrowed_ || !player) return;
    borrowed_ = false;
    player->SelectHero(originHeroIdx);
    if (userHeroInfo* hero = player->Hero(heroIdx)) {
        hero->heroSkin = originSkinIdx;
        hero->heroStar = originStar;
    }
    // The run's battle stats live in the stage's own snapshot, so the record's stat slots were never
    // touched: putting back the borrowed fields leaves the record exactly as it was.
    player->SetWeaponClass(originAttackType, originWeaponType);
}
