/*
 * Owns the installed mesh and answers path, ray and proximity queries on it. A build gathers
 * geometry and carving volumes, looks for the same layout among the recent ones, runs Recast if
 * there is none, and passes the mesh to Install, which swaps mesh, query object and crowd binding
 * together. Each frame UpdateCarving compares the obstacles with what was last cut and rebuilds
 * from the kept builder when they differ, then the crowd steps. Components register themselves by
 * pointer and must unregister before they are destroyed.
 */
#include "engine/navigation/navigation_system.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/time.h"
#include "engine/navigation/nav_build_key.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_obstacle_source.h"
#include "engine/navigation/nav_mesh_surface_source.h"

namespace engine {

namespace {

constexpr int kQueryNodes = 4096;
// Bounds the polygon and corner buffers; a route through more polygons is cut short and so comes
// back as partial.
constexpr int kMaxPathPolys = 256;

void ToFloats(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromFloats(const float* v) {
    return Vector3(v[0], v[1], v[2]);
}

// Bit n of the mask admits area n, so 5 admits areas 0 and 2, and -1 admits all sixteen. Costs are
// set one index higher because the mesh stores area n as n + 1, leaving 0 for Recast's null area.
dtQueryFilter MakeFilter(int32_t areaMask, const std::array<float, 16>& costs) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<uint32_t>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    for (int i = 0; i < kNavMeshAreaCount; ++i) filter.setAreaCost(i + 1, costs[static_cast<size_t>(i)]);
    return filter;
}

// Search box for the ends of a path query: a little more than the agent radius around the point, an
// agent height up and down.
Vector3 EndpointExtents(const NavMeshBuildSettings& settings) {
    const float horizontal = std::max(1.0f, settings.agentRadius * 2.0f);
    return Vector3(horizontal, std::max(settings.agentHeight, 1.0f), horizontal);
}

bool FindNearest(const dtNavMeshQuery* query, const dtQueryFilter& filter, const Vector3& point,
                 const Vector3& halfExtents, dtPolyRef& ref, Vector3& nearest) {
    ref = 0;
    if (!query) return false;
    float center[3], extents[3], found[3];
    ToFloats(point, center);
    ToFloats(halfExtents, extents);
    // Detour reports success with a zero ref when the box holds no matching polygon, so the ref is
    // tested as well as the status.
    if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, found)) || !ref) {
        ref = 0;
        return false;
    }
    nearest = FromFloats(found);
    return true;
}

int32_t AreaBit(const dtNavMesh* mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!mesh || dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    // The polygon's flags are the same area bits that MakeFilter matches against.
    return poly->flags;
}

// The recent layouts kept: a chapter's rooms are drawn from a handful of arenas and obstacle sets.
constexpr size_t kKeptLayouts = 8;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Footprint relative to a centre, to tell a change of shape from a move.
bool SameShape(const NavMeshVolume& a, const Vector3& ca, const NavMeshVolume& b, const Vector3& cb) {
    constexpr float kTolerance = 1e-3f;
    if (a.footprint.size() != b.footprint.size()) return false;
    if (std::fabs((a.minY - ca.y) - (b.minY - cb.y)) > kTolerance) return false;
    if (std::fabs((a.maxY - ca.y) - (b.maxY - cb.y)) > kTolerance) return false;
    for (size_t i = 0; i < a.footprint.size(); ++i) {
        if (std::fabs((a.footprint[i].x - ca.x) - (b.footprint[i].x - cb.x)) > kTolerance) return false;
        // A footprint point's y holds world z.
        if (std::fabs((a.footprint[i].y - ca.z) - (b.footprint[i].y - cb.z)) > kTolerance) return false;
    }
    return true;
}

}  // namespace

void NavigationSystem::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavigationSystem::NavigationSystem() {
    areaCosts_.fill(1.0f);
    crowd_.SetAreaCosts(areaCosts_);
}

NavigationSystem::~NavigationSystem() {
    // The crowd refers to the mesh and the query: let it go first.
    crowd_.Bind(nullptr, nullptr);
}

NavigationSystem* NavigationSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<NavigationSystem>() : nullptr;
}

void NavigationSystem::BeforeLateUpdate() {
    // Carving goes first so that the crowd steps on a mesh already cut for this frame's obstacles.
    UpdateCarving();
    crowd_.Update(Time::deltaTime());
}

// ---- the mesh ----

bool NavigationSystem::Build(const NavMeshBuildInput& input) {
    return BuildWith(input, settings_);
}

bool NavigationSystem::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    // Stored before the build, so the new settings stay in force for later builds and for query
    // extents even if this one fails.
    settings_ = settings;
    return BuildWith(input, settings_);
}

bool NavigationSystem::BuildFromScene() {
    return BuildWith(CollectSceneInput(), settings_);
}

NavMeshBuildInput NavigationSystem::CollectSceneInput() const {
    NavMeshBuildInput input;
    for (const NavMeshSurfaceSource* source : surfaces_) source->AppendTo(input);
    for (const NavMeshObstacleSource* source : obstacleSources_) source->AppendTo(input);
    return input;
}

// Looks the layout up by its content and builds it only on a miss. If Prepare or BuildPrepared
// fails, nothing but lastError_ changes, so the old mesh, its builder and the carve records still
// match each other.
bool NavigationSystem::BuildWith(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
    std::vector<NavMeshVolume> carved;
    for (const CarveRecord& record : obstacles_) {
        // Reads the obstacle's own flag, since the record's copy may lag until the next
        // UpdateCarving.
        if (record.obstacle->carving) carved.push_back(record.obstacle->WorldVolume());
    }
    NavBuildKey key;
    key.AddAll(input.vertices);
    key.AddAll(input.triangles);
    key.AddAll(input.triangleAreas);
    key.AddVolumes(input.volumes);
    key.AddVolumes(carved);
    key.Add(settings);
    const size_t hash = std::hash<std::string_view>{}(key.bytes());

    std::shared_ptr<NavMeshBuilder> builder;
    std::shared_ptr<const NavMeshData> data;
    for (auto it = layouts_.begin(); it != layouts_.end(); ++it) {
        if (it->hash != hash || it->key != key.bytes()) continue;
        builder = it->builder;
        data = it->data;
        // Moves the match to the most recently used end: a hit on A turns [A, B, C] into [B, C,
        // A]. The pointers are copied out first because the iterator then refers to another entry.
        std::rotate(it, it + 1, layouts_.end());
        break;
    }
    if (!data) {
        auto fresh = std::make_shared<NavMeshBuilder>();
        std::string error;
        if (!fresh->Prepare(input, settings, &error)) {
            lastError_ = error;
            return false;
        }
        std::unique_ptr<NavMeshData> built = fresh->BuildPrepared(carved, &error);
        if (!built) {
            lastError_ = error;
            return false;
        }
        ++layoutBuildCount_;
        builder = std::move(fresh);
        data = std::move(built);
        // The front entry is the least recently used. Dropping it cannot free a mesh in use, as
        // data_ and builder_ share ownership.
        if (layouts_.size() >= kKeptLayouts) layouts_.erase(layouts_.begin());
        layouts_.push_back({hash, std::move(key.bytes()), builder, data});
    }
    // Records what this mesh was cut with, so that the next UpdateCarving finds no difference and
    // does not rebuild it.
    for (CarveRecord& record : obstacles_) {
        record.carved = record.obstacle->carving;
        if (record.carved) {
            record.center = record.obstacle->WorldCenter();
            record.volume = record.obstacle->WorldVolume();
        }
    }
    carveDirty_ = false;
    lastError_.clear();
    // Carving rebuilds through this shared builder produce new data, so the cached layout keeps
    // its own mesh.
    builder_ = std::move(builder);
    Install(std::move(data));
    return true;
}

// Installs mesh and query as a pair or clears both. Queries rely on this: they test only query_
// and then read data_. Null data removes the mesh.
void NavigationSystem::Install(std::shared_ptr<const NavMeshData> data) {
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    if (data) {
        query.reset(dtAllocNavMeshQuery());
        if (!query || dtStatusFailed(query->init(data->mesh(), kQueryNodes))) {
            lastError_ = "navigation: could not set up queries on the mesh";
            query.reset();
            data.reset();
        }
    }
    // The crowd moves its agents over while the old mesh is still alive, then the old one goes.
    crowd_.Bind(data.get(), query.get());
    // The old query refers to the old mesh, so it is released before data_ lets that mesh go.
    query_ = std::move(query);
    data_ = std::move(data);
    if (data_) ++buildCount_;
}

void NavigationSystem::RemoveAllNavMeshData() {
    // Without a builder, UpdateCarving has nothing to rebuild from, so moving obstacles cannot
    // bring the mesh back. The cached layouts remain for a later Build.
    builder_.reset();
    for (CarveRecord& record : obstacles_) record.carved = false;
    carveDirty_ = false;
    Install(nullptr);
}

// The first loop looks for differences from the installed mesh; the second, run only when a
// rebuild is due, takes new records of all carving obstacles.
void NavigationSystem::UpdateCarving() {
    bool dirty = carveDirty_;
    for (CarveRecord& record : obstacles_) {
        NavMeshObstacle& obstacle = *record.obstacle;
        // An obstacle is either steered around by the crowd or cut from the mesh, so switching the
        // flag moves it from one to the other.
        if (obstacle.carving != record.carving) {
            record.carving = obstacle.carving;
            if (record.carving) {
                crowd_.RemoveObstacle(obstacle);
            } else {
                crowd_.AddObstacle(obstacle);
            }
        }
        if (!record.carving) {
            // Carving was turned off while its hole is still in the mesh, so the hole has to be
            // filled.
            if (record.carved) dirty = true;
            continue;
        }
        if (!record.carved) {
            dirty = true;
            continue;
        }
        const Vector3 center = obstacle.WorldCenter();
        // Clamped because squaring a negative threshold would make it positive.
        const float threshold = std::max(0.0f, obstacle.carvingMoveThreshold);
        // Distance is measured from where the obstacle was last cut, not from the last frame, so
        // slow drift adds up: with threshold 0.1, steps of 0.03 trigger a rebuild on the fourth,
        // at 0.12.
        if ((center - record.center).sqrMagnitude() > threshold * threshold) {
            dirty = true;
            continue;
        }
        if (!SameShape(obstacle.WorldVolume(), center, record.volume, record.center)) dirty = true;
    }
    // With no builder the change is dropped safely, since the next Build reads the obstacles
    // itself.
    if (!dirty || !builder_) {
        carveDirty_ = false;
        return;
    }
    std::vector<NavMeshVolume> carved;
    for (CarveRecord& record : obstacles_) {
        // Records are updated before the build, so a failed one is not retried every frame.
        // Obstacles still under their threshold are refreshed too, because the rebuild cuts them
        // where they now stand.
        record.carved = record.carving;
        if (!record.carving) continue;
        record.center = record.obstacle->WorldCenter();
        record.volume = record.obstacle->WorldVolume();
        carved.push_back(record.volume);
    }
    carveDirty_ = false;
    std::string error;
    std::unique_ptr<NavMeshData> data = builder_->BuildPrepared(carved, &error);
    // Carving everything away leaves no mesh, which is what the agents should see.
    lastError_ = data ? std::string() : error;
    // Null data removes the mesh but builder_ stays, so the next obstacle change can produce one
    // again.
    Install(std::move(data));
}

// ---- queries ----

bool NavigationSystem::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                                      int32_t areaMask) const {
    hit = NavMeshHit{};
    // The negated comparison also turns away NaN.
    if (!query_ || !(maxDistance >= 0.0f) || !Finite(source)) return false;
    // An infinite reach needs a finite search box.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const dtQueryFilter filter = MakeFilter(areaMask, areaCosts_);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!FindNearest(query_.get(), filter, source, Vector3(reach, reach, reach), ref, nearest)) return false;
    const float distance = Vector3::Distance(source, nearest);
    // The search box reaches past the sphere at its corners: with maxDistance 1, a point offset by
    // (0.8, 0, 0.8) is in the box but 1.13 away.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.normal = Vector3::up;
    hit.distance = distance;
    hit.mask = AreaBit(data_->mesh(), ref);
    hit.hit = true;
    return true;
}

// Snaps both ends to the mesh, finds a corridor of polygons between them, then pulls a straight
// path through it to get the corners. The path is cleared first, so every failure leaves it
// PathInvalid.
bool NavigationSystem::CalculatePath(const Vector3& source, const Vector3& target, int32_t areaMask,
                                     NavMeshPath& path) const {
    path.ClearCorners();
    if (!query_ || !Finite(source) || !Finite(target)) return false;
    const dtQueryFilter filter = MakeFilter(areaMask, areaCosts_);
    const Vector3 extents = EndpointExtents(settings_);
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!FindNearest(query_.get(), filter, source, extents, startRef, start)) return false;
    if (!FindNearest(query_.get(), filter, target, extents, endRef, end)) return false;

    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    float startPos[3], endPos[3];
    ToFloats(start, startPos);
    ToFloats(end, endPos);
    const dtStatus status =
        query_->findPath(startRef, endRef, startPos, endPos, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour succeeds even when it cannot reach the goal, returning the route to the nearest
    // polygon it found; a last polygon other than the end's reveals this. The path then ends at
    // that polygon's closest point to the target.
    const bool partial = polys[count - 1] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(query_->closestPointOnPoly(polys[count - 1], endPos, closest, nullptr)))
            return false;
        dtVcopy(endPos, closest);
    }
    float corners[kMaxPathPolys * 3];
    unsigned char flags[kMaxPathPolys];
    dtPolyRef refs[kMaxPathPolys];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(startPos, endPos, polys, count, corners, flags, refs,
                                                &cornerCount, kMaxPathPolys, 0))) {
        return false;
    }
    path.corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromFloats(&corners[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Walks a straight line over the surface and, unlike the other queries, returns true when the way
// is blocked. An unobstructed ray returns false but still fills in the end position, distance and
// mask.
bool NavigationSystem::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                               int32_t areaMask) const {
    hit = NavMeshHit{};
    if (!query_ || !Finite(source) || !Finite(target)) return false;
    const dtQueryFilter filter = MakeFilter(areaMask, areaCosts_);
    dtPolyRef startRef = 0;
    Vector3 start;
    if (!FindNearest(query_.get(), filter, source, EndpointExtents(settings_), startRef, start)) {
        // Nothing to walk from: blocked where it starts.
        hit.position = source;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    float startPos[3], endPos[3], normal[3] = {0.0f, 0.0f, 0.0f};
    ToFloats(start, startPos);
    ToFloats(target, endPos);
    // Detour casts the ray in the ground plane, so the target's height plays no part; the end
    // point's height is looked up afterwards.
    endPos[1] = startPos[1];
    float t = 0.0f;
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    if (dtStatusFailed(query_->raycast(startRef, startPos, endPos, &filter, &t, normal, visited,
                                       &visitedCount, kMaxPathPolys))) {
        return false;
    }
    // Detour leaves t very large when the ray reaches its end. A t of 0.25 on a ray from x = 0 to
    // x = 8 stops at x = 2.
    const bool blocked = t <= 1.0f;
    const float along = blocked ? t : 1.0f;
    float point[3];
    dtVlerp(point, startPos, endPos, along);
    float height = point[1];
    // If the lookup fails, the point keeps the start's height.
    if (visitedCount > 0) query_->getPolyHeight(visited[visitedCount - 1], point, &height);
    point[1] = height;
    hit.position = FromFloats(point);
    hit.normal = blocked ? FromFloats(normal) : Vector3::zero;
    // Measured from the snapped start, not from the source.
    hit.distance = Vector3::Distance(start, hit.position);
    hit.mask = visitedCount > 0 ? AreaBit(data_->mesh(), visited[visitedCount - 1]) : 0;
    hit.hit = blocked;
    return blocked;
}

bool NavigationSystem::FindClosestEdge(const Vector3& source, NavMeshHit& hit, int32_t areaMask) const {
    hit = NavMeshHit{};
    if (!query_ || !Finite(source)) return false;
    const dtQueryFilter filter = MakeFilter(areaMask, areaCosts_);
    dtPolyRef ref = 0;
    Vector3 start;
    if (!FindNearest(query_.get(), filter, source, EndpointExtents(settings_), ref, start)) return false;
    float center[3], position[3], normal[3];
    ToFloats(start, center);
    float distance = 0.0f;
    const Vector3 span = data_->boundsMax() - data_->boundsMin();
    // The diagonal of the build bounds lets the search reach an edge anywhere on the mesh.
    const float radius = std::max(1.0f, span.magnitude());
    if (dtStatusFailed(
            query_->findDistanceToWall(ref, center, radius, &filter, &distance, position, normal))) {
        return false;
    }
    hit.position = FromFloats(position);
    hit.normal = FromFloats(normal);
    hit.distance = distance;
    // The area is that of the polygon under the source, not of one beside the edge.
    hit.mask = AreaBit(data_->mesh(), ref);
    hit.hit = true;
    return true;
}

void NavigationSystem::SetAreaCost(int32_t area, float cost) {
    // Detour's search estimates the remaining cost from straight-line distance, so a cost below 1
    // could make it miss the cheapest route. The negated test also rejects NaN.
    if (area < 0 || area >= kNavMeshAreaCount || !(cost >= 1.0f) || !std::isfinite(cost)) return;
    areaCosts_[static_cast<size_t>(area)] = cost;
    crowd_.SetAreaCosts(areaCosts_);
}

float NavigationSystem::GetAreaCost(int32_t area) const {
    if (area < 0 || area >= kNavMeshAreaCount) return 1.0f;
    return areaCosts_[static_cast<size_t>(area)];
}

// ---- registration ----

void NavigationSystem::AddSurfaceSource(NavMeshSurfaceSource& source) {
    // Registering twice is harmless; a second entry would add the same geometry twice to a build.
    if (std::find(surfaces_.begin(), surfaces_.end(), &source) == surfaces_.end())
        surfaces_.push_back(&source);
}

void NavigationSystem::RemoveSurfaceSource(NavMeshSurfaceSource& source) {
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), &source), surfaces_.end());
}

void NavigationSystem::AddObstacleSource(NavMeshObstacleSource& source) {
    if (std::find(obstacleSources_.begin(), obstacleSources_.end(), &source) == obstacleSources_.end()) {
        obstacleSources_.push_back(&source);
    }
}

void NavigationSystem::RemoveObstacleSource(NavMeshObstacleSource& source) {
    obstacleSources_.erase(std::remove(obstacleSources_.begin(), obstacleSources_.end(), &source),
                           obstacleSources_.end());
}

void NavigationSystem::AddObstacle(NavMeshObstacle& obstacle) {
    for (const CarveRecord& record : obstacles_) {
        if (record.obstacle == &obstacle) return;
    }
    CarveRecord record;
    record.obstacle = &obstacle;
    // The record's carved flag stays false, which is how the next UpdateCarving notices a new
    // carving obstacle.
    record.carving = obstacle.carving;
    obstacles_.push_back(record);
    if (!record.carving) crowd_.AddObstacle(obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        if (obstacles_[i].obstacle != &obstacle) continue;
        // The record is about to go, so this flag is what remains to say that its hole must be
        // filled.
        if (obstacles_[i].carved) carveDirty_ = true;
        // The record's flag, not the obstacle's, tells whether the crowd holds it: a switch made
        // since the last UpdateCarving has not been applied yet.
        if (!obstacles_[i].carving) crowd_.RemoveObstacle(obstacle);
        obstacles_.erase(obstacles_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace engine
