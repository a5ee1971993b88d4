#include "engine/window/world_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/rendering/line_renderer.h"
#include "engine/rendering/world_arrow_shape.h"
#include "engine/rendering/world_mark.h"
#include "engine/rendering/world_tint.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/text_metrics.h"
#include "engine/window/paint_target.h"
#include "engine/window/text_painter.h"
#include "engine/window/world_legend.h"

namespace engine {

namespace {

struct Item {
    WorldKind kind = WorldKind::Floor;
    float depth = 0.0f;
    const GameObject* object = nullptr;
    // Boxes: the eight corners in the world. Round shapes: centre, radius, half height.
    std::array<Vector3, 8> corners{};
    Vector3 centre;
    float radius = 0.0f;
    float halfHeight = 0.0f;
    bool box = false;
    // A shape of its own marked on the object (drawn instead of a collider's).
    const WorldMark* mark = nullptr;
};

Color Shade(const Color& c, float factor) {
    return Color(c.r * factor, c.g * factor, c.b * factor, c.a);
}

bool InMask(const WorldView& view, const GameObject& go) {
    const int32_t layer = go.layer;
    return layer < 0 || layer > 31 || (view.cullingMask & (1 << layer)) != 0;
}

std::array<Vector3, 8> BoxCorners(const Transform& t, const Vector3& centre, const Vector3& size) {
    std::array<Vector3, 8> corners{};
    for (int32_t i = 0; i < 8; ++i) {
        const Vector3 local(centre.x + size.x * ((i & 1) ? 0.5f : -0.5f),
                            centre.y + size.y * ((i & 2) ? 0.5f : -0.5f),
                            centre.z + size.z * ((i & 4) ? 0.5f : -0.5f));
        corners[static_cast<size_t>(i)] = t.TransformPoint(local);
    }
    return corners;
}

Item BoxItem(WorldKind kind, const GameObject& go, const Vector3& centre, const Vector3& size,
             const WorldView& view) {
    Item item;
    item.kind = kind;
    item.object = &go;
    item.box = true;
    item.corners = BoxCorners(*go.transform(), centre, size);
    item.centre = go.transform()->TransformPoint(centre);
    item.depth = view.Depth(item.centre);
    return item;
}

// A flat polygon of world points on the screen, cut at the view's near plane first: a face that reaches
// behind the view (a large floor seen from close above, a wall beside the camera) keeps the part in front
// of it, where it had been left out whole. Empty when nothing of it lies in front of the view.
std::vector<Vector2> ProjectPolygon(const WorldView& view, const std::vector<Vector3>& world) {
    std::vector<Vector3> kept;
    if (view.orthographic) {
        kept = world;
    } else {
        const float near = view.nearPlane + 0.01f;
        kept.reserve(world.size() + 2);
        for (size_t i = 0; i < world.size(); ++i) {
            const Vector3& a = world[i];
            const Vector3& b = world[(i + 1) % world.size()];
            const float da = view.Depth(a) - near;
            const float db = view.Depth(b) - near;
            if (da >= 0.0f) kept.push_back(a);
            if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    std::vector<Vector2> points;
    if (kept.size() < 3) return points;
    points.reserve(kept.size());
    for (const Vector3& p : kept) {
        const std::optional<Vector3> at = view.Project(p);
        if (!at) return {};
        points.emplace_back(at->x, at->y);
    }
    // A point just in front of the near plane lands far outside the screen; the drawing's fixed-point
    // raster drops such triangles, so the polygon is cut to a frame a screen wider than the view on
    // every side (the projected face is convex, and stays so).
    const Rect& r = view.pixelRect;
    const float margin = std::max(r.width, r.height);
    const float lo[2] = {r.x - margin, r.y - margin};
    const float hi[2] = {r.x + r.width + margin, r.y + r.height + margin};
    for (int32_t axis = 0; axis < 2; ++axis) {
        for (int32_t side = 0; side < 2; ++side) {
            std::vector<Vector2> cut;
            cut.reserve(points.size() + 2);
            auto inside = [&](const Vector2& v) {
                const float c = axis == 0 ? v.x : v.y;
                return side == 0 ? c - lo[axis] : hi[axis] - c;
            };
            for (size_t i = 0; i < points.size(); ++i) {
                const Vector2& a = points[i];
                const Vector2& b = points[(i + 1) % points.size()];
                const float da = inside(a);
                const float db = inside(b);
                if (da >= 0.0f) cut.push_back(a);
                if ((da >= 0.0f) != (db >= 0.0f)) cut.push_back(a + (b - a) * (da / (da - db)));
            }
            points = std::move(cut);
            if (points.size() < 3) return {};
        }
    }
    return points;
}

void PaintBox(PaintTarget& target, const WorldView& view, const Item& item) {
    // Faces by corner index (bit 0: +x, bit 1: +y, bit 2: +z), each wound the same way.
    static constexpr std::array<std::array<int32_t, 4>, 6> kFaces = {{
        {0, 1, 3, 2},  // -z
        {4, 6, 7, 5},  // +z
        {0, 4, 5, 1},  // -y
        {2, 3, 7, 6},  // +y
        {0, 2, 6, 4},  // -x
        {1, 5, 7, 3},  // +x
    }};
    const Color base = WorldLegend::ColorOf(item.kind);
    const Vector3 centre = item.centre;
    struct Face {
        std::vector<Vector2> points;
        float light = 1.0f;
        bool top = false;
    };
    std::vector<Face> faces;
    for (const auto& face : kFaces) {
        Vector3 faceCentre;
        for (int32_t index : face) faceCentre = faceCentre + item.corners[static_cast<size_t>(index)] * 0.25f;
        const Vector3 normal = (faceCentre - centre).normalized();
        if (normal.magnitude() < 0.5f || !view.Faces(faceCentre, normal)) continue;
        Face drawn;
        std::vector<Vector3> corners;
        for (int32_t index : face) corners.push_back(item.corners[static_cast<size_t>(index)]);
        drawn.points = ProjectPolygon(view, corners);
        if (drawn.points.empty()) continue;
        // Light from above and a little from the front: tops full, sides darker.
        drawn.light = 0.55f + 0.45f * std::max(0.0f, normal.y) + 0.1f * std::max(0.0f, -normal.z);
        drawn.top = normal.y > 0.7f;
        faces.push_back(std::move(drawn));
    }
    for (const Face& face : faces) {
        target.FillPolygon(face.points, Shade(base, std::min(face.light, 1.0f)));
    }
    // Edges of the tops keep neighbouring boxes apart.
    for (const Face& face : faces) {
        if (face.top) target.OutlinePolygon(face.points, Shade(base, 0.6f).WithAlpha(1.0f), 1.0f);
    }
}

void PaintZone(PaintTarget& target, const WorldView& view, const Item& item) {
    // The footprint of the zone on its floor: the lower four corners.
    std::vector<Vector3> footprint;
    for (int32_t index : {0, 1, 5, 4}) footprint.push_back(item.corners[static_cast<size_t>(index)]);
    const std::vector<Vector2> points = ProjectPolygon(view, footprint);
    if (points.empty()) return;
    const Color c = WorldLegend::ColorOf(WorldKind::Zone);
    target.FillPolygon(points, c.WithAlpha(0.18f));
    target.OutlinePolygon(points, c, 2.0f);
}

// The projected size of a length at a point, in screen pixels.
float ScreenLength(const WorldView& view, const Vector3& at, float length) {
    const std::optional<Vector3> a = view.Project(at);
    const std::optional<Vector3> b = view.Project(at + view.right * length);
    if (!a || !b) return 0.0f;
    return std::abs(b->x - a->x);
}

// The outline of the arrow an object marked with WorldArrowShape is drawn as, on the screen: its tip,
// the head's right barb, the shaft's right side to the tail and back up its left side to the left barb.
// Empty when the object has no arrow shape or a point of it is behind the view.
std::vector<Vector2> ArrowPoints(const WorldView& view, const Item& item) {
    const auto* arrow = item.object->GetComponent<WorldArrowShape>();
    if (!arrow) return {};
    // Flat on the ground plane, along the shot's flight.
    Vector3 forward = item.object->transform()->forward();
    forward.y = 0.0f;
    if (forward.magnitude() < 1e-4f) forward = Vector3::forward;
    forward = forward.normalized();
    const Vector3 side = Vector3::Cross(Vector3::up, forward);
    const float length = std::max(arrow->length, 0.05f);
    const float width = std::max(arrow->width, 0.02f);
    const float headLength = length * 0.35f;
    const float shaft = width * 0.35f;
    const Vector3 c = item.centre;
    const Vector3 tip = c + forward * (length * 0.5f);
    const Vector3 headBase = tip - forward * headLength;
    const Vector3 tail = c - forward * (length * 0.5f);
    const std::array<Vector3, 7> world = {
        tip,
        headBase + side * (width * 0.5f),
        headBase + side * (shaft * 0.5f),
        tail + side * (shaft * 0.5f),
        tail - side * (shaft * 0.5f),
        headBase - side * (shaft * 0.5f),
        headBase - side * (width * 0.5f),
    };
    std::vector<Vector2> points;
    for (const Vector3& p : world) {
        const std::optional<Vector3> at = view.Project(p);
        if (!at) return {};
        points.emplace_back(at->x, at->y);
    }
    return points;
}

void PaintArrow(PaintTarget& target, const std::vector<Vector2>& p, const Color& color) {
    // Two convex pieces: the head and the shaft.
    const std::vector<Vector2> head = {p[0], p[1], p[6]};
    const std::vector<Vector2> shaft = {p[2], p[3], p[4], p[5]};
    const Color edge = Shade(color, 0.45f);
    target.FillPolygon(shaft, color);
    target.FillPolygon(head, color);
    target.OutlinePolygon(p, edge, 1.5f);
}

// The colour an object's shapes are painted in: its tint when it (or the body it moves with) has one,
// else the colour of its kind.
Color ColourOf(const Item& item) {
    for (const Transform* t = item.object->transform(); t; t = t->parent()) {
        if (const auto* tint = t->gameObject()->GetComponent<WorldTint>()) return tint->color;
    }
    return WorldLegend::ColorOf(item.kind);
}

void PaintRound(PaintTarget& target, const WorldView& view, const Item& item,
                const WorldPainter::HealthReader& health, bool withBar) {
    if (const std::vector<Vector2> arrow = ArrowPoints(view, item); !arrow.empty()) {
        PaintArrow(target, arrow, ColourOf(item));
        return;
    }
    const std::optional<Vector3> centre = view.Project(item.centre);
    if (!centre) return;
    const Vector2 c(centre->x, centre->y);
    const float r = std::max(ScreenLength(view, item.centre, item.radius), 2.0f);
    const Color color = ColourOf(item);
    const bool character =
        item.kind == WorldKind::Hero || item.kind == WorldKind::Enemy || item.kind == WorldKind::Character;
    target.FillCircle(c, r + std::max(1.5f, r * 0.12f), Shade(color, 0.45f));
    target.FillCircle(c, r, color);
    if (character) {
        // A nose along the facing, flat on the ground plane.
        Vector3 forward = item.object->transform()->forward();
        forward.y = 0.0f;
        if (forward.magnitude() > 1e-4f) {
            forward = forward.normalized();
            const Vector3 side = Vector3::Cross(Vector3::up, forward);
            const Vector3 tip = item.centre + forward * (item.radius * 1.7f);
            const Vector3 left = item.centre + forward * (item.radius * 0.55f) - side * (item.radius * 0.6f);
            const Vector3 right = item.centre + forward * (item.radius * 0.55f) + side * (item.radius * 0.6f);
            const std::optional<Vector3> pt = view.Project(tip);
            const std::optional<Vector3> pl = view.Project(left);
            const std::optional<Vector3> pr = view.Project(right);
            if (pt && pl && pr) {
                const std::vector<Vector2> nose = {Vector2(pt->x, pt->y), Vector2(pl->x, pl->y),
                                                   Vector2(pr->x, pr->y)};
                target.FillPolygon(nose, Color(1.0f, 1.0f, 1.0f, 0.95f));
                target.OutlinePolygon(nose, Shade(color, 0.45f), 1.0f);
            }
        }
    }
    if (character && health && withBar) {
        const std::optional<float> share = health(*item.object);
        const std::optional<Vector3> top =
            view.Project(item.centre + Vector3(0.0f, item.halfHeight + 0.35f, 0.0f));
        if (share && top) {
            const float fill = std::clamp(*share, 0.0f, 1.0f);
            const float width = std::max(r * 2.4f, 60.0f);
            const float height = 12.0f;
            // Above the head, and never over the disc and its nose (seen from high above, the head's
            // top projects close to its middle).
            const Vector2 min(top->x - width * 0.5f, std::max(top->y, c.y + r * 1.8f + 4.0f));
            target.FillRect(min - Vector2(2.0f, 2.0f), min + Vector2(width + 2.0f, height + 2.0f),
                            Color(0.05f, 0.05f, 0.05f, 0.85f));
            target.FillRect(min, min + Vector2(width * fill, height), WorldLegend::HealthColor(item.kind));
        }
    }
}

// The outline of a circle flat on the ground (its plane through `centre`), on the screen; empty when a
// point of it is behind the view.
std::vector<Vector2> GroundCircle(const WorldView& view, const Vector3& centre, float radius) {
    constexpr int32_t kSides = 28;
    std::vector<Vector2> points;
    points.reserve(kSides);
    for (int32_t i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSides);
        const std::optional<Vector3> p =
            view.Project(centre + Vector3(std::cos(a) * radius, 0.0f, std::sin(a) * radius));
        if (!p) return {};
        points.emplace_back(p->x, p->y);
    }
    return points;
}

void PaintMark(PaintTarget& target, const WorldView& view, const Item& item) {
    const WorldMark& mark = *item.mark;
    const Color color = mark.color;
    const Vector3 foot(item.centre.x, item.centre.y, item.centre.z);
    const float radius = std::max(mark.radius, 0.05f);
    switch (mark.shape) {
        case WorldMark::Shape::Disc: {
            const std::vector<Vector2> disc = GroundCircle(view, foot, radius);
            if (disc.empty()) return;
            target.FillPolygon(disc, color);
            target.OutlinePolygon(disc, Shade(color, 0.5f).WithAlpha(1.0f), 1.5f);
            return;
        }
        case WorldMark::Shape::Ring: {
            const std::vector<Vector2> ring = GroundCircle(view, foot, radius);
            if (ring.empty()) return;
            target.FillPolygon(ring, color.WithAlpha(color.a * 0.3f));
            target.OutlinePolygon(ring, color, 4.0f);
            // A cross at its middle: where the blow falls.
            const std::vector<Vector2> inner = GroundCircle(view, foot, radius * 0.25f);
            if (!inner.empty()) target.FillPolygon(inner, color);
            return;
        }
        case WorldMark::Shape::Column: {
            const std::vector<Vector2> flash = GroundCircle(view, foot, radius);
            if (!flash.empty()) target.FillPolygon(flash, color.WithAlpha(color.a * 0.45f));
            const std::optional<Vector3> base = view.Project(foot);
            const std::optional<Vector3> top = view.Project(foot + Vector3(0.0f, mark.height, 0.0f));
            if (!base || !top) return;
            const float w = std::max(ScreenLength(view, foot, radius * 0.35f), 3.0f);
            // A zigzag bolt from the top down to the ground.
            const Vector2 b(base->x, base->y), t(top->x, top->y);
            const Vector2 m1 = t + (b - t) * 0.35f + Vector2(w * 1.6f, 0.0f);
            const Vector2 m2 = t + (b - t) * 0.65f - Vector2(w * 1.6f, 0.0f);
            const Vector2 path[] = {t, m1, m2, b};
            for (int32_t i = 0; i < 3; ++i) {
                target.Line(path[i], path[i + 1], Shade(color, 0.6f).WithAlpha(1.0f), w * 1.6f);
                target.Line(path[i], path[i + 1], Color(1.0f, 1.0f, 0.95f, 1.0f), w * 0.8f);
            }
            return;
        }
        case WorldMark::Shape::Figure: {
            const std::vector<Vector2> feet = GroundCircle(view, foot, radius);
            if (!feet.empty()) {
                target.FillPolygon(feet, Shade(color, 0.6f));
                target.OutlinePolygon(feet, Shade(color, 0.35f).WithAlpha(1.0f), 2.0f);
            }
            const std::optional<Vector3> base = view.Project(foot);
            const std::optional<Vector3> top = view.Project(foot + Vector3(0.0f, mark.height, 0.0f));
            if (!base || !top) return;
            const float w = std::max(ScreenLength(view, foot, radius * 0.7f), 6.0f);
            // A body tapering to the shoulders and a round head on them.
            const Vector2 b(base->x, base->y), t(top->x, top->y);
            const Vector2 shoulders = b + (t - b) * 0.75f;
            const std::vector<Vector2> body = {b - Vector2(w, 0.0f), b + Vector2(w, 0.0f),
                                               shoulders + Vector2(w * 0.55f, 0.0f),
                                               shoulders - Vector2(w * 0.55f, 0.0f)};
            target.FillPolygon(body, color);
            target.OutlinePolygon(body, Shade(color, 0.4f).WithAlpha(1.0f), 2.0f);
            const float head = std::max((t - shoulders).magnitude() * 0.55f, w * 0.5f);
            target.FillCircle(shoulders + (t - shoulders) * 0.6f, head + 2.0f, Shade(color, 0.4f));
            target.FillCircle(shoulders + (t - shoulders) * 0.6f, head, color);
            return;
        }
        case WorldMark::Shape::Arrow: {
            Vector3 forward = item.object->transform()->forward();
            forward.y = 0.0f;
            if (forward.magnitude() < 1e-4f) forward = Vector3::forward;
            forward = forward.normalized();
            const Vector3 side = Vector3::Cross(Vector3::up, forward);
            const float length = radius * 2.0f;
            const Vector3 tip = foot + forward * (length * 0.5f);
            const Vector3 headBase = tip - forward * (length * 0.4f);
            const Vector3 tail = foot - forward * (length * 0.5f);
            const float shaft = radius * 0.4f;
            const std::array<Vector3, 7> world = {
                tip,
                headBase + side * (radius * 0.5f),
                headBase + side * (shaft * 0.5f),
                tail + side * (shaft * 0.5f),
                tail - side * (shaft * 0.5f),
                headBase - side * (shaft * 0.5f),
                headBase - side * (radius * 0.5f),
            };
            std::vector<Vector2> points;
            for (const Vector3& w : world) {
                const std::optional<Vector3> at = view.Project(w);
                if (!at) return;
                points.emplace_back(at->x, at->y);
            }
            PaintArrow(target, points, color);
            return;
        }
    }
}

// A line renderer's points as a polyline in its colours and widths (aiming lines, beams).
void PaintLine(PaintTarget& target, const WorldView& view, const LineRenderer& line) {
    const int32_t count = line.positionCount();
    if (count < 2) return;
    for (int32_t i = 0; i + 1 < count; ++i) {
        const Vector3 a = line.GetWorldPosition(i);
        const Vector3 b = line.GetWorldPosition(i + 1);
        const std::optional<Vector3> pa = view.Project(a);
        const std::optional<Vector3> pb = view.Project(b);
        if (!pa || !pb) continue;
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const float width = std::clamp(ScreenLength(view, a, line.WidthAt(t)), 2.0f, 40.0f);
        target.Line(Vector2(pa->x, pa->y), Vector2(pb->x, pb->y), line.ColorAt(t), width);
    }
}

// A mark's caption over it: above a standing shape's top, or just beyond a flat one.
void PaintCaption(PaintTarget& target, TextPainter& text, const WorldView& view, const Item& item) {
    const WorldMark& mark = *item.mark;
    if (mark.caption.empty()) return;
    const bool standing = mark.shape == WorldMark::Shape::Figure || mark.shape == WorldMark::Shape::Column;
    const Vector3 above = item.centre + Vector3(0.0f, standing ? mark.height + 0.4f : 0.3f, 0.0f);
    const std::optional<Vector3> at = view.Project(above);
    if (!at) return;
    TextBlock block;
    block.text = mark.caption;
    block.richText = false;
    block.fontPixels = 30.0f * target.scale();
    block.pixelsPerUnit = target.scale();
    block.color = Color::white;
    block.bold = true;
    block.alignment = TextAnchor::MiddleCenter;
    block.wrap = false;
    block.truncate = false;
    Vector2 centre = target.ToSurface(Vector2(at->x, at->y));
    if (!standing) {
        // Beyond the flat shape's far edge, clear of it.
        const std::optional<Vector3> far =
            view.Project(item.centre + view.forward.normalized() * mark.radius);
        if (far) centre = target.ToSurface(Vector2(at->x, far->y)) - Vector2(0.0f, block.fontPixels);
    } else {
        centre = centre - Vector2(0.0f, block.fontPixels * 0.6f);
    }
    const float width = (static_cast<float>(mark.caption.size()) * 0.6f + 1.0f) * block.fontPixels;
    const Vector2 half(std::min(width, 700.0f * target.scale()) * 0.5f, block.fontPixels * 0.75f);
    target.FillRect(centre - half, centre + half, Color(0.05f, 0.05f, 0.08f, 0.78f));
    text.Draw(target, block, centre - half, centre + half);
}

void PaintTextMesh(PaintTarget& target, TextPainter& text, const WorldView& view, const TextMesh& mesh) {
    const std::optional<Vector3> at = view.Project(mesh.transform()->position());
    if (!at || mesh.text.empty()) return;
    TextBlock block;
    block.text = mesh.text;
    block.richText = mesh.richText;
    const float units =
        static_cast<float>(mesh.fontSize > 0 ? mesh.fontSize : 32) * std::max(mesh.characterSize, 0.1f);
    block.fontPixels = std::clamp(units, 14.0f, 96.0f) * target.scale();
    block.pixelsPerUnit = target.scale();
    block.color = mesh.color;
    block.bold = true;
    block.alignment = TextAnchor::MiddleCenter;
    block.wrap = false;
    block.truncate = false;
    const Vector2 centre = target.ToSurface(Vector2(at->x, at->y));
    const float halfWidth = 600.0f * target.scale();
    const float halfHeight = block.fontPixels;
    // A dark copy just below keeps light numbers readable on a light floor.
    TextBlock shadow = block;
    shadow.color = Color(0.0f, 0.0f, 0.0f, block.color.a * 0.8f);
    shadow.richText = false;
    shadow.text = TextMetrics::VisibleText(block.text, block.richText);
    const Vector2 offset(1.5f, 1.5f);
    text.Draw(target, shadow, centre - Vector2(halfWidth, halfHeight) + offset,
              centre + Vector2(halfWidth, halfHeight) + offset);
    text.Draw(target, block, centre - Vector2(halfWidth, halfHeight),
              centre + Vector2(halfWidth, halfHeight));
}

// The components the painter draws, each list in the order a search of the scene finds them (objects in
// creation order, an object's components in its order), of the active objects only.
struct SceneParts {
    std::vector<const Collider*> colliders;
    std::vector<const NavMeshObstacleSource*> obstacles;
    std::vector<const WorldMark*> marks;
    std::vector<const LineRenderer*> lines;
    std::vector<const TextMesh*> meshes;
};

enum class PartKind : uint8_t { Collider, Obstacle, Mark, Line, Mesh };

// What one object holds of those, as of its components' serial.
struct ObjectParts {
    uint64_t serial = 0;
    struct Part {
        PartKind kind;
        const Component* component;
        const void* typed;  // the component as its kind's class
    };
    std::vector<Part> parts;
};

// Each frame walks every object; which of its components are drawn is looked up once per set of
// components (an object's serial changes with every component added or removed, to a value no object
// had before), instead of casting every component of the scene to each kind every frame.
SceneParts ScanParts() {
    static std::unordered_map<const GameObject*, ObjectParts> known;
    SceneParts scene;
    if (!Engine::CurrentOrNull()) return scene;
    const std::vector<GameObject*> all = detail::AllGameObjects();
    // Entries of objects gone since are dropped now and then (a new object at a freed address has
    // another serial, so a stale entry is never taken for it).
    if (known.size() > 2 * all.size() + 1024) known.clear();
    for (const GameObject* go : all) {
        if (!go->activeInHierarchy()) continue;
        ObjectParts& entry = known[go];
        if (entry.serial != go->componentsSerial()) {
            entry.serial = go->componentsSerial();
            entry.parts.clear();
            for (const auto& owned : go->components()) {
                const Component* c = owned.get();
                const auto add = [&entry, c](PartKind kind, const void* typed) {
                    if (typed) entry.parts.push_back(ObjectParts::Part{kind, c, typed});
                };
                add(PartKind::Collider, dynamic_cast<const Collider*>(c));
                add(PartKind::Obstacle, dynamic_cast<const NavMeshObstacleSource*>(c));
                add(PartKind::Mark, dynamic_cast<const WorldMark*>(c));
                add(PartKind::Line, dynamic_cast<const LineRenderer*>(c));
                add(PartKind::Mesh, dynamic_cast<const TextMesh*>(c));
            }
        }
        for (const ObjectParts::Part& part : entry.parts) {
            if (!part.component->IsAlive()) continue;
            switch (part.kind) {
                case PartKind::Collider:
                    scene.colliders.push_back(static_cast<const Collider*>(part.typed));
                    break;
                case PartKind::Obstacle:
                    scene.obstacles.push_back(static_cast<const NavMeshObstacleSource*>(part.typed));
                    break;
                case PartKind::Mark:
                    scene.marks.push_back(static_cast<const WorldMark*>(part.typed));
                    break;
                case PartKind::Line:
                    scene.lines.push_back(static_cast<const LineRenderer*>(part.typed));
                    break;
                case PartKind::Mesh:
                    scene.meshes.push_back(static_cast<const TextMesh*>(part.typed));
                    break;
            }
        }
    }
    return scene;
}

struct Shapes {
    std::vector<Item> floors;
    std::vector<Item> zones;
    // Flat marks on the ground (warnings, discs, arrows), over the floors and zones.
    std::vector<Item> marks;
    std::vector<Item> items;
};

// The shapes one view sees, each list in the order it is painted: floors and the other shapes from back
// to front, except the hero, painted after every other shape so that no enemy or wall nearer the
// camera hides it (the player must always see where the hero stands).
Shapes Collect(const WorldView& view, const SceneParts& parts) {
    Shapes scene;
    std::vector<Item>& floors = scene.floors;
    std::vector<Item>& zones = scene.zones;
    std::vector<Item>& items = scene.items;
    for (const Collider* collider : parts.colliders) {
        const std::optional<WorldKind> kind = WorldLegend::Classify(*collider);
        if (!kind) continue;
        const GameObject& go = *collider->gameObject();
        if (!InMask(view, go)) continue;
        if (const auto* mark = go.GetComponent<WorldMark>(); mark && mark->hidesColliders) continue;
        const Transform& t = *go.transform();
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            Item item = BoxItem(*kind, go, box->center.get(), box->size.get(), view);
            (*kind == WorldKind::Floor ? floors : *kind == WorldKind::Zone ? zones : items).push_back(item);
            continue;
        }
        Item item;
        item.kind = *kind;
        item.object = &go;
        const Vector3 scale = t.lossyScale();
        const float across = std::max(std::abs(scale.x), std::abs(scale.z));
        if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider)) {
            item.centre = t.TransformPoint(sphere->center.get());
            item.radius = sphere->radius.get() * std::max(across, std::abs(scale.y));
            item.halfHeight = item.radius;
        } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
            item.centre = t.TransformPoint(capsule->center.get());
            item.radius = capsule->radius.get() * across;
            item.halfHeight = std::max(capsule->height.get() * std::abs(scale.y) * 0.5f, item.radius);
        }
        item.depth = view.Depth(item.centre);
        items.push_back(item);
    }
    for (const NavMeshObstacleSource* source : parts.obstacles) {
        const GameObject& go = *source->gameObject();
        if (go.GetComponent<Collider>() || !InMask(view, go)) continue;
        items.push_back(BoxItem(WorldKind::Water, go, source->center, source->size, view));
    }
    for (const WorldMark* mark : parts.marks) {
        const GameObject& go = *mark->gameObject();
        if (!InMask(view, go)) continue;
        Item item;
        item.kind = WorldKind::Character;
        item.object = &go;
        item.mark = mark;
        item.centre = go.transform()->position();
        item.radius = mark->radius;
        item.halfHeight = mark->height * 0.5f;
        item.depth = view.Depth(item.centre);
        const bool standing =
            mark->shape == WorldMark::Shape::Figure || mark->shape == WorldMark::Shape::Column;
        (standing ? items : scene.marks).push_back(item);
    }
    auto farFirst = [](const Item& a, const Item& b) { return a.depth > b.depth; };
    std::stable_sort(floors.begin(), floors.end(), farFirst);
    std::stable_sort(scene.marks.begin(), scene.marks.end(), farFirst);
    std::stable_sort(items.begin(), items.end(), farFirst);
    std::stable_partition(items.begin(), items.end(),
                          [](const Item& item) { return item.kind != WorldKind::Hero; });
    return scene;
}

}  // namespace

std::vector<const GameObject*> WorldPainter::PaintOrder(const WorldView& view) {
    const Shapes scene = Collect(view, ScanParts());
    std::vector<const GameObject*> order;
    for (const auto* list : {&scene.floors, &scene.zones, &scene.marks, &scene.items}) {
        for (const Item& item : *list) order.push_back(item.object);
    }
    return order;
}

std::vector<Vector2> WorldPainter::ArrowOutline(const WorldView& view, const GameObject& object) {
    const Shapes scene = Collect(view, ScanParts());
    for (const Item& item : scene.items) {
        if (item.object == &object && !item.box) return ArrowPoints(view, item);
    }
    return {};
}

std::optional<Vector3> WorldPainter::FloorsCentre() {
    Vector3 sum;
    int32_t floors = 0;
    for (const Collider* collider : ScanParts().colliders) {
        const auto* box = dynamic_cast<const BoxCollider*>(collider);
        if (!box || WorldLegend::Classify(*box) != WorldKind::Floor) continue;
        sum = sum + box->transform()->TransformPoint(box->center.get());
        ++floors;
    }
    if (floors == 0) return std::nullopt;
    return sum * (1.0f / static_cast<float>(floors));
}

void WorldPainter::Paint(PaintTarget& target, TextPainter& text, const WorldView& view,
                         const HealthReader& health) {
    const SceneParts parts = ScanParts();
    const Shapes scene = Collect(view, parts);
    for (const Item& item : scene.floors) PaintBox(target, view, item);
    for (const Item& item : scene.zones) PaintZone(target, view, item);
    for (const Item& item : scene.marks) PaintMark(target, view, item);
    for (const LineRenderer* line : parts.lines) {
        if (line->enabled() && InMask(view, *line->gameObject())) PaintLine(target, view, *line);
    }
    // A character with several round colliders (a body and its contact trigger) is one character with
    // one health bar: the bar goes over its tallest shape.
    std::unordered_map<const GameObject*, const Item*> barOver;
    for (const Item& item : scene.items) {
        if (item.mark || item.box) continue;
        const Item*& tallest = barOver[item.object];
        if (!tallest || item.centre.y + item.halfHeight > tallest->centre.y + tallest->halfHeight)
            tallest = &item;
    }
    for (const Item& item : scene.items) {
        if (item.mark) {
            PaintMark(target, view, item);
        } else if (item.box) {
            PaintBox(target, view, item);
        } else {
            PaintRound(target, view, item, health, barOver[item.object] == &item);
        }
    }
    for (const auto* list : {&scene.marks, &scene.items}) {
        for (const Item& item : *list) {
            if (item.mark) PaintCaption(target, text, view, item);
        }
    }
    for (const TextMesh* mesh : parts.meshes) {
        if (InMask(view, *mesh->gameObject())) PaintTextMesh(target, text, view, *mesh);
    }
}

}  // namespace engine
