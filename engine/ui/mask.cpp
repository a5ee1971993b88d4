/*
 * Finds the rectangle by casting the object's transform on every call; null when the transform is
 * another type.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"

namespace engine {

RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
void Mask::Awake() { detail::EnsureRectTransform(*this); }

}  // namespace engine
