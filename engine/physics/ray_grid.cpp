#include "engine/physics/ray_grid.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

bool FiniteBox(const TreeBox& box) {
    for (int32_t i = 0; i < 3; ++i) {
        if (!std::isfinite(box.min[i]) || !std::isfinite(box.max[i]) || box.min[i] > box.max[i]) return false;
    }
    return true;
}

// Cells along an axis of `extent` for cells of `size`, kept far from overflow.
int64_t CellsAlong(double extent, double size) {
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::min(extent / size, 1e9))));
}

// The groups of a cell of `members` members, four to a group.
uint32_t GroupsFor(uint32_t members) {
    return (members + 3) / 4;
}

}  // namespace

void RayGrid::Clear() {
    items_.clear();
    groups_.clear();
    everywhere_.clear();
    everywhereAll_ = 0;
    everywhereSolid_ = 0;
    cells_.clear();
    dims_[0] = dims_[1] = dims_[2] = 0;
    stride_[0] = 1;
    stride_[1] = stride_[2] = stride_[3] = 0;
}

void RayGrid::Add(ColliderEntry& e, int32_t layer, const TreeBox& box) {
    Item item;
    item.box = box;
    item.entry = &e;
    item.layerBit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    item.solid = !e.trigger;
    items_.push_back(item);
}

void RayGrid::CellRange(const TreeBox& box, int32_t lo[3], int32_t hi[3]) const {
    // Boxes are widened by a small share of a cell, so that a point on a box's face is in a listed cell
    // whatever the rounding of the walk.
    const float pad = cellSize_ * 1e-3f;
    for (int32_t i = 0; i < 3; ++i) {
        const float a = std::floor((box.min[i] - pad - origin_[i]) * inverseCell4_[i]);
        const float b = std::floor((box.max[i] + pad - origin_[i]) * inverseCell4_[i]);
        const float top = static_cast<float>(dims_[i] - 1);
        lo[i] = static_cast<int32_t>(std::clamp(a, 0.0f, top));
        hi[i] = static_cast<int32_t>(std::clamp(b, 0.0f, top));
    }
}

void RayGrid::Finish() {
    stamps_.assign(items_.size(), 0u);
    stamp_ = 0;
    cells_.clear();
    groups_.clear();
    everywhere_.clear();
    everywhereAll_ = 0;
    everywhereSolid_ = 0;

    // The bounds of the finite members; the others are tested by every ray.
    bool any = false;
    TreeBox bounds;
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        if (!FiniteBox(item.box)) continue;
        if (!any) {
            bounds = item.box;
            any = true;
        } else {
            bounds.Grow(item.box);
        }
    }
    double extent[3] = {0.0, 0.0, 0.0};
    if (any) {
        for (int32_t i = 0; i < 3; ++i) extent[i] = static_cast<double>(bounds.max[i]) - bounds.min[i];
        any = std::isfinite(extent[0] + extent[1] + extent[2]);
    }
    if (!any) {
        for (uint32_t i = 0; i < items_.size(); ++i) everywhere_.push_back(i);
    } else {
        double size = kCellSize;
        const double largest = std::max({extent[0], extent[1], extent[2]});
        // Start near the size that fits the longest side, then grow until the whole fits.
        size = std::max(size, largest / static_cast<double>(kMaxCells));
        while (CellsAlong(extent[0], size) * CellsAlong(extent[1], size) * CellsAlong(extent[2], size) >
               kMaxCells) {
            size *= 1.25;
        }
        cellSize_ = static_cast<float>(size);
        for (int32_t i = 0; i < 3; ++i) {
            dims_[i] = static_cast<int32_t>(CellsAlong(extent[i], size));
            // An axis the members spread along by a few cells only (a room's height) gets one layer of
            // cells: a ray rarely crosses it, and each member is listed once along it.
            float axisSize = cellSize_;
            if (dims_[i] <= kFlatCells) {
                dims_[i] = 1;
                axisSize = std::max(cellSize_, static_cast<float>(extent[i]));
            }
            cellSize4_[i] = axisSize;
            inverseCell4_[i] = 1.0f / axisSize;
            lastCell_[i] = static_cast<float>(dims_[i] - 1);
            // The grid is centred on the members' bounds and padded by a share of a cell, so that a ray
            // grazing the outermost face still enters it.
            const float span = static_cast<float>(dims_[i]) * axisSize;
            const float middle = (bounds.min[i] + bounds.max[i]) * 0.5f;
            origin_[i] = middle - span * 0.5f;
            bounds_.min[i] = std::min(origin_[i], bounds.min[i]) - cellSize_ * 1e-3f;
            bounds_.max[i] = std::max(origin_[i] + span, bounds.max[i]) + cellSize_ * 1e-3f;
        }
        stride_[0] = 1;
        stride_[1] = dims_[0];
        stride_[2] = dims_[0] * dims_[1];
        stride_[3] = 0;
        const size_t cellCount =
            static_cast<size_t>(dims_[0]) * static_cast<size_t>(dims_[1]) * static_cast<size_t>(dims_[2]);
        cells_.assign(cellCount, Cell{});
        const uint32_t strideY = static_cast<uint32_t>(dims_[0]);
        const uint32_t strideZ = strideY * static_cast<uint32_t>(dims_[1]);
        auto forEachCell = [&](const TreeBox& box, auto&& visit) {
            int32_t lo[3];
            int32_t hi[3];
            CellRange(box, lo, hi);
            for (int32_t z = lo[2]; z <= hi[2]; ++z) {
                for (int32_t y = lo[1]; y <= hi[1]; ++y) {
                    for (int32_t x = lo[0]; x <= hi[0]; ++x) {
                        visit(cells_[static_cast<uint32_t>(x) + static_cast<uint32_t>(y) * strideY +
                                     static_cast<uint32_t>(z) * strideZ]);
                    }
                }
            }
        };
        // Count, then place (each cell's members side by side, in member order).
        std::vector<uint32_t> listed;
        listed.reserve(items_.size());
        for (uint32_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            bool inCells = FiniteBox(item.box);
            if (inCells) {
                int32_t lo[3];
                int32_t hi[3];
                CellRange(item.box, lo, hi);
                const int64_t span = static_cast<int64_t>(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) *
                                     static_cast<int64_t>(hi[2] - lo[2] + 1);
                inCells = span <= kMaxSpan;
            }
            if (!inCells) {
                everywhere_.push_back(i);
                continue;
            }
            listed.push_back(i);
            forEachCell(item.box, [&item](Cell& cell) {
                ++cell.end;
                cell.all |= item.layerBit;
                if (item.solid) cell.solid |= item.layerBit;
            });
        }
        // Each cell's members fill its groups lane by lane, in member order.
        uint32_t running = 0;
        for (Cell& cell : cells_) {
            const uint32_t count = cell.end;
            cell.begin = running;
            cell.end = 0;  // members placed so far, while placing
            running += GroupsFor(count);
        }
        groups_.assign(running, Group{});
        for (uint32_t i : listed) {
            const Item& item = items_[i];
            forEachCell(item.box, [this, i, &item](Cell& cell) {
                Group& group = groups_[cell.begin + cell.end / 4];
                const uint32_t lane = cell.end % 4;
                for (int32_t axis = 0; axis < 3; ++axis) {
                    group.min[axis][lane] = item.box.min[axis];
                    group.max[axis][lane] = item.box.max[axis];
                }
                group.layerBits[lane] = item.layerBit;
                group.solidBits[lane] = item.solid ? item.layerBit : 0u;
                group.member[lane] = i;
                group.entry[lane] = item.entry;
                ++cell.end;
            });
        }
        for (Cell& cell : cells_) cell.end = cell.begin + GroupsFor(cell.end);
    }
    for (uint32_t i : everywhere_) {
        everywhereAll_ |= items_[i].layerBit;
        if (items_[i].solid) everywhereSolid_ |= items_[i].layerBit;
    }
}

void RayGrid::ClearStamps() {
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    stamp_ = 1;
}

}  // namespace engine::physics_detail
