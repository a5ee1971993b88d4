#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Area indices: 0 to 15 are walkable areas (0 is the plain walkable area); a path query's area mask
// has bit n set for area n. kNavMeshNotWalkable marks solid geometry and carved volumes.
inline constexpr int32_t kNavMeshAreaCount = 16;
inline constexpr int32_t kNavMeshNotWalkable = -1;

// A vertical prism with a convex footprint. With area kNavMeshNotWalkable it carves the walkable
// surface it overlaps (widened by the agent radius, and reaching one agent height below its bottom so
// that agents cannot pass under it); with a walkable area it re-labels the surface inside it.
struct NavMeshVolume {
    // Corners of the footprint in the x-z plane (y ignored), in either winding.
    std::vector<Vector2> footprint;
    float minY = 0.0f;
    float maxY = 0.0f;
    int32_t area = kNavMeshNotWalkable;
};

// The geometry a navigation mesh is built from: triangles (walkable where their slope allows) and
// volumes. Positions are in world space.
struct NavMeshBuildInput {
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle. A triangle faces up when its corners run clockwise seen from
    // above (the left-handed, Y-up world): a face's walkability comes from that normal.
    std::vector<int32_t> triangles;
    // One area per triangle (kNavMeshNotWalkable for solid, non-walkable geometry).
    std::vector<int32_t> triangleAreas;
    std::vector<NavMeshVolume> volumes;

    int32_t AddVertex(const Vector3& position);
    // Indices must name vertices already added; a triangle with a bad index is dropped (false).
    bool AddTriangle(int32_t a, int32_t b, int32_t c, int32_t area = 0);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int32_t area = 0);
    // A flat, up-facing rectangle at center.y spanning size.x along x and size.y along z, turned by
    // yaw degrees about the vertical.
    void AddFloor(const Vector3& center, const Vector2& size, int32_t area = 0, float yaw = 0.0f);
    // A box. Walkable: solid geometry whose upward faces are walkable (a floor slab, a platform).
    // Not walkable: an obstacle carved out of whatever surface it stands on.
    void AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, bool walkable,
                int32_t area = 0);
    // A box given by its eight corners, corner i lying at +x when i & 1, +y when i & 2 and +z when
    // i & 4 (any transform of a unit box keeps this order).
    void AddBoxCorners(const std::array<Vector3, 8>& corners, bool walkable, int32_t area = 0);
    // An upright cylinder, centre at mid-height; walkable or carved as for boxes.
    void AddCylinder(const Vector3& center, float radius, float height, bool walkable, int32_t area = 0);
    void AddVolume(NavMeshVolume volume);
    void Append(const NavMeshBuildInput& other);

    bool empty() const { return triangles.empty(); }
    int32_t triangleCount() const { return static_cast<int32_t>(triangles.size() / 3); }
    // Bounds of the triangles' vertices (bad indices skipped); false when there are none.
    bool Bounds(Vector3& min, Vector3& max) const;
};

// The convex hull of a set of points in the plane, counter-clockwise; fewer than three distinct points
// give what is left.
std::vector<Vector2> ConvexHull2D(std::vector<Vector2> points);

}  // namespace engine
