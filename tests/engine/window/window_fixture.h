#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/math/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace window_test {

// A small phone screen (360 x 640) with a screen-space canvas at scale 1, so that canvas units, screen
// points and picture pixels (at paint scale 1) are all the same.
class WindowTest : public test_support::EngineTest {
protected:
    static constexpr int32_t kWidth = 360;
    static constexpr int32_t kHeight = 640;

    void SetUp() override {
        engine::ScreenConfig screen;
        screen.width = kWidth;
        screen.height = kHeight;
        engine::Screen::Apply(screen);
        canvas = engine::Canvas::CreateScreenCanvas("Canvas");
        StepFrames(1);
    }

    // An image under `parent` (the canvas when null), `size` big, its centre `at` from the parent's
    // centre.
    engine::Image* MakeImage(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                             const engine::Color& color, engine::Transform* parent = nullptr) {
        engine::GameObject* go =
            engine::GameObject::Create<engine::RectTransform>(name, parent ? parent : canvas->transform());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }

    // A full-screen background image.
    engine::Image* MakeBackground(const engine::Color& color) {
        engine::Image* image = MakeImage("Background", engine::Vector2::zero, engine::Vector2::zero, color);
        auto* rt = image->rectTransform();
        rt->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
        rt->SetSizeDelta(engine::Vector2::zero);
        return image;
    }

    engine::Canvas* canvas = nullptr;
};

// Colours within `tolerance` per channel (alpha ignored).
inline ::testing::AssertionResult SameColor(const engine::Color& actual, const engine::Color& expected,
                                            float tolerance = 3.0f / 255.0f) {
    const bool same = std::abs(actual.r - expected.r) <= tolerance &&
                      std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace window_test
