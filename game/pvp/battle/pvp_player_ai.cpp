/*
 * Runs the computer-controlled side of a battle. Awake copies the draw tables and Start fills the
 * hidden slots; each call of Act then goes through level-up, purchase budget, slot refill, buying,
 * battle skill, upgrade and a last catch-up, in that order. Gold, level, stars and the summon
 * queue live in the side's PvpPlayerInfo, which this code changes directly, so each step sees what
 * the earlier ones spent. The current draw odds are a copy chosen by level and devil buff 13, and
 * SwitchTable has to follow a change of either.
 */
#include "game/pvp/battle/pvp_player_ai.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"
#include "game/pvp/skills/pvp_skill_manager.h"

namespace {

bool Queued(const PvpPlayerInfo& side, int32_t heroIdx) {
    return std::find(side.summonQueue.begin(), side.summonQueue.end(), heroIdx) != side.summonQueue.end();
}

// An index outside the table counts as not on the field, so the caller needs no range check of its
// own.
bool OnField(const PvpPlayerInfo& side, int32_t heroIdx) {
    return heroIdx >= 0 && static_cast<size_t>(heroIdx) < side.isSummonHeroes.size() &&
           side.isSummonHeroes[static_cast<size_t>(heroIdx)];
}

// Returns a reference into the side's record, so raising it in Act raises the real star count. The
// index is not checked here: pass only the hero of a filled slot or an index already tested.
int32_t& StarOf(PvpPlayerInfo& side, int32_t heroIdx) {
    return side.summonHeroStarCnt[static_cast<size_t>(heroIdx)];
}

}  // namespace

// ---- the hidden slot ----

void PvpAIHeroSlot::InitSlot(int32_t hero, int32_t grade, int32_t star) {
    heroIdx = hero;
    heroGrade = grade;
    heroStar = star;
}

void PvpAIHeroSlot::ResetSlot() {
    heroIdx = heroGrade = heroStar = -1;
}

bool operator<(const PvpAIHeroSlot& left, const PvpAIHeroSlot& right) {
    return left.heroIdx == right.heroIdx || left.heroGrade < right.heroGrade ||
           (left.heroGrade == right.heroGrade && left.heroStar < right.heroStar);
}

bool operator>(const PvpAIHeroSlot& left, const PvpAIHeroSlot& right) {
    return left.heroIdx == right.heroIdx || left.heroGrade > right.heroGrade ||
           (left.heroGrade == right.heroGrade && left.heroStar > right.heroStar);
}

// ---- the AI ----

void PvpPlayerAI::Awake() {
    heroDrawPrecent = pvp_rules::kAiDrawTables;
    currentDrawPercent = heroDrawPrecent[0];
    drawHeroSlots.assign(kSlotCount, PvpAIHeroSlot{});
}

void PvpPlayerAI::Start() {
    // The side records are built by now: the first draw of the five slots.
    if (built_) return;
    // Set before the draws, so a second Start leaves the slots alone. A slot whose draw fails here
    // stays empty and is tried again by the refill step of Act.
    built_ = true;
    for (int32_t i = 0; i < kSlotCount; ++i) UpdateSlot(i);
    SortSlot();
}

// Prefers the wired reference and falls back to the running battle's record. It can be null
// outside a battle.
PvpPlayerInfo* PvpPlayerAI::Own() const {
    if (otherPlayerInfo) return otherPlayerInfo.get();
    const PvpGameManager* manager = PvpGameManager::Current();
    return manager ? manager->otherPlayerInfo.get() : nullptr;
}

// Draws go on using the old odds until this copies the new row, so it has to run after the level
// or myBuff[13] has been written, not before.
void PvpPlayerAI::SwitchTable() {
    const PvpPlayerInfo* own = Own();
    if (!own) return;
    currentDrawPercent =
        heroDrawPrecent[static_cast<size_t>(pvp_rules::DrawTableIndex(own->GetLevel(), own->myBuff[13] > 0))];
}

// Draws a new hero into one slot, replacing what was there. Each early return leaves the old
// content in place, so a failed draw never empties a slot.
void PvpPlayerAI::UpdateSlot(int32_t slotIdx) {
    const PvpGameManager* manager = PvpGameManager::Current();
    PvpPlayerInfo* own = Own();
    if (!manager || !own || slotIdx < 0 || slotIdx >= static_cast<int32_t>(drawHeroSlots.size())) return;
    ranFloat = engine::Random::Range(0.0f, 100.0f);
    int32_t grade = 0;
    // The thresholds are running sums, and the first one above the value decides: if the value
    // passes entries 0 and 1 but is below entry 2, the grade is 2 + 3 = 5.
    for (int32_t i = 0; i < 4; ++i) {
        if (ranFloat < currentDrawPercent[static_cast<size_t>(i)]) {
            grade = i + 3;
            break;
        }
    }
    const std::vector<int32_t>* list = grade == 3   ? &manager->heroGrade3
                                       : grade == 4 ? &manager->heroGrade4
                                       : grade == 5 ? &manager->heroGrade5
                                       : grade == 6 ? &manager->heroGrade6
                                                    : nullptr;
    // A value that reaches no threshold (100 against the first table) leaves the slot as it was.
    if (!list || list->empty()) return;
    const int32_t h =
        (*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(list->size())))];
    // StarOf does not check its index, so the hero is tested against the side's hero count first.
    // The star stored in the slot is the count at draw time and serves for sorting; prices read
    // the live count.
    if (h < 0 || h >= own->HeroCount()) return;
    drawHeroSlots[static_cast<size_t>(slotIdx)].InitSlot(h, grade, StarOf(*own, h));
}

void PvpPlayerAI::SortSlot() {
    // Filled slots come first, then higher grade, then higher star, so buying looks at the best
    // heroes first. The order is spelled out here because operator< calls two slots of the same
    // hero less than each other both ways, which breaks the strict ordering std::stable_sort
    // requires.
    std::stable_sort(drawHeroSlots.begin(), drawHeroSlots.end(),
                     [](const PvpAIHeroSlot& a, const PvpAIHeroSlot& b) {
                         if (a.Empty() != b.Empty()) return !a.Empty();
                         if (a.heroGrade != b.heroGrade) return a.heroGrade > b.heroGrade;
                         return a.heroStar > b.heroStar;
                     });
}

// Finds the first affordable star upgrade and leaves its slots in upgradeHeroSlotIdx0 and
// upgradeHeroSlotIdx1. A second index of -1 means one copy is enough because the hero is already
// queued. Both are cleared first, so an old result cannot be taken for a new one.
bool PvpPlayerAI::CanUpgradeHero() {
    upgradeHeroSlotIdx0 = upgradeHeroSlotIdx1 = -1;
    PvpPlayerInfo* own = Own();
    if (!own) return false;
    const int32_t gold = own->GetGold();
    for (size_t a = 0; a < drawHeroSlots.size(); ++a) {
        const PvpAIHeroSlot& slot = drawHeroSlots[a];
        // Heroes on the field are passed over, and a star count above 2 stops further upgrades, so
        // 3 is the highest this path reaches.
        if (slot.Empty() || OnField(*own, slot.heroIdx) || StarOf(*own, slot.heroIdx) > 2) continue;
        const int32_t star = StarOf(*own, slot.heroIdx);
        const int32_t single = pvp_rules::GradeGold(slot.heroGrade);
        if (Queued(*own, slot.heroIdx)) {
            if (gold >= single * star) {
                upgradeHeroSlotIdx0 = static_cast<int32_t>(a);
                return true;
            }
            continue;
        }
        for (size_t b = a + 1; b < drawHeroSlots.size(); ++b) {
            if (drawHeroSlots[b].heroIdx != slot.heroIdx) continue;
            // A pair pays for two copies at the current star. With a grade price of 50, a pair at
            // star 1 costs 100 and at star 2 costs 200, while a queued hero at star 2 needs one
            // more copy for 100.
            if (gold >= 2 * single * star) {
                upgradeHeroSlotIdx0 = static_cast<int32_t>(a);
                upgradeHeroSlotIdx1 = static_cast<int32_t>(b);
                return true;
            }
        }
    }
    return false;
}

// The price uses the level before the raise: going from level 2 to 3 costs 3 * 70 = 210 instead of
// the usual 300. Act calls this only after it has checked that the side exists.
void PvpPlayerAI::CatchUpLevel() {
    PvpPlayerInfo* own = Own();
    // Paid whether or not the gold covers it: the AI's gold may fall below 0.
    own->AddGold(-(own->GetLevel() + 1) * 70);
    own->AddLevel(1);
    SwitchTable();
}

void PvpPlayerAI::Act() {
    PvpPlayerInfo* own = Own();
    PvpPlayerInfo* player =
        myPlayerInfo ? myPlayerInfo.get()
                     : (PvpGameManager::Current() ? PvpGameManager::Current()->myPlayerInfo.get() : nullptr);
    if (!own || !player) return;

    // 1. Level-up, with the catch-up when the player is two or more levels ahead.
    tempLevel = own->GetLevel();
    // Levels stop at 5, since both branches require 4 or less. At most one of them runs, so this
    // step raises the level by one at most.
    if (player->GetLevel() - tempLevel >= 2 && tempLevel <= 4) {
        CatchUpLevel();
    } else if (tempLevel <= 4 && own->GetGold() >= (tempLevel + 1) * 100) {
        own->AddGold(-(tempLevel + 1) * 100);
        own->AddLevel(1);
        SwitchTable();
    }

    // 2. The purchase budget, by the living units of both sides.
    const int32_t a = own->GetSummonedHeroCnt();
    const int32_t p = player->GetSummonedHeroCnt();
    if (a <= p) {
        // An integer drawn from -1 to 2 excludes its upper end: -1, 0 or 1.
        ranNum = engine::Random::Range(-1, 2);
        // With 3 living player units the budget is 2, 3 or 4. With none, a draw of -1 gives -1,
        // which the next line lifts to 0, or to 1 when the castle has just been hit.
        maxSummonCnt = std::min(p + ranNum, 10);
        maxSummonCnt = std::max(maxSummonCnt, own->GetIsDamaged() ? 1 : 0);
    } else if (p <= 1) {
        ranFloat = engine::Random::Range(0.0f, 100.0f);
        // Ends the whole tick in about 70 of 100 cases, so the skill, upgrade and second catch-up
        // steps are skipped too. A level-up made above stays.
        if (ranFloat < 70.0f) return;
        maxSummonCnt = 1;
    } else {
        maxSummonCnt = p;
    }

    // 3. Refill and order the slots.
    for (int32_t i = 0; i < static_cast<int32_t>(drawHeroSlots.size()); ++i) {
        if (drawHeroSlots[static_cast<size_t>(i)].Empty()) UpdateSlot(i);
    }
    SortSlot();

    // 4. Buying.
    size_t i = 0;
    int32_t pass = 0;
    // Each pass tries an upgrade first and otherwise looks at slot i alone. A pair takes 2 from
    // the budget and can bring it to -1, which is why the test is for more than 0.
    while (maxSummonCnt > 0) {
        if (CanUpgradeHero()) {
            PvpAIHeroSlot& first = drawHeroSlots[static_cast<size_t>(upgradeHeroSlotIdx0)];
            const int32_t h = first.heroIdx;
            const int32_t single = pvp_rules::GradeGold(first.heroGrade);
            int32_t& star = StarOf(*own, h);
            if (upgradeHeroSlotIdx1 >= 0) {
                // A pair both queues the hero and raises its star, whereas the single copy below
                // only raises the star of a hero already queued. The gold is taken before the star
                // goes up, so the price matches the one CanUpgradeHero tested.
                own->summonQueue.push_back(h);
                own->AddGold(-2 * single * star);
                star += 1;
                first.ResetSlot();
                drawHeroSlots[static_cast<size_t>(upgradeHeroSlotIdx1)].ResetSlot();
                maxSummonCnt -= 2;
            } else {
                own->AddGold(-single * star);
                star += 1;
                first.ResetSlot();
                maxSummonCnt -= 1;
            }
        } else {
            PvpAIHeroSlot& slot = drawHeroSlots[i];
            if (!slot.Empty() && !OnField(*own, slot.heroIdx) && !Queued(*own, slot.heroIdx)) {
                const int32_t price = pvp_rules::GradeGold(slot.heroGrade) * StarOf(*own, slot.heroIdx);
                canSummon = own->GetGold() >= price;
                if (canSummon) {
                    own->AddGold(-price);
                    own->summonQueue.push_back(slot.heroIdx);
                    slot.ResetSlot();
                    maxSummonCnt -= 1;
                }
            }
        }
        i += 1;
        if (i >= drawHeroSlots.size()) {
            // After the last slot the whole row is redrawn for 40 gold, or once for free while
            // isOnBuff12 is set. With 49 gold or less and no free redraw, buying ends here.
            if (own->GetGold() <= 49 && !own->isOnBuff12) break;
            for (int32_t k = 0; k < static_cast<int32_t>(drawHeroSlots.size()); ++k) UpdateSlot(k);
            if (own->isOnBuff12) {
                own->isOnBuff12 = false;
            } else {
                own->AddGold(-40);
            }
            SortSlot();
            i = 0;
        }
        pass += 1;
        // Bounds the loop even when nothing can be bought: 31 passes are six full rounds of the
        // five slots and one more.
        if (own->GetGold() < 50 || pass >= 31) break;
    }

    // 5. A battle skill now and then from level 3 on.
    tempLevel = own->GetLevel();
    if (tempLevel >= 3 && engine::Random::Range(0.0f, 100.0f) <
                              skillUsePercent[static_cast<size_t>(std::clamp(tempLevel, 0, 5))]) {
        UseSkillSequenceStart();
    }

    // 6. An attack-type upgrade one tick in ten. An integer from 0 to 2 excludes its upper end, so the
    // third type (magic) is never upgraded.
    const int32_t t = engine::Random::Range(0, 2);
    // The price and the limit are both tested for the upgrade about to be bought, not for the ones
    // already owned.
    const int32_t n = own->attackTypeUpgradeCnt[static_cast<size_t>(t)] + 1;
    const int32_t price = pvp_rules::UpgradeGold(n, own->myBuff[14] > 0);
    if (n <= pvp_rules::kMaxUpgrade && own->GetGold() >= price &&
        engine::Random::Range(0.0f, 100.0f) < 10.0f) {
        own->AddGold(-price);
        own->attackTypeUpgradeCnt[static_cast<size_t>(t)] += 1;
    }

    // 7. The second catch-up, against players rated 1600 or more.
    const PlayerInfo* record = PlayerInfo::instance;
    if (record && record->Record().pvp_point >= 1600) {
        if (own->GetLevel() < player->GetLevel() && own->GetLevel() <= 4 &&
            player->GetSummonedHeroCnt() - own->GetSummonedHeroCnt() >= 3 &&
            engine::Random::Range(0, 100) <= 49) {
            CatchUpLevel();
        }
    }
}

void PvpPlayerAI::UseSkillSequenceStart() {
    StartCoroutine(UseSkillSequence());
}

engine::Routine PvpPlayerAI::UseSkillSequence() {
    co_await engine::WaitForSeconds(engine::Random::Range(1.5f, 5.0f));
    PvpPlayerInfo* own = Own();
    if (!own) co_return;
    // Units and gold are checked after the wait, because units may have died and gold may have
    // been spent since the skill was planned.
    if (own->GetSummonedHeroCnt() > 2 && own->GetGold() > 99) {
        const int32_t skill = PvpSkillManager::GetSkill();
        if (PvpSkillManager::instance) PvpSkillManager::instance->UseSkill(skill, false);
        own->AddGold(-pvp_rules::kSkillGold);
    }
}

void PvpPlayerAI::ApplyDevilBuff(int32_t buff) {
    PvpPlayerInfo* own = Own();
    if (!own || buff < 0 || buff >= pvp_rules::kDevilBuffCount) return;
    devilBuffIdx = buff;
    // The flag has to be set before the special cases: SwitchTable reads myBuff[13] to pick the
    // row. Buff 12 grants the free redraw that Act uses up.
    own->myBuff[static_cast<size_t>(buff)] = 1;
    if (buff == 16) own->SetBuff16();
    if (buff == 13) SwitchTable();
    if (buff == 12) own->SetBuff12();
}

// The AI takes the kind of buff the player is offered at the same moment: a devil buff from the
// catalogue, or a hero buff of the grade the player's offer drew. The buff screen decided the order
// when its first offer opened.
void PvpPlayerAI::SelectBuff(bool isFirst) {
    PvpPlayerInfo* own = Own();
    if (!own) return;
    // An order of 0 puts the hero buff first and the devil buff second; other values do the
    // reverse. Without a buff screen the value is 1, so the devil buff comes first.
    const int32_t order = buffManager ? buffManager->secondBuffIdx : 1;
    const bool heroKind = isFirst ? order == 0 : order != 0;
    const size_t slot = isFirst ? 0 : 1;
    PvpGameManager* manager = PvpGameManager::Current();
    if (!heroKind) {
        const int32_t buff =
            buffManager ? buffManager->GetBuff() : engine::Random::Range(0, pvp_rules::kDevilBuffCount);
        ApplyDevilBuff(buff);
        // ApplyDevilBuff returns early for an id out of range and leaves devilBuffIdx as it was,
        // so the comparison keeps a rejected buff off the button.
        if (devilBuffIdx == buff && manager && manager->otherBuffButtons[slot]) {
            manager->otherBuffButtons[slot]->Init(0, buff);
        }
    } else {
        const int32_t buff = buffManager ? buffManager->GetHeroBuff() : -1;
        if (buff < 0 || buff >= own->HeroCount()) return;
        own->heroBuffIdx = buff;
        if (manager && manager->otherBuffButtons[slot]) manager->otherBuffButtons[slot]->Init(1, buff);
    }
}

void PvpPlayerAI::SelectBuff_Tutorial() {
    ApplyDevilBuff(1);
    PvpGameManager* manager = PvpGameManager::Current();
    if (manager && manager->otherBuffButtons[0]) manager->otherBuffButtons[0]->Init(0, 1);
}
