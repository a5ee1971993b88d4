#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace ui_test {

// A test world with a screen-space canvas covering the default 1080 x 1920 screen at scale 1, so that
// world coordinates under it are screen pixels.
class UiTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        canvas = engine::Canvas::CreateScreenCanvas("Canvas");
        StepFrames(1);
    }

    // A UI object under `parent` (the canvas when null) with the given size, centred on its anchor.
    engine::RectTransform* MakeRect(const std::string& name, engine::Vector2 size,
                                    engine::Transform* parent = nullptr) {
        engine::GameObject* go =
            engine::GameObject::Create<engine::RectTransform>(name, parent ? parent : canvas->transform());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        return rt;
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
