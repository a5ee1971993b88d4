/*
 * Pours several unrelated sources into one word list to build the eight-character seed, and checks
 * whether a text has that form. `Draw` feeds the list through a seed sequence into a throwaway
 * 64-bit generator, so nothing but the draw counter outlives a call.
 */
#include "game/stage/run/run_seed.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/platform/system_info.h"

namespace {

// Spreads a 64-bit value into two 32-bit words for the seed sequence.
void Push(std::vector<uint32_t>& words, uint64_t value) {
    // Low half first: 0x0000000100000002 goes in as 2, then 1.
    words.push_back(static_cast<uint32_t>(value));
    words.push_back(static_cast<uint32_t>(value >> 32));
}

}  // namespace

std::string RunSeed::Draw() {
    static std::atomic<uint64_t> draws{0};
    std::vector<uint32_t> words;
    Push(words, std::hash<std::string>{}(engine::SystemInfo::deviceUniqueIdentifier()));
    Push(words, static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Push(words, static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Two draws within one clock tick still get different numbers here. Relaxed order is enough,
    // because only the distinct values matter.
    Push(words, draws.fetch_add(1, std::memory_order_relaxed));
    try {
        std::random_device system;
        for (int i = 0; i < 4; ++i) words.push_back(system());
    } catch (const std::exception&) {
        // No system random source: the identifier, the clocks and the count still make the draw unique.
    }
    std::seed_seq sequence(words.begin(), words.end());
    std::mt19937_64 generator(sequence);
    // Both bounds are inclusive, hence 61 as the highest index.
    std::uniform_int_distribution<size_t> pick(0, kCharacters.size() - 1);
    std::string seed;
    seed.reserve(kLength);
    for (size_t i = 0; i < kLength; ++i) seed.push_back(kCharacters[pick(generator)]);
    return seed;
}

bool RunSeed::IsSeed(std::string_view text) {
    if (text.size() != kLength) return false;
    for (const char c : text) {
        if (kCharacters.find(c) == std::string_view::npos) return false;
    }
    return true;
}
