/*
 * Casts the object's transform on each call instead of storing it; a plain transform yields null.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"

namespace engine {

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
void RectMask2D::Awake() { detail::EnsureRectTransform(*this); }

}  // namespace engine
