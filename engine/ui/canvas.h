#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a piece of UI. A root canvas in screen space covers the screen: its rectangle is the
// screen size divided by the scale factor, scaled by the scale factor and centred on the screen, so
// that world coordinates under it are screen pixels (origin at the lower-left corner). Headless, a
// ScreenSpaceCamera canvas is placed the same way as an overlay; a WorldSpace canvas keeps its own
// rectangle and takes no pointer input.
//
// A disabled canvas hides its whole subtree: nothing under it is drawn or receives pointer input.
// Graphics receive pointer input only through an enabled GraphicRaycaster on their nearest canvas,
// as in the game's engine; CreateScreenCanvas makes a canvas with one.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Draw order among canvases: a higher order is drawn over a lower one. A nested canvas uses its own
    // order only with overrideSorting; otherwise it sorts with its parent canvas. One that sorts on its own
    // is drawn and hit as a layer of its own: the masks and scroll views above it do not clip it.
    int32_t sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    bool pixelPerfect = false;
    float planeDistance = 100.0f;
    // The camera of a ScreenSpaceCamera or WorldSpace canvas (a rendering Camera).
    Ref<Behaviour> worldCamera;

    // A screen-space root canvas object with a RectTransform, a CanvasScaler and a GraphicRaycaster.
    static Canvas* CreateScreenCanvas(std::string name, Transform* parent = nullptr);
    // Runs the pending layout rebuilds now.
    static void ForceUpdateCanvases();

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    // The top-most canvas above (or this one).
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one follows: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    int32_t sortingLayerValue() const;

    // Root canvases take it from their CanvasScaler when they have an enabled one; nested canvases
    // use their root's. Setting it applies to a root canvas without a scaler.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // Places a root screen-space canvas over the screen (the UI system calls this every frame).
    void UpdateRootRect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
