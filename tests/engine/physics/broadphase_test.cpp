// The per-layer trees against brute force: after builds, moves that widen the trees, removals and layer
// changes, every box query, ray walk and pair search must find exactly what a look at every entry finds.
#include "engine/physics/broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/random_generator.h"
#include "engine/physics/layer_mask.h"

namespace physics_test {
namespace {

using engine::Vector3;
using engine::physics_detail::AabbTree;
using engine::physics_detail::Broadphase;
using engine::physics_detail::ColliderEntry;
using engine::physics_detail::RayEntersBox;
using engine::physics_detail::SlabRay;
using engine::physics_detail::TreeBox;
using engine::physics_detail::WorldShape;

// The tests compare results exactly, so this has to equal the margin the broadphase itself puts
// around a shape's bounds; otherwise entries near a box edge would be expected on the wrong side.
constexpr float kMargin = 0.01f;

class BroadphaseTest : public ::testing::Test {
protected:
    // The fixed seed repeats the same scene on each run. Expected results are worked out from the
    // scene itself, so a different order of draws gives another scene, not wrong figures.
    BroadphaseTest() : random(5) {}

    // Entries are held by unique_ptr because the trees report them by address, and the returned
    // reference must survive growth of the vector. Removed entries are never erased from it, so
    // `order` stays unique and equals the index plus one, which CheckPairs depends on.
    ColliderEntry& Add(int32_t layer, bool body, bool trigger) {
        auto entry = std::make_unique<ColliderEntry>();
        entry->order = static_cast<int64_t>(entries.size()) + 1;
        entry->layer = layer;
        // Only null or not null carries meaning here. The pointer leads to a plain int, so nothing
        // may read a Rigidbody through it.
        entry->body = body ? reinterpret_cast<engine::Rigidbody*>(&fakeBody) : nullptr;
        entry->trigger = trigger;
        Place(*entry);
        entries.push_back(std::move(entry));
        broadphase.Insert(*entries.back());
        return *entries.back();
    }
    // Changes the shape only. For an entry already in a tree the caller must follow up with
    // broadphase.Move, or the tree keeps the old box.
    void Place(ColliderEntry& e) {
        const Vector3 centre(random.Range(-10.0f, 10.0f), random.Range(0.0f, 2.0f),
                             random.Range(-10.0f, 10.0f));
        e.shape = WorldShape::Sphere(centre, random.Range(0.1f, 1.2f));
    }
    TreeBox BoxOf(const ColliderEntry& e) const {
        const Vector3 grow(kMargin, kMargin, kMargin);
        return TreeBox(e.shape.aabbMin - grow, e.shape.aabbMax + grow);
    }
    // Removed entries stay in `entries` with a negative bucket, so each brute force loop has to
    // ask this before it shifts by the bucket or expects a hit.
    bool Live(const ColliderEntry& e) const { return e.bucket >= 0; }

    // Random layers (one outside 0 to 31), bodies and triggers.
    void Populate(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            // The upper bound is exclusive: picks 0 to 3 give layers 8 to 11, and pick 4 gives
            // layer 40.
            const int32_t pick = random.Range(0, 5);
            const int32_t layer = pick == 4 ? 40 : 8 + pick;
            Add(layer, random.Range(0, 3) != 0, random.Range(0, 4) == 0);
        }
    }

    // Collects what the tree reports, then strikes out each entry the brute force loop accounts
    // for. Whatever is left in `found` at the end should not have been reported.
    void CheckOverlaps(uint64_t buckets, uint32_t needFlags) {
        for (int32_t q = 0; q < 50; ++q) {
            const Vector3 lo(random.Range(-11.0f, 9.0f), random.Range(-1.0f, 2.0f),
                             random.Range(-11.0f, 9.0f));
            const Vector3 hi =
                lo + Vector3(random.Range(0.0f, 4.0f), random.Range(0.0f, 2.0f), random.Range(0.0f, 4.0f));
            const TreeBox query(lo, hi);
            std::set<const ColliderEntry*> found;
            broadphase.Overlap(query, buckets, needFlags, [&](ColliderEntry& e) {
                EXPECT_TRUE(found.insert(&e).second) << "found twice";
            });
            for (const auto& e : entries) {
                // The shift binds tighter than the mask, so this tests bit `bucket`. With bits 9
                // and 11 set, an entry in bucket 9 is checked and one in bucket 10 is skipped; had
                // it been reported, it stays in `found` and fails below.
                if (!Live(*e) || !(buckets >> e->bucket & 1u)) continue;
                if (needFlags == AabbTree::kSolid && e->trigger) {
                    found.erase(e.get());  // may or may not be reported: the caller filters triggers
                    continue;
                }
                EXPECT_EQ(found.count(e.get()), BoxOf(*e).Overlaps(query) ? 1u : 0u) << "entry " << e->order;
                found.erase(e.get());
            }
            EXPECT_TRUE(found.empty()) << "reported entries outside the buckets or gone";
        }
    }

    // Walks the wanted trees one by one and compares the nearest box with a scan of all entries.
    // The tree side asks the mask about the bucket number and the scan asks about the layer, so
    // both must get the same answer for an entry on layer 40.
    void CheckRays(int32_t layerMask) {
        for (int32_t q = 0; q < 50; ++q) {
            const Vector3 origin(random.Range(-10.0f, 10.0f), 1.0f, random.Range(-10.0f, 10.0f));
            const Vector3 d =
                Vector3(random.Range(-1.0f, 1.0f), random.Range(-0.2f, 0.2f), random.Range(-1.0f, 1.0f))
                    .normalized();
            const SlabRay ray(origin, d);
            // The nearest box entry over the wanted layers, against brute force.
            float best = 30.0f;
            const ColliderEntry* nearest = nullptr;
            // The trees are read directly below, so pending changes have to be brought in first.
            broadphase.Prepare();
            for (int32_t bucket = 0; bucket < Broadphase::kBucketCount; ++bucket) {
                if (!engine::LayerMask::Contains(layerMask, bucket)) continue;
                // `best` is both the limit and the result: the callback shortens it through
                // `limit`, and the shortened value carries over to the next bucket, where only
                // something nearer can still win.
                broadphase.tree(bucket).RayNearest(ray, best, 0u, [&](ColliderEntry& e, float& limit) {
                    float entry = 0.0f;
                    if (RayEntersBox(BoxOf(e), ray, limit, entry) && entry < limit) {
                        limit = entry;
                        nearest = &e;
                    }
                });
            }
            float expected = 30.0f;
            const ColliderEntry* expectedEntry = nullptr;
            for (const auto& e : entries) {
                if (!Live(*e) || !engine::LayerMask::Contains(layerMask, e->layer)) continue;
                float entry = 0.0f;
                if (RayEntersBox(BoxOf(*e), ray, expected, entry) && entry < expected) {
                    expected = entry;
                    expectedEntry = e.get();
                }
            }
            EXPECT_EQ(best, expected);
            // Only the presence of a hit is compared, not which entry it was. Two boxes can be
            // entered at the same distance, and the strict comparison then keeps whichever was
            // visited first, which differs between the tree walk and the scan.
            EXPECT_EQ(nearest != nullptr, expectedEntry != nullptr);
        }
    }

    void CheckPairs(const uint32_t* ignored) {
        std::vector<std::pair<ColliderEntry*, ColliderEntry*>> pairs;
        broadphase.FindPairs(ignored, pairs);
        std::set<std::pair<const ColliderEntry*, const ColliderEntry*>> found;
        for (auto [a, b] : pairs) {
            // A pair may come either way round. Putting the lower `order` first matches the i < j
            // loop below and also exposes a pair reported once in each direction.
            if (a->order > b->order) std::swap(a, b);
            EXPECT_TRUE(found.insert({a, b}).second) << "pair twice";
        }
        size_t expected = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const ColliderEntry& a = *entries[i];
                const ColliderEntry& b = *entries[j];
                if (!Live(a) || !Live(b) || (!a.body && !b.body)) continue;
                // Layer 40 has no row in the table, and shifting a 32-bit value that far is
                // undefined. Such a layer is therefore never ignored: 8 with 8 is skipped in the
                // tests that set that bit, while 40 with 8 must be found if the boxes overlap.
                const bool inRange = a.layer >= 0 && a.layer < 32 && b.layer >= 0 && b.layer < 32;
                if (inRange && (ignored[a.layer] >> b.layer & 1u)) continue;
                const bool overlap = BoxOf(a).Overlaps(BoxOf(b));
                EXPECT_EQ(found.count({&a, &b}), overlap ? 1u : 0u) << a.order << " " << b.order;
                expected += overlap ? 1 : 0;
            }
        }
        // Each expected pair was looked up above, so an equal total proves that no ignored,
        // bodiless or removed pair was reported as well.
        EXPECT_EQ(found.size(), expected);
    }

    // Leaves about half of the live entries at rest and moves the others, so moved and unmoved
    // boxes end up mixed in the same trees.
    void MoveSome() {
        for (auto& e : entries) {
            if (!Live(*e) || random.Range(0, 2) == 0) continue;
            // Mostly small steps, some teleports across the room.
            if (random.Range(0, 5) == 0) {
                Place(*e);
            } else {
                e->shape =
                    e->shape.Translated(Vector3(random.Range(-0.5f, 0.5f), 0.0f, random.Range(-0.5f, 0.5f)));
            }
            broadphase.Move(*e);
        }
    }

    // Every inner node of every tree is exactly the union of its children, box and flags.
    void CheckTight() {
        broadphase.Prepare();
        for (int32_t bucket = 0; bucket < Broadphase::kBucketCount; ++bucket) {
            const auto& nodes = broadphase.tree(bucket).nodes();
            for (size_t i = 0; i < nodes.size(); ++i) {
                // A negative child marks a leaf. Otherwise the two children sit next to each
                // other, at `child` and `child + 1`.
                if (nodes[i].child < 0) continue;
                const AabbTree::Node& left = nodes[static_cast<size_t>(nodes[i].child)];
                const AabbTree::Node& right = nodes[static_cast<size_t>(nodes[i].child) + 1];
                TreeBox both = left.box;
                both.Grow(right.box);
                for (int32_t a = 0; a < 3; ++a) {
                    EXPECT_EQ(nodes[i].box.min[a], both.min[a]) << "bucket " << bucket << " node " << i;
                    EXPECT_EQ(nodes[i].box.max[a], both.max[a]) << "bucket " << bucket << " node " << i;
                }
                EXPECT_EQ(nodes[i].flags, left.flags | right.flags) << "bucket " << bucket << " node " << i;
            }
        }
    }

    engine::RandomGenerator random;
    int32_t fakeBody = 0;
    std::vector<std::unique_ptr<ColliderEntry>> entries;
    Broadphase broadphase;
};

TEST_F(BroadphaseTest, QueriesAndPairsMatchBruteForceThroughMovesRemovalsAndLayerChanges) {
    uint32_t ignored[32] = {};
    ignored[8] |= 1u << 8;  // layer 8 never meets itself
    // Both directions are set because CheckPairs reads only the row of the entry with the lower
    // order; a one-sided bit would make the expected result depend on creation order.
    ignored[9] |= 1u << 10;
    ignored[10] |= 1u << 9;
    Populate(300);

    for (int32_t round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const uint64_t all = (1ULL << Broadphase::kBucketCount) - 1;
        CheckOverlaps(all, 0u);
        CheckOverlaps((1ULL << 9) | (1ULL << 11), AabbTree::kSolid);
        CheckRays((1 << 8) | (1 << 11));
        CheckPairs(ignored);

        // Moves widen the built trees; they must stay sound before the next build.
        MoveSome();
        CheckOverlaps(all, 0u);
        CheckPairs(ignored);
        CheckRays(~0);

        // Removals, additions, layer changes and flag changes between builds.
        for (int32_t i = 0; i < 20; ++i) {
            ColliderEntry& e =
                *entries[static_cast<size_t>(random.Range(0, static_cast<int32_t>(entries.size())))];
            // The same entry can be drawn again after its removal, in this round or a later one.
            if (!Live(e)) continue;
            const int32_t action = random.Range(0, 3);
            if (action == 0) {
                broadphase.Remove(e);
            } else if (action == 1) {
                // Layers climb by one, so 11 moves on to 12 and entries reach buckets that
                // Populate never fills; 40 comes back to 9.
                broadphase.ChangeLayer(e, e.layer == 40 ? 9 : e.layer + 1);
            } else {
                e.trigger = !e.trigger;
                e.body = e.body ? nullptr : reinterpret_cast<engine::Rigidbody*>(&fakeBody);
                // The tree keeps its own copy of these flags for filtering, so changing the entry
                // alone is not enough.
                broadphase.RefreshFlags(e);
            }
        }
        Populate(10);
        CheckOverlaps(all, 0u);
        CheckOverlaps(all, AabbTree::kSolid);
        CheckPairs(ignored);
        // Tightening only after rounds 0, 2 and 4 lets the other rounds hand their trees on
        // without it.
        if (round % 2 == 0) broadphase.Tighten();
    }
}

// Steps of moves (with teleports that loosen the trees fast) and flag changes, each followed by Tighten:
// the trees are refitted or built again, and either way stay tight and find exactly what brute force does.
TEST_F(BroadphaseTest, TightenedTreesStayExactThroughRefitsAndRebuilds) {
    uint32_t ignored[32] = {};
    ignored[8] |= 1u << 8;
    Populate(300);
    broadphase.Tighten();
    const uint64_t all = (1ULL << Broadphase::kBucketCount) - 1;
    // These two record that both ways of tightening really occurred; without them the test could
    // pass having exercised just one.
    bool refitted = false;
    bool rebuiltAfterRefits = false;
    int32_t lastRefits[Broadphase::kBucketCount] = {};
    for (int32_t step = 0; step < 80; ++step) {
        SCOPED_TRACE(step);
        MoveSome();
        if (step % 7 == 3) {
            for (int32_t i = 0; i < 5; ++i) {
                ColliderEntry& e =
                    *entries[static_cast<size_t>(random.Range(0, static_cast<int32_t>(entries.size())))];
                e.trigger = !e.trigger;
                e.body = e.body ? nullptr : reinterpret_cast<engine::Rigidbody*>(&fakeBody);
                broadphase.RefreshFlags(e);
            }
        }
        broadphase.Tighten();
        for (int32_t bucket = 0; bucket < Broadphase::kBucketCount; ++bucket) {
            const int32_t refits = broadphase.tree(bucket).refits();
            EXPECT_LE(refits, AabbTree::kMaxRefits);
            refitted = refitted || refits > 0;
            // A refit count that falls from above zero back to zero means the tree was built anew,
            // since refitting only raises it.
            rebuiltAfterRefits = rebuiltAfterRefits || (lastRefits[bucket] > 0 && refits == 0);
            lastRefits[bucket] = refits;
        }
        CheckTight();
        CheckPairs(ignored);
        if (step % 4 == 0) {
            CheckOverlaps(all, 0u);
            CheckOverlaps(all, AabbTree::kSolid);
            CheckRays(~0);
        }
    }
    EXPECT_TRUE(refitted);
    EXPECT_TRUE(rebuiltAfterRefits);

    // A member leaving empties a leaf: the next Tighten builds the tree again.
    ColliderEntry& gone = *entries.front();
    // Read before the removal, which turns the entry's bucket negative.
    const int32_t bucket = gone.bucket;
    MoveSome();
    broadphase.Tighten();
    broadphase.Remove(gone);
    broadphase.Tighten();
    EXPECT_EQ(broadphase.tree(bucket).refits(), 0);
    CheckTight();
    CheckPairs(ignored);
}

TEST_F(BroadphaseTest, EmptiedTreeIsSkippedAndRefilled) {
    ColliderEntry& a = Add(9, true, false);
    ColliderEntry& b = Add(9, false, false);
    // Places are random, so sharing one shape is what guarantees the overlap. Only `a` has a body,
    // which is enough for a pair.
    b.shape = a.shape;
    broadphase.Move(b);
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> pairs;
    const uint32_t ignored[32] = {};
    broadphase.FindPairs(ignored, pairs);
    EXPECT_EQ(pairs.size(), 1u);
    broadphase.Remove(a);
    broadphase.Remove(b);
    EXPECT_EQ(broadphase.occupied(), 0u);
    // The vector still holds the earlier pair, so this also checks that FindPairs clears its
    // output when no tree is occupied.
    broadphase.FindPairs(ignored, pairs);
    EXPECT_TRUE(pairs.empty());
    broadphase.Insert(a);
    broadphase.Insert(b);
    broadphase.FindPairs(ignored, pairs);
    EXPECT_EQ(pairs.size(), 1u);
}

}  // namespace
}  // namespace physics_test
