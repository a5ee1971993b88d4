#include "game/foundation/popups/popup_fade.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/castle/castle_manager.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/tap_manager.h"
#include "game/shop/shop_manager.h"

namespace {
constexpr int32_t kShopPage = 0;
constexpr int32_t kEquipmentPage = 1;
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
    return canvasGroup ? canvasGroup->alpha() : 1.0f;
}

void PopupFade::SetBlocking(bool on) {
    if (canvasGroup) canvasGroup->blocksRaycasts = on;
}

// ---- openings ----

void PopupFade::Open() {
    if (gameObject()->activeSelf()) return;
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
    close = true;
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeInAfter(time));
}

engine::Routine PopupFade::FadeIn() {
    close = true;
    SetBlocking(true);
    while (Alpha() < 1.0f) {
        SetAlpha(Alpha() + kFadeStep);
        co_await engine::NextFrame{};
    }
}

engine::Routine PopupFade::FadeInAfter(float time) {
    co_await engine::WaitForSeconds(time);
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
    close = false;
    if (PopupManager::instance) PopupManager::instance->PopPopup();
    const bool diamond = isMoveShopDiamond;
    if (isMoveShopRuby || isMoveShopGold || isMoveInven) {
        if (PopupManager::instance) PopupManager::instance->CloseAll(false);
    } else if (diamond) {
        if (PopupManager::instance) PopupManager::instance->CloseAllFast(false);
    }
    if (!diamond) {
        for (int32_t step = 0; step < kFadeOutSteps; ++step) {
            SetAlpha(Alpha() - kFadeStep);
            co_await engine::NextFrame{};
        }
    }
    CarryOutPendingMove();
    SetBlocking(false);
    gameObject()->SetActive(false);
}

void PopupFade::FastClose() {
    if (!close) return;
    StopCoroutine(fade_);
    SetAlpha(0.0f);
    SetBlocking(false);
    if (PopupManager::instance) PopupManager::instance->PopPopup();
    close = false;
    gameObject()->SetActive(false);
}

void PopupFade::CarryOutPendingMove() {
    PopupManager* manager = PopupManager::instance;
    auto showShop = [manager](int32_t category) {
        if (TapManager::instance) TapManager::instance->MoveTap(kShopPage);
        if (manager && manager->shopScrollbar) manager->shopScrollbar->SetValue(1.0f);
        return category;
    };
    auto tapCategory = [manager](int32_t category) {
        if (manager && manager->shop) manager->shop->Tap_Category(category);
    };
    if (isMoveShopRuby) {
        showShop(kRubyCategory);
        isMoveShopRuby = false;
        tapCategory(kRubyCategory);
    } else if (isMoveShopGold) {
        showShop(kGoldCategory);
        isMoveShopGold = false;
        tapCategory(kGoldCategory);
    } else if (isMoveInven) {
        if (TapManager::instance) TapManager::instance->MoveTap(kEquipmentPage);
        isMoveInven = false;
    } else if (isMoveShopDiamond) {
        showShop(kDiamondCategory);
        isMoveShopDiamond = false;
        tapCategory(kDiamondCategory);
    }
}

void PopupFade::MoveToShop(int32_t idx) {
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
    LobbyManager* lobby = LobbyManager::instance;
    switch (closeIdx) {
        case 1:
            if (lobby && lobby->characterSelectManager) lobby->characterSelectManager->TouchExitButton();
            break;
        case 2:
            if (lobby && lobby->inven) lobby->inven->ExitItemInfo();
            break;
        case 3:
            if (lobby && lobby->inven) lobby->inven->ExitFusionWindow();
            break;
        case 4:
            if (lobby && lobby->inven) {
                if (lobby->inven->fusion) lobby->inven->fusion->Anim_Fusion_Init();
                lobby->inven->OnSelectedFusionItemButtons();
            }
            Close();
            break;
        case 5:
            if (lobby && lobby->buyBoxResultPanel) lobby->buyBoxResultPanel->CloseResultPanel();
            break;
        case 6:
            if (PopupManager::instance) PopupManager::instance->OffUpperUIBlockPanel();
            FastClose();
            break;
        case 7:
            if (lobby && lobby->masteryManager) lobby->masteryManager->ExitSelectMasteryPanel();
            break;
        case 8:
            if (ScenesManager::instance) ScenesManager::instance->OffRestartGamePanel();
            break;
        case 10:
            if (lobby && lobby->characterSelectManager) lobby->characterSelectManager->Close_Chroma_Panel();
            break;
        case 11:
            if (lobby && lobby->notice_reward_manager) lobby->notice_reward_manager->CloseRewardPanel();
            break;
        case 99:
            if (lobby && lobby->chapterSelectManager) lobby->chapterSelectManager->Close_Chapter_Panel();
            break;
        default:  // 9 and any other: nothing
            break;
    }
}

void PopupFade::ExitPanelCastle() {
    if (!close) return;
    CastleManager* castle = CastleManager::instance;
    CastleUIPanelManager* panels = CastleUIPanelManager::instance;
    switch (closeIdx) {
        case 1:
            if (castle && castle->castleMiniMap) castle->castleMiniMap->CloseMap();
            break;
        case 2:
            if (castle && castle->heroClickMark) castle->heroClickMark->OffMark(true);
            break;
        case 3:
            if (panels && panels->collectionPanel) panels->collectionPanel->CloseMonsterPanel();
            break;
        case 4:
            if (panels && panels->collectionPanel) panels->collectionPanel->CloseEquipmentPanel();
            break;
        case 5:
            if (panels && panels->collectionPanel) panels->collectionPanel->CloseCollectionPanel();
            break;
        case 6:
            if (panels && panels->storyReplayPanel) panels->storyReplayPanel->CloseChapterStoryReplayPanel();
            break;
        case 7:
            if (panels && panels->storyReplayPanel) panels->storyReplayPanel->CloseSubStoryReplayPanel();
            break;
        default:
            break;
    }
}
