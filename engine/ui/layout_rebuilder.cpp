/*
 * Rebuilds a layout by walking a rectangle tree twice per axis, and picks the rectangle such a
 * rebuild starts from. The calculation walk finishes children before their parent, so a group
 * reads sizes that are already current; the control walk goes the other way, so a child is visited
 * after the controllers above it have run. Marking is handed to UISystem and does no layout work
 * here.
 */
#include "engine/ui/layout_rebuilder.h"

#include <functional>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

bool HasActiveLayoutGroup(const RectTransform* rect) {
    return rect && rect->gameObject() && !detail::ActiveComponents<ILayoutGroup>(*rect->gameObject()).empty();
}

bool HasActiveController(const RectTransform* rect) {
    return rect && rect->gameObject() &&
           !detail::ActiveComponents<ILayoutController>(*rect->gameObject()).empty();
}

// Children first, then the object's own layout elements.
void PerformCalculation(RectTransform* rect, const std::function<void(ILayoutElement&)>& action) {
    if (!rect || !rect->gameObject()) return;
    // Disabled behaviours are left out here but still count for HasComponent, so an object whose
    // only layout component is a disabled group gets no action while its children are still
    // calculated.
    const std::vector<ILayoutElement*> elements = detail::ActiveComponents<ILayoutElement>(*rect->gameObject());
    // Without layout elements or groups here, nothing below can feed a layout that includes this object.
    if (elements.empty() && !detail::HasComponent<ILayoutGroup>(*rect->gameObject())) return;
    const std::vector<Transform*> children = rect->children();
    for (Transform* child : children) PerformCalculation(dynamic_cast<RectTransform*>(child), action);
    for (ILayoutElement* element : elements) action(*element);
}

// Self controllers, then the other controllers, then the children.
void PerformControl(RectTransform* rect, const std::function<void(ILayoutController&)>& action) {
    if (!rect || !rect->gameObject()) return;
    const std::vector<ILayoutController*> controllers =
        detail::ActiveComponents<ILayoutController>(*rect->gameObject());
    if (controllers.empty()) return;
    // Self controllers run first so that a group on the same object divides up the size they have
    // just set.
    for (ILayoutController* c : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    }
    for (ILayoutController* c : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    }
    const std::vector<Transform*> children = rect->children();
    for (Transform* child : children) PerformControl(dynamic_cast<RectTransform*>(child), action);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot || !layoutRoot->IsAlive()) return;
    PerformCalculation(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformControl(layoutRoot, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights are calculated after widths are set, so an element can derive its height from its
    // final width.
    PerformCalculation(layoutRoot, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformControl(layoutRoot, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    // A null `rect` is passed on to an existing UISystem; without one, it is ignored, as is a call
    // with no current engine.
    if (UISystem* ui = UISystem::Find()) {
        ui->MarkLayoutForRebuild(rect);
    } else if (rect && Engine::CurrentOrNull()) {
        UISystem::Get().MarkLayoutForRebuild(rect);
    }
}

// With groups on A and B in A > B > C, a change at C climbs to B, then A. If B has no active group
// the climb ends at C, which counts only if it has a controller itself.
RectTransform* LayoutRebuilder::FindLayoutRoot(RectTransform* rect) {
    if (!rect || !rect->IsAlive() || !rect->gameObject()) return nullptr;
    RectTransform* root = rect;
    while (true) {
        RectTransform* parent = root->parentRect();
        if (!HasActiveLayoutGroup(parent)) break;
        root = parent;
    }
    if (root == rect && !HasActiveController(root)) return nullptr;
    return root;
}

}  // namespace engine
