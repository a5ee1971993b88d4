/*
 * Turns the stat record in the plaza manager's selection into the texts and sprites of two panels.
 * Both fill methods read that selection at the moment they are called, so it must be set
 * beforehand, and a later change shows only after another call. The summary looks up names, grades
 * and figure placements in the design data, while the detail lines are formatted by a static
 * function that receives its label lookup as a parameter. Unset references are skipped, so a
 * partly wired panel still fills what it has.
 */
#include "game/social/plaza/square_hero_info_manager.h"

#include "engine/math/mathf.h"
#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/plaza/square_manager.h"

namespace {

// Without a localisation service the key itself is shown in place of the text.
std::string TextOf(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// An elemental factor as a bonus in percent: 1.25 reads 25.
int32_t ElementBonus(float factor) {
    // Rounding comes before the subtraction, so a float product such as 114.99999 still reads 15.
    // A factor below 1 gives a negative number: 0.9 reads -10.
    return engine::Mathf::RoundToInt(factor * 100.0f) - 100;
}

}  // namespace

// The tests run upwards and each relies on the lower bands having returned already, with the upper
// bound included: item 12 gives 4, item 13 gives 5, and anything above 27 gives 8.
int32_t SquareHeroInfoManager::KindSprite(int32_t item) {
    if (item < 1) return 0;
    if (item <= 2) return 1;
    if (item <= 4) return 2;
    if (item <= 6) return 3;
    if (item <= 12) return 4;
    if (item <= 17) return 5;
    if (item <= 22) return 6;
    if (item <= 27) return 7;
    return 8;
}

std::array<std::string, SquareHeroInfoManager::kDetailLines> SquareHeroInfoManager::DetailLines(
    const SquareHeroInfo& s, const std::function<std::string(int32_t)>& label) {
    // Both prefixes open a colour tag that the ending closes, so only the separator and value turn
    // white. In the second one the plus sign stands before the tag and keeps the label's colour.
    const std::string a = "<color=white> : ";
    const std::string b = "+<color=white> : ";
    const std::string end = "</color>";
    const std::string percent = "%</color>";
    // Widened before the addition so that two large values cannot overflow 32 bits. The sum is
    // later scaled by the factor: damage 200 and attack 300 at factor 1.5 show 750.
    const int64_t ultimate = static_cast<int64_t>(s.ultimateDamage) + s.attack;
    const struct {
        int32_t slot;
        std::string value;
        bool plus;
        bool isPercent;
    } lines[kDetailLines] = {
        {0, std::to_string(s.attack), false, false},
        {20, std::to_string(s.hp), false, false},
        {21, engine::Format("{0:F1}", s.attackSpeed), false, false},
        {22, std::to_string(s.moveSpeed), false, false},
        {23, std::to_string(s.evasionRate), false, true},
        {12, std::to_string(s.criticalRate), false, true},
        {16, std::to_string(s.criticalDamage), false, true},
        {43, std::to_string(s.headShotRate), false, true},
        {44, std::to_string(s.vampireRate), false, true},
        {45, std::to_string(s.ultimateMaxCnt), false, false},
        {4, std::to_string(engine::Mathf::RoundToInt(s.ultimateDamageFactor * static_cast<float>(ultimate))),
         false, false},
        {8, engine::Format("{0}", s.ultimateCool), false, false},
        {24, std::to_string(s.hpRecovery), false, false},
        {25, std::to_string(s.potionRecovery), false, false},
        {39, std::to_string(ElementBonus(s.fireAttack)), true, true},
        {40, std::to_string(ElementBonus(s.iceAttack)), true, true},
        {41, std::to_string(ElementBonus(s.poisionAttack)), true, true},
        {42, std::to_string(ElementBonus(s.elecAttack)), true, true},
        {26, std::to_string(s.meleeAddAttack), true, false},
        {27, std::to_string(s.rangeAddAttack), true, false},
        {28, std::to_string(s.bossAddAttack), true, false},
        {29, std::to_string(s.normalAddAttack), true, false},
        {30, std::to_string(s.meleeAddDef), true, true},
        {31, std::to_string(s.rangeAddDef), true, true},
        {32, std::to_string(s.bossAddDef), true, true},
        {33, std::to_string(s.normalAddDef), true, true},
        {34, std::to_string(s.trapAddDef), true, true},
        {47, std::to_string(s.itemRate), true, true},
        {46, std::to_string(s.goldRate), false, true},
        {48, std::to_string(s.expRate), false, true},
    };
    // The position in the table is the row on the panel, while the slot number only selects the
    // label. Reordering the entries therefore moves rows without changing their names.
    std::array<std::string, kDetailLines> out;
    for (size_t i = 0; i < kDetailLines; ++i) {
        const auto& line = lines[i];
        std::string ending = line.isPercent ? percent : end;
        // Row 11 is the ultimateCool line and is recognised by position alone, so adding or moving
        // rows above it means changing this index too.
        if (i == 11) ending = " s</color>";
        // An empty label function is allowed and gives lines without names. With the label "Fire"
        // and a factor of 1.25 the result is "Fire+<color=white> : 25%</color>".
        out[i] = (label ? label(line.slot) : std::string()) + (line.plus ? b : a) + line.value + ending;
    }
    return out;
}

void SquareHeroInfoManager::SetFigure(const SquareHeroInfo& s) {
    // The placement of the worn skin's figure, else of the hero's own.
    const DataManager* data = DataManager::instance;
    if (!data) return;
    // A negative skinIdx means that no skin is worn, and the hero's own list is used instead.
    const bool skin = s.skinIdx >= 0;
    const std::vector<HeroSpinePosInfo>& list = skin ? data->heroSkinSpinePosInfos : data->heroSpinePosInfos;
    const int32_t at = skin ? s.skinIdx : s.heroIdx;
    // The index comes from a published record and serves directly as a list position, so both ends
    // are checked. Out of range, the figure and the stored placement stay as they were.
    if (at < 0 || at >= static_cast<int32_t>(list.size())) return;
    heroSpinPosInfo = list[static_cast<size_t>(at)];
    if (!heroFigure) return;
    heroFigure->Place(heroSpinPosInfo);
    heroFigure->SetAnimation(0, "normal", true);
}

void SquareHeroInfoManager::OpenPanelSquare() {
    const SquareManager* plaza = SquareManager::instance;
    if (!plaza) return;
    const SquareHeroInfo& s = plaza->selectedHeroInfo;
    textIdx = 0;
    SetText(userNameText,
            engine::Format(userNameFormat, EscapeRichText(plaza->selectedUserInfo.nickName),
                           TextOf("Character_OR_Creature"), TextOf("Lobby_Option_ETC_Title_1")));
    const DataManager* data = DataManager::instance;
    if (data) {
        // A hero number that the table lacks leaves the name and grade untouched; the rest of the
        // panel is still filled.
        const auto hero = data->heroInfo.find(s.heroIdx);
        if (hero != data->heroInfo.end()) {
            SetText(nameText, hero->second.heroFirstName + " " + hero->second.heroLastName);
            if (gradeImage) gradeImage->sprite = AtlasManager::Find(7, hero->second.heroGrade);
        }
    }
    SetFigure(s);
    SetText(levelText, "Lv. " + std::to_string(s.heroLevel));
    // With heroStar 3 the first three objects are switched on and the others off, which also
    // clears stars left from an earlier player.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(static_cast<int32_t>(i) < s.heroStar);
    SetText(attackText, std::to_string(s.attack));
    SetText(hpText, std::to_string(s.hp));
    // Grade and level are read at the same index with only the type array's size checked, so the
    // three arrays must be equally long. The image and text lists may be shorter; their missing
    // entries are skipped.
    for (size_t j = 0; j < itemBackgroundImages.size() && j < s.equipItemType.size(); ++j) {
        engine::Image* background = itemBackgroundImages[j].get();
        engine::Image* kind = j < itemTypeImages.size() ? itemTypeImages[j].get() : nullptr;
        engine::Image* icon = j < itemImages.size() ? itemImages[j].get() : nullptr;
        const engine::Ref<engine::Text> level = j < itemLevelTexts.size() ? itemLevelTexts[j] : nullptr;
        const int32_t item = s.equipItemType[j];
        const int32_t grade = s.equipItemGrade[j];
        // A number below 1 marks an empty slot. Its images and level text are reset so that
        // nothing of the previously shown player's equipment remains.
        if (item < 1) {
            for (engine::Image* image : {background, kind, icon})
                if (image) image->sprite = AtlasManager::Find(2, 0);
            SetText(level, "");
            continue;
        }
        // The grade picks the atlas and the item number the sprite in it: item 9 comes from atlas
        // 2 at grade 3 and from atlas 10 at grade 4.
        if (icon) icon->sprite = AtlasManager::Find(grade < 4 ? 2 : 10, item);
        if (background) background->sprite = AtlasManager::Find(3, grade);
        SetText(level, "Lv. " + std::to_string(s.equipItemLevel[j]));
        if (kind) kind->sprite = AtlasManager::Find(4, KindSprite(item));
    }
}

void SquareHeroInfoManager::OpenPanelSquareDetail() {
    const SquareManager* plaza = SquareManager::instance;
    if (!plaza) return;
    const PlayerInfo* player = PlayerInfo::instance;
    const auto label = [player](int32_t slot) {
        const PlayerStatusInfo* status = player ? player->Status(slot) : nullptr;
        return status ? status->statusName : std::string();
    };
    const std::array<std::string, kDetailLines> lines = DetailLines(plaza->selectedHeroInfo, label);
    // The member itself is the loop counter, so afterwards it holds the number of lines processed:
    // 30, or fewer when the panel has fewer text fields.
    for (textIdx = 0; textIdx < static_cast<int32_t>(kDetailLines); ++textIdx) {
        if (static_cast<size_t>(textIdx) >= statusDetailTexts.size()) break;
        SetText(statusDetailTexts[static_cast<size_t>(textIdx)], lines[static_cast<size_t>(textIdx)]);
    }
}
