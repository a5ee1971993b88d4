/*
 * Works out an image's size in canvas units from the active sprite and condenses its layout inputs
 * into a hash. The preferred sizes and SetNativeSize both divide sprite pixels by pixelsPerUnit,
 * so they follow the sprite's and the canvas's densities together.
 */
#include "engine/ui/image.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // The previous amount stays in place.
    if (amount != amount) return;  // NaN
    fillAmount_ = Mathf::Clamp01(amount);
}

// A sprite at 200 on a canvas with reference 100 gives 2, so 64 sprite pixels measure 32 units.
// Each side falls back to 100 when missing or not positive, which keeps the ratio usable without a
// sprite or canvas.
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
    // With both anchors at one point the size delta is the actual size, not an addition to the
    // parent's extent.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(w, h));
    SetLayoutDirty();
}

uint64_t Image::LayoutInputHash() const {
    // The inputs as words, hashed in one pass of the library's word-at-a-time hash: this runs for every
    // watched image each frame, and adding them to the layout hash byte by byte was most of its cost.
    // Read through the pointers the image holds.
    uint32_t words[14] = {};
    auto put = [&words](int32_t at, float value) { std::memcpy(&words[at], &value, sizeof value); };
    const auto spriteAt = reinterpret_cast<uintptr_t>(sprite.get());
    const auto overrideAt = reinterpret_cast<uintptr_t>(overrideSprite.get());
    // Each pointer has two words reserved; where pointers are 32 bits wide the second stays zero
    // from the initialisation.
    std::memcpy(&words[0], &spriteAt, sizeof spriteAt);
    std::memcpy(&words[2], &overrideAt, sizeof overrideAt);
    words[4] = static_cast<uint32_t>(type);
    put(5, pixelsPerUnitMultiplier);
    int32_t count = 6;
    // The sprite's own numbers are included because it can be edited in place, leaving its pointer
    // unchanged. Without a sprite only the first six words are hashed. Another input needs its own
    // slot, a higher count and room in the array.
    if (const Sprite* s = overrideSprite ? overrideSprite.get() : sprite.get()) {
        put(6, s->rect.width);
        put(7, s->rect.height);
        put(8, s->pixelsPerUnit);
        put(9, s->border.left);
        put(10, s->border.right);
        put(11, s->border.top);
        put(12, s->border.bottom);
        count = 13;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(words), sizeof(uint32_t) * count);
    return static_cast<uint64_t>(std::hash<std::string_view>{}(bytes));
}

}  // namespace engine
