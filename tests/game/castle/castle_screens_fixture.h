#pragma once

// The castle loaded with its screens reachable: the comic list, the collection and the story replay,
// each made from its template by its button.
#include <string>

#include "engine/ui/text.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "tests/game/castle/castle_fixture.h"

namespace castle_test {

class CastleScreensTest : public CastleTest {
protected:
    static CastleUIPanelManager& Panels() { return *CastleUIPanelManager::instance; }
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
    template <typename T>
    static bool Shown(const engine::Ref<T>& target) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return target && target->activeSelf();
        } else {
            return target && target->gameObject()->activeSelf();
        }
    }
    // The castle's own interface layer is up.
    static bool CastleLayerShown() { return Shown(Panels().twoDimensionPanelParnet); }
    // The text of the one-button notice when it is open, else empty.
    static std::string Notice() {
        PopupManager* popups = PopupManager::instance;
        if (!popups || !popups->notice_panel || !popups->notice_panel->gameObject()->activeSelf()) return {};
        return popups->notice_ment ? popups->notice_ment->text : std::string();
    }
    std::string HeroLastName(int32_t hero) const { return data->heroInfo.at(hero).heroLastName; }
};

}  // namespace castle_test
