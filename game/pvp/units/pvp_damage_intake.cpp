// The damage intake of a PvP unit: the one way anything hurts it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_hero.h"
#include "game/pvp/units/pvp_hero_status.h"
#include "game/pvp/units/pvp_hp_bar.h"

namespace {

// Types 1 to 3 are the hits that can be critical, play a hit sound and carry elements.
bool IsBasicHit(int32_t attackType) {
    return attackType >= 1 && attackType <= 3;
}

// Used before a killer is rewarded: the unit may be absent, dead or hidden by the time its hit
// lands.
bool LivingAndActive(const PvpHeroStatus* unit) {
    return unit && unit->isLiving && unit->gameObject()->activeInHierarchy();
}

}  // namespace

// Resolves one hit in a fixed order: avoidance, the hero's reaction, the amount, shield or health,
// death, then sound, bar and elements. The amount stays in tempDamage as a negative number, so it
// is added to health, shields and the damage totals. An early return leaves all of these
// untouched.
void PvpHeroStatus::Damaged(int32_t attacker, float damageFactor, int32_t attackType, int32_t dmg,
                            int32_t hitCriticalRate, int32_t hitCriticalDamage, int32_t elemental) {
    // 1 to 3: hits that do not land change nothing and show nothing.
    if (isSpawnDelay || !isLiving || heroState == HeroState::Jump || mySkills[5] > 0) return;
    if (Roll() < static_cast<float>(myDodgeRate)) return;
    // These branches exclude each other. Hero 19 gets a second chance to avoid arrows and magic,
    // while splash hits and hero 18's bullets are dropped as long as their gate flag is set.
    if (heroIdx == 19 && (attackType == kArrow || attackType == kMagic)) {
        if (Roll() < 20.0f) return;
    } else if (attackType == kMagicSplash) {
        if (isMagicBallCor) return;
        StartCoroutine(MagicBallGate());
    } else if (attacker == 18 && attackType == kHero18Bullet) {
        if (isOnHero18Active) return;
        StartCoroutine(Hero18Gate());
    }

    // 4: the hit hero's reaction.
    if (heroIdx == 5 || heroIdx == 9) {
        // HeroActive2 is tried last, once the charge is full and the unit is neither iced nor
        // charmed. The charge is spent only if it returns true, so a refused attempt can be
        // repeated on the next hit.
        if (attackCount == passiveSkillCnt && !iced && !isCharm && pvpHero && pvpHero->HeroActive2()) {
            if (PvpSoundManager::instance) PvpSoundManager::instance->PlayHeroActiveVoiceClip(heroIdx);
            attackCount = 0;
            if (myHpBar) myHpBar->UpdateSkillBar(0.0f);
        }
    } else if (heroIdx == 15 && pvpHero) {
        pvpHero->HeroPassive();
    }

    // 5: the health change, carried as a negative amount.
    const bool basic = IsBasicHit(attackType);
    float f = damageFactor;
    int32_t base = dmg;
    if (basic) {
        // A critical hit multiplies the factor by its percentage. With factor 1, critical damage
        // 150 and damagDecreasFloat 0.5, f becomes 0.75 and a base of 100 gives -75.
        if (Roll() < static_cast<float>(hitCriticalRate))
            f = (static_cast<float>(hitCriticalDamage) * 0.01f) * f;
        if (inHero16Passive) f *= 1.1f;
        f *= damagDecreasFloat;
    } else {
        if (inHero16Passive) f *= 1.1f;
        // This type takes a share of the hit unit's own maximum health in place of dmg and skips
        // damagDecreasFloat: factor 0.25 on 1000 health gives -250.
        if (attackType == kMaxHpShare) {
            base = myMaxHp;
        } else {
            f *= damagDecreasFloat;
        }
    }
    // The base is negated in 64 bits because the lowest int32 has no positive counterpart.
    tempDamage = pvp_rules::Truncate(f * static_cast<float>(-static_cast<int64_t>(base)));

    // 6: adjustments by the hit hero.
    PvpPlayerInfo* own = OwnSide();
    PvpPlayerInfo* enemy = EnemySide();
    // Under its own side's buff 15, hero 15 takes 80 percent of a hit, -100 becoming -80, except
    // from the attackers listed here.
    if (heroIdx == 15 && own && own->heroBuffIdx == 15 && attacker != -1 && attacker != 14 &&
        attacker != 15 && attacker != 16) {
        tempDamage = pvp_rules::Truncate(static_cast<float>(tempDamage) * 0.8f);
    }
    if (heroIdx == 14 && pvpHero && !pvpHero->canOnPassive) {
        // Doubled in 64 bits and held at the int32 minimum, so a very large hit cannot wrap round
        // to a positive amount.
        tempDamage = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(tempDamage) * 2, INT32_MIN));
    }
    // Hero 9's reflection. A reflected hit is not reflected again, and a hit of 0 reflects nothing:
    // otherwise two reflecting hero 9 units would pass one hit between them without end.
    if (heroIdx == 9 && own && own->heroBuffIdx == 9 && pvpHero && pvpHero->isOnActive && attacker >= 0 &&
        !takingReflection_ && tempDamage != 0 && enemy) {
        PvpHeroStatus* source = enemy->Hero(attacker);
        if (IsReachable(source)) {
            // The flag is set on the unit receiving the reflection and lasts just for the nested
            // call, so its later hits can be reflected again. A hit of -200 sends back 200 with
            // factor 0.15, which is 30 before that unit's own adjustments.
            source->takingReflection_ = true;
            source->Damaged(9, 0.15f, kSkillHit, -tempDamage, 0, 0, 0);
            source->takingReflection_ = false;
        }
    }

    // 7: hero 18's bonus on a unit at half health or less.
    if (attacker == 18 && enemy && enemy->heroBuffIdx == 18 && myMaxHp != 0 &&
        static_cast<float>(myCurrentHp) / static_cast<float>(myMaxHp) <= 0.5f) {
        tempDamage = pvp_rules::Truncate(static_cast<float>(tempDamage) * 1.1f);
    }

    // 8: a shield takes the whole hit; what exceeds it is lost.
    if (hasShield) {
        // With 30 shield left, a hit of -100 brings it to -70 and removes it, and health does not
        // change. This shield is used up before hero 17's is touched.
        currentShield += tempDamage;
        if (currentShield <= 0) {
            hasShield = false;
            SetShown(shieldEffect, false);
            if (myHpBar) myHpBar->OffShield();
        }
    } else if (isOnHero17Active) {
        hero17ActiveShield += tempDamage;
        if (hero17ActiveShield <= 0) {
            isOnHero17Active = false;
            SetShown(hero17ActiveEffect, false);
            if (myHpBar) myHpBar->OffHero17ActiveShield();
        }
    } else {
        // Added in 64 bits and held at the int32 minimum, so heavy damage cannot overflow into
        // positive health.
        myCurrentHp = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(myCurrentHp) + tempDamage,
                                                             static_cast<int64_t>(INT32_MIN)));
    }

    // 9 to 11.
    if (mySkills[6] > 0) CalcRageSkill();
    if (!isOnHitEffect) StartCoroutine(HitFlash());
    PvpGameManager* manager = PvpGameManager::Current();
    // Totals are kept as negative sums for hits on units that are not mine, and include what a
    // shield absorbed.
    if (attacker >= 0 && !isMyHero && manager) manager->heroDamgeValue[attacker] += tempDamage;

    // 12: death, unless hero 14 revives.
    if (myCurrentHp < 0 && !(heroIdx == 14 && pvpHero && pvpHero->HeroPassive())) {
        // The killer's rewards come before DeadHero, while this unit's isCharm still holds the
        // state it died in.
        if (attacker >= 0 && enemy) {
            PvpHeroStatus* killer = enemy->Hero(attacker);
            if (enemy->myBuff[15] > 0 && LivingAndActive(killer)) killer->RecoveryHpBuff15();
            PvpHeroStatus* hero8 = enemy->Hero(8);
            if (attacker == 8 && isCharm && enemy->heroBuffIdx == 8 && LivingAndActive(hero8))
                hero8->HeroBuff8();
        }
        heroState = HeroState::Dead;
        DeadHero();
    }

    // 13 and 14: the hit sound and the bar.
    if (basic && PvpSoundManager::instance) PvpSoundManager::instance->PlayheroDamagedClips(attackType - 1);
    if (myHpBar && myMaxHp != 0) {
        const float maxHp = static_cast<float>(myMaxHp);
        if (hasShield) {
            // The shield bar is full at half the maximum health: 250 shield on a unit with 1000
            // shows 0.5.
            myHpBar->UpdateShield(static_cast<float>(currentShield) / (maxHp * 0.5f));
        } else if (isOnHero17Active) {
            if (hero17ActiveMaxShield != 0) {
                myHpBar->Updatehero17ActiveShield(static_cast<float>(hero17ActiveShield) /
                                                  static_cast<float>(hero17ActiveMaxShield));
            }
        } else {
            myHpBar->UpdateHpBar(static_cast<float>(myCurrentHp) / maxHp);
        }
    }

    // 15: elements of a basic hit on a unit still living.
    if (isLiving && basic && elemental > 0) {
        // elemental is a set of bits, so 5 starts both fire and poison. An element already running
        // on the unit is not started a second time.
        if ((elemental & 1) && !isFire) StartCoroutine(Burn(dmg, attacker));
        if ((elemental & 2) && !isIce) StartCoroutine(Freeze(iceTime));
        if ((elemental & 4) && !isPoison) StartCoroutine(Poison(dmg, attacker));
        if (!(elemental & 8)) return;
        if (!isElec) StartCoroutine(ElecVisual());
        if (own) {
            const engine::Vector3 here = transform()->position();
            for (int32_t i = 0; i < own->HeroCount(); ++i) {
                PvpHeroStatus* unit = own->Hero(i);
                if (!IsReachable(unit)) continue;
                // The limit is a squared distance, so the chain reaches a little over 2.2 units
                // around the struck unit.
                if ((unit->transform()->position() - here).sqrMagnitude() < 5.0f) {
                    unit->Damaged(heroIdx, 0.2f, kElementDot, myDamage, criticalRate, criticalDamge, 8);
                }
            }
        }
        return;
    }
    // 16: a chain hit shows the electricity.
    if (isLiving && attackType == kElementDot && elemental == 8 && !isElec) StartCoroutine(ElecVisual());
}
