/*
 * Fills two overlays of the battle: the hero detail panel and the pause panel. For a hero,
 * OpenPanel gathers star, type and upgrades from the battle state, has PvpDetailStatsOf turn base
 * values into shown ones, and lets the passive and active buttons write the skill text from
 * kHeroValues. The pause panel shows the chosen buffs on each opening but builds its hero list
 * once. Flags on the manager record that a detail panel is open.
 */
#include "game/pvp/screens/pvp_panels.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/pvp/battle/pvp_game_manager.h"
#include "game/pvp/battle/pvp_player_info.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/skills/pvp_buff_manager.h"
#include "game/pvp/skills/pvp_buff_screens.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

const HeroInfo* Hero(int32_t heroIdx) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->heroInfo.find(heroIdx);
    return it == data->heroInfo.end() ? nullptr : &it->second;
}

// The %g format drops needless zeros, so 30 reads "30" and 1.5 reads "1.5".
std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// Fractions are cut only at the end: base health 101 with 5 upgrades at star 2 gives 151.5, then
// 227.25, shown as 227. Each upgrade adds 10 % of the base value, not of the value so far; stars
// other than 2 and 3 add nothing.
PvpDetailStats PvpDetailStatsOf(int32_t baseAttack, int32_t baseHealth, int32_t upgrades, int32_t star) {
    const float m = 1.0f + 0.1f * static_cast<float>(upgrades);
    float attack = m * static_cast<float>(baseAttack);
    float health = m * static_cast<float>(baseHealth);
    if (star == 2) {
        attack *= 1.4f;
        health *= 1.5f;
    } else if (star == 3) {
        attack *= 1.8f;
        health *= 2.0f;
    }
    return {static_cast<int32_t>(attack), static_cast<int32_t>(health)};
}

// One row per hero index, one column per star from 1 to 3. The numbers here only go into the skill
// text; rows 7 to 9 agree with the boost seconds, charm percentage and damage decrease those
// heroes use, so a change there needs one here too.
const std::array<std::array<float, 3>, 22> PvpHeroDetailPanel::kHeroValues{{
    {10, 20, 30},       {100, 150, 200}, {10, 20, 30},    {100, 150, 200}, {100, 150, 200}, {30, 40, 50},
    {1.0f, 1.5f, 2.0f}, {3, 4, 5},       {20, 50, 100},   {30, 60, 90},    {50, 100, 150},  {20, 30, 50},
    {10, 20, 30},       {10, 30, 50},    {50, 100, 150},  {50, 100, 150},  {30, 45, 60},    {3, 4, 6},
    {130, 180, 230},    {20, 30, 40},    {100, 150, 200}, {15, 30, 45},
}};

// ---- the detail panel ----

void PvpHeroDetailPanel::OpenPanel(int32_t hero) {
    PvpGameManager* manager = PvpGameManager::Current();
    const PvpPlayerInfo* mine = manager ? manager->myPlayerInfo.get() : nullptr;
    const HeroInfo* info = Hero(hero);
    // Everything is checked before any field changes, so a refused call leaves the panel as it
    // was. The range check also guards the star lookup below.
    if (!manager || !mine || !info || hero < 0 || hero >= mine->HeroCount()) return;
    heroIdx = hero;
    heroGrade = info->heroGrade;
    heroStar = mine->summonHeroStarCnt[static_cast<size_t>(hero)];
    SetText(heroCpText, std::to_string(mine->GetCombatPower(hero)));
    heroAttackType = hero == 0 ? 2 : info->heroWeapon;
    // Types 1 to 3 have an upgrade counter, kept at index type - 1; for another type the upgrades
    // count as 0.
    const int32_t upgrades = heroAttackType >= 1 && heroAttackType <= 3
                                 ? mine->attackTypeUpgradeCnt[static_cast<size_t>(heroAttackType - 1)]
                                 : 0;
    calcFloat = 1.0f + 0.1f * static_cast<float>(upgrades);
    const PvpDetailStats stats =
        PvpDetailStatsOf(mine->GetHeroBaseAttack(hero, heroGrade, heroAttackType),
                         mine->GetHeroBaseHp(hero, heroGrade, heroAttackType), upgrades, heroStar);
    SetText(statusTexts[0], std::to_string(stats.attack));
    SetText(statusTexts[1], std::to_string(stats.health));
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    const int32_t skin = record && record->hasHero ? record->heroSkin : -1;
    std::string first = info->heroFirstName;
    const DataManager* data = DataManager::instance;
    if (skin >= 0 && data) {
        const auto it = data->heroSkinInfo.find(skin);
        if (it != data->heroSkinInfo.end()) first = it->second.skinName;
    }
    SetText(heroNameText, first + " " + info->heroLastName);
    SetPvpHeroPortrait(heroImage.get(), hero, skin);
    const size_t type = static_cast<size_t>(std::max(heroAttackType - 1, 0));
    if (attackTypeImage && type < manager->attackTypeSprites.size())
        attackTypeImage->sprite = manager->attackTypeSprites[type];
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->SetActive(static_cast<int32_t>(i) < heroStar);
    }
    // Needs heroIdx and heroStar from above; it makes the passive text the first one shown.
    TouchPassiveButton();
    gameObject()->SetActive(true);
    manager->isOnHeroDetailPanel = true;
}

void PvpHeroDetailPanel::TouchPassiveButton() {
    const HeroInfo* info = Hero(heroIdx);
    const PvpGameManager* manager = PvpGameManager::Current();
    // The table has 22 rows, so a hero index beyond them keeps the old text.
    if (!info || !manager || heroIdx >= 22) return;
    // The clamp keeps the column within 0 to 2: star 0 reads the star 1 value, and hero 6 at star
    // 2 gets 1.5.
    const float v =
        kHeroValues[static_cast<size_t>(heroIdx)][static_cast<size_t>(std::clamp(heroStar, 1, 3) - 1)];
    const std::string detail = static_cast<size_t>(heroIdx) < manager->heroInfos.size()
                                   ? manager->heroInfos[static_cast<size_t>(heroIdx)].heroActiveDetail
                                   : std::string();
    // These five heroes have two texts: their passive text shows here and the skill text comes
    // from TouchActiveButton. For the others the skill text with its value is written at once.
    const bool ownPassiveText =
        heroIdx == 14 || heroIdx == 15 || heroIdx == 16 || heroIdx == 19 || heroIdx == 21;
    std::string title = info->heroPassive;
    // Hero 20 takes its title from the skill table and keeps the passive title if it has no entry
    // there.
    if (heroIdx == 20 && DataManager::instance) {
        const auto it = DataManager::instance->heroSkillInfo.find(heroIdx);
        if (it != DataManager::instance->heroSkillInfo.end()) title = it->second.skill_title;
    }
    SetText(passiveTitleText, title);
    SetText(passiveDetailText, ownPassiveText ? info->heroPassiveDetail : engine::Format(detail, Decimal(v)));
}

void PvpHeroDetailPanel::TouchActiveButton() {
    const PvpGameManager* manager = PvpGameManager::Current();
    const bool ownPassiveText =
        heroIdx == 14 || heroIdx == 15 || heroIdx == 16 || heroIdx == 19 || heroIdx == 21;
    // For heroes without a separate passive text the button does nothing, as TouchPassiveButton
    // already shows the skill.
    if (!manager || !ownPassiveText || !DataManager::instance) return;
    const auto it = DataManager::instance->heroSkillInfo.find(heroIdx);
    if (it != DataManager::instance->heroSkillInfo.end()) SetText(passiveTitleText, it->second.skill_title);
    const float v =
        kHeroValues[static_cast<size_t>(heroIdx)][static_cast<size_t>(std::clamp(heroStar, 1, 3) - 1)];
    if (static_cast<size_t>(heroIdx) < manager->heroInfos.size())
        SetText(
            passiveDetailText,
            engine::Format(manager->heroInfos[static_cast<size_t>(heroIdx)].heroActiveDetail, Decimal(v)));
}

void PvpHeroDetailPanel::ClosePanel() {
    if (PvpGameManager* manager = PvpGameManager::Current()) manager->isOnHeroDetailPanel = false;
    gameObject()->SetActive(false);
}

// ---- the pause panel ----

void PvpPauseHeroSlot::Init(int32_t hero, int32_t combatPower, int32_t skin) {
    heroIdx = hero;
    heroSkin = skin;
    SetPvpHeroPortrait(heroImage.get(), hero, skin);
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    // Grey marks a hero with no combat power. The other branch sets no colours, which is enough
    // because the slots made by OpenPanel are filled once.
    if (combatPower < 1) {
        SetText(heroCpText, "0");
        if (heroCpText) heroCpText->color = grey;
        if (heroImage) heroImage->color = grey;
    } else {
        SetText(heroCpText, std::to_string(combatPower));
    }
    gameObject()->SetActive(true);
}

void PvpPausePanel::OpenPanel() {
    if (buffDetailPanel) buffDetailPanel->gameObject()->SetActive(false);
    PvpGameManager* manager = PvpGameManager::Current();
    const PvpBuffManager* buffs = manager ? manager->buffManager.get() : nullptr;
    const PvpBuffInfo* devil = buffs ? buffs->DevilBuff(buffIdx) : nullptr;
    // A negative index means no buff was chosen, so its button is hidden and its name emptied; the
    // hero buff below follows the same rule.
    if (buffIdx < 0) {
        if (buffButtons[0]) buffButtons[0]->gameObject()->SetActive(false);
        SetText(buffNameText, std::string());
    } else {
        if (buffButtons[0]) buffButtons[0]->Init(0, buffIdx);
        SetText(buffNameText, devil ? devil->buffName : std::string());
        if (buffNameText && buffs) buffNameText->color = buffs->GetBuffColor(buffIdx);
    }
    if (heroBuffIdx < 0) {
        if (buffButtons[1]) buffButtons[1]->gameObject()->SetActive(false);
        SetText(heroBuffNameText, std::string());
    } else {
        if (buffButtons[1]) buffButtons[1]->Init(1, heroBuffIdx);
        SetText(heroBuffNameText, PvpBuffManager::HeroBuffName(heroBuffIdx));
    }
    // The hero list is built on the first opening only, so its order and combat values stay as
    // they were then.
    if (!isInit) {
        isInit = true;
        const PlayerInfo* player = PlayerInfo::instance;
        const DataManager* data = DataManager::instance;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> roster;  // hero, combat power, grade
        const int32_t count = data ? static_cast<int32_t>(data->heroInfo.size()) : 0;
        // Indices 0 to size - 1 are walked, which relies on hero keys without gaps; heroes with no
        // record enter with combat power 0.
        for (int32_t k = 0; k < count; ++k) {
            const userHeroInfo* record = player ? player->Hero(k) : nullptr;
            const HeroInfo* info = Hero(k);
            roster.emplace_back(k, record ? record->hero_combat : 0, info ? info->heroGrade : 0);
        }
        // Highest combat power first, then highest grade; the stable sort leaves full ties in hero
        // index order.
        std::stable_sort(roster.begin(), roster.end(), [](const auto& a, const auto& b) {
            if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
            return std::get<2>(a) > std::get<2>(b);
        });
        for (const auto& [hero, combat, grade] : roster) {
            if (!slotTemplate) break;
            engine::GameObject* made = engine::Instantiate(*slotTemplate, heroInfoParentRect.get());
            tempSlot = made->GetComponent<PvpPauseHeroSlot>();
            if (!tempSlot) continue;
            rosterSlots.push_back(tempSlot);
            const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
            tempSlot->Init(hero, combat, record ? record->heroSkin : -1);
        }
    }
    gameObject()->SetActive(true);
}

void PvpPausePanel::OpenBuffDetailPanel(int32_t idx) {
    PvpGameManager* manager = PvpGameManager::Current();
    // Button 1 is the hero buff, and other values fall back to the first buff.
    const int32_t chosen = idx == 1 ? heroBuffIdx : buffIdx;
    if (chosen >= 0 && buffDetailPanel) buffDetailPanel->OpenPanel(idx == 1 ? 1 : 0, chosen);
    if (manager) manager->isOnPauseBuffDetailPanel = true;
}

void PvpPausePanel::CloseBuffDetailPanel() {
    if (buffDetailPanel) {
        // With a detail panel the closing is left to it; without one only the manager's flag is
        // cleared here.
        buffDetailPanel->ClosePauseDetailPanel();
    } else if (PvpGameManager* manager = PvpGameManager::Current()) {
        manager->isOnPauseBuffDetailPanel = false;
    }
}

void PvpPausePanel::OffPanel() {
    gameObject()->SetActive(false);
}
