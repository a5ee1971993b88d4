#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/physics/aabb_tree.h"
#include "engine/physics/collider_entry.h"

namespace engine::physics_detail {

// A uniform grid over the colliders of the layers that hold no rigidbody (walls, obstacles, floors),
// for the nearest-hit ray: the ray walks the cells it crosses in order (a 3D DDA) and stops as soon as
// the nearest hit found lies before the next cell it would enter. The per-layer trees of such layers
// are poor for rays, because a room's outer walls span the whole room and a ray enters nearly every
// upper node; a cell holds only what lies in it.
//
// Each cell keeps two 32-bit layer masks (every member, solid members only) so that a masked ray skips
// cells without anything it wants, and its members in groups of four, whose boxes and layers are laid
// out lane by lane: the ray tests a whole group at once, without a branch per member, and only the
// members whose box it enters (on a wanted layer) go on. A member spanning several cells is tested
// once per ray (a per-ray stamp). Members whose box is not finite, or that span a large share of the
// cells (a floor), are kept out of the cells and tested by every ray that wants their layer.
//
// The grid holds raw entries: its owner builds it again whenever a member is added, removed, moved or
// changed, before the next walk.
class RayGrid {
public:
    // Cells per grid at most; the cell size grows from kCellSize until the world fits.
    static constexpr int64_t kMaxCells = 32768;
    static constexpr float kCellSize = 2.0f;
    // An axis the members span by this many cells or fewer has a single layer of cells.
    static constexpr int64_t kFlatCells = 3;
    // A member spanning more cells than this is tested by every ray rather than listed in each cell.
    static constexpr int64_t kMaxSpan = 256;

    // Starts a new grid; members are given with Add and the grid is laid out by Finish.
    void Clear();
    // `layer` is the member's layer (0 to 31); `box` its box as the trees have it.
    void Add(ColliderEntry& e, int32_t layer, const TreeBox& box);
    void Finish();

    bool empty() const { return items_.empty(); }
    int32_t memberCount() const { return static_cast<int32_t>(items_.size()); }
    int32_t cellCount() const { return static_cast<int32_t>(cells_.size()); }
    float cellSize() const { return cellSize_; }

    // Calls leaf(entry, best) for every member on a layer of `layerMask` (solid members only when
    // `solidOnly`) whose box the ray enters no later than `best`, in the order of the cells the ray
    // crosses, until no cell left could hold a nearer hit. leaf may lower best. `direction` is the
    // ray's unit direction (the one `ray` was made from).
    template <typename Leaf>
    void RayNearest(const SlabRay& ray, const Vector3& direction, float& best, uint32_t layerMask,
                    bool solidOnly, Leaf&& leaf);

private:
    struct alignas(16) Item {
        TreeBox box;
        ColliderEntry* entry = nullptr;
        uint32_t layerBit = 0;
        bool solid = false;
    };
    struct Cell {
        uint32_t all = 0;    // layers of the members
        uint32_t solid = 0;  // layers of the solid members
        uint32_t begin = 0;  // the cell's groups in groups_
        uint32_t end = 0;
    };
    // Up to four members of one cell. A lane without a member has no layer, so no ray wants it.
    struct alignas(16) Group {
        float min[3][4] = {};  // min[axis][lane]
        float max[3][4] = {};
        uint32_t layerBits[4] = {0, 0, 0, 0};  // the member's layer bit
        uint32_t solidBits[4] = {0, 0, 0, 0};  // the same for solid members, 0 for triggers
        uint32_t member[4] = {0, 0, 0, 0};     // index in items_
        ColliderEntry* entry[4] = {nullptr, nullptr, nullptr, nullptr};  // the member's entry
    };
    // The ray and the wanted layers as the group test takes them: with SSE, each axis's origin and
    // inverse and the layer mask spread over four lanes once per ray, not once per group.
    struct LaneRay {
#if defined(__SSE2__)
        __m128 origin[3];
        __m128 inverse[3];
        __m128i layerMask;
        LaneRay(const SlabRay& ray, uint32_t mask) {
            for (int32_t axis = 0; axis < 3; ++axis) {
                origin[axis] = _mm_set1_ps(ray.origin[axis]);
                inverse[axis] = _mm_set1_ps(ray.inverse[axis]);
            }
            layerMask = _mm_set1_epi32(static_cast<int32_t>(mask));
        }
#else
        const SlabRay& ray;
        uint32_t layerMask;
        LaneRay(const SlabRay& r, uint32_t mask) : ray(r), layerMask(mask) {}
#endif
    };
    // The lanes of `group` on a wanted layer whose box the ray enters no later than best (bit n for
    // lane n), with the entry distances.
    static int32_t EnteredLanes(const Group& group, const LaneRay& ray, float best, bool solidOnly,
                                float entry[4]);

    // The range of cells a box covers along one axis, clamped to the grid.
    void CellRange(const TreeBox& box, int32_t lo[3], int32_t hi[3]) const;
    // Tests one member, once per ray: its layer, its trigger flag, its box, then leaf.
    template <typename Leaf>
    void Visit(uint32_t index, const SlabRay& ray, float& best, uint32_t layerMask, bool solidOnly,
               Leaf& leaf);
    void NextStamp() {
        if (++stamp_ == 0) ClearStamps();
    }
    void ClearStamps();

    std::vector<Item> items_;
    std::vector<uint32_t> stamps_;
    std::vector<Group> groups_;
    std::vector<uint32_t> everywhere_;  // members tested by every ray
    uint32_t everywhereAll_ = 0;
    uint32_t everywhereSolid_ = 0;
    std::vector<Cell> cells_;
    TreeBox bounds_;
    // The grid's corner, its cell size and the last cell along each axis (as floats), four lanes each
    // for the walk's setup.
    alignas(16) float origin_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    alignas(16) float cellSize4_[4] = {kCellSize, kCellSize, kCellSize, kCellSize};
    alignas(16) float inverseCell4_[4] = {1.0f / kCellSize, 1.0f / kCellSize, 1.0f / kCellSize,
                                          1.0f / kCellSize};
    alignas(16) float lastCell_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float cellSize_ = kCellSize;
    int32_t dims_[3] = {0, 0, 0};
    // The change of the cell index per cell along each axis (the fourth lane unused).
    alignas(16) int32_t stride_[4] = {1, 0, 0, 0};
    uint32_t stamp_ = 0;
};

template <typename Leaf>
void RayGrid::Visit(uint32_t index, const SlabRay& ray, float& best, uint32_t layerMask, bool solidOnly,
                    Leaf& leaf) {
    if (stamps_[index] == stamp_) return;
    stamps_[index] = stamp_;
    const Item& item = items_[index];
    if ((item.layerBit & layerMask) == 0 || (solidOnly && !item.solid)) return;
    float entry = 0.0f;
    if (!RayEntersBox(item.box, ray, best, entry)) return;
    leaf(*item.entry, best);
}

inline int32_t RayGrid::EnteredLanes(const Group& group, const LaneRay& ray, float best, bool solidOnly,
                                     float entry[4]) {
#if defined(__SSE2__)
    __m128 enter = _mm_setzero_ps();
    __m128 exit = _mm_set1_ps(best);
    for (int32_t axis = 0; axis < 3; ++axis) {
        const __m128 t1 =
            _mm_mul_ps(_mm_sub_ps(_mm_load_ps(group.min[axis]), ray.origin[axis]), ray.inverse[axis]);
        const __m128 t2 =
            _mm_mul_ps(_mm_sub_ps(_mm_load_ps(group.max[axis]), ray.origin[axis]), ray.inverse[axis]);
        enter = _mm_max_ps(enter, _mm_min_ps(t1, t2));
        exit = _mm_min_ps(exit, _mm_max_ps(t1, t2));
    }
    _mm_store_ps(entry, enter);
    const __m128i bits =
        _mm_load_si128(reinterpret_cast<const __m128i*>(solidOnly ? group.solidBits : group.layerBits));
    const __m128i unwanted = _mm_cmpeq_epi32(_mm_and_si128(bits, ray.layerMask), _mm_setzero_si128());
    return _mm_movemask_ps(_mm_andnot_ps(_mm_castsi128_ps(unwanted), _mm_cmple_ps(enter, exit)));
#else
    int32_t lanes = 0;
    for (int32_t lane = 0; lane < 4; ++lane) {
        float tEnter = 0.0f;
        float tExit = best;
        for (int32_t axis = 0; axis < 3; ++axis) {
            const float t1 = (group.min[axis][lane] - ray.ray.origin[axis]) * ray.ray.inverse[axis];
            const float t2 = (group.max[axis][lane] - ray.ray.origin[axis]) * ray.ray.inverse[axis];
            tEnter = std::max(tEnter, std::min(t1, t2));
            tExit = std::min(tExit, std::max(t1, t2));
        }
        entry[lane] = tEnter;
        const uint32_t bits = solidOnly ? group.solidBits[lane] : group.layerBits[lane];
        if ((bits & ray.layerMask) != 0 && tEnter <= tExit) lanes |= 1 << lane;
    }
    return lanes;
#endif
}

template <typename Leaf>
void RayGrid::RayNearest(const SlabRay& ray, const Vector3& direction, float& best, uint32_t layerMask,
                         bool solidOnly, Leaf&& leaf) {
    if (items_.empty()) return;
    NextStamp();
    if (((solidOnly ? everywhereSolid_ : everywhereAll_) & layerMask) != 0) {
        for (uint32_t index : everywhere_) Visit(index, ray, best, layerMask, solidOnly, leaf);
    }
    if (cells_.empty()) return;
    // The stretch of the ray inside the grid.
    // A ray that starts inside (the usual case) enters at its origin, which keeps the slab test and
    // the division behind the ray's inverse off the way to its first cell.
    float t = 0.0f;
#if defined(__SSE2__)
    // The three axes at once (the fourth lanes are all zero, so inside).
    const __m128 from = _mm_load_ps(ray.origin);
    const bool inside = _mm_movemask_ps(_mm_and_ps(_mm_cmpge_ps(from, _mm_load_ps(bounds_.min)),
                                                   _mm_cmple_ps(from, _mm_load_ps(bounds_.max)))) == 0xf;
#else
    const bool inside = ray.origin[0] >= bounds_.min[0] && ray.origin[0] <= bounds_.max[0] &&
                        ray.origin[1] >= bounds_.min[1] && ray.origin[1] <= bounds_.max[1] &&
                        ray.origin[2] >= bounds_.min[2] && ray.origin[2] <= bounds_.max[2];
#endif
    if (!inside && !RayEntersBox(bounds_, ray, best, t)) return;
    const int32_t* stride = stride_;
    alignas(16) int32_t cell[4];  // the cell the ray enters the grid in
    alignas(16) int32_t left[4];  // cells left to cross along each axis before leaving the grid
    alignas(16) float next[4];    // where the ray crosses into the next cell along each axis
    alignas(16) float delta[4];   // the ray's length across one cell along each axis
#if defined(__SSE2__)
    __m128 up;
    __m128 down;
    {
        // The three axes side by side. An axis the ray moves on by a negligible amount counts as one it
        // does not move on (its cells are padded far beyond such a drift); this keeps the crossings
        // finite. Every choice is a select: the signs of a ray's axes follow no pattern.
        const __m128 zero = _mm_setzero_ps();
        const __m128 o = _mm_load_ps(ray.origin);
        const __m128 inverse = _mm_load_ps(ray.inverse);
        const __m128 d = _mm_set_ps(0.0f, direction.z, direction.y, direction.x);
        const __m128 size = _mm_load_ps(cellSize4_);
        const __m128 last = _mm_load_ps(lastCell_);
        const __m128 at = _mm_add_ps(o, _mm_mul_ps(d, _mm_set1_ps(t)));
        // Clamped into the grid before truncation (which then floors); a NaN becomes cell 0.
        __m128 slot = _mm_mul_ps(_mm_sub_ps(at, _mm_load_ps(origin_)), _mm_load_ps(inverseCell4_));
        slot = _mm_min_ps(_mm_max_ps(slot, zero), last);
        const __m128i cells = _mm_cvttps_epi32(slot);
        const __m128 cellF = _mm_cvtepi32_ps(cells);
        const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), inverse);
        const __m128 moves = _mm_cmplt_ps(magnitude, _mm_set1_ps(1e30f));
        up = _mm_and_ps(moves, _mm_cmpgt_ps(d, zero));
        down = _mm_and_ps(moves, _mm_cmplt_ps(d, zero));
        const __m128 boundary = _mm_add_ps(
            _mm_load_ps(origin_), _mm_mul_ps(_mm_add_ps(cellF, _mm_and_ps(up, _mm_set1_ps(1.0f))), size));
        const __m128 crossing = _mm_mul_ps(_mm_sub_ps(boundary, o), inverse);
        const __m128 leftF = _mm_or_ps(_mm_and_ps(up, _mm_sub_ps(last, cellF)), _mm_and_ps(down, cellF));
        // An axis with no cell left is never crossed: the ray leaves the grid there.
        const __m128 open = _mm_cmpgt_ps(leftF, zero);
        _mm_store_si128(reinterpret_cast<__m128i*>(cell), cells);
        _mm_store_si128(reinterpret_cast<__m128i*>(left), _mm_cvttps_epi32(leftF));
        _mm_store_ps(next, _mm_or_ps(_mm_and_ps(open, crossing), _mm_andnot_ps(open, _mm_set1_ps(INFINITY))));
        _mm_store_ps(delta, _mm_and_ps(moves, _mm_mul_ps(size, magnitude)));
    }
#else
    int32_t upAxes = 0;  // bit i: the ray moves up along axis i; downAxes: down
    int32_t downAxes = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const float d = i == 0 ? direction.x : (i == 1 ? direction.y : direction.z);
        const float at = ray.origin[i] + d * t;
        float slot = (at - origin_[i]) * inverseCell4_[i];
        slot = std::min(std::max(slot, 0.0f), lastCell_[i]);
        cell[i] = static_cast<int32_t>(slot);
        const float cellF = static_cast<float>(cell[i]);
        const float magnitude = std::fabs(ray.inverse[i]);
        const bool moves = magnitude < 1e30f;
        const bool up = moves && d > 0.0f;
        const bool down = moves && d < 0.0f;
        upAxes |= up ? 1 << i : 0;
        downAxes |= down ? 1 << i : 0;
        const float leftF = up ? lastCell_[i] - cellF : (down ? cellF : 0.0f);
        left[i] = static_cast<int32_t>(leftF);
        const float boundary = origin_[i] + (up ? cellF + 1.0f : cellF) * cellSize4_[i];
        next[i] = leftF > 0.0f ? (boundary - ray.origin[i]) * ray.inverse[i] : INFINITY;
        delta[i] = moves ? cellSize4_[i] * magnitude : 0.0f;
    }
#endif
    // The change of the cell index on crossing into the next cell along each axis.
    alignas(16) int32_t advance[4];
#if defined(__SSE2__)
    {
        const __m128i step = _mm_load_si128(reinterpret_cast<const __m128i*>(stride_));
        const __m128i upMask = _mm_castps_si128(up);
        const __m128i downMask = _mm_castps_si128(down);
        _mm_store_si128(reinterpret_cast<__m128i*>(advance),
                        _mm_sub_epi32(_mm_and_si128(upMask, step), _mm_and_si128(downMask, step)));
    }
#else
    for (int32_t i = 0; i < 3; ++i) {
        advance[i] = ((upAxes >> i) & 1) * stride[i] - ((downAxes >> i) & 1) * stride[i];
    }
#endif
    int32_t index = cell[0] + cell[1] * stride[1] + cell[2] * stride[2];
    float nextX = next[0];
    float nextY = next[1];
    float nextZ = next[2];
    int32_t leftX = left[0];
    int32_t leftY = left[1];
    int32_t leftZ = left[2];
    const int32_t advanceX = advance[0];
    const int32_t advanceY = advance[1];
    const int32_t advanceZ = advance[2];
    const float deltaX = delta[0];
    const float deltaY = delta[1];
    const float deltaZ = delta[2];
    // Held locally: the shape tests write through references the compiler cannot see past.
    const Cell* cells = cells_.data();
    const Group* groups = groups_.data();
    uint32_t* stamps = stamps_.data();
    const uint32_t stamp = stamp_;
    const LaneRay lanesRay(ray, layerMask);
    for (;;) {
        const Cell& c = cells[index];
        // A cell without a wanted layer has no group to test.
        const uint32_t end = ((solidOnly ? c.solid : c.all) & layerMask) != 0 ? c.end : c.begin;
        for (uint32_t g = c.begin; g < end; ++g) {
            const Group& group = groups[g];
            alignas(16) float entry[4];
            for (int32_t lanes = EnteredLanes(group, lanesRay, best, solidOnly, entry); lanes != 0;
                 lanes &= lanes - 1) {
                const int32_t lane = __builtin_ctz(static_cast<uint32_t>(lanes));
                // An earlier lane may have brought best below this lane's entry.
                if (!(entry[lane] <= best)) continue;
                const uint32_t member = group.member[lane];
                if (stamps[member] == stamp) continue;
                stamps[member] = stamp;
                leaf(*group.entry[lane], best);
            }
        }
        // Into the cell whose boundary comes first. Members are listed in every cell their box touches,
        // so a hit at `best` lies in a cell entered no later than best: no cell beyond holds a nearer
        // one. Crossings are added up cell by cell; the cells' padding is far wider than the rounding.
        if (nextX < nextY && nextX < nextZ) {
            if (!(nextX <= best)) return;
            index += advanceX;
            nextX = --leftX == 0 ? INFINITY : nextX + deltaX;
        } else if (nextY < nextZ) {
            if (!(nextY <= best)) return;
            index += advanceY;
            nextY = --leftY == 0 ? INFINITY : nextY + deltaY;
        } else {
            if (!(nextZ <= best)) return;
            index += advanceZ;
            nextZ = --leftZ == 0 ? INFINITY : nextZ + deltaZ;
        }
    }
}

}  // namespace engine::physics_detail
