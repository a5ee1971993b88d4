#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_data.h"

namespace engine {

// Builds a single-tile Detour navigation mesh from triangles and volumes with Recast.
//
// A build has two halves: the solid geometry is rasterised once (Prepare), then the walkable surface
// is carved, partitioned and turned into polygons (BuildPrepared). Carving obstacles change only the
// second half, so a prepared builder rebuilds the mesh for new obstacle positions without
// rasterising the room again.
class NavMeshBuilder {
public:
    NavMeshBuilder();
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    // One whole build. Null with a message in `error` when the input has nothing walkable, is
    // malformed, or its grid would exceed the settings' limit.
    static std::unique_ptr<NavMeshData> Build(const NavMeshBuildInput& input,
                                              const NavMeshBuildSettings& settings,
                                              std::string* error = nullptr);

    bool Prepare(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                 std::string* error = nullptr);
    // Builds from the prepared geometry, its own volumes and `extraVolumes` (the carving obstacles).
    std::unique_ptr<NavMeshData> BuildPrepared(const std::vector<NavMeshVolume>& extraVolumes,
                                               std::string* error = nullptr);
    bool prepared() const { return prepared_ != nullptr; }
    const NavMeshBuildSettings& settings() const;
    void Reset();

private:
    struct Prepared;
    std::unique_ptr<Prepared> prepared_;
};

}  // namespace engine
