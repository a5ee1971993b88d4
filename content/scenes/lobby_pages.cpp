/*
 * Files each screen's CanvasGroup under a page number, then reapplies visibility to all of them on
 * every refresh, reading the shown page afresh from the tab bar.
 */
#include "content/scenes/lobby_pages.h"

#include "engine/ui/canvas_group.h"
#include "game/lobby/scroll_rect_manager.h"
#include "game/lobby_core/tap_manager.h"

void LobbyPages::Add(int32_t page, engine::GameObject* screen) {
    if (!screen || page < 0 || page > kNoPage) return;
    auto* group = screen->GetComponent<engine::CanvasGroup>();
    if (!group) group = screen->AddComponent<engine::CanvasGroup>();
    pages_[static_cast<size_t>(page)].emplace_back(group);
}

int32_t LobbyPages::ShownPage() {
    const TapManager* tabs = TapManager::instance;
    if (!tabs) return kHomePage;
    const int32_t page = tabs->rectManager ? tabs->rectManager->lobbyIdx : tabs->currentTap;
    return page >= 0 && page < kPageCount ? page : kHomePage;
}

void LobbyPages::Refresh() {
    const int32_t shown = ShownPage();
    // The last slot, kNoPage (5), never equals the shown page, which is 0 to 4, so its screens
    // stay hidden.
    for (int32_t p = 0; p <= kNoPage; ++p) {
        const bool on = p == shown && (p != kHomePage || !homeScreen || homeScreen->activeSelf());
        for (const engine::Ref<engine::CanvasGroup>& group : pages_[static_cast<size_t>(p)]) {
            if (!group) continue;
            // Only a change between zero and non-zero writes alpha, so a shown group at 0.5 keeps
            // it.
            if ((group->alpha() > 0.0f) != on) group->SetAlpha(on ? 1.0f : 0.0f);
            group->blocksRaycasts = on;
        }
    }
}
