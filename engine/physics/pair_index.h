#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics_detail {

// A map from a pair's 64-bit key to a 32-bit index, for the contact records: open addressing with
// linear probing in one flat array of slots, so that a step's look-up of each touching pair is a probe
// or two in one array rather than a walk through a hash table's separately allocated nodes. Erasing
// moves the following members of the probe run back (no tombstones), so look-ups stay short however
// many pairs come and go.
class PairIndex {
public:
    static constexpr uint32_t kNone = 0xffffffffu;

    // The index held for `key`, or kNone.
    uint32_t Find(uint64_t key) const {
        if (slots_.empty()) return kNone;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.value == kNone) return kNone;
            if (s.key == key) return s.value;
        }
    }

    // Starts reading the slot where a look-up of `key` begins, for a Find soon after.
    void Prefetch(uint64_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(key)]);
    }

    // Holds `value` (not kNone) for `key`, replacing any index held for it.
    void Set(uint64_t key, uint32_t value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.value == kNone) {
                s.key = key;
                s.value = value;
                ++count_;
                return;
            }
            if (s.key == key) {
                s.value = value;
                return;
            }
        }
    }

    void Erase(uint64_t key) {
        if (slots_.empty()) return;
        size_t hole = Home(key);
        for (;; hole = (hole + 1) & mask_) {
            const Slot& s = slots_[hole];
            if (s.value == kNone) return;
            if (s.key == key) break;
        }
        // Members after the hole whose probe run passes through it move into it, one after another.
        for (size_t j = (hole + 1) & mask_;; j = (j + 1) & mask_) {
            const Slot& s = slots_[j];
            if (s.value == kNone) break;
            const size_t home = Home(s.key);
            if (((j - home) & mask_) >= ((j - hole) & mask_)) {
                slots_[hole] = s;
                hole = j;
            }
        }
        slots_[hole].value = kNone;
        --count_;
    }

    size_t size() const { return count_; }

private:
    struct Slot {
        uint64_t key = 0;
        uint32_t value = kNone;
    };

    size_t Home(uint64_t key) const {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<size_t>(key) & mask_;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& s : old) {
            if (s.value != kNone) Set(s.key, s.value);
        }
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace engine::physics_detail
