/*
 * Answers questions about the live UI tree at the moment of the call; no result is kept between
 * calls. ReadScreen gathers the texts and images under a canvas that pass both OnScreen and Drawn.
 * TapReaches and TopAt instead find an object by its path, turn it into a screen point and ask the
 * current event system what lies on top there, so TopAt can name what got in the way when
 * TapReaches says false.
 */
#include "tests/app/screen_reading.h"

#include <optional>

#include "content/scenes/control_labels.h"
#include "engine/input/input_injector.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace screen_reading {

// The climb starts at the object itself, so one enabled group at alpha 0 anywhere up to the root
// hides it. Disabled groups are ignored, and alpha 0.01 still counts as drawn.
bool Drawn(const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const engine::Transform* t = go.transform(); t; t = t->parent()) {
        for (const engine::CanvasGroup* g : t->gameObject()->GetComponents<engine::CanvasGroup>()) {
            if (g->enabled() && g->alpha() <= 0.0f) return false;
        }
    }
    return true;
}

bool OnScreen(const engine::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    const float w = c[2].x - c[0].x;
    const float h = c[2].y - c[0].y;
    // Touching an edge is not enough: a rectangle from x = -50 to 10 passes, one from -50 to 0
    // fails because 0 > 0 is false.
    return w > 1.0f && h > 1.0f && c[2].x > 0.0f && c[0].x < 1080.0f && c[2].y > 0.0f && c[0].y < 1920.0f;
}

Shown ReadScreen(engine::Transform* canvas) {
    Shown shown;
    for (engine::Text* text : canvas->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
        engine::GameObject* go = text->gameObject();
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (!text->enabled() || text->text.empty() || !rect || !OnScreen(*rect) || !Drawn(*go)) continue;
        const engine::Transform* parent = go->transform()->parent();
        Shown::Label label{text->text, go->name, parent ? parent->gameObject()->name : "", ""};
        // The key comes from the parent control's name, so the text must sit directly under the
        // button or toggle; otherwise it stays empty.
        if (go->name == content::scenes::kControlLabelName && parent &&
            (parent->gameObject()->GetComponent<engine::Button>() ||
             parent->gameObject()->GetComponent<engine::Toggle>())) {
            label.key = content::scenes::ControlLabelKey(parent->gameObject()->name);
        }
        shown.labels.push_back(std::move(label));
    }
    for (engine::Image* image : canvas->gameObject()->GetComponentsInChildren<engine::Image>(false)) {
        engine::GameObject* go = image->gameObject();
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (!image->enabled() || !rect || !OnScreen(*rect) || !Drawn(*go)) continue;
        if (!image->activeSprite() && image->color == engine::Color::white)
            shown.whiteImages.push_back(go->name);
    }
    return shown;
}

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name;
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

bool TapReaches(const std::string& path) {
    const engine::GameObject* target = engine::GameObject::Find(path);
    if (!target || !target->activeInHierarchy()) return false;
    const std::optional<engine::Vector2> point = engine::InputInjector::ScreenPointOf(target);
    if (!point) return false;
    const engine::GameObject* hit = engine::EventSystem::current()->RaycastTop(*point);
    // A hit on a button's child text climbs to the button and counts; a hit on the target's own
    // parent does not.
    for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == target) return true;
    }
    return false;
}

// Gives "nothing" for an unknown path, an object without a screen point, or a point where the
// raycast hits nothing. Unlike TapReaches, it does not test whether the target is active.
std::string TopAt(const std::string& path) {
    const engine::GameObject* target = engine::GameObject::Find(path);
    const std::optional<engine::Vector2> point =
        target ? engine::InputInjector::ScreenPointOf(target) : std::nullopt;
    const engine::GameObject* hit = point ? engine::EventSystem::current()->RaycastTop(*point) : nullptr;
    return hit ? PathOf(hit) : "nothing";
}

}  // namespace screen_reading
