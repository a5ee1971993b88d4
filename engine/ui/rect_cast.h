#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine::detail {

// The transform as a RectTransform, or null: the same answer as a dynamic_cast, with the common case (a
// plain RectTransform) settled by comparing the dynamic type. The layout reads a rectangle's parents
// many times a frame for every watched text and group, and the general cast was a good share of that.
template <typename T>
auto* AsRect(T* transform) {
    using Rect = std::conditional_t<std::is_const_v<T>, const RectTransform, RectTransform>;
    if (!transform) return static_cast<Rect*>(nullptr);
    if (typeid(*transform) == typeid(RectTransform)) return static_cast<Rect*>(transform);
    return dynamic_cast<Rect*>(transform);
}

}  // namespace engine::detail
