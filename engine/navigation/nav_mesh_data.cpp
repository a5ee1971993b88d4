/*
 * Ties a Detour mesh's lifetime to its NavMeshData: the constructor takes ownership of the pointer
 * and the destructor frees it, so callers must not free it themselves.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <DetourNavMesh.h>

namespace engine {

NavMeshData::NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings, const Vector3& boundsMin,
                         const Vector3& boundsMax, int32_t polygonCount, int32_t vertexCount)
    : mesh_(mesh),
      settings_(settings),
      boundsMin_(boundsMin),
      boundsMax_(boundsMax),
      polygonCount_(polygonCount),
      vertexCount_(vertexCount) {}

NavMeshData::~NavMeshData() {
    if (mesh_) dtFreeNavMesh(mesh_);
}

}  // namespace engine
