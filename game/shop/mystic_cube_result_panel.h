#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/sprite.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/shop/mystic_cube_result.h"

// The cube result panel of the mystic cube screen: plays the cube opening and shows one prize card or
// ten. The screen has credited every prize before it calls the panel; the panel only displays. While an
// opening runs the back key is blocked and the music gives way to the draw loop; the opening timeline
// reveals the cards and the close button through its two step calls.
class Mystic_Cube_Result_Panel : public engine::Behaviour {
public:
    // Seconds of real time the opening may take before the panel reveals the cards itself, so that a
    // timeline that never reaches its step keeps neither the back key nor the cards away.
    static constexpr float kOpenLimitSeconds = 8.0f;

    engine::Ref<PopupFade> panel;
    engine::Ref<engine::Animator> myAnimator_rotate;
    engine::Ref<engine::Animator> myAnimator_open;
    engine::Ref<engine::GameObject> cube_3d;
    engine::Ref<engine::GameObject> eff_ready, eff_explosion, eff_open_circle;
    std::shared_ptr<engine::AudioClip> open_sound;
    std::shared_ptr<engine::Sprite> card_normal, card_special, card_limited;
    engine::Ref<Mystic_Cube_Result> result_once;
    std::array<engine::Ref<Mystic_Cube_Result>, 10> results;
    engine::Ref<engine::GameObject> results_obj;
    engine::Ref<engine::GameObject> close_btn;
    bool is_anim_once = false;

    void InitPanel(int32_t reward_type, int32_t reward_amount, int32_t detail_type);
    void InitPanel_10(const std::array<uint8_t, 10>& reward_type,
                      const std::array<int32_t, 10>& reward_amount,
                      const std::array<uint8_t, 10>& detail_type);
    // Closes and puts the cube back into its waiting state for the next opening.
    void Close_result();
    // Closes without that reset and switches the lobby's main canvas back on.
    void CloseResultPanel();

    // ---- steps of the opening timeline ----
    void Anim_Event_Eff_Circle();
    void Anim_Off_Ready();

private:
    void Open_Check(int32_t result_type);
    // The cube's opening, the same for one prize and for ten: the opening timeline starts afresh with the
    // cube's turning stopped.
    void Open_Once();
    void Open_10();
    engine::Routine OpenLimit();
    engine::CoroutineHandle openLimit_;
    bool opening_ = false;
};
