/*
 * Reduces the sizes reported by an object's active layout elements to one number per property. The
 * axis getters choose which accessor to read and leave the choice between elements to
 * GetLayoutProperty. Nothing is cached, so a result is only as current as the elements' last
 * calculation.
 */
#include "engine/ui/layout_utility.h"

#include <limits>

#include "engine/ui/rect_transform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // No rectangle gives 0 rather than `defaultValue`, which is for objects where no element has
    // an opinion.
    if (!rect || !rect->gameObject()) return 0.0f;
    float result = defaultValue;
    int32_t maxPriority = std::numeric_limits<int32_t>::min();
    for (ILayoutElement* element : detail::ActiveComponents<ILayoutElement>(*rect->gameObject())) {
        const int32_t priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        const float value = property(*element);
        // Skipped before maxPriority is raised, so an element without an opinion does not block
        // lower priorities. Priority and value pairs (0, 50), (1, -1), (1, 30), (0, 80) give 30.
        if (value < 0.0f) continue;
        if (priority > maxPriority) {
            result = value;
            maxPriority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int32_t axis) {
    if (axis == 0) return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int32_t axis) {
    if (axis == 0) {
        // The two properties are resolved separately and may come from different elements: a
        // minimum of 100 and a preferred width of 60 give 100.
        return Mathf::Max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f),
                          GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
    }
    return Mathf::Max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f),
                      GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int32_t axis) {
    if (axis == 0) return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
    return GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
