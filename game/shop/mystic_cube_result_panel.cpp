/*
 * Fills the prize cards first, then plays the cube opening with the close button hidden and the
 * back key blocked. Two timeline steps carry it on: one starts the sound and circle effects, the
 * other reveals the cards. OpenLimit waits beside the timeline and forces the reveal when it takes
 * too long. All of them share opening_, which the reveal and both closes clear to end that wait.
 * Both closes also release the back key and bring the lobby music back.
 */
#include "game/shop/mystic_cube_result_panel.h"

#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"

namespace {

constexpr float kWaitingRotation = 0.3f;

void BackKey(bool allowed) {
    if (PopupManager::instance) PopupManager::instance->close = allowed;
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Disables and re-enables an animator so that the state it starts next plays from its beginning.
void Restart(engine::Animator* animator, const char* state) {
    if (!animator) return;
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->Play(state, -1, 0.0f);
}

}  // namespace

void Mystic_Cube_Result_Panel::InitPanel(int32_t reward_type, int32_t reward_amount, int32_t detail_type) {
    Show(close_btn, false);
    BackKey(false);
    if (result_once) result_once->Init_Slot(reward_type, reward_amount, detail_type);
    Open_Check(1);
}

void Mystic_Cube_Result_Panel::InitPanel_10(const std::array<uint8_t, 10>& reward_type,
                                            const std::array<int32_t, 10>& reward_amount,
                                            const std::array<uint8_t, 10>& detail_type) {
    Show(close_btn, false);
    BackKey(false);
    for (size_t k = 0; k < results.size(); ++k) {
        // The three arrays run parallel to the cards, so card k takes entry k of each.
        if (results[k]) results[k]->Init_Slot(reward_type[k], reward_amount[k], detail_type[k]);
    }
    Open_Check(10);
}

void Mystic_Cube_Result_Panel::Open_Check(int32_t result_type) {
    if (SoundManager::instance) {
        SoundManager::instance->PauseBGM();
        SoundManager::instance->Play_Shop_Hero_Background();
    }
    // An opening started while the panel is still up skips this, so the upper block is raised once
    // per showing.
    if (panel && !panel->gameObject()->activeSelf()) {
        panel->FastOpen();
        if (PopupManager::instance) PopupManager::instance->OnUpperUIBlockPanel();
    }
    // Any count but 10 is a single opening. The reveal step reads this later to choose between the
    // one card and the ten.
    is_anim_once = result_type != 10;
    if (result_type == 10) {
        Open_10();
    } else {
        Open_Once();
    }
}

void Mystic_Cube_Result_Panel::Open_10() {
    Open_Once();
}

void Mystic_Cube_Result_Panel::Open_Once() {
    Restart(myAnimator_open.get(), "Cube_Open");
    if (myAnimator_rotate) myAnimator_rotate->SetSpeed(0.0f);
    // Set before the coroutine starts: with the flag still false, OpenLimit's wait would be over
    // at once.
    opening_ = true;
    // A wait left over from an earlier opening would run out sooner and reveal this one too early.
    StopCoroutine(openLimit_);
    openLimit_ = StartCoroutine(OpenLimit());
}

engine::Routine Mystic_Cube_Result_Panel::OpenLimit() {
    const bool revealed = co_await engine::WaitUntil([this] { return !opening_; }, kOpenLimitSeconds);
    if (revealed) co_return;
    // The timeline never reached its reveal step: show the cards and the close button anyway.
    Anim_Off_Ready();
}

void Mystic_Cube_Result_Panel::Anim_Event_Eff_Circle() {
    if (SoundManager::instance && open_sound) SoundManager::instance->Play_Audio_Clip(open_sound);
    Show(eff_ready, true);
    Show(eff_open_circle, true);
}

void Mystic_Cube_Result_Panel::Anim_Off_Ready() {
    // Cleared first so that a waiting OpenLimit ends without revealing again. The back key stays
    // blocked here; the two closes release it.
    opening_ = false;
    Show(cube_3d, false);
    if (is_anim_once) {
        if (result_once) result_once->gameObject()->SetActive(true);
    } else {
        Show(results_obj, true);
    }
    Show(eff_explosion, true);
    Show(eff_ready, false);
    Show(close_btn, true);
}

void Mystic_Cube_Result_Panel::Close_result() {
    opening_ = false;
    StopCoroutine(openLimit_);
    // Undoes the reveal's hiding of the cube, and the next line the stop that Open_Once put on its
    // turning.
    Show(cube_3d, true);
    if (myAnimator_rotate) myAnimator_rotate->SetSpeed(kWaitingRotation);
    Restart(myAnimator_open.get(), "Cube_Init");
    if (result_once) result_once->gameObject()->SetActive(false);
    Show(results_obj, false);
    Show(eff_explosion, false);
    Show(eff_open_circle, false);
    if (SoundManager::instance) {
        SoundManager::instance->Play_Shop_Hero_Background_Stop();
        SoundManager::instance->PlayBGM();
    }
    if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
    if (panel) panel->FastClose();
    BackKey(true);
}

void Mystic_Cube_Result_Panel::CloseResultPanel() {
    opening_ = false;
    StopCoroutine(openLimit_);
    LobbyRootHooks::lobbyCanvasActive(true);
    BackKey(true);
    if (panel) panel->FastClose();
    if (SoundManager::instance) {
        SoundManager::instance->Play_Shop_Hero_Background_Stop();
        SoundManager::instance->PlayBGM();
    }
    if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
}
