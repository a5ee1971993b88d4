#include "game/account/record/borrowed_hero.h"

#include "game/account/record/player_info.h"

void BorrowedHero::BorrowHero(PlayerInfo* player, int32_t heroIdx, int32_t attackType, int32_t weaponType) {
    if (!player || borrowed_) return;
    originHeroIdx = player->Record().currentHeroIdx;
    originAttackType = player->Record().playerAttackType;
    originWeaponType = player->Record().playerWeaponType;
    if (const userHeroInfo* hero = player->Hero(heroIdx)) {
        originSkinIdx = hero->heroSkin;
        originStar = hero->heroStar;
        player->SetHeroLook(heroIdx, -1, 0);
    }
    player->SelectHero(heroIdx);
    player->SetWeaponClass(attackType, weaponType);
    borrowed_ = true;
}

void BorrowedHero::RestoreHero(PlayerInfo* player, int32_t heroIdx) {
    if (!borrowed_ || !player) return;
    borrowed_ = false;
    player->SelectHero(originHeroIdx);
    player->SetHeroLook(heroIdx, originSkinIdx, originStar);
    // The run's battle stats live in the stage's own snapshot, so the record's stat slots were never
    // touched: putting back the borrowed fields leaves the record exactly as it was.
    player->SetWeaponClass(originAttackType, originWeaponType);
}
