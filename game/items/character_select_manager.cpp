// The hero page: the hero list and its preview, the active hero, the stat formulas, the level tab, the
// star tab and the token unlock.
#include "game/items/character_select_manager.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/core/object.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/backend_api/server_function_game_items.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/combine_hero_panel.h"
#include "game/items/growth_ui.h"
#include "game/items/hero_material_manager.h"
#include "game/items/hero_select_slot.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/inventory.h"
#include "game/items/level_up_multi_manager.h"
#include "game/items/lobby_item_pages.h"
#include "game/items/touch_character_animation_manager.h"
#include "game/lobby_core/hero_figure.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/lobby_screen_hooks.h"
#include "game/lobby_core/mission_progress.h"
#include "game/lobby_core/tap_manager.h"

namespace {

// The scroll kind that pays for hero levels: the checks, the cost text and the deduction must use
// the same one.
constexpr int32_t kHeroScroll = 0;
// These four are positions in the player's mission counters: the first in the daily ones, the
// others in the achievement ones.
constexpr int32_t kHeroLevelDaily = 4;
constexpr int32_t kHighestHeroLevelAchieve = 6;
constexpr int32_t kHeroesUnlockedAchieve = 7;
constexpr int32_t kHighestStarAchieve = 8;
constexpr int32_t kMilestones[3] = {24, 49, 64};  // a row is reached above these levels

// Null when the design data isn't loaded or has no such hero, so callers test the pointer before
// drawing or charging.
const HeroInfo* Design(int32_t h) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->heroInfo.find(h);
    return found == DataManager::instance->heroInfo.end() ? nullptr : &found->second;
}

// Points at the player's own hero entry rather than a copy. The reply handlers count on this: they
// fetch it once, raise the level or star through PlayerInfo and then read the new number through
// the same pointer.
const userHeroInfo* Record(int32_t h) {
    return PlayerInfo::instance ? PlayerInfo::instance->Hero(h) : nullptr;
}

// The row is keyed by the level the hero has now and prices the step to the next: a level 7 hero
// pays row 7 to reach 8. Null means there is no such step.
const UpgradeItemInfo* LevelPrice(int32_t level) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->upgradeHeroInfo.find(level);
    return found == DataManager::instance->upgradeHeroInfo.end() ? nullptr : &found->second;
}

// Keyed like LevelPrice by the present value: row 2 prices the step from star 2 to star 3.
const UpgradeInfo* StarPrice(int32_t star) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->upgradeHeroStarInfo.find(star);
    return found == DataManager::instance->upgradeHeroStarInfo.end() ? nullptr : &found->second;
}

// Hero indexes count from 0 here but the table's hero numbers from 1, so hero 4 at star 2 is
// looked up as {5, 2}.
const HeroStarInfo* StarRow(int32_t h, int32_t star) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->heroStarInfo.find({h + 1, star});
    return found == DataManager::instance->heroStarInfo.end() ? nullptr : &found->second;
}

int32_t Tokens(int32_t h) {
    return PlayerInfo::instance ? growth_ui::At(PlayerInfo::instance->Record().userHeroTokenInfo, h) : 0;
}

// May be null while there is no inventory page, so each caller tests it before use.
Inventory* Page() {
    return LobbyItemPages::inventory();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    growth_ui::SetShown(object, shown);
}

// Gives null for an index outside the list as well as for an empty entry. Lists set up in the
// scene may thus be shorter than the loops over them, and index -1 simply finds nothing.
template <typename T>
T* Entry(const std::vector<engine::Ref<T>>& list, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

// Whether an animator can play a state whose end event the star-up waits for: an animator without it
// would never send the event and leave the page blocked.
bool HasStateAtLayer0(const engine::Animator* anim, std::string_view state) {
    return anim && anim->HasState(0, engine::Animator::StringToHash(state));
}

// WithRise(120, 8) reads "120 (+8)", with the bracket in smaller type and the rise in its own
// colour.
std::string WithRise(int32_t value, int32_t rise) {
    return std::to_string(value) + " <size=39>(<color=#5AFF58>+" + std::to_string(rise) + "</color>)</size>";
}

// Goes through the inventory page when there is one and otherwise straight to the player record.
// Just one of the two paths runs, so a cost is not taken twice.
void ScrollChange(int32_t kind, int32_t change) {
    if (Inventory* page = Page()) return page->UpdateScrollSlot(kind, change);
    if (PlayerInfo::instance) PlayerInfo::instance->ChangeScrolls({{kind, change}});
}

void TokenCell(int32_t h) {
    if (Inventory* page = Page()) page->UpdateHeroTokenSlot(h);
}

}  // namespace

void CharacterSelectManager::Start() {
    const DataManager* data = DataManager::instance;
    // Both model caches start as null entries, one per designed hero or skin;
    // Load_Character_Prefab fills an entry on its first use and grows the list if an index lies
    // beyond it.
    characterPrefab.assign(data ? data->heroInfo.size() : 0, nullptr);
    heroSkinPrefab.assign(data ? data->heroSkinInfo.size() : 0, nullptr);
    // Must be set before CanLevelUpCurrentHero below, which compares hero levels with it.
    max_level = 65;
    calcHeroIdx = PlayerInfo::instance ? PlayerInfo::instance->Record().currentHeroIdx : 0;
    // The model stands at pos while the hero list is closed and at pos2 while it is open, so the
    // lobby's first model is built at pos.
    BuildModel(calcHeroIdx, pos);
    CanLevelUpCurrentHero();
}

// ---- stat formulas ----

int32_t CharacterSelectManager::Calc_Hero_Atk(int32_t hero_index) const {
    return PlayerInfo::instance ? PlayerInfo::instance->CalcHeroAtk(hero_index) : 0;
}

int32_t CharacterSelectManager::Calc_Hero_Hp(int32_t hero_index) const {
    return PlayerInfo::instance ? PlayerInfo::instance->CalcHeroHp(hero_index) : 0;
}

// ---- the list ----

std::vector<int32_t> CharacterSelectManager::HeroListOrder() const {
    std::vector<int32_t> heroes;
    const DataManager* data = DataManager::instance;
    if (!data) return heroes;
    for (const auto& [h, design] : data->heroInfo) heroes.push_back(h);
    auto key = [](int32_t h) {
        const userHeroInfo* hero = Record(h);
        const HeroInfo* design = Design(h);
        return std::make_tuple(hero && hero->hasHero ? 0 : 1, design ? design->heroGrade : 0, h);
    };
    std::sort(heroes.begin(), heroes.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
    return heroes;
}

void CharacterSelectManager::InitHeroSelectSlots() {
    const std::vector<int32_t> order = HeroListOrder();
    // Stops at the shorter of the two lists. A null slot still uses up its place in the order, so
    // the hero that falls on it is not shown.
    for (size_t i = 0; i < order.size() && i < heroSelectSlots.size(); ++i) {
        if (HeroSelectSlot* slot = heroSelectSlots[i].get()) {
            // Set before InitSlot, so the slot already knows its manager while it fills itself.
            slot->characterSelectManager = this;
            slot->InitSlot(order[i]);
        }
    }
}

void CharacterSelectManager::UpdateSlotMarks() {
    for (const auto& slot : heroSelectSlots)
        if (slot) slot->UpdateCanlevelUp();
}

// Opens the hero list on the active hero, whatever was previewed before. The model moves to its
// open-list place here and TouchExitButton moves it back.
void CharacterSelectManager::TouchCharacterChangeButton() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (PopupManager::instance) PopupManager::instance->OnUpperUIBlockPanel();
    if (equipContent) equipContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (selectedCharacter) {
        selectedCharacter->transform()->SetLocalPosition(pos2);
        selectedCharacter->transform()->SetLocalEulerAngles(originRot);
    }
    if (heroPanel) heroPanel->FastOpen();
    // The list is closed here, so the previewed hero already is the active one and the slots mark it.
    calcHeroIdx = player->Record().currentHeroIdx;
    InitHeroSelectSlots();
    // The active hero is on show, so there is nothing to select or summon and only the level-up
    // button stays.
    Show(levelUpButton, true);
    Show(summonButton, false);
    Show(selectButton, false);
    Show(buyButton, false);
    SetCharacterInfo();
    if (heroListScrollbar) heroListScrollbar->SetValue(1.0f);
    ShowFigure(player->Record().currentHeroIdx);
    if (TapManager::instance) TapManager::instance->UpdateNewHeroCount(-1);
    // The hint starts for accounts up to level 5 while its flag is 0; the default of 0 makes a
    // device without the flag count as not having seen it.
    if (player->Record().userLevel <= 5 && engine::PlayerPrefs::GetInt("ClickTutorial0", 0) == 0)
        StartClickTutorial(0);
}

void CharacterSelectManager::StartClickTutorial(int32_t n) {
    LobbyScreenHooks::startClickTutorial(n);
}

void CharacterSelectManager::ShowFigure(int32_t hero) {
    const HeroSpinePosInfo* placement = HeroFigurePlacement(hero);
    if (!placement) return;
    // Kept even when there is no heroSpine, because ShowHeroDetail places its own figure with it.
    // A hero without a placement leaves the previous one in force.
    heroSpinPosInfo = *placement;
    if (!heroSpine) return;
    heroSpine->Place(heroSpinPosInfo);
    heroSpine->SetAnimation(0, "normal", true);
}

// Previews a hero without making it active: only calcHeroIdx, the model and the widgets change.
// The checks come before DestroyModel, so an unknown index leaves the current preview standing.
void CharacterSelectManager::TouchCharacterButton(int32_t idx) {
    const userHeroInfo* hero = Record(idx);
    if (!hero || !Design(idx)) return;
    DestroyModel();
    // Set first, since SetCharacterInfo takes its hero from calcHeroIdx and not from an argument.
    calcHeroIdx = idx;
    SetCharacterInfo();
    BuildModel(idx, pos2);
    const bool active = PlayerInfo::instance && idx == PlayerInfo::instance->Record().currentHeroIdx;
    Show(levelUpButton, hero->hasHero);
    // An owned hero that isn't active offers select, an unowned one offers summon, and the active
    // one offers neither.
    Show(selectButton, hero->hasHero && !active);
    Show(buyButton, false);
    Show(summonButton, !hero->hasHero);
    ShowFigure(idx);
}

// Redraws the info area for calcHeroIdx from the design and the player record. It is run again
// after each change to the previewed hero, so every optional text is cleared when its row is
// absent instead of keeping the last hero's words.
void CharacterSelectManager::SetCharacterInfo() {
    const int32_t h = calcHeroIdx;
    const HeroInfo* design = Design(h);
    const userHeroInfo* hero = Record(h);
    if (!design || !hero) return;
    if (heroGradeImage) heroGradeImage->sprite = AtlasManager::Find(7, design->heroGrade);
    growth_ui::SetText(heroNameText, design->heroLastName);
    growth_ui::SetText(heroTitleText, design->heroFirstName);
    growth_ui::SetText(heroLevelText, "<color=#FFFAD3>Lv. " + std::to_string(hero->heroLevel) + "</color>");
    growth_ui::SetText(heroHpText,
                       "<color=#EDCC9B>HP  </color>" + WithRise(Calc_Hero_Hp(h), design->heroHpUp));
    growth_ui::SetText(heroAtkText,
                       "<color=#EDCC9B>ATK  </color>" + WithRise(Calc_Hero_Atk(h), design->heroDamageUp));
    growth_ui::SetText(heroDetailNameText, design->heroFirstName + " " + design->heroLastName);
    const DataManager* data = DataManager::instance;
    if (data) {
        const auto speech = data->heroSpeechInfo.find(h);
        growth_ui::SetText(heroDetailStoryText,
                           speech == data->heroSpeechInfo.end()
                               ? std::string()
                               : PopupManager::ReplaceEscapedLineBreaks(speech->second.loadingString));
    }
    if (heroPassiveImage) heroPassiveImage->sprite = AtlasManager::Find(8, h);
    growth_ui::SetText(heroPassiveText, design->heroPassive);
    // Grades 6 and up have a unique skill; for the others the whole block is hidden and its
    // picture and text are left as they were.
    const bool unique = design->heroGrade > 5;
    Show(uniqueSkillBlock, unique);
    if (unique && data) {
        if (uniqueSkillImage) uniqueSkillImage->sprite = AtlasManager::Find(20, h);
        const auto skill = data->heroSkillInfo.find(h);
        growth_ui::SetText(uniqueSkillText,
                           skill == data->heroSkillInfo.end() ? std::string() : skill->second.skill_title);
    }
    if (design->heroWeapon != 0) {
        if (weapon_Type_Image) {
            // heroWeapon counts from 1, with 0 meaning no weapon picture: weapon 3 takes sprite 2.
            // A number beyond the sprite list leaves the picture unchanged.
            const int32_t at = design->heroWeapon - 1;
            if (at >= 0 && at < static_cast<int32_t>(weapon_Type_Sprites.size()))
                weapon_Type_Image->sprite = weapon_Type_Sprites[static_cast<size_t>(at)];
            weapon_Type_Image->gameObject()->SetActive(true);
        }
        Show(weapon_Type_RODI, false);
    } else {
        if (weapon_Type_Image) weapon_Type_Image->gameObject()->SetActive(false);
        Show(weapon_Type_RODI, true);
    }
    if (heroTitleText) {
        engine::RectTransform* title = heroTitleText->rectTransform();
        // The title text was changed above, so its layout is rebuilt now; otherwise the width read
        // next would still be that of the previous title.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(title);
        // The two ornaments share what a 456 wide line leaves beside the title, less a gap of 12
        // each. A title 200 wide gives (456 - 200) / 2 - 12 = 116 for each side; the width comes
        // down to 0 at a title of 432.
        const engine::Vector2 ornament((456.0f - title->rect().width) * 0.5f - 12.0f, 55.0f);
        if (titleOrnamentLeft) titleOrnamentLeft->SetSizeDelta(ornament);
        if (titleOrnamentRight) titleOrnamentRight->SetSizeDelta(ornament);
    }
    // Star i is lit while i is below heroStar, so a hero with 3 stars lights 0, 1 and 2. Walking
    // up to kMaxStar also turns off the stars lit for the previous hero.
    for (int32_t i = 0; i < kMaxStar; ++i)
        Show(i < static_cast<int32_t>(heroStars.size()) ? heroStars[i] : nullptr, i < hero->heroStar);
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // The skin button is hidden only when the fourth server flag is set; without a server object
    // or with a shorter flag list it stays visible.
    const bool skinsHidden = server && server->serverFlags.size() > 3 && server->serverFlags[3];
    Show(skinButton, !skinsHidden);
}

// ---- the active hero ----

void CharacterSelectManager::MakeActive(int32_t heroIndex, int32_t storedValue) {
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = Record(heroIndex);
    if (!player || !hero || !hero->hasHero) return;
    // Read before SelectHero, because UpdateHeroUnlockIndividual below needs both the hero being
    // left and the one being taken.
    const int32_t old = player->Record().currentHeroIdx;
    player->SelectHero(heroIndex);
    Inventory* page = Page();
    // The equipment goes to the new hero and the unlock effects are swapped before
    // SetHeroStatusBasic; the panel texts come after it so that they are drawn from the finished
    // state.
    if (page) page->Equip_Item_All(heroIndex);
    player->UpdateHeroUnlockIndividual(old, heroIndex);
    player->SetHeroStatusBasic();
    if (page) page->SetEquipmentPanelTexts(true);
    Show(selectButton, false);
    // The key ends in the user's ID, so accounts sharing a device keep separate choices.
    engine::PlayerPrefs::SetInt("Selected_Hero_Index" + std::to_string(player->Record().userID), storedValue);
    player->SetSelectedHeroIndex(storedValue);
    player->Set_Equip_Items();
    if (page) page->InitEquipItem();
}

void CharacterSelectManager::TouchSelectButton() {
    const HeroInfo* design = Design(calcHeroIdx);
    // Passes the design's own hero number, which ChangeHero_Server lowers by one before it is
    // stored.
    if (design) ChangeHero_Server(0, design->heroIdx);
}

// Sends no request of its own: it makes the previewed hero active at once. The first parameter is
// unused, and the second serves only for the stored value, not for choosing the hero.
void CharacterSelectManager::ChangeHero_Server(int32_t, int32_t heroIndex) {
    MakeActive(calcHeroIdx, heroIndex - 1);
}

// Switches to an owned hero while the list is closed: TouchCharacterButton previews it and builds
// the model at pos2, so the model must then be moved to pos. The index is stored as it is, with no
// step down by one.
void CharacterSelectManager::ChangeHero_2(int32_t, int32_t heroIndex) {
    const userHeroInfo* hero = Record(heroIndex);
    if (!hero || !hero->hasHero) return;
    TouchCharacterButton(heroIndex);
    if (selectedCharacter) selectedCharacter->transform()->SetLocalPosition(pos);
    MakeActive(heroIndex, heroIndex);
}

// Takes the next owned hero by index. With 0, 3 and 5 owned, hero 0 leads to 3, 3 to 5, and 5 runs
// off the end and goes round to 0. The record's size serves as the bound, so hero indexes must run
// from 0 without gaps.
void CharacterSelectManager::Change_Character_Next() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t count = static_cast<int32_t>(player->Record().userHeroInfo.size());
    for (int32_t h = player->Record().currentHeroIdx + 1; h < count; ++h) {
        const userHeroInfo* hero = player->Hero(h);
        if (hero && hero->hasHero) return ChangeHero_2(0, h);
    }
    ChangeHero_2(0, 0);
}

void CharacterSelectManager::Change_Character_Prev() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    for (int32_t h = player->Record().currentHeroIdx - 1; h >= 0; --h) {
        const userHeroInfo* hero = player->Hero(h);
        if (hero && hero->hasHero) return ChangeHero_2(0, h);
    }
    // Nothing owned lies below, so the search goes round from the top: with 0, 3 and 5 owned, hero
    // 0 leads to 5. If only the current hero is owned, this pass arrives back at it.
    for (int32_t h = static_cast<int32_t>(player->Record().userHeroInfo.size()) - 1; h >= 0; --h) {
        const userHeroInfo* hero = player->Hero(h);
        if (hero && hero->hasHero) return ChangeHero_2(0, h);
    }
}

void CharacterSelectManager::TouchExitButton() {
    const PlayerInfo* player = PlayerInfo::instance;
    // Leaving without pressing select drops the preview: the model, the texts and calcHeroIdx
    // return to the active hero, so the lobby doesn't keep showing a hero that wasn't taken.
    if (player && calcHeroIdx != player->Record().currentHeroIdx) {
        DestroyModel();
        calcHeroIdx = player->Record().currentHeroIdx;
        SetCharacterInfo();
        BuildModel(calcHeroIdx, pos2);
    }
    // Handed over again on every exit, so touches in the lobby act on the model that stands there
    // now.
    if (characterAniManager) characterAniManager->SetCharacterAnimator(heroAnimator.get());
    if (selectedCharacter) selectedCharacter->transform()->SetLocalPosition(pos);
    if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
    if (heroPanel) heroPanel->FastClose();
}

void CharacterSelectManager::TouchBuyButton() {
    if (TapManager::instance) TapManager::instance->MoveTap(0);
    if (PopupManager::instance && PopupManager::instance->shop) PopupHooks::shopCategory(0);
}

// ---- detail, story and skill panels ----

void CharacterSelectManager::ShowHeroDetail() {
    if (heroDetailPanel) heroDetailPanel->FastOpen();
    if (detailSpine) {
        detailSpine->Place(heroSpinPosInfo);
        detailSpine->SetAnimation(0, "normal", true);
    }
    if (heroDetailStoryText) {
        engine::RectTransform* story = heroDetailStoryText->rectTransform();
        // The story's height is known only after its layout is rebuilt, and the panel is sized
        // from it: a story 900 high gives a panel of 1500. Without the rebuild a long story could
        // get the height of a shorter one.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(story);
        if (storyPanel) storyPanel->SetSizeDelta(engine::Vector2(1850.0f, story->rect().height + 600.0f));
    }
    // The page opens with its story unfolded; StoryOpen keeps the close and open buttons opposite,
    // so just one of them shows.
    StoryOpen(true);
}

void CharacterSelectManager::StoryOpen(bool isopen) {
    if (storyPanel) storyPanel->gameObject()->SetActive(isopen);
    Show(storyCloseButton, isopen);
    Show(storyOpenButton, !isopen);
}

// Fills the shared skill panel for calcHeroIdx: type 1 shows the unique skill, type 0 the passive.
// Any other type, or an unknown hero, opens the panel with the content it already has.
void CharacterSelectManager::Open_Skill_Panel(int32_t type) {
    const int32_t h = calcHeroIdx;
    const HeroInfo* design = Design(h);
    const userHeroInfo* hero = Record(h);
    const DataManager* data = DataManager::instance;
    // Heroes 14, 15, 16 and 19 carry their star line on the unique skill, every other hero on the passive.
    const bool uniqueStars = h == 14 || h == 15 || h == 16 || h == 19;
    if (design && hero && data && (type == 0 || type == 1)) {
        bool starLine = false;
        if (type == 1) {
            if (skillImage) skillImage->sprite = AtlasManager::Find(20, h);
            const auto skill = data->heroSkillInfo.find(h);
            const bool found = skill != data->heroSkillInfo.end();
            growth_ui::SetText(skillTitleText, found ? skill->second.skill_title : std::string());
            growth_ui::SetText(
                skillDetailText,
                found ? PopupManager::ReplaceEscapedLineBreaks(skill->second.skill_detail) : std::string());
            growth_ui::SetText(skillTypeText, growth_ui::Text("Hero_Skill_Unique"));
            if (uniqueStars) {
                growth_ui::SetText(
                    skillConditionText,
                    growth_ui::Text("Hero_Skill_Condition") + "\n" +
                        engine::Format(growth_ui::Text("Hero_Skill_Condition_2"), h == 16 ? 150 : 100));
            }
            // The star line belongs to exactly one of a hero's two skills, so this and the passive
            // branch use opposite conditions: hero 15 shows it under type 1, hero 2 under type 0.
            starLine = uniqueStars;
        } else {
            if (skillImage) skillImage->sprite = AtlasManager::Find(8, h);
            growth_ui::SetText(skillTitleText, design->heroPassive);
            growth_ui::SetText(skillDetailText,
                               PopupManager::ReplaceEscapedLineBreaks(design->heroPassiveDetail));
            growth_ui::SetText(skillTypeText, growth_ui::Text("Hero_Skill_Passive"));
            growth_ui::SetText(skillConditionText, std::string());
            starLine = !uniqueStars;
        }
        if (skillStarText) {
            skillStarText->gameObject()->SetActive(starLine);
            if (starLine) {
                // The line always describes star 2, whatever star the hero has; the colour tells
                // whether the hero has reached it.
                const HeroStarInfo* row = StarRow(h, 2);
                skillStarText->text = row ? row->hero_star_detail : std::string();
                skillStarText->color = hero->heroStar >= 2 ? skillStarOn : skillStarOff;
            }
        }
    }
    if (skillPanel) skillPanel->Open();
}

// ---- skins ----

void CharacterSelectManager::OpenHeroSkinPanel() {
    if (heroSkinManager) heroSkinManager->Init(calcHeroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && player->Record().userLevel <= 5 && engine::PlayerPrefs::GetInt("ClickTutorial4", 0) == 0)
        StartClickTutorial(4);
}

// Redraws the preview after a skin change. BuildModel reads the skin from the player record, so
// the record must hold the new skin before this is called.
void CharacterSelectManager::ChangeHeroSkin(int32_t heroIdx) {
    const userHeroInfo* hero = Record(heroIdx);
    if (!hero || !Design(heroIdx)) return;
    DestroyModel();
    calcHeroIdx = heroIdx;
    SetCharacterInfo();
    BuildModel(heroIdx, pos2);
    if (HeroSelectSlot* slot = Entry(heroSelectSlots, selected_slot_index)) slot->Init_Again();
    ShowFigure(heroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    // captain_hero_index counts from 1, so captain 5 is hero 4. The lobby's captain figure needs a
    // refresh only if the hero whose skin changed is the captain.
    if (!player || player->Record().captain_hero_index - 1 != heroIdx) return;
    // A negative heroSkin means the base look; the lobby is then told -1 and kind 0, otherwise
    // kind 1 with the skin's index.
    if (hero->heroSkin < 0) {
        LobbyRootHooks::setCaptainHero(player->Record().captain_hero_index, -1);
        LobbyRootHooks::setHeroTouchPos(0, heroIdx, -1);
    } else {
        LobbyRootHooks::setCaptainHero(player->Record().captain_hero_index, hero->heroSkin);
        LobbyRootHooks::setHeroTouchPos(1, heroIdx, hero->heroSkin);
    }
}

void CharacterSelectManager::Close_Chroma_Panel() {
    // The skin screen owns the panel's closing check (the model back to the worn variant).
    if (heroSkinManager) return heroSkinManager->Close_Chroma_Panel();
    if (chromaPanel) chromaPanel->Close();
}

// ---- model preview ----

const engine::Prefab* CharacterSelectManager::Load_Character_Prefab(int32_t hero_index, int32_t skin_index) {
    std::vector<const engine::Prefab*>& cache = skin_index == -1 ? characterPrefab : heroSkinPrefab;
    const int32_t key = skin_index == -1 ? hero_index : skin_index;
    if (key < 0) return nullptr;
    if (key >= static_cast<int32_t>(cache.size())) cache.resize(static_cast<size_t>(key) + 1, nullptr);
    // Taken by reference after the resize, since growing the vector moves its entries and would
    // leave an earlier reference dangling.
    const engine::Prefab*& slot = cache[static_cast<size_t>(key)];
    if (slot) return slot;
    const std::string path = skin_index == -1 ? "EquipTapCharacter/" + std::to_string(key)
                                              : "EquipTapCharacter/Skin/" + std::to_string(key);
    // A failed load leaves the entry null, so the next call tries again, and prefabLoads counts
    // only the loads that gave a model.
    slot = engine::Resources::LoadPrefab(path);
    if (slot) ++prefabLoads;
    return slot;
}

// Both references are cleared together with the model, so the null checks elsewhere hold even if
// no new model can be built afterwards.
void CharacterSelectManager::DestroyModel() {
    if (selectedCharacter) engine::Destroy(selectedCharacter.get());
    selectedCharacter = nullptr;
    heroAnimator = nullptr;
}

// Puts up the hero's model in its worn skin and makes it the current one. It doesn't remove the
// model before it: callers run DestroyModel first, or two would stand under the same parent.
void CharacterSelectManager::BuildModel(int32_t hero, const engine::Vector3& at) {
    const userHeroInfo* record = Record(hero);
    if (!record) return;
    // Any negative skin is turned into exactly -1, the only value Load_Character_Prefab takes as
    // the base model.
    const engine::Prefab* prefab = Load_Character_Prefab(hero, record->heroSkin < 0 ? -1 : record->heroSkin);
    tmp_character_obj = prefab;
    if (!prefab) return;
    engine::GameObject* model = engine::Instantiate(*prefab, parent ? parent.get() : transform());
    // From here on selectedCharacter and heroAnimator must belong to the same model, so both are
    // set in this one pass.
    if (!model) return;
    selectedCharacter = model;
    model->transform()->SetLocalPosition(at);
    model->transform()->SetLocalScale(scal);
    heroAnimator = model->GetComponentInChildren<engine::Animator>();
    // Skin models keep their own look; a base model wears the hero's colour variant.
    if (record->heroSkin < 0 && record->hero_chroma >= 0 && DataManager::instance) {
        const auto chroma = DataManager::instance->chromaInfo.find(record->hero_chroma);
        Hero_Material_Manager* looks = model->GetComponentInChildren<Hero_Material_Manager>();
        if (chroma != DataManager::instance->chromaInfo.end() && looks)
            looks->Set_Materials(chroma->second.chroma_order);
    }
    if (characterAniManager) characterAniManager->SetCharacterAnimator(heroAnimator.get());
}

// Puts a colour variant on the standing model without changing the record, which lets variants be
// tried on. It does nothing for a hero wearing a skin. A hero whose record has no variant gets
// material set 0, whatever index was asked for.
void CharacterSelectManager::ChangeHeroChroma(int32_t chroma_index) {
    const userHeroInfo* record = Record(calcHeroIdx);
    if (!record || record->heroSkin >= 0 || !selectedCharacter) return;
    Hero_Material_Manager* looks = selectedCharacter->GetComponentInChildren<Hero_Material_Manager>();
    if (!looks) return;
    if (record->hero_chroma < 0) return looks->Set_Materials(0);
    if (!DataManager::instance) return;
    const auto chroma = DataManager::instance->chromaInfo.find(chroma_index);
    if (chroma != DataManager::instance->chromaInfo.end()) looks->Set_Materials(chroma->second.chroma_order);
}

// ---- level-up ----

bool CharacterSelectManager::CanLevelUpHero(int32_t heroIdx) const {
    const userHeroInfo* hero = Record(heroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!hero || !player || !hero->hasHero || hero->heroLevel >= max_level) return false;
    const UpgradeItemInfo* price = LevelPrice(hero->heroLevel);
    return price && growth_ui::At(player->Record().userScrollInfo, kHeroScroll) >= price->requireIngredient;
}

// Despite its name it goes through all designed heroes and lights the lobby mark as soon as one of
// them can take a level or a star.
void CharacterSelectManager::CanLevelUpCurrentHero() {
    bool any = false;
    if (DataManager::instance) {
        for (const auto& [h, design] : DataManager::instance->heroInfo) {
            if (CanLevelUpHero(h) || CanStarUpHero(h)) {
                any = true;
                break;
            }
        }
    }
    if (TapManager::instance) TapManager::instance->UpdateCanLevelUpHero(any);
    Show(upImage, any);
}

void CharacterSelectManager::Check_Alarm() {
    Show(alarm_level, CanLevelUpHero(calcHeroIdx));
    Show(alarm_star, CanStarUpHero(calcHeroIdx));
}

void CharacterSelectManager::DrawLevelCosts() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!hero || !player) return;
    const UpgradeItemInfo* price = LevelPrice(hero->heroLevel);
    // At the cap, or where the table has no row for this level, both costs read MAX and no amounts
    // are drawn.
    if (hero->heroLevel >= max_level || !price) {
        growth_ui::SetText(lvIngredientText, "MAX");
        growth_ui::SetText(lvGoldText, "MAX");
        return;
    }
    std::string name;
    if (DataManager::instance) {
        const auto scroll = DataManager::instance->scrollInfo.find(kHeroScroll);
        if (scroll != DataManager::instance->scrollInfo.end()) name = scroll->second.scrollName;
    }
    const int32_t held = growth_ui::At(player->Record().userScrollInfo, kHeroScroll);
    const std::string count = std::to_string(held) + " / " + std::to_string(price->requireIngredient);
    // Only the count turns red, not the scroll's name: 12 held of 20 gives the name, a colon and a
    // red "12 / 20".
    growth_ui::SetText(lvIngredientText, held < price->requireIngredient
                                             ? name + " : " + growth_ui::Red(count)
                                             : name + " : " + count);
    const std::string gold = std::to_string(price->requireGold);
    growth_ui::SetText(lvGoldText,
                       player->Record().userGold < price->requireGold ? growth_ui::Red(gold) : gold);
    if (lvGoldText) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(lvGoldText->rectTransform());
}

// Draws the level tab afresh for the previewed hero. All three unlock rows are first set to
// locked, since UpdateHeroLevelUpPanel only ever opens rows; a change of hero must therefore come
// through here, or the last hero's open rows would stay open.
void CharacterSelectManager::OnHeroLevelUpPanel() {
    const int32_t h = calcHeroIdx;
    const HeroInfo* design = Design(h);
    const userHeroInfo* hero = Record(h);
    if (!design || !hero) return;
    if (lvHeroImage)
        lvHeroImage->sprite =
            hero->heroSkin >= 0 ? AtlasManager::Find(13, hero->heroSkin) : AtlasManager::Find(6, h);
    growth_ui::SetText(lvHeroName, design->heroFirstName + " " + design->heroLastName);
    growth_ui::SetText(lvHeroLevel, std::to_string(hero->heroLevel) + " / " + std::to_string(max_level));
    DrawLevelCosts();
    for (int32_t i = 0; i < 3; ++i) {
        engine::Text* row = Entry(lvUnlockTexts, i);
        if (row && DataManager::instance) {
            const int32_t type = growth_ui::At(design->heroUnlockTypes, i);
            const auto unlock = DataManager::instance->heroUnlockInfo.find(type);
            std::string text;
            if (unlock != DataManager::instance->heroUnlockInfo.end()) {
                // Name, value and sign are joined without a space, so any gap comes from the name
                // itself: value 10 with the percent mark set to 1 ends in "10%", with another mark
                // in "10".
                text = unlock->second.heroUnlockName +
                       std::to_string(growth_ui::At(design->heroUnlockValues, i)) +
                       (unlock->second.heroUnlockIsPercent == 1 ? "%" : "");
            }
            row->text = text;
            row->color = lockTextColor;
        }
        if (engine::GameObject* lock = Entry(lvLockImages, i)) lock->SetActive(true);
        if (engine::GameObject* open = Entry(lvUnlockImages, i)) open->SetActive(false);
    }
    UpdateHeroLevelUpPanel();
}

void CharacterSelectManager::UpdateHeroLevelUpPanel() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    const HeroInfo* design = Design(calcHeroIdx);
    if (!hero || !design) return;
    growth_ui::SetText(lvHeroLevel, std::to_string(hero->heroLevel) + " / " + std::to_string(max_level));
    // Below the cap each stat shows what the next level adds; at the cap there is no next level,
    // so the bare value stands alone.
    if (hero->heroLevel < max_level) {
        growth_ui::SetText(lvHeroHp, WithRise(Calc_Hero_Hp(calcHeroIdx), design->heroHpUp));
        growth_ui::SetText(lvHeroDamage, WithRise(Calc_Hero_Atk(calcHeroIdx), design->heroDamageUp));
    } else {
        growth_ui::SetText(lvHeroHp, std::to_string(Calc_Hero_Hp(calcHeroIdx)));
        growth_ui::SetText(lvHeroDamage, std::to_string(Calc_Hero_Atk(calcHeroIdx)));
    }
    DrawLevelCosts();
    for (int32_t i = 0; i < 3; ++i) {
        // The bounds are exclusive: the rows open at levels 25, 50 and 65, and the last of these
        // is the cap set in Start.
        if (hero->heroLevel <= kMilestones[i]) continue;
        if (engine::Text* row = Entry(lvUnlockTexts, i)) row->color = unlockTextColor;
        if (engine::GameObject* lock = Entry(lvLockImages, i)) lock->SetActive(false);
        if (engine::GameObject* open = Entry(lvUnlockImages, i)) open->SetActive(true);
    }
}

// Writes into the same HP and damage texts as the level tab, but with the rise of the next star.
// The rise comes from row heroStar + 1, so a 2 star hero shows the gains of star 3.
void CharacterSelectManager::DrawStarTabStats() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    if (!hero) return;
    const HeroStarInfo* next = hero->heroStar < kMaxStar ? StarRow(calcHeroIdx, hero->heroStar + 1) : nullptr;
    if (next) {
        growth_ui::SetText(lvHeroHp, WithRise(Calc_Hero_Hp(calcHeroIdx), next->hero_hp_up));
        growth_ui::SetText(lvHeroDamage, WithRise(Calc_Hero_Atk(calcHeroIdx), next->hero_damage_up));
    } else {
        growth_ui::SetText(lvHeroHp, std::to_string(Calc_Hero_Hp(calcHeroIdx)));
        growth_ui::SetText(lvHeroDamage, std::to_string(Calc_Hero_Atk(calcHeroIdx)));
    }
    const bool more = hero->heroStar < kMaxStar;
    Show(star_up_btn, more);
    Show(star_max_btn, !more);
}

// 0 is the level tab and 1 the star tab; other values change nothing. The two tabs share the stat
// texts, so each switch must redraw them or the rises of the other tab would remain.
void CharacterSelectManager::Click_Hero_Upgrade(int32_t btn) {
    if (btn != 0 && btn != 1) return;
    const bool level = btn == 0;
    Show(upgrade_level_panel, level);
    Show(upgrade_level_obj, level);
    Show(upgrade_star_panel, !level);
    Show(upgrade_star_obj, !level);
    if (title_level_btn) title_level_btn->sprite = level ? btn_level_true : btn_false;
    if (title_star_btn) title_star_btn->sprite = level ? btn_false : btn_star_true;
    if (level) {
        UpdateHeroLevelUpPanel();
    } else {
        DrawStarTabStats();
    }
}

void CharacterSelectManager::Open_Upgrade_Panel() {
    if (upgradePanel) upgradePanel->Open();
    // The level tab is filled first; Init_Upgrade_Panel then fills the star tab and ends by
    // choosing the level tab, so the panel opens there each time.
    OnHeroLevelUpPanel();
    Init_Upgrade_Panel();
}

// Checks in a fixed order and reports only the first obstacle: cap, ownership, gold, scrolls. The
// request goes out only when all pass, and the backend's own GOLD and SCROLL answers are still
// handled in OnLevelUpReply.
void CharacterSelectManager::TouchCharacterLevelUpButton() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!hero || !player) return;
    if (hero->heroLevel >= max_level) return growth_ui::Notice("Upgrade_Lots_Notice");
    if (!hero->hasHero) return;
    const UpgradeItemInfo* price = LevelPrice(hero->heroLevel);
    if (!price) return growth_ui::Notice("Upgrade_Lots_Notice");
    if (player->Record().userGold < price->requireGold) return growth_ui::OpenGoldLack();
    if (growth_ui::At(player->Record().userScrollInfo, kHeroScroll) < price->requireIngredient)
        return growth_ui::Notice("Lobby_Ingredient_Lack_Detail");
    HeroLevelUp_Server();
}

void CharacterSelectManager::HeroLevelUp_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameItems* server = ServerFunctionGameItems::Running();
    const int32_t h = calcHeroIdx;
    const userHeroInfo* hero = Record(h);
    const HeroInfo* design = Design(h);
    if (!player || !server || !hero || !design) return;
    // Finds the highest level among owned heroes before the raise. With levels 10, 12 and 12,
    // raising a 12 makes a new best of 13 and counts for the achievement; raising the 10 does not.
    // A tie counts as highest.
    int32_t highestLevel = -1;
    for (const auto& [k, other] : player->Record().userHeroInfo)
        if (other.hasHero) highestLevel = std::max(highestLevel, other.heroLevel);
    const bool highest = hero->heroLevel == highestLevel;
    // The hero and its level are kept with the request, because calcHeroIdx and the record may
    // have changed by the time the reply comes.
    const int32_t oldLevel = hero->heroLevel;
    const engine::Ref<CharacterSelectManager> self(this);
    server->Upgrade_Item(player->Record().userID, design->heroIdx, 0, highest,
                         [self, h, oldLevel, highest](const std::string& code) {
                             // The manager may be gone when the reply arrives, in which case the
                             // reply is dropped.
                             if (self) self->OnLevelUpReply(h, oldLevel, highest, code);
                         });
}

// Applies the level-up to the local record, and only after "OK"; every other code shows its notice
// and leaves gold, scrolls and level as they were. The price is the one for oldLevel, the level
// the request was made at.
void CharacterSelectManager::OnLevelUpReply(int32_t h, int32_t oldLevel, bool highest,
                                            const std::string& code) {
    if (code == "GOLD") return growth_ui::OpenGoldLack();
    if (code == "SCROLL") return growth_ui::Notice("Lobby_Ingredient_Lack_Detail");
    if (code != "OK") return growth_ui::Notice("Lobby_ServerError_Detail");
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = Record(h);
    const UpgradeItemInfo* price = LevelPrice(oldLevel);
    // The hero must still stand where the request found it.
    if (!player || !hero || hero->heroLevel != oldLevel || !price) return;
    if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
    Show(Eff_Level_Up_Item, true);
    // The costs and the level go into the record first and the texts are redrawn afterwards,
    // because the redraws below read gold, scrolls and stats back from it.
    player->UpdateUserGold(-price->requireGold, true);
    player->RaiseHeroLevel(h);
    player->Levelup_Hero_Combat(h);
    ScrollChange(kHeroScroll, -price->requireIngredient);
    player->SetHeroStatusBasic();
    player->UpdateHeroUnlock(h);
    if (Inventory* page = Page()) page->SetEquipmentPanelTexts(false);
    SetCharacterInfo();
    UpdateSlotMarks();
    player->CountMission(PlayerInfo::Counter::Daily, kHeroLevelDaily, 1);
    // The count is raised before the recheck, so that a mission completed by this very level is
    // noticed now.
    mission_progress::RecheckDaily();
    if (highest) {
        player->CountMission(PlayerInfo::Counter::Achieve, kHighestHeroLevelAchieve, 1);
        mission_progress::RecheckAchieve();
    }
    if (lvHeroAnimator) lvHeroAnimator->SetTrigger("LevelUP");
    UpdateHeroLevelUpPanel();
    Check_Alarm();
    if (h == player->Record().currentHeroIdx) CanLevelUpCurrentHero();
}

void CharacterSelectManager::Open_LevelUp_Multi() {
    if (Level_Up_Multi_Manager::instance)
        Level_Up_Multi_Manager::instance->Open_LevelUp_Multi_Hero(calcHeroIdx);
}

// The argument isn't used: the slots, the level tab and the marks are redrawn for calcHeroIdx.
void CharacterSelectManager::Set_Hero_Info(int32_t) {
    UpdateSlotMarks();
    UpdateHeroLevelUpPanel();
    Check_Alarm();
    if (PlayerInfo::instance && calcHeroIdx == PlayerInfo::instance->Record().currentHeroIdx)
        CanLevelUpCurrentHero();
}

// ---- stars ----

int32_t CharacterSelectManager::TokensToUnlock(int32_t heroGrade) {
    if (heroGrade == 3) return 30;
    if (heroGrade == 4) return 40;
    if (heroGrade >= 5) return 50;
    return 99;
}

bool CharacterSelectManager::CanStarUpHero(int32_t heroIdx) const {
    const userHeroInfo* hero = Record(heroIdx);
    if (!hero || !hero->hasHero || hero->heroStar > kMaxStar - 1) return false;
    const UpgradeInfo* price = StarPrice(hero->heroStar);
    // A star needs ten levels more than the one before: star 0 asks for level 10, star 2 for level
    // 30. TouchCharacterStarUpButton writes the same rule as 10 * (heroStar + 1), so the two must
    // change together. Gold is again left to the button.
    return price && hero->heroLevel >= 10 * hero->heroStar + 10 &&
           Tokens(heroIdx) >= price->requireIngredient;
}

void CharacterSelectManager::DrawStarCosts() {
    const int32_t h = calcHeroIdx;
    const userHeroInfo* hero = Record(h);
    const HeroInfo* design = Design(h);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!hero || !design || !player) return;
    // At full stars no price is looked up, and the empty result leads to the same MAX texts as a
    // star without a row.
    const UpgradeInfo* price = hero->heroStar < kMaxStar ? StarPrice(hero->heroStar) : nullptr;
    if (!price) {
        growth_ui::SetText(star_material_text, "MAX");
        growth_ui::SetText(star_material_gold, "MAX");
        return;
    }
    const int32_t held = Tokens(h);
    const std::string head = design->heroLastName + " " + growth_ui::Text("Hero_Token") + " : ";
    const std::string count = std::to_string(held) + " / " + std::to_string(price->requireIngredient);
    growth_ui::SetText(star_material_text,
                       held < price->requireIngredient ? head + growth_ui::Red(count) : head + count);
    const std::string gold = std::to_string(price->requireGold);
    growth_ui::SetText(star_material_gold,
                       player->Record().userGold < price->requireGold ? growth_ui::Red(gold) : gold);
}

// Sets the whole star tab to the hero's present stars at rest, with no effect playing. It has to
// run for each newly opened hero, because UpdateHeroStarUpPanel touches only the star just won.
void CharacterSelectManager::Init_Upgrade_Panel() {
    const int32_t h = calcHeroIdx;
    const userHeroInfo* hero = Record(h);
    if (!hero) return;
    for (int32_t j = 0; j < kMaxStar; ++j) {
        // The block's animator is switched off before its tint and visibility are reset below;
        // UpdateHeroStarUpPanel turns on the one it needs.
        if (engine::Animator* anim = Entry(star_block_anims, j)) anim->SetEnabled(false);
        const bool reached = j < hero->heroStar;
        if (engine::GameObject* star = Entry(hero_stars_upgrade, j)) star->SetActive(reached);
        if (engine::GameObject* block = Entry(hero_star_blocks, j)) {
            if (auto* tint = block->GetComponent<engine::Image>()) tint->color = color_block;
            block->SetActive(!reached);
        }
        if (engine::Text* text = Entry(hero_star_detail, j)) {
            text->color = reached ? color_true : color_false;
            // Positions count from 0 and table stars from 1, so block 0 describes star 1.
            const HeroStarInfo* row = StarRow(h, j + 1);
            text->text = row ? row->hero_star_detail : std::string();
        }
    }
    DrawStarCosts();
    if (const HeroInfo* design = Design(h); design && star_material_back) {
        // A grade outside 3 to 6 gives -1, and the background then keeps its sprite.
        const int32_t back = GradeBackSprite(design->heroGrade);
        if (back >= 0) star_material_back->sprite = AtlasManager::Find(3, back);
    }
    if (star_material_img) star_material_img->sprite = AtlasManager::Find(12, h);
    if (unlock_content) unlock_content->SetLocalPosition(content_position);
    Check_Alarm();
    Click_Hero_Upgrade(0);
}

int32_t CharacterSelectManager::GradeBackSprite(int32_t heroGrade) {
    switch (heroGrade) {
        case 3:
            return 0;
        case 4:
            return 3;
        case 5:
            return 4;
        case 6:
            return 5;
        default:
            return -1;
    }
}

// Like the level button it names only the first obstacle, here in the order gold, tokens, level.
// At full stars or for an unowned hero it does nothing at all.
void CharacterSelectManager::TouchCharacterStarUpButton() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!hero || !player || hero->heroStar > kMaxStar - 1 || !hero->hasHero) return;
    const UpgradeInfo* price = StarPrice(hero->heroStar);
    if (!price) return;
    if (player->Record().userGold < price->requireGold) return growth_ui::OpenGoldLack();
    if (Tokens(calcHeroIdx) < price->requireIngredient) return growth_ui::Notice("Popup_Lack_Token");
    if (hero->heroLevel >= 10 * (hero->heroStar + 1)) return HeroStarUp_Server();
    growth_ui::Notice("Popup_Lack_Level_Star");
}

void CharacterSelectManager::HeroStarUp_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    const int32_t h = calcHeroIdx;
    const userHeroInfo* hero = Record(h);
    if (!player || !server || !hero) return;
    // Input stays blocked from here until either a refused reply or the end of the star animation
    // releases it. The null checks come first, so a request that can't be sent never raises the
    // block.
    Show(block_panel, true);
    int32_t highestStar = 0;
    for (const auto& [k, other] : player->Record().userHeroInfo)
        if (other.hasHero) highestStar = std::max(highestStar, other.heroStar);
    // Compared before the raise, as with levels: the hero must already share the best star count.
    // If all owned heroes have 0 stars, any of them counts as highest.
    const bool highest = hero->heroStar == highestStar;
    const int32_t oldStar = hero->heroStar;
    const engine::Ref<CharacterSelectManager> self(this);
    server->Upgrade_Hero_Star(player->Record().userID, h + 1, highest,
                              [self, h, oldStar](const std::string& code) {
                                  if (self) self->OnStarUpReply(h, oldStar, code);
                              });
}

// Every way out has to release block_panel: the refusal branch does so directly, the success path
// through UpdateHeroStarUpPanel and its end events. An "OK" for a hero whose star has meanwhile
// changed releases it without a notice and without charging.
void CharacterSelectManager::OnStarUpReply(int32_t h, int32_t oldStar, const std::string& code) {
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = Record(h);
    const UpgradeInfo* price = StarPrice(oldStar);
    if (code != "OK" || !player || !hero || hero->heroStar != oldStar || !price) {
        if (code == "GOLD") {
            growth_ui::OpenGoldLack();
        } else if (code == "TOKEN") {
            growth_ui::Notice("Popup_Lack_Token");
        } else if (code == "STAR") {
            growth_ui::Notice("Popup_Max_Star");
        } else if (code == "LEVEL") {
            growth_ui::Notice("Popup_Lack_Level_Star");
        } else if (code != "OK") {
            growth_ui::Notice("Lobby_ServerError_Detail");
        }
        Show(block_panel, false);
        return;
    }
    if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
    Show(Eff_Level_Up_Item, true);
    player->AddHeroTokens(h, -price->requireIngredient);
    TokenCell(h);
    player->UpdateUserGold(-price->requireGold, true);
    player->RaiseHeroStar(h);
    player->Upgrade_Star_Combat(h);
    player->SetHeroStatusBasic();
    // Tested after RaiseHeroStar, so it looks at the new star. The step at 3 applies to any hero,
    // the one at kMaxStar only to the active hero.
    if (hero->heroStar == 3) player->UpdateHeroStar3(h);
    if (h == player->Record().currentHeroIdx && hero->heroStar == kMaxStar) player->UpdateHeroStar5(h);
    if (Inventory* page = Page()) page->SetEquipmentPanelTexts(false);
    SetCharacterInfo();
    for (const auto& slot : heroSelectSlots)
        if (slot && slot->heroIdx == h) slot->UpdateCanlevelUp();
    Check_Alarm();
    // The counter holds the best star reached so far and grows only when this hero passes it: a
    // counter of 2 and a new star 3 add one, a second hero reaching 3 adds nothing.
    if (growth_ui::At(player->Record().userAchieveInfo, kHighestStarAchieve) < hero->heroStar)
        player->CountMission(PlayerInfo::Counter::Achieve, kHighestStarAchieve, 1);
    mission_progress::RecheckAchieve();
    UpdateHeroStarUpPanel();
    if (h == player->Record().currentHeroIdx) CanLevelUpCurrentHero();
}

// Plays the star just won in two steps: Star_Up, whose end calls Hero_Star_Up_End, then
// Star_Block_Remove, whose end calls Hero_Star_Up_Block_End. A step whose animation can't play is
// skipped by calling its end directly, so the input block is released either way.
void CharacterSelectManager::UpdateHeroStarUpPanel() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    if (!hero || hero->heroStar < 1) return;
    const int32_t j = hero->heroStar - 1;
    // Star 3 is position 2. The position is kept in a member because the two end methods take no
    // argument.
    starAnimating_ = j;
    if (engine::Animator* anim = Entry(star_block_anims, j)) anim->SetEnabled(true);
    if (engine::GameObject* star = Entry(hero_stars_upgrade, j)) star->SetActive(true);
    if (engine::GameObject* effect = Entry(block_effects, j)) effect->SetActive(true);
    if (engine::Text* text = Entry(hero_star_detail, j)) text->color = color_true;
    engine::Animator* anim = Entry(star_anims, j);
    if (HasStateAtLayer0(anim, "Star_Up")) {
        anim->Play("Star_Up", 0, 0.0f);
    } else {
        // Without the star animation there is no end event: finish at once.
        Hero_Star_Up_End();
    }
    DrawStarTabStats();
    DrawStarCosts();
}

// Second step of the star animation: takes the cover off the star, or goes straight to the end if
// that animation isn't there.
void CharacterSelectManager::Hero_Star_Up_End() {
    engine::Animator* block = Entry(star_block_anims, starAnimating_);
    if (HasStateAtLayer0(block, "Star_Block_Remove")) {
        block->Play("Star_Block_Remove", 0, 0.0f);
    } else {
        Hero_Star_Up_Block_End();
    }
}

void CharacterSelectManager::Hero_Star_Up_Block_End() {
    if (engine::GameObject* block = Entry(hero_star_blocks, starAnimating_)) block->SetActive(false);
    if (engine::GameObject* effect = Entry(block_effects, starAnimating_)) effect->SetActive(false);
    // With -1 Entry finds nothing, so a further end event touches no star's block or effect.
    starAnimating_ = -1;
    Show(block_panel, false);
}

// ---- the token unlock ----

void CharacterSelectManager::Check_Combine_Token() {
    const HeroInfo* design = Design(calcHeroIdx);
    if (!design) return;
    const int32_t needed = design->heroGrade < 3 ? 0 : TokensToUnlock(design->heroGrade);
    const int32_t held = Tokens(calcHeroIdx);
    const std::string remain = std::to_string(held) + " " + growth_ui::Text("Hero_Token");
    growth_ui::SetText(tokenRemainText, held < needed ? growth_ui::Red(remain) : remain);
    growth_ui::SetText(tokenText, engine::Format(growth_ui::Text("Hero_Combine_Ment"), needed));
    if (tokenImage) tokenImage->sprite = AtlasManager::Find(12, calcHeroIdx);
    if (combine_token_panel) combine_token_panel->Open();
}

void CharacterSelectManager::TouchSummonButton() {
    const userHeroInfo* hero = Record(calcHeroIdx);
    const HeroInfo* design = Design(calcHeroIdx);
    if (!hero || !design) return;
    if (hero->hasHero) return growth_ui::Notice("Lobby_Hero_Same_Detail");
    // A hero below grade 3 falls under the 99 token amount; the others need 30, 40 or 50 by grade.
    if (Tokens(calcHeroIdx) >= TokensToUnlock(design->heroGrade)) return FusionHero_Server();
    growth_ui::Notice("Popup_Lack_Token");
}

void CharacterSelectManager::FusionHero_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    const HeroInfo* design = Design(calcHeroIdx);
    if (!player || !server || !design) return;
    // Kept for the reply, since another hero may be previewed by then.
    const int32_t h = calcHeroIdx;
    const engine::Ref<CharacterSelectManager> self(this);
    server->Combine_Hero(player->Record().userID, design->heroIdx, [self, h](const std::string& code) {
        if (self) self->OnUnlockReply(h, code);
    });
}

void CharacterSelectManager::OnUnlockReply(int32_t h, const std::string& code) {
    if (code == "NO") return growth_ui::Notice("Popup_Lack_Token");
    if (code == "SAME") return growth_ui::Notice("Lobby_Hero_Same_Detail");
    if (code != "OK") return growth_ui::Notice("Lobby_ServerError_Detail");
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = Record(h);
    const HeroInfo* design = Design(h);
    // An "OK" for a hero that is already owned is ignored, so a repeated reply can't take the
    // tokens twice.
    if (!player || !hero || !design || hero->hasHero) return;
    // Switched off here and back on in Close_Combine_Panel, as is the lobby canvas below. The two
    // methods form a pair: without the second, both would stay off after the unlock scene.
    if (PopupManager::instance) PopupManager::instance->close = false;
    if (SoundManager::instance) SoundManager::instance->PauseBGM();
    if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Background();
    if (combine_hero_panel) combine_hero_panel->FastOpen();
    if (combine_hero) combine_hero->Init_Combine_Hero();
    LobbyRootHooks::lobbyCanvasActive(false);
    struct GradeRule {
        int32_t tokens;
        int32_t combat;
    };
    // One row per grade from 3 to 6, with the tokens taken and the combat value given. Grade 5
    // uses row 5 - 3 = 2, so 50 tokens and 500; the range test below keeps the index inside the
    // table.
    static constexpr GradeRule kRules[] = {{30, 100}, {40, 250}, {50, 500}, {50, 1000}};
    std::optional<int32_t> combat;
    if (design->heroGrade >= 3 && design->heroGrade <= 6) {
        const GradeRule& rule = kRules[design->heroGrade - 3];
        player->AddHeroTokens(h, -rule.tokens);
        combat = rule.combat;
    }
    // For a grade outside the table combat stays empty and no tokens are taken, but the hero is
    // granted all the same.
    player->GrantHero(h, combat);
    TokenCell(h);
    // Owned heroes sort first, so the whole list is laid out again after the grant rather than one
    // slot being redrawn.
    InitHeroSelectSlots();
    Show(levelUpButton, true);
    // The new hero is owned but not yet active, so select is offered beside level-up and summon
    // goes away.
    Show(selectButton, true);
    Show(buyButton, false);
    Show(summonButton, false);
    player->CountMission(PlayerInfo::Counter::Achieve, kHeroesUnlockedAchieve, 1);
    mission_progress::RecheckAchieve();
}

// Ends the unlock scene by undoing what OnUnlockReply switched off, then closes its panel.
void CharacterSelectManager::Close_Combine_Panel() {
    if (PopupManager::instance) PopupManager::instance->close = true;
    LobbyRootHooks::lobbyCanvasActive(true);
    if (combine_hero_panel) combine_hero_panel->FastClose();
}
