#include "engine/ui/image.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    if (amount != amount) return;  // NaN
    fillAmount_ = Mathf::Clamp01(amount);
}

float Image::pixelsPerUnit() const {
    const std::shared_ptr<Sprite> s = activeSprite();
    const float spritePpu = s && s->pixelsPerUnit > 0.0f ? s->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float reference = c && c->referencePixelsPerUnit() > 0.0f ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference;
}

float Image::PreferredSize(int32_t axis) const {
    const std::shared_ptr<Sprite> s = activeSprite();
    if (!s) return 0.0f;
    float pixels = 0.0f;
    if (type == Type::Sliced || type == Type::Tiled) {
        pixels = axis == 0 ? s->border.left + s->border.right : s->border.bottom + s->border.top;
    } else {
        pixels = axis == 0 ? s->rect.width : s->rect.height;
    }
    const float ppu = pixelsPerUnit();
    return ppu > 0.0f ? pixels / ppu : pixels;
}

float Image::preferredWidth() const { return PreferredSize(0); }
float Image::preferredHeight() const { return PreferredSize(1); }

void Image::SetNativeSize() {
    const std::shared_ptr<Sprite> s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    const float w = ppu > 0.0f ? s->rect.width / ppu : s->rect.width;
    const float h = ppu > 0.0f ? s->rect.height / ppu : s->rect.height;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(w, h));
    SetLayoutDirty();
}

uint64_t Image::LayoutInputHash() const {
    LayoutHash h;
    h.Add(static_cast<const void*>(sprite.get())).Add(static_cast<const void*>(overrideSprite.get()));
    h.Add(static_cast<int32_t>(type)).Add(pixelsPerUnitMultiplier);
    // Read through the pointers the image holds: this runs for every watched image each frame.
    if (const Sprite* s = overrideSprite ? overrideSprite.get() : sprite.get()) {
        h.Add(s->rect.width).Add(s->rect.height).Add(s->pixelsPerUnit);
        h.Add(s->border.left).Add(s->border.right).Add(s->border.top).Add(s->border.bottom);
    }
    return h.value();
}

}  // namespace engine
