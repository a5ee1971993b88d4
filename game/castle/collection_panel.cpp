/*
 * Fills the castle's collection: a monster page by chapter with a 3D preview, and an equipment
 * page by item and grade. Slots store their index and hand a touch back to the panel, which keeps
 * the selection. On the monster page SelectChapter refills the slots and Preview swaps the model;
 * on the equipment page the item and grade handlers change the selection and then call
 * InitEquipmentInfo, which rewrites the whole description. Slot indices of monsters and bosses
 * count from 0, while the enemy table, the model paths and the item numbers count from 1.
 */
#include "game/castle/collection_panel.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"

namespace {

constexpr int32_t kItemAtlas = 2;
constexpr int32_t kGradeAtlas = 3;
constexpr int32_t kEmblemAtlas = 4;
constexpr int32_t kHighItemAtlas = 10;
constexpr int32_t kChapterNameAtlas = 25;
constexpr int32_t kKillTitleCount = 10000;
constexpr int32_t kLastWeapon = 6;

std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    // Without the localisation service the key itself is shown in place of the text.
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void SetSprite(const engine::Ref<engine::Image>& image, int32_t atlas, int32_t idx) {
    if (image) image->sprite = AtlasManager::Find(atlas, idx);
}

// A per-grade value of an item's record; 0 where the table gives none.
int64_t GradeValue(const std::vector<int32_t>& values, int32_t grade) {
    return grade >= 0 && grade < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(grade)] : 0;
}

std::string StatusName(int32_t slot) {
    const PlayerInfo* player = PlayerInfo::instance;
    // A slot outside the player's status table, such as the -1 used for a missing second option,
    // gives an empty name.
    if (!player || slot < 0 || slot >= static_cast<int32_t>(player->Record().statusInfo.size())) return {};
    return player->Record().statusInfo[static_cast<size_t>(slot)].statusName;
}

// The text key of an item's stat prefix; empty for an item type the collection has no line for.
std::string StatPrefixKey(int32_t item, int32_t itemType) {
    // Items 1 to 6 are recognised as weapons by their number, before the type is looked at; other
    // items go by type.
    if (item >= 1 && item <= kLastWeapon) return "Item_Explain_Pre_0";
    switch (itemType) {
        case 4:
            return "Item_Explain_Pre_1";
        case 5:
            return "Item_Explain_Pre_2";
        case 6:
            return "Item_Explain_Pre_3";
        case 7:
            return "Item_Explain_Pre_5";
        case 8:
            return "Item_Explain_Pre_4";
        default:
            return {};
    }
}

void Rebuild(const engine::Ref<engine::RectTransform>& rect) {
    if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
}

}  // namespace

// ---- slots ----

void CollectionEnemySlot::InitSlot(bool _isBoss, int32_t _enemyIdx) {
    isBoss = _isBoss;
    enemyIdx = _enemyIdx;
    // The sprites come from the panel's own atlases, so a slot without a panel keeps its current
    // picture.
    if (collectionPanel && enemyImage)
        enemyImage->sprite =
            _isBoss ? collectionPanel->GetBossSprite(_enemyIdx) : collectionPanel->GetEnemySprite(_enemyIdx);
    if (_isBoss) {
        if (conditionText) conditionText->text = "0/0";
        if (rewardButton) rewardButton->SetActive(false);
    }
    gameObject()->SetActive(true);
}

void CollectionEnemySlot::TouchSlot() {
    if (!collectionPanel) return;
    // The slot's position goes along so that the panel can place the selection marker on it.
    const engine::Vector3 at = transform()->position();
    if (isBoss) {
        collectionPanel->SetBossObject(enemyIdx, at);
    } else {
        collectionPanel->SetEnemyObject(enemyIdx, at);
    }
}

void CollectionEnemySlot::OnPointerClick() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void CollectionEquipmentSlot::InitSlot(int32_t _idx) {
    equipmentIdx = _idx;
    SetSprite(equipmentImage, kItemAtlas, _idx);
}

void CollectionEquipmentSlot::TouchSlot() {
    if (!collectionPanel) return;
    // The selection must be stored before InitEquipmentInfo runs, because that method reads the
    // item from the panel and takes no argument.
    collectionPanel->selectedEquipmentIdx = equipmentIdx;
    collectionPanel->InitEquipmentInfo();
}

// ---- the screen ----

void CollectionPanel::OpenPanel() {
    if (myPanel) myPanel->Open();
}

void CollectionPanel::TouchTap(int32_t _idx) {
    // Tab 0 is the monster page; other values open the equipment page.
    if (_idx == 0) {
        OpenMonsterCollection();
    } else {
        OpenEquipmentCollection();
    }
    if (categorySelectPanel) categorySelectPanel->SetActive(false);
}

void CollectionPanel::CloseCollectionPanel() {
    // The panel is closed and the castle's 2D overlay brought back, undoing the layer swap made
    // when the collection was opened.
    if (myPanel) myPanel->FastClose();
    if (CastleUIPanelManager* panels = CastleUIPanelManager::instance) panels->OffThreeDimensionPanle();
}

// ---- the monster page ----

void CollectionPanel::OpenMonsterCollection() {
    if (monsterPanel) monsterPanel->Open();
    selectedChapterIdx = 0;
    // The chapter must be filled before the first slot is touched, as the touch uses the index
    // that InitSlot has just stored.
    SelectChapter();
    if (!enemySlots.empty() && enemySlots.front() && enemySlots.front()->gameObject()->activeSelf())
        enemySlots.front()->TouchSlot();
    if (nextButton) nextButton->SetActive(true);
    if (preButton) preButton->SetActive(false);
}

void CollectionPanel::SelectChapter() {
    const int32_t c = selectedChapterIdx;
    if (chapterNameText)
        chapterNameText->text = Text("Lobby_ChapterSelect_Chpater_" + std::to_string(c) + "_Title");
    // The title sprites of the chapters start at 6 in this atlas, so chapter 0 uses 6 and chapter
    // 3 uses 9.
    SetSprite(chapterNameImage, kChapterNameAtlas, c + 6);
    for (size_t i = 0; i < bossSlots.size(); ++i)
        if (bossSlots[i]) bossSlots[i]->InitSlot(true, kBossesPerChapter * c + static_cast<int32_t>(i));

    size_t filled = 0;
    if (const DataManager* data = DataManager::instance) {
        const int32_t count = static_cast<int32_t>(data->enemyInfo.size());
        // Keys are tried in rising order, so the slots follow the row numbers whatever order the
        // container has. Once the slots are full, further monsters of the chapter are not shown.
        for (int32_t k = 1; k <= count && filled < enemySlots.size(); ++k) {
            const auto found = data->enemyInfo.find(k);
            // The enemy table counts its chapters from 1.
            if (found == data->enemyInfo.end() || found->second.enemyChapter != c + 1) continue;
            // The straight tower's boss rows (attack types 2000 to 2999) are bosses, not the chapter's
            // monsters; the boss slots above show the chapter's bosses.
            if (found->second.enemyAttackType >= 2000 && found->second.enemyAttackType <= 2999) continue;
            // Row 7 becomes index 6; SetEnemyObject adds the 1 back when it builds the model path.
            // The counter advances even over an empty slot reference, which keeps index and slot
            // aligned.
            if (enemySlots[filled]) enemySlots[filled]->InitSlot(false, k - 1);
            ++filled;
        }
    }
    // Slots left over from a chapter with more monsters are hidden; InitSlot shows them again when
    // they are needed.
    for (size_t i = filled; i < enemySlots.size(); ++i)
        if (enemySlots[i]) enemySlots[i]->gameObject()->SetActive(false);

    // Rebuilding runs from the last container to the first, so one listed ahead of the containers
    // nested in it is measured after their sizes are settled.
    for (auto it = monsterContents.rbegin(); it != monsterContents.rend(); ++it) Rebuild(*it);
    if (!monsterContents.empty() && monsterContents.front())
        monsterContents.front()->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));

    if (achieveText) achieveText->text = engine::Format(Text("Collection_Enemy_Kill_Title"), kKillTitleCount);
    // The preview survives a change of chapter, but its marker belongs to a slot of the chapter it
    // was chosen in. Leaving that chapter hides the marker and coming back shows it again.
    if (selectedSlotEffect) selectedSlotEffect->SetActive(tempEnemyObj && summonEnemyChapter == c);
}

void CollectionPanel::TouchNextChapter() {
    // The index is capped, so a further touch on the last chapter just refills the same page.
    selectedChapterIdx = std::min(selectedChapterIdx + 1, kLastChapter);
    if (selectedChapterIdx == kLastChapter) {
        if (nextButton) nextButton->SetActive(false);
    } else {
        if (nextButton) nextButton->SetActive(true);
        if (preButton) preButton->SetActive(true);
    }
    SelectChapter();
}

void CollectionPanel::TouchPreChapter() {
    const int32_t before = selectedChapterIdx;
    selectedChapterIdx = std::max(selectedChapterIdx - 1, 0);
    // From chapter 1 or 0 the step ends at chapter 0, where there is nothing before it. The old
    // value is tested because the new one is 0 in both cases.
    if (before <= 1) {
        if (preButton) preButton->SetActive(false);
    } else {
        if (nextButton) nextButton->SetActive(true);
        if (preButton) preButton->SetActive(true);
    }
    SelectChapter();
}

std::shared_ptr<engine::Sprite> CollectionPanel::GetBossSprite(int32_t _idx) const {
    return bossAtlas ? bossAtlas->GetSprite(std::to_string(_idx)) : nullptr;
}

std::shared_ptr<engine::Sprite> CollectionPanel::GetEnemySprite(int32_t _idx) const {
    return monsterAtlas ? monsterAtlas->GetSprite(std::to_string(_idx)) : nullptr;
}

void CollectionPanel::SetEnemyObject(int32_t _idx, const engine::Vector3& _pos) {
    // Index 4 loads \"Collection_Enemy/5\".
    Preview(_idx, "Collection_Enemy/" + std::to_string(_idx + 1), _pos);
}

void CollectionPanel::SetBossObject(int32_t _idx, const engine::Vector3& _pos) {
    // The offset goes into the remembered number and not into the path. It keeps a boss from being
    // taken for the monster with the same index when Preview compares selections.
    Preview(_idx + kBossOffset, "Collection_Enemy/Boss/" + std::to_string(_idx + 1), _pos);
}

void CollectionPanel::Preview(int32_t summonIdx, const std::string& path, const engine::Vector3& at) {
    // Touching the model already on show changes nothing, so it is not destroyed and made again.
    if (summonEnemyIdx == summonIdx) return;
    if (tempEnemyObj) engine::Destroy(tempEnemyObj.get());
    tempEnemyObj = nullptr;
    // The mount is turned back to zero so that a rotation left from the previous model does not
    // carry over to the new one.
    if (enemySummonPos) enemySummonPos->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(path))
        tempEnemyObj = engine::Instantiate(*prefab, enemySummonPos.get());
    summonEnemyIdx = summonIdx;
    // SelectChapter compares this with the chapter on display to decide whether the marker may be
    // seen.
    summonEnemyChapter = selectedChapterIdx;
    if (selectedSlotEffect) {
        selectedSlotEffect->SetActive(true);
        selectedSlotEffect->transform()->SetPosition(at);
    }
}

void CollectionPanel::CloseMonsterPanel() {
    if (tempEnemyObj) engine::Destroy(tempEnemyObj.get());
    tempEnemyObj = nullptr;
    // Forgetting the number matters: the model is gone, and with the old number kept, touching the
    // same slot after reopening would return early and show nothing.
    summonEnemyIdx = -1;
    if (selectedSlotEffect) selectedSlotEffect->SetActive(false);
    if (categorySelectPanel) categorySelectPanel->SetActive(true);
    if (monsterPanel) monsterPanel->Close();
}

// ---- the equipment page ----

void CollectionPanel::OpenEquipmentCollection() {
    if (equipmentPanel) equipmentPanel->Open();
    if (equipmentPanelContent) equipmentPanelContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    for (size_t i = 0; i < equipmentSlots.size(); ++i)
        if (equipmentSlots[i]) equipmentSlots[i]->InitSlot(static_cast<int32_t>(i) + 1);
    if (preGradeButton) preGradeButton->SetActive(false);
    if (nextGradeButton) nextGradeButton->SetActive(true);
    // The page starts at item 1 and grade 0, which matches the grade buttons set just above: no
    // way back, one way on.
    selectedEquipmentIdx = 1;
    selectedGradeIdx = 0;
    InitEquipmentInfo();
}

void CollectionPanel::TouchEquipmentSlot(int32_t _idx) {
    selectedEquipmentIdx = _idx;
    InitEquipmentInfo();
}

void CollectionPanel::TouchNextGrade() {
    // Works like the chapter buttons: the index stops at kLastGrade, and the next button
    // disappears there.
    selectedGradeIdx = std::min(selectedGradeIdx + 1, kLastGrade);
    if (selectedGradeIdx == kLastGrade) {
        if (nextGradeButton) nextGradeButton->SetActive(false);
    } else {
        if (nextGradeButton) nextGradeButton->SetActive(true);
        if (preGradeButton) preGradeButton->SetActive(true);
    }
    InitEquipmentInfo();
}

void CollectionPanel::TouchPreGrade() {
    const int32_t before = selectedGradeIdx;
    selectedGradeIdx = std::max(selectedGradeIdx - 1, 0);
    // From grade 1 or 0 the step ends at grade 0, so the back button goes.
    if (before <= 1) {
        if (preGradeButton) preGradeButton->SetActive(false);
    } else {
        if (nextGradeButton) nextGradeButton->SetActive(true);
        if (preGradeButton) preGradeButton->SetActive(true);
    }
    InitEquipmentInfo();
}

void CollectionPanel::SetLine(size_t line, const std::string& text, bool highlighted) {
    // A line the layout has no text for is ignored, so callers can write all four lines without
    // checking.
    if (line >= equipmentPropertiesTexts.size() || !equipmentPropertiesTexts[line]) return;
    equipmentPropertiesTexts[line]->text = text;
    equipmentPropertiesTexts[line]->color = highlighted ? changeTextColor : originTextColor;
}

void CollectionPanel::InitEquipmentInfo() {
    const DataManager* data = DataManager::instance;
    // With no data, or with an item the table lacks, the method leaves before touching a widget
    // and the former description stays.
    if (!data) return;
    const int32_t e = selectedEquipmentIdx;
    const int32_t g = std::clamp(selectedGradeIdx, 0, kLastGrade);
    const auto found = data->itemInfo.find(e);
    if (found == data->itemInfo.end()) return;
    const ItemInfo& item = found->second;

    // 1. Pictures, name, grade and explanation.
    SetSprite(equipmentBackgroundImage, kGradeAtlas, g);
    // From grade 4 on the picture comes from a separate atlas under the same item number.
    SetSprite(equipmentImage, g < 4 ? kItemAtlas : kHighItemAtlas, e);
    SetSprite(emblemImage, kEmblemAtlas, item.itemType);
    if (equipmentNameText) equipmentNameText->text = item.itemName;
    if (equipmentGradeText) {
        equipmentGradeText->text = Text("Item_Grade_" + std::to_string(g));
        // A grade beyond the colour list keeps the colour the text had before.
        if (g < static_cast<int32_t>(gradeColors.size()))
            equipmentGradeText->color = gradeColors[static_cast<size_t>(g)];
    }
    if (equipmentExpalinText) equipmentExpalinText->text = item.itemDetail;

    // 2. The main stat at this grade and its rise per level.
    const std::string prefixKey = StatPrefixKey(e, item.itemType);
    // A grade value of 120 with a rise of 8 reads as the prefix, then 120, then a smaller (+8)
    // with the rise in green. An item type without a prefix gets an empty line.
    const std::string statLine =
        prefixKey.empty() ? std::string()
                          : Text(prefixKey) + std::to_string(GradeValue(item.itemGradeValues, g)) +
                                "<size=30>(<color=#5AFF58>+" +
                                std::to_string(GradeValue(item.itemGradeRises, g)) + "</color>)</size>";

    // 3. The fixed option: the first one up to grade 3, the second with both amounts from grade 4.
    const bool hasOption = !item.itemOptionStatusType.empty() && item.itemOptionStatusType[0] >= 0;
    std::string optionLine;
    if (hasOption) {
        const int64_t first = GradeValue(item.itemOptionValues, 0);
        if (g <= 3) {
            optionLine = StatusName(item.itemOptionStatusType[0]) + " +" + std::to_string(first) + "%";
        } else {
            // With option values 5 and 7, grade 3 shows the first status at +5%, and grade 4 shows
            // the second status at +12%, the sum of both.
            const int32_t second = item.itemOptionStatusType.size() > 1 ? item.itemOptionStatusType[1] : -1;
            optionLine = StatusName(second) + " +" +
                         std::to_string(first + GradeValue(item.itemOptionValues, 1)) + "%";
        }
    }

    // 4. How many random options the grade rolls.
    std::string randomLine;
    if (g > 0) {
        // Grade 1 rolls one option, the last grade three and those between them two; grade 0 has
        // no such line.
        const int32_t count = g == 1 ? 1 : (g == kLastGrade ? 3 : 2);
        randomLine = engine::Format(Text("Collection_Equip_RandomOption_Cnt"), count);
    }

    // 5 and 6. Placement and highlights.
    const bool statLit = g >= 1;
    const bool optionLit = g == 4;
    const bool randomLit = g == 1 || g == 2 || g == kLastGrade;
    if (e >= 1 && e <= kLastWeapon) {
        SetLine(0, item.itemBase, false);
        SetLine(1, statLine, statLit);
        SetLine(2, optionLine, hasOption && optionLit);
        SetLine(3, randomLine, randomLit && g > 0);
    } else {
        SetLine(0, statLine, statLit && !statLine.empty());
        if (hasOption) {
            SetLine(1, optionLine, optionLit);
        } else {
            // Without a fixed option the item's explanation takes that place, so the line is not
            // left blank between the stat and the random count.
            SetLine(1, item.itemDetail, false);
        }
        SetLine(2, randomLine, randomLit && g > 0);
        SetLine(3, std::string(), false);
    }
}

void CollectionPanel::CloseEquipmentPanel() {
    // The page choice was hidden by TouchTap and has to come back, or the player could not pick
    // another page.
    if (categorySelectPanel) categorySelectPanel->SetActive(true);
    if (equipmentPanel) equipmentPanel->Close();
}
