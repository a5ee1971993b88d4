#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/speech_design_records.h"
#include "game/foundation/popups/popup_fade.h"

class Combine_Hero_Panel;
class HeroFigure;
class HeroSelectSlot;
class Hero_Skin_Manager;
class TouchCharacterAnimationManager;

// The hero page: the hero list with its preview, the active hero (a local choice, kept in the stored
// setting "Selected_Hero_Index" + account id), the hero stat formulas, and the upgrade panel's level tab,
// star tab and the token unlock. Every growth step changes the record only after the backend's "OK".
class CharacterSelectManager : public engine::Behaviour {
public:
    static constexpr int32_t kMaxStar = 5;

    // ---- state ----
    std::vector<engine::Ref<HeroSelectSlot>> heroSelectSlots;
    int32_t calcHeroIdx = 0;  // the previewed hero
    int32_t selected_slot_index = 0;
    int32_t max_level = 65;
    engine::Ref<engine::GameObject> selectedCharacter;  // the 3D model on show
    engine::Ref<engine::Animator> heroAnimator;

    // ---- model templates ----
    std::vector<const engine::Prefab*> characterPrefab;  // by hero index
    std::vector<const engine::Prefab*> heroSkinPrefab;   // by skin index
    const engine::Prefab* tmp_character_obj = nullptr;
    engine::Ref<engine::Transform> parent;
    engine::Vector3 pos{0.0f, -820.0f, -270.0f};
    engine::Vector3 pos2{-300.0f, -750.0f, -500.0f};
    engine::Vector3 scal{200.0f, 200.0f, 200.0f};
    engine::Vector3 originRot{0.0f, 180.0f, 0.0f};
    engine::Ref<TouchCharacterAnimationManager> characterAniManager;  // the drag area over the preview

    // ---- the list panel and its info ----
    engine::Ref<PopupFade> heroPanel;    // the hero list panel, back-key route 1
    engine::Ref<PopupFade> chromaPanel;  // the colour-variant panel, back-key route 10
    engine::Ref<engine::GameObject> selectButton, levelUpButton, summonButton, buyButton, skinButton;
    engine::Ref<engine::Image> heroGradeImage;
    engine::Ref<engine::Text> heroNameText, heroTitleText, heroLevelText, heroHpText, heroAtkText;
    std::vector<engine::Ref<engine::GameObject>> heroStars;  // 5
    engine::Ref<engine::RectTransform> equipContent;         // the equipment page's scrolled content
    engine::Ref<engine::Scrollbar> heroListScrollbar;        // 1 is the top of the list
    engine::Ref<engine::Text> heroDetailNameText, heroDetailStoryText;
    engine::Ref<engine::Image> heroPassiveImage;
    engine::Ref<engine::Text> heroPassiveText;
    engine::Ref<engine::GameObject> uniqueSkillBlock;  // shown for grade 6 heroes
    engine::Ref<engine::Image> uniqueSkillImage;
    engine::Ref<engine::Text> uniqueSkillText;
    engine::Ref<engine::Image> weapon_Type_Image;
    std::vector<std::shared_ptr<engine::Sprite>> weapon_Type_Sprites;  // entry = weapon kind - 1
    engine::Ref<engine::GameObject> weapon_Type_RODI;                  // heroes without a weapon kind
    engine::Ref<engine::RectTransform> titleOrnamentLeft, titleOrnamentRight;

    // ---- 2D figures, detail, story and skill panels ----
    HeroSpinePosInfo heroSpinPosInfo;  // placement of the figure on show
    engine::Ref<HeroFigure> heroSpine, detailSpine;
    engine::Ref<PopupFade> heroDetailPanel;
    engine::Ref<engine::RectTransform> storyPanel;
    engine::Ref<engine::GameObject> storyOpenButton, storyCloseButton;
    engine::Ref<PopupFade> skillPanel;
    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> skillTitleText, skillDetailText, skillTypeText, skillConditionText,
        skillStarText;
    engine::Color skillStarOn{1.0f, 0.74f, 0.35f, 1.0f};
    engine::Color skillStarOff{0.71f, 0.71f, 0.71f, 1.0f};
    engine::Ref<Hero_Skin_Manager> heroSkinManager;

    // ---- the upgrade panel: level tab ----
    engine::Ref<engine::Image> lvHeroImage;
    engine::Ref<engine::Text> lvHeroName, lvHeroLevel, lvHeroHp, lvHeroDamage, lvIngredientText, lvGoldText;
    std::vector<engine::Ref<engine::Text>> lvUnlockTexts;         // 3
    std::vector<engine::Ref<engine::GameObject>> lvLockImages;    // 3
    std::vector<engine::Ref<engine::GameObject>> lvUnlockImages;  // 3
    engine::Ref<engine::Animator> lvHeroAnimator;
    engine::Ref<engine::GameObject> Eff_Level_Up_Item;
    engine::Ref<engine::GameObject> upgrade_level_panel, upgrade_star_panel, upgrade_level_obj,
        upgrade_star_obj;
    engine::Ref<engine::GameObject> alarm_level, alarm_star, upImage;
    engine::Ref<engine::Image> title_level_btn, title_star_btn;
    std::shared_ptr<engine::Sprite> btn_level_true, btn_star_true, btn_false;
    engine::Ref<PopupFade> upgradePanel;
    engine::Color lockTextColor{185.0f / 255.0f, 185.0f / 255.0f, 185.0f / 255.0f, 1.0f};
    engine::Color unlockTextColor{1.0f, 228.0f / 255.0f, 194.0f / 255.0f, 1.0f};

    // ---- the upgrade panel: star tab ----
    std::vector<engine::Ref<engine::GameObject>> hero_stars_upgrade, hero_star_blocks, block_effects;  // 5
    std::vector<engine::Ref<engine::Animator>> star_block_anims, star_anims;                           // 5
    std::vector<engine::Ref<engine::Text>> hero_star_detail;                                           // 5
    engine::Ref<engine::Text> star_material_text, star_material_gold;
    engine::Ref<engine::GameObject> star_up_btn, star_max_btn, block_panel;
    engine::Ref<engine::Image> star_material_back, star_material_img;
    engine::Ref<engine::RectTransform> unlock_content;
    engine::Vector3 content_position{-394.5f, 264.9f, 0.0f};
    engine::Color color_true{1.0f, 210.0f / 255.0f, 110.0f / 255.0f, 1.0f};
    engine::Color color_false{1.0f, 228.0f / 255.0f, 194.0f / 255.0f, 1.0f};
    // The tint of a star's lock block (its removal animation fades it; every drawing sets it back).
    engine::Color color_block{1.0f, 1.0f, 1.0f, 128.0f / 255.0f};

    // ---- the token unlock ----
    engine::Ref<PopupFade> combine_token_panel;
    engine::Ref<engine::Text> tokenRemainText, tokenText;
    engine::Ref<engine::Image> tokenImage;
    engine::Ref<PopupFade> combine_hero_panel;
    engine::Ref<Combine_Hero_Panel> combine_hero;  // the reveal panel's content

    // ---- hero page ----
    void TouchCharacterChangeButton();
    void InitHeroSelectSlots();
    // The heroes in list order: owned first, then grade ascending, then index ascending.
    std::vector<int32_t> HeroListOrder() const;
    void TouchCharacterButton(int32_t idx);
    void SetCharacterInfo();
    void TouchSelectButton();
    void ChangeHero_Server(int32_t userIndex, int32_t heroIndex);
    void ChangeHero_2(int32_t userIndex, int32_t heroIndex);
    void Change_Character_Next();
    void Change_Character_Prev();
    void TouchExitButton();
    void TouchBuyButton();
    void Close_Chroma_Panel();
    void ShowHeroDetail();
    void StoryOpen(bool isopen);
    void Open_Skill_Panel(int32_t type);
    void OpenHeroSkinPanel();
    // Called by the skin screen once a skin change is confirmed: rebuilds the preview of heroIdx.
    void ChangeHeroSkin(int32_t heroIdx);
    void ShowHeroPassive(const engine::Vector3&) {}
    void PVP_Skill_Panel() {}
    // The grade background sprite of atlas 3 (grades 3 to 6), or -1 for a grade that keeps the image.
    static int32_t GradeBackSprite(int32_t heroGrade);

    // ---- model preview ----
    const engine::Prefab* Load_Character_Prefab(int32_t hero_index, int32_t skin_index);
    const engine::Prefab* Get_Character_Prefab(int32_t hero_index, int32_t skin_index) {
        return Load_Character_Prefab(hero_index, skin_index);
    }
    // Applies a confirmed colour-variant change to the model on show (nothing while the hero wears a skin).
    void ChangeHeroChroma(int32_t chroma_index);
    // How many templates were loaded from resources (each at most once per scene).
    int32_t prefabLoads = 0;

    // ---- level-up and stats ----
    int32_t Calc_Hero_Atk(int32_t hero_index) const;
    int32_t Calc_Hero_Hp(int32_t hero_index) const;
    bool CanLevelUpHero(int32_t heroIdx) const;
    void CanLevelUpCurrentHero();
    void Check_Alarm();
    void OnHeroLevelUpPanel();
    void UpdateHeroLevelUpPanel();
    void Click_Hero_Upgrade(int32_t btn);
    // The upgrade panel's opening: both tabs filled for the previewed hero, the level tab shown.
    void Open_Upgrade_Panel();
    void TouchCharacterLevelUpButton();
    void HeroLevelUp_Server();
    void Open_LevelUp_Multi();
    void Set_Hero_Info(int32_t upgrade_level);

    // ---- stars and unlock ----
    bool CanStarUpHero(int32_t heroIdx) const;
    // Tokens a hero of a grade needs to be unlocked (30, 40, 50; 99 below grade 3).
    static int32_t TokensToUnlock(int32_t heroGrade);
    void Init_Upgrade_Panel();
    void TouchCharacterStarUpButton();
    void HeroStarUp_Server();
    void UpdateHeroStarUpPanel();
    void Hero_Star_Up_End();
    void Hero_Star_Up_Block_End();
    void Check_Combine_Token();
    void TouchSummonButton();
    void FusionHero_Server();
    void Close_Combine_Panel();

protected:
    void Start() override;

private:
    void MakeActive(int32_t heroIndex, int32_t storedValue);
    void ShowFigure(int32_t hero);
    void StartClickTutorial(int32_t n);
    void BuildModel(int32_t hero, const engine::Vector3& at);
    void DestroyModel();
    void UpdateSlotMarks();
    void DrawLevelCosts();
    void DrawStarCosts();
    void DrawStarTabStats();
    void OnLevelUpReply(int32_t h, int32_t oldLevel, bool highest, const std::string& code);
    void OnStarUpReply(int32_t h, int32_t oldStar, const std::string& code);
    void OnUnlockReply(int32_t h, const std::string& code);
    int32_t starAnimating_ = -1;
};
