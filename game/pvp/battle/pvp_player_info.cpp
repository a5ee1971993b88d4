/*
 * Holds one side's record in a battle: gold, level, castle hit points, stars, combat powers and
 * the units on the field. Build sizes the per-hero tables from the hero design table and fills the
 * powers from the player's saved heroes or from the opponent's data, depending on isMyCastle. Hits
 * on the castle change the hit points at once but only raise flags for the hit effect and the bar,
 * which LateUpdate handles once per frame. A castle brought to zero ends the battle through the
 * manager.
 */
#include "game/pvp/battle/pvp_player_info.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

// Grade per hero index, from the hero design table (empty without the store).
std::vector<int32_t> HeroGrades() {
    // The position in this list serves as the hero index in the tables built from it, so the store
    // has to yield its heroes in index order, from 0 and without gaps.
    std::vector<int32_t> grades;
    if (!DataManager::instance) return grades;
    for (const auto& [idx, info] : DataManager::instance->heroInfo) grades.push_back(info.heroGrade);
    return grades;
}

}  // namespace

void PvpPlayerInfo::Awake() {
    Build();
}

// isMyCastle has to be set before this runs, as it decides where the combat powers come from.
// Without the design store the tables are empty, and the lookups below answer 0 or null.
void PvpPlayerInfo::Build() {
    myLevel = 1;
    myGold = 100;
    myCastleHp = pvp_rules::kCastleHp;
    const std::vector<int32_t> grades = HeroGrades();
    const size_t count = grades.size();
    isSummonHeroes.assign(count, false);
    summonedHero.assign(count, nullptr);
    // Stars start at 1 because the AI multiplies its prices by them; 0 would make heroes free.
    summonHeroStarCnt.assign(count, 1);
    combatPowers.assign(count, 0);
    const PlayerInfo* player = PlayerInfo::instance;
    if (isMyCastle) {
        if (player) {
            for (const auto& [k, hero] : player->Record().userHeroInfo) {
                // Saved heroes outside the design table are skipped, and heroes the player has no
                // record of keep a power of 0.
                if (k >= 0 && static_cast<size_t>(k) < count) {
                    combatPowers[static_cast<size_t>(k)] = pvp_rules::PlayerCombatPower(hero.hero_combat);
                }
            }
        }
    } else {
        const int32_t rating = player ? player->Record().pvp_point : 0;
        // Static because the lambda below returns a reference: a missing opponent list has to
        // refer to something that outlives the call.
        static const std::vector<int32_t> kNone;
        const PvpVsInfo* vs =
            (player && player->Record().pvp_vs_info) ? &*player->Record().pvp_vs_info : nullptr;
        auto list =
            [vs](const std::optional<std::vector<int32_t>> PvpVsInfo::*field) -> const std::vector<int32_t>& {
            return (vs && (vs->*field)) ? *(vs->*field) : kNone;
        };
        const int32_t skinRows =
            DataManager::instance ? static_cast<int32_t>(DataManager::instance->heroSkinInfo.size()) : 0;
        const int32_t chromaRows =
            DataManager::instance ? static_cast<int32_t>(DataManager::instance->chromaInfo.size()) : 0;
        pvp_rules::OpponentRoster roster = pvp_rules::BuildOpponentRoster(
            rating, grades, list(&PvpVsInfo::hero_index), list(&PvpVsInfo::hero_skin),
            list(&PvpVsInfo::hero_chroma), list(&PvpVsInfo::hero_combat), skinRows, chromaRows);
        otherSkinInfos = std::move(roster.skins);
        otherChromaInfos = std::move(roster.chromas);
        combatPowers = std::move(roster.combatPowers);
    }
    heroBuffIdx = -1;
}

void PvpPlayerInfo::AddGold(int32_t value) {
    myGold += value;
    // Spending is also added to the side's used-gold total: AddGold(-40) lowers the gold by 40 and
    // raises the total by 40. Income leaves the total alone. The gold has no lower limit here, so
    // callers check the price first when they want one.
    if (value < 0) {
        if (PvpGameManager* manager = PvpGameManager::Current()) {
            (isMyCastle ? manager->myUsedGold : manager->otherUsedGold) -= value;
        }
    }
}

void PvpPlayerInfo::AddRoundGold() {
    myGold += pvp_rules::RoundGold(myLevel, myBuff[11] > 0);
}

int32_t PvpPlayerInfo::GetSummonedHeroCnt() const {
    int32_t count = 0;
    for (size_t i = 0; i < summonedHero.size(); ++i) {
        const PvpHeroStatus* hero = summonedHero[i].get();
        // A unit counts only while it is marked as summoned, still exists and is living, so a dead
        // unit whose entry remains is left out. The AI sets its purchase budget by this number.
        if (i < isSummonHeroes.size() && isSummonHeroes[i] && hero && hero->isLiving) ++count;
    }
    return count;
}

int32_t PvpPlayerInfo::GetCombatPower(int32_t heroIdx) const {
    if (heroIdx < 0 || static_cast<size_t>(heroIdx) >= combatPowers.size()) return 0;
    return combatPowers[static_cast<size_t>(heroIdx)];
}

namespace {

// The result points into the manager's table, so use it at once and do not keep it. Null stands
// for no battle or an unknown hero, and the callers then take a base value of 0.
const PvpHeroInfo* HeroInfoOf(int32_t heroIdx) {
    PvpGameManager* manager = PvpGameManager::Current();
    if (!manager || heroIdx < 0 || heroIdx >= manager->HeroCount()) return nullptr;
    return &manager->heroInfos[static_cast<size_t>(heroIdx)];
}

}  // namespace

int32_t PvpPlayerInfo::GetHeroBaseAttack(int32_t heroIdx, int32_t heroGrade, int32_t attackType) const {
    const PvpHeroInfo* info = HeroInfoOf(heroIdx);
    return pvp_rules::BaseAttack(GetCombatPower(heroIdx), info ? info->heroBaseAtk : 0, heroGrade, attackType,
                                 myBuff);
}

int32_t PvpPlayerInfo::GetHeroBaseHp(int32_t heroIdx, int32_t heroGrade, int32_t heroType) const {
    const PvpHeroInfo* info = HeroInfoOf(heroIdx);
    return pvp_rules::BaseHp(GetCombatPower(heroIdx), info ? info->heroBaseHp : 0, heroGrade, heroType,
                             myBuff);
}

// Null for a bad index as well as for a hero with no unit, so callers can loop over hero indices
// and test the result alone.
PvpHeroStatus* PvpPlayerInfo::Hero(int32_t heroIdx) const {
    if (heroIdx < 0 || static_cast<size_t>(heroIdx) >= summonedHero.size()) return nullptr;
    return summonedHero[static_cast<size_t>(heroIdx)].get();
}

void PvpPlayerInfo::AddCastleHp(int32_t heroIdx, int32_t value) {
    PvpGameManager* manager = PvpGameManager::Current();
    // Once the battle has ended the castle no longer changes, so late hits cannot end it a second
    // time.
    if (manager && manager->gameState == PvpGameState::End) return;
    // Worked out in 64 bits and clamped, so an extreme value stops at the limit of the type
    // instead of overflowing.
    myCastleHp = static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(myCastleHp) - value, INT32_MIN, INT32_MAX));
    isUpdateHpBar = true;
    // Hits less than about 0.1 seconds after the last shown effect still change the hit points but
    // show no effect of their own, which keeps rapid attacks from stacking effects and sounds.
    if (!isDamaged && damagedEffectTime > 0.1f) isDamaged = true;
    const float share = static_cast<float>(myCastleHp) / static_cast<float>(CastleMaxHp());
    // Triggers strictly below half: a share of exactly 0.5 does not count. The flag is cleared
    // before the coroutine starts, so further hits below half do not start it again.
    if (share < 0.5f && canUseCastleSkill) {
        canUseCastleSkill = false;
        if (PvpSoundManager::instance) PvpSoundManager::instance->PlayNexusClip(3);
        StartCoroutine(CastleEffectDelay());
    }
    if (heroIdx >= 0 && !isMyCastle && manager) manager->heroDamgeValue[heroIdx] -= value;
    if (myCastleHp < 1) {
        myCastleHp = 0;
        // Refreshes the display before the battle is ended instead of leaving it to LateUpdate.
        if (manager) manager->UpdateCastleHpUI(isMyCastle);
        DestoryNexus();
    }
}

// The enemy units are gathered after the half-second wait, so those that arrive in the meantime
// are hit and those that die are not. The effect object stays on for 2 more seconds after the hit.
engine::Routine PvpPlayerInfo::CastleEffectDelay() {
    if (castleSkillEffect) castleSkillEffect->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    const engine::Vector3 centre =
        isMyCastle ? engine::Vector3(0.0f, 0.0f, 0.0f) : engine::Vector3(0.0f, 0.0f, 18.0f);
    PvpGameManager* manager = PvpGameManager::Current();
    PvpPlayerInfo* enemy = manager ? manager->OtherSide(isMyCastle) : nullptr;
    if (enemy) {
        for (int32_t i = 0; i < enemy->HeroCount(); ++i) {
            PvpHeroStatus* hero = enemy->Hero(i);
            if (!hero || !hero->isLiving || !hero->gameObject()->activeInHierarchy() ||
                hero->heroState == PvpHeroState::Jump) {
                continue;
            }
            const engine::Vector3 offset = hero->transform()->position() - centre;
            // Compares squared distances, so the radius is about 8.4. An offset of (5, 0, 6) gives
            // 61 and is hit; (6, 0, 6) gives 72 and is not.
            if (offset.sqrMagnitude() < 70.0f) hero->Damaged(-1, 0.75f, 8, 0, 0, 0, 0);
        }
    }
    co_await engine::WaitForSeconds(2.0f);
    if (castleSkillEffect) castleSkillEffect->SetActive(false);
}

void PvpPlayerInfo::DestoryNexus() {
    if (nexusDestoryEffect) nexusDestoryEffect->SetActive(true);
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->EndGame(isMyCastle ? 0 : 1);
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayNexusClip(1);
}

// Reuses the first hidden effect and makes a new one only when the others are still showing, so
// the list grows to the largest number needed at one time. Without a template, nothing new is
// made.
void PvpPlayerInfo::ShowHitEffect() {
    for (const auto& effect : hitEffects) {
        if (effect && !effect->activeInHierarchy()) {
            effect->SetActive(true);
            return;
        }
    }
    if (!hitTemplate) return;
    engine::GameObject* made = engine::Instantiate(*hitTemplate, hitEffectParent.get());
    hitEffects.emplace_back(made);
}

// Several hits in one frame share one effect, one sound and one bar update. The timer restarts
// when an effect is shown and otherwise counts up, which is what AddCastleHp tests.
void PvpPlayerInfo::LateUpdate() {
    if (isDamaged) {
        isDamaged = false;
        damagedEffectTime = 0.0f;
        ShowHitEffect();
        if (PvpSoundManager::instance) PvpSoundManager::instance->PlayNexusClip(0);
    } else {
        damagedEffectTime += engine::Time::deltaTime();
    }
    if (isUpdateHpBar) {
        isUpdateHpBar = false;
        if (PvpGameManager* manager = PvpGameManager::Current()) manager->UpdateCastleHpUI(isMyCastle);
    }
}

void PvpPlayerInfo::SetBuff12() {
    isOnBuff12 = true;
    PvpGameManager* manager = PvpGameManager::Current();
    // The label belongs to the player's screen, so for the opponent only the flag is set.
    if (manager && isMyCastle) manager->UpdateChangeSlotGoldUI();
}

void PvpPlayerInfo::SetBuff13() {
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && isMyCastle) manager->UpdateDrawPercentUI();
}

void PvpPlayerInfo::SetBuff14() {
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && isMyCastle) manager->UpdateAttackTypeUpgradeUI();
}

void PvpPlayerInfo::SetBuff16() {
    // Adds directly, without the hit effect or the half-health check of AddCastleHp. Each call
    // adds another 10000, so call it once per chosen buff.
    myCastleHp += 10000;
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->UpdateCastleHpUI(isMyCastle);
}
