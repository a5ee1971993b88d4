#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class RectTransform;

// The sizes a rectangle asks of a layout, read from its layout elements (texts, images, layout
// elements, nested groups) with the priority rule of ILayoutElement. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int32_t axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform* rect, int32_t axis);
    static float GetFlexibleSize(const RectTransform* rect, int32_t axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

namespace detail {
// The components of an object that implement interface I and take part now: alive, and for behaviours
// active and enabled.
template <typename I>
std::vector<I*> ActiveComponents(const GameObject& object) {
    std::vector<I*> found;
    for (const auto& c : object.components()) {
        if (!c->IsAlive()) continue;
        I* item = dynamic_cast<I*>(c.get());
        if (!item) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        found.push_back(item);
    }
    return found;
}
template <typename I>
bool HasComponent(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->IsAlive() && dynamic_cast<I*>(c.get())) return true;
    }
    return false;
}
}  // namespace detail

}  // namespace engine
