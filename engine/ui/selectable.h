#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;
class Image;
class PointerEventData;
class Sprite;

// Base of the controls that take pointer input (buttons, toggles, sliders, scrollbars, input fields).
// A selectable is interactable while its own `interactable` is set and every enabled CanvasGroup above
// it allows interaction. Its visual state (normal, highlighted, pressed, selected, disabled) tints the
// target graphic (ColorTint, through its renderer colour) or swaps its sprite (SpriteSwap).
//
// Classes derived from Selectable that override Awake, OnEnable, OnDisable or a pointer handler call
// the base version.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1.0f);
        Color pressedColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 1.0f);
        Color selectedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1.0f);
        Color disabledColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f);
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite;
        std::shared_ptr<Sprite> pressedSprite;
        std::shared_ptr<Sprite> selectedSprite;
        std::shared_ptr<Sprite> disabledSprite;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic the state shows on; the object's own graphic when none is set at Awake.
    Ref<Graphic> targetGraphic;

    // The target graphic as an image, or null.
    Image* image() const;
    void SetImage(Image* image);

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool IsPressed() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return hasSelection_; }
    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();
    // Applies the visual state (after changing `interactable`, say); also done at every pointer event.
    void UpdateSelectionState();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
