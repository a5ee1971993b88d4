/*
 * Drives the chapter select panel: which difficulty, chapter and stage are chosen, and whether
 * they may be played. Progress packs a player's advance into one number, and Init_Chapter_Panel
 * splits it into the high score and the first selection. Set_Stages then fills the stage row and
 * calls Set_Stage_Info, which draws monsters and scrolls and sets `playable`. Arrows and stage
 * clicks change the selection and run the same steps again. Starting a stage passes through
 * Refused first, so browsing locked chapters is allowed while loading them is not.
 */
#include "game/lobby/chapter_select_manager.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/chapter_character_manager.h"
#include "game/lobby/chapter_clear_ticket_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/widgets/ui_button_explain.h"

namespace {
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// An index past the end counts as off, so a short flag list reads as switches not set.
bool Switch(const std::vector<bool>& list, size_t i) {
    return i < list.size() && list[i];
}

bool Flag(bool second, size_t i) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && Switch(second ? server->serverFlags_2 : server->serverFlags, i);
}

// Gives null for an index outside the list as well as for an empty entry, so one test by the
// caller covers both. Scene lists may therefore be shorter than the number of stages.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)].get();
}

std::shared_ptr<engine::Sprite> SpriteAt(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                         int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)];
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// The user number is part of the key, so accounts on one device keep separate difficulties.
// Without a player the number is 0.
std::string Chapter_Select_Manager::DifficultyKey() {
    const int32_t user = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
    return "LastPlayDiff_Renewal" + std::to_string(user);
}

// The value holds the chapter in its hundreds and 20 points per stage below that: 345 is chapter
// 3, stage 45 / 20 = 2, with 5 points in that stage. Clamping keeps a negative or oversized record
// from yielding a bad index.
int32_t Chapter_Select_Manager::Progress() const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return 0;
    return std::clamp(
        selectedChapterDifficulty == 1 ? player->Record().hell_clear : player->Record().chapter_clear, 0,
        kAllCleared);
}

void Chapter_Select_Manager::Notice(const char* key) const {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

// Hero and chapter contents are filled before the panel opens, and the lobby canvas is turned off
// last.
void Chapter_Select_Manager::Open_Chapter_Panel() {
    if (Flag(false, 18)) SetShown(clear_ticket_btn, false);
    Init_Hero();
    Init_Chapter_Panel();
    if (SoundManager::instance) SoundManager::instance->PlayChapterButton();
    if (chapter_panel) chapter_panel->FastOpen();
    if (LobbyManager::instance) LobbyManager::instance->Lobby_Canvas_Active(false);
}

void Chapter_Select_Manager::Close_Chapter_Panel() {
    if (LobbyManager::instance) LobbyManager::instance->Lobby_Canvas_Active(true);
    if (chapter_panel) chapter_panel->Close();
}

// One of the two buttons is shown at a time: index 0 in hell, index 1 in normal.
void Chapter_Select_Manager::ShowDifficulty(int32_t difficulty) {
    hellShown = difficulty == 1;
    SetShown(difficultyButton[0], hellShown);
    SetShown(difficultyButton[1], !hellShown);
    if (mapBackgroundImage) mapBackgroundImage->color = hellShown ? hellMapColor : engine::Color::white;
    SetShown(hardFireEffect, hellShown);
}

void Chapter_Select_Manager::Init_Chapter_Panel() {
    // A stored value other than 0 or 1 (an edited setting) opens the normal difficulty.
    const int32_t stored = engine::PlayerPrefs::GetInt(DifficultyKey(), 0);
    selectedChapterDifficulty = stored == 1 ? 1 : 0;
    const int32_t p = Progress();
    highscore_ChapterIdx = selectedChapterIdx = p / 100;
    highscore_StageIdx = selectedStageIdx = (p % 100) / 20;
    ShowDifficulty(selectedChapterDifficulty);
    // Progress can point past the last chapter once everything is cleared; the selection then
    // falls back to the last stage of the last chapter, so later lookups stay in range.
    if (selectedChapterIdx > MAX_CHAPTER_IDX) {
        highscore_ChapterIdx = selectedChapterIdx = MAX_CHAPTER_IDX;
        highscore_StageIdx = selectedStageIdx = kStages - 1;
    }
    Set_Stages();
    Set_Next_Buttons();
}

void Chapter_Select_Manager::SetChapterDifficulty(int32_t difficulty) {
    if (difficulty != 0 && difficulty != 1) return;
    // Must be stored before Init_Chapter_Panel, which takes the difficulty from the saved setting
    // and not from the argument.
    engine::PlayerPrefs::SetInt(DifficultyKey(), difficulty);
    ShowDifficulty(difficulty);
    Init_Chapter_Panel();
}

// Rebuilds the stage row for the selected chapter and picks a stage: the furthest one in the high
// score chapter, the first one elsewhere. Calling it therefore discards an earlier stage click.
void Chapter_Select_Manager::Set_Stages() {
    const int32_t c = std::clamp(selectedChapterIdx, 0, MAX_CHAPTER_IDX);
    chapterTitleKey = "Lobby_ChapterSelect_Chpater_" + std::to_string(c) + "_Title";
    chapterDetailKey = "Lobby_ChapterSelect_Chpater_" + std::to_string(c) + "_Detail";
    if (chapterTitleText) chapterTitleText->text = Text(chapterTitleKey);
    if (chapterDetailText) chapterDetailText->text = engine::Replace(Text(chapterDetailKey), "\\n", "\n");
    // Chapters 0 to 6 use sprites 6 to 12; from chapter 7 on the title picture is sprite 19.
    if (chapter_title_image) chapter_title_image->sprite = AtlasManager::Find(25, c < 7 ? c + 6 : 19);
    if (chapter_image) chapter_image->sprite = SpriteAt(chapter_images, c);
    for (int32_t i = 0; i < kStages; ++i)
        stageLabels[static_cast<size_t>(i)] = std::to_string(c + 1) + "-" + std::to_string(i + 1);

    const int32_t p = Progress();
    if (c == highscore_ChapterIdx) {
        const int32_t s = highscore_StageIdx;
        selectedStageIdx = s;
        for (int32_t i = 0; i < kStages; ++i) {
            const size_t k = static_cast<size_t>(i);
            stageReached[k] = i <= s;
            stageSelected[k] = i == s;
            // Stages before the furthest one count as full with 20 and later ones as 0. With
            // progress 345 the row reads 20, 20, 5, 0, 0. Full progress is tested apart, so that
            // the selected stage shows 20 and not the remainder.
            stageRecords[k] = i < s ? 20 : (i == s ? (p == kAllCleared ? 20 : (p % 100) % 20) : 0);
        }
    } else {
        selectedStageIdx = 0;
        // A chapter below the high score is complete, so its stages are reached with 20 each; a
        // chapter above it has none reached and 0 each.
        const bool before = c < highscore_ChapterIdx;
        for (int32_t i = 0; i < kStages; ++i) {
            const size_t k = static_cast<size_t>(i);
            stageReached[k] = before;
            stageSelected[k] = i == 0;
            stageRecords[k] = before ? 20 : 0;
        }
    }
    const std::string recordFormat = Text("Chapter_Stage_Record_Renewal");
    for (int32_t i = 0; i < kStages; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (auto* label = At(stage_texts, i)) label->text = stageLabels[k];
        if (auto* record = At(stage_records, i)) record->text = engine::Format(recordFormat, stageRecords[k]);
        if (auto* mark = At(stage_select_effs, i)) mark->SetActive(stageSelected[k]);
        if (auto* picture = At(stage_images, i))
            picture->sprite = SpriteAt(stageReached[k] ? ch_on_images : ch_off_images, c);
    }
    // Comes after the selection above, because it reads `selectedStageIdx` for the design row.
    Set_Stage_Info();
    Set_Rewards();
}

// Compares with the high score fields, which Init_Chapter_Panel sets, so the answer is for the
// difficulty loaded there.
bool Chapter_Select_Manager::Reached(int32_t c, int32_t s) const {
    return c < highscore_ChapterIdx || (c == highscore_ChapterIdx && s <= highscore_StageIdx);
}

void Chapter_Select_Manager::Set_Stage_Info() {
    const int32_t c = selectedChapterIdx;
    const int32_t s = selectedStageIdx;
    // Stages are numbered through all chapters from 0; the same number picks the design row and
    // the boss sprite.
    const int32_t row = s + kStages * c;
    // Returns the monster list to its start, as the former stage may have left it scrolled.
    if (content_monsters) {
        if (content_monsters->horizontal) content_monsters->SetHorizontalNormalizedPosition(0.0f);
        if (content_monsters->vertical) content_monsters->SetVerticalNormalizedPosition(1.0f);
    }
    bossSprite = atlas_monster_boss ? atlas_monster_boss->GetSprite(std::to_string(row)) : nullptr;
    if (stage_monster_boss) stage_monster_boss->sprite = bossSprite;
    const DataManager* store = DataManager::instance;
    const StageMonsterInfo* info = nullptr;
    if (store) {
        const auto found = store->stageInfo.find(row);
        if (found != store->stageInfo.end()) info = &found->second;
    }
    for (int32_t i = 0; i < kStages; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int32_t monster = info && k < info->monster_index.size() ? info->monster_index[k] : 0;
        // Monster numbers start at 1 and sprite names at 0, so monster 7 uses sprite "6". Anything
        // below 1, a missing design row included, shows sprite 0 of atlas 23 instead.
        if (monster < 1) {
            monsterSprites[k] = AtlasManager::Find(23, 0);
        } else {
            monsterSprites[k] =
                atlas_monster ? atlas_monster->GetSprite(std::to_string(monster - 1)) : nullptr;
        }
        if (auto* image = At(stage_monsters, i)) image->sprite = monsterSprites[k];
    }
    scrollExplainIndex = {info ? info->scroll_type_1 : 0, info ? info->scroll_type_2 : 0};
    if (stage_scroll_1) stage_scroll_1->sprite = AtlasManager::Find(5, scrollExplainIndex[0]);
    if (stage_scroll_2) stage_scroll_2->sprite = AtlasManager::Find(5, scrollExplainIndex[1]);
    if (scroll_1_explain) scroll_1_explain->Set_Explain(0, scrollExplainIndex[0]);
    if (scroll_2_explain) scroll_2_explain->Set_Explain(0, scrollExplainIndex[1]);

    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t normalChapter = player ? player->Record().chapter_clear / 100 : 0;
    // Hell needs the whole chapter cleared on normal besides hell's own progress. With
    // chapter_clear 345 the limit is 3, so hell chapters 0 to 2 can open while chapter 3 stays
    // shut.
    if (selectedChapterDifficulty == 1) {
        playable = c < normalChapter && Reached(c, s);
    } else {
        playable = Reached(c, s);
    }
    bossName.clear();
    SetShown(boss_name_anim, false);
}

// A stage not yet reached can be selected and viewed; Set_Stage_Info marks it as not playable and
// Refused stops the start.
void Chapter_Select_Manager::Click_Stage(int32_t stage) {
    if (stage < 0 || stage >= kStages) return;
    selectedStageIdx = stage;
    for (int32_t i = 0; i < kStages; ++i) {
        stageSelected[static_cast<size_t>(i)] = i == stage;
        if (auto* mark = At(stage_select_effs, i)) mark->SetActive(i == stage);
    }
    Set_Stage_Info();
}

void Chapter_Select_Manager::Click_Next() {
    if (selectedChapterIdx >= MAX_CHAPTER_IDX) return;
    ++selectedChapterIdx;
    // Both arrow handlers change the chapter first, as the buttons and the stage row are worked
    // out from it.
    Set_Next_Buttons();
    Set_Stages();
}

void Chapter_Select_Manager::Click_Prev() {
    if (selectedChapterIdx <= 0) return;
    --selectedChapterIdx;
    Set_Next_Buttons();
    Set_Stages();
}

void Chapter_Select_Manager::Set_Next_Buttons() {
    nextArrowShown = selectedChapterIdx < MAX_CHAPTER_IDX;
    previousArrowShown = selectedChapterIdx > 0;
    SetShown(next_chapter_btn, nextArrowShown);
    SetShown(previous_chapter_btn, previousArrowShown);
    redlightNextShown = Check_Redlights_Next();
    redlightPreviousShown = Check_Redlights_Prev();
    SetShown(redlight_next, redlightNextShown);
    SetShown(redlight_previous, redlightPreviousShown);
}

// True means the start must stop. The maintenance notice comes first, so it wins over a progress
// notice, and an index out of range is refused without a message.
bool Chapter_Select_Manager::Refused(bool checkMaintenance, bool chapterOnly) {
    const int32_t c = selectedChapterIdx;
    const int32_t s = selectedStageIdx;
    if (checkMaintenance && Flag(true, 21) && c == MAX_CHAPTER_IDX) {
        Notice("Lobby_Chapter_Maintainance");
        return true;
    }
    if (c > MAX_CHAPTER_IDX || c < 0 || s < 0 || s >= kStages) return true;
    const PlayerInfo* player = PlayerInfo::instance;
    // Without a player record hell is refused, since the normal clear cannot be checked.
    if (selectedChapterDifficulty == 1 && (!player || c >= player->Record().chapter_clear / 100)) {
        if (PopupManager::instance) {
            PopupManager::instance->Open_Notice_Panel(
                engine::Replace(Text("Lobby_HardChapterSelect_Error"), "\\n", "\n"));
        }
        return true;
    }
    // `chapterOnly` ignores the stage: with progress 345, each stage of chapter 3 passes, while
    // the full test stops after stage 2.
    const bool reached = chapterOnly ? Progress() / 100 >= c : Reached(c, s);
    if (!reached) {
        Notice("Lobby_StageSelect_Error");
        return true;
    }
    return false;
}

void Chapter_Select_Manager::LoadSelectedChapter() {
    if (Refused(true, false)) return;
    if (LobbyManager::instance) {
        // Uses the same packing as the progress value: chapter 3, stage 2 is 20 * 2 + 100 * 3 =
        // 340.
        LobbyManager::instance->LoadStage(20 * selectedStageIdx + 100 * selectedChapterIdx,
                                          selectedChapterDifficulty);
    }
}

// Differs from LoadSelectedChapter in its tests: the maintenance switch is not checked and
// reaching the chapter is enough.
void Chapter_Select_Manager::StartFirstGame() {
    if (Refused(false, true)) return;
    if (LobbyManager::instance) {
        LobbyManager::instance->LoadStage(20 * selectedStageIdx + 100 * selectedChapterIdx,
                                          selectedChapterDifficulty);
    }
}

void Chapter_Select_Manager::Show_Boss_Name() {
    // Turned off here and on again at the end, so that a name already on show is activated afresh.
    SetShown(boss_name_anim, false);
    const DataManager* store = DataManager::instance;
    // Boss keys start at 1, one above the stage row used in Set_Stage_Info. An unknown key leaves
    // the name empty.
    const int32_t key = kStages * selectedChapterIdx + selectedStageIdx + 1;
    bossName.clear();
    if (store) {
        const auto boss = store->enemyBossInfo.find(key);
        if (boss != store->enemyBossInfo.end()) bossName = boss->second.enemyName;
    }
    if (boss_name) boss_name->text = bossName;
    SetShown(boss_name_anim, true);
}

void Chapter_Select_Manager::Init_Hero() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t hero = player->Record().selected_hero_index;
    const ::userHeroInfo* info = player->Hero(hero);
    if (hero_image) {
        // A worn skin (0 or higher) has its own picture in atlas 13; with no skin or no hero
        // record the picture comes from atlas 6 by hero number.
        hero_image->sprite = info && info->heroSkin >= 0 ? AtlasManager::Find(13, info->heroSkin)
                                                         : AtlasManager::Find(6, hero);
    }
    const DataManager* store = DataManager::instance;
    if (hero_grade && store) {
        const auto design = store->heroInfo.find(hero);
        if (design != store->heroInfo.end())
            hero_grade->sprite = AtlasManager::Find(7, design->second.heroGrade);
    }
}

void Chapter_Select_Manager::Open_Character_Select() {
    // The hero picker is created on first use and kept; later calls only refresh and open it. Its
    // link back to this panel is set before Init_Panel runs.
    if (!character_manager) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kHeroPickerPath);
        engine::Transform* parent =
            character_select_parent ? character_select_parent->transform() : transform();
        engine::GameObject* picker = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        if (picker) character_manager = picker->GetComponentInChildren<Chapter_Character_Manager>(true);
        if (!character_manager) return;
        character_manager->chapter_select_manager = this;
    }
    character_manager->Init_Panel();
    if (character_select_parent) character_select_parent->FastOpen();
}

// ---- clear ticket of the adventure stages ----

void Chapter_Select_Manager::OpenClearTicket_Evnet(int32_t mode, int32_t level) {
    // The sweep panel is filled before it opens, so it does not come up with the contents of an
    // earlier stage.
    clearTicketEventMode = mode;
    clearTicketEventLevel = level;
    Chapter_Clear_Ticket_Manager* manager = ClearTicketManager();
    if (manager) manager->SetPanel_Event(mode, level);
    if (clear_ticket_panel) clear_ticket_panel->Open();
}
