/*
 * Turns screen size or dpi into a scale factor according to the scale mode. Canvas calls the two
 * Compute methods while the scaler is active, and enabling or disabling the scaler makes the
 * canvas on the same object place its rectangle again, because the factor it uses may have
 * changed.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
// Lower bound of the result, which Canvas::UpdateRootRect divides by.
constexpr float kMinimumScale = 0.01f;
// Sizes in points: 72 to the inch.
constexpr float kPointsPerInch = 72.0f;
}  // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    float scale = 1.0f;
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            scale = scaleFactor;
            break;
        case ScaleMode::ScaleWithScreenSize: {
            // Without positive sizes the ratios and their logarithms are meaningless, so the scale
            // stays 1.
            if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(screenSize.x > 0.0f) ||
                !(screenSize.y > 0.0f)) {
                break;
            }
            const float byWidth = screenSize.x / referenceResolution.x;
            const float byHeight = screenSize.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending logarithms lets opposite ratios cancel: 1600 x 300 against 800 x
                    // 600 gives 2 and 0.5, logs 1 and -1, and a match of 0.5 yields 2^0 = 1, where
                    // a plain average would give 1.25.
                    const float logWidth = std::log2(byWidth);
                    const float logHeight = std::log2(byHeight);
                    scale = std::pow(2.0f, Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
                    break;
                }
                case ScreenMatchMode::Expand:
                    scale = Mathf::Min(byWidth, byHeight);
                    break;
                case ScreenMatchMode::Shrink:
                    scale = Mathf::Max(byWidth, byHeight);
                    break;
            }
            break;
        }
        case ScaleMode::ConstantPhysicalSize: {
            // An unknown dpi (zero or less) uses the fallback; 96 dpi gives 96 / 72, about 1.33.
            const float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
            scale = screenDpi / kPointsPerInch;
            break;
        }
    }
    // The finite test is needed for NaN, which would pass the comparison.
    if (!std::isfinite(scale) || scale < kMinimumScale) scale = kMinimumScale;
    return scale;
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const {
    if (uiScaleMode == ScaleMode::ConstantPhysicalSize && defaultSpriteDPI > 0.0f) {
        // With the defaults, 100 * 72 / 96 = 75.
        return referencePixelsPerUnit * kPointsPerInch / defaultSpriteDPI;
    }
    return referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

}  // namespace engine
