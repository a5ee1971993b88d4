/*
 * Slides or jumps the lobby's page strip by writing the horizontal offset of the outer view's
 * content. MovePage first tidies the page being left, then stops any running slide, so one
 * coroutine at most drives the offset. Both the slide and the jump finish in ArrivedOnPage, which
 * may start a click tutorial, while MoveShopTap and StopSlide skip it. endMovePage is false only
 * while a slide is under way.
 */
#include "game/lobby/scroll_rect_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/record/player_info.h"
#include "game/items/character_select_manager.h"
#include "game/items/inventory.h"
#include "game/lobby/lobby_click_tutorial_manager.h"
#include "game/lobby/lobby_manager.h"

namespace {
constexpr int32_t kTalentPage = 3;
constexpr int32_t kTalentTutorial = 2;
constexpr int32_t kTutorialLevelTop = 5;
constexpr float kSlideRate = 7.0f;
constexpr float kArrivedWithin = 2.0f;
}  // namespace

void ScrollRectManager::Awake() {
    if (!inven) inven = engine::FindObjectOfType<Inventory>(true);
    if (!characterSelectManager)
        characterSelectManager = engine::FindObjectOfType<CharacterSelectManager>(true);
}

float ScrollRectManager::Offset() const {
    return myRect && myRect->content ? myRect->content->anchoredPosition().x : 0.0f;
}

void ScrollRectManager::SetOffset(float x) {
    if (!myRect || !myRect->content) return;
    const engine::Vector2 at = myRect->content->anchoredPosition();
    myRect->content->SetAnchoredPosition(engine::Vector2(x, at.y));
}

// Leaves the strip where it is, possibly between two pages, and reports no arrival.
void ScrollRectManager::StopSlide() {
    StopCoroutine(container);
    endMovePage = true;
}

void ScrollRectManager::MovePage(int32_t prev, int32_t next) {
    // A move to the same page, as after a short drag, keeps the page's own scroll position.
    if (prev != next && prev >= 0 && prev < static_cast<int32_t>(childRects.size())) {
        engine::ScrollRect* page = childRects[static_cast<size_t>(prev)].get();
        if (page && page->content) page->content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    if (prev == 1 && characterSelectManager) characterSelectManager->TouchExitButton();
    if (next == 1 && inven) inven->SetEquipmentPanelTexts(false);
    StopSlide();
    if (next < 0) {
        // A negative page number is already the offset's sign: -3 gives 1500 * -3 = -4500, where
        // page 3 sits. Page 0 has no negative form, so an immediate move there goes through
        // MoveShopTap.
        SetOffset(kPageWidth * static_cast<float>(next));
        ArrivedOnPage(-next);
        return;
    }
    // Cleared before the start, because a slide that is already in place ends without waiting for
    // a frame and sets the flag itself.
    endMovePage = false;
    container = StartCoroutine(Slide(next));
}

void ScrollRectManager::MoveShopTap() {
    StopSlide();
    SetOffset(0.0f);
}

// Each frame the strip closes frame time x 7 (at most all) of the remaining distance; within 2 units it
// sits exactly on the page.
engine::Routine ScrollRectManager::Slide(int32_t next) {
    const float target = -kPageWidth * static_cast<float>(next);
    // Bounded: at 60 frames a second the distance shrinks by about a ninth per frame.
    for (int32_t frame = 0; frame < 3600; ++frame) {
        const float x = Offset();
        if (std::fabs(target - x) < kArrivedWithin) break;
        // Going from page 1 to 2 with a 0.02 s frame, the step is 0.14 and the offset moves from
        // -1500 to -1710. The clamp keeps a long frame from overshooting: 0.2 s would give 1.4 and
        // lands on the page instead.
        const float step = std::clamp(engine::Time::deltaTime() * kSlideRate, 0.0f, 1.0f);
        SetOffset(x + (target - x) * step);
        co_await engine::NextFrame{};
    }
    // Removes the last fraction of distance, and also places the strip if the frame limit ran out
    // first.
    SetOffset(target);
    endMovePage = true;
    ArrivedOnPage(next);
}

void ScrollRectManager::ArrivedOnPage(int32_t page) {
    if (page != kTalentPage) return;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().userLevel > kTutorialLevelTop) return;
    // The preference is only read here, so the tutorial stops repeating once it has been stored as
    // non-zero elsewhere.
    if (engine::PlayerPrefs::GetInt("ClickTutorial2", 0) != 0) return;
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->lobbyClickTutorialManager) {
        lobby->lobbyClickTutorialManager->StartClickTutorial(kTalentTutorial);
    }
}
