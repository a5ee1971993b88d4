/*
 * Collects the geometry for a mesh build: a vertex list, triangles as index triples into it with
 * one area each, and volumes made of a footprint and a height range. The shape methods all end in
 * AddVertex, AddTriangle or AddVolume. Walkable boxes and cylinders become triangles that face
 * outwards, while non-walkable ones become a single volume. Triangle indices are positions in the
 * vertex list, so vertices must not be reordered or removed once triangles use them.
 */
#include "engine/navigation/nav_mesh_build_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/math/mathf.h"

namespace engine {

namespace {

constexpr int32_t kCylinderSides = 16;

// Positive when o, a, b turn counter-clockwise, negative when clockwise, zero when they lie on one
// line. For (0,0), (1,0), (0,1) it gives 1.
float Cross2D(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

int32_t NavMeshBuildInput::AddVertex(const Vector3& position) {
    vertices.push_back(position);
    return static_cast<int32_t>(vertices.size()) - 1;
}

bool NavMeshBuildInput::AddTriangle(int32_t a, int32_t b, int32_t c, int32_t area) {
    const auto count = static_cast<int32_t>(vertices.size());
    // Checked before anything is pushed, so a refused triangle leaves triangles at exactly three
    // entries per triangleAreas entry. With 3 vertices, indices 0 to 2 pass and 3 is refused.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) return false;
    triangles.push_back(a);
    triangles.push_back(b);
    triangles.push_back(c);
    triangleAreas.push_back(area);
    return true;
}

void NavMeshBuildInput::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int32_t area) {
    const int32_t ia = AddVertex(a);
    const int32_t ib = AddVertex(b);
    const int32_t ic = AddVertex(c);
    AddTriangle(ia, ib, ic, area);
}

void NavMeshBuildInput::AddFloor(const Vector3& center, const Vector2& size, int32_t area, float yaw) {
    const Quaternion turn = Quaternion::Euler(0.0f, yaw, 0.0f);
    // The absolute values keep the winding: one negative extent would mirror the quad and turn it
    // face down. size.y is the extent along z before the turn.
    const float hx = std::fabs(size.x) * 0.5f;
    const float hz = std::fabs(size.y) * 0.5f;
    const int32_t first = static_cast<int32_t>(vertices.size());
    // Clockwise seen from above: the quad faces up.
    AddVertex(center + turn * Vector3(-hx, 0.0f, -hz));
    AddVertex(center + turn * Vector3(-hx, 0.0f, hz));
    AddVertex(center + turn * Vector3(hx, 0.0f, hz));
    AddVertex(center + turn * Vector3(hx, 0.0f, -hz));
    // The two halves share the diagonal from first to first + 2. Unrotated, this one has edges (0,
    // 0, 2hz) and (2hx, 0, 2hz), whose cross product has y = 4 * hx * hz, so it points up.
    AddTriangle(first, first + 1, first + 2, area);
    AddTriangle(first, first + 2, first + 3, area);
}

void NavMeshBuildInput::AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                               bool walkable, int32_t area) {
    const Vector3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f);
    std::array<Vector3, 8> corners;
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z, so corner 5 is (+x,
    // -y, +z). kFaces in AddBoxCorners relies on this numbering.
    for (int32_t i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                            (i & 4) ? half.z : -half.z);
        corners[static_cast<size_t>(i)] = center + rotation * local;
    }
    AddBoxCorners(corners, walkable, area);
}

void NavMeshBuildInput::AddBoxCorners(const std::array<Vector3, 8>& corners, bool walkable, int32_t area) {
    Vector3 center;
    for (const Vector3& corner : corners) center += corner;
    center /= 8.0f;
    // The volume is an upright prism: the hull of the corners seen from above, from the lowest to
    // the highest corner. A tilted box therefore blocks more than its own shape. The area argument
    // is not used here.
    if (!walkable) {
        NavMeshVolume volume;
        std::vector<Vector2> points;
        volume.minY = corners[0].y;
        volume.maxY = corners[0].y;
        for (const Vector3& corner : corners) {
            points.emplace_back(corner.x, corner.z);
            volume.minY = std::min(volume.minY, corner.y);
            volume.maxY = std::max(volume.maxY, corner.y);
        }
        volume.footprint = ConvexHull2D(std::move(points));
        volume.area = kNavMeshNotWalkable;
        AddVolume(std::move(volume));
        return;
    }
    // Six faces as corner quads; each triangle is turned to face out of the box.
    static constexpr std::array<std::array<int32_t, 4>, 6> kFaces = {{
        {0, 1, 3, 2},  // z-
        {4, 6, 7, 5},  // z+
        {0, 4, 5, 1},  // y-
        {2, 3, 7, 6},  // y+
        {0, 2, 6, 4},  // x-
        {1, 5, 7, 3},  // x+
    }};
    const int32_t first = static_cast<int32_t>(vertices.size());
    for (const Vector3& corner : corners) AddVertex(corner);
    for (const auto& face : kFaces) {
        Vector3 faceCenter;
        for (int32_t index : face) faceCenter += corners[static_cast<size_t>(index)];
        faceCenter /= 4.0f;
        const Vector3 outward = faceCenter - center;
        const std::array<std::array<int32_t, 3>, 2> halves = {
            {{face[0], face[1], face[2]}, {face[0], face[2], face[3]}}};
        // A copy, since halves is const and the swap below must change the order.
        for (auto tri : halves) {
            const Vector3& a = corners[static_cast<size_t>(tri[0])];
            const Vector3& b = corners[static_cast<size_t>(tri[1])];
            const Vector3& c = corners[static_cast<size_t>(tri[2])];
            // The normal in the sense the rasteriser reads it: (b - a) x (c - a).
            const Vector3 normal = Vector3::Cross(b - a, c - a);
            // Swapping two indices reverses the winding, so mirrored corners still give outward
            // faces. In a unit box the y- face starts as 0, 4, 5 with normal (0, 1, 0); outward is
            // (0, -0.5, 0), the dot product is -0.5, and the order becomes 0, 5, 4.
            if (Vector3::Dot(normal, outward) < 0.0f) std::swap(tri[1], tri[2]);
            AddTriangle(first + tri[0], first + tri[1], first + tri[2], area);
        }
    }
}

void NavMeshBuildInput::AddCylinder(const Vector3& center, float radius, float height, bool walkable,
                                    int32_t area) {
    radius = std::fabs(radius);
    const float half = std::fabs(height) * 0.5f;
    if (!walkable) {
        // The polygon around the circle, so the carve covers all of it.
        const float outer = radius / std::cos(Mathf::PI / kCylinderSides);
        // At radius 1 the polygon's corners lie at about 1.02, which puts the middle of each side
        // exactly on the circle.
        NavMeshVolume volume;
        for (int32_t i = 0; i < kCylinderSides; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kCylinderSides;
            volume.footprint.emplace_back(center.x + std::cos(angle) * outer,
                                          center.z + std::sin(angle) * outer);
        }
        volume.minY = center.y - half;
        volume.maxY = center.y + half;
        volume.area = kNavMeshNotWalkable;
        AddVolume(std::move(volume));
        return;
    }
    const int32_t top = AddVertex(Vector3(center.x, center.y + half, center.z));
    const int32_t bottom = AddVertex(Vector3(center.x, center.y - half, center.z));
    // From here top and bottom vertices alternate: side i has its top at ring + 2i and its bottom
    // one after it.
    const int32_t ring = static_cast<int32_t>(vertices.size());
    for (int32_t i = 0; i < kCylinderSides; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / kCylinderSides;
        const float x = center.x + std::cos(angle) * radius;
        const float z = center.z + std::sin(angle) * radius;
        AddVertex(Vector3(x, center.y + half, z));
        AddVertex(Vector3(x, center.y - half, z));
    }
    for (int32_t i = 0; i < kCylinderSides; ++i) {
        // Wraps the last side round to the first: i = 15 gives j = 0.
        const int32_t j = (i + 1) % kCylinderSides;
        const int32_t ti = ring + 2 * i, bi = ring + 2 * i + 1;
        const int32_t tj = ring + 2 * j, bj = ring + 2 * j + 1;
        // Angles grow counter-clockwise seen from above, so (centre, j, i) runs clockwise: up.
        AddTriangle(top, tj, ti, area);
        // Runs the opposite way round to the top, so that the bottom cap faces down.
        AddTriangle(bottom, bi, bj, area);
        AddTriangle(ti, tj, bj, area);
        AddTriangle(ti, bj, bi, area);
    }
}

void NavMeshBuildInput::AddVolume(NavMeshVolume volume) {
    // Fewer than three points enclose no area. This also drops the footprint of a box that is flat
    // when seen from above, whose hull has at most two points.
    if (volume.footprint.size() < 3) return;
    if (volume.minY > volume.maxY) std::swap(volume.minY, volume.maxY);
    volumes.push_back(std::move(volume));
}

void NavMeshBuildInput::Append(const NavMeshBuildInput& other) {
    // Taken before the insert, because the other input's indices count from its own first vertex.
    // With 8 vertices already here, its index 2 becomes 10.
    const auto offset = static_cast<int32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (int32_t index : other.triangles) triangles.push_back(index + offset);
    triangleAreas.insert(triangleAreas.end(), other.triangleAreas.begin(), other.triangleAreas.end());
    volumes.insert(volumes.end(), other.volumes.begin(), other.volumes.end());
}

bool NavMeshBuildInput::Bounds(Vector3& min, Vector3& max) const {
    // Indices that name no vertex are skipped: the builder reports them, the bounds must not read them.
    bool any = false;
    // Only vertices used by triangles count; volumes and unused vertices do not widen the bounds.
    for (int32_t index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) continue;
        const Vector3& v = vertices[static_cast<size_t>(index)];
        // The first valid vertex replaces whatever the caller passed in. When there is none, min
        // and max stay untouched and the result is false.
        min = any ? Vector3::Min(min, v) : v;
        max = any ? Vector3::Max(max, v) : v;
        any = true;
    }
    return any;
}

std::vector<Vector2> ConvexHull2D(std::vector<Vector2> points) {
    // The chain below needs the points ordered by x, then y. Sorting also puts equal points side
    // by side, the only duplicates std::unique removes.
    std::sort(points.begin(), points.end(),
              [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    if (points.size() < 3) return points;
    // Andrew's monotone chain.
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    // Lower side, left to right. Popping on zero as well as on right turns drops points in the
    // middle of a straight edge: of (0,0), (1,0), (2,0) only the ends stay.
    for (const Vector2& p : points) {
        while (k >= 2 && Cross2D(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Upper side, right to left, from the last point but one, as the last is already in the hull.
    // The lower limit keeps this pass from popping points of the finished lower side.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        const Vector2& p = points[i - 1];
        while (k >= lower && Cross2D(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper pass ends on the starting point again, so the last entry is cut. A unit square
    // reaches k = 5 and returns 4 points, counter-clockwise.
    hull.resize(k - 1);
    return hull;
}

}  // namespace engine
