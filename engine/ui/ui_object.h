#pragma once

namespace engine {

class Canvas;
class Component;
class RectTransform;
class Transform;

namespace detail {
// Gives the component's object a RectTransform in place of a plain transform (UI components need one,
// as in the game's engine). Called from the Awake of UI components; the plain transform's values,
// parent and children carry over.
RectTransform* EnsureRectTransform(Component& component);
// The nearest canvas on `t` or above it (any, enabled or not); with `excludeSelf` the search starts at
// the parent.
Canvas* FindCanvasInParents(const Transform* t, bool excludeSelf);
}  // namespace detail

}  // namespace engine
