#pragma once

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A selectable that raises onClick when it is clicked (pressed and released over it with the left
// button) while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would (nothing while inactive or not interactable).
    void Press();
};

}  // namespace engine
