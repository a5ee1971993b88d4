#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

// Static access to the current engine's navigation mesh, in the names game code uses. Every query
// reads false (and an empty or invalid result) when no mesh is built.
class NavMesh {
public:
    NavMesh() = delete;

    // Area mask of every area.
    static constexpr int32_t AllAreas = -1;

    // The mesh point nearest `sourcePosition` within maxDistance (straight-line distance).
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int32_t areaMask);
    // A path between the mesh points nearest the two positions (each within about an agent radius and
    // height). True for a complete or a partial path (status PathPartial: the corners end at the
    // reachable point closest to the target).
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int32_t areaMask,
                              NavMeshPath& path);
    // Walks a straight line over the mesh from the source towards the target (heights follow the
    // mesh). True, with the point where it stopped and the wall's normal, when an edge of the mesh is
    // in the way; false with hit.position at the target when the way is clear.
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                        int32_t areaMask);
    // The nearest edge of the mesh around the source.
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int32_t areaMask);

    // Builds the mesh from the enabled NavMeshSurfaceSource and NavMeshObstacleSource components of
    // the active objects, with the carving obstacles; agents are moved onto the new mesh. A room
    // builder calls it when the room is made and again when its layout changes. False (the previous
    // mesh kept) with lastError() when nothing walkable was found.
    static bool BuildFromScene();
    // Builds from given geometry instead of the scene's sources.
    static bool Build(const NavMeshBuildInput& input);
    static NavMeshBuildInput CollectSceneGeometry();
    static const NavMeshBuildSettings& buildSettings();
    // Settings for the next build.
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
    static void RemoveAllNavMeshData();
    static bool hasNavMesh();
    static const std::string& lastError();

    // Cost of walking a unit across an area (1 or more; 1 by default).
    static void SetAreaCost(int32_t area, float cost);
    static float GetAreaCost(int32_t area);
};

}  // namespace engine
