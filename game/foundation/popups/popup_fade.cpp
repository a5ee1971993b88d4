/*
 * Shows and hides one popup panel by driving its canvas group's alpha, and keeps the popup stack
 * in step: opening pushes the panel, closing pops the top entry. The `close` flag guards the
 * closing paths, and the fades share the handle `fade_`, so that starting one can stop another. A
 * move to another page is only marked at first; the fade-out reads the mark to choose how the
 * other popups close and carries the move out at its end.
 */
#include "game/foundation/popups/popup_fade.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"

namespace {
constexpr int32_t kShopPage = 0;
constexpr int32_t kEquipmentPage = 1;
// Category numbers differ from the argument of MoveToShop: 0 there leads to category 1, 2 leads to
// 3, and any other value leads to 2.
constexpr int32_t kRubyCategory = 1;
constexpr int32_t kGoldCategory = 2;
constexpr int32_t kDiamondCategory = 3;
}  // namespace

// ---- state helpers ----

void PopupFade::Push() {
    if (PopupManager::instance) PopupManager::instance->PushPopup(this);
}

void PopupFade::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

float PopupFade::Alpha() const {
    // Without a canvas group the panel counts as fully opaque, which ends the fade-in loops at
    // once instead of leaving them running forever.
    return canvasGroup ? canvasGroup->alpha() : 1.0f;
}

void PopupFade::SetBlocking(bool on) {
    if (canvasGroup) canvasGroup->blocksRaycasts = on;
}

// ---- openings ----

void PopupFade::Open() {
    if (gameObject()->activeSelf()) return;
    // Made transparent before it is activated, so that the panel does not appear at full alpha
    // ahead of the fade.
    SetAlpha(0.0f);
    gameObject()->SetActive(true);
    Push();
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeIn());
}

void PopupFade::FastOpen() {
    if (gameObject()->activeSelf()) return;
    gameObject()->SetActive(true);
    SetAlpha(1.0f);
    SetBlocking(true);
    Push();
    close = true;
}

void PopupFade::OpenAfterTime(float time) {
    SetAlpha(0.0f);
    gameObject()->SetActive(true);
    Push();
    // Set before the wait, so that the popup can be closed during it; Close then stops the pending
    // fade.
    close = true;
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeInAfter(time));
}

engine::Routine PopupFade::FadeIn() {
    close = true;
    SetBlocking(true);
    // From alpha 0 the loop takes seven frames: six steps of 0.15 reach 0.9, the seventh passes 1.
    while (Alpha() < 1.0f) {
        SetAlpha(Alpha() + kFadeStep);
        co_await engine::NextFrame{};
    }
}

engine::Routine PopupFade::FadeInAfter(float time) {
    co_await engine::WaitForSeconds(time);
    // Unlike FadeIn, blocking is switched on only once the wait is over.
    SetBlocking(true);
    while (Alpha() < 1.0f) {
        SetAlpha(Alpha() + kFadeStep);
        co_await engine::NextFrame{};
    }
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("On");
}

// ---- closings ----

void PopupFade::Close() {
    if (!close) return;
    // A fade-in still under way stops, so that the two fades do not fight over the alpha.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeOut());
}

engine::Routine PopupFade::FadeOut() {
    // Cleared first, so that further close requests during the fade are refused.
    close = false;
    // PopPopup removes whatever is on top, so this panel must be the top entry when it closes. It
    // leaves the stack before CloseAll runs, which then deals only with the popups beneath.
    if (PopupManager::instance) PopupManager::instance->PopPopup();
    const bool diamond = isMoveShopDiamond;
    if (isMoveShopRuby || isMoveShopGold || isMoveInven) {
        if (PopupManager::instance) PopupManager::instance->CloseAll(false);
    } else if (diamond) {
        if (PopupManager::instance) PopupManager::instance->CloseAllFast(false);
    }
    // Ten steps take off 1.5 in all, more than a full alpha, so a panel that starts at 1 is
    // transparent after seven and the move still waits for all ten frames. A diamond move skips
    // the fade and goes on at once.
    if (!diamond) {
        for (int32_t step = 0; step < kFadeOutSteps; ++step) {
            SetAlpha(Alpha() - kFadeStep);
            co_await engine::NextFrame{};
        }
    }
    CarryOutPendingMove();
    SetBlocking(false);
    Hide();
}

// Does everything within the call, with no coroutine. CloseAllFast depends on this: the next popup
// is on top as soon as this returns.
void PopupFade::FastClose() {
    if (!close) return;
    StopCoroutine(fade_);
    SetAlpha(0.0f);
    SetBlocking(false);
    if (PopupManager::instance) PopupManager::instance->PopPopup();
    close = false;
    Hide();
}

void PopupFade::Hide() {
    DrawInPlace();
    gameObject()->SetActive(false);
}

// ---- drawing order ----

void PopupFade::OnEnable() {
    if (PopupManager::instance && PopupManager::instance->Holds(this)) PopupManager::instance->RaiseStack();
}

void PopupFade::OnDisable() {
    DrawInPlace();
}

void PopupFade::DrawAt(int32_t order) {
    // The canvas is looked up or added on first use and then remembered; DrawInPlace and drawnAt
    // rely on the remembered one and do nothing useful before that.
    engine::Canvas* canvas = ownCanvas_.get();
    if (!canvas) {
        canvas = GetComponent<engine::Canvas>();
        if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
        ownCanvas_ = canvas;
    }
    // Only a nested canvas is raised: a popup that is a screen's root canvas already sorts on its own.
    if (canvas->isRootCanvas()) return;
    // A nested canvas takes pointers only through a raycaster of its own.
    auto* raycaster = GetComponent<engine::GraphicRaycaster>();
    if (!raycaster) raycaster = gameObject()->AddComponent<engine::GraphicRaycaster>();
    raycaster->SetEnabled(true);
    // Orders compare only within one sorting layer, so the layer is taken from the root canvas
    // before the order is set.
    canvas->sortingLayerName = canvas->rootCanvas()->sortingLayerName;
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

void PopupFade::DrawInPlace() {
    engine::Canvas* canvas = ownCanvas_.get();
    if (!canvas || canvas->isRootCanvas()) return;
    // The canvas and its raycaster stay on the object for the next raise; only the override is
    // dropped.
    canvas->overrideSorting = false;
}

std::optional<int32_t> PopupFade::drawnAt() const {
    const engine::Canvas* canvas = ownCanvas_.get();
    if (!canvas || !canvas->overrideSorting || canvas->isRootCanvas()) return std::nullopt;
    return canvas->sortingOrder;
}

void PopupFade::CarryOutPendingMove() {
    PopupManager* manager = PopupManager::instance;
    auto showShop = [manager](int32_t category) {
        PopupHooks::moveTap(kShopPage);
        if (manager && manager->shopScrollbar) manager->shopScrollbar->SetValue(1.0f);
        return category;
    };
    auto tapCategory = [manager](int32_t category) {
        if (manager && manager->shop) PopupHooks::shopCategory(category);
    };
    // At most one move is carried out per close, the first marked in this order. Each mark is
    // cleared before the category hook runs.
    if (isMoveShopRuby) {
        showShop(kRubyCategory);
        isMoveShopRuby = false;
        tapCategory(kRubyCategory);
    } else if (isMoveShopGold) {
        showShop(kGoldCategory);
        isMoveShopGold = false;
        tapCategory(kGoldCategory);
    } else if (isMoveInven) {
        PopupHooks::moveTap(kEquipmentPage);
        isMoveInven = false;
    } else if (isMoveShopDiamond) {
        showShop(kDiamondCategory);
        isMoveShopDiamond = false;
        tapCategory(kDiamondCategory);
    }
}

void PopupFade::MoveToShop(int32_t idx) {
    // The mark is set before Close because FadeOut reads it to choose between CloseAll and
    // CloseAllFast.
    if (idx == 0) {
        isMoveShopRuby = true;
    } else if (idx == 2) {
        isMoveShopDiamond = true;
    } else {
        isMoveShopGold = true;
    }
    Close();
}

void PopupFade::MoveToInven() {
    isMoveInven = true;
    Close();
}

// ---- close routes ----

void PopupFade::ExitPanel() {
    if (!close) return;
    // Routes 4 and 6 close the panel here, with a fade and at once; for the others this method
    // only calls the hook or the scenes manager and does not touch the panel itself.
    switch (closeIdx) {
        case 4:
            PopupHooks::lobbyCloseRoute(closeIdx);
            Close();
            break;
        case 6:
            if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
            FastClose();
            break;
        case 8:
            if (ScenesManager::instance) ScenesManager::instance->OffRestartGamePanel();
            break;
        case 1:
        case 2:
        case 3:
        case 5:
        case 7:
        case 10:
        case 11:
        case 99:
            PopupHooks::lobbyCloseRoute(closeIdx);
            break;
        default:  // 9 and any other: nothing
            break;
    }
}

void PopupFade::ExitPanelCastle() {
    if (!close) return;
    // The same number means another route than in ExitPanel: 6 closes the panel at once there, but
    // goes to the castle panels' hook here.
    switch (closeIdx) {
        case 1:
        case 2:
            PopupHooks::castleCloseRoute(closeIdx);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            PopupHooks::castlePanelCloseRoute(closeIdx);
            break;
        default:
            break;
    }
}
