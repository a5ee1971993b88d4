/*
 * Keeps colliders in per-layer trees and derives ray grids and sorted sweep lists from them. Edits
 * set bits in occupied_ and stale_ and raise counters: changes_ shows a grid that a bucket differs
 * from its snapshot, membership_ makes a sweep list refill, and epoch_ retires the remembered ray
 * answer. Grid and pair queries call Prepare first, because root flags and leaf indices are read
 * from built trees. FindPairs sweeps the lists where the boxes can be ordered and walks the trees
 * otherwise.
 */
#include "engine/physics/broadphase.h"

#include <cmath>

namespace engine::physics_detail {

namespace {

// Sum of the three edge lengths, a cheap size by which CrossPairs picks the node to open.
float Extent(const TreeBox& box) {
    return (box.max[0] - box.min[0]) + (box.max[1] - box.min[1]) + (box.max[2] - box.min[2]);
}

}  // namespace

void Broadphase::Insert(ColliderEntry& e) {
    const int32_t bucket = BucketOf(e.layer);
    // Remembered in the entry, so that Remove finds the right tree without looking at the layer
    // again.
    e.bucket = bucket;
    trees_[bucket].Add(e);
    ++changes_[bucket];
    ++membership_[bucket];
    ++epoch_;
    stale_ |= 1ULL << bucket;
    occupied_ |= 1ULL << bucket;
}

void Broadphase::Remove(ColliderEntry& e) {
    // An entry outside the trees has bucket -1, so removing it twice does nothing.
    if (e.bucket < 0) return;
    const int32_t bucket = e.bucket;
    trees_[bucket].Remove(e);
    ++changes_[bucket];
    ++membership_[bucket];
    ++epoch_;
    e.bucket = -1;
    // With the last member gone, both bits are cleared so that loops over occupied_ pass the
    // bucket by. Otherwise the tree is not marked stale, since an emptied leaf can still be
    // walked.
    if (trees_[bucket].empty()) {
        occupied_ &= ~(1ULL << bucket);
        stale_ &= ~(1ULL << bucket);
    }
}

void Broadphase::ChangeLayer(ColliderEntry& e, int32_t layer) {
    const bool inserted = e.bucket >= 0;
    if (inserted) Remove(e);
    // Must come before Insert, which picks the bucket from e.layer. An entry that is not inserted
    // just stores the new layer.
    e.layer = layer;
    if (inserted) Insert(e);
}

void Broadphase::SetMargin(float margin) {
    if (margin == margin_) return;
    margin_ = margin;
    stale_ = occupied_;
    // The grids hold boxes grown by the old margin, so their snapshots must stop matching too.
    for (uint64_t& count : changes_) ++count;
    ++epoch_;
}

uint64_t Broadphase::BucketsWithBodies(bool bodies) const {
    uint64_t out = 0;
    // The mask leaves out bucket 32, and left &= left - 1 drops the lowest set bit, so 0b1010
    // gives bucket 1, then 3. Empty buckets appear in neither answer.
    for (uint64_t left = occupied_ & 0xffffffffULL; left != 0; left &= left - 1) {
        const int32_t bucket = __builtin_ctzll(left);
        if (((trees_[bucket].rootFlags() & AabbTree::kBody) != 0) == bodies) out |= 1ULL << bucket;
    }
    return out;
}

RayGrid* Broadphase::SlotGrid(GridSlot& slot, uint64_t wanted, uint64_t allowed, int32_t rebuildAfter,
                              uint64_t& covered) {
    covered = 0;
    // The grid serves while it holds every wanted bucket, holds only allowed ones, and none of them
    // changed since it was built.
    bool current = slot.built && (wanted & ~slot.buckets) == 0 && (slot.buckets & ~allowed) == 0;
    for (uint64_t left = slot.buckets; current && left != 0; left &= left - 1) {
        const int32_t bucket = __builtin_ctzll(left);
        current = slot.changes[bucket] == changes_[bucket];
    }
    slot.waiting = false;
    if (!current) {
        // Any change since the last out-of-date ray starts the count again. With rebuildAfter 0
        // there is nothing to wait for, so the epoch is not tracked.
        if (rebuildAfter > 0 && slot.staleEpoch != epoch_) {
            slot.staleEpoch = epoch_;
            slot.staleRays = 0;
        }
        // With rebuildAfter 8, rays one to eight get null and the ninth builds; with 0 the first
        // ray builds at once.
        if (++slot.staleRays <= rebuildAfter) {
            slot.waiting = true;
            return nullptr;
        }
        slot.staleRays = 0;
        // Buckets wanted before stay in, so that rays with different masks do not take turns to build.
        const uint64_t held = wanted | (slot.buckets & allowed);
        slot.grid.Clear();
        const Vector3 grow(margin_, margin_, margin_);
        for (uint64_t left = held; left != 0; left &= left - 1) {
            const int32_t bucket = __builtin_ctzll(left);
            for (ColliderEntry* e : trees_[bucket].members()) {
                slot.grid.Add(*e, bucket, TreeBox(e->shape.aabbMin - grow, e->shape.aabbMax + grow));
            }
            // The snapshot that later calls compare with changes_ to see whether this bucket moved
            // on.
            slot.changes[bucket] = changes_[bucket];
        }
        slot.grid.Finish();
        slot.buckets = held;
        slot.built = true;
    }
    // May hold more buckets than were wanted, so the caller can skip those trees as well.
    covered = slot.buckets;
    return &slot.grid;
}

RayGrid* Broadphase::StaticRayGrid(uint64_t buckets, uint64_t& covered) {
    Prepare();
    covered = 0;
    const uint64_t still = BucketsWithBodies(false);
    if ((still & buckets) == 0) return nullptr;
    // Wanted and allowed are the same set, so a bucket that gains or loses its bodies also forces
    // a build.
    return SlotGrid(staticGrid_, still, still, 0, covered);
}

RayGrid* Broadphase::FullRayGrid(uint64_t buckets, uint64_t& covered) {
    Prepare();
    covered = 0;
    const uint64_t moving = BucketsWithBodies(true);
    const uint64_t still = BucketsWithBodies(false);
    // Without a rigidbody bucket among those asked for, the static grid already covers the
    // request.
    if ((moving & buckets) == 0) return nullptr;
    return SlotGrid(fullGrid_, (moving & buckets) | still, moving | still, kFullGridRebuildAfter, covered);
}

RayGrid* Broadphase::FindRayGrid(uint64_t buckets, uint64_t& covered) {
    // FullRayGrid can return before it reaches SlotGrid, which would leave the flag of an earlier
    // ray standing.
    fullGrid_.waiting = false;
    RayGrid* grid = FullRayGrid(buckets, covered);
    if (!grid) grid = StaticRayGrid(buckets, covered);
    // An answer given while the full grid waits for its build would skip the count of waiting rays.
    if (fullGrid_.waiting) {
        // An epoch that does not match sends the next ray through here again, so it is counted
        // towards the rebuild.
        lastAnswer_.epoch = ~0ULL;
    } else {
        lastAnswer_ = {epoch_, buckets, grid, covered};
    }
    return grid;
}

void Broadphase::BuildStale() {
    for (uint64_t left = stale_ & occupied_; left != 0; left &= left - 1) {
        trees_[__builtin_ctzll(left)].Build(margin_);
    }
    stale_ = 0;
    ++epoch_;
}

void Broadphase::Tighten() {
    for (uint64_t left = occupied_; left != 0; left &= left - 1) {
        // Only epoch_ is raised, not changes_: tightening leaves the members' boxes alone, so a
        // grid's snapshots still hold.
        if (trees_[__builtin_ctzll(left)].Tighten(margin_)) ++epoch_;
    }
    stale_ = 0;
}

void Broadphase::FindPairs(const uint32_t* ignoredLayers,
                           std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out) {
    Prepare();
    out.clear();
    // Starts at 1 on the first call, so lists whose sorted is still 0 count as out of date.
    ++findPairsCalls_;
    for (uint64_t left = occupied_; left != 0; left &= left - 1) {
        const int32_t a = __builtin_ctzll(left);
        // Starting from left gives b >= a, so each pair of buckets comes up once, including a
        // bucket with itself. Only the lower layer's row of ignoredLayers is therefore read: for
        // layers 3 and 7, bit 7 of row 3 decides.
        for (uint64_t right = left; right != 0; right &= right - 1) {
            const int32_t b = __builtin_ctzll(right);
            // Layers outside 0 to 31 collide with every layer.
            if (a < kOtherBucket && b < kOtherBucket && (ignoredLayers[a] >> b & 1u) != 0) continue;
            if (((trees_[a].rootFlags() | trees_[b].rootFlags()) & AabbTree::kBody) == 0) continue;
            // Both references stay valid, because sweeps_ is a fixed array and a second Sweep for
            // the same bucket returns early.
            const SweepList& sa = Sweep(a);
            const SweepList& sb = Sweep(b);
            if (a == b) {
                if (sa.finite) {
                    SweepSelf(sa, out);
                } else {
                    SelfPairs(trees_[a], out);
                }
            } else if (sa.finite && sb.finite) {
                SweepCross(sa, sb, out);
            } else {
                CrossPairs(trees_[a], trees_[b], out);
            }
        }
    }
}

Broadphase::SweepList& Broadphase::Sweep(int32_t bucket) {
    SweepList& list = sweeps_[bucket];
    if (list.sorted == findPairsCalls_) return list;
    list.sorted = findPairsCalls_;
    const AabbTree& tree = trees_[bucket];
    std::vector<SweepItem>& items = list.items;
    // While membership is unchanged the items keep last call's order, which is what makes the sort
    // below cheap.
    if (list.membership != membership_[bucket]) {
        // Members came or went: the members as they are, in any order (sorted below).
        list.membership = membership_[bucket];
        items.clear();
        for (ColliderEntry* e : tree.members()) items.push_back({0.0f, 0.0f, nullptr, e, 0});
    }
    const auto& nodes = tree.nodes();
    list.finite = true;
    for (SweepItem& item : items) {
        // (After Prepare every member has its leaf; one without is left to the trees' walk.)
        if (item.entry->leaf < 0 || static_cast<size_t>(item.entry->leaf) >= nodes.size()) {
            list.finite = false;
            return list;
        }
        const AabbTree::Node& leaf = nodes[static_cast<size_t>(item.entry->leaf)];
        // Fetched anew in each FindPairs call, since boxes move and a build can put a member in
        // another leaf.
        item.box = &leaf.box;
        item.min = leaf.box.min[kSweepAxis];
        item.max = leaf.box.max[kSweepAxis];
        item.flags = leaf.flags;
        for (int32_t axis = 0; axis < 3; ++axis) {
            // NaN compares false with everything, which would break both the sort and the early
            // stop of the sweep. Infinite ends still order correctly and pass.
            if (std::isnan(leaf.box.min[axis]) || std::isnan(leaf.box.max[axis])) list.finite = false;
        }
    }
    if (!list.finite) return list;
    // Insertion sort: last step's order is nearly this one's.
    for (size_t i = 1; i < items.size(); ++i) {
        if (!(items[i].min < items[i - 1].min)) continue;
        const SweepItem moving = items[i];
        size_t j = i;
        // Shifts later starts up by one until the item fits: 1, 4, 2 becomes 1, 2, 4. The strict
        // comparison leaves equal starts in their order.
        for (; j > 0 && moving.min < items[j - 1].min; --j) items[j] = items[j - 1];
        items[j] = moving;
    }
    return list;
}

void Broadphase::SweepSelf(const SweepList& list,
                           std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out) {
    const std::vector<SweepItem>& items = list.items;
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        const SweepItem& a = items[i];
        // Stops at the first start beyond a's end, as the later ones start no earlier. If a spans
        // 0 to 3, an item starting at 2 is tested and one at 5 ends the loop. Taking j above i
        // reports a pair once.
        for (size_t j = i + 1; j < count && items[j].min <= a.max; ++j) {
            const SweepItem& b = items[j];
            if (((a.flags | b.flags) & AabbTree::kBody) != 0 && a.box->Overlaps(*b.box))
                out.emplace_back(a.entry, b.entry);
        }
    }
}

void Broadphase::SweepCross(const SweepList& a, const SweepList& b,
                            std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out) {
    const std::vector<SweepItem>& as = a.items;
    const std::vector<SweepItem>& bs = b.items;
    size_t i = 0;
    size_t j = 0;
    // Whichever list's next member starts first meets the other's members that start before it ends.
    while (i < as.size() && j < bs.size()) {
        // A pair is found on the turn of whichever starts first, with ties going to list a. For x
        // from 0 to 4 and y from 1 to 6, x meets y and is then passed, so y does not meet x again.
        if (as[i].min <= bs[j].min) {
            const SweepItem& x = as[i];
            for (size_t k = j; k < bs.size() && bs[k].min <= x.max; ++k) {
                if (((x.flags | bs[k].flags) & AabbTree::kBody) != 0 && x.box->Overlaps(*bs[k].box))
                    out.emplace_back(x.entry, bs[k].entry);
            }
            ++i;
        } else {
            const SweepItem& y = bs[j];
            // The roles are swapped here, but the entry from list a still goes first in the pair.
            for (size_t k = i; k < as.size() && as[k].min <= y.max; ++k) {
                if (((y.flags | as[k].flags) & AabbTree::kBody) != 0 && y.box->Overlaps(*as[k].box))
                    out.emplace_back(as[k].entry, y.entry);
            }
            ++j;
        }
    }
}

// Pairs within one tree: a node against itself stands for the pairs inside its subtree.
void Broadphase::SelfPairs(const AabbTree& tree,
                           std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out) {
    const auto& nodes = tree.nodes();
    if (nodes.empty()) return;
    pairStack_.clear();
    pairStack_.emplace_back(0, 0);
    while (!pairStack_.empty()) {
        const auto [i, j] = pairStack_.back();
        pairStack_.pop_back();
        const AabbTree::Node& ni = nodes[static_cast<size_t>(i)];
        if (i == j) {
            // A leaf has no pairs within itself, and a subtree without a rigidbody cannot hold a
            // pair worth reporting.
            if (ni.child < 0 || (ni.flags & AabbTree::kBody) == 0) continue;
            pairStack_.emplace_back(ni.child, ni.child);
            pairStack_.emplace_back(ni.child + 1, ni.child + 1);
            // Pairs that span the two children, which neither child's own visit would find.
            pairStack_.emplace_back(ni.child, ni.child + 1);
            continue;
        }
        const AabbTree::Node& nj = nodes[static_cast<size_t>(j)];
        if (((ni.flags | nj.flags) & AabbTree::kBody) == 0 || !ni.box.Overlaps(nj.box)) continue;
        const bool leafI = ni.child < 0;
        const bool leafJ = nj.child < 0;
        if (leafI && leafJ) {
            // A leaf whose member was removed has a null entry until the tree is built again.
            if (ni.entry && nj.entry) out.emplace_back(ni.entry, nj.entry);
        } else if (leafI) {
            pairStack_.emplace_back(i, nj.child);
            pairStack_.emplace_back(i, nj.child + 1);
        } else if (leafJ) {
            pairStack_.emplace_back(ni.child, j);
            pairStack_.emplace_back(ni.child + 1, j);
        } else {
            pairStack_.emplace_back(ni.child, nj.child);
            pairStack_.emplace_back(ni.child, nj.child + 1);
            pairStack_.emplace_back(ni.child + 1, nj.child);
            pairStack_.emplace_back(ni.child + 1, nj.child + 1);
        }
    }
}

void Broadphase::CrossPairs(const AabbTree& a, const AabbTree& b,
                            std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& out) {
    const auto& na = a.nodes();
    const auto& nb = b.nodes();
    if (na.empty() || nb.empty()) return;
    // The stack is shared with SelfPairs to reuse its memory, so it is cleared before use.
    pairStack_.clear();
    pairStack_.emplace_back(0, 0);
    while (!pairStack_.empty()) {
        const auto [i, j] = pairStack_.back();
        pairStack_.pop_back();
        const AabbTree::Node& ni = na[static_cast<size_t>(i)];
        const AabbTree::Node& nj = nb[static_cast<size_t>(j)];
        if (((ni.flags | nj.flags) & AabbTree::kBody) == 0 || !ni.box.Overlaps(nj.box)) continue;
        const bool leafI = ni.child < 0;
        const bool leafJ = nj.child < 0;
        if (leafI && leafJ) {
            if (ni.entry && nj.entry) out.emplace_back(ni.entry, nj.entry);
        } else if (leafJ || (!leafI && Extent(ni.box) >= Extent(nj.box))) {
            // Open the larger node.
            pairStack_.emplace_back(ni.child, j);
            pairStack_.emplace_back(ni.child + 1, j);
        } else {
            pairStack_.emplace_back(i, nj.child);
            pairStack_.emplace_back(i, nj.child + 1);
        }
    }
}

}  // namespace engine::physics_detail
