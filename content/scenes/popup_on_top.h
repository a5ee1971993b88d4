#pragma once

#include "engine/core/behaviour.h"

// Puts a popup, when it opens, over the other open popups beside it: the popup opened last is drawn on
// top and takes the taps (its cover keeps them from what lies under it), as on a phone, whatever order
// the scene's builders made the popups in. Sits on the popup's cover, or on a popup without one.
class PopupOnTop : public engine::Behaviour {
protected:
    void OnEnable() override;
};
