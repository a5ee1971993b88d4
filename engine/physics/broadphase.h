#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/aabb_tree.h"
#include "engine/physics/collider_entry.h"
#include "engine/physics/ray_grid.h"

namespace engine::physics_detail {

// The physics world's pair finder and query structure: one bounding-volume tree per layer (and one
// for objects on a layer outside 0 to 31). A masked query walks only the trees of the layers it wants;
// pairs are found tree against tree for the pairs of layers that the collision matrix lets collide, so
// ignored layer pairs (bullets against bullets) are never looked at. Leaf boxes are the colliders'
// boxes grown by `margin` (the contact offset).
//
// Every walk first builds the trees that gained members; moved members widen their trees at once, and
// Tighten makes the trees that grew loose tight again, once per step after the moves.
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
        if (e.bucket < 0) return;
        trees_[e.bucket].Refit(e, margin_);
        ++changes_[e.bucket];
        ++epoch_;
    }
    // The entry's trigger flag or rigidbody changed.
    void RefreshFlags(ColliderEntry& e) {
        if (e.bucket < 0) return;
        trees_[e.bucket].RefreshFlags(e);
        ++changes_[e.bucket];
        ++epoch_;
    }
    void ChangeLayer(ColliderEntry& e, int32_t layer);
    // A new margin rebuilds every tree at its next use.
    void SetMargin(float margin);

    float margin() const { return margin_; }
    // Nothing to build before a walk.
    bool prepared() const { return stale_ == 0; }

    // Builds the trees that must be built before they are walked.
    void Prepare() {
        if (stale_ != 0) BuildStale();
    }
    // Tightens every tree whose members moved, changed or left since its last build (see
    // AabbTree::Tighten).
    void Tighten();

    // Buckets holding members, bit n for bucket n.
    uint64_t occupied() const { return occupied_; }
    const AabbTree& tree(int32_t bucket) const { return trees_[bucket]; }

    // Ray grids over the members of buckets 0 to 31 (see RayGrid), answering nearest-hit rays in place
    // of the trees of the buckets they cover.
    //
    // StaticRayGrid covers every bucket without rigidbodies and is built again as soon as any of them
    // changed. FullRayGrid covers those and the buckets of `buckets` that hold rigidbodies (and those
    // earlier rays wanted), so that a ray walks one grid for all it wants. Bodies move all the time, often
    // between one ray and the next (an enemy moves, then casts its ray), so the full grid is built again
    // only once several rays in a row found it out of date with nothing changed between them: a build then
    // serves the rays to come. Until then rays take the static grid and the trees of the moving buckets,
    // which a move refits in place, so moving bodies never force a build. Each returns null, with nothing
    // covered, when it has nothing to offer for `buckets`; `covered` receives the buckets whose trees the
    // caller need not walk.
    RayGrid* StaticRayGrid(uint64_t buckets, uint64_t& covered);
    RayGrid* FullRayGrid(uint64_t buckets, uint64_t& covered);
    // The full grid when it is up to date, else the static grid. While nothing changed since the last
    // call for the same buckets, the last answer is given again without looking at the buckets.
    RayGrid* RayGridFor(uint64_t buckets, uint64_t& covered) {
        // Rays in a row mostly ask with the same layers and nothing changed between them.
        Prepare();
        if (lastAnswer_.epoch == epoch_ && lastAnswer_.buckets == buckets) {
            covered = lastAnswer_.covered;
            return lastAnswer_.grid;
        }
        return FindRayGrid(buckets, covered);
    }

    // Out-of-date rays, with nothing changed between them, after which the full grid is built again.
    static constexpr int32_t kFullGridRebuildAfter = 8;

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
    //
    // Found by sweeping each bucket's members sorted along one axis (kSweepAxis), against themselves and
    // against the other buckets': the members move little from one step to the next, so the order of
    // the last step needs only a few swaps, and in a crowded room a member then meets only its
    // neighbours along the axis, where a walk of two trees against each other opens many node pairs for
    // few pairs of members. Buckets holding a member whose box is not a number take the trees' walk.
    void FindPairs(const uint32_t* ignoredLayers,
                   std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);
    static constexpr int32_t kSweepAxis = 2;

private:
    void BuildStale();
    // A bucket's members in the order of their leaf boxes' lower ends along kSweepAxis, with what the
    // sweep reads of each, brought up to date once per FindPairs.
    struct SweepItem {
        float min = 0.0f;
        float max = 0.0f;
        const TreeBox* box = nullptr;
        ColliderEntry* entry = nullptr;
        uint32_t flags = 0;
    };
    struct SweepList {
        std::vector<SweepItem> items;
        uint64_t membership = ~0ULL;  // membership_ of the bucket the order was made for
        uint64_t sorted = 0;          // the FindPairs call it was last brought up to date in
        bool finite = true;           // every box is a number (else the trees are walked)
    };
    // Brings the bucket's sweep list up to date for this FindPairs call.
    SweepList& Sweep(int32_t bucket);
    void SweepSelf(const SweepList& list, std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);
    void SweepCross(const SweepList& a, const SweepList& b,
                    std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);
    void SelfPairs(const AabbTree& tree, std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);
    void CrossPairs(const AabbTree& a, const AabbTree& b,
                    std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out);

    struct GridSlot {
        RayGrid grid;
        uint64_t buckets = 0;
        uint64_t changes[kOtherBucket] = {};
        int32_t staleRays = 0;
        // The change count (epoch) the out-of-date rays were counted at: a change starts the count again.
        uint64_t staleEpoch = ~0ULL;
        bool built = false;
        // The last call found the grid out of date and did not build it.
        bool waiting = false;
    };
    struct RayGridAnswer {
        uint64_t epoch = ~0ULL;
        uint64_t buckets = 0;
        RayGrid* grid = nullptr;
        uint64_t covered = 0;
    };

    // The buckets 0 to 31 with (or without) rigidbodies, from the trees' flags (after Prepare).
    uint64_t BucketsWithBodies(bool bodies) const;
    // RayGridFor when its last answer does not hold.
    RayGrid* FindRayGrid(uint64_t buckets, uint64_t& covered);
    // The slot's grid over (at least) `wanted` and only `allowed` buckets, built again when out of date
    // once `rebuildAfter` rays found it so.
    RayGrid* SlotGrid(GridSlot& slot, uint64_t wanted, uint64_t allowed, int32_t rebuildAfter,
                      uint64_t& covered);

    AabbTree trees_[kBucketCount];
    // Members added to or removed from each bucket, for the sweep lists.
    uint64_t membership_[kBucketCount] = {};
    SweepList sweeps_[kBucketCount];
    uint64_t findPairsCalls_ = 0;
    // Changes to each bucket's members (added, removed, moved, flags), for the grid to notice.
    uint64_t changes_[kBucketCount] = {};
    // Any change to any bucket or tree (flags included), for RayGridFor's last answer.
    uint64_t epoch_ = 0;
    RayGridAnswer lastAnswer_;
    GridSlot staticGrid_;
    GridSlot fullGrid_;
    uint64_t stale_ = 0;
    uint64_t occupied_ = 0;
    float margin_ = 0.01f;
    std::vector<std::pair<int32_t, int32_t>> pairStack_;
};

}  // namespace engine::physics_detail
