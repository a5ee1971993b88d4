#pragma once

#include <cstdint>
#include <functional>

#include "game/enemies/framework/roster_routines.h"

namespace chapter5 {

// The most draws one pattern choice makes; the last is taken as it comes.
inline constexpr int32_t kMaxDraws = 101;

// One pattern choice from `draw` with the record of the previous pattern: a pattern drawn a third time in
// a row is drawn again until it differs, at most kMaxDraws draws in all. Updates the record.
int32_t GuardedPattern(const std::function<int32_t()>& draw, roster::RepeatGuard& guard);
// The same over an integer draw from [low, high].
int32_t GuardedPattern(int32_t low, int32_t high, roster::RepeatGuard& guard);

// A draw from `draw` again until it differs from `previous`, at most kMaxDraws draws in all.
int32_t DrawOther(const std::function<int32_t()>& draw, int32_t previous);

}  // namespace chapter5
