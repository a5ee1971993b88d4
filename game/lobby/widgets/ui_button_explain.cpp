/*
 * Animates a press and, on a click, opens the popup manager's material panel for the button's type
 * and index. Tooltip works from its arguments alone and maps the type to the kind and number to
 * open; the click handler supplies the weekly indexes from the account server object.
 */
#include "game/lobby/widgets/ui_button_explain.h"

#include "game/account/backend/server_function.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"

void UIButton_Explain::OnPointerDown(engine::PointerEventData&) {
    if (myAnimator) myAnimator->SetTrigger("Down");
}

void UIButton_Explain::OnPointerUp(engine::PointerEventData&) {
    if (myAnimator) myAnimator->SetTrigger("Up");
}

std::optional<std::pair<int32_t, int32_t>> UIButton_Explain::Tooltip(int32_t type, int32_t index,
                                                                     int32_t weeklyHero,
                                                                     int32_t weeklyMastery) {
    if (type >= 0) return std::make_pair(type, index);
    switch (type) {
        case -4:
            return std::make_pair(2, index);
        case -3:
            // The weekly hero value is one above the tooltip's number: 5 gives (1, 4).
            return std::make_pair(1, weeklyHero - 1);
        case -2:
            // Mastery scrolls start at number 8 of kind 0: a weekly value of 2 gives (0, 10).
            return std::make_pair(0, weeklyMastery + 8);
        // The default type -1 ends here, so a button not yet set up plays its click and opens
        // nothing.
        default:
            return std::nullopt;
    }
}

void UIButton_Explain::OnPointerClick(engine::PointerEventData&) {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // Without the server object both weekly values fall back to 0; only types -3 and -2 use them.
    const auto shown = Tooltip(type, index, server ? server->weekly_hero_index : 0,
                               server ? server->weekly_mastery_index : 0);
    if (shown && PopupManager::instance)
        PopupManager::instance->Open_Notice_Panel_Material(shown->first, shown->second, "");
}

void UIButton_Explain::Set_Explain(int32_t _type, int32_t _index) {
    type = _type;
    index = _index;
}
