/*
 * Runs hero 12's drain as one immediate exchange: damage to the target, healing for the hero, then
 * a purely visual effect that flies between them. CanUseActive picks and stores the target, and
 * UseHeroActive works on that stored target, so the check has to come first. The effect object is
 * created on the first drain and kept for later ones.
 */
#include "game/pvp/heroes/pvp_hero12.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/heroes/pvp_hero12_active_effect.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

int32_t PvpHero12::BuffBonus(float factor, int32_t targetMaxHp, float starMultiplier) {
    // Both steps truncate. With a factor of 0.2, 10000 health and a star multiplier of 2, the
    // share is 200 and the bonus 100.
    const int32_t share = static_cast<int32_t>(factor * static_cast<float>(targetMaxHp) * 0.1f);
    return static_cast<int32_t>(static_cast<float>(share) / starMultiplier);
}

bool PvpHero12::CanUseActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    vampireTarget = myStatus->myController ? myStatus->myController->GetMinDisHero() : nullptr;
    return static_cast<bool>(vampireTarget);
}

bool PvpHero12::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // A target lost during the clip: the active is spent without effect.
    if (!vampireTarget || !vampireTarget->isLiving ||
        vampireTarget->heroState == PvpHeroStatus::HeroState::Jump) {
        return true;
    }
    activeFactor = 0.1f * static_cast<float>(HeroStar());
    if (HasOwnHeroBuff()) {
        const int32_t bonus = BuffBonus(activeFactor, vampireTarget->GetMaxHp(), StarMultiplier());
        if (PvpPlayerInfo* side = OwnSide()) side->heroBuff12Value += bonus;
        myStatus->HeroBuff12();
        myStatus->RecoveryHp(bonus, false);
    }
    vampireTarget->Damaged(12, activeFactor, PvpHeroStatus::kMaxHpShare, myStatus->GetDamage(),
                           myStatus->GetCriRate(), myStatus->GetCriDamage(), 0);
    // The heal is measured on the hero's own maximum, not on the damage dealt: at 2 stars and 5000
    // maximum health it is 1000.
    myStatus->RecoveryHp(static_cast<int32_t>(activeFactor * static_cast<float>(myStatus->GetMaxHp())),
                         false);
    if (!myEffect) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab("PVP_Skill/PVP_12_Skill")) {
            engine::GameObject* made =
                engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
            myEffect = made->GetComponent<PvpHero12ActiveEffect>();
        }
    }
    if (myEffect) {
        // StartEffect reads the effect's current position as its starting point, so this must come
        // first.
        myEffect->transform()->SetPosition(vampireTarget->transform()->position());
        myEffect->StartEffect(myStatus->transform()->position());
    }
    PlayActiveClip(12);
    return true;
}

void PvpHero12::DeadHero() {
    PvpHero::DeadHero();
    if (myEffect) myEffect->gameObject()->SetActive(false);
}
