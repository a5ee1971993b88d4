#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class Canvas;
class Material;  // engine/rendering
class RectTransform;

// Something drawn in a canvas: a colour, a material, and whether pointers can hit it. Headless,
// nothing is drawn; the state is kept for the game and its tests.
//
// Classes derived from Graphic that override OnEnable or OnDisable call the base version.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    // Whether pointers can hit this graphic (see EventSystem).
    bool raycastTarget = true;
    std::string materialName;
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;
    // Whether this graphic is drawn now: active and enabled, under an enabled canvas, with no disabled
    // canvas above it.
    bool IsDrawn() const;

    // The tint and alpha the graphic is drawn with on top of `color` (cross-fades, selectable tints).
    // Headless, a cross-fade takes effect at once; the duration is not waited for.
    Color canvasRendererColor() const { return rendererColor_; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    virtual void SetNativeSize() {}
    // Marks the layout that contains this graphic for rebuild.
    void SetLayoutDirty();
    void SetAllDirty() { SetLayoutDirty(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color rendererColor_ = Color::white;
};

}  // namespace engine
