#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace engine {

// Sets the scale factor of the root canvas on its object from the screen size.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode : int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the screen size the UI was made for, and with MatchWidthOrHeight how much the
    // height (1) rather than the width (0) decides, interpolated in log space.
    Vector2 referenceResolution = Vector2(800.0f, 600.0f);
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize: sizes in points (1/72 inch) at the screen's dpi.
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The scale factor for a screen of that size and dpi. Never zero or negative.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    float ComputeReferencePixelsPerUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
