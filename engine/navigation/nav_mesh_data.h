#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_build_settings.h"

class dtNavMesh;

namespace engine {

// A built navigation mesh: one Detour tile covering the build bounds, with the settings it was built
// for. Queries and crowds borrow the mesh; it must outlive them.
class NavMeshData {
public:
    NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings, const Vector3& boundsMin,
                const Vector3& boundsMax, int32_t polygonCount, int32_t vertexCount);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh* mesh() const { return mesh_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }
    int32_t polygonCount() const { return polygonCount_; }
    int32_t vertexCount() const { return vertexCount_; }

private:
    dtNavMesh* mesh_ = nullptr;
    NavMeshBuildSettings settings_;
    Vector3 boundsMin_;
    Vector3 boundsMax_;
    int32_t polygonCount_ = 0;
    int32_t vertexCount_ = 0;
};

}  // namespace engine
