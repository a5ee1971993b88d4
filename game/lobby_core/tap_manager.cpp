/*
 * Keeps the tab bar's look, the page strip and the red dots in step. Awake claims the single
 * instance and registers the hooks through which other screens reach it; Start draws the dots and
 * starts SetTapSize, which measures the tabs a frame later and selects the home tab. Every
 * selection repaints the tab being left before the pager's index changes, because that index is
 * what tells which tab is being left. The update methods store one count or flag and have
 * CanOnRedHighlight work out the whole dot again.
 */
#include "game/lobby_core/tap_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/sound/sound_manager.h"

TapManager* TapManager::instance = nullptr;

namespace {
// Gives null for an index outside the list, so a scene with fewer labels, icons or dots than tabs
// is simply skipped by the callers.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)].get();
}
}  // namespace

void TapManager::Awake() {
    // When the claim fails, no hooks are registered and isInstance stays false, which also keeps
    // Start from doing anything.
    if (!engine::ClaimInstance(instance, this)) return;
    isInstance = true;
    if (horizontalLayout) {
        horizontalLayout->childControlWidth = true;
        horizontalLayout->childControlHeight = true;
    }
    if (!rectManager) rectManager = engine::FindObjectOfType<LobbyPageStrip>(true);
    // The five tabs divide the slider's 0 to 1 range evenly: 0, 0.25, 0.5, 0.75 and 1.
    for (int32_t i = 0; i < tapCount; ++i)
        sliderValue[static_cast<size_t>(i)] = 0.25f * static_cast<float>(i);
    RecordScreenHooks::updateNewItemCount.Set(this, [this](int32_t count) { UpdateNewItemCount(count); });
    RecordScreenHooks::updateNewHeroCount.Set(this, [this](int32_t count) { UpdateNewHeroCount(count); });
    PopupHooks::moveTap.Set(this, [this](int32_t page) { MoveTap(page); });
}

void TapManager::Start() {
    if (!isInstance) return;
    for (int32_t tab = 0; tab < tapCount; ++tab) CanOnRedHighlight(tab);
    StartCoroutine(SetTapSize());
}

void TapManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The hooks' lambdas capture this object, so they must not outlive it.
    RecordScreenHooks::updateNewItemCount.Clear(this);
    RecordScreenHooks::updateNewHeroCount.Clear(this);
    PopupHooks::moveTap.Clear(this);
}

// One frame after the lobby opens the tabs have their laid-out widths: the first one's width w is an
// unselected tab's size and twice it the selected tab's; the slider under the tabs spans four tabs and
// its handle, two tabs wide, sits one tab in so that it lies under the selected tab at each value.
engine::Routine TapManager::SetTapSize() {
    co_await engine::NextFrame{};
    // The layout group has to give up the sizes before SelectTap sets them, or its next layout
    // would overwrite the wider selected tab.
    if (horizontalLayout) {
        horizontalLayout->childControlWidth = false;
        horizontalLayout->childControlHeight = false;
    }
    // Packed without gaps, four tabs of w and one of 2w put the middle of selected tab i at (i +
    // 1) * w. From tab 0 to tab 4 it travels from w to 5w, which is the slider's width of 4w.
    const float w = At(taps, 0) ? At(taps, 0)->rect().width : 0.0f;
    originTapSize = engine::Vector2(w, 120.0f);
    selectTapSize = engine::Vector2(2.0f * w, 120.0f);
    if (tapSlider) {
        if (auto* rect = tapSlider->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta(engine::Vector2(4.0f * w, 120.0f));
        }
        if (tapSlider->handleRect) {
            tapSlider->handleRect->SetSizeDelta(engine::Vector2(2.0f * w, 0.0f));
            tapSlider->handleRect->SetAnchoredPosition(engine::Vector2(w, 0.0f));
        }
    }
    // Comes last because SelectTap applies the sizes computed above. The minus sign makes it a
    // jump to tab 2.
    MoveTap(-2);
}

int32_t TapManager::ShownPage() const {
    return rectManager ? rectManager->lobbyIdx : currentTap;
}

void TapManager::MoveTap(int32_t page) {
    const int32_t tab = std::abs(page);
    // Must run before lobbyIdx changes, since SelectTap gets the tab being left from ShownPage.
    // MovePage below needs the old index as well.
    SelectTap(tab);
    if (rectManager) {
        rectManager->MovePage(rectManager->lobbyIdx, page);
        rectManager->lobbyIdx = tab;
    }
    currentTap = tab;
}

void TapManager::SelectTap(int32_t tab) {
    const int32_t left = ShownPage();
    // The left tab is reset first and the new one styled second throughout this method, so
    // selecting the tab already shown ends with the selected look.
    if (auto* rect = At(taps, left)) rect->SetSizeDelta(originTapSize);
    if (auto* rect = At(taps, tab)) rect->SetSizeDelta(selectTapSize);
    // A slide still under way would go on pulling the slider towards its old target.
    StopCoroutine(handleMove);
    if (auto* label = At(texts, left)) label->SetActive(false);
    if (auto* icon = At(icons, left)) {
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
            rect->SetSizeDelta(originIconSize);
        }
        icon->color = originColor;
    }
    if (auto* dot = At(redHighlights, left)) dot->SetSizeDelta(originRedSize);
    if (auto* label = At(texts, tab)) label->SetActive(true);
    if (auto* icon = At(icons, tab)) {
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(engine::Vector2(selectImagePos.x, selectImagePos.y));
            rect->SetSizeDelta(selectIconSize);
        }
        icon->color = selectColor;
    }
    if (auto* dot = At(redHighlights, tab)) dot->SetSizeDelta(selectRedSize);
    // MoveHandle indexes sliderValue without a check, so tabs outside 0 to 4 must stop here.
    if (tab > 4 || tab == left || tab < 0) return;
    handleMove = StartCoroutine(MoveHandle(left, tab));
}

// The handle closes a tenth of the remaining distance each frame until it is within 0.001 of the
// target (or, moving left, no longer beyond it), then sits exactly on it.
engine::Routine TapManager::MoveHandle(int32_t from, int32_t to) {
    if (!tapSlider) co_return;
    const float target = sliderValue[static_cast<size_t>(to)];
    const bool right = to > from;
    // A bound on the frames: the remaining distance shrinks by a tenth each frame.
    for (int32_t frame = 0; frame < 600; ++frame) {
        const float value = tapSlider->value();
        const bool moving = right ? value < target - 0.001f : value > target + 0.001f;
        if (!moving) break;
        // With handleMoveSpeed 10 the step is 0.1: going from 0.5 to 0.75 the values are 0.525,
        // 0.5475 and so on. The full range from 0 to 1 takes about 66 frames, well under the
        // bound.
        const float step = handleMoveSpeed * 0.01f;
        tapSlider->SetValue(std::clamp(value + (target - value) * step, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    tapSlider->SetValue(target);
}

// MoveTap cannot jump to page 0, because zero has no negative form, so the jump to the shop has
// its own path. It keeps the same order: look first, then the pager's index.
void TapManager::MoveShopTap() {
    SelectTap(0);
    if (rectManager) {
        rectManager->MoveShopTap();
        rectManager->lobbyIdx = 0;
    }
    currentTap = 0;
}

void TapManager::CanOnRedHighlight(int32_t tab) {
    bool on = false;
    switch (tab) {
        case 0: {
            const PlayerInfo* player = PlayerInfo::instance;
            on = player && (player->Record().goldKeyCount > 0 || player->Record().rubyKeyCount > 0);
            break;
        }
        case 1:
            on = newItemCount > 0 || newHeroCount > 0 || levelUpEquipItemCount > 0 || canLevelUpHero ||
                 canFusion;
            break;
        case 3:
            on = canLevelUpAbility || canLevelUpMastery;
            break;
        // Tabs 2 and 4 have no dot state; Start passes them too, and their objects are left as
        // they are.
        default:
            return;
    }
    if (auto* dot = At(redHighlights, tab)) dot->gameObject()->SetActive(on);
}

bool TapManager::RedHighlightShown(int32_t tab) const {
    const auto* dot = At(redHighlights, tab);
    return dot && dot->gameObject()->activeSelf();
}

void TapManager::UpdateNewItemCount(int32_t value) {
    newItemCount += value;
    CanOnRedHighlight(1);
}

void TapManager::UpdateNewHeroCount(int32_t value) {
    newHeroCount = value < 1 ? 0 : newHeroCount + value;
    CanOnRedHighlight(1);
}

void TapManager::UpdateLevelUpEquipItemCount(int32_t value, bool reset) {
    if (reset) levelUpEquipItemCount = 0;
    levelUpEquipItemCount += value;
    CanOnRedHighlight(1);
}

void TapManager::UpdateCanLevelUpHero(bool value) {
    canLevelUpHero = value;
    CanOnRedHighlight(1);
}

void TapManager::UpdateCanFusion(bool value) {
    canFusion = value;
    CanOnRedHighlight(1);
}

void TapManager::UpdateCanLevelUpAbility(bool value) {
    canLevelUpAbility = value;
    CanOnRedHighlight(3);
}

void TapManager::UpdateCanLevelUpMastery(bool value) {
    canLevelUpMastery = value;
    CanOnRedHighlight(3);
}

void TapManager::Click_Sound() {
    if (SoundManager::instance) SoundManager::instance->PlayPageUp();
}
