/*
 * Runs the exhibition's screen from the difficulty choice to the stage start, writing difficulty,
 * hero and skin to PlayerInfo as they are chosen. InitHeroSpine sets the current hero, which the
 * detail panel, the skill panel and the start button read back. It also keeps the figure's
 * placement in heroSpinPosInfo, which ShowHeroDetail reuses, so it has to run before the detail
 * panel opens. Text, image and panel updates are skipped when their widget is not set.
 */
#include "game/modes/exhibition/vitrine_lobby_manager.h"

#include <cstdio>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/modes/exhibition/vitrine_hero_list.h"
#include "game/modes/exhibition/vitrine_hero_select_slot.h"
#include "game/modes/exhibition/vitrine_rules.h"
#include "game/stage/in_game_save_manager.h"

VitrineLobbyManager* VitrineLobbyManager::instance = nullptr;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The asset goes in before Initialize(true) and the animation after it, so that the looping
// "normal" animation starts on the new figure. Only a RectTransform has a size to set; a plain
// transform takes position and scale alone.
void PlaceFigure(SpineFigureLayer* figure, const HeroSpinePosInfo& info) {
    if (!figure) return;
    figure->skeletonDataAsset = info.spinData;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(figure->transform())) {
        rect->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
        rect->SetSizeDelta(info.sizeDelta);
    } else {
        figure->transform()->SetLocalPosition(engine::Vector3(info.localPos.x, info.localPos.y, 0.0f));
    }
    figure->transform()->SetLocalScale(info.localScale);
    figure->Initialize(true);
    figure->SetAnimation(0, "normal", true);
}

// Points into the DataManager's own table, so the caller must not free it; null when the data is
// not loaded or the index is unknown.
const HeroInfo* HeroOf(int32_t idx) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    auto found = data->heroInfo.find(idx);
    return found != data->heroInfo.end() ? &found->second : nullptr;
}

const HeroSkillInfo* SkillOf(int32_t idx) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    auto found = data->heroSkillInfo.find(idx);
    return found != data->heroSkillInfo.end() ? &found->second : nullptr;
}

}  // namespace

void VitrineLobbyManager::Awake() {
    engine::ClaimInstance(instance, this);
}

void VitrineLobbyManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

// Falls back to the key itself, so without the localisation service the screen shows key names
// instead of blanks.
std::string VitrineLobbyManager::Text(const char* key) const {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void VitrineLobbyManager::Start() {
    InGameSaveManager::DeleteSavedRun();
    heroIdx = 0;
    if (PlayerInfo* player = PlayerInfo::instance) player->InitPlayerStatus();
    // Hero 0 without a skin is the opening choice, replacing the field's default of 11. Tab 1 is
    // the middle list, which holds attack type 2.
    InitHeroSpine(0, -1);
    TouchHeroCategory(1);
}

// ---- the hero lists ----

void VitrineLobbyManager::InitHeroSlot() {
    const VitrineHeroList list = VitrineHeroList::Load();
    heroListError_ = list.error;
    if (!list.ok()) {
        std::fprintf(stderr, "exhibition: %s\n", list.error.c_str());
        return;
    }
    for (const VitrineHeroList::Row& row : list.rows) {
        // FromRows admits only types 1 to 3, so the index stays within 0 to 2.
        engine::Transform* parent = heroSlotContents[static_cast<size_t>(row.attackType - 1)].get();
        // A row without a prefab, list or slot component gets no entry in slots_, which can
        // therefore be shorter than the table.
        if (!heroSlotPrefab || !parent) continue;
        engine::GameObject* made = engine::Instantiate(*heroSlotPrefab, parent);
        VitrineHeroSelectSlot* slot = made ? made->GetComponent<VitrineHeroSelectSlot>() : nullptr;
        if (!slot) continue;
        slot->Init(row.heroIdx, row.skinIdx, this);
        slots_.emplace_back(slot);
    }
}

// Changes only the difficulty and passes the recorded chapter back as it was. TouchStartButton
// does the reverse: it sets chapter 0 and keeps this difficulty.
void VitrineLobbyManager::SelectDifficulty(int32_t idx) {
    if (PlayerInfo* player = PlayerInfo::instance)
        player->SelectChapter(player->Record().selectedChapterIdx, idx);
    Show(difficultyPanel, false);
    Show(heroSelectPanel, true);
    TouchHeroCategory(1);
}

// idx counts from 0, one less than the attack type. An idx outside 0 to 2 hides all three lists.
void VitrineLobbyManager::TouchHeroCategory(int32_t idx) {
    for (size_t i = 0; i < heroSlotContents.size(); ++i) {
        const bool chosen = static_cast<int32_t>(i) == idx;
        if (engine::Transform* list = heroSlotContents[i].get()) list->gameObject()->SetActive(chosen);
        if (engine::Image* background = heroCategoryBackgroundImages[i].get()) {
            // For idx 1, tab 1 takes sprite 2 while tabs 0 and 2 take sprite 0; if the sprite
            // array is too short, the old background stays.
            const size_t s = chosen ? i + 1 : 0;
            if (s < backgroundSprites.size()) background->sprite = backgroundSprites[s];
        }
    }
    if (!heroSlotContent) return;
    // A tab without a size of its own keeps the current one. The position is reset either way, so
    // a new tab does not inherit the last scroll offset.
    if (const auto size = vitrine_rules::ListSizeOfTab(idx)) heroSlotContent->SetSizeDelta(*size);
    heroSlotContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

// ---- the chosen hero ----

void VitrineLobbyManager::InitHeroSpine(int32_t _heroIdx, int32_t _skinIdx) {
    heroIdx = _heroIdx;
    skinIdx = _skinIdx;
    PlayerInfo* player = PlayerInfo::instance;
    // The choice is recorded before the hero is looked up, so it stands even when the table has no
    // such hero.
    if (player) {
        player->SelectHero(heroIdx);
        player->SetHeroSkin(heroIdx, skinIdx);
    }
    const DataManager* data = DataManager::instance;
    const HeroInfo* hero = HeroOf(heroIdx);
    if (!data || !hero) return;
    std::string first = hero->heroFirstName;
    // Stays false when the index lies beyond the placement table; the figure and heroSpinPosInfo
    // then keep their previous values.
    bool placed = false;
    if (skinIdx < 0) {
        if (heroIdx >= 0 && static_cast<size_t>(heroIdx) < data->heroSpinePosInfos.size()) {
            heroSpinPosInfo = data->heroSpinePosInfos[static_cast<size_t>(heroIdx)];
            placed = true;
        }
    } else {
        if (static_cast<size_t>(skinIdx) < data->heroSkinSpinePosInfos.size()) {
            heroSpinPosInfo = data->heroSkinSpinePosInfos[static_cast<size_t>(skinIdx)];
            placed = true;
        }
        auto skin = data->heroSkinInfo.find(skinIdx);
        // A skin replaces only the first name; the hero's last name still follows it.
        if (skin != data->heroSkinInfo.end()) first = skin->second.skinName;
    }
    SetText(heroNameText, first + " " + hero->heroLastName);
    if (placed) PlaceFigure(heroSpine.get(), heroSpinPosInfo);
    if (heroPassiveImages[0]) heroPassiveImages[0]->sprite = AtlasManager::Find(8, heroIdx);
    SetText(heroPassiveTexts[0], hero->heroPassive);
    // From grade 6 a hero's unique skill fills the second slot. Below that the slot's image and
    // text are not written, and only boostMark is switched off.
    const bool unique = hero->heroGrade >= 6;
    if (unique) {
        if (heroPassiveImages[1]) heroPassiveImages[1]->sprite = AtlasManager::Find(20, heroIdx);
        const HeroSkillInfo* skill = SkillOf(heroIdx);
        SetText(heroPassiveTexts[1], skill ? skill->skill_title : std::string());
    }
    Show(boostMark, unique);
}

void VitrineLobbyManager::TouchStartButton() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->SelectHero(heroIdx);
    player->SetHeroSkin(heroIdx, skinIdx);
    const HeroInfo* hero = HeroOf(heroIdx);
    const vitrine_rules::Weapon weapon = vitrine_rules::WeaponOf(heroIdx, hero ? hero->heroWeapon : 1);
    player->SetWeaponClass(weapon.attackType, weapon.weaponType);
    // The stat table with the chosen hero's own base values (the record's table alone would keep the
    // base values of the hero chosen before).
    player->InitPlayerStatus();
    player->SelectChapter(0, player->Record().selectedChapterDifficulty);
    if (ScenesManager* scenes = ScenesManager::instance) scenes->LoadScene(ScenesManager::kVitrineStage);
}

// ---- the detail and skill panels ----

void VitrineLobbyManager::ShowHeroDetail() {
    const HeroInfo* hero = HeroOf(heroIdx);
    const DataManager* data = DataManager::instance;
    // Uses the hero's own first name even when a skin is worn, unlike the name on the select
    // screen.
    if (hero) SetText(detailNameText, hero->heroFirstName + " " + hero->heroLastName);
    if (data) {
        auto speech = data->heroSpeechInfo.find(heroIdx);
        if (speech != data->heroSpeechInfo.end())
            SetText(detailText, PopupManager::ReplaceEscapedLineBreaks(speech->second.loadingString));
    }
    Show(heroDetailPanel, true);
    PlaceFigure(heroDetailSpine.get(), heroSpinPosInfo);
    if (storyPanel) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(storyPanel->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        // The panel grows with its text: a preferred height of 400 gives 1000, and no text widget
        // gives the bare 600.
        const float textHeight = detailText ? detailText->preferredHeight() : 0.0f;
        storyPanel->SetSizeDelta(engine::Vector2(1850.0f, textHeight + 600.0f));
        storyPanel->gameObject()->SetActive(true);
    }
}

void VitrineLobbyManager::StoryOpen(bool isopen) {
    if (storyPanel) storyPanel->gameObject()->SetActive(isopen);
    Show(storyOpenButton, !isopen);
    Show(storyCloseButton, isopen);
}

// Type 0 is the passive and type 1 the unique skill. Any other type, or an unknown hero, opens the
// panel with its earlier contents.
void VitrineLobbyManager::OpenSkillPanel(int32_t type) {
    const HeroInfo* hero = HeroOf(heroIdx);
    const DataManager* data = DataManager::instance;
    if (hero && (type == 0 || type == 1)) {
        if (type == 1) {
            const HeroSkillInfo* skill = SkillOf(heroIdx);
            if (passiveDetailImage) passiveDetailImage->sprite = AtlasManager::Find(20, heroIdx);
            SetText(passiveDetailTitle, skill ? skill->skill_title : std::string());
            SetText(passiveDetail, skill ? PopupManager::ReplaceEscapedLineBreaks(skill->skill_detail) : "");
            SetText(skillType, Text("Hero_Skill_Unique"));
            SetText(boostCondition, Text("Hero_Skill_Condition") + "\n" + Text("Hero_Skill_Condition_1"));
        } else {
            if (passiveDetailImage) passiveDetailImage->sprite = AtlasManager::Find(8, heroIdx);
            SetText(passiveDetailTitle, hero->heroPassive);
            SetText(passiveDetail, hero->heroPassiveDetail);
            SetText(skillType, Text("Hero_Skill_Passive"));
            // Cleared because the same widget still holds the condition text if the unique skill
            // was shown before.
            SetText(boostCondition, std::string());
        }
        // Hero 14's two-star bonus changes its unique skill; every other hero's changes its passive.
        const bool starLine = (type == 0) == (heroIdx != 14);
        // For hero 14 with type 1 both comparisons are false, so they match and the line shows;
        // for hero 3 with type 1 they differ and it is hidden.
        if (skillUpgradeStar) {
            skillUpgradeStar->gameObject()->SetActive(starLine);
            if (starLine && data) {
                // The star table numbers heroes from 1: hero 13 looks up {14, 2}, its two-star
                // row.
                auto star = data->heroStarInfo.find({heroIdx + 1, 2});
                skillUpgradeStar->text =
                    star != data->heroStarInfo.end() ? star->second.hero_star_detail : "";
                const PlayerInfo* player = PlayerInfo::instance;
                const userHeroInfo* owned = player ? player->Hero(heroIdx) : nullptr;
                // A hero that is not owned gets the same colour as one below two stars.
                skillUpgradeStar->color = owned && owned->heroStar >= 2 ? starColorOn : starColorOff;
            }
        }
    }
    Show(skillDetailPanel, true);
}

// Hides the panel only; the chosen hero and difficulty stay recorded.
void VitrineLobbyManager::OffHeroSelectPanel() {
    Show(heroSelectPanel, false);
}
