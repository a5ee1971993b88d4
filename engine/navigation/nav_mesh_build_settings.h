#pragma once

#include <cstdint>

namespace engine {

// How the walkable surface is split into regions before it becomes polygons.
enum class NavMeshPartition : int32_t {
    // Smooth regions, the best polygons; the slowest of the three (still fine for rooms).
    Watershed = 0,
    // Fast, but long thin polygons.
    Monotone = 1,
    // Non-overlapping layers; between the other two.
    Layers = 2,
};

// The agent the mesh is built for and the voxel grid it is built on. Lengths are in world units,
// angles in degrees. The defaults suit the game's rooms: a 12 x 20 room builds in a few milliseconds.
struct NavMeshBuildSettings {
    // Walkable area keeps this far from walls and carved obstacles.
    float agentRadius = 0.5f;
    // Clearance needed under ceilings and overhangs.
    float agentHeight = 2.0f;
    // Highest step an agent walks up.
    float agentClimb = 0.4f;
    // Steepest walkable slope.
    float agentSlope = 45.0f;
    // Horizontal and vertical size of one voxel. The walkable area's clearance is the agent radius
    // rounded up to whole voxels (0.6 for the default radius, with 0.2 as with 0.15).
    float voxelSize = 0.2f;
    float voxelHeight = 0.1f;
    // Islands smaller than this (square units) are dropped; regions smaller than mergeRegionArea are
    // merged into their neighbours.
    float minRegionArea = 1.0f;
    float mergeRegionArea = 9.0f;
    // Longest polygon edge along the border, and how far a simplified border may stray (in voxels).
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    // Vertices per polygon, 3 to 6.
    int32_t vertsPerPoly = 6;
    // Height detail: sample spacing (in voxels, 1 at least) and the largest error allowed (in voxel
    // heights).
    float detailSampleDistance = 6.0f;
    float detailSampleMaxError = 1.0f;
    NavMeshPartition partition = NavMeshPartition::Watershed;
    // A grid larger than this many columns is refused instead of building for seconds; this keeps
    // stray far-away geometry from stalling a room build.
    int64_t maxGridColumns = 4'000'000;
};

}  // namespace engine
