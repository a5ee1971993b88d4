#pragma once

#include "engine/core/behaviour.h"

// Puts a popup, when it opens, over the other open popups beside it: the popup opened last is drawn on
// top and takes the taps (its cover keeps them from what lies under it), as on a phone, whatever order
// the scene's builders made the popups in. Sits on the popup's cover, or on a popup without one.
//
// On a cover it also keeps the cover, and the panel drawn over it, the popup's first parts: a screen
// that adds a page to its popup later puts the page first among the popup's children (behind the
// popup's own frame and buttons), which would leave the page under the cover, dimmed and out of reach.
class PopupOnTop : public engine::Behaviour {
protected:
    void OnEnable() override;
    void LateUpdate() override;
};
