#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/box_draw_reply.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/spine_figure_layer.h"
#include "game/shop/box_hero_result.h"

// The hero summon result panel: one card after a single summon, ten face-down cards after a ten-summon.
// Every new hero is presented on the show panel before its card turns; open-all walks through the new
// heroes left and then turns every card. The summon reply has already written the heroes and tokens;
// the panel counts the new heroes for the achievements.
class Box_Hero_Result_Panel : public engine::Behaviour {
public:
    // Seconds of real time after which the panel offers its close control (and the back key) even if
    // the reveal's timeline never came to its steps.
    static constexpr float kRevealLimitSeconds = 8.0f;
    static constexpr size_t kOwnedHeroesAchievement = 7;

    engine::Ref<PopupFade> panel;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::GameObject> show_hero_panel;
    engine::Ref<engine::Animator> show_hero_anim;
    engine::Ref<engine::GameObject> tornado_normal, tornado_legend;
    std::array<std::shared_ptr<engine::Sprite>, 3> back_imgs, front_imgs;
    engine::Ref<Box_Hero_Result> result_once;
    std::array<engine::Ref<Box_Hero_Result>, 10> results;
    int32_t hero_cnt = 0;
    std::vector<int32_t> box10_heros;
    int32_t tmp_boxType = 0;
    engine::Ref<engine::GameObject> open_all_btn, close_btn;
    engine::Ref<engine::Image> background;
    std::array<std::shared_ptr<engine::Sprite>, 3> background_sprites;
    int32_t open_cnt = 0;
    bool is_open_all = false;
    bool is_once = false;
    engine::Ref<Box_Hero_Result> opened_result_now;
    engine::Ref<engine::Text> heroNameText, heroSpeechText;
    engine::Ref<engine::Image> hero_grade_image;
    engine::Ref<SpineFigureLayer> hero_spine;
    // The four flashes of the show panel and their main settings (taken when a hero is shown); the
    // grade decides which flashes show and their colour.
    engine::Ref<engine::ParticleSystem> Flash_Eff_0, Flash_Eff_1, Flash_Eff_2, Flash_Eff_3;
    engine::ParticleModuleRef<engine::ParticleMainModule> Flash_0_Main, Flash_1_Main, Flash_2_Main,
        Flash_3_Main;
    engine::Ref<engine::GameObject> grade_eff;

    // Card-art and background tier of a hero grade.
    static int32_t Tier(int32_t grade);

    // `drawn`: the summon's reply: a duplicate's tokens (result_type 2) or the ten heroes (10).
    void InitPanel(int32_t boxType, int32_t result_type, int32_t idx, const BoxDrawReply& drawn = {});
    void CloseResultPanel();
    void OpenResultAll();
    void End_Hero_Open();
    void Set_Panel(PopupFade* popup);
    void Hero10_Init();
    void Show_Hero(int32_t heroKey);
    void CheckOpenAll();
    // The card `card` asks for its new hero to be shown.
    void ShowCardHero(Box_Hero_Result& card);

    // ---- the timelines' steps (reached through Box_Hero_Anim and Box_Hero_Anim_Show) ----
    void Anim_Sound_Special();
    void PlayHeroClip();
    void PlaySlotClip();
    void PlaySkillSelectClip();

protected:
    void OnDestroy() override;

private:
    void SetBackground(int32_t tier);
    void OfferClose();
    engine::Routine RevealLimit();
    static int32_t GradeOf(int32_t heroKey);

    bool cardsFilled_ = false;
    // What the last ten-summon drew, kept for the timeline step that deals the cards.
    std::map<int32_t, boxherooutput> tenHeroes_;
    engine::CoroutineHandle revealLimit_;
};
