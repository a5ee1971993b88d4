#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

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
// cells without anything it wants, and a list of members. A member spanning several cells is tested
// once per ray (a per-ray stamp). Members whose box is not finite, or that span a large share of the
// cells (a floor), are kept out of the cells and tested by every ray that wants their layer.
//
// The grid holds raw entries: its owner builds it again whenever a member is added, removed, moved or
// changed, before the next walk.
class RayGrid {
public:
    // Cells per grid at most; the cell size grows from kCellSize until the world fits.
    static constexpr int64_t kMaxCells = 32768;
    static constexpr float kCellSize = 1.0f;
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
        uint32_t begin = 0;  // the cell's members in refs_
        uint32_t end = 0;
    };

    // The range of cells a box covers along one axis, clamped to the grid.
    void CellRange(const TreeBox& box, int32_t lo[3], int32_t hi[3]) const;
    // Tests one member, once per ray: its layer, its trigger flag, its box, then leaf.
    template <typename Leaf>
    void Visit(uint32_t index, const SlabRay& ray, float& best, uint32_t layerMask, bool solidOnly,
               Leaf& leaf);
    void NextStamp();

    std::vector<Item> items_;
    std::vector<uint32_t> stamps_;
    std::vector<uint32_t> refs_;
    std::vector<uint32_t> everywhere_;  // members tested by every ray
    uint32_t everywhereAll_ = 0;
    uint32_t everywhereSolid_ = 0;
    std::vector<Cell> cells_;
    TreeBox bounds_;
    float origin_[3] = {0.0f, 0.0f, 0.0f};
    float cellSize_ = kCellSize;
    float inverseCell_ = 1.0f / kCellSize;
    int32_t dims_[3] = {0, 0, 0};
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
    float t = 0.0f;
    if (!RayEntersBox(bounds_, ray, best, t)) return;
    const float d[3] = {direction.x, direction.y, direction.z};
    const int32_t stride[3] = {1, dims_[0], dims_[0] * dims_[1]};
    int32_t left[3];     // cells left to cross along each axis before leaving the grid
    int32_t advance[3];  // the change of the cell index on crossing into the next cell along each axis
    float next[3];       // where the ray crosses into the next cell along each axis
    float delta[3];      // the ray's length across one cell along each axis
    int32_t index = 0;
    for (int32_t i = 0; i < 3; ++i) {
        const float at = ray.origin[i] + d[i] * t;
        float slot = std::floor((at - origin_[i]) * inverseCell_);
        if (!(slot >= 0.0f)) slot = 0.0f;  // also a NaN
        if (slot > static_cast<float>(dims_[i] - 1)) slot = static_cast<float>(dims_[i] - 1);
        const int32_t cell = static_cast<int32_t>(slot);
        index += cell * stride[i];
        // An axis the ray moves on by a negligible amount counts as one it does not move on (its
        // cells are padded far beyond such a drift); this keeps the crossings below finite. The choices
        // are selects rather than branches: the signs of a ray's axes follow no pattern.
        const bool moves = std::fabs(ray.inverse[i]) < 1e30f;
        const bool up = moves && d[i] > 0.0f;
        const bool down = moves && d[i] < 0.0f;
        left[i] = up ? dims_[i] - 1 - cell : (down ? cell : 0);
        advance[i] = up ? stride[i] : (down ? -stride[i] : 0);
        const float boundary = origin_[i] + static_cast<float>(up ? cell + 1 : cell) * cellSize_;
        const float crossing = (boundary - ray.origin[i]) * ray.inverse[i];
        const float step = (up ? cellSize_ : -cellSize_) * ray.inverse[i];
        // An axis with no cell left is never crossed: the ray leaves the grid there.
        next[i] = left[i] == 0 ? INFINITY : crossing;
        delta[i] = moves ? step : 0.0f;
    }
    float nextX = next[0];
    float nextY = next[1];
    float nextZ = next[2];
    const Cell* cells = cells_.data();
    for (;;) {
        const Cell& c = cells[index];
        // A cell without a wanted layer lists no member to visit.
        const uint32_t end = ((solidOnly ? c.solid : c.all) & layerMask) != 0 ? c.end : c.begin;
        for (uint32_t k = c.begin; k < end; ++k) Visit(refs_[k], ray, best, layerMask, solidOnly, leaf);
        // Into the cell whose boundary comes first. Members are listed in every cell their box touches,
        // so a hit at `best` lies in a cell entered no later than best: no cell beyond holds a nearer
        // one. Crossings are added up cell by cell; the cells' padding is far wider than the rounding.
        if (nextX < nextY && nextX < nextZ) {
            if (!(nextX <= best)) return;
            index += advance[0];
            nextX = --left[0] == 0 ? INFINITY : nextX + delta[0];
        } else if (nextY < nextZ) {
            if (!(nextY <= best)) return;
            index += advance[1];
            nextY = --left[1] == 0 ? INFINITY : nextY + delta[1];
        } else {
            if (!(nextZ <= best)) return;
            index += advance[2];
            nextZ = --left[2] == 0 ? INFINITY : nextZ + delta[2];
        }
    }
}

}  // namespace engine::physics_detail
