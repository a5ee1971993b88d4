#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/box_draw_reply.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/shop/box_result_10.h"

class Inventory;

// The item-box result panel: plays the box reveal after a confirmed purchase and shows what came out,
// one item after a single box (with a button to buy the same box again) or up to ten cells after a ten
// purchase. The reveal is a named state of the panel's animator whose timeline calls the step
// operations below as animation events. It sends nothing and credits nothing.
class BuyBoxResultPanel : public engine::Behaviour {
public:
    // Seconds of real time a reveal may take before the panel ends it itself, so that a timeline that
    // never calls its end step cannot keep the back key and the lobby away.
    static constexpr float kRevealLimitSeconds = 8.0f;
    // The item name's colour tag by item grade, and the tag that ends it.
    static constexpr const char* ColorTag[5] = {"<color=#CCCCCC>", "<color=#61DB33>", "<color=#4593FF>",
                                                "<color=#A632CF>", "<color=#E200B2>"};
    static constexpr const char* colorEndTag = "</color>";

    engine::Ref<Inventory> userInventory;
    engine::Ref<PopupFade> panel;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> itemBackgroundImage, itemImage, EmblemImage;
    engine::Ref<engine::GameObject> goldBoxButton, rubyBoxButton, goldKeyBoxButton, rubyKeyBoxButton;
    engine::Ref<engine::Text> goldkeyCountText, rubykeyCountText;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::GameObject> exit_Btn, exit_Btn_2;
    std::string tmp_nameText;
    int32_t tmp_boxType = 0;
    engine::Ref<engine::GameObject> eff_box_open, eff_box_open_10, eff_box_charge, box, box_open;
    engine::Ref<engine::Image> box_image, box_open_image;
    std::shared_ptr<engine::Sprite> gold_box, gold_box_open, ruby_box, ruby_box_open;
    engine::Ref<engine::GameObject> shadow, box10_result_panel, itemFrame;
    std::array<engine::Ref<Box_Result_10>, 10> result_item_scripts;
    engine::Ref<engine::GameObject> skip_button, eff_flash;

    static std::string GetColorTag(int32_t grade);

    // `drawn`: the purchase's reply, whose ten-box list fills the ten cells (type 10).
    void InitPanel(int32_t boxType, int32_t type, int32_t idx, const BoxDrawReply& drawn = {});
    void InitPanel_Rebuy(int32_t boxType, int32_t type, int32_t idx);
    void CloseResultPanel();
    void Skip_Draw();

    // ---- steps called by the reveal timelines ----
    void Anim_Init();
    void Box10_Init();
    void PlayChargingClip();
    void PlayHeroClip();
    void PlaySlotClip();
    void Anim_Open();
    void Anim_Open_10();
    void Open_Items();
    void Anim_Active_Skip();
    void Anim_Active_Skip_False();
    void Anim_Active_Panel_10();
    void Anim_End();

    // True between a reveal's preparation and its end step.
    bool revealRunning() const { return revealRunning_; }

protected:
    void OnDestroy() override;

private:
    void Prepare(int32_t type, int32_t idx, bool singleOnly);
    void SetBoxArt(int32_t boxType);
    void FillTenCells();
    void StartReveal(const char* state);
    engine::Routine RevealLimit();
    static void BackKey(bool on);

    bool revealRunning_ = false;
    bool tenReveal_ = false;
    // What the last ten purchase drew, kept for the timeline step that deals the cells.
    std::map<int32_t, boxoutput> tenItems_;
    engine::CoroutineHandle revealLimit_;
};
