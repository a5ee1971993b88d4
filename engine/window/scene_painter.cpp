#include "engine/window/scene_painter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/rendering_system.h"
#include "engine/ui/drawn_text_width.h"
#include "engine/ui/ui_system.h"
#include "engine/window/paint_target.h"
#include "engine/window/ui_painter.h"
#include "engine/window/world_painter.h"

namespace engine {

namespace {

// Where the overview looks: the hero, else the middle of the floors, else the origin.
Vector3 OverviewTarget() {
    if (const GameObject* hero = GameObject::FindWithTag("Player"); hero && hero->activeInHierarchy()) {
        return hero->transform()->position();
    }
    return WorldPainter::FloorsCentre().value_or(Vector3::zero);
}

}  // namespace

ScenePainter::ScenePainter() {
    // The screen check measures words as this painter draws them, so that a word it would break between
    // its letters is found.
    if (text_.ok()) {
        DrawnTextWidth::Install(this, [this](std::string_view text, float pixels, bool bold) {
            return text_.DrawnWidth(text, pixels, bold);
        });
    }
}

ScenePainter::~ScenePainter() {
    DrawnTextWidth::Remove(this);
}

std::vector<WorldView> ScenePainter::Views() {
    std::vector<Camera*> cameras;
    if (Engine::CurrentOrNull()) {
        for (Camera* camera : RenderingSystem::Get().cameras()) {
            if (camera && camera->isActiveAndEnabled() && camera->targetTexture.empty())
                cameras.push_back(camera);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<WorldView> views;
    for (const Camera* camera : cameras) views.push_back(WorldView::FromCamera(*camera));
    if (views.empty()) {
        const DisplayMetrics display = UISystem::Find() ? UISystem::Find()->display() : DisplayMetrics{};
        views.push_back(WorldView::Overview(OverviewTarget(), display.width, display.height));
    }
    return views;
}

void ScenePainter::Paint(PaintTarget& target) {
    if (!target.ok()) return;
    // The frame is written down first and drawn only when it differs from what the surface shows.
    target.BeginFrame();
    PaintFrame(target);
    target.EndFrame();
}

void ScenePainter::PaintFrame(PaintTarget& target) {
    target.Clear(Color(0.08f, 0.09f, 0.11f, 1.0f));
    if (!Engine::CurrentOrNull()) return;
    const std::vector<WorldView> views = Views();
    for (const WorldView& view : views) {
        const Rect& r = view.pixelRect;
        target.SetClip(std::make_pair(r.min(), r.max()));
        if (view.clears) target.FillRect(r.min(), r.max(), view.background);
        WorldPainter::Paint(target, text_, view, health_);
    }
    target.SetClip(std::nullopt);
    // World-space canvases are seen through the front-most view.
    UiPainter::Paint(target, text_, views.back());
}

}  // namespace engine
