#include "engine/window/ui_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/arrow_shape.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_caption.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/window/paint_target.h"
#include "engine/window/text_painter.h"
#include "engine/window/world_view.h"

namespace engine {

namespace {

using Box = std::pair<Vector2, Vector2>;  // min, max in screen pixels

struct Walk {
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    int32_t rootIndex = 0;
    float alpha = 1.0f;
    bool worldSpace = false;
    std::optional<Box> clip;
};

struct DrawItem {
    const Graphic* graphic = nullptr;
    Walk walk;
    int32_t depth = 0;
    // The rectangle's corners on the screen: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> corners{};
    // Screen pixels per unit of the rectangle's own space (for font sizes).
    float unitPixels = 1.0f;
};

std::optional<std::array<Vector2, 4>> ScreenCorners(const RectTransform& rt, bool worldSpace,
                                                    const WorldView& view) {
    const std::array<Vector3, 4> world = rt.GetWorldCorners();
    std::array<Vector2, 4> corners{};
    for (size_t i = 0; i < 4; ++i) {
        if (!worldSpace) {
            corners[i] = Vector2(world[i].x, world[i].y);
            continue;
        }
        const std::optional<Vector3> p = view.Project(world[i]);
        if (!p) return std::nullopt;
        corners[i] = Vector2(p->x, p->y);
    }
    return corners;
}

Box Bounds(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& c : corners) {
        min = Vector2(std::min(min.x, c.x), std::min(min.y, c.y));
        max = Vector2(std::max(max.x, c.x), std::max(max.y, c.y));
    }
    return {min, max};
}

std::optional<Box> Intersect(const std::optional<Box>& a, const Box& b) {
    if (!a) return b;
    return Box{Vector2(std::max(a->first.x, b.first.x), std::max(a->first.y, b.first.y)),
               Vector2(std::min(a->second.x, b.second.x), std::min(a->second.y, b.second.y))};
}

void Collect(const Transform* t, Walk walk, const WorldView& view, int32_t& depth,
             std::vector<DrawItem>& items) {
    const GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    const std::vector<Canvas*> canvases = go->GetComponents<Canvas>();
    for (const Canvas* c : canvases) {
        if (!c->enabled()) return;  // a disabled canvas hides its subtree
    }
    if (!canvases.empty()) {
        const Canvas* sorting = canvases.front()->sortingCanvas();
        walk.sortingLayer = sorting->sortingLayerValue();
        walk.sortingOrder = sorting->sortingOrder;
        // A nested canvas that sorts on its own is drawn as a layer of its own, unclipped by the masks
        // and scroll views above it (a popup raised over the screen from inside a scrolled page).
        if (sorting == canvases.front() && !canvases.front()->isRootCanvas()) walk.clip.reset();
    }
    for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (g->enabled()) walk.alpha = g->ignoreParentGroups ? g->alpha() : walk.alpha * g->alpha();
    }
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    const int32_t myDepth = depth++;
    std::optional<std::array<Vector2, 4>> corners;
    if (rt) corners = ScreenCorners(*rt, walk.worldSpace, view);
    bool hideOwnGraphic = false;
    bool clips = false;
    for (const Mask* m : go->GetComponents<Mask>()) {
        if (!m->enabled()) continue;
        clips = true;
        hideOwnGraphic = hideOwnGraphic || !m->showMaskGraphic;
    }
    for (const RectMask2D* m : go->GetComponents<RectMask2D>()) clips = clips || m->enabled();
    if (rt && corners && walk.alpha > 0.0f) {
        const Rect local = rt->rect();
        const Box box = Bounds(*corners);
        const float unitPixels = local.height > 1e-4f ? (box.second.y - box.first.y) / local.height : 1.0f;
        for (const Graphic* g : go->GetComponents<Graphic>()) {
            if (!g->enabled() || hideOwnGraphic) continue;
            items.push_back(DrawItem{g, walk, myDepth, *corners, unitPixels});
        }
    }
    if (rt && corners && clips) walk.clip = Intersect(walk.clip, Bounds(*corners));
    for (const Transform* child : t->children()) {
        Walk childWalk = walk;
        // A scroll view shows its content only inside its viewport, with or without a mask.
        if (const ScrollRect* scroll = go->GetComponent<ScrollRect>(); scroll && scroll->enabled()) {
            const RectTransform* viewport = scroll->viewRect();
            if (viewport && (viewport == child || viewport == rt)) {
                if (const auto vc = ScreenCorners(*viewport, walk.worldSpace, view)) {
                    childWalk.clip = Intersect(walk.clip, Bounds(*vc));
                }
            }
        }
        Collect(child, childWalk, view, depth, items);
    }
}

Color Tinted(const DrawItem& item, const Color& base) {
    const Color c = base * item.graphic->canvasRendererColor();
    return c.WithAlpha(c.a * item.walk.alpha);
}

std::vector<Vector2> FilledShape(const Image& image, const std::array<Vector2, 4>& c) {
    const float fill = image.fillAmount();
    const auto lerp = [](Vector2 a, Vector2 b, float t) { return a + (b - a) * t; };
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (image.fillOrigin == static_cast<int32_t>(Image::OriginHorizontal::Right)) {
                return {lerp(c[3], c[0], fill), lerp(c[2], c[1], fill), c[2], c[3]};
            }
            return {c[0], c[1], lerp(c[1], c[2], fill), lerp(c[0], c[3], fill)};
        case Image::FillMethod::Vertical:
            if (image.fillOrigin == static_cast<int32_t>(Image::OriginVertical::Top)) {
                return {lerp(c[1], c[0], fill), c[1], c[2], lerp(c[2], c[3], fill)};
            }
            return {c[0], lerp(c[0], c[1], fill), lerp(c[3], c[2], fill), c[3]};
        default:
            break;
    }
    // Radial fills: a pie from the centre, starting at the bottom and going clockwise (or not).
    if (fill >= 0.999f) return {c[0], c[1], c[2], c[3]};
    const Vector2 centre = (c[0] + c[2]) * 0.5f;
    const Vector2 half = (c[2] - c[0]) * 0.5f;
    std::vector<Vector2> pie{centre};
    const int32_t steps = std::max(2, static_cast<int32_t>(fill * 48.0f));
    for (int32_t i = 0; i <= steps; ++i) {
        const float angle = -1.5707963f + (image.fillClockwise ? -1.0f : 1.0f) * 6.2831853f * fill *
                                              static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 d(std::cos(angle), std::sin(angle));
        // Out to the rectangle's edge along that direction.
        const float reach = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
        pie.push_back(centre + Vector2(d.x * reach * half.x, d.y * reach * half.y));
    }
    return pie;
}

// Whether the object or anything under it shows words of its own (a button's label, a chip's name): its
// picture then needs no caption of its own.
bool HasOwnWords(const Transform& t) {
    const GameObject* go = t.gameObject();
    if (!go || !go->activeInHierarchy()) return false;
    for (const Text* label : go->GetComponents<Text>()) {
        if (label->enabled() && !label->text.empty() && label->color.a > 0.0f) return true;
    }
    for (const Transform* child : t.children()) {
        if (HasOwnWords(*child)) return true;
    }
    return false;
}

// The sprite's caption written inside its tile: dark on the soft tint, as large as reads well and shrunk
// until it fits, so that a picture without art still says what it shows.
void PaintCaption(PaintTarget& target, TextPainter& painter, const DrawItem& item, const std::string& caption,
                  const Color& fill) {
    const Box box = Bounds(item.corners);
    const Vector2 a = target.ToSurface(Vector2(box.first.x, box.second.y));
    const Vector2 b = target.ToSurface(Vector2(box.second.x, box.first.y));
    const float width = std::abs(b.x - a.x);
    const float height = std::abs(b.y - a.y);
    if (width < 4.0f || height < 4.0f) return;
    const float inset = std::min(width, height) * 0.06f;
    TextBlock block;
    block.text = caption;
    block.richText = false;
    block.fontPixels = std::min(height * 0.32f, UiPainter::kCaptionPixels * target.scale());
    block.pixelsPerUnit = item.unitPixels * target.scale();
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    block.color = luminance > 0.45f ? Color(0.07f, 0.07f, 0.09f, fill.a) : Color(1.0f, 1.0f, 1.0f, fill.a);
    block.bold = true;
    block.alignment = TextAnchor::MiddleCenter;
    block.wrap = true;
    block.truncate = true;
    block.shrinkToFit = true;
    // A name written on a small tile is made smaller until its longest word fits rather than broken
    // between its letters, whose end the tile's foot would cut ("Celest-" for "Celeste").
    block.smallestScale = 0.25f;
    painter.Draw(target, block, Vector2(std::min(a.x, b.x) + inset, std::min(a.y, b.y) + inset),
                 Vector2(std::max(a.x, b.x) - inset, std::max(a.y, b.y) - inset));
}

void PaintImage(PaintTarget& target, TextPainter& painter, const DrawItem& item, const Image& image) {
    const std::shared_ptr<Sprite> sprite = image.activeSprite();
    Color base = image.color;
    if (sprite) base = base * UiPainter::SpriteTint(sprite->name);
    const Color color = Tinted(item, base);
    if (color.a <= 0.0f) return;
    const std::array<Vector2, 4>& c = item.corners;
    if (image.type == Image::Type::Filled) {
        if (image.fillAmount() <= 0.0f) return;
        target.FillPolygon(FilledShape(image, c), color);
        return;
    }
    const Color edge(color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, color.a);
    if (image.gameObject()->GetComponent<ArrowShape>()) {
        // Across (u) and up (v) the rectangle, from its lower left corner: the head over the upper half,
        // the shaft under it, each convex for the fan that fills it.
        const auto at = [&c](float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; };
        const std::vector<Vector2> head{at(0.0f, 0.5f), at(0.5f, 1.0f), at(1.0f, 0.5f)};
        const std::vector<Vector2> shaft{at(0.32f, 0.0f), at(0.32f, 0.5f), at(0.68f, 0.5f), at(0.68f, 0.0f)};
        target.FillPolygon(head, color);
        target.FillPolygon(shaft, color);
        target.OutlinePolygon({at(0.32f, 0.0f), at(0.32f, 0.5f), at(0.0f, 0.5f), at(0.5f, 1.0f),
                               at(1.0f, 0.5f), at(0.68f, 0.5f), at(0.68f, 0.0f)},
                              edge, 1.0f);
        return;
    }
    const std::vector<Vector2> quad{c[0], c[1], c[2], c[3]};
    target.FillPolygon(quad, color);
    if (sprite) {
        target.OutlinePolygon(quad, edge, 1.0f);
        const std::string caption = SpriteCaption::Of(*sprite);
        if (!caption.empty() && !HasOwnWords(*image.gameObject()->transform())) {
            PaintCaption(target, painter, item, caption, color);
        }
    }
}

void PaintText(PaintTarget& target, TextPainter& painter, const DrawItem& item, const Text& label) {
    TextBlock block;
    block.text = label.text;
    block.richText = label.supportRichText;
    const float pixelsPerUnit = item.unitPixels * target.scale();
    const int32_t size = label.resolvedFontSize();
    block.fontPixels = static_cast<float>(size) * pixelsPerUnit;
    // As the label's own measure: not below the smallest readable size to fit a word.
    block.smallestScale =
        size > 0 ? static_cast<float>(Text::SmallestFittedSize(size)) / static_cast<float>(size) : 1.0f;
    block.pixelsPerUnit = pixelsPerUnit;
    block.lineSpacing = label.lineSpacing;
    block.color = Tinted(item, label.color);
    block.bold = label.fontStyle == FontStyle::Bold || label.fontStyle == FontStyle::BoldAndItalic;
    block.italic = label.fontStyle == FontStyle::Italic || label.fontStyle == FontStyle::BoldAndItalic;
    block.alignment = label.alignment;
    block.wrap = label.horizontalOverflow == HorizontalWrapMode::Wrap;
    block.truncate = label.verticalOverflow == VerticalWrapMode::Truncate;
    // Words are drawn upright: a turned label (a prize on a turning wheel) keeps its own width and height
    // about its turned centre, not the larger upright box around its turned corners, which would lay its
    // lines out wider than the label and over its neighbours'.
    const Vector2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
    const Vector2 across = item.corners[3] - item.corners[0];
    const Vector2 up = item.corners[1] - item.corners[0];
    const Vector2 half(across.magnitude() * 0.5f, up.magnitude() * 0.5f);
    const Box box{centre - half, centre + half};
    const Vector2 a = target.ToSurface(Vector2(box.first.x, box.second.y));
    const Vector2 b = target.ToSurface(Vector2(box.second.x, box.first.y));
    painter.Draw(target, block, a, b);
}

}  // namespace

Color UiPainter::SpriteTint(std::string_view spriteName) {
    // FNV-1a of the name picks a hue; saturation and lightness stay soft so texts read on top.
    uint32_t hash = 2166136261u;
    for (const char ch : spriteName) hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    const float hue = static_cast<float>(hash % 360u);
    const float lightness = 0.55f + static_cast<float>((hash >> 9) % 16u) / 100.0f;
    const float saturation = 0.35f;
    const float chroma = (1.0f - std::abs(2.0f * lightness - 1.0f)) * saturation;
    const float h = hue / 60.0f;
    const float x = chroma * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    if (h < 1.0f) {
        r = chroma, g = x;
    } else if (h < 2.0f) {
        r = x, g = chroma;
    } else if (h < 3.0f) {
        g = chroma, b = x;
    } else if (h < 4.0f) {
        g = x, b = chroma;
    } else if (h < 5.0f) {
        r = x, b = chroma;
    } else {
        r = chroma, b = x;
    }
    const float m = lightness - chroma * 0.5f;
    return Color(r + m, g + m, b + m, 1.0f);
}

void UiPainter::Paint(PaintTarget& target, TextPainter& text, const WorldView& worldView) {
    const UISystem* ui = UISystem::Find();
    if (!ui) return;
    std::vector<DrawItem> items;
    int32_t rootIndex = 0;
    for (Canvas* canvas : ui->canvases()) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        Walk walk;
        walk.rootIndex = rootIndex++;
        walk.worldSpace = canvas->renderMode == RenderMode::WorldSpace;
        int32_t depth = 0;
        Collect(canvas->transform(), walk, worldView, depth, items);
    }
    // Back to front: the reverse of the order in which pointers find what is on top.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.walk.sortingLayer != b.walk.sortingLayer) return a.walk.sortingLayer < b.walk.sortingLayer;
        if (a.walk.sortingOrder != b.walk.sortingOrder) return a.walk.sortingOrder < b.walk.sortingOrder;
        if (a.walk.rootIndex != b.walk.rootIndex) return a.walk.rootIndex > b.walk.rootIndex;
        return a.depth < b.depth;
    });
    for (const DrawItem& item : items) {
        target.SetClip(item.walk.clip);
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            PaintImage(target, text, item, *image);
        } else if (const auto* label = dynamic_cast<const Text*>(item.graphic)) {
            PaintText(target, text, item, *label);
        } else {
            const Color color = Tinted(item, item.graphic->color);
            target.FillPolygon({item.corners[0], item.corners[1], item.corners[2], item.corners[3]}, color);
        }
    }
    target.SetClip(std::nullopt);
}

}  // namespace engine
