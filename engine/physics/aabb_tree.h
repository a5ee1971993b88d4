#pragma once

#include <cstdint>
#include <vector>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/math/vector3.h"
#include "engine/physics/collider_entry.h"

namespace engine::physics_detail {

// A ray prepared for box tests: per axis the inverse of its direction (a huge number along an axis the
// ray does not move on).
struct SlabRay {
    // What an axis the ray does not move along gets as its inverse.
    static constexpr float kHugeInverse = 1e30f;

    alignas(16) float origin[4];
    alignas(16) float inverse[4];

    SlabRay(const Vector3& from, const Vector3& direction) {
#if defined(__SSE2__)
        // All three axes in one division (a zero lane divides 1 by 1 and is then replaced).
        _mm_store_ps(origin, _mm_setr_ps(from.x, from.y, from.z, 0.0f));
        const __m128 d = _mm_setr_ps(direction.x, direction.y, direction.z, 0.0f);
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 zero = _mm_cmpeq_ps(d, _mm_setzero_ps());
        const __m128 quotient = _mm_div_ps(one, _mm_or_ps(_mm_and_ps(zero, one), _mm_andnot_ps(zero, d)));
        const __m128 lanes = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        _mm_store_ps(inverse, _mm_and_ps(lanes, _mm_or_ps(_mm_and_ps(zero, _mm_set1_ps(kHugeInverse)),
                                                          _mm_andnot_ps(zero, quotient))));
#else
        const float d[3] = {direction.x, direction.y, direction.z};
        origin[0] = from.x;
        origin[1] = from.y;
        origin[2] = from.z;
        origin[3] = 0.0f;
        for (int32_t i = 0; i < 3; ++i) inverse[i] = d[i] == 0.0f ? kHugeInverse : 1.0f / d[i];
        inverse[3] = 0.0f;
#endif
    }
};

// A box as four floats per corner (the fourth unused), for the SIMD tests.
struct TreeBox {
    alignas(16) float min[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    alignas(16) float max[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    TreeBox() = default;
    TreeBox(const Vector3& lo, const Vector3& hi);
    bool Overlaps(const TreeBox& other) const {
        return min[0] <= other.max[0] && max[0] >= other.min[0] && min[1] <= other.max[1] &&
               max[1] >= other.min[1] && min[2] <= other.max[2] && max[2] >= other.min[2];
    }
    bool Contains(const TreeBox& other) const {
        return min[0] <= other.min[0] && min[1] <= other.min[1] && min[2] <= other.min[2] &&
               max[0] >= other.max[0] && max[1] >= other.max[1] && max[2] >= other.max[2];
    }
    void Grow(const TreeBox& other);
};

// Where a ray enters a box; false when it misses the box or enters it beyond maxT.
// This is the innermost test of every ray query, so the three axes are done at once.
inline bool RayEntersBox(const TreeBox& box, const SlabRay& ray, float maxT, float& entry) {
#if defined(__SSE2__)
    const __m128 origin = _mm_load_ps(ray.origin);
    const __m128 inverse = _mm_load_ps(ray.inverse);
    const __m128 t1 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(box.min), origin), inverse);
    const __m128 t2 = _mm_mul_ps(_mm_sub_ps(_mm_load_ps(box.max), origin), inverse);
    const __m128 nearT = _mm_min_ps(t1, t2);
    const __m128 farT = _mm_max_ps(t1, t2);
    // Only the x, y and z lanes count.
    const __m128 enterXY = _mm_max_ss(nearT, _mm_shuffle_ps(nearT, nearT, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128 enterZ0 =
        _mm_max_ss(_mm_shuffle_ps(nearT, nearT, _MM_SHUFFLE(2, 2, 2, 2)), _mm_setzero_ps());
    const __m128 exitXY = _mm_min_ss(farT, _mm_shuffle_ps(farT, farT, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128 exitZM = _mm_min_ss(_mm_shuffle_ps(farT, farT, _MM_SHUFFLE(2, 2, 2, 2)), _mm_set_ss(maxT));
    const float tEnter = _mm_cvtss_f32(_mm_max_ss(enterXY, enterZ0));
    const float tExit = _mm_cvtss_f32(_mm_min_ss(exitXY, exitZM));
#else
    float tEnter = 0.0f;
    float tExit = maxT;
    for (int32_t i = 0; i < 3; ++i) {
        const float t1 = (box.min[i] - ray.origin[i]) * ray.inverse[i];
        const float t2 = (box.max[i] - ray.origin[i]) * ray.inverse[i];
        tEnter = std::max(tEnter, std::min(t1, t2));
        tExit = std::min(tExit, std::max(t1, t2));
    }
#endif
    entry = tEnter;
    return tEnter <= tExit;
}

// A flat bounding-volume hierarchy over the colliders of one layer: built from its members' boxes by
// median splits, with the two children of a node side by side. A member that moves has its leaf box
// replaced and its ancestors widened at once (so the tree stays a sound cover during a step); Tighten
// then shrinks every inner box back onto its children, and builds the tree again only once those
// refits have let it grow much looser than a fresh build. Leaf boxes are always exact, so what a walk
// finds never depends on the tree's shape, only how fast it finds it. Nodes carry flags that let walks
// skip whole subtrees: one for "holds a solid collider", one for "holds a collider with a rigidbody".
class AabbTree {
public:
    static constexpr uint32_t kSolid = 1u;
    static constexpr uint32_t kBody = 2u;

    struct alignas(64) Node {
        TreeBox box;
        int32_t child = -1;  // the first of two children (the second follows it), -1 for a leaf
        int32_t parent = -1;
        ColliderEntry* entry = nullptr;  // a leaf's collider; null once it left the tree
        uint32_t flags = 0;
    };

    // Membership. Adding marks the tree for building; removing empties the member's leaf.
    void Add(ColliderEntry& e);
    void Remove(ColliderEntry& e);
    // The member's box changed: its leaf and ancestors are widened to hold it.
    void Refit(ColliderEntry& e, float margin);
    // The member's trigger or rigidbody changed: its ancestors' flags take the new facts in.
    void RefreshFlags(ColliderEntry& e);

    // Builds the tree from its members' current boxes, grown by `margin` on every side.
    void Build(float margin);
    // Makes a tree that gained, lost or moved members since its last build tight again: refitted while
    // the moves keep it close to a fresh build, built afresh otherwise. False when it had nothing to do.
    bool Tighten(float margin);

    // A refitted tree whose inner boxes add up to more than this many times a fresh build's is built
    // again, and so is one refitted this many steps in a row.
    static constexpr float kRefitGrowth = 4.0f;
    static constexpr int32_t kMaxRefits = 64;

    bool empty() const { return members_.empty(); }
    // Members were added since the last build: the tree must be built before it is walked.
    bool stale() const { return stale_; }
    // Members moved or left since the last build: the tree is sound but looser than it could be.
    bool loose() const { return loose_; }
    // Refits since the last build.
    int32_t refits() const { return refits_; }
    // Flags of the whole tree (0 when empty).
    uint32_t rootFlags() const { return nodes_.empty() ? 0u : nodes_[0].flags; }
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<ColliderEntry*>& members() const { return members_; }

    // Calls leaf(entry) for every member whose leaf box overlaps `box`, skipping subtrees that lack
    // all of `needFlags`' bits when it is not zero.
    template <typename Leaf>
    void Overlap(const TreeBox& box, uint32_t needFlags, Leaf&& leaf) const;

    // Calls leaf(entry) for every member whose leaf box the ray crosses within maxT.
    template <typename Leaf>
    void RayCross(const SlabRay& ray, float maxT, uint32_t needFlags, Leaf&& leaf) const;

    // Walks nearer boxes first and skips every box that the ray enters beyond `best`; leaf(entry,
    // best) may lower best.
    template <typename Leaf>
    void RayNearest(const SlabRay& ray, float& best, uint32_t needFlags, Leaf&& leaf) const;

private:
    struct BuildItem {
        TreeBox box;
        float centre[3];
        ColliderEntry* entry;
        int64_t order;  // the entry's, kept here for the splits' comparisons
    };
    void BuildRange(int32_t node, int32_t begin, int32_t end, int32_t peeled);
    // Sets every inner node's box and flags to its children's, and returns the summed surface of the
    // inner boxes (what a walk's cost grows with).
    float RefitInner();
    // The summed surface of the inner boxes as they stand.
    float InnerCost() const;

    std::vector<Node> nodes_;
    std::vector<ColliderEntry*> members_;
    std::vector<BuildItem> items_;
    // InnerCost() just after the last build.
    float builtCost_ = 0.0f;
    int32_t refits_ = 0;
    bool stale_ = false;
    bool loose_ = false;
    // Members left since the last build: their empty leaves wait for the next build.
    bool emptied_ = false;
};

// Longest path from a root to a leaf that the walks' fixed stacks allow: a median-split tree of 2^60
// leaves.
constexpr int32_t kTreeStackSize = 128;

template <typename Leaf>
void AabbTree::Overlap(const TreeBox& box, uint32_t needFlags, Leaf&& leaf) const {
    if (nodes_.empty()) return;
    int32_t stack[kTreeStackSize];
    int32_t top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (needFlags != 0 && (node.flags & needFlags) == 0) continue;
        if (!node.box.Overlaps(box)) continue;
        if (node.child < 0) {
            if (node.entry) leaf(*node.entry);
            continue;
        }
        stack[top++] = node.child + 1;
        stack[top++] = node.child;
    }
}

template <typename Leaf>
void AabbTree::RayCross(const SlabRay& ray, float maxT, uint32_t needFlags, Leaf&& leaf) const {
    if (nodes_.empty()) return;
    int32_t stack[kTreeStackSize];
    int32_t top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[static_cast<size_t>(stack[--top])];
        if (needFlags != 0 && (node.flags & needFlags) == 0) continue;
        float entry = 0.0f;
        if (!RayEntersBox(node.box, ray, maxT, entry)) continue;
        if (node.child < 0) {
            if (node.entry) leaf(*node.entry);
            continue;
        }
        stack[top++] = node.child + 1;
        stack[top++] = node.child;
    }
}

template <typename Leaf>
void AabbTree::RayNearest(const SlabRay& ray, float& best, uint32_t needFlags, Leaf&& leaf) const {
    if (nodes_.empty()) return;
    struct Pending {
        int32_t node;
        float entry;
    };
    Pending stack[kTreeStackSize];
    int32_t top = 0;
    float rootEntry = 0.0f;
    if ((needFlags != 0 && (nodes_[0].flags & needFlags) == 0) ||
        !RayEntersBox(nodes_[0].box, ray, best, rootEntry)) {
        return;
    }
    stack[top++] = {0, rootEntry};
    while (top > 0) {
        const Pending pending = stack[--top];
        if (pending.entry > best) continue;
        const Node& node = nodes_[static_cast<size_t>(pending.node)];
        if (node.child < 0) {
            if (node.entry) leaf(*node.entry, best);
            continue;
        }
        const Node* children = &nodes_[static_cast<size_t>(node.child)];
        float entries[2] = {0.0f, 0.0f};
        bool hits[2];
        for (int32_t i = 0; i < 2; ++i) {
            hits[i] = (needFlags == 0 || (children[i].flags & needFlags) != 0) &&
                      RayEntersBox(children[i].box, ray, best, entries[i]);
        }
        // The nearer child goes on top of the stack.
        const int32_t nearer = (hits[0] && hits[1]) ? (entries[1] < entries[0] ? 1 : 0) : (hits[0] ? 0 : 1);
        const int32_t farther = 1 - nearer;
        if (hits[farther]) stack[top++] = {node.child + farther, entries[farther]};
        if (hits[nearer]) stack[top++] = {node.child + nearer, entries[nearer]};
    }
}

}  // namespace engine::physics_detail
