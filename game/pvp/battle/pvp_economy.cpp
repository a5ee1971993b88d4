// The player's side of the battle economy: draw row, summon queue, prices, level-ups, re-rolls,
// attack-type upgrades, battle-skill use, and the labels that show them.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_panels.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_skill_manager.h"
#include "game/pvp/skills/pvp_skill_slot.h"
#include "game/pvp/units/pvp_hero_status.h"

namespace {

const engine::Color kAffordable(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kTooDear(1.0f, 0.0f, 0.0f, 1.0f);

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetColour(const engine::Ref<engine::Text>& text, bool affordable) {
    if (text) text->color = affordable ? kAffordable : kTooDear;
}

void Shown(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}

bool Queued(const PvpPlayerInfo& side, int32_t heroIdx) {
    for (const int32_t h : side.summonQueue) {
        if (h == heroIdx) return true;
    }
    return false;
}

// An id outside the table counts as one star, so the price and slot code can ask without checking
// first.
int32_t Star(const PvpPlayerInfo& side, int32_t heroIdx) {
    return heroIdx >= 0 && static_cast<size_t>(heroIdx) < side.summonHeroStarCnt.size()
               ? side.summonHeroStarCnt[static_cast<size_t>(heroIdx)]
               : 1;
}

bool OnField(const PvpPlayerInfo& side, int32_t heroIdx) {
    return heroIdx >= 0 && static_cast<size_t>(heroIdx) < side.isSummonHeroes.size() &&
           side.isSummonHeroes[static_cast<size_t>(heroIdx)];
}

// Returns 0 for an unknown hero or missing design data; OpenDetailPanel takes that as nothing to
// show.
int32_t HeroGrade(int32_t heroIdx) {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto it = data->heroInfo.find(heroIdx);
    return it == data->heroInfo.end() ? 0 : it->second.heroGrade;
}

}  // namespace

// The price depends on the star count the hero has now, so it must be asked before a purchase
// raises the star.
int32_t PvpGameManager::GetSummonGold(int32_t heroIdx, int32_t heroGrade) const {
    return pvp_rules::SummonGold(heroGrade, myPlayerInfo ? Star(*myPlayerInfo, heroIdx) : 1);
}

// A hero on the field can't be bought again. One still in the queue can be bought to raise its
// star until it has three. Gold is checked last, against the same price that AddSummonQueue
// charges.
bool PvpGameManager::CanSummonHero(int32_t heroIdx, int32_t heroGrade) const {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine || heroIdx < 0 || heroIdx >= mine->HeroCount()) return false;
    if (OnField(*mine, heroIdx)) return false;
    if (Queued(*mine, heroIdx) && Star(*mine, heroIdx) >= 3) return false;
    return mine->GetGold() >= GetSummonGold(heroIdx, heroGrade);
}

// Buys a hero: the first purchase puts it in the queue, and further ones raise its star while it
// waits there. Gold, star limit and field are not checked here, so ask CanSummonHero first.
void PvpGameManager::AddSummonQueue(int32_t heroIdx, int32_t heroGrade) {
    PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine || heroIdx < 0 || heroIdx >= mine->HeroCount()) return;
    // Charged before the star goes up, because GetSummonGold reads the current star and would
    // otherwise take the price of the next one.
    mine->AddGold(-GetSummonGold(heroIdx, heroGrade));
    // A reference into the side's table, so the checks further down see the raised value.
    int32_t& star = mine->summonHeroStarCnt[static_cast<size_t>(heroIdx)];
    if (Queued(*mine, heroIdx)) {
        star += 1;
        UpdateSlot(heroIdx);
    } else {
        mine->summonQueue.push_back(heroIdx);
        InitSummonSlot(heroIdx, star);
    }
    // The draw row may offer the same hero more than once, so every matching slot is brought up to
    // date. At three stars the offer closes.
    for (const auto& slot : drawHeroSlots) {
        if (!slot || slot->GetHeroIdx() != heroIdx) continue;
        if (star < 3) {
            slot->CanUpgradeHero();
        } else {
            slot->AlreadySummoned();
        }
    }
    // Comes last so that the slots are coloured by both the remaining gold and the hero's new
    // price.
    UpdateGoldUI();
}

// Takes the first unused slot and makes a new one from the template only when all are in use. New
// slots are kept in summonSlots and so can be reused later.
void PvpGameManager::InitSummonSlot(int32_t heroIdx, int32_t star) {
    for (const auto& slot : summonSlots) {
        if (slot && !slot->isUsed) {
            slot->Init(heroIdx, star);
            return;
        }
    }
    if (!summonSlotTemplate) return;
    engine::GameObject* made = engine::Instantiate(*summonSlotTemplate, summonSlotsParent.get());
    PvpSummonSlot* slot = made->GetComponent<PvpSummonSlot>();
    if (!slot) return;
    summonSlots.emplace_back(slot);
    slot->Init(heroIdx, star);
}

void PvpGameManager::UpdateSlot(int32_t heroIdx) {
    for (const auto& slot : drawHeroSlots) {
        if (slot && slot->GetHeroIdx() == heroIdx) slot->UpdateStar();
    }
    for (const auto& slot : summonSlots) {
        if (slot && slot->isUsed && slot->heroIdx == heroIdx) {
            slot->UpdateStar();
            // A hero is in the queue only once, so the first used slot that matches is the right
            // one. The draw row above has no such limit and is searched to the end.
            return;
        }
    }
}

// Picks the chance table by level and buff 13 and turns it into running sums, the form DrawOutcome
// compares with a single number. It must run before DrawSlot whenever the level or the buff may
// have changed; both callers of DrawSlot do so.
void PvpGameManager::RecomputeDrawPercent() {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    const int32_t level = mine ? mine->GetLevel() : 1;
    const bool buff13 = mine && mine->myBuff[13] > 0;
    currentDrawPercent = pvp_rules::RunningSums(
        heroDrawPrecent[static_cast<size_t>(pvp_rules::DrawTableIndex(level, buff13))]);
}

// Refills position i of the row. Hero slot i and skill slot i share that position, so whichever is
// filled, the other is switched off.
void PvpGameManager::DrawSlot(size_t i) {
    PvpHeroSlot* hero = i < drawHeroSlots.size() ? drawHeroSlots[i].get() : nullptr;
    PvpSkillSlot* skill = i < drawSkillSlots.size() ? drawSkillSlots[i].get() : nullptr;
    const float r = engine::Random::Range(0.0f, 100.0f);
    // Results 3 to 6 are hero grades with a list each. Any other result leads to a battle skill.
    const int32_t grade = pvp_rules::DrawOutcome(currentDrawPercent, r);
    const std::vector<int32_t>* list = grade == 3   ? &heroGrade3
                                       : grade == 4 ? &heroGrade4
                                       : grade == 5 ? &heroGrade5
                                       : grade == 6 ? &heroGrade6
                                                    : nullptr;
    if (!list || list->empty()) {
        // A battle skill (or a grade without heroes, which offers a skill in its place).
        if (skill) skill->InitSlot(PvpSkillManager::GetSkill(), 0);
        if (hero) hero->OffSlot();
        return;
    }
    const int32_t h =
        (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list->size())))];
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    if (hero && mine) {
        hero->InitSlot(h, grade, Star(*mine, h));
        // The field is checked before the queue. A queued hero is open for an upgrade below three
        // stars and closed at three, the same limit CanSummonHero applies.
        if (OnField(*mine, h)) {
            hero->AlreadySummoned();
        } else if (Queued(*mine, h)) {
            if (Star(*mine, h) >= 3) {
                hero->AlreadySummoned();
            } else {
                hero->CanUpgradeHero();
            }
        } else {
            hero->CanSummon();
        }
    }
    if (skill) skill->OffSlot();
}

void PvpGameManager::UpdateDrawSlots() {
    RecomputeDrawPercent();
    // The two rows may differ in length; the longer one decides, and DrawSlot treats the missing
    // slot as null.
    const size_t count = std::max(drawHeroSlots.size(), drawSkillSlots.size());
    for (size_t i = 0; i < count; ++i) DrawSlot(i);
}

// Refills a single position and leaves the rest of the row alone. A negative index is ignored, and
// one past both rows changes no slot.
void PvpGameManager::UpdateHeroSlot_Empty(int32_t slotIdx) {
    if (slotIdx < 0) return;
    RecomputeDrawPercent();
    DrawSlot(static_cast<size_t>(slotIdx));
}

// Shows the separate chance of each entry from the table itself, not the running sums used for
// drawing. tableIdx is not checked and must come from DrawTableIndex.
void PvpGameManager::ShowDrawPercent(int32_t tableIdx) {
    const auto& table = heroDrawPrecent[static_cast<size_t>(tableIdx)];
    for (size_t i = 0; i < heroDrawPercentTexts.size() && i < table.size(); ++i) {
        SetText(heroDrawPercentTexts[i], pvp_rules::PercentLabel(table[i]));
    }
}

// Buys one level. The local level keeps the old value throughout, so level + 1 is the new level in
// everything after AddLevel.
void PvpGameManager::TouchLevelUpButton() {
    PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine) return;
    const int32_t level = mine->GetLevel();
    if (level >= pvp_rules::kMaxLevel || mine->GetGold() < pvp_rules::LevelUpGold(level)) return;
    mine->AddGold(-pvp_rules::LevelUpGold(level));
    UpdateGoldUI();
    mine->AddLevel(1);
    // The sprites count from 0 and levels from 1, so the old level is the index of the new level's
    // sprite: going from 2 to 3 shows entry 2.
    if (levelImage && static_cast<size_t>(level) < levelSprites.size())
        levelImage->sprite = levelSprites[static_cast<size_t>(level)];
    UpdateRoundGoldUI(level + 1);
    SetText(levelUpGoldText, level + 1 == pvp_rules::kMaxLevel
                                 ? std::string("MAX")
                                 : std::to_string(pvp_rules::LevelUpGold(level + 1)));
    ShowDrawPercent(pvp_rules::DrawTableIndex(level + 1, mine->myBuff[13] > 0));
    // UpdateGoldUI ran before the level changed and coloured this label by the old price, so it is
    // coloured again for the new one.
    UpdateLevelUpGoldUI();
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayLevelUpClip();
    // Effects 0 to 2 belong to the attack-type upgrades; entry 3 is the one for the level.
    Shown(levelUpEffects[3]);
}

// Draws the whole row again. Buff 12 pays for one re-roll and is used up by it; otherwise gold is
// charged, and with too little gold the row stays as it is.
void PvpGameManager::TouchChangeHeroSlotButton() {
    PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine) return;
    if (mine->isOnBuff12) {
        mine->isOnBuff12 = false;
        UpdateDrawSlots();
    } else if (mine->GetGold() >= pvp_rules::kRerollGold) {
        UpdateDrawSlots();
        mine->AddGold(-pvp_rules::kRerollGold);
        // Runs after the new row is drawn and the gold is taken, so the new offers are coloured by
        // what is left.
        UpdateGoldUI();
    }
    // Needed after a free re-roll too, to change the label from 0 back to the normal price.
    UpdateChangeSlotGoldUI();
}

void PvpGameManager::TouchAttackTypeUpgrade(int32_t type) {
    PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine || type < 0 || type > 2) return;
    const bool buff14 = mine->myBuff[14] > 0;
    const size_t t = static_cast<size_t>(type);
    // n is the upgrade being bought, not the one already owned. The limit is tested first, so no
    // price is asked for an upgrade beyond the last.
    const int32_t n = mine->attackTypeUpgradeCnt[t] + 1;
    if (n > pvp_rules::kMaxUpgrade || mine->GetGold() < pvp_rules::UpgradeGold(n, buff14)) return;
    mine->AddGold(-pvp_rules::UpgradeGold(n, buff14));
    UpdateGoldUI();
    mine->attackTypeUpgradeCnt[t] = n;
    SetText(attackTypeUpgradeLevelTexts[t], "Lv." + std::to_string(n));
    SetText(attackTypeUpgradeGoldTexts[t], n == pvp_rules::kMaxUpgrade
                                               ? std::string("MAX")
                                               : std::to_string(pvp_rules::UpgradeGold(n + 1, buff14)));
    // The call inside UpdateGoldUI still saw the old count; this one sets the button and colour by
    // the price of the next upgrade.
    UpdateAttackTypeUpgradeButton();
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayLevelUpClip();
    Shown(levelUpEffects[t]);
}

// All battle skills cost the same, so the slot and skill arguments play no part and only the
// side's gold counts.
bool PvpGameManager::CanUseSkill(int32_t, int32_t, bool isMine) const {
    const PvpPlayerInfo* side = Side(isMine);
    return side && side->GetGold() >= pvp_rules::kSkillGold;
}

// Uses the skill offered in the given draw slot. The gold is not checked again here, so
// CanUseSkill has to be asked first. Only the player's own side is charged by this method.
void PvpGameManager::UseSkill(int32_t slotIdx, bool isMine) {
    const PvpSkillSlot* slot = slotIdx >= 0 && static_cast<size_t>(slotIdx) < drawSkillSlots.size()
                                   ? drawSkillSlots[static_cast<size_t>(slotIdx)].get()
                                   : nullptr;
    if (slot && PvpSkillManager::instance) PvpSkillManager::instance->UseSkill(slot->GetSkillIdx(), true);
    if (isMine && myPlayerInfo) {
        myPlayerInfo->AddGold(-pvp_rules::kSkillGold);
        UpdateGoldUI();
    }
}

// Brings everything that depends on the player's gold up to date, so it follows each change of
// gold in this code. Slots with a negative hero or skill index offer nothing and are skipped.
void PvpGameManager::UpdateGoldUI() {
    const int32_t gold = myPlayerInfo ? myPlayerInfo->GetGold() : 0;
    SetText(goldText, std::to_string(gold));
    UpdateAttackTypeUpgradeButton();
    for (size_t i = 0; i < drawHeroSlots.size(); ++i) {
        if (drawHeroSlots[i] && drawHeroSlots[i]->GetHeroIdx() >= 0) drawHeroSlots[i]->SetGoldUICorlor();
        if (i < drawSkillSlots.size() && drawSkillSlots[i] && drawSkillSlots[i]->GetSkillIdx() >= 0)
            drawSkillSlots[i]->UpdateGoldUI();
    }
    UpdateChangeSlotGoldUI();
    UpdateLevelUpGoldUI();
}

// Takes the level as an argument so that the caller decides which level's income is shown. Buff 11
// changes the amount.
void PvpGameManager::UpdateRoundGoldUI(int32_t tempLevel) {
    const bool buff11 = myPlayerInfo && myPlayerInfo->myBuff[11] > 0;
    SetText(goldPerRoundText, "+ " + std::to_string(pvp_rules::RoundGold(tempLevel, buff11)));
}

void PvpGameManager::UpdateLevelUpGoldUI() {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine) return;
    const int32_t level = mine->GetLevel();
    // At the top level the label reads MAX and keeps the affordable colour; testing that first
    // also avoids asking for a price that doesn't exist.
    SetColour(levelUpGoldText,
              level >= pvp_rules::kMaxLevel || mine->GetGold() >= pvp_rules::LevelUpGold(level));
}

void PvpGameManager::UpdateChangeSlotGoldUI() {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine) return;
    if (mine->isOnBuff12) {
        SetText(changeSlotGoldText, "0");
        SetColour(changeSlotGoldText, true);
    } else {
        SetText(changeSlotGoldText, std::to_string(pvp_rules::kRerollGold));
        SetColour(changeSlotGoldText, mine->GetGold() >= pvp_rules::kRerollGold);
    }
}

// Sets each button and its price colour by the next upgrade. After the last one, next is above the
// limit, so the button goes off and the label takes the kTooDear colour.
void PvpGameManager::UpdateAttackTypeUpgradeButton() {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine) return;
    const bool buff14 = mine->myBuff[14] > 0;
    for (size_t t = 0; t < 3; ++t) {
        const int32_t next = mine->attackTypeUpgradeCnt[t] + 1;
        const bool affordable =
            next <= pvp_rules::kMaxUpgrade && mine->GetGold() >= pvp_rules::UpgradeGold(next, buff14);
        if (attackTypeUpgradeButtons[t]) attackTypeUpgradeButtons[t]->interactable = affordable;
        SetColour(attackTypeUpgradeGoldTexts[t], affordable);
    }
}

// Writes the prices with buff 14 applied without looking at myBuff[14], so it fits only once the
// side has that buff. The button update that follows reads the buff itself.
void PvpGameManager::UpdateAttackTypeUpgradeUI() {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    if (!mine) return;
    for (size_t t = 0; t < 3; ++t) {
        const int32_t c = mine->attackTypeUpgradeCnt[t];
        SetText(attackTypeUpgradeGoldTexts[t], c >= pvp_rules::kMaxUpgrade
                                                   ? std::string("MAX")
                                                   : std::to_string(pvp_rules::UpgradeGold(c + 1, true)));
    }
    UpdateAttackTypeUpgradeButton();
}

// Likewise shows the chances as with buff 13 at the current level. It changes only the labels; the
// sums used for drawing are renewed by the next draw.
void PvpGameManager::UpdateDrawPercentUI() {
    const PvpPlayerInfo* mine = myPlayerInfo.get();
    ShowDrawPercent(pvp_rules::DrawTableIndex(mine ? mine->GetLevel() : 1, true));
}

void PvpGameManager::OpenDetailPanel(int32_t heroIdx) {
    if (detailPanel && HeroGrade(heroIdx) > 0) detailPanel->OpenPanel(heroIdx);
}
