/*
 * Scrolls a list back to its origin each time its object is enabled.
 */
#include "game/foundation/popups/scroll_view_enable.h"

void ScrollViewEnable::OnEnable() {
    if (myContent) myContent->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}
