#pragma once

#include <cstdint>

namespace content::enemies {

// Registers the chapter 2 roster: the enemies the stage places by their numbers ("Stage/Enemy/" + id), the
// boss rooms of the chapter's five stages ("Stage/Ch2/Boss1" to "Boss5") with their bosses, the roster's
// own projectiles, and the handlers the roster's clips call.
void RegisterChapter2Templates();

// Enemy numbers of the chapter 2 kinds.
inline constexpr int32_t kSwordManId = 7;
inline constexpr int32_t kSpearManId = 8;
inline constexpr int32_t kArcherGirlId = 9;
inline constexpr int32_t kPigId = 10;
inline constexpr int32_t kCitizenId = 11;
inline constexpr int32_t kWizardId = 12;
inline constexpr int32_t kCatapultId = 105;
inline constexpr int32_t kSummonerId = 106;

// Boss numbers (rows of the boss table) of the five stages.
inline constexpr int32_t kCitizenBossId = 106;
inline constexpr int32_t kKnightBossId = 107;
inline constexpr int32_t kSpearManBossId = 108;
inline constexpr int32_t kSummonerBossId = 109;
inline constexpr int32_t kWizardBossId = 110;

}  // namespace content::enemies
