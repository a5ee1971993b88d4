/*
 * Loads the two buff catalogues, offers the player two buffs at a time and records the one chosen.
 * ReadData has to run first, since the draws use the id lists and rows it fills. OpenBuffPanel
 * then picks the kind of offer, the matching panel method draws two ids and fills the slots, and
 * SelectBuff or SelectHeroBuff stores the choice in the player's info and ends in CloseBuffPanel,
 * which lets the battle go on. isFirst and secondBuffIdx carry the state between the two offers
 * and tell CloseBuffPanel which kind was chosen and which UI slot it belongs to.
 */
#include "game/pvp/skills/pvp_buff_manager.h"

#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/design_data/design_table.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/battle/pvp_rules.h"
#include "game/pvp/screens/pvp_sound_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"

namespace {

// The result is used as a column suffix, as in Buff_Name_EN, so the tables need columns for
// whatever language is set here.
std::string Language() {
    return DataManager::instance ? DataManager::instance->csv_Lang : std::string("EN");
}

// The rows of one catalogue, or the fault that refuses the table.
bool ReadCatalogue(const char* name, bool heroKind, std::vector<PvpBuffInfo>& out, std::string& fault) {
    out.clear();
    const std::optional<CSVRows> rows = CSVReader::Read(name);
    if (!rows) {
        fault = std::string(name) + ": table missing";
        return false;
    }
    DesignTable table(name, *rows);
    const std::string lang = Language();
    if (table.CheckLayout()) {
        for (size_t i = 0; i < table.size() && !table.failed(); ++i) {
            PvpBuffInfo info;
            // The id is the row's position, so reordering the table changes which buff an id
            // means.
            info.buffIdx = static_cast<int32_t>(i);
            // Hero rows have no name of their own; HeroBuffName builds one from the hero's last
            // name.
            if (!heroKind) info.buffName = table.Text(i, "Buff_Name_" + lang);
            info.buffDetail = table.TextWithLineBreaks(i, "Buff_Description_" + lang);
            info.buffType = table.NonNegative(i, heroKind ? "Hero_Idx" : "Buff_Type");
            // The upper bound of 3 keeps a hero grade usable as an index into the per-grade count
            // in ReadTables.
            info.buffGrade = heroKind
                                 ? table.IntWithin(i, "Buff_Grade", 0, PvpBuffManager::kHeroBuffGrades - 1)
                                 : table.NonNegative(i, "Buff_Grade");
            out.push_back(std::move(info));
        }
    }
    // A fault in a later row also discards the rows already read, so no partial catalogue gets
    // out.
    if (table.failed()) {
        fault = table.fault();
        out.clear();
        return false;
    }
    return true;
}

}  // namespace

// The checks run in order and stop at the first fault, so one message comes back. On a fault both
// lists are emptied: a caller gets two complete catalogues or none.
std::string PvpBuffManager::ReadTables(std::vector<PvpBuffInfo>& devil, std::vector<PvpBuffInfo>& hero) {
    std::string fault;
    bool ok = ReadCatalogue("PVP_Buff_Info", false, devil, fault) &&
              ReadCatalogue("PVP_Hero_Buff_Info", true, hero, fault);
    if (ok && static_cast<int32_t>(devil.size()) != pvp_rules::kDevilBuffCount) {
        fault = "PVP_Buff_Info: " + std::to_string(devil.size()) + " rows, not " +
                std::to_string(pvp_rules::kDevilBuffCount);
        ok = false;
    }
    // Hero data must be loaded before this runs: without a data manager the expected count is 0,
    // and a hero table with rows is refused.
    const int32_t heroes =
        DataManager::instance ? static_cast<int32_t>(DataManager::instance->heroInfo.size()) : 0;
    if (ok && static_cast<int32_t>(hero.size()) != heroes) {
        fault = "PVP_Hero_Buff_Info: " + std::to_string(hero.size()) + " rows, not one per hero (" +
                std::to_string(heroes) + ")";
        ok = false;
    }
    if (ok) {
        // Every offer draws two different buffs of one grade, so each grade needs two.
        std::array<int32_t, kHeroBuffGrades> perGrade{};
        for (const PvpBuffInfo& info : hero) ++perGrade[static_cast<size_t>(info.buffGrade)];
        for (int32_t grade = 0; grade < kHeroBuffGrades && ok; ++grade) {
            if (perGrade[static_cast<size_t>(grade)] < 2) {
                fault = "PVP_Hero_Buff_Info: grade " + std::to_string(grade) + " has fewer than two buffs";
                ok = false;
            }
        }
    }
    if (ok) return {};
    devil.clear();
    hero.clear();
    return fault;
}

std::string PvpBuffManager::TableFault() {
    // Throwaway lists, so the check changes no manager's catalogues.
    std::vector<PvpBuffInfo> devil, hero;
    return ReadTables(devil, hero);
}

void PvpBuffManager::ReadData() {
    readError.clear();
    pvpBuffs.clear();
    // Stays empty after a good read too; OnHeroBuffPanel fills it with the ids of the grade it
    // draws.
    pvpHeroBuffs.clear();
    std::vector<PvpBuffInfo> devil, hero;
    readError = ReadTables(devil, hero);
    if (!readError.empty()) {
        buffInfoes.clear();
        heroBuffInfoes.clear();
        // Checked with the other design tables at start-up, a fault here means the tables changed under
        // the run: it stops the run like any other broken table, instead of a battle without buffs.
        DataManager::ReportTableFault(readError);
        return;
    }
    buffInfoes = std::move(devil);
    heroBuffInfoes = std::move(hero);
    for (const PvpBuffInfo& info : buffInfoes) pvpBuffs.push_back(info.buffIdx);
}

const PvpBuffInfo* PvpBuffManager::DevilBuff(int32_t idx) const {
    return idx >= 0 && idx < static_cast<int32_t>(buffInfoes.size()) ? &buffInfoes[static_cast<size_t>(idx)]
                                                                     : nullptr;
}

const PvpBuffInfo* PvpBuffManager::HeroBuff(int32_t idx) const {
    return idx >= 0 && idx < static_cast<int32_t>(heroBuffInfoes.size())
               ? &heroBuffInfoes[static_cast<size_t>(idx)]
               : nullptr;
}

std::string PvpBuffManager::HeroBuffName(int32_t heroIdx) {
    const DataManager* data = DataManager::instance;
    // Without a data manager the iterator is only a placeholder, and the next line tests data
    // before comparing it. An unknown hero gives an empty last name.
    const auto it = data ? data->heroInfo.find(heroIdx) : decltype(data->heroInfo.end()){};
    const std::string lastName = data && it != data->heroInfo.end() ? it->second.heroLastName : std::string();
    LocalizationService* texts = LocalizationService::Instance();
    const std::string pattern =
        texts ? texts->GetTextByKey("PVP_Devil_Bless_Character") : std::string("PVP_Devil_Bless_Character");
    return engine::Format(pattern, lastName);
}

// ---- the offers ----------------------------------------------------------------------------------------

void PvpBuffManager::OpenBuffPanel(bool first) {
    if (first) {
        isFirst = true;
        // Range leaves out its upper bound, so this is 0 or 1 with equal chance. On 1 the hero
        // buffs come now and secondBuffIdx 0 keeps the devil buffs for later; on 0 it is the other
        // way round.
        if (engine::Random::Range(0, 2) == 1) {
            secondBuffIdx = 0;
            OnHeroBuffPanel();
        } else {
            secondBuffIdx = 1;
            OnBuffPanel();
        }
    } else {
        isFirst = false;
        // secondBuffIdx still holds what the first offer left: 0 leads to devil buffs, 1 to hero
        // buffs.
        if (secondBuffIdx != 0) {
            OnHeroBuffPanel();
        } else {
            OnBuffPanel();
        }
    }
}

std::array<int32_t, 2> PvpBuffManager::DrawTwo(const std::vector<int32_t>& candidates) {
    std::array<int32_t, 2> drawn{-1, -1};
    // Either both entries are valid or both are -1, so callers need to test just the first.
    if (candidates.size() < 2) return drawn;
    const int32_t count = static_cast<int32_t>(candidates.size());
    const int32_t first = engine::Random::Range(0, count);
    int32_t second = engine::Random::Range(0, count - 1);
    // The second draw covers one value fewer, and stepping over the first keeps the two apart
    // without a redraw. With 5 candidates and first = 2, the draw gives 0 to 3: 0 and 1 stay, 2
    // becomes 3 and 3 becomes 4.
    if (second >= first) ++second;
    drawn[0] = candidates[static_cast<size_t>(first)];
    drawn[1] = candidates[static_cast<size_t>(second)];
    return drawn;
}

int32_t PvpBuffManager::GetBuff() const {
    if (pvpBuffs.empty()) return -1;
    return pvpBuffs[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pvpBuffs.size())))];
}

int32_t PvpBuffManager::GetHeroBuff() const {
    // Empty until a hero offer has been drawn; after that it holds the grade of the latest hero
    // offer.
    if (pvpHeroBuffs.empty()) return -1;
    return pvpHeroBuffs[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(pvpHeroBuffs.size())))];
}

void PvpBuffManager::ShowOffer(bool heroKind) {
    // Index 0 is the devil look and 1 the hero look, for the background sprites and the effects
    // alike.
    const size_t kind = heroKind ? 1 : 0;
    for (const auto& image : slotBackgroundImages) {
        if (image) image->sprite = slotBackgroundSprites[kind];
    }
    if (buffEffects[0]) buffEffects[0]->SetActive(!heroKind);
    if (buffEffects[1]) buffEffects[1]->SetActive(heroKind);
}

void PvpBuffManager::OnBuffPanel() {
    ShowOffer(false);
    selectedBuffs = DrawTwo(pvpBuffs);
    if (selectedBuffs[0] < 0) {
        // No catalogue to offer from: the choice passes without a buff.
        CloseBuffPanel(-1);
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        if (buffSlots[i]) buffSlots[i]->InitBuffSlot(selectedBuffs[i]);
    }
    isOpen = true;
    if (buffPanel) buffPanel->SetActive(true);
    if (myAnimation) myAnimation->SetTrigger("On");
}

void PvpBuffManager::OnHeroBuffPanel() {
    ShowOffer(true);
    selectedHeroBuffGrade = engine::Random::Range(0, kHeroBuffGrades);
    // Rebuilt for each hero offer, so ids of an earlier grade cannot be drawn.
    pvpHeroBuffs.clear();
    for (const PvpBuffInfo& info : heroBuffInfoes) {
        if (info.buffGrade == selectedHeroBuffGrade) pvpHeroBuffs.push_back(info.buffIdx);
    }
    const std::array<int32_t, 2> drawn = DrawTwo(pvpHeroBuffs);
    // ReadTables refuses a table with fewer than two buffs in a grade, so after a good read the
    // draw succeeds for whichever grade came up.
    if (drawn[0] < 0) {
        CloseBuffPanel(-1);
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        if (buffSlots[i]) buffSlots[i]->InitHeroBuffSlot(drawn[i]);
    }
    isOpen = true;
    if (buffPanel) buffPanel->SetActive(true);
    if (myAnimation) myAnimation->SetTrigger("On");
}

void PvpBuffManager::OnBuffPanel_Tutorial() {
    ShowOffer(false);
    // No draw takes place, and OpenBuffPanel is bypassed, so isFirst and secondBuffIdx keep their
    // values. With the initial true and -1, CloseBuffPanel files the choice as a devil buff in UI
    // slot 0.
    selectedBuffs = {0, 4};
    for (size_t i = 0; i < 2; ++i) {
        if (buffSlots[i]) buffSlots[i]->InitBuffSlot(selectedBuffs[i]);
    }
    isOpen = true;
    if (buffPanel) buffPanel->SetActive(true);
    if (myAnimation) myAnimation->SetTrigger("On");
}

void PvpBuffManager::OnBuffSlot() {
    for (const auto& slot : buffSlots) {
        if (slot) slot->SetCanSelect(true);
    }
}

void PvpBuffManager::PlayOnBuffClip() {
    if (PvpSoundManager::instance) PvpSoundManager::instance->PlayOnDevilBuff();
}

// ---- the choice ----------------------------------------------------------------------------------------

void PvpBuffManager::SelectBuff(int32_t idx, bool isMine) {
    // The slots lock before isMine is looked at, so a choice that is not the player's locks them
    // as well but leaves the panel open.
    for (const auto& slot : buffSlots) {
        if (slot) slot->SetCanSelect(false);
    }
    if (!isMine) return;
    PvpGameManager* manager = PvpGameManager::Current();
    PvpPlayerInfo* mine = manager ? manager->myPlayerInfo.get() : nullptr;
    if (mine && idx >= 0 && idx < pvp_rules::kDevilBuffCount) {
        // The flag is set before the calls below. Ids 11 to 14 and 16 also need a step at the
        // moment of choice; for the others the flag is all that is recorded here.
        mine->myBuff[static_cast<size_t>(idx)] = 1;
        if (idx == 11) manager->UpdateRoundGoldUI(mine->GetLevel());
        if (idx == 12) mine->SetBuff12();
        if (idx == 13) mine->SetBuff13();
        if (idx == 14) mine->SetBuff14();
        if (idx == 16) mine->SetBuff16();
    }
    CloseBuffPanel(idx);
}

void PvpBuffManager::SelectHeroBuff(int32_t idx, bool isMine) {
    for (const auto& slot : buffSlots) {
        if (slot) slot->SetCanSelect(false);
    }
    if (!isMine) return;
    PvpGameManager* manager = PvpGameManager::Current();
    // One hero buff is kept as an id, unlike the devil buffs, which are flags that can add up.
    if (manager && manager->myPlayerInfo) manager->myPlayerInfo->heroBuffIdx = idx;
    CloseBuffPanel(idx);
}

void PvpBuffManager::CloseBuffPanel(int32_t idx) {
    // A real choice counts once: after the first one isOpen is false and a repeat stops here. A
    // pass with -1 goes through even when closed, because the panel methods call it before setting
    // isOpen.
    if (!isOpen && idx >= 0) return;
    isOpen = false;
    if (buffPanel) buffPanel->SetActive(false);
    PvpGameManager* manager = PvpGameManager::Current();
    if (!manager) return;
    const int32_t slot = isFirst ? 0 : 1;
    // Runs for a pass as well, so the battle moves on without a buff: the first offer starts the
    // delay timer, the second puts back the time scale kept in preTimeScale.
    if (isFirst) {
        manager->StartDelayTimer();
    } else {
        engine::Time::SetTimeScale(manager->preTimeScale);
    }
    if (idx < 0) return;
    // secondBuffIdx names the kind of the second offer, so the test flips with isFirst. If hero
    // buffs came first it is 0: the first choice goes to hero slot 0, and the second, tested
    // against 1, goes to devil slot 1.
    const bool heroKind = isFirst ? secondBuffIdx == 0 : secondBuffIdx == 1;
    if (heroKind) {
        manager->SetMyHeroBuffUI(slot, idx);
    } else {
        manager->SetMyDevilBuffUI(slot, idx);
    }
}

// ---- colours and icons -----------------------------------------------------------------------------------

engine::Color PvpBuffManager::GetBuffColor(int32_t buffIdx) const {
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    size_t at = 1;
    // Ids from 8 up skip the catalogue and keep colour 1. A negative id takes this branch, finds
    // no row and comes out white.
    if (buffIdx <= 7) {
        const PvpBuffInfo* info = DevilBuff(buffIdx);
        if (!info) return white;
        at = static_cast<size_t>(info->buffType);
    }
    // The colour list can be shorter than the types in the table; a type past its end, such as 4
    // with four colours, gives white.
    return at < buffColors.size() ? buffColors[at] : white;
}

std::shared_ptr<engine::Sprite> PvpBuffManager::GetBuffSprite(int32_t idx) const {
    // The atlas has to name its sprites by the plain decimal id, so buff 12 is looked up as "12".
    return spriteAtlas ? spriteAtlas->GetSprite(std::to_string(idx)) : nullptr;
}
