#include "engine/navigation/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "engine/math/mathf.h"
#include "engine/navigation/nav_build_key.h"

namespace engine {

namespace {

// Collects Recast's error messages so that a failed build can say why.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) return;
        if (!errors.empty()) errors += "; ";
        errors.append(msg, static_cast<size_t>(std::max(0, len)));
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* hf) const { rcFreeHeightField(hf); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* chf) const { rcFreeCompactHeightfield(chf); }
};
struct ContourDeleter {
    void operator()(rcContourSet* cset) const { rcFreeContourSet(cset); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

void SetError(std::string* error, std::string message) {
    if (error) *error = "navigation: " + std::move(message);
}

std::string WithRecast(const char* step, const BuildContext& ctx) {
    std::string message = step;
    if (!ctx.errors.empty()) message += " (" + ctx.errors + ")";
    return message;
}

// The walkable area index of an input area, as Recast stores it: 1 + the area (0 is Recast's
// "nothing here").
unsigned char RecastArea(int32_t area) {
    return static_cast<unsigned char>(area + 1);
}

void MarkVolume(BuildContext& ctx, rcCompactHeightfield& chf, const NavMeshVolume& volume, float minY,
                float maxY, unsigned char area) {
    std::vector<float> verts;
    verts.reserve(volume.footprint.size() * 3);
    for (const Vector2& corner : volume.footprint) {
        verts.push_back(corner.x);
        verts.push_back(0.0f);
        verts.push_back(corner.y);
    }
    rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(volume.footprint.size()), minY, maxY, area,
                         chf);
}

// Values of recent builds by their build key, shared by every engine of the process. When full it starts
// afresh: the few layouts a game builds again fill it again at once.
template <typename Value>
class KeptByKey {
public:
    explicit KeptByKey(size_t kept) : kept_(kept) {}
    // Copies the value kept under `key` into `out`; false (and `out` untouched) when none is.
    bool Find(const std::string& key, Value& out) {
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        if (it == values_.end()) return false;
        out = it->second;
        return true;
    }
    void Keep(std::string key, Value value) {
        std::lock_guard lock(mutex_);
        if (values_.size() >= kept_) values_.clear();
        values_.emplace(std::move(key), std::move(value));
    }

private:
    const size_t kept_;
    std::mutex mutex_;
    std::unordered_map<std::string, Value> values_;
};

// Packed meshes of recent builds by their key. A game builds the same few room layouts again and again
// (each room of a chapter from its template); their meshes come from here instead of from Recast.
struct BuiltTile {
    std::vector<unsigned char> data;
    int32_t polygons = 0;
    int32_t vertices = 0;
};

KeptByKey<BuiltTile>& RecentTiles() {
    static KeptByKey<BuiltTile> tiles(64);
    return tiles;
}

// The compact heightfield of a rasterised room, before any volume is carved or marked, by the key of
// what the rasterisation and the compaction read. The rooms of a chapter share their arena (floor and
// walls) and differ in their obstacles, which are volumes: each of them starts from a copy of the same
// field instead of rasterising and compacting the arena again.
using SharedCompact = std::shared_ptr<const rcCompactHeightfield>;

SharedCompact ShareCompact(rcCompactHeightfield* chf) {
    return SharedCompact(chf, [](const rcCompactHeightfield* field) {
        rcFreeCompactHeightfield(const_cast<rcCompactHeightfield*>(field));
    });
}

KeptByKey<SharedCompact>& RecentSolids() {
    static KeptByKey<SharedCompact> solids(16);
    return solids;
}

// A working copy of a compact heightfield, as rcBuildCompactHeightfield would have left it.
std::unique_ptr<rcCompactHeightfield, CompactDeleter> CopyCompact(const rcCompactHeightfield& from) {
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf) return chf;
    chf->width = from.width;
    chf->height = from.height;
    chf->spanCount = from.spanCount;
    chf->walkableHeight = from.walkableHeight;
    chf->walkableClimb = from.walkableClimb;
    chf->borderSize = from.borderSize;
    chf->maxDistance = from.maxDistance;
    chf->maxRegions = from.maxRegions;
    rcVcopy(chf->bmin, from.bmin);
    rcVcopy(chf->bmax, from.bmax);
    chf->cs = from.cs;
    chf->ch = from.ch;
    auto copy = [](const auto* source, size_t count, auto*& target) {
        using T = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<decltype(target)>>>;
        if (!source) return true;
        target = static_cast<T*>(rcAlloc(sizeof(T) * std::max<size_t>(count, 1), RC_ALLOC_PERM));
        if (!target) return false;
        std::memcpy(target, source, sizeof(T) * count);
        return true;
    };
    const auto cells = static_cast<size_t>(from.width) * static_cast<size_t>(from.height);
    const auto spans = static_cast<size_t>(from.spanCount);
    if (!copy(from.cells, cells, chf->cells) || !copy(from.spans, spans, chf->spans) ||
        !copy(from.dist, spans, chf->dist) || !copy(from.areas, spans, chf->areas)) {
        chf.reset();
    }
    return chf;
}

// A Detour mesh over its own copy of a packed tile.
dtNavMesh* MeshOver(const std::vector<unsigned char>& packed) {
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(packed.size()), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, packed.data(), packed.size());
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) {
        dtFree(data);
        return nullptr;
    }
    if (dtStatusFailed(mesh->init(data, static_cast<int>(packed.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

}  // namespace

struct NavMeshBuilder::Prepared {
    std::string key;  // the rasterised input and the settings the second half reads
    NavMeshBuildSettings settings;
    rcConfig config{};
    // The rasterised geometry until its compact field is made; then the shared field alone.
    std::string solidKey;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid;
    SharedCompact compact;
    std::vector<NavMeshVolume> volumes;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

NavMeshBuilder::NavMeshBuilder() = default;
NavMeshBuilder::~NavMeshBuilder() = default;

void NavMeshBuilder::Reset() {
    prepared_.reset();
}

const NavMeshBuildSettings& NavMeshBuilder::settings() const {
    static const NavMeshBuildSettings kDefaults;
    return prepared_ ? prepared_->settings : kDefaults;
}

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildInput& input,
                                                   const NavMeshBuildSettings& settings, std::string* error) {
    NavMeshBuilder builder;
    if (!builder.Prepare(input, settings, error)) return nullptr;
    return builder.BuildPrepared({}, error);
}

bool NavMeshBuilder::Prepare(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                             std::string* error) {
    prepared_.reset();
    const NavMeshBuildSettings& s = settings;
    if (!(s.voxelSize > 0.0f) || !(s.voxelHeight > 0.0f) || !(s.agentHeight > 0.0f) ||
        !(s.agentRadius >= 0.0f) || !(s.agentClimb >= 0.0f) || !std::isfinite(s.voxelSize) ||
        !std::isfinite(s.voxelHeight)) {
        SetError(error, "build settings need a positive voxel size and agent height");
        return false;
    }
    if (s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON) {
        SetError(error, "vertsPerPoly must lie between 3 and " + std::to_string(DT_VERTS_PER_POLYGON));
        return false;
    }
    if (input.triangles.size() % 3 != 0) {
        SetError(error, "the triangle list is not a multiple of three indices");
        return false;
    }
    const size_t triangleCount = input.triangles.size() / 3;
    if (!input.triangleAreas.empty() && input.triangleAreas.size() != triangleCount) {
        SetError(error, "there must be one area per triangle");
        return false;
    }
    if (triangleCount == 0) {
        SetError(error, "nothing to build: no triangles");
        return false;
    }

    // Vertices and per-triangle areas in Recast's form. Walkability: a walkable area on a face no
    // steeper than the agent's slope.
    std::vector<float> verts;
    verts.reserve(input.vertices.size() * 3);
    for (const Vector3& v : input.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            SetError(error, "a vertex is not finite");
            return false;
        }
        verts.push_back(v.x);
        verts.push_back(v.y);
        verts.push_back(v.z);
    }
    const auto vertexCount = static_cast<int32_t>(input.vertices.size());
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    const float walkableCos = std::cos(Mathf::Clamp(s.agentSlope, 0.0f, 90.0f) * Mathf::Deg2Rad);
    float anchorY = std::numeric_limits<float>::max();
    for (size_t t = 0; t < triangleCount; ++t) {
        const int32_t ia = input.triangles[t * 3], ib = input.triangles[t * 3 + 1],
                      ic = input.triangles[t * 3 + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
            SetError(error, "triangle " + std::to_string(t) + " names a vertex that does not exist");
            return false;
        }
        const int32_t area = input.triangleAreas.empty() ? 0 : input.triangleAreas[t];
        if (area == kNavMeshNotWalkable) continue;
        if (area < 0 || area >= kNavMeshAreaCount) {
            SetError(error, "triangle " + std::to_string(t) + " has area " + std::to_string(area) +
                                ", outside 0.." + std::to_string(kNavMeshAreaCount - 1));
            return false;
        }
        const Vector3& a = input.vertices[static_cast<size_t>(ia)];
        const Vector3& b = input.vertices[static_cast<size_t>(ib)];
        const Vector3& c = input.vertices[static_cast<size_t>(ic)];
        const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
        if (normal.y < walkableCos || normal.y <= 0.0f) continue;
        areas[t] = RecastArea(area);
        anchorY = std::min(anchorY, std::max({a.y, b.y, c.y}));
    }
    for (const NavMeshVolume& volume : input.volumes) {
        if (volume.area != kNavMeshNotWalkable && (volume.area < 0 || volume.area >= kNavMeshAreaCount)) {
            SetError(error, "a volume has area " + std::to_string(volume.area) + ", outside 0.." +
                                std::to_string(kNavMeshAreaCount - 1));
            return false;
        }
    }
    if (anchorY == std::numeric_limits<float>::max()) {
        SetError(error, "nothing to build: no walkable triangle");
        return false;
    }
    // Every index is known to be good from here.
    Vector3 boundsMin, boundsMax;
    input.Bounds(boundsMin, boundsMax);

    auto prepared = std::make_unique<Prepared>();
    prepared->settings = s;
    rcConfig& cfg = prepared->config;
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    // Recast's detail pass needs a sample spacing: with none it loops past the end of its hull
    // arrays and crashes. Spacings under a voxel are read as one voxel.
    cfg.detailSampleDist =
        cfg.cs * (std::isfinite(s.detailSampleDistance) ? std::max(1.0f, s.detailSampleDistance) : 6.0f);
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    if (cfg.walkableRadius > 254) {
        SetError(error, "the agent radius is too large for the voxel size");
        return false;
    }

    // The grid's floor is placed so that the lowest walkable surface falls just under a voxel top:
    // the mesh then lies within a millimetre of that floor instead of up to a voxel above it.
    const float slack = cfg.ch * 0.01f;
    float base = anchorY - cfg.ch + slack;
    if (base > boundsMin.y) base -= std::ceil((base - boundsMin.y) / cfg.ch) * cfg.ch;
    cfg.bmin[0] = boundsMin.x;
    cfg.bmin[1] = base;
    cfg.bmin[2] = boundsMin.z;
    cfg.bmax[0] = boundsMax.x;
    cfg.bmax[1] = boundsMax.y + cfg.ch;
    cfg.bmax[2] = boundsMax.z;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    cfg.width = std::max(cfg.width, 1);
    cfg.height = std::max(cfg.height, 1);
    const int64_t columns = static_cast<int64_t>(cfg.width) * cfg.height;
    if (columns > s.maxGridColumns || cfg.width >= 0xffff || cfg.height >= 0xffff) {
        char size[64];
        std::snprintf(size, sizeof(size), "%.1f x %.1f", static_cast<double>(boundsMax.x - boundsMin.x),
                      static_cast<double>(boundsMax.z - boundsMin.z));
        SetError(error, std::string("the geometry spans ") + size + " units: " + std::to_string(cfg.width) +
                            " x " + std::to_string(cfg.height) + " voxels is over the limit of " +
                            std::to_string(s.maxGridColumns));
        return false;
    }
    if ((boundsMax.y - base) / cfg.ch >= static_cast<float>(RC_SPAN_MAX_HEIGHT - cfg.walkableHeight)) {
        SetError(error, "the geometry is too tall for the voxel height");
        return false;
    }

    NavBuildKey key;
    key.AddAll(verts);
    key.AddAll(input.triangles);
    key.AddAll(areas);
    key.Add(cfg);
    prepared->solidKey = key.bytes();
    RecentSolids().Find(prepared->solidKey, prepared->compact);
    if (!prepared->compact) {
        BuildContext ctx;
        prepared->solid.reset(rcAllocHeightfield());
        if (!prepared->solid || !rcCreateHeightfield(&ctx, *prepared->solid, cfg.width, cfg.height, cfg.bmin,
                                                     cfg.bmax, cfg.cs, cfg.ch)) {
            SetError(error, WithRecast("could not allocate the heightfield", ctx));
            return false;
        }
        if (!rcRasterizeTriangles(&ctx, verts.data(), vertexCount, input.triangles.data(), areas.data(),
                                  static_cast<int>(triangleCount), *prepared->solid, cfg.walkableClimb)) {
            SetError(error, WithRecast("could not rasterise the triangles", ctx));
            return false;
        }
        // No ledge filter: it would take one more voxel off every open edge of a floor (the whole
        // border of a room's floor), leaving the walls agentRadius plus a voxel away. The erosion below
        // already keeps agentRadius from every edge, drops included.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *prepared->solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *prepared->solid);
    }
    prepared->volumes = input.volumes;
    key.Add(s.agentHeight);
    key.Add(s.agentRadius);
    key.Add(s.agentClimb);
    key.Add(s.partition);
    key.AddVolumes(input.volumes);
    prepared->key = std::move(key.bytes());
    prepared->boundsMin = Vector3(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]);
    prepared->boundsMax = Vector3(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]);
    prepared_ = std::move(prepared);
    return true;
}

std::unique_ptr<NavMeshData> NavMeshBuilder::BuildPrepared(const std::vector<NavMeshVolume>& extraVolumes,
                                                           std::string* error) {
    if (!prepared_) {
        SetError(error, "nothing prepared to build");
        return nullptr;
    }
    Prepared& p = *prepared_;
    const rcConfig& cfg = p.config;
    const NavMeshBuildSettings& s = p.settings;
    NavBuildKey key;
    key.bytes() = p.key;
    key.AddVolumes(extraVolumes);
    BuiltTile tile;
    if (RecentTiles().Find(key.bytes(), tile)) {
        if (dtNavMesh* mesh = MeshOver(tile.data))
            return std::make_unique<NavMeshData>(mesh, s, p.boundsMin, p.boundsMax, tile.polygons,
                                                 tile.vertices);
    }
    BuildContext ctx;

    if (!p.compact) {
        std::unique_ptr<rcCompactHeightfield, CompactDeleter> base(rcAllocCompactHeightfield());
        if (!base || !p.solid ||
            !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid, *base)) {
            SetError(error, WithRecast("could not build the compact heightfield", ctx));
            return nullptr;
        }
        p.compact = ShareCompact(base.release());
        p.solid.reset();
        RecentSolids().Keep(p.solidKey, p.compact);
    }
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf = CopyCompact(*p.compact);
    if (!chf) {
        SetError(error, "could not copy the compact heightfield");
        return nullptr;
    }
    // Carving before erosion, so that carved holes keep the agent radius clear around them like walls.
    // A carved volume also reaches one agent height below its bottom: nothing walks under it.
    auto forEachVolume = [&](auto&& visit) {
        for (const NavMeshVolume& volume : p.volumes) visit(volume);
        for (const NavMeshVolume& volume : extraVolumes) {
            if (volume.footprint.size() >= 3) visit(volume);
        }
    };
    forEachVolume([&](const NavMeshVolume& volume) {
        if (volume.area != kNavMeshNotWalkable) return;
        MarkVolume(ctx, *chf, volume, volume.minY - s.agentHeight, volume.maxY + s.agentClimb, RC_NULL_AREA);
    });
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        SetError(error, WithRecast("could not erode the walkable area", ctx));
        return nullptr;
    }
    forEachVolume([&](const NavMeshVolume& volume) {
        if (volume.area == kNavMeshNotWalkable || volume.area < 0 || volume.area >= kNavMeshAreaCount) return;
        MarkVolume(ctx, *chf, volume, volume.minY, volume.maxY, RecastArea(volume.area));
    });

    bool regions = false;
    switch (s.partition) {
        case NavMeshPartition::Monotone:
            regions = rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
        case NavMeshPartition::Layers:
            regions = rcBuildLayerRegions(&ctx, *chf, 0, cfg.minRegionArea);
            break;
        case NavMeshPartition::Watershed:
        default:
            regions = rcBuildDistanceField(&ctx, *chf) &&
                      rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
            break;
    }
    if (!regions) {
        SetError(error, WithRecast("could not partition the walkable area", ctx));
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        SetError(error, WithRecast("could not trace the region contours", ctx));
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        SetError(error, WithRecast("could not build the polygons", ctx));
        return nullptr;
    }
    if (pmesh->npolys == 0) {
        SetError(error, "nothing walkable is left once obstacles and the agent radius are taken off");
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        SetError(error, WithRecast("could not build the height detail", ctx));
        return nullptr;
    }
    // Query filters include polygons by flag: area n carries flag bit n.
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area = pmesh->areas[i];
        pmesh->flags[i] =
            (area >= 1 && area <= kNavMeshAreaCount) ? static_cast<unsigned short>(1u << (area - 1)) : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        SetError(error, "could not pack the mesh (too many vertices or polygons)");
        return nullptr;
    }
    tile.data.assign(data, data + dataSize);
    tile.polygons = pmesh->npolys;
    tile.vertices = pmesh->nverts;
    RecentTiles().Keep(std::move(key.bytes()), std::move(tile));
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) {
        dtFree(data);
        SetError(error, "could not allocate the mesh");
        return nullptr;
    }
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        SetError(error, "could not initialise the mesh");
        return nullptr;
    }
    return std::make_unique<NavMeshData>(mesh, s, p.boundsMin, p.boundsMax, pmesh->npolys, pmesh->nverts);
}

}  // namespace engine
