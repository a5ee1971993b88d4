#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/nav_mesh_build_settings.h"

namespace engine {

// Everything a navigation mesh build reads, as bytes: two builds with equal keys make equal meshes. The
// builder keys its kept fields and tiles by it, the navigation system its kept layouts.
class NavBuildKey {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <typename T>
    void AddAll(const std::vector<T>& values) {
        Add(values.size());
        if (!values.empty())
            bytes_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void Add(const NavMeshVolume& volume) {
        AddAll(volume.footprint);
        Add(volume.minY);
        Add(volume.maxY);
        Add(volume.area);
    }
    void AddVolumes(const std::vector<NavMeshVolume>& volumes) {
        Add(volumes.size());
        for (const NavMeshVolume& volume : volumes) Add(volume);
    }
    // Field by field, so that no padding byte enters the key.
    void Add(const NavMeshBuildSettings& s) {
        for (const float value : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.voxelSize,
                                  s.voxelHeight, s.minRegionArea, s.mergeRegionArea, s.edgeMaxLength,
                                  s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError}) {
            Add(value);
        }
        Add(s.vertsPerPoly);
        Add(s.partition);
        Add(s.maxGridColumns);
    }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
