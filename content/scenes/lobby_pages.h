#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
}

// Shows the lobby's pages by the tab bar: each page's screens (the shop, the equipment and hero
// screens, the home screen, the talents and mastery, the content modes) are seen and take taps only
// while the tab bar shows their page, so that a tab shows its own page instead of every page piled on
// the home screen. The screens stay active on the other pages (their managers keep running, as when a
// page slides out of view); a group on each fades it out and lets taps through.
class LobbyPages : public engine::Behaviour {
public:
    static constexpr int32_t kPageCount = 5;
    static constexpr int32_t kHomePage = 2;
    // The page of screens that no page shows (a screen with no opener yet).
    static constexpr int32_t kNoPage = kPageCount;

    // The home screen: what else lies on the home page is hidden with it (a panel over the whole lobby,
    // such as the chapter select, switches it off).
    engine::Ref<engine::GameObject> homeScreen;

    // Puts `screen` on page `page` (0 shop to 4 modes, or kNoPage).
    void Add(int32_t page, engine::GameObject* screen);
    // The page the tab bar shows (the home page while there is no tab bar).
    static int32_t ShownPage();
    // Shows the screens of the shown page and hides the others.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    std::array<std::vector<engine::Ref<engine::CanvasGroup>>, kPageCount + 1> pages_;
};
