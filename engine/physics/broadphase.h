#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/aabb_tree.h"
#include "engine/physics/collider_entry.h"

namespace engine::physics_detail {

// The physics world's pair finder and query structure: one bounding-volume tree per layer (and one
// for objects on a layer outside 0 to 31). A masked query walks only the trees of the layers it wants;
// pairs are found tree against tree for the pairs of layers that the collision matrix lets collide, so
// ignored layer pairs (bullets against bullets) are never looked at. Leaf boxes are the colliders'
// boxes grown by `margin` (the contact offset).
//
// Every walk first builds the trees that gained members; moved members widen their trees at once, and
// Tighten builds afresh the trees that grew loose, once per step after the moves.
class Broadphase {
public:
    static constexpr int32_t kOtherBucket = 32;
    static constexpr int32_t kBucketCount = 33;

    static int32_t BucketOf(int32_t layer) {
        return layer >= 0 && layer < kOtherBucket ? layer : kOtherBucket;
    }

    // Adds the entry to the tree of its `layer`.
    void Insert(ColliderEntry& e);
    void Remove(ColliderEntry& e);
    // The entry's shape moved or changed.
    void Move(ColliderEntry& e) {
        if (e.bucket >= 0) trees_[e.bucket].Refit(e, margin_);
    }
    // The entry's trigger flag or rigidbody changed.
    void RefreshFlags(ColliderEntry& e) {
        if (e.bucket >= 0) trees_[e.bucket].RefreshFlags(e);
    }
    void ChangeLayer(ColliderEntry& e, int32_t layer);
    // A new margin rebuilds every tree at its next use.
    void SetMargin(float margin);

    // Builds the trees that must be built before they are walked.
    void Prepare() {
        if (stale_ != 0) BuildStale();
    }
    // Builds afresh every tree whose members moved or left since its last build.
    void Tighten();

    // Buckets holding members, bit n for bucket n.
    uint64_t occupied() const { return occupied_; }
    const AabbTree& tree(int32_t bucket) const { return trees_[bucket]; }

    // Every member of the buckets in `buckets` whose leaf box overlaps `box`.
    template <typename Leaf>
    void Overlap(const TreeBox& box, uint64_t buckets, uint32_t needFlags, Leaf&& leaf) {
        Prepare();
        for (uint64_t left = buckets & occupied_; left != 0; left &= left - 1) {
            trees_[__builtin_ctzll(left)].Overlap(box, needFlags, leaf);
        }
    }

    // The pairs of members whose leaf boxes overlap, on layers that collide, of which at least one has
    // a rigidbody. Each pair once, in no particular order.
    void FindPairs(const uint32_t* ignoredLayers,
                   std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);

private:
    void BuildStale();
    void SelfPairs(const AabbTree& tree, std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);
    void CrossPairs(const AabbTree& a, const AabbTree& b,
                    std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);

    AabbTree trees_[kBucketCount];
    uint64_t stale_ = 0;
    uint64_t occupied_ = 0;
    float margin_ = 0.01f;
    std::vector<std::pair<int32_t, int32_t>> pairStack_;
};

}  // namespace engine::physics_detail
