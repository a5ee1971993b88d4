#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

class Chapter_Character_Manager;
class Chapter_Clear_Ticket_Manager;
class UIButton_Explain;

// The chapter select panel: eight chapters of five stages in the normal and the hell difficulty. It opens
// on the furthest stage reached of the stored difficulty, shows a stage's monsters, boss and scroll drops,
// and hands the chosen stage to the hub's chapter launch.
class Chapter_Select_Manager : public engine::Behaviour {
public:
    static constexpr int32_t MAX_CHAPTER_IDX = 7;
    static constexpr int32_t kStages = 5;
    // Progress of a player who cleared every stage.
    static constexpr int32_t kAllCleared = 800;
    static constexpr const char* kHeroPickerPath = "Lobby/Change_Character_Panel";

    // ---- selection ----
    int32_t selectedChapterIdx = -1;
    int32_t selectedStageIdx = -1;
    int32_t selectedChapterDifficulty = -1;
    int32_t highscore_ChapterIdx = -1;
    int32_t highscore_StageIdx = -1;

    // ---- what the panel shows ----
    // Per stage button: reached (the reached picture), selection mark, the record (rooms of 20).
    std::array<bool, kStages> stageReached{};
    std::array<bool, kStages> stageSelected{};
    std::array<int32_t, kStages> stageRecords{};
    std::array<std::string, kStages> stageLabels;
    std::string chapterTitleKey;
    std::string chapterDetailKey;
    bool playable = false;
    bool hellShown = false;
    bool nextArrowShown = false;
    bool previousArrowShown = false;
    std::string bossName;
    // The stage row's five monster sprites and the boss sprite.
    std::array<std::shared_ptr<engine::Sprite>, kStages> monsterSprites;
    std::shared_ptr<engine::Sprite> bossSprite;

    // ---- set in the scene ----
    engine::Ref<PopupFade> chapter_panel;
    engine::Ref<engine::Text> chapterTitleText;
    engine::Ref<engine::Text> chapterDetailText;
    engine::Ref<engine::Image> chapter_title_image;
    // The chapter's picture, and one picture per chapter.
    engine::Ref<engine::Image> chapter_image;
    std::vector<std::shared_ptr<engine::Sprite>> chapter_images;
    engine::Ref<engine::Image> mapBackgroundImage;
    engine::Color hellMapColor{1.0f, 0.45f, 0.45f, 1.0f};
    engine::Ref<engine::GameObject> hardFireEffect;
    std::array<engine::Ref<engine::GameObject>, 2> difficultyButton;
    engine::Ref<engine::GameObject> next_chapter_btn;
    engine::Ref<engine::GameObject> previous_chapter_btn;
    std::vector<engine::Ref<engine::Text>> stage_texts;
    std::vector<engine::Ref<engine::Text>> stage_records;
    std::vector<engine::Ref<engine::GameObject>> stage_select_effs;
    std::vector<engine::Ref<engine::Image>> stage_images;
    // Per chapter: the picture of a reached stage button and of one not reached yet.
    std::vector<std::shared_ptr<engine::Sprite>> ch_on_images, ch_off_images;
    std::vector<engine::Ref<engine::Image>> stage_monsters;
    // The scroll list of the stage's monsters.
    engine::Ref<engine::ScrollRect> content_monsters;
    engine::Ref<engine::Image> stage_monster_boss;
    std::shared_ptr<engine::SpriteAtlas> atlas_monster;
    std::shared_ptr<engine::SpriteAtlas> atlas_monster_boss;
    engine::Ref<engine::Image> stage_scroll_1;
    engine::Ref<engine::Image> stage_scroll_2;
    // The drop icons' explain buttons.
    engine::Ref<UIButton_Explain> scroll_1_explain, scroll_2_explain;
    engine::Ref<engine::Image> gameStartButtonImage;
    engine::Ref<engine::Text> boss_name;
    engine::Ref<engine::GameObject> boss_name_anim;
    engine::Ref<engine::Image> hero_image;
    engine::Ref<engine::Image> hero_grade;
    engine::Ref<PopupFade> character_select_parent;
    engine::Ref<Chapter_Character_Manager> character_manager;
    engine::Ref<engine::GameObject> clear_ticket_btn;
    // The explain buttons' kind and number (scroll kind 0 with the stage's two scroll types).
    std::array<int32_t, 2> scrollExplainIndex{};

    void Open_Chapter_Panel();
    // Closes the panel with its fade (also the back key's route).
    void Close_Chapter_Panel();
    void Init_Chapter_Panel();
    void SetChapterDifficulty(int32_t difficulty);
    void Click_Stage(int32_t stage);
    void Click_Next();
    void Click_Prev();
    void LoadSelectedChapter();
    void StartFirstGame();
    void Show_Boss_Name();
    void Init_Hero();
    void Open_Character_Select();

    // The stored difficulty's key: "LastPlayDiff_Renewal" + the account number.
    static std::string DifficultyKey();

private:
    void Set_Stages();
    void Set_Stage_Info();
    void Set_Next_Buttons();
    void ShowDifficulty(int32_t difficulty);
    // The progress of the shown difficulty.
    int32_t Progress() const;
    // True when stage `s` of chapter `c` lies within the furthest stage reached.
    bool Reached(int32_t c, int32_t s) const;
    void Notice(const char* key) const;
    // Both refusals of the play button; `chapterOnly` checks only the chapter of the furthest stage.
    bool Refused(bool checkMaintenance, bool chapterOnly);

public:
    // ---- clear ticket of the adventure stages ----
    static constexpr const char* kClearTicketPanelPath = "Lobby/Clear_Ticket_Ready_Panel";
    // The clear-ticket panel for adventure mode `mode` (category + 1) at `level`: made from its template on
    // first use and opened with a fade; the last request is kept.
    engine::Ref<PopupFade> clear_ticket_panel;
    int32_t clearTicketEventMode = -1;
    int32_t clearTicketEventLevel = -1;
    void OpenClearTicket_Evnet(int32_t mode, int32_t level);

public:
    // ---- chapter rewards (chapter_select_rewards.cpp) ----
    // The rubies a cleared stage of chapter `chapter` pays once per difficulty (100 per chapter number in
    // normal, 200 in hell), and the name tag a chapter pays once it is cleared in normal (0 for none).
    static int32_t StageRewardRuby(int32_t chapter, int32_t difficulty);
    static int32_t ChapterNametag(int32_t chapter);
    // What the panel shows: the claimable mark of each stage button, the name-tag panel, the red lights
    // of the chapter arrows.
    std::array<bool, kStages> stageRewardShown{};
    bool nametagShown = false;
    bool redlightNextShown = false;
    bool redlightPreviousShown = false;
    std::vector<engine::Ref<engine::GameObject>> stage_rewards;
    engine::Ref<engine::GameObject> nametag_panel;
    engine::Ref<engine::Image> nametag_image;
    engine::Ref<engine::GameObject> redlight_next;
    engine::Ref<engine::GameObject> redlight_previous;
    void Set_Rewards();
    void Get_Reward(int32_t stage);
    bool Check_Nametag_Get(int32_t chapter) const;
    void Set_Nametag_Reward();
    void Get_Chapter_Nametag();
    bool Check_Redlights_Next() const;
    bool Check_Redlights_Prev() const;

    // ---- clear ticket of the chapter stages ----
    // The sweep of the selected stage of the shown difficulty: refused with a notice when the stage is not
    // cleared, else the sweep panel's ready view opens.
    void Open_Clear_Ticket();
    // The sweep panel, made on first use from its template (its manager gets this panel back).
    Chapter_Clear_Ticket_Manager* ClearTicketManager();
    engine::Ref<engine::Transform> clear_ticket_parent;
    engine::Ref<Chapter_Clear_Ticket_Manager> clear_ticket_manager;

private:
    // Chapter `k`'s claims in the shown difficulty, for the arrows' search: 1 a claim waits (its name tag in
    // normal, or a cleared stage's reward), -1 a stage of it is not cleared (the search ends), 0 neither.
    int32_t ChapterClaim(int32_t k) const;
    const std::vector<bool>& RewardBits() const;
};
