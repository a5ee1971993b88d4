// A frame the same as the one a target already shows is not drawn again; every change of what the frame
// shows is drawn, pixel for pixel as a painter with nothing kept from earlier frames draws it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/rendering/camera.h"
#include "engine/ui/text.h"
#include "engine/window/paint_target.h"
#include "engine/window/scene_painter.h"
#include "tests/engine/window/window_fixture.h"

namespace window_test {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// A small scene with something visible for each change the tests make: a floor, a hero and a crate
// seen by the camera, and a panel with a label on the canvas. Each test builds its own painter and
// target, so the draw counts start from zero.
class KeptFrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition(Vector3(0.0f, 12.0f, -8.0f));
        eye->transform()->LookAt(Vector3::zero);
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black;
        floor = engine::GameObject::Create("Floor");
        // Centred half a unit down with a height of 1, the floor has its top at y = 0. The hero's
        // capsule, 1.6 high around y = 0.8, stands exactly on it.
        floor->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->size = Vector3(8.0f, 1.0f, 8.0f);
        // Drawn from the moment it has a collider.
        crate = engine::GameObject::Create("Crate");
        // Half the height of the 1.5 box that a test adds later, so the crate then spans y 0 to
        // 1.5 and rests on the floor.
        crate->transform()->SetPosition(Vector3(-2.0f, 0.75f, 0.0f));
        hero = engine::GameObject::Create("Hero");
        hero->tag = "Player";
        auto* capsule = hero->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 1.6f;
        capsule->center = Vector3(0.0f, 0.8f, 0.0f);
        panel =
            MakeImage("Panel", Vector2(0.0f, 200.0f), Vector2(300.0f, 120.0f), Color(0.2f, 0.3f, 0.5f, 1.0f));
        // A child of the panel, so moving the panel carries the label with it. At 280 x 100 inside
        // 300 x 120 it leaves 10 units on each side.
        engine::GameObject* go =
            engine::GameObject::Create<engine::RectTransform>("Gold", panel->transform());
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(Vector2(280.0f, 100.0f));
        label = go->AddComponent<engine::Text>();
        label->text = "Gold 100";
        label->fontSize = 40;
        label->color = Color::white;
        StepFrames(1);
    }

    // The frame as a fresh painter draws it on a fresh surface.
    std::vector<uint8_t> FreshPicture() {
        // Painter and surface are both new on each call, so nothing kept from an earlier frame can
        // reach the reference picture. The size and scale must equal those of the tests' targets,
        // or the byte comparison cannot match.
        engine::ScenePainter fresh;
        engine::PaintTarget surface(kWidth, kHeight, 1.0f);
        fresh.Paint(surface);
        return surface.Rgba();
    }

    engine::GameObject* floor = nullptr;
    engine::GameObject* hero = nullptr;
    engine::GameObject* crate = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(KeptFrameTest, EveryChangeIsDrawnAsAFreshPainterDrawsIt) {
    engine::ScenePainter painter;
    engine::PaintTarget target(kWidth, kHeight, 1.0f);
    ASSERT_TRUE(target.ok());
    ASSERT_TRUE(painter.text().ok());
    // Nothing changes between these two paints: the first draws, and the second only adds to the
    // kept count.
    painter.Paint(target);
    painter.Paint(target);
    EXPECT_EQ(target.framesDrawn(), 1);
    EXPECT_EQ(target.framesKept(), 1) << "an unchanged frame is drawn again";
    ASSERT_TRUE(target.Rgba() == FreshPicture());

    // The changes pile up on one scene, so their order matters: the label is edited before it is
    // hidden, and the floor is hidden before it is shown again. "Gold 250" and "Gold 350" have
    // equal lengths, which catches a comparison that looks only at the length.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a label's text", [&] { label->text = "Gold 250"; }},
        {"a label's text of the same length", [&] { label->text = "Gold 350"; }},
        {"a label's colour", [&] { label->color = Color(1.0f, 0.8f, 0.1f, 1.0f); }},
        {"a label's size", [&] { label->fontSize = 28; }},
        {"a panel's colour", [&] { panel->color = Color(0.5f, 0.1f, 0.1f, 1.0f); }},
        {"a panel moved", [&] { panel->rectTransform()->SetAnchoredPosition(Vector2(0.0f, 100.0f)); }},
        {"a panel resized", [&] { panel->rectTransform()->SetSizeDelta(Vector2(200.0f, 160.0f)); }},
        {"the hero moved", [&] { hero->transform()->SetPosition(Vector3(2.0f, 0.0f, 1.0f)); }},
        {"a collider added to an object already drawn",
         [&] {
             auto* box = crate->AddComponent<engine::BoxCollider>();
             box->size = Vector3(1.5f, 1.5f, 1.5f);
         }},
        {"a label hidden", [&] { label->gameObject()->SetActive(false); }},
        {"a floor hidden", [&] { floor->SetActive(false); }},
        {"a floor shown again", [&] { floor->SetActive(true); }},
    };
    int64_t drawn = target.framesDrawn();
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> before = target.Rgba();
        c.change();
        StepFrames(1);
        painter.Paint(target);
        // The count must rise by exactly one per change, from the 1 left by the first two paints.
        EXPECT_EQ(target.framesDrawn(), ++drawn) << "a changed frame was kept";
        const std::vector<uint8_t> after = target.Rgba();
        // Guards the table itself: a change with no visible effect would match the fresh picture
        // without testing anything.
        EXPECT_TRUE(after != before) << "the change shows nothing";
        EXPECT_TRUE(after == FreshPicture()) << "the frame differs from a fresh painter's";
    }
}

// The scene stays the same throughout, so the painter has only the state of the surface to tell it
// that its last frame is no longer there.
TEST_F(KeptFrameTest, ASurfaceDrawnOnSinceIsDrawnAgain) {
    engine::ScenePainter painter;
    engine::PaintTarget target(kWidth, kHeight, 1.0f);
    painter.Paint(target);
    const std::vector<uint8_t> frame = target.Rgba();
    const struct {
        const char* what;
        std::function<void()> draw;
    } draws[] = {
        {"a filled rectangle",
         [&] { target.FillRect(Vector2::zero, Vector2(kWidth, kHeight), Color::white); }},
        {"a clear", [&] { target.Clear(Color(0.0f, 1.0f, 0.0f, 1.0f)); }},
        {"a label drawn on its own",
         [&] {
             // This drawing goes through the painter's own text object and not through a call on
             // the target, and it must still count as a change to the surface.
             engine::TextBlock block;
             block.text = "Over";
             block.fontPixels = 60.0f;
             painter.text().Draw(target, block, Vector2(0.0f, 0.0f), Vector2(300.0f, 300.0f));
         }},
    };
    for (const auto& d : draws) {
        SCOPED_TRACE(d.what);
        d.draw();
        // Proves that the extra drawing altered pixels. Otherwise the check after the paint would
        // hold even if the frame had been kept.
        ASSERT_TRUE(target.Rgba() != frame);
        painter.Paint(target);
        EXPECT_TRUE(target.Rgba() == frame) << "the frame was not drawn again";
    }
}

}  // namespace
}  // namespace window_test
