#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/crowd_simulation.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_mesh_path.h"

class dtNavMeshQuery;

namespace engine {

class NavMeshObstacle;
class NavMeshObstacleSource;
class NavMeshSurfaceSource;

// The engine's navigation: one mesh, its queries, the crowd of agents, and the sources and carving
// obstacles of the scene. Game code reaches it through the NavMesh facade and the components.
//
// Each frame, after Update and the sequences (BeforeLateUpdate), it rebuilds the mesh if carving
// obstacles changed, then steps the crowd with that frame's scaled delta time, so agents' transforms
// are in place for LateUpdate (cameras following them see this frame's positions).
class NavigationSystem : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    int32_t order() const override { return 50; }
    void BeforeLateUpdate() override;

    // ---- the mesh ----
    // Builds from `input` plus the carving obstacles and installs the result (agents are put back on
    // the new mesh). On failure the previous mesh stays and lastError() says why.
    bool Build(const NavMeshBuildInput& input);
    bool Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings);
    // Builds from the enabled surface and obstacle sources of the active objects.
    bool BuildFromScene();
    NavMeshBuildInput CollectSceneInput() const;
    void RemoveAllNavMeshData();
    bool hasNavMesh() const { return data_ != nullptr; }
    const NavMeshData* data() const { return data_.get(); }
    const NavMeshBuildSettings& buildSettings() const { return settings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }
    const std::string& lastError() const { return lastError_; }
    // Meshes installed so far, carving rebuilds included.
    int32_t buildCount() const { return buildCount_; }
    // Meshes made by Recast for a Build so far. A build from the same geometry, carving obstacles and
    // settings as one of the recent layouts installs that layout's mesh again and is not counted.
    int32_t layoutBuildCount() const { return layoutBuildCount_; }

    // ---- queries (see NavMesh) ----
    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int32_t areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int32_t areaMask,
                       NavMeshPath& path) const;
    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int32_t areaMask) const;
    bool FindClosestEdge(const Vector3& source, NavMeshHit& hit, int32_t areaMask) const;
    void SetAreaCost(int32_t area, float cost);
    float GetAreaCost(int32_t area) const;

    CrowdSimulation& crowd() { return crowd_; }

    // ---- registration, by the components ----
    void AddSurfaceSource(NavMeshSurfaceSource& source);
    void RemoveSurfaceSource(NavMeshSurfaceSource& source);
    void AddObstacleSource(NavMeshObstacleSource& source);
    void RemoveObstacleSource(NavMeshObstacleSource& source);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    // The current engine's system, if one was created.
    static NavigationSystem* Find();

private:
    struct CarveRecord {
        NavMeshObstacle* obstacle = nullptr;
        bool carving = false;
        bool carved = false;  // part of the installed mesh
        Vector3 center;
        NavMeshVolume volume;
    };

    // A mesh built for a room layout, kept so that the layout coming again (a room entered again, a
    // stage played again) installs it instead of building it again. Found by the hash of everything the
    // build reads; the bytes themselves are compared, so a hash collision only costs a build.
    struct BuiltLayout {
        size_t hash = 0;
        std::string key;
        std::shared_ptr<NavMeshBuilder> builder;  // prepared, for carving rebuilds
        std::shared_ptr<const NavMeshData> data;
    };

    bool BuildWith(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings);
    void Install(std::shared_ptr<const NavMeshData> data);
    void UpdateCarving();
    std::vector<NavMeshVolume> CarvedVolumes();

    NavMeshBuildSettings settings_;
    // Holds the rasterised geometry of the last build, for carving rebuilds.
    std::shared_ptr<NavMeshBuilder> builder_;
    std::shared_ptr<const NavMeshData> data_;
    // Most recently used last.
    std::vector<BuiltLayout> layouts_;
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    CrowdSimulation crowd_;
    std::array<float, 16> areaCosts_;
    std::vector<NavMeshSurfaceSource*> surfaces_;
    std::vector<NavMeshObstacleSource*> obstacleSources_;
    std::vector<CarveRecord> obstacles_;
    bool carveDirty_ = false;
    std::string lastError_;
    int32_t buildCount_ = 0;
    int32_t layoutBuildCount_ = 0;
};

}  // namespace engine
