#include "engine/physics/aabb_tree.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

namespace {

constexpr int32_t kMaxPeeled = 8;

uint32_t FlagsOf(const ColliderEntry& e) {
    return (e.trigger ? 0u : AabbTree::kSolid) | (e.body ? AabbTree::kBody : 0u);
}

TreeBox BoxOf(const ColliderEntry& e, float margin) {
    const Vector3 grow(margin, margin, margin);
    return TreeBox(e.shape.aabbMin - grow, e.shape.aabbMax + grow);
}

// Half the surface of a box: the chance that a random ray or small box meets it grows with it.
float SurfaceOf(const TreeBox& box) {
    const float x = box.max[0] - box.min[0];
    const float y = box.max[1] - box.min[1];
    const float z = box.max[2] - box.min[2];
    return x * y + y * z + z * x;
}

}  // namespace

TreeBox::TreeBox(const Vector3& lo, const Vector3& hi) {
    min[0] = lo.x;
    min[1] = lo.y;
    min[2] = lo.z;
    max[0] = hi.x;
    max[1] = hi.y;
    max[2] = hi.z;
}

void TreeBox::Grow(const TreeBox& other) {
    for (int32_t i = 0; i < 3; ++i) {
        min[i] = std::min(min[i], other.min[i]);
        max[i] = std::max(max[i], other.max[i]);
    }
}

void AabbTree::Add(ColliderEntry& e) {
    e.slot = static_cast<int32_t>(members_.size());
    e.leaf = -1;
    members_.push_back(&e);
    stale_ = true;
}

void AabbTree::Remove(ColliderEntry& e) {
    if (e.slot >= 0 && static_cast<size_t>(e.slot) < members_.size() && members_[e.slot] == &e) {
        ColliderEntry* last = members_.back();
        members_[static_cast<size_t>(e.slot)] = last;
        last->slot = e.slot;
        members_.pop_back();
    }
    if (e.leaf >= 0 && static_cast<size_t>(e.leaf) < nodes_.size() && nodes_[e.leaf].entry == &e) {
        nodes_[static_cast<size_t>(e.leaf)].entry = nullptr;
        loose_ = true;
        emptied_ = true;
    }
    e.slot = -1;
    e.leaf = -1;
    if (members_.empty()) {
        nodes_.clear();
        stale_ = false;
        loose_ = false;
        emptied_ = false;
        refits_ = 0;
    }
}

void AabbTree::Refit(ColliderEntry& e, float margin) {
    if (e.leaf < 0) return;  // not in the tree yet: the next build reads its box
    const TreeBox box = BoxOf(e, margin);
    int32_t index = e.leaf;
    nodes_[static_cast<size_t>(index)].box = box;
    loose_ = true;
    for (index = nodes_[static_cast<size_t>(index)].parent; index >= 0;
         index = nodes_[static_cast<size_t>(index)].parent) {
        Node& node = nodes_[static_cast<size_t>(index)];
        if (node.box.Contains(box)) break;
        node.box.Grow(box);
    }
}

void AabbTree::RefreshFlags(ColliderEntry& e) {
    if (e.leaf < 0) return;
    const uint32_t flags = FlagsOf(e);
    // A leaf's flags are exact; its ancestors' only ever gain bits until the tree is next tightened.
    nodes_[static_cast<size_t>(e.leaf)].flags = flags;
    for (int32_t index = nodes_[static_cast<size_t>(e.leaf)].parent; index >= 0;
         index = nodes_[static_cast<size_t>(index)].parent) {
        nodes_[static_cast<size_t>(index)].flags |= flags;
    }
    loose_ = true;
}

void AabbTree::Build(float margin) {
    stale_ = false;
    loose_ = false;
    emptied_ = false;
    refits_ = 0;
    builtCost_ = 0.0f;
    nodes_.clear();
    if (members_.empty()) return;
    items_.clear();
    items_.reserve(members_.size());
    for (ColliderEntry* e : members_) {
        BuildItem item;
        item.box = BoxOf(*e, margin);
        for (int32_t i = 0; i < 3; ++i) {
            // A collider at a non-finite place gets an ordinary one for the split, which needs a strict
            // order; its box stays as it is and meets nothing.
            const float centre = (item.box.min[i] + item.box.max[i]) * 0.5f;
            item.centre[i] = std::isfinite(centre) ? centre : 0.0f;
        }
        item.entry = e;
        item.order = e->order;
        items_.push_back(item);
    }
    nodes_.reserve(members_.size() * 2 - 1);
    nodes_.emplace_back();
    BuildRange(0, 0, static_cast<int32_t>(items_.size()), 0);
    builtCost_ = InnerCost();
}

bool AabbTree::Tighten(float margin) {
    if (stale_ || emptied_) {
        Build(margin);
        return true;
    }
    if (!loose_) return false;
    loose_ = false;
    ++refits_;
    const float cost = RefitInner();
    // (A non-finite cost, from a member at a non-finite place, builds every time.)
    if (refits_ > kMaxRefits || !(cost <= builtCost_ * kRefitGrowth)) Build(margin);
    return true;
}

float AabbTree::RefitInner() {
    float cost = 0.0f;
    // Children are stored after their parent, so one backward pass sees every child before its parent.
    for (size_t index = nodes_.size(); index-- > 0;) {
        Node& node = nodes_[index];
        if (node.child < 0) continue;
        const Node& left = nodes_[static_cast<size_t>(node.child)];
        const Node& right = nodes_[static_cast<size_t>(node.child) + 1];
        node.box = left.box;
        node.box.Grow(right.box);
        node.flags = left.flags | right.flags;
        cost += SurfaceOf(node.box);
    }
    return cost;
}

float AabbTree::InnerCost() const {
    float cost = 0.0f;
    for (const Node& node : nodes_) {
        if (node.child >= 0) cost += SurfaceOf(node.box);
    }
    return cost;
}

void AabbTree::BuildRange(int32_t index, int32_t begin, int32_t end, int32_t peeled) {
    if (end - begin == 1) {
        BuildItem& item = items_[static_cast<size_t>(begin)];
        Node& leaf = nodes_[static_cast<size_t>(index)];
        leaf.box = item.box;
        leaf.child = -1;
        leaf.entry = item.entry;
        leaf.flags = FlagsOf(*item.entry);
        item.entry->leaf = index;
        return;
    }
    // One pass over the range: the spread of the centres (for the split axis), the bounds of the boxes
    // and the largest box (for peeling, below).
    float lo[3] = {INFINITY, INFINITY, INFINITY};
    float hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    TreeBox all = items_[static_cast<size_t>(begin)].box;
    int32_t largest = begin;
    float largestExtent = -1.0f;
    for (int32_t i = begin; i < end; ++i) {
        const BuildItem& item = items_[static_cast<size_t>(i)];
        for (int32_t a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], item.centre[a]);
            hi[a] = std::max(hi[a], item.centre[a]);
        }
        const TreeBox& box = item.box;
        all.Grow(box);
        const float extent =
            (box.max[0] - box.min[0]) + (box.max[1] - box.min[1]) + (box.max[2] - box.min[2]);
        if (extent > largestExtent) {
            largestExtent = extent;
            largest = i;
        }
    }
    int32_t axis = 0;
    for (int32_t a = 1; a < 3; ++a) {
        if (hi[a] - lo[a] > hi[axis] - lo[axis]) axis = a;
    }
    int32_t middle = begin + (end - begin) / 2;
    // A member much larger than the rest (a room's outer wall) gets a leaf of its own near the top:
    // split among the others, it would widen every node on its way down and make rays enter them all.
    const float allExtent = (all.max[0] - all.min[0]) + (all.max[1] - all.min[1]) + (all.max[2] - all.min[2]);
    // (At most a few per path, so that nested boxes cannot make the tree deeper than the walks' stacks.)
    const bool peel = end - begin > 2 && peeled < kMaxPeeled && largestExtent > 0.5f * allExtent;
    if (peel) {
        std::swap(items_[static_cast<size_t>(begin)], items_[static_cast<size_t>(largest)]);
        middle = begin + 1;
    } else {
        // Ties go by registration order, so that a build never depends on the members' list order.
        std::nth_element(items_.begin() + begin, items_.begin() + middle, items_.begin() + end,
                         [axis](const BuildItem& x, const BuildItem& y) {
                             if (x.centre[axis] != y.centre[axis]) return x.centre[axis] < y.centre[axis];
                             return x.order < y.order;
                         });
    }
    const auto child = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    nodes_.emplace_back();
    nodes_[static_cast<size_t>(index)].child = child;
    nodes_[static_cast<size_t>(child)].parent = index;
    nodes_[static_cast<size_t>(child) + 1].parent = index;
    BuildRange(child, begin, middle, peeled + (peel ? 1 : 0));
    BuildRange(child + 1, middle, end, peeled + (peel ? 1 : 0));
    Node& node = nodes_[static_cast<size_t>(index)];
    const Node& left = nodes_[static_cast<size_t>(child)];
    const Node& right = nodes_[static_cast<size_t>(child) + 1];
    node.box = left.box;
    node.box.Grow(right.box);
    node.flags = left.flags | right.flags;
    node.entry = nullptr;
}

}  // namespace engine::physics_detail
